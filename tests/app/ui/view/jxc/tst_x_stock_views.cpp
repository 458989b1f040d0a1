// The stock views in real widgets on SQLite and MariaDB: the replenishment table's figures, the
// records still waiting for warehouse locations (one placed and one unplaced line keep a record
// listed), the warehouse locations of one batch with its refusals, drops, shelf choices and the
// placed-against-received message, and the storage analysis chart and near-expiry table.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/jxc/x_shelf_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_cpp/service/jxc/x_warehouse_location_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_date_or_datetime_edit_widget.h"
#include "api_cpp/ui/widget/x_ex_spline_series.h"
#include "api_cpp/ui/widget/x_mult_combo_box.h"
#include "ui/view/jxc/x_in_storage_view.h"
#include "ui/view/jxc/x_in_storage_wl_view.h"
#include "ui/view/jxc/x_storage_analysis_view.h"
#include "ui/view/jxc/x_storage_replenish_view.h"
#include "ui/view/jxc/x_warehouse_location_view.h"
#include "x_application.h"
#include "x_gone_owner_writes.h"
#include "x_jxc_view_world.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTabWidget>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <QtTest>
#include <ctime>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XInStorageEntity;
using qav::entity::jxc::XInStorageItemEntity;
using qav::ui::view::XBaseView;

namespace {

const QString ENTERPRISE = QStringLiteral("e1");

QString StoreReceipt(int status, const QString& manager = QString(), const QDateTime& submit = QDateTime())
{
    auto* receipt = new XInStorageEntity(ENTERPRISE, QStringLiteral("u1"));
    receipt->SetProcessStatus(status);
    if (!manager.isEmpty())
        receipt->SetStorageManagerUsersId(manager);
    if (submit.isValid())
        receipt->SetSubmitTime(submit);
    const QString id = qav::test::Stored(qav::service::jxc::XInStorageService::GetService(), receipt);
    delete receipt;
    return id;
}

// A batch of `kind` (2 other: its own material; 1 semi-finished) with `amount` in `unitId`.
QString StoreBatch(const QString& receiptId, int kind, const QString& materialId, double amount,
                   const QString& unitId = qav::core::NULL_STRING, int shelfLifeDays = 0,
                   const QDateTime& produced = QDateTime())
{
    auto* batch = new XInStorageItemEntity(receiptId);
    batch->SetType(kind);
    batch->SetMaterialId(materialId);
    batch->SetAmound(amount);
    batch->SetUnitId(unitId);
    batch->SetShelfLifeDays(shelfLifeDays);
    if (produced.isValid())
        batch->SetProductionDate(produced);
    const QString id = qav::test::Stored(qav::service::jxc::XInStorageItemService::GetService(), batch);
    delete batch;
    return id;
}

// A passed cost application of `enterpriseId` with one line of `amount` of the material (written
// off at `writeOff` hundredths), and a batch of this enterprise's passed receipt of `submit` that
// names the line; the batch's id.
QString StoreCostBatch(const QString& enterpriseId, const QString& materialId, int amount, qint64 writeOff,
                       const QDateTime& submit)
{
    auto* application = new qav::entity::jxc::XApplyCostEntity(enterpriseId, QStringLiteral("u1"));
    application->SetProcessStatus(3);
    const QString applicationId = qav::test::Stored(qav::service::jxc::XApplyCostService::GetService(), application);
    delete application;
    auto* cost = new qav::entity::jxc::XApplyCostItemEntity(enterpriseId, applicationId);
    cost->SetMaterialId(materialId);
    cost->SetAmound(amount);
    cost->SetWriteOffMoneyInt64(writeOff);
    const QString costId = qav::test::Stored(qav::service::jxc::XApplyCostItemService::GetService(), cost);
    delete cost;
    auto* batch = new XInStorageItemEntity(StoreReceipt(3, QString(), submit));
    batch->SetType(0);
    batch->SetApplyCostItemId(costId);
    batch->SetAmound(amount);
    const QString batchId = qav::test::Stored(qav::service::jxc::XInStorageItemService::GetService(), batch);
    delete batch;
    return batchId;
}

void StoreLocation(const QString& batchId, const QString& storageId, double amount, bool display = false)
{
    auto* location = new qav::entity::jxc::XWarehouseLocationEntity(batchId, storageId);
    location->SetAmound(amount);
    location->SetIsDisplay(display);
    qav::test::Stored(qav::service::jxc::XWarehouseLocationService::GetService(), location);
    delete location;
}

void StoreIssue(const QString& batchId, double amount, const QDateTime& submit = QDateTime::currentDateTime())
{
    auto* issue = new qav::entity::jxc::XOutStorageEntity(ENTERPRISE, QStringLiteral("u1"));
    issue->SetProcessStatus(3);
    issue->SetSubmitTime(submit);
    const QString id = qav::test::Stored(qav::service::jxc::XOutStorageService::GetService(), issue);
    delete issue;
    auto* line = new qav::entity::jxc::XOutStorageItemEntity(id, batchId, amount);
    qav::test::Stored(qav::service::jxc::XOutStorageItemService::GetService(), line);
    delete line;
}

QString StoreStorage(const QString& name, const QStringList& shelves = {}, QStringList* shelfIds = nullptr)
{
    auto* storage = new qav::entity::jxc::XStorageEntity(ENTERPRISE, name, QString());
    const QString id = qav::test::Stored(qav::service::jxc::XStorageService::GetService(), storage);
    delete storage;
    for (const QString& shelfName : shelves) {
        auto* shelf = new qav::entity::jxc::XShelfEntity(id, shelfName, QString());
        const QString shelfId = qav::test::Stored(qav::service::jxc::XShelfService::GetService(), shelf);
        if (shelfIds)
            *shelfIds << shelfId;
        delete shelf;
    }
    return id;
}

template <typename View> void Host(View& view, QStringList* messages)
{
    view.SetEnterpriseId(ENTERPRISE);
    QObject::connect(&view, &XBaseView::SendCommandMsg, &view, [messages](XInfo& info) { *messages << info.GetInfo(); });
}

// Hosts and opens the view, then shows it at 1200 x 700 in the screen's corner.
template <typename View> bool OpenShown(View& view, QStringList* messages)
{
    Host(view, messages);
    XInfo info;
    if (!view.InitUiAndData(info))
        return false;
    view.resize(1200, 700);
    view.move(0, 0);
    view.show();
    return QTest::qWaitForWindowExposed(&view);
}

} // namespace

