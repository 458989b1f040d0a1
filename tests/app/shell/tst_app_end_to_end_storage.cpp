// Warehouses in the built QavApp, driven from outside on a seeded SQLite root (the warehouse 北仓
// holding 10 bolts received, 3 issued; the purchase-sale-inventory module on): the ribbon's
// 进销存 → 仓库 opens the list, 添加 adds and
// stores a warehouse, a double click on 北仓 opens its management view whose 物品 tab shows the
// stock 7(个).
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/service/basics/x_users_privileges_service.h"
#include "x_app_process.h"
#include "x_application.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <X11/keysym.h>
#include <algorithm>
#include <memory>

using qav::test::XAppProcess;

namespace {

const QColor BLACK(0, 0, 0);

QString Scalar(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName()));
    return query.exec(sql) && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

// Saves `entity` (owned here); false with `why` set on failure.
bool Store(qav::core::XBaseEntity* entity, QString* why)
{
    std::unique_ptr<qav::core::XBaseEntity> owned(entity);
    qav::core::XInfo info;
    if (entity->Save(info))
        return true;
    *why = info.GetInfo();
    return false;
}

} // namespace

class TstAppEndToEndStorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void AddWarehouseAndOpenItsStock();

private:
    QTemporaryDir dir_;
};

void TstAppEndToEndStorage::initTestCase()
{
    QVERIFY(dir_.isValid());
    XAppProcess app(dir_.path());
    QString why;
    QVERIFY2(app.CreateDataRoot(&why), qPrintable(why));
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QVERIFY2(app.GrantAllPrivileges(&why), qPrintable(why));
    const QString enterprise = app.GetEnterpriseId();
    // Editing warehouses (804) belongs to no command: granted on its own.
    QVERIFY2(Store(new qav::entity::basics::XUsersPrivilegesEntity(enterprise, app.GetUsersId(), 804), &why),
             qPrintable(why));
    auto* type = new qav::entity::material::XMaterialTypeEntity();
    type->SetEnterpriseId(enterprise);
    type->SetName(QStringLiteral("五金"));
    type->SetBaseUnit(QStringLiteral("个"));
    const QString typeId = type->GetId();
    QVERIFY2(Store(type, &why), qPrintable(why));
    auto* bolt = new qav::entity::material::XMaterialEntity(enterprise, typeId);
    bolt->SetName(QStringLiteral("螺栓"));
    const QString boltId = bolt->GetId();
    QVERIFY2(Store(bolt, &why), qPrintable(why));
    auto* storage = new qav::entity::jxc::XStorageEntity(enterprise, QStringLiteral("北仓"), QString());
    const QString storageId = storage->GetId();
    QVERIFY2(Store(storage, &why), qPrintable(why));
    auto* receipt = new qav::entity::jxc::XInStorageEntity(enterprise, app.GetUsersId());
    receipt->SetProcessStatus(3);
    receipt->SetStorageManagerUsersId(app.GetUsersId());
    const QString receiptId = receipt->GetId();
    QVERIFY2(Store(receipt, &why), qPrintable(why));
    auto* batch = new qav::entity::jxc::XInStorageItemEntity(receiptId);
    batch->SetType(2);
    batch->SetMaterialId(boltId);
    batch->SetAmound(10);
    const QString batchId = batch->GetId();
    QVERIFY2(Store(batch, &why), qPrintable(why));
    auto* place = new qav::entity::jxc::XWarehouseLocationEntity(batchId, storageId);
    place->SetAmound(10);
    QVERIFY2(Store(place, &why), qPrintable(why));
    auto* issue = new qav::entity::jxc::XOutStorageEntity(enterprise, app.GetUsersId());
    issue->SetProcessStatus(3);
    const QString issueId = issue->GetId();
    QVERIFY2(Store(issue, &why), qPrintable(why));
    QVERIFY2(Store(new qav::entity::jxc::XOutStorageItemEntity(issueId, batchId, 3), &why), qPrintable(why));
    // The purchase-sale-inventory module switched on in the program's settings file, as the
    // login's module choice leaves it.
    qav::X_APPLICATION.LoadConfig();
    qav::X_APPLICATION.moduleFlags |= 0x10;
    qav::X_APPLICATION.SaveConfig();
    app.CloseDatabase();
}

