// The engineering job view in a real window on SQLite and MariaDB: the job's fields typed and saved
// under privilege 101, the sort field's integer range, and the material plan button sending the
// stored job.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include "core/x_project_deletion.h"
#include "ui/view/project/x_create_engineering_view.h"
#include "x_application.h"
#include "x_project_cost_world.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QDir>
#include <QLabel>
#include <QtTest>
#include <memory>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XEngineeringEntity;
using qav::ui::view::XBaseView;
using qav::ui::view::XCreateEngineeringView;

namespace {

using qav::test::ScreenshotPath;

// The view on the stored job `id` and its project, as the dispatcher opens it.
struct HostedJob {
    std::unique_ptr<XCreateEngineeringView> view;
    // Messages and types are filled by the same handler, so entries with the same index belong
    // together.
    QStringList messages;
    QList<int> types;
    // Pairs of command type and parameters, with the origin added to the parameters under
    // "origin".
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    QStringList titles;
    int treeRefreshes = 0;
    // Read each time the view asks, so a test can withdraw the privilege while the view is open.
    bool privileged = true;
    bool initOk = false;
    // The id must name a stored job, because its project id is read at once. All connections are
    // made before InitUiAndData, so anything sent during loading is recorded too. The wait at the
    // end gives the window time to appear before keys are sent to it.
    explicit HostedJob(const QString& id)
    {
        XEngineeringEntity* job = qav::service::customer::XEngineeringService::GetService().Get(id);
        view = std::make_unique<XCreateEngineeringView>(
            qav::service::customer::XProjectService::GetService().Get(job->GetProjectId()), job, nullptr);
        QObject::connect(view.get(), &XBaseView::SendGetIsPrivileges, view.get(),
                         [this](const QList<qav::core::XPT_TYPE>& list, bool& result) {
                             // Granted only when the view asks for exactly 101; a request for
                             // another privilege or a longer list is refused and shows up as a
                             // failed save.
                             result = privileged && list == QList<qav::core::XPT_TYPE>{101};
                         });
        QObject::connect(view.get(), &XBaseView::SendCommandMsg, view.get(), [this](XInfo& info) {
            messages << info.GetInfo();
            types << info.GetType();
        });
        QObject::connect(view.get(), &XBaseView::SendCommand, view.get(),
                         [this](qint32 origin, qint32 type, const QMap<QString, QVariant>& params) {
                             // The parameters arrive as a constant reference, so the origin goes
                             // into a copy.
                             auto copy = params;
                             copy.insert(QStringLiteral("origin"), origin);
                             commands.append({type, copy});
                         });
        QObject::connect(view.get(), &XBaseView::OnEditTabTitle, view.get(), [this](const QString& t) { titles << t; });
        QObject::connect(view.get(), &XBaseView::SendTreeRefresh, view.get(), [this](int) { ++treeRefreshes; });
        view->resize(900, 600);
        XInfo info;
        initOk = view->InitUiAndData(info);
        view->show();
        QTest::qWaitForWindowExposed(view.get());
    }
    // The view's own job, with edits that are not saved yet; Stored reads the row in the database
    // instead.
    XEngineeringEntity* Job() const { return qobject_cast<XEngineeringEntity*>(view->GetEngineering()); }
    // Replaces the line's text by typing, then commits it with Return.
    static void Retype(QLineEdit* edit, const QString& text)
    {
        // The old text is deleted with a key of its own, because typing an empty string sends no
        // keys: Retype(edit, QString()) would otherwise leave the selected text in place.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

} // namespace

// The same tests run once for each data source given to the constructor. Each test starts from a
// reset database with one project and one job, whose id is in job_.
class TestCreateEngineeringView : public QObject
{
    Q_OBJECT
public:
    explicit TestCreateEngineeringView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        // Fixes the language, so that literal texts such as 工程[E1] match what the view shows.
        XLanguage::LANGUAGE_TYPE = 0;
        QStringList classes = qav::test::XProjectCostWorld::Classes();
        classes << "XUsersLogEntity";
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("create_engineering"), classes, &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // The world is built after the reset and supplies the enterprise id used below.
        world_ = std::make_unique<qav::test::XProjectCostWorld>();
        auto* project = new qav::entity::customer::XProjectEntity(world_->enterprise->GetId(), QStringLiteral("港湾"));
        const QString projectId = project->GetId();
        QVERIFY2(world_->Put(project, {}, &why), qPrintable(why));
        auto* job = new XEngineeringEntity(world_->enterprise->GetId(), projectId, QStringLiteral("E1"));
        // The id is read before the job is handed to Put, so the object is not touched afterwards.
        job_ = job->GetId();
        // Sort 4 is the value that the refused entries in the sort test must leave in place.
        QVERIFY2(world_->Put(job, {{"sort", 4}, {"make_craft", QStringLiteral("焊接")}}, &why), qPrintable(why));
    }
    void cleanup() { world_.reset(); }
    void cleanupTestCase() { db_.Close(); }