class TestStockViews : public QObject
{
    Q_OBJECT
public:
    explicit TestStockViews(qav::core::XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("stock_views"), qav::test::WarehouseClasses(), &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void replenishmentFigures();
    void recordsWaitingForLocations();
    void locationRefusals();
    void locationsAgainstReceived_data();
    void locationsAgainstReceived();
    void locationDropsAndShelves();
    void locationsOfALineWhoseReceiptWasDeleted();
    void locationsOutliveTheListsLoadedAgain_data();
    void locationsOutliveTheListsLoadedAgain();
    void analysisRangesAndLabels();
    void analysisCachesRatiosAndDraws();
    void analysisValuesCostLinesAndKeepsPlacedAmounts();
    void analysisMaterialBoxWithLongTitle();

private:
    qav::core::XDataSourceType type_;
    qav::test::XWarehouseWorld* world_ = nullptr;
    qav::test::XTestDatabase db_;
};

// Upper limit 100 ("lower_limit"), in 30, issued 10: stock "20", order "80", never sold "-"; a
// material above its upper limit orders a negative amount; its unit is the type's base unit. Goods
// sold only today have sold on one day: 4 sold at the till today average "4", not "-".
void TestStockViews::replenishmentFigures()
{
    qav::test::XWarehouseWorld world(ENTERPRISE, {QStringLiteral("螺栓"), QStringLiteral("垫片")});
    auto* bolt = world.bolt;
    auto* washer = world.enterprise->GetMaterialList().at(1);
    bolt->SetLowerLimit(100);
    bolt->SetUpperLimit(15);
    washer->SetLowerLimit(5);
    const QString receipt = StoreReceipt(3, QString(), QDateTime::currentDateTime().addDays(-3));
    StoreIssue(StoreBatch(receipt, 2, bolt->GetId(), 30), 10);
    const QString washers = StoreBatch(receipt, 2, washer->GetId(), 30);
    qav::entity::jxc::XJxcOrderEntity sale(ENTERPRISE, qav::core::NULL_STRING, QStringLiteral("u1"),
                                           qav::entity::jxc::XJxcOrderEntity::TillSaleName(), QString());
    sale.SetProcessStatus(3);
    sale.SetSubmitTime(QDateTime::currentDateTime());
    auto* line = new qav::entity::jxc::XJxcOrderItemEntity(ENTERPRISE, sale.GetId(), washer->GetId());
    line->SetInStorageItemId(washers);
    line->SetAmound(4);
    sale.AppendItem(line);
    XInfo stored;
    QVERIFY2(sale.Save(stored), qPrintable(stored.GetInfo()));
    qav::ui::view::XStorageReplenishView view(nullptr);
    QStringList messages;
    Host(view, &messages);
    XInfo info;
    QVERIFY(view.InitUiAndData(info));
    view.resize(1000, 300);
    view.show();
    QTest::qWaitForWindowExposed(&view);
    auto* grid = view.GetTable()->GetTableWidget();
    QCOMPARE(qav::test::TableRowIds(grid), QStringList({bolt->GetId(), washer->GetId()}));
    const QStringList boltCells{qav::test::TableText(grid, bolt->GetId(), 0), qav::test::TableText(grid, bolt->GetId(), 1),
                                qav::test::TableText(grid, bolt->GetId(), 2), qav::test::TableText(grid, bolt->GetId(), 3),
                                qav::test::TableText(grid, bolt->GetId(), 4), qav::test::TableText(grid, bolt->GetId(), 5),
                                qav::test::TableText(grid, bolt->GetId(), 6)};
    QCOMPARE(boltCells, QStringList({QStringLiteral("螺栓"), QStringLiteral("15"), QStringLiteral("100"), QStringLiteral("-"),
                                     QStringLiteral("20"), QStringLiteral("80"), QStringLiteral("个")}));
    QCOMPARE(qav::test::TableText(grid, washer->GetId(), 3), QStringLiteral("4"));
    QCOMPARE(qav::test::TableText(grid, washer->GetId(), 4), QStringLiteral("26"));
    QCOMPARE(qav::test::TableText(grid, washer->GetId(), 5), QStringLiteral("-21"));
    {
        const QString shotPath = qav::test::ScreenshotPath(db_.GetIsMySql() ? "replenish_mysql.png" : "replenish.png");
        QVERIFY(view.grab().save(shotPath));
    }
}

// Listed: a record without lines ("0"), one with a placed and an unplaced line (left out before);
// hidden: fully placed within a hundredth (0.996 of 1), a semi-finished line, a missing material.
// The highest status comes first; a confirmed receipt adds the green "入库确认" block.
void TestStockViews::recordsWaitingForLocations()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString storage = StoreStorage(QStringLiteral("一号库"));
    const QString empty = StoreReceipt(3, QStringLiteral("keeper"));
    const QString placed = StoreReceipt(2);
    StoreLocation(StoreBatch(placed, 2, world.bolt->GetId(), 1), storage, 0.996);
    const QString mixed = StoreReceipt(1);
    StoreLocation(StoreBatch(mixed, 2, world.bolt->GetId(), 2), storage, 2);
    StoreBatch(mixed, 2, world.bolt->GetId(), 3);
    const QString semi = StoreReceipt(0);
    StoreBatch(semi, 1, QString(), 1);
    // A batch of a material deleted since it was stored (another program took its row).
    const QString unknown = StoreReceipt(0);
    QString why;
    QVERIFY2(!qav::test::Put(new qav::entity::material::XMaterialEntity(), {{"id", "no-such-material"}}, &why).isEmpty(),
             qPrintable(why));
    StoreBatch(unknown, 2, QStringLiteral("no-such-material"), 1);
    QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_material WHERE id = 'no-such-material'")));
    const QString open = StoreReceipt(0);
    StoreBatch(open, 2, world.bolt->GetId(), 1);

