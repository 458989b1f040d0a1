// libFuzzer target of the bar cutting optimiser over a job's demand lists: any lengths, amounts,
// angles, stock lengths, kerf and offcut rules end in a run that returns (refused by the demand
// check or cut), never in a crash, and what it cuts is sound: patterns of positive amounts whose
// pieces belong to the job's demands, placed counts left at zero, and a successful run leaves no
// demand short.
//
// Input: text lines. The first holds the job: "stock kerf accept tip [elongate min max] [overturn]"
// (elongate and overturn 0 or 1); every other line a row: "d length amount begin end" for a demand,
// "o length amount begin end" for an offcut in stock ("odd" on the first line's end turns the
// offcuts on). Numbers beyond int read as the largest int, so the bounds are reached as a workbook
// or a plan would reach them. Jobs of any number of pieces run in full; a job of more than a dozen
// stock lengths runs cancelled from the start: its check runs in full, its search stops at once.
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_oddments_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "tool/optimize/x_line_optimize.h"
#include <QHash>
#include <QLoggingCategory>
#include <QStringList>
#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using qav::core::XInfo;
using qav::core::optimize::XLineOptimize;
using namespace qav::entity::produce;

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// A number of the input: a whole number clamped to int, a decimal for the angles.
int Int(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || value != value)
        return 0;
    return value >= double(INT_MAX) ? INT_MAX : value <= double(INT_MIN) ? INT_MIN : int(value);
}

double Angle(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 90.0;
}

// The stock lengths the fuzzer lets one run search in full (each length is a search of its own).
constexpr qint64 RUN_LENGTHS = 12;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
        return true;
    }();
    Q_UNUSED(quiet);
    if (size > 16 * 1024)
        return 0;
    const QStringList lines = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)).split(QLatin1Char('\n'));
    const QStringList head = lines.value(0).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    XOptimizeEntity job(QStringLiteral("e"), QStringLiteral("job"), Int(head.value(0)), Int(head.value(1)),
                        Int(head.value(2)), head.contains(QStringLiteral("odd")), true);
    job.SetIgnoreTip(Int(head.value(3)));
    if (Int(head.value(4)) == 1) {
        job.SetIsElongate(true);
        job.SetMinElongate(Int(head.value(5)));
        job.SetMaxElongate(Int(head.value(6)));
    }
    job.SetIsOverturn(Int(head.value(job.GetIsElongate() ? 7 : 4)) == 1);
    for (int i = 1; i < lines.size() && i <= 64; ++i) {
        const QStringList row = lines.at(i).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (row.size() < 3)
            continue;
        const int length = Int(row.at(1));
        const int amount = Int(row.at(2));
        const double begin = Angle(row.value(3, QStringLiteral("90")));
        const double end = Angle(row.value(4, QStringLiteral("90")));
        if (row.at(0) == QLatin1String("d")) {
            job.AppendDemand(new XOptimizeDemandEntity(job.GetId(), length, amount, begin, end));
        } else if (row.at(0) == QLatin1String("o")) {
            job.AppendOddments(new XOptimizeOddmentsEntity(job.GetId(), length, amount, begin, end));
        }
    }
    const qint64 step = job.GetAcceptOddmentsLength();
    const qint64 lengths = !job.GetIsElongate() ? 1 : step > 0 ? (qint64(job.GetMaxElongate()) - job.GetMinElongate()) / step + 1 : 2;
    const std::atomic_bool cancel(lengths > RUN_LENGTHS);
    XLineOptimize optimize;
    XInfo outcome;
    const bool whole = optimize.Begin(&job, &cancel, &outcome);
    Check(!outcome.GetInfo().isEmpty());
    QHash<QString, qint64> cut;
    for (const XOptimizeResultEntity* result : job.GetResultList()) {
        Check(result->GetAmound() > 0);
        for (const XOptimizeSawingEntity* sawing : result->GetSawingList()) {
            Check(job.GetDemandById(sawing->GetDemandId()) != nullptr);
            cut[sawing->GetDemandId()] += result->GetAmound();
        }
    }
    QList<XOptimizeDemandEntity*> demands;
    job.GetDemandListByNotDel(demands);
    for (const XOptimizeDemandEntity* demand : demands) {
        Check(demand->GetOAmound() == 0);
        if (whole)
            Check(cut.value(demand->GetId()) >= demand->GetAmound());
    }
    return 0;
}