    void fieldsTypedAndSaved();
    void sortTakesIntegersUpTo99999_data();
    void sortTakesIntegersUpTo99999();
    void materialPlanSendsTheStoredJob();
    void jobOfAProjectDeletedElsewhereStoresNothing();

private:
    // Reads the job's row past the services and entities. The column text goes into the query as
    // it is, so an expression works too: COUNT(*) gives 0 once the job is deleted.
    QVariant Stored(const QString& column) const
    {
        return db_.Scalar("SELECT " + column + " FROM tb_engineering WHERE id = '" + job_ + "'");
    }

    XDataSourceType type_;
    qav::test::XTestDatabase db_;
    std::unique_ptr<qav::test::XProjectCostWorld> world_;
    QString job_;
};

// The form shows the project and the job; typed values reach the job with 305 and mark the view;
// Save without privilege 101 gives 507, with it the row, the tree refresh and the new tab title; a
// refused write is an error and the view stays modified.
void TestCreateEngineeringView::fieldsTypedAndSaved()
{
    HostedJob hosted(job_);
    QVERIFY(hosted.initOk);
    QCOMPARE(hosted.view->GetTitle(), QStringLiteral("工程[E1]"));
    QCOMPARE(hosted.view->GetProjectNameLabel()->text(), QStringLiteral("港湾"));
    QCOMPARE(hosted.view->GetNameEdit()->text(), QStringLiteral("E1"));
    QCOMPARE(hosted.view->GetNameEdit()->maxLength(), 50);
    QCOMPARE(hosted.view->GetSortEdit()->text(), QStringLiteral("4"));
    QCOMPARE(hosted.view->GetMakeCraftEdit()->toPlainText(), QStringLiteral("焊接"));
    QCOMPARE(hosted.view->GetViewExtendBtnMap().GetKeys(), (QList<QString>{XLanguage::Tr(41), XLanguage::Tr(602)}));

    HostedJob::Retype(hosted.view->GetNameEdit(), QStringLiteral("Floor 1"));
    QCOMPARE(hosted.Job()->GetName(), QStringLiteral("Floor 1"));
    // Clearing, typing seven characters and pressing Return give one message in total, not one for
    // each key.
    QCOMPARE(hosted.messages, QStringList{XLanguage::Tr(305)});
    QVERIFY(hosted.view->GetIsChanged());
    HostedJob::Retype(hosted.view->GetSortEdit(), QStringLiteral("12"));
    QCOMPARE(hosted.Job()->GetSort(), 12);
    // The make craft already holds 焊接, so typing at its end must give "焊接 tig"; the other two
    // fields start without a text of their own.
    const QList<QPair<qav::ui::custom::XTextEdit*, QString>> texts{{hosted.view->GetRemarkEdit(), QStringLiteral("r1")},
                                                                   {hosted.view->GetMakeCraftEdit(), QStringLiteral(" tig")},
                                                                   {hosted.view->GetInstallCraftEdit(), QStringLiteral("glue")}};
    for (const auto& text : texts) {
        text.first->setFocus();
        text.first->moveCursor(QTextCursor::End);
        QTest::keyClicks(text.first, text.second);
        // Each editor names the job property it edits, so the loop checks that link for all three
        // without naming the getters.
        const QByteArray property = text.first->GetPropertyName().toLatin1();
        QCOMPARE(hosted.Job()->property(property.constData()).toString(), text.first->toPlainText());
        QVERIFY(text.first->maximumHeight() <= 100);
    }
    QCOMPARE(hosted.Job()->GetMakeCraft(), QStringLiteral("焊接 tig"));
    // One picture for each database, so the second run does not overwrite the first.
    QVERIFY(hosted.view->grab().save(
        ScreenshotPath(db_.GetIsMySql() ? "create_engineering_view_mysql.png" : "create_engineering_view.png")));

    // The refusal must come before any write: the row still has the name E1, although the job in
    // the view is already called Floor 1.
    hosted.privileged = false;
    QVERIFY(!hosted.view->BeginSave());
    QCOMPARE(hosted.messages.last(), XLanguage::Tr(507));
    QCOMPARE(Stored("name").toString(), QStringLiteral("E1"));
    hosted.privileged = true;
    QVERIFY(hosted.view->BeginSave());
    QCOMPARE(Stored("name").toString(), QStringLiteral("Floor 1"));
    QCOMPARE(Stored("sort").toInt(), 12);
    QCOMPARE(Stored("remark").toString(), QStringLiteral("r1"));
    QCOMPARE(Stored("make_craft").toString(), QStringLiteral("焊接 tig"));
    QCOMPARE(Stored("install_craft").toString(), QStringLiteral("glue"));
    QCOMPARE(hosted.treeRefreshes, 1);
    QCOMPARE(hosted.titles, QStringList{QStringLiteral("工程[Floor 1]")});
    QCOMPARE(hosted.messages.last(), XLanguage::Tr(175));
    QVERIFY(!hosted.view->GetIsChanged());

    hosted.view->GetRemarkEdit()->setFocus();
    QTest::keyClicks(hosted.view->GetRemarkEdit(), QStringLiteral("x"));
    // Without its table the write must fail.
    QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_engineering")));
    const bool saved = hosted.view->BeginSave();
    QString why;
    // The table is created again before the results are checked, because a failing check leaves
    // the function at once and later tests would find no table.
    QVERIFY2(db_.CreateSchema({"XEngineeringEntity"}, &why), qPrintable(why));
    QVERIFY(!saved);
    QVERIFY(hosted.view->GetIsChanged());
    QCOMPARE(hosted.types.last(), 1);
    // Still the one refresh from the successful save.
    QCOMPARE(hosted.treeRefreshes, 1);
}

void TestCreateEngineeringView::sortTakesIntegersUpTo99999_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("sort");
    QTest::addColumn<QString>("refusal"); // the word said, empty when none
    // Refusals start with the field's caption and a full-width colon; the range rows add text 785
    // and the limits.
    const QString caption = XLanguage::Tr(157) + QStringLiteral("：");
    const QString range = caption + XLanguage::Tr(785) + QStringLiteral("->0~99999");
    // Here the digit stays and only the letter is refused, so the sort becomes 7. The range rows
    // below keep the stored 4 instead.
    QTest::newRow("letters are refused") << "7x" << 7 << caption + XLanguage::Tr(10155);
    // A number beyond the range is refused whole, with the range, not cut to its first digits.
    QTest::newRow("six digits are refused") << "123456" << 4 << range;
    QTest::newRow("the top") << "99999" << 99999 << "";
    QTest::newRow("a minus is refused") << "-3" << 4 << range;
}

