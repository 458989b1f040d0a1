// Tests of the dispatcher's engineering-job, door/window instance and production commands in a
// real main window, on SQLite and on MariaDB: names from counts, deletes in one transaction,
// copies and moves, the views they open with their recent entries, and the production printouts.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/entity/ui/x_lately_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_alone_material_select_service.h"
#include "api_cpp/service/jxc/x_collection_service.h"
#include "api_cpp/service/doorwindow/x_door_window_img_service.h"
#include "api_cpp/service/doorwindow/x_door_window_param_value_service.h"
#include "api_cpp/service/doorwindow/x_door_window_propose_param_value_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_repeat_material_select_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/service/material/x_material_param_value_service.h"
#include "api_cpp/service/material/x_material_plan_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/produce/x_project_material_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_cpp/service/produce/x_process_draw_img_service.h"
#include "api_cpp/service/produce/x_process_draw_param_value_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/produce/x_window_type_draw_service.h"
#include "api_cpp/service/ui/x_lately_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "core/x_command_analyzing.h"
#include "resources/x_local_base_data.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "ui/dialog/x_select_door_window_dialog.h"
#include "ui/dialog/x_select_project_dialog.h"
#include "ui/dialog/x_select_series_window_type_dialog.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/view/doorwindow/x_door_window_model_perspective_view.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "x_dispatcher_test_support.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_seed.h"
#include "../ui/view/doorwindow/x_door_window_view_probe.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>
#include "api_h/tool/x_bean_tool.h"
#include <QtTest>
#include <type_traits>

using qav::core::XCommandAnalyzing;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;
using namespace qav::service;

namespace {

using qav::test::Add;

using qav::test::WriteFile;

// Picks the first item with an id in a picker's tree (window types, door/windows) or list
// (projects) and confirms; other dialogs get `fallback`.
QVariant PickFirst(const XModalHook::Request& request, const QString& projectName = QString())
{
    // The name is looked up by exact text, and a project that is not in the box gives 0, which the
    // caller sees as a cancelled picker. Selecting by index is not enough: setCurrentIndex() does
    // not emit activated(), which Qt reserves for a choice by the user, so the signal is sent by
    // hand before the dialog is confirmed.
    if (auto* dialog = qobject_cast<qav::ui::dialog::XSelectProjectDialog*>(request.object)) {
        const int index = dialog->GetComboBox()->findText(projectName, Qt::MatchExactly);
        if (index < 0)
            return 0;
        dialog->GetComboBox()->setCurrentIndex(index);
        emit dialog->GetComboBox()->activated(index);
        dialog->YesBtnClicked();
        return dialog->result();
    }
    // With no picture in any tab nothing is emitted, so result() is returned as the dialog left it
    // and the pick counts as not made.
    if (auto* doorWindows = qobject_cast<qav::ui::dialog::XSelectDoorWindowDialog*>(request.object)) {
        // The first picture of the first tab, double-clicked.
        for (auto* list : doorWindows->GetImageLists())
            if (!list->GetAllIdList().isEmpty()) {
                // The signal is emitted on the list's behalf, so the dialog runs its own
                // double-click handling and sets its own result. The break keeps a second filled
                // tab from choosing again.
                emit list->DoubleEntityClicked(list->GetAllIdList().first().toString());
                break;
            }
        return doorWindows->result();
    }
    // Same walk as for door/windows: the first tab that holds an id decides, so a series without
    // window types is passed over.
    if (auto* types = qobject_cast<qav::ui::dialog::XSelectSeriesWindowTypeDialog*>(request.object)) {
        for (auto* list : types->GetImageLists())
            if (!list->GetAllIdList().isEmpty()) {
                emit list->DoubleEntityClicked(list->GetAllIdList().first().toString());
                break;
            }
        return types->result();
    }
    // What 0 means depends on the request: for a picker it is a cancel, while for the delete
    // question in DeletesTakeWhatIsUnder() it is the confirming answer.
    return 0;
}

} // namespace

