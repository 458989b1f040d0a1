// Goods receipts in the built QavApp, driven from outside on a seeded SQLite root (personal
// edition, purchase-sale-inventory module on; a new receipt of two lines, both already placed in a
// warehouse): the ribbon's 进销存 →
// 入库, the row's 操作 → 提交 answered 确定 (passed at once), 操作 → 入库确认 and Ctrl+S; the
// status cell shows both blocks in their colours and the database holds the storekeeper.
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/service/basics/x_users_privileges_service.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_object_repository.h"
#include "x_app_process.h"
#include "x_application.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <X11/keysym.h>

using qav::test::XAppProcess;

namespace {

const QColor BLACK(0, 0, 0);

QString Scalar(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName()));
    return query.exec(sql) && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

} // namespace

class TstAppEndToEndReceipts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void SubmitAndConfirm();

private:
    // Opens the row's 操作 menu and clicks `entry` in it.
    bool Operate(XAppProcess& app, const QRect& page, const QString& entry);

    QTemporaryDir dir_;
    QString receiptId_;
    QString usersId_;
};

void TstAppEndToEndReceipts::initTestCase()
{
    QVERIFY(dir_.isValid());
    XAppProcess app(dir_.path());
    QString why;
    QVERIFY2(app.CreateDataRoot(&why), qPrintable(why));
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QVERIFY2(app.GrantAllPrivileges(&why), qPrintable(why));
    usersId_ = app.GetUsersId();
    // The receipt confirmation (833) belongs to no command: granted on its own.
    qav::entity::basics::XUsersPrivilegesEntity confirm(app.GetEnterpriseId(), usersId_, 833);
    qav::core::XInfo granted;
    QVERIFY2(qav::service::basics::XUsersPrivilegesService::GetService().Save(&confirm, false, granted),
             qPrintable(granted.GetInfo()));
    qav::entity::jxc::XStorageEntity storage(app.GetEnterpriseId(), QStringLiteral("主仓"), QString());
    qav::core::XInfo info;
    QVERIFY2(storage.Save(info), qPrintable(info.GetInfo()));
    qav::entity::jxc::XInStorageEntity receipt(app.GetEnterpriseId(), usersId_);
    for (double amount : {10.0, 5.0}) {
        auto* line = new qav::entity::jxc::XInStorageItemEntity(receipt.GetId());
        line->SetType(qav::core::XISIE_Other);
        line->SetAmound(amount);
        // A material of its own, stored first: a line is stored only while its material is.
        qav::entity::material::XMaterialEntity material(app.GetEnterpriseId(), qav::core::NULL_STRING);
        QVERIFY2(material.Save(info), qPrintable(info.GetInfo()));
        line->SetMaterialId(material.GetId());
        receipt.AppendItem(line);
    }
    QVERIFY2(receipt.Save(info), qPrintable(info.GetInfo()));
    for (const auto* line : receipt.GetItemList()) {
        qav::entity::jxc::XWarehouseLocationEntity place(line->GetId(), storage.GetId());
        place.SetAmound(line->GetAmound());
        QVERIFY2(place.Save(info), qPrintable(info.GetInfo()));
    }
    receiptId_ = receipt.GetId();
    // The purchase-sale-inventory module switched on in the program's settings, as the login
    // settings would store it.
    qav::X_APPLICATION.LoadConfig();
    qav::X_APPLICATION.moduleFlags |= 0x10;
    qav::X_APPLICATION.SaveConfig();
    app.CloseDatabase();
}

bool TstAppEndToEndReceipts::Operate(XAppProcess& app, const QRect& page, const QString& entry)
{
    // The row's 操作 button sits under its header (both centred).
    const QList<QRect> operations = XAppProcess::FindText(
        app.WaitForScreen([&](const QImage& shown) {
            return XAppProcess::FindText(shown, QStringLiteral("操作"), BLACK, page, 0, true).size() == 2;
        }),
        QStringLiteral("操作"), BLACK, page, 0, true);
    if (operations.size() != 2)
        return false;
    app.Click(operations.last().center());
    qav::test::XTopWindow menu;
    if (!app.WaitForWindow(QStringLiteral("QavApp"), &menu))
        return false;
    const QList<QRect> found = XAppProcess::FindText(
        app.WaitForScreen(
            [&](const QImage& shown) { return XAppProcess::FindText(shown, entry, BLACK, menu.geometry).size() == 1; },
            QStringLiteral("receipts_menu")),
        entry, BLACK, menu.geometry);
    if (found.size() != 1)
        return false;
    app.Click(found.first().center());
    return true;
}