void TestCreateEngineeringView::sortTakesIntegersUpTo99999()
{
    QFETCH(QString, typed);
    QFETCH(int, sort);
    QFETCH(QString, refusal);
    HostedJob hosted(job_);
    HostedJob::Retype(hosted.view->GetSortEdit(), typed);
    // Editor and job must agree, so a refused entry may not remain visible while the job holds
    // another number.
    QCOMPARE(hosted.view->GetSortEdit()->text(), QString::number(sort));
    QCOMPARE(hosted.Job()->GetSort(), sort);
    // An accepted entry can still send the change message, so only the range text is ruled out,
    // not every message.
    if (refusal.isEmpty())
        QVERIFY2(!hosted.messages.join(QLatin1Char('/')).contains(XLanguage::Tr(785)), qPrintable(hosted.messages.join('/')));
    else
        QVERIFY2(hosted.messages.contains(refusal), qPrintable(hosted.messages.join('/')));
}

// 602 sends command 104 for the job's id without saving the unsaved edits; an empty name is the
// record's to take (the editor's lower bound does not hold text back).
void TestCreateEngineeringView::materialPlanSendsTheStoredJob()
{
    HostedJob hosted(job_);
    HostedJob::Retype(hosted.view->GetNameEdit(), QString());
    QCOMPARE(hosted.Job()->GetName(), QString());
    QVERIFY(hosted.view->GetIsChanged());
    // The button is addressed by its caption, which is also its key in the extension button map.
    hosted.view->ViewExtendBtn(XLanguage::Tr(602));
    QCOMPARE(hosted.commands.size(), 1);
    QCOMPARE(hosted.commands.first().first, 104);
    QCOMPARE(hosted.commands.first().second.value("origin").toInt(), 6);
    QCOMPARE(hosted.commands.first().second.value("curEntityId").toString(), job_);
    // The emptied name stays in the view: the row keeps E1 and the view remains marked as changed.
    QCOMPARE(Stored("name").toString(), QStringLiteral("E1"));
    QVERIFY(hosted.view->GetIsChanged());
}