    qav::ui::view::XInStorageWlView view(nullptr);
    QStringList messages;
    Host(view, &messages);
    QList<QPair<int, QString>> commands;
    connect(&view, &XBaseView::SendCommand, this, [&commands](qint32, qint32 type, const QMap<QString, QVariant>& params) {
        commands.append({type, params.value(QStringLiteral("curEntityId")).toString()});
    });
    XInfo info;
    QVERIFY(view.InitUiAndData(info));
    view.resize(1000, 400);
    view.show();
    QTest::qWaitForWindowExposed(&view);
    auto* grid = view.GetTable()->GetTableWidget();
    QCOMPARE(qav::test::TableRowIds(grid), QStringList({empty, mixed, open}));
    QCOMPARE(grid->GetRowList().at(1)->GetNum(), QStringLiteral("2"));
    QCOMPARE(qav::test::TableText(grid, empty, 2), QStringLiteral("0"));
    QCOMPARE(qav::test::TableText(grid, mixed, 2), QStringLiteral("2"));
    const auto blocks = qav::test::TableCell(grid, empty, 0)->GetBlockTitleColorMap();
    QCOMPARE(blocks.value(QStringLiteral("入库确认")), QStringLiteral("#20ff20"));
    QVERIFY(!qav::test::TableCell(grid, mixed, 0)->GetBlockTitleColorMap().contains(QStringLiteral("入库确认")));
    // The status block comes first and the confirmation after it, as the cell lays them out, although
    // "入库确认" sorts before "审核通过".
    auto* cell = qobject_cast<QWidget*>(qav::test::TableCell(grid, empty, 0)->GetWidget());
    QVERIFY(cell && cell->layout());
    QStringList shown;
    for (int i = 0; i < cell->layout()->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(cell->layout()->itemAt(i)->widget()))
            shown << label->text();
    QCOMPARE(shown, QStringList({XLanguage::Tr({360, 955}), QStringLiteral("入库确认")}));
    QMetaObject::invokeMethod(&view, "Operation", Q_ARG(QString, XLanguage::Tr(1091)), Q_ARG(QList<QVariant>, {mixed}));
    QCOMPARE(commands, (QList<QPair<int, QString>>{{810, mixed}}));
    const QString shot = qav::test::ScreenshotPath(db_.GetIsMySql() ? "in_storage_wl_mysql.png" : "in_storage_wl.png");
    QVERIFY(view.grab().save(shot));
}

// No storage: "缺少仓库信息" as an error; a receipt not approved: "入库单需要审核通过"; a
// semi-finished line: "不允许的入库明细类型". None of them opens.
void TestStockViews::locationRefusals()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString approved = StoreReceipt(3);
    const QString pending = StoreReceipt(1);
    struct Case {
        QString receipt;
        int kind;
        bool withStorage;
        QString text;
    };
    const QList<Case> cases{{approved, 2, false, QStringLiteral("缺少仓库信息")},
                            {pending, 2, true, QStringLiteral("入库单需要审核通过")},
                            {approved, 1, true, QStringLiteral("不允许的入库明细类型")}};
    bool hasStorage = false;
    for (const Case& c : cases) {
        if (c.withStorage && !hasStorage) {
            StoreStorage(QStringLiteral("一号库"));
            hasStorage = true;
        }
        auto* batch = new XInStorageItemEntity(c.receipt);
        batch->SetType(c.kind);
        batch->SetMaterialId(world.bolt->GetId());
        batch->SetAmound(1);
        qav::ui::view::XWarehouseLocationView view(batch, nullptr);
        view.SetEnterpriseId(ENTERPRISE);
        XInfo info;
        QVERIFY(!view.InitUiAndData(info));
        QCOMPARE(info.GetInfo(), c.text);
    }
}

