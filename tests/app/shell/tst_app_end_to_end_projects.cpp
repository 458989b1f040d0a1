// Projects in the built QavApp, driven from outside: typed open-project commands, the ribbon's new
// project, the tree's delete refused for a project with a collection record, and the recent list.
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/jxc/x_collection_service.h"
#include "api_cpp/entity/ui/x_lately_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_object_repository.h"
#include "x_app_process.h"
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <X11/keysym.h>

using qav::test::XAppProcess;

class TstAppEndToEndProjects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void OpenCreateAndRefuseToDelete();

private:
    QTemporaryDir dir_;
    QString projectId_;
};

void TstAppEndToEndProjects::initTestCase()
{
    QVERIFY(dir_.isValid());
    XAppProcess app(dir_.path());
    QString why;
    QVERIFY2(app.CreateDataRoot(&why), qPrintable(why));
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QVERIFY2(app.GrantAllPrivileges(&why), qPrintable(why));
    auto* project = new qav::entity::customer::XProjectEntity(app.GetEnterpriseId(), QStringLiteral("P1"));
    qav::core::XInfo info;
    QVERIFY2(qav::service::customer::XProjectService::GetService().Save(project, false, info), qPrintable(info.GetInfo()));
    projectId_ = project->GetId();
    delete project;
    qav::entity::jxc::XCollectionEntity collection(app.GetEnterpriseId(), qav::core::NULL_STRING);
    collection.SetProjectId(projectId_);
    QVERIFY2(qav::service::jxc::XCollectionService::GetService().Save(&collection, false, info), qPrintable(info.GetInfo()));
}

namespace {

const QColor BLACK(0, 0, 0);
const QColor WARNING(0xe7, 0x65, 0x1a);

} // namespace

