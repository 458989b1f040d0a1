// Roles and their privileges in the built QavApp, driven from outside on a seeded SQLite root (the
// personal edition): a role added from the typed role list, its privileges granted and saved, and
// the save's entry at the top of the user log opened from the ribbon.
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/entity/ui/x_users_log_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_object_repository.h"
#include "x_app_process.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using qav::test::XAppProcess;

class TstAppEndToEndRoles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void RolePrivilegesSavedAndLogged();

private:
    QTemporaryDir dir_;
};

namespace {

const QColor BLACK(0, 0, 0);
const QColor BLUE(0, 0, 255);

// The dark pixels of a check box left of its caption `text` (its check mark; an empty box has
// only its light frame).
int CheckMark(const QImage& screen, const QRect& text)
{
    int dark = 0;
    for (int y = text.top() - 3; y <= text.bottom() + 3; ++y) {
        for (int x = text.left() - 22; x < text.left() - 3; ++x) {
            if (qGray(screen.pixel(x, y)) < 80)
                ++dark;
        }
    }
    return dark;
}

} // namespace

void TstAppEndToEndRoles::initTestCase()
{
    QVERIFY(dir_.isValid());
    XAppProcess app(dir_.path());
    QString why;
    QVERIFY2(app.CreateDataRoot(&why), qPrintable(why));
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QVERIFY2(app.GrantAllPrivileges(&why), qPrintable(why));
}