void TstAppEndToEndStorage::AddWarehouseAndOpenItsStock()
{
    XAppProcess app(dir_.path());
    QVERIFY(app.Start());
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    const QRect main = app.GetMainWindowRect();
    const QRect page = XAppProcess::PageArea(main);
    const auto find = [](const QImage& shown, const QString& text, const QRect& within) {
        return XAppProcess::FindText(shown, text, BLACK, within, 0, true);
    };
    const QList<QRect> tab = find(app.Grab(QStringLiteral("storage_start")), QStringLiteral("进销存"), XAppProcess::RibbonTabArea(main));
    QCOMPARE(tab.size(), 1);
    app.Click(tab.first().center());
    // 仓库 and 仓库分类 both start with the same two characters: the warehouse button is the left one.
    QList<QRect> buttons = app.WaitForText(QStringLiteral("仓库"), XAppProcess::RibbonArea(main), XAppProcess::PATIENCE, BLACK, 0, true);
    app.Grab(QStringLiteral("storage_ribbon"));
    QVERIFY(!buttons.isEmpty());
    std::sort(buttons.begin(), buttons.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    app.Click(buttons.first().center());
    // The list's tab, its warehouse and its 添加.
    QImage screen = app.WaitForScreen(
        [&](const QImage& shown) {
            return find(shown, QStringLiteral("仓库视图"), XAppProcess::TabArea(main)).size() == 1
                && find(shown, QStringLiteral("北仓"), page).size() == 1 && !find(shown, QStringLiteral("添加"), page).isEmpty();
        },
        QStringLiteral("storage_list_view"));
    QCOMPARE(find(screen, QStringLiteral("仓库视图"), XAppProcess::TabArea(main)).size(), 1);
    QCOMPARE(find(screen, QStringLiteral("北仓"), page).size(), 1);

    const QList<QRect> add = find(screen, QStringLiteral("添加"), page);
    QVERIFY(!add.isEmpty());
    // The added warehouse shows beside 北仓 (its default name 仓库, which the ribbon's button shares).
    const int before = find(screen, QStringLiteral("仓库"), page).size();
    app.Click(add.first().center());
    screen = app.WaitForScreen([&](const QImage& shown) { return find(shown, QStringLiteral("仓库"), page).size() > before; },
                               QStringLiteral("storage_list_added"));
    const QList<QRect> north = find(screen, QStringLiteral("北仓"), page);
    QCOMPARE(north.size(), 1);

    // The icon sits above its caption. The management view's tab and, on its 物品 tab, the bolt.
    app.DoubleClick(north.first().center() - QPoint(0, 40));
    screen = app.WaitForScreen(
        [&](const QImage& shown) {
            return find(shown, QStringLiteral("仓库管理视图[北仓]"), XAppProcess::TabArea(main)).size() == 1
                && find(shown, QStringLiteral("螺栓"), page).size() == 1;
        },
        QStringLiteral("storage_manage_view"));
    QCOMPARE(find(screen, QStringLiteral("仓库管理视图[北仓]"), XAppProcess::TabArea(main)).size(), 1);
    const QList<QRect> bolt = find(screen, QStringLiteral("螺栓"), page);
    QCOMPARE(bolt.size(), 1);
    // The default window is too narrow for every column: the current cell walks right to the
    // stock column, which scrolls it into view.
    app.Click(bolt.first().center());
    for (int column = 0; column < 7; ++column)
        app.Key(XK_Right);
    screen = app.WaitForScreen([&](const QImage& shown) { return find(shown, QStringLiteral("7(个)"), page).size() == 1; },
                               QStringLiteral("storage_manage_view_stock"));
    QCOMPARE(find(screen, QStringLiteral("7(个)"), page).size(), 1);
    QString why;
    QVERIFY2(app.Terminate(&why), qPrintable(why));

    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_storage WHERE name='仓库'")), QStringLiteral("1"));
}

QTEST_MAIN(TstAppEndToEndStorage)
#include "tst_app_end_to_end_storage.moc"