void TestStockViews::locationsAgainstReceived_data()
{
    QTest::addColumn<QList<double>>("placed");
    QTest::addColumn<QString>("message");
    const QString text = QStringLiteral("仓储配置数量：%1，入库数量：120，相差：%2");
    QTest::newRow("one of 60") << QList<double>{60} << text.arg(QStringLiteral("60"), QStringLiteral("60"));
    QTest::newRow("two of 60") << QList<double>{60, 60} << QString();
    QTest::newRow("0.004 short") << QList<double>{60, 59.996} << QString();
    QTest::newRow("0.02 short") << QList<double>{60, 59.98} << text.arg(QStringLiteral("119.98"), QStringLiteral("0.02"));
    QTest::newRow("above") << QList<double>{60, 70} << text.arg(QStringLiteral("130"), QStringLiteral("-10"));
}

// 10 boxes of rate 12 received; locations in the base unit added and typed, saved: stored, and the
// difference reported only from a hundredth on.
void TestStockViews::locationsAgainstReceived()
{
    QFETCH(QList<double>, placed);
    QFETCH(QString, message);
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString storage = StoreStorage(QStringLiteral("一号库"));
    const QString receipt = StoreReceipt(3);
    const QString batchId = StoreBatch(receipt, 2, world.bolt->GetId(), 10, world.box->GetId());
    qav::ui::view::XWarehouseLocationView view(qav::service::jxc::XInStorageItemService::GetService().Get(batchId), nullptr);
    QStringList messages;
    Host(view, &messages);
    XInfo info;
    QVERIFY2(view.InitUiAndData(info), qPrintable(info.GetInfo()));
    QCOMPARE(view.GetTitle(), QStringLiteral("螺栓") + XLanguage::Tr({1475, 92}));
    auto* grid = view.GetTable()->GetTableWidget();
    for (double amount : placed) {
        QMetaObject::invokeMethod(&view, "Add");
        const QString id = grid->GetRowList().last()->GetEntityId();
        QCOMPARE(qav::test::TableText(grid, id, 0), storage);
        QCOMPARE(qav::test::TableText(grid, id, 1), qav::core::NULL_STRING);
        QMetaObject::invokeMethod(&view, "PropertyChange", Q_ARG(QString, id), Q_ARG(QString, QStringLiteral("amound")),
                                  Q_ARG(QVariant, amount));
    }
    view.Save();
    QCOMPARE(messages.size(), 2 - int(message.isEmpty()));
    if (!message.isEmpty())
        QCOMPARE(messages.first(), message);
    QCOMPARE(messages.last(), XLanguage::Tr(175));
    const QList<qav::entity::jxc::XWarehouseLocationEntity*> stored
        = qav::service::jxc::XWarehouseLocationService::GetService().GetAll(QStringLiteral("in_storage_item_id"),
                                                                            QVariant(batchId));
    const int storedCount = stored.size();
    qDeleteAll(stored);
    QCOMPARE(storedCount, int(placed.size()));
}

void TestStockViews::locationsOutliveTheListsLoadedAgain_data()
{
    QTest::addColumn<bool>("loadedAgain");
    QTest::newRow("the same records loaded again") << true;
    QTest::newRow("the records gone") << false;
}