// Typed "OP P1" opens P1's tab; the ribbon's 项目 makes "新项目" (tab and tree); "OP P1" again
// brings P1's tab back with "视图已经打开" once; 删除 in P1's tree menu is refused for its collection
// record. The recent list and the rows are read from the database afterwards.
void TstAppEndToEndProjects::OpenCreateAndRefuseToDelete()
{
    XAppProcess app(dir_.path());
    QVERIFY(app.Start());
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    const QRect main = app.GetMainWindowRect();
    QImage screen = app.Grab();
    const QList<QRect> filter = XAppProcess::FindText(screen, QStringLiteral("过滤"), BLACK, XAppProcess::CommandArea(main));
    QCOMPARE(filter.size(), 1);
    // The command line is the field left of the filter label.
    const QPoint commandLine(filter.first().left() - 28, filter.first().center().y());
    const auto typeCommand = [&](const QString& line) {
        app.Wait(300); // after the dispatcher's 200 ms
        app.Click(commandLine);
        app.TypeLine(line);
        app.Wait(1200);
    };

    typeCommand(QStringLiteral("OP P1"));
    screen = app.Grab();
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("项目[P1]"), BLACK, XAppProcess::TabArea(main)).size(), 1);
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("打开成功"), BLACK, XAppProcess::CommandArea(main)).size(), 1);

    // The ribbon's first button, 项目 on the default tab.
    const QList<QRect> ribbon =
        XAppProcess::FindText(screen, QStringLiteral("项目"), BLACK, XAppProcess::RibbonArea(main));
    QVERIFY(!ribbon.isEmpty());
    app.Wait(300);
    app.Click(ribbon.first().center());
    app.Wait(1500);
    screen = app.Grab();
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("新项目"), BLACK, XAppProcess::TreeArea(main)).size(), 1);
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("项目[新项目]"), BLACK, XAppProcess::TabArea(main)).size(), 1);
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("新建成功"), BLACK, XAppProcess::CommandArea(main)).size(), 1);
    QVERIFY(XAppProcess::FindText(screen, QStringLiteral("视图已经打开"), BLACK, XAppProcess::CommandArea(main)).isEmpty());

    typeCommand(QStringLiteral("OP P1"));
    screen = app.Grab();
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("视图已经打开"), BLACK, XAppProcess::CommandArea(main)).size(), 1);
    const QList<QRect> p1Tab = XAppProcess::FindText(screen, QStringLiteral("项目[P1]"), BLACK, XAppProcess::TabArea(main));
    // (the lower edge of the tab bar crosses the last row of a tab's name that is not current)
    const QList<QRect> newTab = XAppProcess::FindText(screen, QStringLiteral("新项目"), BLACK, XAppProcess::TabArea(main));
    QCOMPARE(p1Tab.size(), 1);
    QCOMPARE(newTab.size(), 1);
    // Only the current tab is drawn in the light colour of the page.
    const auto tabShade = [&screen](const QRect& text) { return qGray(screen.pixel(text.left() - 6, text.center().y())); };
    QVERIFY2(tabShade(p1Tab.first()) > tabShade(newTab.first()),
             qPrintable(QString::number(tabShade(p1Tab.first())) + QLatin1Char('/') + QString::number(tabShade(newTab.first()))));

    // P1's menu in the tree: 删除.
    const QList<QRect> p1Item = XAppProcess::FindText(screen, QStringLiteral("P1"), BLACK, XAppProcess::TreeArea(main));
    QCOMPARE(p1Item.size(), 1);
    app.Wait(300);
    app.Click(p1Item.first().center(), 3);
    qav::test::XTopWindow menu;
    QVERIFY(app.WaitForWindow(QStringLiteral("QavApp"), &menu));
    app.Wait(300);
    const QList<QRect> remove = XAppProcess::FindText(app.Grab(), QStringLiteral("删除"), BLACK, menu.geometry);
    QCOMPARE(remove.size(), 1);
    app.Click(remove.first().center());
    QVERIFY(app.WaitForOnlyMainWindow());
    app.Wait(1200);
    app.Click(p1Tab.first().center()); // P1's tab stays current
    app.Wait(600);
    screen = app.Grab(QStringLiteral("projects_end_to_end"));
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("项目包含收款信息，无法删除！"), WARNING, XAppProcess::CommandArea(main)).size(), 1);
    QVERIFY(XAppProcess::FindText(screen, QStringLiteral("项目包含收款信息，无法删除！"), BLACK, XAppProcess::CommandArea(main)).isEmpty());
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("P1"), BLACK, XAppProcess::TreeArea(main)).size(), 1);
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("新项目"), BLACK, XAppProcess::TreeArea(main)).size(), 1);
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("项目[P1]"), BLACK, XAppProcess::TabArea(main)).size(), 1);
    QVERIFY(app.Terminate());

    // What is stored: P1 kept, the new project, and the recent list with P1's opening once and the
    // new project once.
    QString why;
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QSqlQuery projects(QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName()));
    QVERIFY(projects.exec(QStringLiteral("SELECT name FROM ") + qav::entity::customer::XProjectEntity().GetTableName()
                          + QStringLiteral(" ORDER BY name")));
    QStringList names;
    while (projects.next())
        names << projects.value(0).toString();
    QCOMPARE(names, (QStringList{QStringLiteral("P1"), QStringLiteral("新项目")}));
    QSqlQuery recent(QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName()));
    QVERIFY(recent.exec(QStringLiteral("SELECT command_type, name, param_id FROM ")
                        + qav::entity::ui::XLatelyEntity().GetTableName() + QStringLiteral(" ORDER BY createtime")));
    QStringList entries;
    while (recent.next())
        entries << recent.value(0).toString() + QLatin1Char(' ') + recent.value(1).toString() + QLatin1Char(' ')
                       + (recent.value(2).toString() == projectId_ ? QStringLiteral("P1") : recent.value(2).toString());
    QVERIFY2(entries.count(QStringLiteral("3 项目[P1] P1")) == 1, qPrintable(entries.join(QLatin1Char('|'))));
    QVERIFY2(entries.filter(QRegularExpression(QStringLiteral("^1 "))).size() == 1, qPrintable(entries.join(QLatin1Char('|'))));
}

QTEST_MAIN(TstAppEndToEndProjects)
#include "tst_app_end_to_end_projects.moc"
