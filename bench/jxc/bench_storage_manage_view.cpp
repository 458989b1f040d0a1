// The management view of one warehouse on SQLite (run under an X display) at 1,000 and 10,000
// placed batches, ten batches to a material (100 and 1,000 stock groups), each tenth batch with an
// issue: the open time and the statements at each size, their factor, and, at 10,000 batches, the
// hash grouping of the view against a walk over the groups that compares each batch with every
// group's first batch. No drawings: window-type evaluation is not part of the figures. Prints the
// figures; never fails on them.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/jxc/x_storage_manage_view.h"
#include "x_application.h"
#include "x_bench_copy_rows.h"
#include "x_bench_quick.h"
#include "x_bench_records.h"
#include "x_test_database.h"
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>

using namespace qav::entity;
using qav::core::XInfo;

using qav::bench::Ids;
using qav::bench::Ms;
using qav::bench::Put;
using qav::bench::Stamp;

namespace {

// Seeds one SQLite database per size, opens the real view on it twice and keeps the second
// reading, then times two ways of grouping the same stock. Seed must run first, because it fills
// both the tables and the in-memory enterprise that the view, LoadLines and WalkGroups work from.
// That enterprise is shared through the global application pointer, which main sets before seeding
// and clears on its way out. The storage id Seed returns is the only thing handed from step to
// step, and an empty one ends the run.
const QString ENTERPRISE = QStringLiteral("e1");
const int PER_GROUP = 10;

// The enterprise's materials in memory and `batches` placed batches of them in one warehouse.
QString Seed(const qav::test::XTestDatabase& db, customer::XEnterpriseEntity& enterprise, int batches)
{
    // Both sizes share one database, so the rows of the previous size go first; otherwise the
    // second run would measure 11,000 batches instead of 10,000.
    for (const QString& table : {"tb_storage", "tb_in_storage", "tb_in_storage_item", "tb_warehouse_location",
                                 "tb_out_storage", "tb_out_storage_item", "tb_material", "tb_material_type"})
        db.Exec(QStringLiteral("DELETE FROM ") + table);
    // The lists hold raw pointers, so the objects are deleted before the lists are cleared. By now
    // the views of the previous size are gone, since each lives only inside Open.
    qDeleteAll(enterprise.GetMaterialList());
    enterprise.GetMaterialList().clear();
    qDeleteAll(enterprise.GetMaterialTypeList());
    enterprise.GetMaterialTypeList().clear();
    auto* type = new material::XMaterialTypeEntity();
    type->SetEnterpriseId(ENTERPRISE);
    type->SetName(QStringLiteral("五金"));
    type->SetBaseUnit(QStringLiteral("个"));
    enterprise.GetMaterialTypeList().append(type);
    // Integer division: 1,000 batches give 100 groups. Fewer than ten batches would give none, and
    // materials.first() below needs at least one.
    const int groups = batches / PER_GROUP;
    QList<QString> materials;
    for (int m = 0; m < groups; ++m) {
        auto* material = new material::XMaterialEntity(ENTERPRISE, type->GetId());
        material->SetName(QStringLiteral("物品%1").arg(m));
        // Codes run against the list order: with 100 groups material 0 gets M00100 and material 99
        // gets M00001, so sorting by code has real work to do. The zero padding makes text order
        // equal number order.
        material->SetCode(QStringLiteral("M%1").arg(groups - m, 5, 10, QLatin1Char('0')));
        enterprise.GetMaterialList().append(material);
        materials << material->GetId();
    }
    if (!qav::bench::StoreMaterials(enterprise))
        return QString();
    // One row of each kind is stored through its entity and serves as the template for the bulk
    // copies below, which override only the columns that differ.
    const QString storage = Put(new jxc::XStorageEntity(ENTERPRISE, QStringLiteral("北仓"), QString()), {});
    const QString receipt = Put(new jxc::XInStorageEntity(ENTERPRISE, QStringLiteral("u1")), {{"process_status", 3}});
    const QString batch = Put(new jxc::XInStorageItemEntity(receipt), {{"type", 2}, {"material_id", materials.first()},
                                                                       {"amound", 20.0}});
    const QString place = Put(new jxc::XWarehouseLocationEntity(batch, storage), {{"amound", 20.0}});
    const QString issueDoc = Put(new jxc::XOutStorageEntity(ENTERPRISE, QStringLiteral("u1")), {{"process_status", 3}});
    const QString issue = Put(new jxc::XOutStorageItemEntity(issueDoc, batch, 2.0), {});
    // An empty id counts as a failed store, and the empty result passes that on to main.
    if (storage.isEmpty() || batch.isEmpty() || place.isEmpty() || issue.isEmpty())
        return QString();
    const QList<QString> lines = Ids(batches - 1);
    // Batch 0 is the template row itself and batch k is copy k - 1, so 1,000 batches need only 999
    // new ids.
    auto batchAt = [&](int k) { return k == 0 ? batch : lines.at(k - 1); };
    const QSqlDatabase sql = db.GetDataSource()->GetSqlDatabase();
    using qav::bench::CopyRows;
    // Batch k is of material k mod groups, so each material makes one group of ten batches.
    const bool ok = CopyRows(sql, QStringLiteral("tb_in_storage_item"), batch, lines.size(),
                             [&](int i) {
                                 // Copy i is batch i + 1. With 100 groups, batch 1 gets material 1
                                 // and batch 100 comes back to material 0, so neighbouring batches
                                 // belong to different groups.
                                 return QVariantMap{{"id", lines.at(i)}, {"material_id", materials.at((i + 1) % groups)}};
                             })
                    && CopyRows(sql, QStringLiteral("tb_warehouse_location"), place, batches - 1,
                                [&](int i) { return QVariantMap{{"in_storage_item_id", batchAt(i + 1)}}; })
                    && CopyRows(sql, QStringLiteral("tb_out_storage_item"), issue, batches / 10 - 1,
                                [&](int i) { return QVariantMap{{"in_storage_item_id", batchAt((i + 1) * 10)}}; });
    // The copies are chained with &&, so the first failure skips the rest and the caller gets an
    // empty id.
    return ok ? storage : QString();
}

// The stock lines as the view loads them.
QList<jxc::XInStorageItemEntity*> LoadLines(const QString& storageId)
{
    // The storage object is needed only to find the batch ids and is freed on return; the lines go
    // to the caller, who must dispose of them.
    std::unique_ptr<jxc::XStorageEntity> storage(qav::service::jxc::XStorageService::GetService().Get(storageId));
    qav::service::jxc::XStorageService::GetService().QueryParam({storage.get()},
                                                               qav::core::XBeanTool::InitLoadMap({QStringLiteral("swl")}));
    auto& service = qav::service::jxc::XInStorageItemService::GetService();
    QList<jxc::XInStorageItemEntity*> lines = service.GetAll(storage->GetIsiIdListByWarehouseLocation());
    service.QueryParam(lines, qav::core::XBeanTool::InitLoadMap({QStringLiteral("is"), QStringLiteral("aci"),
                                                                 QStringLiteral("osi"), QStringLiteral("os")}));
    return lines;
}

// The walk the hash replaces: each batch compared with the first batch of every group so far.
QList<material::XMaterialEntity*> WalkGroups(const QList<jxc::XInStorageItemEntity*>& lines)
{
    // Takes over the lines: each one ends up in a group or is deleted. If they arrive in seeding
    // order, 10,000 batches in 1,000 groups cost about five million comparisons.
    QList<material::XMaterialEntity*> groups;
    for (jxc::XInStorageItemEntity* line : lines) {
        material::XMaterialEntity* taken = nullptr;
        for (material::XMaterialEntity* group : groups)
            if (group->GetInStorageItemList().first()->GetCompareByMaterial(line)) {
                taken = group;
                break;
            }
        if (!taken) {
            // Without a material there is no group to join, and this walk has no list of left-out
            // lines, so the line is deleted here.
            material::XMaterialEntity* source = qav::ui::view::XStorageManageView::FindMaterial(line->GetMaterialId());
            if (!source) {
                delete line;
                continue;
            }
            // A clone, because main deletes the groups while the enterprise still holds the source
            // material.
            taken = source->Clone();
            groups << taken;
        }
        // A new group gets its first line in the same pass that creates it, so first() in the
        // search above never meets an empty list.
        taken->AppendInStorageItem(line);
    }
    // Stable, so groups with equal codes stay in order of first appearance.
    std::stable_sort(groups.begin(), groups.end(), [](const material::XMaterialEntity* a, const material::XMaterialEntity* b) {
        return a->GetCode() < b->GetCode();
    });
    return groups;
}

struct XOpen
{
    double ms = 0;
    int statements = 0;
    int groups = 0;
};

XOpen Open(const QString& storageId)
{
    XOpen open;
    // Counter and timer start before the storage is fetched, so that query is part of both
    // figures.
    qav::test::XStatementCounter statements;
    QElapsedTimer timer;
    timer.start();
    qav::ui::view::XStorageManageView view(qav::service::jxc::XStorageService::GetService().Get(storageId), nullptr);
    view.SetEnterpriseId(ENTERPRISE);
    XInfo info;
    view.InitUiAndData(info);
    view.resize(1400, 800);
    view.show();
    // Delivers the pending layout and paint events, so the time covers the view appearing and not
    // just its data loading.
    QApplication::processEvents();
    // Read before the view is destroyed, which keeps its teardown out of the figure.
    open.ms = Ms(timer);
    open.statements = statements.GetCount();
    open.groups = view.GetMaterialGroups().size();
    return open;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_storage_manage_view"),
                 {"XInStorageEntity", "XInStorageItemEntity", "XOutStorageEntity", "XOutStorageItemEntity",
                  "XReturnsExchangesEntity", "XReturnsExchangesItemEntity", "XStorageEntity", "XShelfEntity",
                  "XWarehouseLocationEntity", "XApplyCostEntity", "XApplyCostItemEntity", "XProcessDrawEntity",
                  "XMaterialEntity", "XMaterialTypeEntity", "XMaterialExtendUnitEntity", "XUiConfigEntity",
                  "XUsersLogEntity", "XSystemLogEntity", "XJxcOrderEntity", "XJxcOrderItemEntity"},
                 &why)) {
        std::printf("database: %s\n", qPrintable(why));
        return 1;
    }
    auto enterprise = std::make_unique<customer::XEnterpriseEntity>(QStringLiteral("u1"), QStringLiteral("企业"));
    // Must match the id Seed writes into its rows and Open gives to the view.
    enterprise->SetId(ENTERPRISE);
    qav::X_APPLICATION.enterprise = enterprise.get();
    XOpen small, large;
    const int smallCount = qav::bench::Sized(1000, 50);
    const int largeCount = qav::bench::Sized(10000, 500);
    for (const int batches : {smallCount, largeCount}) {
        const QString storage = Seed(db, *enterprise, batches);
        if (storage.isEmpty()) {
            std::printf("seeding failed\n");
            qav::X_APPLICATION.enterprise = nullptr;
            return 1;
        }
        Open(storage); // warm-up: caches and the first paint
        const XOpen open = Open(storage);
        std::printf("%d batches: view open %.1f ms, %d statements, %d groups\n", batches, open.ms, open.statements,
                    open.groups);
        (batches == smallCount ? small : large) = open;
        if (batches != largeCount)
            continue;
        // Two separate loads, because each grouping takes its batch objects into its own groups;
        // sharing them would put one object in two results that are both deleted below.
        QList<jxc::XInStorageItemEntity*> hashed = LoadLines(storage);
        QList<jxc::XInStorageItemEntity*> walked = LoadLines(storage);
        QElapsedTimer timer;
        timer.start();
        QList<jxc::XInStorageItemEntity*> leftOut;
        const QList<material::XMaterialEntity*> byHash = qav::ui::view::XStorageManageView::GroupStock(hashed, leftOut);
        const double hashMs = Ms(timer);
        timer.restart();
        const QList<material::XMaterialEntity*> byWalk = WalkGroups(walked);
        const double walkMs = Ms(timer);
        std::printf("grouping %d batches: hash %.2f ms (%d groups), walk %.2f ms (%d groups): %.1f x (goal >= 10 x)\n",
                    int(hashed.size()), hashMs, int(byHash.size()), walkMs, int(byWalk.size()),
                    hashMs > 0 ? walkMs / hashMs : 0.0);
        qDeleteAll(byHash);
        qDeleteAll(byWalk);
        qDeleteAll(leftOut);
    }
    // Guards the division. As an example, 50 ms and 400 ms print 8.00 x, within the goal; equal
    // statement counts mean that no query is repeated per batch or group.
    if (small.ms > 0)
        std::printf("10x batches: open %.2f x (goal <= 12 x), statements %d and %d (goal: equal)\n", large.ms / small.ms,
                    small.statements, large.statements);
    // Cleared while the enterprise still exists, so the global never points at a destroyed object.
    qav::X_APPLICATION.enterprise = nullptr;
    return 0;
}