// 初始化 of the base data loads the enterprise's material types and materials anew while a batch's
// locations may be open, freeing the records the view was opened with. The view finds the batch's
// material and type again by id and goes on as before; when they are no longer there it says so
// once, takes no change and stores nothing.
void TestStockViews::locationsOutliveTheListsLoadedAgain()
{
    QFETCH(bool, loadedAgain);
    using qav::entity::material::XMaterialEntity;
    using qav::entity::material::XMaterialExtendUnitEntity;
    using qav::entity::material::XMaterialTypeEntity;
    qav::test::XWarehouseWorld world(ENTERPRISE);
    StoreStorage(QStringLiteral("一号库"));
    const QString typeId = world.type->GetId(), boltId = world.bolt->GetId(), boxId = world.box->GetId();
    const QString batchId = StoreBatch(StoreReceipt(3), 2, boltId, 10, boxId);
    qav::ui::view::XWarehouseLocationView view(qav::service::jxc::XInStorageItemService::GetService().Get(batchId), nullptr);
    QStringList messages;
    Host(view, &messages);
    XInfo info;
    QVERIFY2(view.InitUiAndData(info), qPrintable(info.GetInfo()));
    auto* grid = view.GetTable()->GetTableWidget();
    QMetaObject::invokeMethod(&view, "Add");
    QCOMPARE(grid->GetRowList().size(), 1);

    // The lists as loading them again leaves them: new records of the same ids, or none.
    QList<XMaterialTypeEntity*> types;
    QList<XMaterialEntity*> materials;
    if (loadedAgain) {
        auto* type = new XMaterialTypeEntity();
        type->SetId(typeId);
        type->SetEnterpriseId(ENTERPRISE);
        type->SetName(QStringLiteral("五金"));
        type->SetBaseUnit(QStringLiteral("个"));
        auto* bolt = new XMaterialEntity(ENTERPRISE, typeId);
        bolt->SetId(boltId);
        bolt->SetName(QStringLiteral("螺栓"));
        auto* box = new XMaterialExtendUnitEntity(boltId);
        box->SetId(boxId);
        box->SetName(QStringLiteral("箱"));
        box->SetConversionRate(12);
        bolt->AppendMaterialExtendUnitItem(box);
        types << type;
        materials << bolt;
    }
    world.enterprise->SetMaterialTypeList(types);
    world.enterprise->SetMaterialList(materials);
    world.type = nullptr;
    world.bolt = nullptr;
    world.box = nullptr;

    messages.clear();
    QMetaObject::invokeMethod(&view, "Add");
    for (const auto* row : grid->GetRowList())
        QMetaObject::invokeMethod(&view, "PropertyChange", Q_ARG(QString, row->GetEntityId()),
                                  Q_ARG(QString, QStringLiteral("amound")), Q_ARG(QVariant, 60.0));
    view.Save();
    const QList<qav::entity::jxc::XWarehouseLocationEntity*> stored
        = qav::service::jxc::XWarehouseLocationService::GetService().GetAll(QStringLiteral("in_storage_item_id"),
                                                                            QVariant(batchId));
    const int storedCount = stored.size();
    qDeleteAll(stored);
    if (loadedAgain) {
        // Two of 60 against 10 boxes of 12 of the material found again: no difference, saved.
        QCOMPARE(messages, QStringList{XLanguage::Tr(175)});
        QCOMPARE(grid->GetRowList().size(), 2);
        QCOMPARE(storedCount, 2);
        return;
    }
    QCOMPARE(messages, QStringList{XLanguage::Tr(30054).arg(view.GetTitle())});
    QCOMPARE(grid->GetRowList().size(), 1);
    QCOMPARE(storedCount, 0);
}


// Drops: {"storageId"} adds a location of that storage; with both keys only the storage counts (an
// unknown storage adds nothing even beside a known shelf); {"shelfId"} adds one of the shelf's
// storage with the shelf. A new storage keeps the shelf only when it is one of its own.
void TestStockViews::locationDropsAndShelves()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    QStringList shelvesA, shelvesB;
    const QString a = StoreStorage(QStringLiteral("A库"), {QStringLiteral("A1")}, &shelvesA);
    const QString b = StoreStorage(QStringLiteral("B库"), {QStringLiteral("B1")}, &shelvesB);
    const QString batchId = StoreBatch(StoreReceipt(3), 2, world.bolt->GetId(), 1);
    qav::ui::view::XWarehouseLocationView view(qav::service::jxc::XInStorageItemService::GetService().Get(batchId), nullptr);
    QStringList messages;
    Host(view, &messages);
    XInfo info;
    QVERIFY(view.InitUiAndData(info));
    view.resize(1000, 300);
    view.show();
    QTest::qWaitForWindowExposed(&view);
    auto* line = qobject_cast<XInStorageItemEntity*>(view.GetEntity());
    QVERIFY(view.DropText(QStringLiteral("{\"storageId\":\"%1\",\"shelfId\":\"%2\"}").arg(b, shelvesA.first())));
    QCOMPARE(line->GetWlList().last()->GetStorageId(), b);
    QCOMPARE(line->GetWlList().last()->GetShelfId(), qav::core::NULL_STRING);
    QVERIFY(!view.DropText(QStringLiteral("{\"storageId\":\"nowhere\",\"shelfId\":\"%1\"}").arg(shelvesA.first())));
    QVERIFY(!view.DropText(QStringLiteral("{\"materialId\":\"m\"}")));
    QVERIFY(!view.DropText(QStringLiteral("not json")));
    QVERIFY(view.DropText(QStringLiteral("{\"shelfId\":\"%1\"}").arg(shelvesA.first())));
    auto* onShelf = line->GetWlList().last();
    QCOMPARE(onShelf->GetStorageId(), a);
    QCOMPARE(onShelf->GetShelfId(), shelvesA.first());
    QCOMPARE(line->GetWlList().size(), 2);
    auto* grid = view.GetTable()->GetTableWidget();
    QCOMPARE(qav::test::TableCell(grid, onShelf->GetId(), 1)->GetEnumParam().value(shelvesA.first()), QStringLiteral("A1"));
    // Moving the located goods to storage B: A's shelf cannot stay.
    QMetaObject::invokeMethod(&view, "PropertyChange", Q_ARG(QString, onShelf->GetId()),
                              Q_ARG(QString, QStringLiteral("storage_id")), Q_ARG(QVariant, b));
    QCOMPARE(onShelf->GetStorageId(), b);
    QCOMPARE(onShelf->GetShelfId(), qav::core::NULL_STRING);
    QVERIFY(qav::test::TableCell(grid, onShelf->GetId(), 1)->GetEnumParam().contains(shelvesB.first()));
    QVERIFY(view.GetIsChanged());
    {
        const QString shotPath = qav::test::ScreenshotPath(db_.GetIsMySql() ? "locations_mysql.png" : "locations.png");
        QVERIFY(view.grab().save(shotPath));
    }
}

