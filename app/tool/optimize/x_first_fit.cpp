// First-fit decreasing on lengths and on outlines.
#include "tool/optimize/x_first_fit.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "tool/optimize/x_demand_outline.h"

using qav::entity::produce::XOptimizeDemandEntity;
using qav::entity::produce::XOptimizeEntity;
using qav::entity::produce::XOptimizeResultEntity;
using qav::entity::produce::XOptimizeSawingEntity;

namespace qav::core::optimize {

QVector<QVector<int>> XFirstFit::PlanByLength(const QList<XOptimizeDemandEntity*>& demands, const QVector<int>& remaining,
                                              int bar, int kerf)
{
    int pieces = 0;
    for (int open : remaining)
        pieces += qMax(0, open);
    XFirstFit bars(bar, pieces);
    QVector<QVector<int>> plans;
    for (int i = 0; i < demands.size(); ++i) {
        const int length = demands.at(i)->GetLength();
        if (length > bar)
            continue;
        for (int n = remaining.at(i); n > 0; --n) {
            const int b = bars.First(length);
            if (b == plans.size())
                plans.append(QVector<int>());
            bars.Take(b, length + kerf);
            plans[b].append(i);
        }
    }
    return plans;
}

std::vector<std::unique_ptr<XOptimizeResultEntity>> XFirstFit::LayOnOutlines(XOptimizeEntity* job,
                                                                             const QList<XOptimizeDemandEntity*>& demands,
                                                                             const QVector<int>& remaining,
                                                                             const std::function<void()>& checkCancel)
{
    const bool overturn = job->GetIsOverturn();
    std::vector<std::unique_ptr<XOptimizeResultEntity>> bars;
    std::vector<QVector<QVector2D>> rests;
    const int tip = job->GetIgnoreTip();
    for (int d = 0; d < demands.size(); ++d) {
        XOptimizeDemandEntity* demand = demands.at(d);
        XDemandOutline shape;
        shape.Make(demand, overturn);
        QVector<QVector2D>& outline = shape.outline;
        QVector<QVector2D>& turned = shape.turned;
        // A bar that did not take a piece of this demand takes none of its later pieces either (its
        // rest stays as it was): the pieces of one demand are tried from the first bar that has
        // not refused one (trying every bar again made a hundred thousand angled pieces quadratic).
        size_t from = 0;
        for (int n = remaining.at(d); n > 0; --n) {
            checkCancel();
            bool placed = false;
            for (size_t b = from; b < bars.size() && !placed; ++b) {
                from = b;
                if (shape.CannotFit(rests[b], tip))
                    continue;
                QList<XOptimizeSawingEntity*> pieces;
                bars[b]->RecursionSawing(demand, outline, turned, rests[b], 1, pieces);
                if (!pieces.isEmpty()) {
                    bars[b]->AppendSawingList(pieces);
                    placed = true;
                }
            }
            if (placed)
                continue;
            from = bars.size();
            auto bar = std::make_unique<XOptimizeResultEntity>(job, nullptr);
            QVector<QVector2D> rest;
            bar->GetOddmentsPolylineVector(rest);
            QList<XOptimizeSawingEntity*> pieces;
            bar->RecursionSawing(demand, outline, turned, rest, 1, pieces);
            if (pieces.isEmpty())
                break; // this demand fits no new bar: its pieces stay unplaced
            bar->AppendSawingList(pieces);
            bars.push_back(std::move(bar));
            rests.push_back(rest);
        }
    }
    return bars;
}

} // namespace qav::core::optimize