// One database and one main window serve all tests. init() closes the views and resets the tables
// before each test and each data row, so a test may rely only on rows it adds itself plus the
// series and window type made there. The data-driven tests name their records by placeholders,
// because the ids exist only once the row's fixture has been stored.
class TstXCommandAnalyzingJobs : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    // Data root for the run, deleted with its contents when this object goes. It is declared
    // before window_, so the window is destroyed first even if cleanupTestCase() did not release
    // it.
    QTemporaryDir root_;
    std::unique_ptr<qav::ui::XMainWindow> window_;
    // Borrowed from window_, not owned; it is valid from the end of initTestCase() until window_
    // is reset.
    XCommandAnalyzing* dispatcher_ = nullptr;
    // Id of the window type stored by init(). It changes with each test, and AddInstance() needs
    // it for the instance's window_type_id.
    QString windowTypeId_;

    // Runs one command and returns the text it told the user, empty when it told nothing. The wait
    // comes before each command because several tests send the same command twice in a row and
    // need both to be carried out. JobWithCollectionsStays() calls Begin() itself, since it also
    // checks the kind of message.
    QString Run(qav::core::XCommandOrigin origin, qav::core::XCommandType type, const QVariantMap& params = {})
    {
        qav::test::WaitPastCommandBuffer();
        return qav::test::RunCommandNow(dispatcher_, origin, type, params);
    }
    static void Grant(qav::core::XCommandType type) { qav::test::GrantCommand(type); }
    // Counts the rows of a table. The condition is pasted in as raw SQL after WHERE, so callers
    // quote their own values: "id = '7'" gives "SELECT COUNT(*) FROM t WHERE id = '7'". An empty
    // condition counts the whole table.
    int Rows(const QString& table, const QString& where = QString()) const
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table
                          + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
            .toInt();
    }
    int UsersLog(const QString& content) const
    {
        // arg() replaces the marker %1 including its percent sign, so only the last percent sign
        // is left as a wildcard: for the text "abc" the condition is content LIKE 'abc%'. This
        // counts log lines that begin with the text, so callers must pass the start of the line.
        return Rows(ui::XUsersLogService::GetService().GetTableName(),
                    QStringLiteral("content LIKE '%1%'").arg(content));
    }
    // Takes the last match in the order of the service's list, or null when the command has no
    // entry. Callers use the result without a null check, so they first compare LatelyCount() with
    // a count of at least one.
    const qav::entity::ui::XLatelyEntity* LastLately(qav::core::XCommandType type) const
    {
        const qav::entity::ui::XLatelyEntity* last = nullptr;
        for (const auto* entry : ui::XLatelyService::GetService().GetItemList())
            if (entry->GetCommandType() == type)
                last = entry;
        return last;
    }
    int LatelyCount(qav::core::XCommandType type) const { return qav::test::LatelyCountOf(type); }
    void CloseViews() { qav::test::CloseAddedViews(window_.get()); }

    QString AddProject(const QString& name)
    {
        // The enterprise is "e1", the id given to the signed-in enterprise in initTestCase(); the
        // other helpers use the same one, so the records belong to the signed-in enterprise.
        return Add(customer::XProjectService::GetService(), {{"enterprise_id", "e1"}, {"name", name}});
    }
    QString AddJob(const QString& project, const QString& name, int sort = 1)
    {
        // The sort is stored as given and is not derived from the siblings. Tests that add several
        // jobs or batches to a project pass 1, 2 and so on themselves.
        return Add(customer::XEngineeringService::GetService(),
                   {{"enterprise_id", "e1"}, {"project_id", project}, {"name", name}, {"sort", sort}});
    }
    QString AddBatch(const QString& project, const QString& name, int sort = 1)
    {
        return Add(produce::XBatchService::GetService(),
                   {{"enterprise_id", "e1"}, {"project_id", project}, {"name", name}, {"sort", sort}});
    }
    // An instance with two values, a proposed value, material choices and a picture file.
    QString AddInstance(const QString& job, const QString& code, QStringList& files)
    {
        // Code and name get the same text, so "C1" serves both where a typed command looks up the
        // instance and where a view or recent title shows it.
        const QString dw = Add(doorwindow::XDoorWindowService::GetService(),
                               {{"enterprise_id", "e1"}, {"engineering_id", job}, {"window_type_id", windowTypeId_},
                                {"code", code}, {"name", code}});
        Add(doorwindow::XDoorWindowParamValueService::GetService(), {{"door_window_id", dw}});
        Add(doorwindow::XDoorWindowParamValueService::GetService(), {{"door_window_id", dw}});
        Add(doorwindow::XDoorWindowProposeParamValueService::GetService(), {{"door_window_id", dw}});
        Add(doorwindow::XRepeatMaterialSelectService::GetService(), {{"door_window_id", dw}});
        Add(doorwindow::XAloneMaterialSelectService::GetService(), {{"door_window_id", dw}});
        // This entity is never stored. It is given the id of the row just added only to work out
        // the path where that picture's file belongs.
        qav::entity::doorwindow::XDoorWindowImgEntity picture;
        picture.SetId(Add(doorwindow::XDoorWindowImgService::GetService(), {{"door_window_id", dw}}));
        // The order of the calls matters to the deletes test, which names a file by its index. In
        // AddDeleteFixture() the instance comes first, so files[0] is its picture and files[1] is
        // the drawing's.
        files << picture.GetPath();
        WriteFile(picture.GetPath());
        return dw;
    }
    // A drawing with a value and a picture file.
    QString AddDrawing(const QString& batch, const QString& doorWindow, const QString& name, QStringList& files)
    {
        // The number differs from the name on purpose: the drawing "加工图纸1" gets the number
        // "N-加工图纸1", so the typed 208 row can show which of the two is looked up.
        const QString draw = Add(produce::XProcessDrawService::GetService(),
                                 {{"enterprise_id", "e1"}, {"batch_id", batch}, {"door_window_id", doorWindow},
                                  {"name", name}, {"number", QStringLiteral("N-") + name}});
        Add(produce::XProcessDrawParamValueService::GetService(), {{"process_draw_id", draw}});
        qav::entity::produce::XProcessDrawImgEntity picture;
        picture.SetId(Add(produce::XProcessDrawImgService::GetService(), {{"process_draw_id", draw}}));
        files << picture.GetPath();
        WriteFile(picture.GetPath());
        return draw;
    }

    // Rows of every table a delete may touch, for comparing whole states.
    QStringList State() const
    {
        // Each line is "table=count", so a failed comparison names the table that differs. Only
        // counts are kept: a row changed in place does not show, which is why PickersAndMoving()
        // checks the moved job with its own query. The project and collection tables are not in
        // the list.
        QStringList state;
        for (const QString& table :
             {customer::XEngineeringService::GetService().GetTableName(),
              doorwindow::XDoorWindowService::GetService().GetTableName(),
              doorwindow::XDoorWindowParamValueService::GetService().GetTableName(),
              doorwindow::XDoorWindowProposeParamValueService::GetService().GetTableName(),
              doorwindow::XDoorWindowImgService::GetService().GetTableName(),
              doorwindow::XRepeatMaterialSelectService::GetService().GetTableName(),
              doorwindow::XAloneMaterialSelectService::GetService().GetTableName(),
              produce::XWindowTypeDrawService::GetService().GetTableName(),
              material::XMaterialPlanService::GetService().GetTableName(),
              produce::XBatchService::GetService().GetTableName(),
              produce::XProcessDrawService::GetService().GetTableName(),
              produce::XProcessDrawImgService::GetService().GetTableName(),
              produce::XProcessDrawParamValueService::GetService().GetTableName(),
              produce::XOptimizeService::GetService().GetTableName()})
            state << table + QLatin1Char('=') + QString::number(Rows(table));
        return state;
    }
    // Makes the database itself refuse deletes on one table, or lifts that again. The trigger has
    // one fixed name, so just one table can refuse at a time and the table is ignored when
    // lifting. Each call with true needs a call with false before the test goes on.
    bool RefuseDeletes(const QString& table, bool refuse)
    {
        if (!refuse)
            return db_.Exec(QStringLiteral("DROP TRIGGER refuse_delete"));
        // The two databases raise an error from a trigger in different ways, but both put
        // "deletion refused" in the message, which the test looks for. The trigger fires per row,
        // so the table must hold a row that the command deletes, otherwise nothing is refused.
        if (db_.GetIsMySql())
            return db_.Exec(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON %1 FOR EACH ROW "
                                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'deletion refused'")
                                .arg(table));
        // ABORT undoes the failing statement but leaves the transaction and its earlier statements
        // in place. Rows deleted before it come back only if the command rolls back, and that is
        // what the test can see.
        return db_.Exec(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON %1 "
                                       "BEGIN SELECT RAISE(ABORT, 'deletion refused'); END")
                            .arg(table));
    }

    // One project "D" with job "J" (an instance "C1" with its rows and picture, a window-type
    // drawing and plan rows) and batch "B" (a drawing of C1 with its rows and picture, plan rows
    // and an optimisation record "R"). Ids by name in `ids`, picture files in `files`.
    void AddDeleteFixture(QMap<QString, QString>& ids, QStringList& files)
    {
        // The order follows the references: each record needs the id of the one above it, from
        // project to job to instance, and the drawing needs both the batch and the instance.
        ids["project"] = AddProject(QStringLiteral("D"));
        ids["job"] = AddJob(ids["project"], QStringLiteral("J"));
        ids["instance"] = AddInstance(ids["job"], QStringLiteral("C1"), files);
        Add(produce::XWindowTypeDrawService::GetService(), {{"engineering_id", ids["job"]}});
        // One of two rows in the plan table: this one belongs to the job, the later one to the
        // batch. A delete of either owner must therefore leave one plan row, not zero.
        Add(material::XMaterialPlanService::GetService(), {{"engineering_id", ids["job"]}});
        ids["batch"] = AddBatch(ids["project"], QStringLiteral("B"));
        // The drawing hangs under the batch but also points to the job's instance. This lets the
        // test show that deleting the job or the instance leaves the drawing and its picture where
        // they are.
        ids["drawing"] = AddDrawing(ids["batch"], ids["instance"], QStringLiteral("加工图纸1"), files);
        Add(material::XMaterialPlanService::GetService(), {{"batch_id", ids["batch"]}});
        ids["record"] = Add(produce::XOptimizeService::GetService(),
                            {{"enterprise_id", "e1"}, {"batch_id", ids["batch"]}, {"name", "R"}});
    }