// The enterprise's creator deletes a passed receipt in its list while the locations of its line are
// open: a location added there, or the edit of one read before, stores nothing for the gone line
// (it would count as stock) and is refused as the line's.
void TestStockViews::locationsOfALineWhoseReceiptWasDeleted()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    qav::entity::basics::XUsersEntity creator(world.enterprise->GetCreateUsersId(), QStringLiteral("创建者"));
    qav::X_APPLICATION.users = &creator;
    qav::X_APPLICATION.isCreateUsersSwitch = true;
    struct Restore {
        ~Restore()
        {
            qav::X_APPLICATION.users = nullptr;
            qav::X_APPLICATION.isCreateUsersSwitch = false;
        }
    } restore;
    const QString storage = StoreStorage(QStringLiteral("一号库"));
    const QString receipt = StoreReceipt(3);
    const QString batchId = StoreBatch(receipt, 2, world.bolt->GetId(), 10);
    StoreLocation(batchId, storage, 4);
    const auto allowed = [](const QList<qav::core::XPT_TYPE>&, bool& result) { result = true; };
    qav::ui::view::XWarehouseLocationView view(qav::service::jxc::XInStorageItemService::GetService().Get(batchId), nullptr);
    QStringList messages;
    Host(view, &messages);
    QObject::connect(&view, &XBaseView::SendGetIsPrivileges, &view, allowed);
    XInfo info;
    QVERIFY2(view.InitUiAndData(info), qPrintable(info.GetInfo()));
    const QString readBefore = view.GetTable()->GetTableWidget()->GetRowList().first()->GetEntityId();
    {
        qav::ui::view::XInStorageView list(nullptr);
        QStringList listMessages;
        Host(list, &listMessages);
        list.SetUsersId(creator.GetId());
        QObject::connect(&list, &XBaseView::SendGetIsPrivileges, &list, allowed);
        QVERIFY(list.InitUiAndData(info));
        emit list.GetTable()->DelBtnClick({QVariant(receipt)});
        QVERIFY2(list.BeginSave(), qPrintable(listMessages.join(QLatin1Char('\n'))));
    }
    const QString locations = QStringLiteral("SELECT COUNT(*) FROM tb_warehouse_location WHERE in_storage_item_id = '%1'");
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_in_storage_item WHERE id = '%1'").arg(batchId)).toInt(), 0);
    QCOMPARE(db_.Scalar(locations.arg(batchId)).toInt(), 0);
    qav::test::RefuseEveryWrite(
        view, messages, XLanguage::Tr(XInStorageItemEntity().GetEntityName()),
        {{QStringLiteral("添加"), [&]() { emit view.GetTable()->AddBtnClick(); }},
         {QStringLiteral("an edit"), [&]() {
              QMetaObject::invokeMethod(&view, "PropertyChange", Q_ARG(QString, readBefore),
                                        Q_ARG(QString, QStringLiteral("amound")), Q_ARG(QVariant, 10.0));
          }}});
    QCOMPARE(db_.Scalar(locations.arg(batchId)).toInt(), 0);
}

// 30 months by month: "月度范围最大24个月!" and 25 points; a start after the end is swapped; a week
// from a Wednesday starts on its Monday; ISO week 3 of 2024 reads "24/3"; ratios all 0: axis −1..1.
void TestStockViews::analysisRangesAndLabels()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    qav::ui::view::XStorageAnalysisView view(nullptr);
    QStringList messages;
    Host(view, &messages);
    XInfo info;
    QVERIFY(view.InitUiAndData(info));
    QCOMPARE(view.GetSeriesList().size(), 1);
    QCOMPARE(view.GetSeriesList().first()->count(), 3);
    QCOMPARE(view.GetSeriesList().first()->name(), QStringLiteral("综合库存周转率"));
    QCOMPARE(view.GetValueAxis()->min(), -1.0);
    QCOMPARE(view.GetValueAxis()->max(), 1.0);

    view.GetCycleBox()->SetCurrentIndex(1);
    view.GetStartEdit()->SetCurrentDate(QDate(2024, 1, 15));
    view.GetEndEdit()->SetCurrentDate(QDate(2026, 7, 15));
    messages.clear();
    view.UpdateInventoryTurnoverRatio();
    QCOMPARE(messages, QStringList({QStringLiteral("月度范围最大24个月!")}));
    auto visible = [&view]() {
        for (auto* series : view.GetSeriesList())
            if (series->isVisible())
                return series;
        return static_cast<qav::ui::custom::XExSplineSeries*>(nullptr);
    };
    QVERIFY(visible());
    QCOMPARE(visible()->count(), 25);
    QCOMPARE(view.GetEndEdit()->GetCurrentDate(), QDate(2026, 7, 15));
    QCOMPARE(view.GetCategoryAxis()->categoriesLabels().at(1), QStringLiteral("24/1"));

    // Swapped dates, week cycle, starting on Wednesday 17 January 2024 (ISO week 3).
    view.GetCycleBox()->SetCurrentIndex(2);
    view.GetStartEdit()->SetCurrentDate(QDate(2024, 2, 7));
    view.GetEndEdit()->SetCurrentDate(QDate(2024, 1, 17));
    messages.clear();
    view.UpdateInventoryTurnoverRatio();
    QVERIFY(messages.isEmpty());
    auto* weeks = visible();
    QVERIFY(weeks);
    QCOMPARE(weeks->count(), 4);
    const double monday = double(QDateTime(QDate(2024, 1, 15), QTime(0, 0)).toMSecsSinceEpoch() / 86400000);
    QCOMPARE(weeks->at(0).x(), monday);
    QCOMPARE(view.GetCategoryAxis()->categoriesLabels().at(1), QStringLiteral("24/3"));
    QCOMPARE(view.GetCategoryAxis()->titleText(), QStringLiteral("周"));
}