// The job's project deleted (删除项目: the project with its jobs) while the job's tab is open: a typed
// name and 保存 store nothing, say that the project is gone, never 保存成功, and leave no unsaved mark;
// no job names a project that is not stored.
void TestCreateEngineeringView::jobOfAProjectDeletedElsewhereStoresNothing()
{
    HostedJob hosted(job_);
    QVERIFY(hosted.initOk);
    // Read before the removal, while the job is certainly there to ask.
    const QString project = hosted.Job()->GetProjectId();
    XInfo removed;
    // Deletes through the core and not through the view, so the open tab still holds its job
    // object. The count below confirms that the row went with the project.
    QVERIFY2(qav::core::XProjectDeletion::RemoveProject(project, removed), qPrintable(removed.GetInfo()));
    QCOMPARE(Stored(QStringLiteral("COUNT(*)")).toInt(), 0);
    // What was said before the deletion must not satisfy the checks that follow.
    hosted.messages.clear();
    HostedJob::Retype(hosted.view->GetNameEdit(), QStringLiteral("Floor 2"));
    QVERIFY(!hosted.view->BeginSave());
    // Builds the sentence with an empty first argument and the project's entity name, then looks
    // for it as a part of a message, so words around it do not matter.
    const QString word = XLanguage::Tr(30055).arg(QString(), XLanguage::Tr(qav::entity::customer::XProjectEntity().GetEntityName()));
    QVERIFY2(!hosted.messages.filter(word).isEmpty(), qPrintable(hosted.messages.join('\n')));
    QVERIFY(!hosted.messages.contains(XLanguage::Tr(175)));
    QVERIFY(!hosted.view->GetIsChanged());
    // Counts jobs whose project is missing; a save that put the job back into the table would give
    // 1 here.
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_engineering WHERE project_id NOT IN (SELECT id FROM tb_project)"))
                 .toInt(),
             0);
}

// Runs the whole class on SQLite and then on MariaDB with a new object each time. The failures are
// added up, so a failure on the first database does not keep the second from running, and the exit
// code is zero only if both pass.
int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, because the platform plugin is loaded
    // there.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    for (XDataSourceType type : {qav::core::XDST_SQLITE, qav::core::XDST_MYSQL}) {
        TestCreateEngineeringView test(type);
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}

#include "tst_x_create_engineering_view.moc"