private slots:
    void initTestCase()
    {
        // QSignalSpy can record a signal's arguments only if their types are known to the
        // meta-type system, so the dispatcher's types are registered before the first spy is made.
        qRegisterMetaType<qav::core::XCommandOrigin>("qav::core::XCommandOrigin");
        qRegisterMetaType<qav::core::XCommandType>("qav::core::XCommandType");
        qRegisterMetaType<qav::core::XTreeRefreshType>("qav::core::XTreeRefreshType");
        QVERIFY(root_.isValid());
        // Set before the database, the window or any picture path is used, so that files kept
        // under the data root land in the temporary directory.
        qav::core::XDataRoot::SetPath(root_.path());
        QString why;
#ifdef QAV_TEST_MYSQL
        // The database kind is fixed when the test is built. The code below asks db_.GetIsMySql()
        // at run time where the SQL has to differ.
        const qav::core::XDataSourceType type = qav::core::XDST_MYSQL;
#else
        const qav::core::XDataSourceType type = qav::core::XDST_SQLITE;
#endif
        // The list names entity classes, not tables. It includes those behind each table that
        // State() counts and each record that the helpers add, so a helper or a State() entry for
        // a new table needs its entity here as well. On failure the reason is in why and becomes
        // the test's message.
        QVERIFY2(db_.Open(type, QStringLiteral("dispatcherjobs"),
                          {"XUiConfigEntity", "XLatelyEntity", "XSystemLogEntity", "XUsersLogEntity", "XTaskFlowEntity",
                           "XProjectEntity", "XCollectionEntity", "XEngineeringEntity", "XDoorWindowEntity",
                           "XDoorWindowParamValueEntity", "XDoorWindowProposeParamValueEntity", "XDoorWindowImgEntity",
                           "XRepeatMaterialSelectEntity", "XAloneMaterialSelectEntity", "XWindowTypeDrawEntity",
                           "XMaterialPlanEntity", "XBatchEntity", "XProcessDrawEntity", "XProcessDrawImgEntity",
                           "XProcessDrawParamValueEntity", "XOptimizeEntity", "XEnterpriseEntity", "XUsersEntity",
                           "XWindowTypeEntity", "XSeriesEntity", "XMaterialEntity", "XMaterialTypeEntity",
                           "XPrintTemplateEntity", "XPrintWidgetEntity", "XProjectMaterialEntity",
                           "XMaterialParamEntity", "XMaterialParamValueEntity"},
                          &why),
                 qPrintable(why));
        // Several expected names and messages are written out as Chinese literals, such as "工程3",
        // so they hold only in this language. It is set before the _data functions run, since
        // those call Tr() for the other expected texts.
        XLanguage::LANGUAGE_TYPE = 0;
        qav::XApplication& app = qav::X_APPLICATION;
        // User and enterprise stand in for a login and are created with plain new;
        // ReleaseSignedIn() in cleanupTestCase() is their counterpart.
        app.users = new qav::entity::basics::XUsersEntity(QStringLiteral("u1"), QStringLiteral("user"));
        app.enterprise = new qav::entity::customer::XEnterpriseEntity(QStringLiteral("u1"), QStringLiteral("E"));
        // This id must stay equal to the "e1" written into the rows by the helpers.
        app.enterprise->SetId(QStringLiteral("e1"));
        app.moduleFlags = 0x1 | 0x10;
        app.clientType = 2;
        // Rights are given before the window is built. Each 1xx and 2xx command that the tests run
        // is in this list, so a new test of another one should add it here. The editor operations
        // 328, 331, 349 and 360 are run without a grant from this list.
        for (int type : {101, 102, 103, 105, 107, 109, 110, 111, 112, 114, 115, 116, 117, 201, 202, 203, 205, 206, 207,
                         208, 209, 211, 212, 213, 214, 215, 216})
            Grant(type);
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        // Taken only after Init() has succeeded. The tests go through the window's own dispatcher,
        // so commands really open views and refresh its parts.
        dispatcher_ = window_->GetCommandAnalyzing();
        QVERIFY(dispatcher_);
        window_->show();
        // Waits until the window is really on the screen, since later steps switch tabs, open a
        // 3-D view and take a screenshot.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanupTestCase()
    {
        // The window goes first, while the signed-in user and enterprise still exist, so that
        // nothing in it is destroyed after the objects it may refer to.
        window_.reset();
        qav::test::ReleaseSignedIn();
    }
    void init()
    {
        // Views are closed before the reset, so that no open view is left showing records whose
        // rows are about to go. Qt Test calls init() for each data row too, so no row sees the
        // views of the one before.
        CloseViews();
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // The window type needs the id of its series, so the series is stored first. Both get new
        // ids with each test.
        const QString series = Add(doorwindow::XSeriesService::GetService(), {{"enterprise_id", "e1"}, {"name", "S"}});
        windowTypeId_ = Add(doorwindow::XWindowTypeService::GetService(),
                            {{"enterprise_id", "e1"}, {"series_id", series}, {"name", "W"}});
    }

    // New jobs, instances, batches and drawings are named from the count of their siblings, or
    // take the typed or given name; the sort is always the count + 1.
    void NamesFromCounts_data()
    {
        // Runs once before the rows, when the fixture of a row is not stored yet. Ids are
        // therefore written as placeholders and swapped by NamesFromCounts() when the row runs.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("origin");
        QTest::addColumn<QVariantMap>("params"); // "<job>", "<project>", "<batch>" stand for the fixture's ids
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("parent"); // the parent column and fixture id of the new row
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("sort");
        QTest::addColumn<QString>("told");
        const QString jobs = customer::XEngineeringService::GetService().GetTableName();
        const QString instances = doorwindow::XDoorWindowService::GetService().GetTableName();
        const QString batches = produce::XBatchService::GetService().GetTableName();
        const QString drawings = produce::XProcessDrawService::GetService().GetTableName();
        const QString created = XLanguage::Tr(395);
        // Project N already has the jobs J and K, so the new one is number 2 + 1 = 3, both in its
        // name and in its sort.
        QTest::newRow("101 third job") << 101 << 2 << QVariantMap{{"curEntityId", "<project>"}} << jobs
                                       << "project_id=<project>" << QStringLiteral("工程3") << QString() << 3 << created;
        // A typed name replaces only the name. The sort still comes from the count, so it is 3
        // here as well.
        QTest::newRow("101 typed name") << 101 << 3 << QVariantMap{{"p0", "N"}, {"p1", "p1"}} << jobs
                                        << "project_id=<project>" << QStringLiteral("p1") << QString() << 3 << created;
        // J has no instance: 0 + 1 gives "实例1", the code "C1" and sort 1. The instance X1 belongs
        // to the other job K, so a count over the whole project would give 2 and fail the row.
        QTest::newRow("110 first instance") << 110 << 2 << QVariantMap{{"curEntityId", "<job>"}} << instances
                                            << "engineering_id=<job>" << QStringLiteral("实例1") << QStringLiteral("C1")
                                            << 1 << created;
        // The third word becomes both the code and the name of the instance; the sort stays 1.
        QTest::newRow("110 typed p0 p1 p2") << 110 << 3 << QVariantMap{{"p0", "N"}, {"p1", "J"}, {"p2", "p2"}}
                                            << instances << "engineering_id=<job>" << QStringLiteral("p2")
                                            << QStringLiteral("p2") << 1 << created;
        QTest::newRow("201 third batch") << 201 << 2 << QVariantMap{{"curEntityId", "<project>"}} << batches
                                         << "project_id=<project>" << QStringLiteral("生产批次3") << QString() << 3
                                         << created;
        QTest::newRow("201 typed p0 p1") << 201 << 3 << QVariantMap{{"p0", "N"}, {"p1", "p1"}} << batches
                                         << "project_id=<project>" << QStringLiteral("p1") << QString() << 3 << created;
        // Leaving out the second word is not an error for a batch: the name falls back to the
        // counted one, 2 + 1 = 3.
        QTest::newRow("201 typed p0 only") << 201 << 3 << QVariantMap{{"p0", "N"}} << batches << "project_id=<project>"
                                           << QStringLiteral("生产批次3") << QString() << 3 << created;
        QTest::newRow("206 first drawing") << 206 << 2 << QVariantMap{{"curEntityId", "<batch>"}} << drawings
                                           << "batch_id=<batch>" << QStringLiteral("加工图纸1") << QString() << 1
                                           << QString();
        // The name arrives as p2 from a view (origin 6), not from typed words, and again replaces
        // the counted name but not the sort.
        QTest::newRow("206 given name") << 206 << 6 << QVariantMap{{"curEntityId", "<batch>"}, {"p2", "p2"}}
                                        << drawings << "batch_id=<batch>" << QStringLiteral("p2") << QString() << 1
                                        << QString();
    }
    void NamesFromCounts()
    {
        QFETCH(int, type);
        QFETCH(int, origin);
        QFETCH(QVariantMap, params);
        QFETCH(QString, table);
        QFETCH(QString, parent);
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(int, sort);
        QFETCH(QString, told);
        // Project "N": jobs "J" (no instance) and "K" (one), batches "B1" (no drawing) and "B2".
        QStringList files;
        // The keys keep their angle brackets, so a parameter can be looked up as it stands. In the
        // next test data the brackets are stripped instead.
        QMap<QString, QString> ids;
        ids["<project>"] = AddProject(QStringLiteral("N"));
        ids["<job>"] = AddJob(ids["<project>"], QStringLiteral("J"), 1);
        // K has one instance for two reasons: it must not count towards J's instances, and it
        // gives the picker of 206 something to choose, as project N has no other.
        AddInstance(AddJob(ids["<project>"], QStringLiteral("K"), 2), QStringLiteral("X1"), files);
        ids["<batch>"] = AddBatch(ids["<project>"], QStringLiteral("B1"), 1);
        AddBatch(ids["<project>"], QStringLiteral("B2"), 2);
        // Only values that are fixture placeholders are swapped. Typed words such as "N" or "p1"
        // are not keys of the map and go through unchanged.
        for (auto it = params.begin(); it != params.end(); ++it)
            if (ids.contains(it.value().toString()))
                it.value() = ids[it.value().toString()];
        // Splits the parent at "=": "project_id=<project>" gives the column project_id and the key
        // "<project>", which becomes the condition project_id = 'id of N'.
        const QString where = QStringLiteral("%1 = '%2'").arg(parent.section('=', 0, 0), ids[parent.section('=', 1)]);
        const int before = Rows(table, where);
        QSignalSpy refresh(dispatcher_, &XCommandAnalyzing::SendTreeRefresh);
        QSignalSpy done(dispatcher_, &XCommandAnalyzing::SendAddJy);
        int asked = 0;
        // While this object lives, a modal dialog is answered by the function instead of waiting
        // for a user. The counter shows whether the command asked at all.
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            ++asked;
            return PickFirst(request);
        });
        QCOMPARE(Run(origin, type, params), told);
        // Instances and drawings need a choice that no parameter carries, the window type or the
        // door/window, so even the fully typed 110 opens one picker. Jobs and batches must not
        // ask.
        QCOMPARE(asked, type == 110 || type == 206 ? 1 : 0);
        // Two checks together: exactly one row was added under the parent, and exactly one row
        // there has the expected name, sort and, for instances, code.
        QCOMPARE(Rows(table, where), before + 1);
        QString match = where + QStringLiteral(" AND name = '%1' AND sort = %2").arg(name).arg(sort);
        if (!code.isEmpty())
            match += QStringLiteral(" AND code = '%1'").arg(code);
        QCOMPARE(Rows(table, match), 1);
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(done.count(), 1);
        // The new record's view is the current tab.
        QVERIFY(window_->GetViewDockwidget()->GetCurrentView()->GetTitle().contains(name));
        auto* views = window_->GetViewDockwidget();
        QVERIFY(views->GetTabWidget()->tabText(views->GetCurrentIndex()).contains(name));
        // One row also leaves a picture of the window for a person to look at. It is stored beside
        // the test program, not under the temporary root, so it outlives the run and the next run
        // overwrites it. The short wait gives the new view time to paint; a picture that cannot be
        // saved fails the test.
        if (type == 110 && origin == 2) {
            QTest::qWait(100);
            const QString shots = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
            QDir().mkpath(shots);
            const QString shot = shots + QStringLiteral("/dispatcher_new_instance.png");
            QVERIFY(window_->screen()->grabWindow(window_->winId()).save(shot));
        }
    }

    // A cancelled picker creates nothing; 116 moves a job only from the tree (origin 2).
    void PickersAndMoving()
    {
        QStringList files;
        const QString project = AddProject(QStringLiteral("N"));
        const QString other = AddProject(QStringLiteral("O"));
        const QString job = AddJob(project, QStringLiteral("J"));
        // The instance is there so that 206 has a door/window to offer. Without it the command
        // could end before its picker, and the cancel would not be tested.
        AddInstance(job, QStringLiteral("X1"), files);
        const QString batch = AddBatch(project, QStringLiteral("B1"));
        const QStringList before = State();
        QSignalSpy refresh(dispatcher_, &XCommandAnalyzing::SendTreeRefresh);
        int asked = 0;
        {
            // The inner block ends this hook before the next one is installed, so the cancelling
            // answers cannot reach the real move further down.
            XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant {
                ++asked;
                return 0;
            });
            // Each of the three commands shows one picker and is answered with 0. A cancel is
            // silent: no message, no changed row count and no refresh.
            QCOMPARE(Run(2, 110, {{"curEntityId", job}}), QString());
            QCOMPARE(Run(2, 206, {{"curEntityId", batch}}), QString());
            QCOMPARE(Run(2, 116, {{"curEntityId", job}}), QString());
            QCOMPARE(asked, 3);
            QCOMPARE(Run(1, 116, {{"curEntityId", job}}), QString());
            QCOMPARE(asked, 3); // not from the ribbon: no picker
        }
        QCOMPARE(State(), before);
        QCOMPARE(refresh.count(), 0);
        const QString table = customer::XEngineeringService::GetService().GetTableName();
        {
            XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
                return PickFirst(request, QStringLiteral("O"));
            });
            QCOMPARE(Run(2, 116, {{"curEntityId", job}}), QString());
        }
        // The job must be the same row under a new project, so the query asks for the old id with
        // the new project_id; the counts in State() could not show this.
        QCOMPARE(Rows(table, QStringLiteral("id = '%1' AND project_id = '%2'").arg(job, other)), 1);
        // The spy has been running since before the cancelled commands and had counted zero, so
        // the single refresh belongs to the move.
        QCOMPARE(refresh.count(), 1);
        // The log line ends with the job, its old project and its new one: "J,N->O".
        QCOMPARE(UsersLog(XLanguage::Tr(568) + XLanguage::Tr(5) + QStringLiteral("J,N->O")), 1);
    }

    // Each delete takes what is stored under the record in one transaction. Cancelled: nothing
    // goes; refused by the database: nothing goes, the database's message, no refresh, no log;
    // confirmed: the rows and picture files go, then the log and the refresh.
    void DeletesTakeWhatIsUnder_data()
    {
        // Entries of emptied are table names. A name may carry ":column" to say that only the rows
        // of the deleted owner go, as with the plan table, where job and batch each have a row.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("mainTable");
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<int>("goneFile"); // index in the fixture's files, -1 none
        QTest::addColumn<QString>("told");
        const QString jobs = customer::XEngineeringService::GetService().GetTableName();
        const QString instances = doorwindow::XDoorWindowService::GetService().GetTableName();
        const QStringList instanceRows{instances,
                                       doorwindow::XDoorWindowParamValueService::GetService().GetTableName(),
                                       doorwindow::XDoorWindowProposeParamValueService::GetService().GetTableName(),
                                       doorwindow::XDoorWindowImgService::GetService().GetTableName(),
                                       doorwindow::XRepeatMaterialSelectService::GetService().GetTableName(),
                                       doorwindow::XAloneMaterialSelectService::GetService().GetTableName()};
        const QString batches = produce::XBatchService::GetService().GetTableName();
        const QString drawings = produce::XProcessDrawService::GetService().GetTableName();
        const QStringList drawingRows{drawings, produce::XProcessDrawImgService::GetService().GetTableName(),
                                      produce::XProcessDrawParamValueService::GetService().GetTableName()};
        const QString records = produce::XOptimizeService::GetService().GetTableName();
        const QString plans = material::XMaterialPlanService::GetService().GetTableName();
        // A job takes its instances with all their rows as well as its own drawings and plan rows.
        // Not listed, and so expected to stay, are the batch and its drawing, though that drawing
        // shows the job's instance.
        QTest::newRow("102 job") << 102 << "job" << jobs
                                 << (QStringList{jobs, produce::XWindowTypeDrawService::GetService().GetTableName(),
                                                 plans + QStringLiteral(":engineering_id")}
                                     + instanceRows)
                                 << 0 << XLanguage::Tr(397);
        // A batch takes its optimisation record, its plan row and its drawings with their rows and
        // picture; the job and the instance drawn there stay. Of the five deletes only 102 tells a
        // message on success.
        QTest::newRow("202 batch") << 202 << "batch" << batches
                                   << (QStringList{batches, records, plans + QStringLiteral(":batch_id")} + drawingRows)
                                   << 1 << QString();
        QTest::newRow("111 instance") << 111 << "instance" << instances << instanceRows << 0 << QString();
        QTest::newRow("207 drawing") << 207 << "drawing" << drawings << drawingRows << 1 << QString();
        // The record has no picture, so -1 matches no index and both files of the fixture must
        // still be there afterwards.
        QTest::newRow("213 record") << 213 << "record" << records << QStringList{records} << -1 << QString();
    }
    void DeletesTakeWhatIsUnder()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(QString, mainTable);
        QFETCH(QStringList, emptied);
        QFETCH(int, goneFile);
        QFETCH(QString, told);
        QMap<QString, QString> ids;
        QStringList files;
        AddDeleteFixture(ids, files);
        const QStringList before = State();
        const QString logText = XLanguage::Tr(183);
        // The log is compared with this starting count instead of with zero, so lines that are
        // already there do not matter.
        const int logged = UsersLog(logText);
        QSignalSpy refresh(dispatcher_, &XCommandAnalyzing::SendTreeRefresh);
        // The hook reads this variable by reference, so one hook serves all three runs: 1 cancels
        // the question and 0 confirms it.
        int answer = 1;
        XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant { return answer; });
        const QVariantMap params{{"curEntityId", ids[key]}};
        QCOMPARE(Run(2, type, params), QString());
        QCOMPARE(State(), before);

        answer = 0;
        // The refusal sits on the table of the record itself, not on those below it. If rows of
        // other tables are deleted first, they are already gone inside the transaction when the
        // error comes, and the unchanged state then proves the rollback.
        QVERIFY(RefuseDeletes(mainTable, true));
        // Drops whatever the cancelled run recorded, so the counts below belong to the refused run
        // and then to the confirmed one.
        refresh.clear();
        const QString refused = Run(2, type, params);
        // Lifted before the result is checked: a failing QVERIFY or QCOMPARE leaves the function
        // at once, and the trigger would then stay in the database for the tests that follow.
        QVERIFY(RefuseDeletes(mainTable, false));
        QVERIFY2(refused.contains(QStringLiteral("deletion refused")), qPrintable(refused));
        QVERIFY(!refused.contains(XLanguage::Tr(397)));
        QCOMPARE(State(), before);
        // Files are not part of the transaction and cannot be rolled back. They must survive a
        // refused delete, which means they may be removed only once the rows are really gone.
        for (const QString& file : qAsConst(files))
            QVERIFY2(QFile::exists(file), qPrintable(file));
        QCOMPARE(refresh.count(), 0);
        QCOMPARE(UsersLog(logText), logged);

        // The same command with the same parameters now goes through, which also shows that the
        // refused attempt left nothing behind that blocks a second one.
        QCOMPARE(Run(2, type, params), told);
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(UsersLog(logText), logged + 1);
        // The emptied tables lost their rows of the fixture, every other table kept its own.
        QStringList after = before;
        for (const QString& table : emptied) {
            // "plan:batch_id" gives the name "plan" and the column "batch_id". Without a colon the
            // second part is empty, which stands for a table that must end up empty.
            const QString name = table.section(':', 0, 0);
            const QString column = table.section(':', 1);
            // The "=" belongs to the comparison, because one table's name can be the beginning of
            // another's; without it the line of a longer name would be changed too.
            for (QString& line : after)
                if (line.startsWith(name + QLatin1Char('='))) {
                    // Plan rows: only the deleted owner's one of the two goes.
                    const int left = column.isEmpty() ? 0 : 1;
                    // The expected line is rewritten, not removed: a plan table goes from "=2" to
                    // "=1", any other listed table to "=0". Lines that are not touched here demand
                    // that the table kept its rows.
                    line = name + QLatin1Char('=') + QString::number(left);
                }
        }
        QCOMPARE(State(), after);
        // True for each file except the one at goneFile, so this checks the removed picture and
        // the kept one in the same step.
        for (int i = 0; i < files.size(); ++i)
            QVERIFY2(QFile::exists(files[i]) == (i != goneFile), qPrintable(files[i]));
    }

    // A job with collection records is not deleted and nothing is asked.
    void JobWithCollectionsStays()
    {
        QMap<QString, QString> ids;
        QStringList files;
        AddDeleteFixture(ids, files);
        Add(jxc::XCollectionService::GetService(), {{"project_id", ids["project"]}, {"engineering_id", ids["job"]}});
        const QStringList before = State();
        int asked = 0;
        // The answer 0 would confirm a delete. Should the command ask after all, the delete would
        // go ahead and both the counter and the row counts would show it.
        XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant {
            ++asked;
            return 0;
        });
        XInfo info;
        qav::test::WaitPastCommandBuffer();
        // Calls the dispatcher directly because the test needs the XInfo itself: Run() gives back
        // just the text, and here the type of the message is checked too. The wait that Run() does
        // has to be made by hand.
        dispatcher_->Begin(2, 102, {{"curEntityId", ids["job"]}}, info);
        QCOMPARE(info.GetInfo(), QStringLiteral("工程包含收款信息，无法删除！"));
        QCOMPARE(int(info.GetType()), 3);
        QCOMPARE(asked, 0);
        QCOMPARE(State(), before);
    }

    // 115 tells 799 only when the copy was made; a refused copy leaves nothing and tells why.
    void CopyTellsTheOutcome()
    {
        QMap<QString, QString> ids;
        QStringList files;
        AddDeleteFixture(ids, files);
        const QString jobs = customer::XEngineeringService::GetService().GetTableName();
        const QString instances = doorwindow::XDoorWindowService::GetService().GetTableName();
        XModalHook::Scope scope([](const XModalHook::Request&) -> QVariant { return 0; });
        QSignalSpy refresh(dispatcher_, &XCommandAnalyzing::SendTreeRefresh);
        // Same idea as RefuseDeletes(), but for inserts and with its own trigger name; the table
        // is filled in below.
        const QString refuse = db_.GetIsMySql()
            ? QStringLiteral("CREATE TRIGGER refuse_insert BEFORE INSERT ON %1 FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'copy refused'")
            : QStringLiteral("CREATE TRIGGER refuse_insert BEFORE INSERT ON %1 "
                             "BEGIN SELECT RAISE(ABORT, 'copy refused'); END");
        // The refusal is on the instances, not on the jobs. The copied job may already be inserted
        // when its first instance fails, so a job count that stays at 1 shows that the half-made
        // copy was taken back.
        QVERIFY(db_.Exec(refuse.arg(instances)));
        const QString refused = Run(2, 115, {{"curEntityId", ids["job"]}});
        QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER refuse_insert")));
        // Checks two things, that the success text is missing and that something is told; the
        // wording of the reason is left open.
        QVERIFY2(!refused.contains(XLanguage::Tr(799)) && !refused.isEmpty(), qPrintable(refused));
        QCOMPARE(Rows(jobs), 1);
        QCOMPARE(Rows(instances), 1);
        QCOMPARE(refresh.count(), 0);
        // This time the job is named by project and job name instead of by id. The copy takes the
        // instance along, so both tables go from one row to two.
        QCOMPARE(Run(3, 115, {{"p0", "D"}, {"p1", "J"}}), XLanguage::Tr(799));
        QCOMPARE(Rows(jobs), 2);
        QCOMPARE(Rows(instances), 2);
        QCOMPARE(refresh.count(), 1);
    }

    // The views of jobs, instances, batches and drawings open once, are recorded with their
    // title and id, and open again from that recent entry once closed.
    void ViewsOpenOnceAndReopenFromRecent_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("origin");
        QTest::addColumn<QVariantMap>("params"); // "<key>" values stand for fixture ids
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("viewClass");
        QTest::addColumn<QString>("recentTitle");
        QTest::addColumn<QString>("told");
        const QString opened = XLanguage::Tr(398);
        QTest::newRow("103 by id") << 103 << 2 << QVariantMap{{"curEntityId", "<job>"}} << "job"
                                   << "qav::ui::view::XCreateEngineeringView" << QStringLiteral("工程[J]") << opened;
        QTest::newRow("103 typed") << 103 << 3 << QVariantMap{{"p0", "D"}, {"p1", "J"}} << "job"
                                   << "qav::ui::view::XCreateEngineeringView" << QStringLiteral("工程[J]") << opened;
        // 105 takes a job or a batch in the same parameter. The id alone decides whose plan opens,
        // and the title in the recent entry follows it.
        QTest::newRow("105 job") << 105 << 6 << QVariantMap{{"curEntityId", "<job>"}} << "job"
                                 << "qav::ui::view::XMaterialPlanView" << QStringLiteral("物品计划[J]") << QString();
        QTest::newRow("105 batch") << 105 << 6 << QVariantMap{{"curEntityId", "<batch>"}} << "batch"
                                   << "qav::ui::view::XMaterialPlanView" << QStringLiteral("物品计划[B]") << QString();
        QTest::newRow("107 typed") << 107 << 3 << QVariantMap{{"p0", "D"}, {"p1", "J"}} << "job"
                                   << "qav::ui::view::XDoorWindowTableView" << QStringLiteral("实例表[J]") << opened;
        // A typed instance is found through three words: project, job and the instance's code.
        QTest::newRow("112 typed") << 112 << 3 << QVariantMap{{"p0", "D"}, {"p1", "J"}, {"p2", "C1"}} << "instance"
                                   << "qav::ui::view::XDoorWindowView" << QStringLiteral("实例[C1]") << QString();
        QTest::newRow("114 by id") << 114 << 2 << QVariantMap{{"curEntityId", "<job>"}} << "job"
                                   << "qav::ui::view::XWindowTypeDrawView" << QStringLiteral("模型[J]") << QString();
        QTest::newRow("114 typed") << 114 << 3 << QVariantMap{{"p0", "D"}, {"p1", "J"}} << "job"
                                   << "qav::ui::view::XWindowTypeDrawView" << QStringLiteral("模型[J]") << QString();
        QTest::newRow("117 3-D view") << 117 << 2 << QVariantMap{{"curEntityId", "<instance>"}} << "instance"
                                      << "qav::ui::view::XDoorWindowModelPerspectiveView" << QStringLiteral("创建模型视图[C1]")
                                      << QString();
        QTest::newRow("203 typed") << 203 << 3 << QVariantMap{{"p0", "D"}, {"p1", "B"}} << "batch"
                                   << "qav::ui::view::XBatchView" << QStringLiteral("生产批次[B]") << opened;
        QTest::newRow("208 by id") << 208 << 2 << QVariantMap{{"curEntityId", "<drawing>"}} << "drawing"
                                   << "qav::ui::view::XProcessDrawView" << QStringLiteral("加工图纸[加工图纸1]")
                                   << opened;
        // Typed, a drawing is named by its number.
        QTest::newRow("208 typed") << 208 << 3
                                   << QVariantMap{{"p0", "D"}, {"p1", "B"}, {"p2", QStringLiteral("N-加工图纸1")}}
                                   << "drawing" << "qav::ui::view::XProcessDrawView"
                                   << QStringLiteral("加工图纸[加工图纸1]") << opened;
    }
    void ViewsOpenOnceAndReopenFromRecent()
    {
        QFETCH(int, type);
        QFETCH(int, origin);
        QFETCH(QVariantMap, params);
        QFETCH(QString, key);
        QFETCH(QString, viewClass);
        QFETCH(QString, recentTitle);
        QFETCH(QString, told);
        QMap<QString, QString> ids;
        QStringList files;
        AddDeleteFixture(ids, files);
        // "<job>" loses its first and last character and the remaining "job" is the key into the
        // fixture's ids. Values without the bracket, such as typed names, stay as they are.
        for (auto it = params.begin(); it != params.end(); ++it)
            if (it.value().toString().startsWith('<'))
                it.value() = ids[it.value().toString().mid(1).chopped(1)];
        auto* views = window_->GetViewDockwidget();
        const int tabs = views->GetViewList().size();
        const int recent = LatelyCount(type);
        QCOMPARE(Run(origin, type, params), told);
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        QCOMPARE(QString(views->GetCurrentView()->metaObject()->className()), viewClass);
        QCOMPARE(views->GetCurrentView()->GetEntityId(), ids[key]);
        QCOMPARE(LatelyCount(type), recent + 1);
        // The count just above guarantees an entry, so LastLately() cannot be null here. The entry
        // must hold title and id, because the reopening below has nothing else to go by.
        QCOMPARE(LastLately(type)->GetName(), recentTitle);
        QCOMPARE(LastLately(type)->GetParamId(), ids[key]);
        // Moves away from the new view first. Otherwise the second run could leave the tabs alone
        // and still pass the check that the view is the current one.
        views->GetTabWidget()->setCurrentIndex(0);
        // The second run finds the open view, brings it to the front and says so; neither a tab
        // nor a recent entry is added.
        QCOMPARE(Run(origin, type, params), XLanguage::Tr(489));
        QCOMPARE(views->GetCurrentView()->GetEntityId(), ids[key]);
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        QCOMPARE(LatelyCount(type), recent + 1);
        CloseViews();
        // The entry as the recent list sends it back.
        const auto* entry = LastLately(type);
        // Origin 5 with the stored type and id is all that the recent list can send. A view first
        // opened by typed words must therefore open again by id alone.
        const QString again = Run(5, entry->GetCommandType(), {{"curEntityId", entry->GetParamId()}});
        QVERIFY2(!again.contains(XLanguage::Tr(10084)) && !again.contains(XLanguage::Tr(10064)), qPrintable(again));
        QCOMPARE(QString(views->GetCurrentView()->metaObject()->className()), viewClass);
        // Opening from the recent list does not add a second entry for the same record.
        QCOMPARE(LatelyCount(type), recent + 1);
    }

    // The ribbon's editor operations reach the 3-D view's design widget as interaction states: the
    // toggles by "isChecked" (missing: off), a type without a state as state 0; without a fitting
    // current view the user is told to use a model view.
    void EditorOperationsReachTheModelView()
    {
        QMap<QString, QString> ids;
        QStringList files;
        AddDeleteFixture(ids, files);
        auto* views = window_->GetViewDockwidget();
        QCOMPARE(Run(2, 117, {{"curEntityId", ids["instance"]}}), QString());
        // The cast gives null if another kind of view is current, so the check that follows also
        // proves that 117 opened the 3-D view.
        auto* view = qobject_cast<qav::ui::view::XDoorWindowModelPerspectiveView*>(views->GetCurrentView());
        QVERIFY(view);
        QVERIFY(view->GetDesignWidget());
        // Reads the state anew at each call, so every check below sees the effect of the command
        // just before it.
        const auto state = [&]() { return static_cast<int>(view->GetDesignWidget()->GetState()); };
        // The states asked for are all different from the one before, 28, then 67, then 0, so a
        // command that does not reach the widget cannot pass unnoticed.
        QCOMPARE(Run(2, 328, {{"isChecked", true}}), QString());
        QCOMPARE(state(), 28);
        QCOMPARE(Run(2, 360), QString());
        QCOMPARE(state(), 67);
        QCOMPARE(Run(2, 349), QString());
        QCOMPARE(state(), 0);
        // The 3-D view stays open but is no longer current. The next command must not find it: the
        // user gets the message and the state of the hidden view stays 0.
        views->GetTabWidget()->setCurrentIndex(0);
        QVERIFY(views->GetCurrentView() != view);
        QCOMPARE(Run(2, 331), XLanguage::Tr(10134));
        QCOMPARE(state(), 0);
        CloseViews();
    }

    // What a command needs is missing or finds nothing: its message, no view, no picker, no
    // preview and no recent entry.
    void NothingFoundTellsWhy_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("origin");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("told");
        // An id that no record has. Such rows test the lookup itself, while the typed rows leave
        // out a word or name something unknown.
        const QVariantMap none{{"curEntityId", "none"}};
        QTest::newRow("101 typed without project") << 101 << 3 << QVariantMap() << QStringLiteral("NE 请输入项目名称");
        QTest::newRow("101 typed unknown project") << 101 << 3 << QVariantMap{{"p0", "none"}} << XLanguage::Tr(10054);
        QTest::newRow("102 typed without job") << 102 << 3 << QVariantMap{{"p0", "D"}} << XLanguage::Tr(10072);
        QTest::newRow("102 typed unknown project") << 102 << 3 << QVariantMap{{"p0", "none"}, {"p1", "J"}}
                                                   << XLanguage::Tr(10073);
        // The job exists here; it is the origin that does not fit. A delete sent from a view (6)
        // ends in a message before the user is asked anything.
        QTest::newRow("102 from a view") << 102 << 6 << QVariantMap{{"curEntityId", "<job>"}} << XLanguage::Tr(10064);
        QTest::newRow("105 no job or batch") << 105 << 6 << none << XLanguage::Tr(10074);
        // With no words at all two messages are told, one joined to the other, so the expected
        // text is the sum of both.
        QTest::newRow("107 typed without words") << 107 << 3 << QVariantMap()
                                                 << XLanguage::Tr(10071) + XLanguage::Tr(10064);
        QTest::newRow("109 no job") << 109 << 2 << none << XLanguage::Tr(10074);
        QTest::newRow("110 typed without code") << 110 << 3 << QVariantMap{{"p0", "D"}, {"p1", "J"}}
                                                << XLanguage::Tr(10075);
        QTest::newRow("110 no job") << 110 << 2 << none << XLanguage::Tr(10074);
        QTest::newRow("112 no instance") << 112 << 2 << none << XLanguage::Tr(10169);
        QTest::newRow("114 no job") << 114 << 2 << none << XLanguage::Tr(10064);
        QTest::newRow("115 typed without job") << 115 << 3 << QVariantMap{{"p0", "D"}} << XLanguage::Tr(10072);
        QTest::newRow("117 no instance") << 117 << 2 << none << XLanguage::Tr(10169);
        QTest::newRow("201 no project") << 201 << 2 << none << XLanguage::Tr(10073);
        QTest::newRow("203 typed without batch") << 203 << 3 << QVariantMap{{"p0", "D"}} << XLanguage::Tr(10076);
        QTest::newRow("203 no batch") << 203 << 2 << none << XLanguage::Tr(10064);
        QTest::newRow("205 no batch") << 205 << 6 << QVariantMap{{"curEntityId", "none"}, {"materialId", "m1"}}
                                      << XLanguage::Tr(10233);
        QTest::newRow("216 no job") << 216 << 6 << QVariantMap{{"curEntityId", "none"}, {"materialId", "m1"}}
                                    << XLanguage::Tr(10074);
        QTest::newRow("206 no batch") << 206 << 2 << none << XLanguage::Tr(10055);
        // As with 102, the drawing is real and only the origin is refused; the state check makes
        // sure that it is still there.
        QTest::newRow("207 from a view") << 207 << 6 << QVariantMap{{"curEntityId", "<drawing>"}}
                                         << XLanguage::Tr(10064);
        QTest::newRow("207 typed without drawing") << 207 << 3 << QVariantMap{{"p0", "D"}, {"p1", "B"}}
                                                   << XLanguage::Tr(10078);
        QTest::newRow("208 no drawing") << 208 << 2 << none << XLanguage::Tr(10064);
        // The batch is found, but the project object that a view normally sends along is missing,
        // and that alone stops the printout.
        QTest::newRow("212 without project") << 212 << 6 << QVariantMap{{"curEntityId", "<batch>"}}
                                             << XLanguage::Tr(10233);
        QTest::newRow("213 no record") << 213 << 2 << none << XLanguage::Tr(10064);
    }
    void NothingFoundTellsWhy()
    {
        QFETCH(int, type);
        QFETCH(int, origin);
        QFETCH(QVariantMap, params);
        QFETCH(QString, told);
        QMap<QString, QString> ids;
        QStringList files;
        AddDeleteFixture(ids, files);
        qav::entity::customer::XProjectEntity project(QStringLiteral("e1"), QStringLiteral("D"));
        for (auto it = params.begin(); it != params.end(); ++it) {
            if (it.key() == QStringLiteral("project"))
                it.value() = QVariant::fromValue(static_cast<QObject*>(&project));
            else if (it.value().toString().startsWith('<'))
                it.value() = ids[it.value().toString().mid(1).chopped(1)];
        }
        // Taken after the fixture is stored, so the comparison at the end covers the command
        // alone.
        const QStringList before = State();
        auto* views = window_->GetViewDockwidget();
        const int tabs = views->GetViewList().size();
        const int recent = ui::XLatelyService::GetService().GetItemList().size();
        int asked = 0;
        XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant {
            ++asked;
            return 0;
        });
        QSignalSpy done(dispatcher_, &XCommandAnalyzing::SendAddJy);
        QCOMPARE(Run(origin, type, params), told);
        // The hook sees modal dialogs of any kind, so zero requests rules out a picker, a question
        // and a print preview at once.
        QCOMPARE(asked, 0);
        QCOMPARE(done.count(), 0);
        QCOMPARE(views->GetViewList().size(), tabs);
        QCOMPARE(ui::XLatelyService::GetService().GetItemList().size(), recent);
        QCOMPARE(State(), before);
    }

    // The production printouts preview (215 in portrait), log their line and 109 its entry.
    void PrintsPreviewAndLog_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("logText");
        QTest::addColumn<QString>("recentTitle");
        QTest::addColumn<int>("orientation");
        // The empty strings are markers: the test recognises "project", "batch" and "engineering"
        // by their keys and puts the objects there.
        QTest::newRow("109 instance table") << 109 << QVariantMap{{"curEntityId", "<job>"}, {"project", ""}}
                                            << XLanguage::Tr(524) + QStringLiteral("->J") << QStringLiteral("打印实例表[J]")
                                            << int(QPageLayout::Landscape);
        QTest::newRow("209 drawing") << 209 << QVariantMap{{"curEntityId", "<drawing>"}, {"project", ""}}
                                     << XLanguage::Tr(530) << QString() << int(QPageLayout::Landscape);
        // Batch and job are both sent, and the log line names the batch "B": with 211 the batch
        // wins over the job.
        QTest::newRow("211 sheet plan of a batch") << 211
                                                   << QVariantMap{{"batch", ""}, {"engineering", ""}, {"project", ""}}
                                                   << XLanguage::Tr(635) + QStringLiteral("B") << QString()
                                                   << int(QPageLayout::Landscape);
        QTest::newRow("212 batch") << 212 << QVariantMap{{"curEntityId", "<batch>"}, {"project", ""}}
                                   << XLanguage::Tr(1007) << QString() << int(QPageLayout::Landscape);
        // printNum is neither an object key nor a placeholder, so it reaches the command as the
        // number 2. The labels are the one printout here that previews in portrait.
        QTest::newRow("215 labels of a job") << 215
                                             << QVariantMap{{"engineering", ""}, {"project", ""}, {"printNum", 2}}
                                             << XLanguage::Tr(1238) + QStringLiteral("J") << QString()
                                             << int(QPageLayout::Portrait);
        // Neither a batch nor a job: the plan and the labels are named after the project.
        QTest::newRow("211 sheet plan of the project") << 211 << QVariantMap{{"project", ""}}
                                                       << XLanguage::Tr(635) + QStringLiteral("D") << QString()
                                                       << int(QPageLayout::Landscape);
        QTest::newRow("215 labels of the project") << 215 << QVariantMap{{"project", ""}}
                                                   << XLanguage::Tr(1238) + QStringLiteral("D") << QString()
                                                   << int(QPageLayout::Portrait);
    }
    void PrintsPreviewAndLog()
    {
        QFETCH(int, type);
        QFETCH(QVariantMap, params);
        QFETCH(QString, logText);
        QFETCH(QString, recentTitle);
        QFETCH(int, orientation);
        QMap<QString, QString> ids;
        QStringList files;
        AddDeleteFixture(ids, files);
        // The sending view's project with its job, batch and drawing.
        qav::entity::customer::XProjectEntity project(QStringLiteral("e1"), QStringLiteral("D"));
        project.SetId(ids["project"]);
        auto* job = customer::XEngineeringService::GetService().Get(ids["job"]);
        auto* batch = produce::XBatchService::GetService().Get(ids["batch"]);
        QVERIFY(job && batch);
        auto* drawing = produce::XProcessDrawService::GetService().Get(ids["drawing"]);
        // As the sending view holds it: with its door/window and window type.
        produce::XProcessDrawService::GetService().QueryParam(
            {drawing}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("dw"), QStringLiteral("wt")}));
        // The printouts work on the objects handed over, so the drawing must already carry its
        // door/window and that one its window type. This stops the test early if loading them
        // failed.
        QVERIFY(drawing->GetDoorWindowEntity() && drawing->GetDoorWindowEntity()->GetWindowTypeEntity());
        // Links the objects as a view would hold them: drawing in batch, job and batch in project.
        // The project itself is a local object that only borrows the stored id.
        batch->AppendProcessDraw(drawing);
        project.AppendEngineering(job);
        project.AppendBatch(batch);
        // Decides by key first: the three object parameters get a QObject pointer, whatever value
        // the row gave. Of the rest, placeholders become ids and plain values stay.
        for (auto it = params.begin(); it != params.end(); ++it) {
            QObject* object = it.key() == QStringLiteral("project") ? static_cast<QObject*>(&project)
                : it.key() == QStringLiteral("batch")               ? static_cast<QObject*>(batch)
                : it.key() == QStringLiteral("engineering")         ? static_cast<QObject*>(job)
                                                                    : nullptr;
            if (object)
                it.value() = QVariant::fromValue(object);
            else if (it.value().toString().startsWith('<'))
                it.value() = ids[it.value().toString().mid(1).chopped(1)];
        }
        int asked = 0;
        // No page orientation has this value, so a preview that never came up cannot match the
        // expected one.
        int shown = -1;
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(request.object)) {
                ++asked;
                // The orientation is read inside the hook, while the preview dialog and its
                // printer still exist; after the command has returned there is nothing left to
                // ask.
                shown = int(dialog->printer()->pageLayout().orientation());
            }
            return 0;
        });
        QSignalSpy done(dispatcher_, &XCommandAnalyzing::SendAddJy);
        const int logged = UsersLog(logText);
        const int recent = LatelyCount(type);
        QCOMPARE(Run(6, type, params), QString());
        QCOMPARE(asked, 1);
        QCOMPARE(shown, orientation);
        QCOMPARE(done.count(), 1);
        QCOMPARE(UsersLog(logText), logged + 1);
        // An empty recentTitle means that the printout must not add a recent entry. Of these
        // commands only 109 has a title.
        QCOMPARE(LatelyCount(type), recent + (recentTitle.isEmpty() ? 0 : 1));
        if (!recentTitle.isEmpty())
            QCOMPARE(LastLately(type)->GetName(), recentTitle);
    }

    // With the shipped starter materials in the catalogue, a project's first instance of a series
    // gives that series one project material per material type, priced from the starter material;
    // a second instance adds none. When they cannot be written, the instance is not stored either.
    void FirstInstanceOfASeriesTakesTheStarterMaterials()
    {
        QJsonObject shipped;
        XInfo read;
        QVERIFY2(qav::XLocalBaseData::Read(shipped, read), qPrintable(read.GetInfo()));
        auto array = [&shipped](const char* key) { return shipped.value(QLatin1String(key)).toArray(); };
        // The parts are stored in the order in which they build on each other: types, their
        // parameters, materials, then the materials' values. The chain stops at the first failure,
        // so info still holds that failure's message.
        XInfo info;
        QVERIFY2(material::XMaterialTypeService::GetService().SaveByJsonArray("e1", array("materialTypeList"), info)
                     && material::XMaterialParamService::GetService().SaveByJsonArray(array("materialParamList"), info)
                     && material::XMaterialService::GetService().SaveByJsonArray("e1", array("materialList"), info)
                     && material::XMaterialParamValueService::GetService().SaveByJsonArray(array("materialParamValueList"), info),
                 qPrintable(info.GetInfo()));
        qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
        // Loads the catalogue just stored into the signed-in enterprise object. The lists have to
        // be there before 110 runs, and they are emptied again at the end of the test.
        customer::XEnterpriseService::GetService().QueryParam({enterprise}, qav::core::XBeanTool::InitLoadMap({"mt", "mtp", "m", "mpv"}));
        QCOMPARE(qav::XLocalBaseData::StarterMaterials(enterprise->GetMaterialList()).size(), 10);
        const QString project = AddProject(QStringLiteral("N"));
        const QString job = AddJob(project, QStringLiteral("J"));
        // init() keeps the id of the window type but not that of its series, so it is read back
        // from the window type's row.
        const QString series = db_.Scalar(QStringLiteral("SELECT series_id FROM tb_window_type WHERE id='%1'").arg(windowTypeId_)).toString();
        const QString table = produce::XProjectMaterialService::GetService().GetTableName();
        const QString instances = doorwindow::XDoorWindowService::GetService().GetTableName();
        const QString ofSeries = QStringLiteral("project_id='%1' AND series_id='%2'").arg(project, series);
        XModalHook::Scope scope([](const XModalHook::Request& request) -> QVariant { return PickFirst(request); });

        const QString told = Run(2, 110, {{"curEntityId", job}});
        // The told text contains the number of materials taken over, ten, the same as the starter
        // set counted above and the rows counted below.
        QVERIFY2(told.contains(QStringLiteral("入门物品10种")), qPrintable(told));
        QCOMPARE(Rows(table, ofSeries), 10);
        QCOMPARE(Rows(table, ofSeries + QStringLiteral(" AND is_def=1 AND is_enable=1")), 10);
        // The frame's bar at its price and stock length, the glass at its price a square metre.
        const QString frame = qav::entity::material::XMaterialEntity().GetTableName();
        // Finds the project's price through the material's code, since the ids differ from run to
        // run. A missing row gives 0.0, which none of the expected prices is.
        const auto price = [&](const QString& code) {
            return db_.Scalar(QStringLiteral("SELECT pm.unit_price FROM %1 pm JOIN %2 m ON m.id=pm.material_id WHERE %3 AND m.code='%4'")
                                  .arg(table, frame, QStringLiteral("pm.project_id='%1'").arg(project), code))
                .toDouble();
        };
        QCOMPARE(price(QStringLiteral("RM-PKK60")), 96.0);
        QCOMPARE(price(QStringLiteral("RM-BL22")), 95.0);
        // QCOMPARE compares doubles with a small relative tolerance, so a stored 0.04 need not
        // match to the last bit.
        QCOMPARE(price(QStringLiteral("RM-MFJ300")), 0.04);

        CloseViews();
        // The series already has its materials in this project, so the second instance must be
        // stored without a word about them: two instances, still ten materials.
        QVERIFY(!Run(2, 110, {{"curEntityId", job}}).contains(QStringLiteral("入门物品")));
        QCOMPARE(Rows(instances, QStringLiteral("engineering_id='%1'").arg(job)), 2);
        QCOMPARE(Rows(table, ofSeries), 10);

        // Another project whose materials cannot be stored gets no instance either.
        CloseViews();
        // A new project is needed here. In the first one the series has its materials already, so
        // nothing would be inserted and the refusal below could not strike.
        const QString other = AddProject(QStringLiteral("O"));
        const QString otherJob = AddJob(other, QStringLiteral("K"));
        // The condition is one that holds for every row, written to suit each database, so any
        // project material is refused.
        QVERIFY(qav::test::Refuse(db_, table, QStringLiteral("INSERT"), db_.GetIsMySql() ? QStringLiteral("1=1") : QStringLiteral("1")));
        const QString refused = Run(2, 110, {{"curEntityId", otherJob}});
        QVERIFY(qav::test::DropRefusal(db_, table));
        QVERIFY2(refused.contains(QStringLiteral("refused")), qPrintable(refused));
        // Both counts are zero: the instance and its materials are stored together or not at all.
        QCOMPARE(Rows(instances, QStringLiteral("engineering_id='%1'").arg(otherJob)), 0);
        QCOMPARE(Rows(table, QStringLiteral("project_id='%1'").arg(other)), 0);
        // The enterprise object outlives this test, while the next init() resets the tables. Lists
        // left in it would describe materials that are no longer stored.
        enterprise->SetMaterialList({});
        enterprise->SetMaterialTypeList({});
    }
};

// Creates the application object that the widgets need and runs the private slots in the order
// they are declared. The moc file is included below because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TstXCommandAnalyzingJobs)
#include "tst_x_command_analyzing_jobs.moc"