// Two materials picked, year → month → year: the yearly series come back without computing again.
// A near-expiry batch (shelf life 10 days, produced 9 days ago) with stock left is listed; the
// chart's splines and the table's rows are on the X screen.
void TestStockViews::analysisCachesRatiosAndDraws()
{
    qav::test::XWarehouseWorld world(ENTERPRISE, {QStringLiteral("螺栓"), QStringLiteral("牛奶")});
    auto* milk = world.enterprise->GetMaterialList().at(1);
    const QString receipt = StoreReceipt(3, QString(), QDateTime::currentDateTime().addDays(-9));
    StoreBatch(receipt, 2, milk->GetId(), 5, qav::core::NULL_STRING, 10, QDateTime::currentDateTime().addDays(-9));
    // Bolts have no shelf life (0 days, the default): goods that do not expire, however old, are
    // never near expiry.
    StoreBatch(receipt, 2, world.bolt->GetId(), 5, qav::core::NULL_STRING, 0, QDateTime::currentDateTime().addDays(-400));
    qav::ui::view::XStorageAnalysisView view(nullptr);
    QStringList messages;
    QVERIFY(OpenShown(view, &messages));
    const int first = view.GetComputedCount();
    QCOMPARE(first, 3);
    emit view.GetMaterialBox()->SendCurSelected({world.bolt->GetId(), milk->GetId()});
    QCOMPARE(view.GetComputedCount(), first + 6);
    view.GetCycleBox()->SetCurrentIndex(1);
    view.UpdateInventoryTurnoverRatio();
    const int afterMonths = view.GetComputedCount();
    QVERIFY(afterMonths > first + 6);
    view.GetCycleBox()->SetCurrentIndex(0);
    view.UpdateInventoryTurnoverRatio();
    QCOMPARE(view.GetComputedCount(), afterMonths);
    int shown = 0;
    for (auto* series : view.GetSeriesList())
        if (series->isVisible()) {
            ++shown;
            QCOMPARE(series->count(), 3);
        }
    QCOMPARE(shown, 2);
    // The axes animate into place for about a second.
    QTest::qWait(1500);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
        qav::test::ScreenshotPath(db_.GetIsMySql() ? "storage_analysis_chart_mysql.png" : "storage_analysis_chart.png")));
    // Along each visible spline, between its points, the plot shows something other than the
    // plot background.
    const QImage plot = view.GetChartView()->grab().toImage();
    for (auto* series : view.GetSeriesList()) {
        if (!series->isVisible())
            continue;
        const QPointF p0 = view.GetChart()->mapToPosition(series->at(0), series);
        const QPointF p1 = view.GetChart()->mapToPosition(series->at(1), series);
        const QPointF mid = (p0 + p1) / 2;
        const QRgb background = plot.pixel(int(mid.x()), int(mid.y()) - 30);
        bool differs = false;
        for (int dy = -3; dy <= 3; ++dy)
            differs = differs || plot.pixel(int(mid.x()), int(mid.y()) + dy) != background;
        QVERIFY2(differs, qPrintable(series->name()));
    }

    view.GetTabs()->setCurrentIndex(1);
    QTest::qWait(200);
    auto* grid = view.GetNearExpiryTable()->GetTableWidget();
    QCOMPARE(qav::test::TableRowIds(grid), QStringList({milk->GetId()}));
    QCOMPARE(qav::test::TableText(grid, milk->GetId(), 3), QStringLiteral("10"));
    QVERIFY(qav::test::TableCell(grid, milk->GetId(), 1)->GetValue().toDateTime().isValid());
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
        qav::test::ScreenshotPath(db_.GetIsMySql() ? "storage_analysis_expiry_mysql.png" : "storage_analysis_expiry.png")));
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    QVERIFY(grid->viewport()->rect().intersects(cell));
    const QImage rows = grid->viewport()->grab(cell).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < rows.height(); ++y)
        for (int x = 0; x < rows.width(); ++x)
            colours.insert(rows.pixel(x, y));
    QVERIFY(colours.size() > 1);
}

