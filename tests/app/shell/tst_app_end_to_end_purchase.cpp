// Purchase to-dos in the built QavApp, driven from outside on a seeded SQLite root (the personal
// edition with the purchase-sale-inventory module): an approved cost application with an open
// to-do of the administrator shows on the ribbon's 待办, which opens the to-do view with the
// application waiting; the to-do is completed and the print count reset in the database.
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "x_app_process.h"
#include "x_application.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using qav::test::XAppProcess;

class TstAppEndToEndPurchase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ToDoTakenOverFromTheRibbon();

private:
    QTemporaryDir dir_;
    QString application_;
};

namespace {
const QColor BLACK(0, 0, 0);

// Pixels of the badge red inside `rect`.
int CountRed(const QImage& image, const QRect& rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60 ? 1 : 0;
        }
    return count;
}

int Count(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName()));
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}
} // namespace

void TstAppEndToEndPurchase::initTestCase()
{
    QVERIFY(dir_.isValid());
    XAppProcess app(dir_.path());
    QString why;
    QVERIFY2(app.CreateDataRoot(&why), qPrintable(why));
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QVERIFY2(app.GrantAllPrivileges(&why), qPrintable(why));
    // The module switched on as the login settings would store it.
    qav::X_APPLICATION.LoadConfig();
    qav::X_APPLICATION.moduleFlags |= 0x10;
    qav::X_APPLICATION.SaveConfig();
    qav::entity::jxc::XApplyCostEntity application(app.GetEnterpriseId(), app.GetUsersId(), QStringLiteral("门窗配件"),
                                                  QStringLiteral("补货"), QString());
    application.SetNumber(QStringLiteral("FY2026120001"));
    application.SetProcessStatus(18);
    application.SetWoUsersId(app.GetUsersId());
    application.SetPurchasePrintCount(2);
    auto* line = new qav::entity::jxc::XApplyCostItemEntity(app.GetEnterpriseId(), application.GetId());
    line->SetAmound(3);
    line->SetMoneyInt64(1250);
    application.AppendItem(line);
    qav::core::XInfo info;
    QVERIFY2(application.Save(info), qPrintable(info.GetInfo()));
    application_ = application.GetId();
    QVERIFY(qav::service::jxc::XTaskFlowService::GetService().Create(app.GetEnterpriseId(), app.GetUsersId(), 6,
                                                                      application_));
    app.CloseDatabase();
}

// 进销存 → 待办 (its badge "1" from the start-up check of open to-dos) opens the 待办 tab with the
// application in the waiting table; afterwards the to-do is complete and the count 0.
void TstAppEndToEndPurchase::ToDoTakenOverFromTheRibbon()
{
    XAppProcess app(dir_.path());
    QVERIFY(app.Start());
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    const QRect main = app.GetMainWindowRect();
    const QRect page = XAppProcess::PageArea(main);
    // 进销存, the ribbon's fifth tab (its names are drawn in a font of the ribbon's own: the place is
    // the default layout's).
    app.Click(app.MainPoint(235, 11));
    // The badge: a red disc over the button's upper right (once the start-up check has counted the
    // to-dos), none over 费用申请 beside it (whose icon has a few red pixels of its own).
    const QRect ribbon = XAppProcess::RibbonArea(main);
    const auto badgeArea = [&ribbon](const QRect& caption) {
        return QRect(caption.center().x(), ribbon.top(), caption.width() / 2 + 14, caption.top() - ribbon.top());
    };
    const auto toDo = [&](const QImage& screen) {
        return XAppProcess::FindText(screen, QStringLiteral("待办"), BLACK, ribbon);
    };
    QImage screen = app.WaitForScreen(
        [&](const QImage& shown) { return toDo(shown).size() == 1 && CountRed(shown, badgeArea(toDo(shown).first())) > 40; },
        QStringLiteral("purchase_ribbon_end_to_end"));
    const QList<QRect> todo = toDo(screen);
    QCOMPARE(todo.size(), 1);
    QVERIFY2(CountRed(screen, badgeArea(todo.first())) > 40, qPrintable(QString::number(CountRed(screen, badgeArea(todo.first())))));
    const QList<QRect> apply = XAppProcess::FindText(screen, QStringLiteral("费用申请"), BLACK, ribbon);
    QCOMPARE(apply.size(), 1);
    QVERIFY(CountRed(screen, badgeArea(apply.first())) < 10);
    app.Click(todo.first().center());
    // The 待办 tab with the application in both tables: waiting above, handled below.
    const auto tab = [&](const QImage& shown) {
        return XAppProcess::FindText(shown, QStringLiteral("待办"), BLACK, XAppProcess::TabArea(main), 0, true).size();
    };
    const auto rows = [&](const QImage& shown) {
        return XAppProcess::FindText(shown, QStringLiteral("FY2026120001"), BLACK, page, 0, true).size();
    };
    screen = app.WaitForScreen([&](const QImage& shown) { return tab(shown) == 1 && rows(shown) == 2; },
                               QStringLiteral("purchase_end_to_end"));
    QCOMPARE(tab(screen), 1);
    QCOMPARE(rows(screen), 2);
    QString why;
    QVERIFY2(app.Terminate(&why), qPrintable(why));

    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    const QString id = QStringLiteral("'") + application_ + QStringLiteral("'");
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_apply_cost WHERE purchase_print_count = 0 AND id = ") + id), 1);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_task_flow WHERE completetime > '1971-01-01' AND params = ") + id), 1);
    app.CloseDatabase();
}

QTEST_MAIN(TstAppEndToEndPurchase)
#include "tst_app_end_to_end_purchase.moc"