void TstAppEndToEndReceipts::SubmitAndConfirm()
{
    XAppProcess app(dir_.path());
    QVERIFY(app.Start());
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    const QRect main = app.GetMainWindowRect();
    const QRect page = XAppProcess::PageArea(main);
    // 进销存, the ribbon's fifth tab (its names are drawn in a font of the ribbon's own: the place is
    // the default layout's), and its 入库.
    app.Click(app.MainPoint(236, 11));
    const QList<QRect> receipts = app.WaitForText(QStringLiteral("入库"), XAppProcess::RibbonArea(main));
    app.Grab(QStringLiteral("receipts_ribbon"));
    QCOMPARE(receipts.size(), 1);
    app.Click(receipts.first().center());
    // The view's tab and the new receipt's status block.
    const auto tab = [&](const QImage& shown) {
        return XAppProcess::FindText(shown, QStringLiteral("入库"), BLACK, XAppProcess::TabArea(main), 0, true).size();
    };
    const auto block = [&](const QImage& shown, const char* colour) {
        return XAppProcess::FindColour(shown, QColor(QLatin1String(colour)), page);
    };
    QImage screen = app.WaitForScreen(
        [&](const QImage& shown) { return tab(shown) == 1 && block(shown, "#FAEBD7") != QRect(); },
        QStringLiteral("receipts_view"));
    QCOMPARE(tab(screen), 1);
    QVERIFY(block(screen, "#FAEBD7") != QRect());

    // 操作 → 提交, the question answered 确定: passed at once in the personal edition.
    QVERIFY(Operate(app, page, QStringLiteral("提交")));
    qav::test::XTopWindow question;
    QVERIFY(app.WaitForWindow(QStringLiteral("提示"), &question));
    const QList<QRect> yes = app.WaitForText(QStringLiteral("确定"), question.geometry, XAppProcess::PATIENCE, BLACK, 0, true);
    QCOMPARE(yes.size(), 1);
    app.Click(yes.first().center());
    QVERIFY(app.WaitForOnlyMainWindow());
    screen = app.WaitForScreen(
        [&](const QImage& shown) { return block(shown, "#FAEBD7") == QRect() && block(shown, "#00C957") != QRect(); },
        QStringLiteral("receipts_submitted"));
    QCOMPARE(block(screen, "#FAEBD7"), QRect());
    QVERIFY(block(screen, "#00C957") != QRect());

    // 操作 → 入库确认 and Ctrl+S: both blocks show.
    QVERIFY(Operate(app, page, QStringLiteral("入库确认")));
    QVERIFY(app.WaitForOnlyMainWindow());
    const QImage unsaved = app.Grab();
    app.Key(XK_s, true);
    QVERIFY(app.WaitForNewText(unsaved, QStringLiteral("保存成功"), XAppProcess::CommandArea(main), QColor(0, 0, 255)));
    int passed = 0, confirmed = 0;
    const auto blocks = [&](const QImage& shown) {
        XAppProcess::FindColour(shown, QColor(QStringLiteral("#00C957")), page, &passed);
        XAppProcess::FindColour(shown, QColor(QStringLiteral("#20ff20")), page, &confirmed);
        return passed > 50 && confirmed > 50;
    };
    screen = app.WaitForScreen(blocks, QStringLiteral("receipts_confirmed"));
    QVERIFY(blocks(screen));
    const QRect passedBlock = XAppProcess::FindColour(screen, QColor(QStringLiteral("#00C957")), page);
    const QRect confirmedBlock = XAppProcess::FindColour(screen, QColor(QStringLiteral("#20ff20")), page);
    // Both blocks in the one status cell of the row.
    QVERIFY(qAbs(passedBlock.center().y() - confirmedBlock.center().y()) < 6);
    QVERIFY(qAbs(passedBlock.center().x() - confirmedBlock.center().x()) < 120);
    QString why;
    QVERIFY2(app.Terminate(&why), qPrintable(why));

    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QCOMPARE(Scalar("SELECT process_status FROM tb_in_storage WHERE id = '" + receiptId_ + "'"), QStringLiteral("3"));
    QCOMPARE(Scalar("SELECT storage_manager_users_id FROM tb_in_storage WHERE id = '" + receiptId_ + "'"), usersId_);
}

QTEST_MAIN(TstAppEndToEndReceipts)
#include "tst_app_end_to_end_receipts.moc"