// A batch bought through a cost line (10 at 1000 written off, 100 each) in 2024, 4 issued in 2024:
// the yearly ratio is 400 / ((0 + 600) / 2). The view loads the cost applications its ratios value
// stock with, and the 6 on display stay the material's placed amount on the shared enterprise
// (the till reads it): the view's own stock figures do not wipe it.
void TestStockViews::analysisValuesCostLinesAndKeepsPlacedAmounts()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString batchId =
        StoreCostBatch(ENTERPRISE, world.bolt->GetId(), 10, 1000, QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    StoreLocation(batchId, StoreStorage(QStringLiteral("一号库")), 6, true);
    StoreIssue(batchId, 4, QDateTime(QDate(2024, 6, 1), QTime(9, 0)));
    // A batch whose cost line belongs to an application of another enterprise: none of this
    // enterprise's applications holds the line, and the batch still reads it.
    StoreCostBatch(QStringLiteral("e2"), world.bolt->GetId(), 5, 0, QDateTime(QDate(2024, 3, 2), QTime(9, 0)));

    qav::ui::view::XStorageAnalysisView view(nullptr);
    QStringList messages;
    Host(view, &messages);
    XInfo info;
    QVERIFY(view.InitUiAndData(info));
    QCOMPARE(world.bolt->m_locationAmount, 6.0);
    QCOMPARE(world.bolt->m_inTotalAmount, 15.0);
    QCOMPARE(world.bolt->m_outTotalAmount, 4.0);
    // Every batch holds a cost line of its own, with the line's values.
    QSet<const qav::entity::jxc::XApplyCostItemEntity*> applicationLines;
    for (const auto* held : world.enterprise->GetApplyCostList())
        for (const auto* line : held->GetItemList())
            applicationLines.insert(line);
    QCOMPARE(applicationLines.size(), 1);
    QStringList costLines;
    for (const auto* receipt : world.enterprise->GetInStorageList())
        for (const auto* held : receipt->GetItemList()) {
            const auto* line = held->GetApplyCostItemEntity();
            QVERIFY(line && !applicationLines.contains(line));
            QCOMPARE(line->GetId(), held->GetApplyCostItemId());
            costLines << QString::number(line->GetAmound()) + QLatin1Char(':') + line->GetMaterialId();
        }
    costLines.sort();
    QCOMPARE(costLines, (QStringList{QStringLiteral("10:") + world.bolt->GetId(), QStringLiteral("5:") + world.bolt->GetId()}));
    emit view.GetMaterialBox()->SendCurSelected({world.bolt->GetId()});
    view.GetStartEdit()->SetCurrentDate(QDate(2024, 1, 1));
    view.GetEndEdit()->SetCurrentDate(QDate(2024, 12, 31));
    view.UpdateInventoryTurnoverRatio();
    qav::ui::custom::XExSplineSeries* shown = nullptr;
    for (auto* series : view.GetSeriesList())
        if (series->isVisible())
            shown = series;
    QVERIFY(shown);
    QCOMPARE(shown->count(), 1);
    QCOMPARE(shown->at(0).y(), 400.0 / 300.0);
}

// A material with a very long name: the material box stays the width of a shorter title, so the
// row of controls (down to the end date) fits in the view, while the opened list widens to the
// long title.
void TestStockViews::analysisMaterialBoxWithLongTitle()
{
    const QString name = QStringLiteral("加厚型断桥铝合金平开窗专用不锈钢多点锁闭五金执手配套螺栓").repeated(3);
    qav::test::XWarehouseWorld world(ENTERPRISE, {name});
    qav::ui::view::XStorageAnalysisView view(nullptr);
    QStringList messages;
    QVERIFY(OpenShown(view, &messages));
    auto* box = view.GetMaterialBox();
    const int row = box->findData(world.bolt->GetId());
    QVERIFY(row > 0);
    const QString title = box->itemText(row);
    QVERIFY(title.contains(name));
    const int titleWidth = box->fontMetrics().horizontalAdvance(title);
    QVERIFY2(box->width() < titleWidth / 2, qPrintable(QString::number(box->width())));
    QWidget* edit = view.GetEndEdit();
    const QPoint editRight = edit->mapTo(&view, QPoint(edit->width(), 0));
    QVERIFY2(editRight.x() <= view.width(), qPrintable(QString::number(editRight.x())));
    box->showPopup();
    QTRY_VERIFY(box->view()->isVisible());
    QVERIFY2(box->view()->width() >= qMin(titleWidth, box->screen()->availableGeometry().width() - 40),
             qPrintable(QString::number(box->view()->width())));
    // The list drawn and the axes done animating, for the screenshot.
    QTest::qWait(1200);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(qav::test::ScreenshotPath(
        db_.GetIsMySql() ? "storage_analysis_long_title_mysql.png" : "storage_analysis_long_title.png")));
    box->hidePopup();
}

int main(int argc, char** argv)
{
    qputenv("TZ", "UTC");
    tzset();
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestStockViews sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestStockViews mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_stock_views.moc"