// Typed "RM" lists the first start's administrator role; 添加 stores "role2"; its row's 操作 → 权限
// opens the role's privilege
// tab with the group boxes; 编辑工程 (101) checked and the view's 保存 store one grant; 用户中心 → 日志
// opens the user log with that save's entry in the first row. The rows are read from the database
// afterwards.
void TstAppEndToEndRoles::RolePrivilegesSavedAndLogged()
{
    XAppProcess app(dir_.path());
    QVERIFY(app.Start());
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    const QRect main = app.GetMainWindowRect();
    const QRect page = XAppProcess::PageArea(main);
    const auto tab = [&](const QImage& shown, const QString& name) {
        return XAppProcess::FindText(shown, name, BLACK, XAppProcess::TabArea(main), 0, true).size();
    };
    QVERIFY(app.TypeCommand(QStringLiteral("RM")));
    // The view's tab and its administrator's row.
    QImage screen = app.WaitForScreen([&](const QImage& shown) {
        return tab(shown, QStringLiteral("角色管理")) == 1
            && XAppProcess::FindText(shown, QStringLiteral("管理员"), BLACK, page).size() == 1;
    });
    QCOMPARE(tab(screen, QStringLiteral("角色管理")), 1);
    QVERIFY(XAppProcess::FindText(screen, QStringLiteral("role2"), BLACK, page).isEmpty());
    // The first start's administrator role is listed.
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("管理员"), BLACK, page).size(), 1);

    // 添加 stores the new role at once: its row shows "role2" under 名称.
    const QList<QRect> add = XAppProcess::FindText(screen, QStringLiteral("添加"), BLACK, page);
    QCOMPARE(add.size(), 1);
    app.Click(add.first().center());
    const QList<QRect> nameHeader = XAppProcess::FindText(screen, QStringLiteral("名称"), BLACK, page);
    QCOMPARE(nameHeader.size(), 1);
    const QRect names(nameHeader.first().left() - 60, nameHeader.first().bottom(), nameHeader.first().width() + 120, 80);
    // The new row with its 操作 button (the header, the administrator's row and role2's).
    screen = app.WaitForScreen([&](const QImage& shown) {
        return XAppProcess::FindText(shown, QStringLiteral("role2"), BLACK, names).size() == 1
            && XAppProcess::FindText(shown, QStringLiteral("操作"), BLACK, page, 0, true).size() == 3;
    });
    const QList<QRect> newRole = XAppProcess::FindText(screen, QStringLiteral("role2"), BLACK, names);
    QCOMPARE(newRole.size(), 1);

    // The row's 操作 button, under its header (both centred), opens the menu of the row's operations: 权限.
    const QList<QRect> operations = XAppProcess::FindText(screen, QStringLiteral("操作"), BLACK, page, 0, true);
    QCOMPARE(operations.size(), 3); // the header, the administrator's row and role2's
    QList<QRect> newRoleOperations;
    for (const QRect& operation : operations)
        if (qAbs(operation.center().y() - newRole.first().center().y()) < 8)
            newRoleOperations.append(operation);
    QCOMPARE(newRoleOperations.size(), 1);
    app.Click(newRoleOperations.first().center());
    qav::test::XTopWindow menu;
    QVERIFY(app.WaitForWindow(QStringLiteral("QavApp"), &menu));
    const QList<QRect> privileges = app.WaitForText(QStringLiteral("权限"), menu.geometry);
    QCOMPARE(privileges.size(), 1);
    app.Click(privileges.first().center());
    QVERIFY(app.WaitForOnlyMainWindow());
    // The role's tab and its group boxes.
    screen = app.WaitForScreen([&](const QImage& shown) {
        return tab(shown, QStringLiteral("角色权限[role2]")) == 1
            && XAppProcess::FindText(shown, QStringLiteral("编辑工程"), BLACK, page).size() == 1
            && XAppProcess::FindText(shown, QStringLiteral("查看工程"), BLACK, page).size() == 1;
    });
    QCOMPARE(tab(screen, QStringLiteral("角色权限[role2]")), 1);
    // The group boxes of the first groups, each with its "all" box, and 101 unchecked.
    for (const char* group : {"无权限管理", "项目管理", "工程管理"})
        QVERIFY2(XAppProcess::FindText(screen, QString::fromUtf8(group), BLACK, page).size() == 1, group);
    QVERIFY(XAppProcess::FindText(screen, QStringLiteral("全选"), BLACK, page).size() >= 3);
    const QList<QRect> editEngineering = XAppProcess::FindText(screen, QStringLiteral("编辑工程"), BLACK, page);
    const QList<QRect> viewEngineering = XAppProcess::FindText(screen, QStringLiteral("查看工程"), BLACK, page);
    QCOMPARE(editEngineering.size(), 1);
    QCOMPARE(viewEngineering.size(), 1);
    const int unchecked = CheckMark(screen, editEngineering.first());
    QCOMPARE(CheckMark(screen, viewEngineering.first()), unchecked);

    // 101's box checked: its check mark shows, 102's box stays empty.
    app.Click(editEngineering.first().center() - QPoint(editEngineering.first().width() / 2 + 12, 0));
    screen = app.WaitForScreen(
        [&](const QImage& shown) { return CheckMark(shown, editEngineering.first()) > unchecked + 8; });
    const int checked = CheckMark(screen, editEngineering.first());
    QVERIFY2(checked > unchecked + 8, qPrintable(QString::number(checked) + QLatin1Char('/') + QString::number(unchecked)));
    QCOMPARE(CheckMark(screen, viewEngineering.first()), unchecked);
    const QList<QRect> save = XAppProcess::FindText(screen, QStringLiteral("保存"), BLACK, page);
    QCOMPARE(save.size(), 1);
    app.Click(save.first().center());
    QVERIFY(app.WaitForNewText(screen, QStringLiteral("保存成功"), XAppProcess::CommandArea(main), BLUE));
    screen = app.Grab(QStringLiteral("roles_privileges_end_to_end"));
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("保存成功"), BLUE, XAppProcess::CommandArea(main)).size(), 1);
    QVERIFY(CheckMark(screen, editEngineering.first()) > unchecked + 8);

    // 用户中心, the ribbon's last tab (its names are drawn in a font of the ribbon's own: the place is
    // the default layout's), and its 日志.
    app.Click(app.MainPoint(306, 11));
    const QList<QRect> logButton = app.WaitForText(QStringLiteral("日志"), XAppProcess::RibbonArea(main));
    QCOMPARE(logButton.size(), 1);
    app.Click(logButton.first().center());
    // The log's tab, and its rows under the filter's label 内容 and the header.
    screen = app.WaitForScreen(
        [&](const QImage& shown) {
            return tab(shown, QStringLiteral("用户日志")) == 1
                && XAppProcess::FindText(shown, QStringLiteral("内容"), BLACK, page).size() == 2
                && !XAppProcess::FindText(shown, QStringLiteral("新建[角色:role2["), BLACK, page, 0, true).isEmpty();
        },
        QStringLiteral("roles_user_log_end_to_end"));
    QString why;
    QVERIFY2(app.Terminate(&why), qPrintable(why));

    // What is stored: role2 with the one grant 101, and the log's newest entry is that save's.
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    const QSqlDatabase db = QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName());
    QSqlQuery roles(db);
    QVERIFY(roles.exec(QStringLiteral("SELECT r.name, p.privileges_type FROM ")
                       + qav::entity::basics::XRoleEntity().GetTableName() + QStringLiteral(" r LEFT JOIN ")
                       + qav::entity::basics::XRolePrivilegesEntity().GetTableName()
                       + QStringLiteral(" p ON p.role_id = r.id WHERE r.name = 'role2'")));
    QStringList grants;
    while (roles.next())
        grants << roles.value(0).toString() + QLatin1Char(' ') + roles.value(1).toString();
    QCOMPARE(grants, QStringList{QStringLiteral("role2 101")});
    QSqlQuery log(db);
    QVERIFY(log.exec(QStringLiteral("SELECT content FROM ") + qav::entity::ui::XUsersLogEntity().GetTableName()
                     + QStringLiteral(" ORDER BY createtime DESC")));
    QStringList contents;
    while (log.next())
        contents << log.value(0).toString();
    QVERIFY2(contents.size() >= 2, qPrintable(contents.join(QLatin1Char('|'))));
    QVERIFY2(contents.first().startsWith(QStringLiteral("新建[")) && contents.first().contains(QStringLiteral("[权限=101]")),
             qPrintable(contents.first()));

    // On the screen: the log's tab, and that entry in the first row under the header 内容 (the
    // cell is narrower than the entry: its text up to the grant's creation time, then the grant),
    // the role's creation below it.
    QCOMPARE(tab(screen, QStringLiteral("用户日志")), 1);
    // (the filter's label 内容, then the header)
    const QList<QRect> contentHeader = XAppProcess::FindText(screen, QStringLiteral("内容"), BLACK, page);
    QCOMPARE(contentHeader.size(), 2);
    const int rows = contentHeader.last().bottom();
    const QString shown = contents.first().left(contents.first().indexOf(QStringLiteral("][权限=")) + 1);
    const QList<QRect> newest = XAppProcess::FindText(screen, shown, BLACK, QRect(page.left(), rows, page.width(), 30), 0, true);
    QVERIFY2(newest.size() == 1, qPrintable(shown));
    // (the cell's edge may cut the grant's number)
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("[权限=10"), BLACK,
                                   QRect(newest.first().right(), newest.first().top() - 2, 120, newest.first().height() + 4), 0, true).size(), 1);
    QVERIFY2(contents.at(1).startsWith(QStringLiteral("新建[角色:role2[")), qPrintable(contents.at(1)));
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("新建[角色:role2["), BLACK,
                                   QRect(page.left(), newest.first().bottom() + 4, page.width(), 30), 0, true).size(), 1);
}

QTEST_MAIN(TstAppEndToEndRoles)
#include "tst_app_end_to_end_roles.moc"
