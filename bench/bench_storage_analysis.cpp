// The storage analysis's turnover ratios over a large enterprise: 2,000 materials, 50,000 stock-in
// lines bought through cost lines, 50,000 issue lines drawn from them and 200,000 order lines over two
// years (orders do not enter the ratio). Prints the times of building one ratio index, of the
// per-material stock figures and of the sales days (the storage views' own work after the record
// load), of one all-materials yearly ratio of the enterprise, of 24
// monthly points for 10 materials through one XTurnoverRatioIndex (built once, as one chart update
// does), of 24 monthly points of one material through the enterprise's own function, and the
// factor between the index's time at twice the counts and at the counts.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_turnover_ratio_index.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/tool/x_datetime_tool.h"
#include "x_bench_quick.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <memory>

using namespace qav::entity;

namespace {

double Time(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

std::unique_ptr<customer::XEnterpriseEntity> Enterprise(int materialCount, int batchCount, int issueCount, int orderLineCount,
                                                        QList<QString>& materialIds)
{
    auto enterprise = std::make_unique<customer::XEnterpriseEntity>();
    auto* type = new material::XMaterialTypeEntity();
    type->SetBaseUnit(QStringLiteral("支"));
    enterprise->AppendMaterialType(type);
    QList<material::XMaterialEntity*> materials;
    for (int i = 0; i < materialCount; ++i) {
        materials.append(new material::XMaterialEntity());
        materials.last()->SetTypeId(type->GetId());
        materialIds.append(materials.last()->GetId());
        enterprise->AppendMaterial(materials.last());
    }
    auto* application = new jxc::XApplyCostEntity();
    QList<jxc::XInStorageItemEntity*> inLines;
    QList<jxc::XInStorageEntity*> inStorages;
    const QDateTime start(QDate(2025, 1, 1), QTime(8, 0));
    const int perDocument = 4;
    const qint64 span = 2LL * 365 * 24 * 3600; // two years, in seconds
    for (int i = 0; i < batchCount / perDocument; ++i) {
        auto* document = new jxc::XInStorageEntity();
        document->SetProcessStatus(3);
        document->SetSubmitTime(start.addSecs(span * i / (batchCount / perDocument)));
        for (int j = 0; j < perDocument; ++j) {
            auto* cost = new jxc::XApplyCostItemEntity();
            cost->SetMaterialId(materials[(perDocument * i + j) % materials.size()]->GetId());
            cost->SetAmound(20);
            cost->SetWriteOffMoneyInt64(2000);
            auto* line = new jxc::XInStorageItemEntity();
            line->SetApplyCostItemId(cost->GetId());
            line->SetApplyCostItemEntity(cost->Clone());
            line->SetAmound(20);
            application->AppendItem(cost);
            document->AppendItem(line);
            inLines.append(line);
        }
        inStorages.append(document);
    }
    enterprise->SetApplyCostList({application});
    enterprise->SetInStorageList(inStorages);
    QList<jxc::XOutStorageEntity*> outStorages;
    for (int i = 0; i < issueCount / perDocument; ++i) {
        auto* document = new jxc::XOutStorageEntity();
        document->SetProcessStatus(3);
        document->SetSubmitTime(start.addSecs(span * i / (issueCount / perDocument) + 1800));
        for (int j = 0; j < perDocument; ++j) {
            auto* line = new jxc::XOutStorageItemEntity();
            line->SetInStorageItemId(inLines[(perDocument * i + j * 7) % inLines.size()]->GetId());
            line->SetAmound(1 + j);
            document->AppendItem(line);
        }
        outStorages.append(document);
    }
    enterprise->SetOutStorageList(outStorages);
    // Orders do not enter the ratio; the stock figures and sales days read them.
    QList<jxc::XJxcOrderEntity*> orders;
    const int perOrder = 10;
    for (int i = 0; i < orderLineCount / perOrder; ++i) {
        auto* order = new jxc::XJxcOrderEntity();
        order->SetProcessStatus(3);
        order->SetSubmitTime(start.addSecs(span * i / (orderLineCount / perOrder)));
        for (int j = 0; j < perOrder; ++j) {
            const int k = perOrder * i + j;
            auto* line = new jxc::XJxcOrderItemEntity();
            line->SetInStorageItemId(inLines[(k * 13) % inLines.size()]->GetId());
            line->SetMaterialId(materials[((k * 13) % inLines.size()) % materials.size()]->GetId());
            line->SetAmound(1);
            order->AppendItem(line);
        }
        orders.append(order);
    }
    enterprise->SetJxcOrderList(orders);
    return enterprise;
}

// 24 monthly points for each of the first `materials` ids through one index.
double IndexedUpdate(customer::XEnterpriseEntity& enterprise, const QList<QString>& ids, int materials)
{
    return Time([&] {
        const customer::XTurnoverRatioIndex index(enterprise);
        double sum = 0;
        for (int m = 0; m < materials; ++m)
            for (int month = 0; month < 24; ++month)
                sum += index.GetRatioByMonth(ids[m], qav::core::XDatetimeTool::GetOneDateTimeByMonth(QDate(2025, 1, 1).addMonths(month)));
        if (sum < 0)
            std::printf("negative\n");
    });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<QString> ids;
    auto enterprise = Enterprise(qav::bench::Sized(2000, 20), qav::bench::Sized(50000, 200), qav::bench::Sized(50000, 200), qav::bench::Sized(200000, 400), ids);
    const double year = Time([&] { enterprise->GetInventoryTurnoverRatioByYear(qav::core::NULL_STRING, 2025); });
    const double indexed = IndexedUpdate(*enterprise, ids, 10);
    const double oldWay = Time([&] {
        for (int month = 0; month < 24; ++month)
            enterprise->GetInventoryTurnoverRatioByMonth(ids[0], qav::core::XDatetimeTool::GetOneDateTimeByMonth(QDate(2025, 1, 1).addMonths(month)));
    });
    const double index = Time([&] { const customer::XTurnoverRatioIndex built(*enterprise); });
    const double stock = Time([&] { enterprise->InitMaterialByInStock(); });
    const double salesDays = Time([&] { enterprise->InitMaterialTotalSalesDays(); });
    std::printf("with %d order lines: building one ratio index %.1f ms, stock figures (InitMaterialByInStock) "
                "%.1f ms, sales days (InitMaterialTotalSalesDays) %.1f ms\n", qav::bench::Sized(200000, 400), index, stock, salesDays);
    std::printf("one all-materials yearly ratio (enterprise): %.1f ms\n", year);
    std::printf("24 months x 10 materials through one index: %.1f ms (%.2f x the yearly ratio)\n", indexed, indexed / year);
    std::printf("24 months x 1 material through the enterprise's function: %.1f ms\n", oldWay);
    enterprise.reset();
    QList<QString> doubledIds;
    auto doubled = Enterprise(qav::bench::Sized(4000, 40), qav::bench::Sized(100000, 400), qav::bench::Sized(100000, 400), qav::bench::Sized(400000, 800), doubledIds);
    const double indexedDoubled = IndexedUpdate(*doubled, doubledIds, 10);
    std::printf("the same at twice the counts: %.1f ms (%.2f x)\n", indexedDoubled, indexedDoubled / indexed);
    return 0;
}
