// Tests of the command dispatcher in a real main window: the buffer, privileges, the plug-in
// branch, opening views once with recent entries, the task-flow badges and the print previews.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include <QScopeGuard>
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/entity/ui/x_lately_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/plugin/x_plugin.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/jxc/x_collection_service.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "api_cpp/service/ui/x_lately_service.h"
#include "api_cpp/service/ui/x_system_log_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/print/x_base_print.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "ui/view/basics/x_users_message_view.h"
#include "ui/view/jxc/x_apply_cost_view.h"
#include "ui/view/jxc/x_examine_view.h"
#include "ui/view/project/x_create_project_view.h"
#include "ui/view/x_view_test.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "ui/view/produce/x_custom_optimize_edit_view.h"
#include "ui/view/produce/x_custom_optimize_view.h"
#include "ui/view/produce/x_optimize_slab_edit_view.h"
#include "ui/view/produce/x_optimize_slab_view.h"
#include "ui/view/produce/x_semi_finished_type_view.h"
#include "ui/view/produce/x_semi_finished_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "x_dispatcher_test_support.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_payment_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/jxc/x_payment_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "ui/print/x_semi_finished_material_detials_print.h"
#include "ui/view/jxc/x_apply_cost_item_view.h"
#include "ui/view/material/x_material_extend_unit_view.h"
#include "api_cpp/service/material/x_material_service.h"
#include "ui/statusbar/x_main_statusbar.h"
#include <QProgressBar>
#include "ui/view/jxc/x_warehouse_location_view.h"
#include "ui/view/produce/x_project_material_price_tracking_view.h"
#include <QApplication>
#include <QDialog>
#include <QAbstractButton>
#include <QMessageBox>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include "ui/view/basics/x_users_view.h"
#include <QThread>
#include <QtTest>
#include <memory>

using qav::core::XCommandAnalyzing;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;

namespace {

// A plug-in that records the types it receives; with `nested` set it runs that command through
// the dispatcher from inside its own command, as a ribbon command would (origin 1).
class XRecordingPlugin : public qav::plugin::XPlugin
{
public:
    // Records the type before anything else, so a type shows up in the list even when the nested
    // run below misbehaves. The outer command ends with a false function result and a null view,
    // which leaves nothing for the dock to show.
    qav::ui::view::XBaseView* Begin(int commandType, const QMap<QString, QVariant>&, XInfo& info) override
    {
        types << commandType;
        // Both fields must be set for the nested run; with the default nested of 0 the plug-in
        // only records. The nested command starts while the outer one is still being handled, so
        // it falls well within the buffer time and would get the refusal text if nested commands
        // were buffered.
        if (nested && dispatcher) {
            // A separate XInfo keeps the nested command's text apart from the outer command's, so
            // a test can tell which of the two was refused.
            XInfo inner;
            dispatcher->Begin(1, nested, {}, inner);
            nestedInfo = inner.GetInfo();
        }
        info.SetIsFunResult(false);
        return nullptr;
    }
    // Types in order of arrival, one element per call; a type outside the plug-in's block leaves
    // no element here.
    QList<int> types;
    int nested = 0;
    // Borrowed from the main window; the plug-in does not delete it.
    XCommandAnalyzing* dispatcher = nullptr;
    // Overwritten by each nested run, so after several commands it holds the text of the last one.
    QString nestedInfo;
};

// A plug-in view; `fails` makes its start fail with a message.
class XPluginView : public qav::ui::view::XBaseView
{
    Q_OBJECT
public:
    // The fixed type 10000001 is the one PluginViews runs: a block beginning at 10000000 plus an
    // offset of 1. In fails(fails) the outer name is the member and the inner one the
    // constructor's parameter.
    XPluginView(bool fails, QWidget* parent) : XBaseView(10000001, parent), fails(fails) {}
    // Reports failure in two ways at once: the text goes into info and the return value is false.
    // The title is set in both cases, so a failing view differs from a working one only by its
    // message and result.
    bool InitUiAndData(XInfo& info) override
    {
        if (fails)
            info.Append(QStringLiteral("plug-in view failed"));
        SetTitle(QStringLiteral("plug-in"));
        return !fails;
    }
    bool fails;
};

// A plug-in that hands out its view.
class XViewPlugin : public qav::plugin::XPlugin
{
public:
    // Makes a new parentless view at each call and keeps no pointer to it; whoever receives the
    // view has to take it over. The type and the parameters are ignored, so any type within the
    // block gives the same kind of view. The function result is true here, unlike in
    // XRecordingPlugin, which returns no view.
    qav::ui::view::XBaseView* Begin(int, const QMap<QString, QVariant>&, XInfo& info) override
    {
        info.SetIsFunResult(true);
        return new XPluginView(fails, nullptr);
    }
    // Read at each Begin and copied into the view, so a test can switch it between two commands
    // without making a new plug-in; views already handed out keep their old value.
    bool fails = false;
};

// A form that records the pages it is asked to draw.
class XRecordingPrint : public qav::core::XBasePrint
{
public:
    explicit XRecordingPrint(int pages) : pages_(pages) {}
    // The page count reaches the base class here and not in the constructor, so InitData has to
    // run before the form is painted.
    bool InitData(XInfo&) override
    {
        SetSumPage(pages_);
        return true;
    }
    // Paints nothing and notes the page number, which counts from 1. The list therefore shows both
    // which pages were asked for and in what order.
    void Draw(QPrinter*, QPainter&, int page) override { drawn << page; }
    QList<int> drawn;

private:
    int pages_;
};

// A semi-finished details form that records what it is asked to draw.
class XRecordingSemiFinishedPrint : public qav::ui::print::XSemiFinishedMaterialDetialsPrint
{
public:
    // The base gets a null pointer, an empty text and 0, because the painting test needs no
    // project data. The page count is set right in the constructor, so this form can be painted
    // without an InitData call.
    explicit XRecordingSemiFinishedPrint(int pages) : XSemiFinishedMaterialDetialsPrint(nullptr, QString(), 0)
    {
        SetSumPage(pages);
    }
    // The two overrides split the record by way of drawing: merged collects page numbers, sheets
    // counts calls. A wrong branch shows up as an entry in the list or count that should have
    // stayed empty.
    void DrawMerge(QPrinter*, QPainter&, int page) override { merged << page; }
    void DrawSeparate(QPrinter*, QPainter&) override { ++sheets; }
    QList<int> merged;
    int sheets = 0;
};

// Counts the pages printed into `printer` through a PDF file.
int PdfPages(const QString& file)
{
    // Runs the command line tool pdfinfo, which must be on the search path of the machine that
    // runs the tests. If it cannot start, waitForFinished returns false and the result is -1.
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {file});
    // Waits at most 20 seconds. The result -1 cannot be mistaken for a page count, so a comparison
    // with 1 or 2 pages fails as it should, and so does a check for at least 1.
    if (!pdfinfo.waitForFinished(20000))
        return -1;
    const QString out = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    // Takes the number after the label: for a line such as "Pages:   2", mid(6) drops the six
    // characters of the label, trimmed leaves "2" and the result is 2.
    for (const QString& line : out.split('\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    // Reached when the output has no such line, for example because the PDF was never written.
    return -1;
}

} // namespace

// Holds one database, one main window and one signed-in user for the whole run. Qt Test runs the
// private slots in the order they are declared, so log rows, granted privileges, recent entries
// and task flows left by one test are seen by the next. Most tests therefore compare with a count
// taken at their start; those that expect an absolute count depend on their place in the order.
class TstXCommandAnalyzing : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    // Declared after the database, so the window is destroyed first even without cleanupTestCase;
    // its views and dispatcher can still reach their tables while they close.
    std::unique_ptr<qav::ui::XMainWindow> window_;
    // Owned by the window and taken from it in initTestCase; the pointer is of no use once the
    // window has been reset.
    XCommandAnalyzing* dispatcher_ = nullptr;

    // Runs one command and returns the text it told; an empty string means that the command said
    // nothing. Tests that also need the type of the message call Begin on the dispatcher with an
    // XInfo of their own instead.
    QString Run(qav::core::XCommandOrigin origin, qav::core::XCommandType type, const QVariantMap& params = {})
    {
        return qav::test::RunCommandNow(dispatcher_, origin, type, params);
    }
    // Lets the buffer open again before the next command.
    static void Settle() { qav::test::WaitPastCommandBuffer(); }
    // Number of recent entries of one command type. Tests take it before and after a command, so
    // the difference shows whether the command was recorded, whatever earlier tests left in the
    // list.
    int LatelyCount(qav::core::XCommandType type) const { return qav::test::LatelyCountOf(type); }
    int SystemLogCount(const QString& content) const
    {
        // Both placeholders are filled in one arg call, so a percent sign inside the text is not
        // taken for a further placeholder. The comparison is exact: a log line with a longer text
        // is not counted.
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE content = '%2'")
                              .arg(qav::service::ui::XSystemLogService::GetService().GetTableName(), content))
            .toInt();
    }
    // Grants the signed-in user every privilege that lists `type`.
    static void Grant(qav::core::XCommandType type) { qav::test::GrantCommand(type); }
    int Projects(const QString& name) const
    {
        // Counts stored rows and not open tabs, so a project that was created or deleted only on
        // the screen would be noticed.
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE name = '%2'")
                              .arg(qav::service::customer::XProjectService::GetService().GetTableName(), name))
            .toInt();
    }
    QString ProjectId(const QString& name) const
    {
        // Gives an empty string when no project has this name; the tests with seeded projects use
        // that to store theirs once and share it between their data rows.
        return db_.Scalar(QStringLiteral("SELECT id FROM %1 WHERE name = '%2'")
                              .arg(qav::service::customer::XProjectService::GetService().GetTableName(), name))
            .toString();
    }
    // User-log lines that begin with `content` (a line about a record names the record after it).
    int UsersLogCount(const QString& content) const
    {
        // In the pattern, %2 is the placeholder and the percent sign after it is the SQL wildcard:
        // the text 价格追踪 becomes LIKE '价格追踪%'. An empty text would leave the bare wildcard and
        // match every row, so callers skip the count when no log line is expected.
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE content LIKE '%2%'")
                              .arg(qav::service::ui::XUsersLogService::GetService().GetTableName(), content))
            .toInt();
    }
    // Status-bar task bars that have shown `title`'s progress.
    int ProgressBars(const QString& title) const
    {
        // A bar belongs to a title when its format begins with the title and a colon. The colon
        // keeps a title from matching a longer one that merely begins with the same words.
        int n = 0;
        for (const QProgressBar* bar : window_->GetMainStatusBar()->GetTaskBars())
            n += bar->format().startsWith(title + QStringLiteral(":")) ? 1 : 0;
        return n;
    }
    QString Badge(qav::core::XCommandType type) const
    {
        // A type without a label gives the map's default, an empty string, so "no badge" and
        // "badge cleared" are both checked by comparing with QString().
        return window_->GetMainMenuTab()->GetLabelMap().value(type);
    }

private slots:
    // The order of the steps matters: the database comes first, then the signed-in user and
    // enterprise, then the stored task flows, and the window last, because the window and its
    // dispatcher read all of these while they are being built.
    void initTestCase()
    {
        // Registers the two type names as they are written in signal signatures, so that queued
        // connections and signal spies can find them by name and copy the arguments.
        qRegisterMetaType<qav::core::XCommandOrigin>("qav::core::XCommandOrigin");
        qRegisterMetaType<qav::core::XCommandType>("qav::core::XCommandType");
        QString why;
#ifdef QAV_TEST_MYSQL
        // The database is chosen when the tests are built. The tests that install triggers ask db_
        // at run time which of the two it is, as the SQL differs.
        const qav::core::XDataSourceType type = qav::core::XDST_MYSQL;
#else
        const qav::core::XDataSourceType type = qav::core::XDST_SQLITE;
#endif
        // Opened before the check, so that why is already filled when the failure message is put
        // together. The list names the entities whose tables the test database gets; a test that
        // brings in a command working on another entity needs that entity added here.
        const bool opened = db_.Open(type, QStringLiteral("dispatcher"),
                          {"XUiConfigEntity", "XLatelyEntity", "XSystemLogEntity", "XUsersLogEntity",
                           "XTaskFlowEntity", "XPrintTemplateEntity", "XPrintWidgetEntity", "XProjectEntity",
                           "XCollectionEntity", "XEngineeringEntity", "XDoorWindowEntity", "XDoorWindowParamValueEntity",
                           "XDoorWindowProposeParamValueEntity", "XDoorWindowImgEntity", "XRepeatMaterialSelectEntity",
                           "XAloneMaterialSelectEntity", "XWindowTypeDrawEntity", "XMaterialPlanEntity", "XBatchEntity",
                           "XProcessDrawEntity", "XProcessDrawImgEntity", "XProcessDrawParamValueEntity",
                           "XOptimizeEntity", "XProjectMaterialEntity", "XProjectParamEntity", "XProjectCostEntity",
                           "XProjectUnitPriceEntity", "XEnterpriseEntity", "XUsersEntity", "XMaterialEntity",
                           "XMaterialTypeEntity", "XOptimizeSlabEntity", "XOptimizeSlabDemandEntity",
                           "XOptimizeSlabOddmentsEntity", "XSemiFinishedTypeEntity", "XSemiFinishedEntity",
                           "XWindowTypeEntity", "XSeriesEntity", "XInStorageEntity", "XOutStorageEntity",
                           "XApplyCostEntity", "XPaymentEntity", "XReturnsExchangesEntity", "XStrCommandUsersEntity",
                           "XCustomerEntity", "XStorageEntity", "XShelfEntity", "XJxcClassifyEntity",
                           "XInStorageItemEntity", "XWarehouseLocationEntity", "XApplyCostItemEntity"},
                          &why);
        QVERIFY2(opened, qPrintable(why));
        // Fixes the language before any window text is made. Many tests compare titles and
        // messages with literal Chinese texts, which would not match under another language
        // setting.
        XLanguage::LANGUAGE_TYPE = 0;
        qav::XApplication& app = qav::X_APPLICATION;
        // The user and the enterprise are plain pointers in the global application object. They
        // are released by ReleaseSignedIn at the end and not by the window.
        app.users = new qav::entity::basics::XUsersEntity(QStringLiteral("u1"), QStringLiteral("user"));
        app.enterprise = new qav::entity::customer::XEnterpriseEntity(QStringLiteral("u1"), QStringLiteral("E"));
        app.enterprise->SetId(QStringLiteral("e1"));
        // The enterprise client with design and purchase-sale-inventory: the ribbon has the buttons
        // that carry the task-flow badges (800, 803, 805).
        app.moduleFlags = 0x1 | 0x10;
        app.clientType = 2;
        // The system log is set up before the window exists, so lines written while the dispatcher
        // is being built are stored too; BadgesCountOpenFlowsOnce counts one of them.
        qav::service::ui::XSystemLogService::GetService().SetInit(QStringLiteral("e1"), qav::core::XLL_Debug);
        // Four flows, one of each type: 0 and 4 give the 2 on badge 803, 6 gives the 1 on badge
        // 805, and 5 reaches no badge. They are stored before the window is made because the
        // dispatcher does its first count during construction. A flow added or removed here
        // changes the numbers in the badge and examination tests.
        auto& flows = qav::service::jxc::XTaskFlowService::GetService();
        for (int taskType : {0, 4, 6, 5})
            QVERIFY(flows.Create(QStringLiteral("e1"), QStringLiteral("u1"), qav::core::XTaskType(taskType), QString()));
        // Made only now, when the globals and the tables it reads are ready; a null parent makes
        // it a top-level window owned by this pointer alone.
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        dispatcher_ = window_->GetCommandAnalyzing();
        QVERIFY(dispatcher_);
        window_->show();
        // Some tests grab the screen or ask whether a dialog or the window is visible, so the run
        // waits until the window system has really shown the window.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // The window goes first: its open views may still point to the user and the enterprise, which
    // are released in the second step.
    void cleanupTestCase()
    {
        window_.reset();
        qav::test::ReleaseSignedIn();
    }
    // Qt Test calls this before every test function and before every data row. It lets the buffer
    // time of the previous test run out, which is why many tests start with a Run that has no
    // Settle before it.
    void init() { Settle(); }

    void BufferRefusesOutsideCommandsWithin200Ms()
    {
        // The text of a refused command; all refusals in this test are recognised by it.
        const QString frequent = XLanguage::Tr(1379);
        Grant(406); // a command that does nothing and writes nothing
        // The clock runs from just before the first command, so the later waits can be aimed at a
        // moment counted from there and not from the end of the previous wait.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(Run(1, 406), QString());
        QTest::qWait(100);
        // About 100 ms after the first command, well within the 200 ms.
        QCOMPARE(Run(1, 406), frequent);
        // Waits for the rest up to 250 ms; with 105 ms gone that is 145 ms. The refused command at
        // 100 ms must not restart the buffer: if it did, the buffer would stay closed until about
        // 300 ms and the next command would be refused as well.
        QTest::qWait(int(250 - clock.elapsed()));
        QCOMPARE(Run(1, 406), QString());

        Settle();
        QCOMPARE(Run(1, 406), QString());
        // Only 10 ms after an accepted outside command, so the pass on the next line is due to
        // origin 0 and not to time.
        QTest::qWait(10);
        QCOMPARE(Run(0, 406), QString()); // origin 0 passes and closes the buffer again
        QTest::qWait(100);
        // Some 110 ms after the first command. An origin 0 command that had cleared the buffer
        // would let this one through.
        QCOMPARE(Run(1, 406), frequent);
        Settle();
        QCOMPARE(Run(7, 406), QString()); // the command dock's links are buffered like the others
        QCOMPARE(Run(7, 406), frequent);

        // A command 200 ms after the previous one passes even when the event loop was too busy
        // to run the buffer's timer in between, as after a view that took long to open.
        Settle();
        QCOMPARE(Run(1, 406), QString());
        // Sleeps without handling events, in contrast to QTest::qWait, so no timer of this thread
        // can fire meanwhile. The command can pass only if the elapsed time itself is taken into
        // account.
        QThread::msleep(250);
        QCOMPARE(Run(1, 406), QString());
    }

    void TypesPrivilegesAndPluginBlocks()
    {
        // Type 0 answers with a text of its own, whereas the unknown type 50 further down tells
        // the user nothing and only leaves a log line.
        QCOMPARE(Run(1, 0), QStringLiteral("未定义命令类型"));
        Settle();
        const QString unresolved = QStringLiteral("x_command_analyzing::Begin，未解析的命令类型：");
        // Taken before the command, because the check is for exactly one additional row.
        const int logged = SystemLogCount(unresolved + QStringLiteral("50"));
        // The information lines reach the program's log (the day's file) as well as the system log.
        static QStringList* infoLines = nullptr;
        QStringList lines;
        // The message handler must be a plain function pointer, so its lambda may not capture
        // anything. It reaches the local list through this static pointer, which has to be reset
        // before the list goes out of scope.
        infoLines = &lines;
        // While it is installed, information messages go into the list and all other messages are
        // dropped. The returned previous handler must be put back, or the messages of later tests
        // would be lost.
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (infoLines && type == QtInfoMsg)
                infoLines->append(text);
        });
        QCOMPARE(Run(1, 50), QString());
        Settle();
        // Runs 825 without any parameters. Its answer is not compared; what counts is the log line
        // about the missing or wrong parameters, looked for below.
        Run(1, 825);
        Settle();
        Run(1, 405, {{QStringLiteral("curEntityId"), QStringLiteral("no-such-material")}});
        // Restored before the checks. A failing check leaves the function at once, and the handler
        // would otherwise go on writing into a list that no longer exists.
        qInstallMessageHandler(previous);
        infoLines = nullptr;
        QCOMPARE(SystemLogCount(unresolved + QStringLiteral("50")), logged + 1);
        // Compares the ends of the lines, so that whatever a log line carries in front of its text
        // does not matter. On a failure all collected lines are printed.
        for (const QString& expected : {unresolved + QStringLiteral("50"), QStringLiteral("没有参数或数据类型不正确"),
                                        QStringLiteral("查看材料参数值时未查询到材料实体")})
            QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.endsWith(expected); }),
                     qPrintable(expected + QStringLiteral(" not in ") + lines.join(QStringLiteral(" | "))));

        // A listed type needs the user's privilege even when its view is already open.
        const auto& map = qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
        QVERIFY(!map.isEmpty());
        // The first command of the privilege with the lowest key. So far this user has been
        // granted only what lists 406, so this type must not share a privilege with 406, or the
        // refusal expected below would not come.
        const qav::core::XCommandType listed = map.first().first();
        Settle();
        QCOMPARE(Run(1, listed), XLanguage::Tr(507));

        XRecordingPlugin plugin;
        const int begin = 10000000;
        plugin.SetCommandTypeBegin(begin);
        // The plug-in runs the unresolved type 50 from inside each of its commands. The count of
        // rows for 50 was compared above, before these extra runs.
        plugin.nested = 50;
        plugin.dispatcher = dispatcher_;
        qav::X_APPLICATION.pluginList = {&plugin};
        // Tries both ends of the block and the first type after it. A plug-in's block holds 10000
        // types: 10000000 and 10009999 belong to it, 10010000 does not.
        for (int type : {begin, begin + 9999, begin + 10000}) {
            Settle();
            Run(1, type);
        }
        // The list holds the address of a local object, so it is emptied before the first check
        // that could leave the function early.
        qav::X_APPLICATION.pluginList.clear();
        QCOMPARE(plugin.types, (QList<int>{begin, begin + 9999}));
        // The plug-in's own command through the dispatcher ran, not refused by the buffer.
        QCOMPARE(plugin.nestedInfo, QString());
        // The two rows show the two routes: a type within the block goes to the plug-in and leaves
        // no "unresolved" line, the type just after the block is treated like any unknown type and
        // logged once.
        QCOMPARE(SystemLogCount(unresolved + QString::number(begin + 9999)), 0);
        QCOMPARE(SystemLogCount(unresolved + QString::number(begin + 10000)), 1);
    }

    void PluginViews()
    {
        auto* views = window_->GetViewDockwidget();
        XViewPlugin plugin;
        plugin.SetCommandTypeBegin(10000000);
        qav::X_APPLICATION.pluginList = {&plugin};
        // Tabs and recent entries left by earlier tests are taken as the baseline, so the checks
        // do not depend on how many there are.
        const int tabs = views->GetViewList().size();
        const int entries = qav::service::ui::XLatelyService::GetService().GetItemList().size();
        // A view whose start fails: no tab, the dock tells its message, nothing is read of it afterwards.
        plugin.fails = true;
        QStringList told;
        // The lambda writes into a local list, so the connection is kept and cut again right after
        // the command; a message sent by a later test would otherwise reach a list that is gone.
        auto connection = connect(views, &qav::ui::dockwidget::XViewDockwidget::SendCommandMsg, this,
                                  [&told](XInfo& message) { told << message.GetInfo(); });
        // The command itself answers with nothing. The failure text travels through the dock's own
        // signal, so it is checked in told.
        QCOMPARE(Run(1, 10000001), QString());
        disconnect(connection);
        QCOMPARE(told, QStringList{QStringLiteral("plug-in view failed")});
        QCOMPARE(views->GetViewList().size(), tabs);
        // A view that starts: one tab; again: the open tab is closed and the new view added.
        plugin.fails = false;
        Settle();
        Run(1, 10000001);
        // One more tab than before proves that the failed attempt left none behind.
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        auto* first = views->GetCurrentView();
        QVERIFY(qobject_cast<XPluginView*>(first));
        Settle();
        Run(1, 10000001);
        // The count stays at tabs + 1 because the new view takes the place of the old one. The
        // pointer first is not touched after the second command, since the view it named has been
        // closed.
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        QVERIFY(qobject_cast<XPluginView*>(views->GetCurrentView()));
        views->TabClose(views->GetCurrentIndex());
        qav::X_APPLICATION.pluginList.clear();
        // Three plug-in commands, one failing and two working, have added no recent entry.
        QCOMPARE(qav::service::ui::XLatelyService::GetService().GetItemList().size(), entries);
    }

    // New jobs open their lists through a nested command that the buffer lets pass; the welcome
    // page (origin 4) reloads an open list, the ribbon (origin 1) only brings it forward; a job's
    // editor opens once.
    void OptimisationListsAndEditors()
    {
        // The new-job commands run the list commands inside themselves, so the types of the lists
        // and editors need their privileges as well as those of the buttons.
        for (qav::core::XCommandType type : {10034, 10020, 10028, 10035, 10029, 10030})
            Grant(type);
        auto* views = window_->GetViewDockwidget();
        // New jobs are stored under the name Tr(2), so counting rows of that name shows whether a
        // command really stored a job.
        const QString table = QStringLiteral("SELECT COUNT(*) FROM tb_optimize WHERE name = '%1'").arg(XLanguage::Tr(2));
        const int jobs = db_.Scalar(table).toInt();
        const int tabs = views->GetViewList().size();
        const int recent = LatelyCount(10020);
        Settle();
        // Only the buffer's refusal is ruled out here: a nested command refused as too frequent
        // would bring that text into the answer. Other text in the answer does not matter.
        QVERIFY(!Run(1, 10034).contains(XLanguage::Tr(1379)));
        QCOMPARE(db_.Scalar(table).toInt(), jobs + 1);
        auto* list = qobject_cast<qav::ui::view::XCustomOptimizeView*>(views->GetCurrentView());
        QVERIFY(list);
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        // The recent entry belongs to 10020, the list, and not to 10034, the button that was
        // pressed.
        QCOMPARE(LatelyCount(10020), recent + 1);
        const int shown = list->GetCache().size();
        QVERIFY(shown >= 1);
        Settle();
        Run(4, 10034); // reloaded: the second job is in the list, still one tab
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        // The same list object now holds one more job, so it was reloaded in place and not
        // replaced by a new view.
        QCOMPARE(list->GetCache().size(), shown + 1);
        Settle();
        Run(1, 10034); // brought forward only
        // The cache still has shown + 1 entries, so the open list was not read again; the count of
        // recent entries is unchanged too, as no view was added.
        QCOMPARE(list->GetCache().size(), shown + 1);
        QCOMPARE(LatelyCount(10020), recent + 1);

        const QString jobId = list->GetCache().first()->GetId();
        Settle();
        QCOMPARE(Run(1, 10028, {{QStringLiteral("curEntityId"), jobId}}), QString());
        QVERIFY(qobject_cast<qav::ui::view::XCustomOptimizeEditView*>(views->GetCurrentView()));
        // The editor is identified by the job's id. This is what lets the second command with the
        // same id find the open tab and answer 489.
        QCOMPARE(views->GetCurrentView()->GetEntityId(), jobId);
        Settle();
        QCOMPARE(Run(1, 10028, {{QStringLiteral("curEntityId"), jobId}}), XLanguage::Tr(489));
        // The list and one editor: the second request for the same job added no tab.
        QCOMPARE(views->GetViewList().size(), tabs + 2);
        Settle();
        QCOMPARE(Run(1, 10028, {{QStringLiteral("curEntityId"), QStringLiteral("none")}}), XLanguage::Tr(10064));

        // Sheet jobs: the list, a stored job's editor once, a missing job without a handed one.
        Settle();
        Run(1, 10035);
        auto* slabs = qobject_cast<qav::ui::view::XOptimizeSlabView*>(views->GetCurrentView());
        QVERIFY(slabs);
        QVERIFY(!slabs->GetCache().isEmpty());
        const QString slabId = slabs->GetCache().first()->GetId();
        Settle();
        QCOMPARE(Run(1, 10030, {{QStringLiteral("curEntityId"), slabId}}), QString());
        QVERIFY(qobject_cast<qav::ui::view::XOptimizeSlabEditView*>(views->GetCurrentView()));
        Settle();
        QCOMPARE(Run(1, 10030, {{QStringLiteral("curEntityId"), slabId}}), XLanguage::Tr(489));
        Settle();
        QCOMPARE(Run(1, 10030, {{QStringLiteral("curEntityId"), QStringLiteral("none")}}), XLanguage::Tr(10064));
        // Four tabs in all: the bar list, a bar editor, the sheet list and a sheet editor. The two
        // requests for a missing job left nothing behind.
        QCOMPARE(views->GetViewList().size(), tabs + 4);
        // A new bar job still asks to be optimised, so its editor opens changed: closed unsaved.
        XModalHook::Scope discard([](const XModalHook::Request& request) -> QVariant {
            // Answers a message box by clicking the button with the destructive role, which
            // discards the changes. The scope lives until the end of the function, so it covers
            // the closing loop below; without an answer a box would stop the run.
            if (auto* box = qobject_cast<QMessageBox*>(request.object))
                for (QAbstractButton* button : box->buttons())
                    if (box->buttonRole(button) == QMessageBox::DestructiveRole)
                        button->click();
            return QVariant();
        });
        // Closes from the last tab backwards, so the indexes of the tabs still to be closed do not
        // shift. It stops at tabs, which leaves the tabs of earlier tests alone.
        for (int i = views->GetViewList().size() - 1; i >= tabs; --i)
            QVERIFY(views->TabClose(i));
    }

    // Bar optimisation records: opened by id or by the material plan a view hands over, printed
    // together with one log line and one recent entry each; missing ones say so.
    void OptimisationRecordsOpenAndPrint()
    {
        for (qav::core::XCommandType type : {210, 214})
            Grant(type);
        auto& service = qav::service::produce::XOptimizeService::GetService();
        // Two records that differ only in plan and name. The test opens the second one by its
        // plan, so a lookup that simply took the first record would be noticed.
        qav::entity::produce::XOptimizeEntity first(QStringLiteral("e1"), QStringLiteral("plan1"), QStringLiteral("R1"),
                                                    6000, 4, 200, false, true);
        qav::entity::produce::XOptimizeEntity second(QStringLiteral("e1"), QStringLiteral("plan2"), QStringLiteral("R2"),
                                                     6000, 4, 200, false, true);
        XInfo saved;
        QVERIFY(service.Save(&first, false, saved) && service.Save(&second, false, saved));
        auto* views = window_->GetViewDockwidget();
        const int tabs = views->GetViewList().size();
        Settle();
        QCOMPARE(Run(6, 214, {{QStringLiteral("materialPlanId"), QStringLiteral("plan2")}}), QString());
        // Found by the plan but identified by the record's own id. The next command, which passes
        // that id, therefore meets the same tab and gets 489.
        QCOMPARE(views->GetCurrentView()->GetEntityId(), second.GetId());
        // An absolute count: it holds because no earlier test opens a record through 214.
        QCOMPARE(LatelyCount(214), 1);
        Settle();
        QCOMPARE(Run(1, 214, {{QStringLiteral("curEntityId"), second.GetId()}}), XLanguage::Tr(489));
        Settle();
        QCOMPARE(Run(1, 214, {{QStringLiteral("curEntityId"), QStringLiteral("none")}}), XLanguage::Tr(10064));
        Settle();
        // The typed form with one word only, so the command cannot name a record and answers with
        // 10076.
        QCOMPARE(Run(3, 214, {{QStringLiteral("p0"), QStringLiteral("P")}}), XLanguage::Tr(10076));
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        views->TabClose(views->GetCurrentIndex());

        QTemporaryDir dir;
        // The PDF lies in a temporary directory that is removed with its object, so the page count
        // has to be read before the function ends.
        const QString pdf = dir.filePath(QStringLiteral("records.pdf"));
        bool asked = false;
        {
            // Takes the place of the modal print preview, which would otherwise wait for a user.
            // It lets the preview widget print, so the real drawing code runs and its pages end up
            // in a file that can be counted.
            XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
                auto* dialog = qobject_cast<QPrintPreviewDialog*>(request.object);
                if (!dialog)
                    return 0;
                asked = true;
                // Has to be set before print is called. With a name ending in .pdf, Qt writes the
                // output as a PDF file and needs no real printer.
                dialog->printer()->setOutputFileName(pdf);
                if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
                    preview->print();
                return 0;
            });
            // The spy counts SendAddJy for this one command: two records are printed, the signal
            // comes once.
            QSignalSpy done(dispatcher_, &XCommandAnalyzing::SendAddJy);
            Settle();
            // The record in curEntityId and those in entitIdList are printed together, here one
            // from each. The two recent entries checked below come from this single command.
            QCOMPARE(Run(6, 210, {{QStringLiteral("curEntityId"), first.GetId()},
                                  {QStringLiteral("entitIdList"), QVariantList{second.GetId()}}}),
                     QString());
            QVERIFY(asked);
            QCOMPARE(done.count(), 1);
        }
        QCOMPARE(LatelyCount(210), 2);
        // The number of pages depends on the layout of the records, so only the existence of a
        // page is checked; a missing file gives -1 and fails.
        QVERIFY(PdfPages(pdf) >= 1);
        asked = false;
        {
            // This hook notes a modal request of any kind, so a question or a message box would be
            // noticed as well as a preview.
            XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant {
                asked = true;
                return 0;
            });
            Settle();
            // A list of unknown ids is passed over without a word, whereas the typed form that
            // follows tells the user that no record was found.
            QCOMPARE(Run(6, 210, {{QStringLiteral("entitIdList"), QVariantList{QStringLiteral("none")}}}), QString());
            Settle();
            QCOMPARE(Run(3, 210, {{QStringLiteral("p0"), QStringLiteral("P")}, {QStringLiteral("p1"), QStringLiteral("B")},
                                  {QStringLiteral("p2"), QStringLiteral("R1")}}),
                     QStringLiteral("未查询到优化单"));
        }
        QVERIFY(!asked); // nothing found: no preview
    }

    // Sheet plans are keyed by the batch or job id with the material id; an id that finds
    // nothing opens no plan (and no crash). The semi-finished types open once with their entry.
    void SheetPlansAndSemiFinishedTypes()
    {
        for (qav::core::XCommandType type : {205, 216, 501})
            Grant(type);
        auto* views = window_->GetViewDockwidget();
        const int tabs = views->GetViewList().size();
        // Both types are given the same two ids, neither of which is stored, so the one check
        // serves the batch form and the job form alike.
        for (qav::core::XCommandType type : {205, 216}) {
            Settle();
            // The view reports the missing record itself; the dock keeps no tab of it.
            Run(6, type, {{QStringLiteral("curEntityId"), QStringLiteral("none")},
                          {QStringLiteral("materialId"), QStringLiteral("m1")}});
            QCOMPARE(views->GetViewList().size(), tabs);
        }
        // Taken after the failed sheet plans; the later comparison concerns the semi-finished
        // types alone.
        const int recent = LatelyCount(501);
        Settle();
        QCOMPARE(Run(1, 501), QString());
        QVERIFY(qobject_cast<qav::ui::view::XSemiFinishedTypeView*>(views->GetCurrentView()));
        Settle();
        QCOMPARE(Run(1, 501), XLanguage::Tr(489));
        // Two commands but one entry: activating the open view adds nothing to the recent list.
        QCOMPARE(LatelyCount(501), recent + 1);
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        views->TabClose(views->GetCurrentIndex());
    }

    // The semi-finished goods of a job and type open once, keyed by both ids; the welcome page's
    // 72-character id names the same view; a job that is not stored opens nothing. No recent entry.
    void SemiFinishedGoodsOfAJob()
    {
        Grant(502);
        auto* views = window_->GetViewDockwidget();
        const int tabs = views->GetViewList().size();
        // Lives in the enterprise's list in memory and is not stored in the database. The test
        // owns it, takes it out of the list at the end and deletes it.
        auto* type = new qav::entity::produce::XSemiFinishedTypeEntity(QStringLiteral("e1"), QStringLiteral("框扇"), QString());
        qav::X_APPLICATION.enterprise->GetSemiFinishedTypeList().append(type);
        qav::entity::customer::XProjectEntity project(QStringLiteral("e1"), QStringLiteral("半成品项目"));
        XInfo saved;
        // The project and its job are really stored, because the command gets only ids and has to
        // find the job by them.
        QVERIFY2(project.Save(saved), qPrintable(saved.GetInfo()));
        qav::entity::customer::XEngineeringEntity job(QStringLiteral("e1"), project.GetId(), QStringLiteral("一期"));
        QVERIFY2(job.Save(saved), qPrintable(saved.GetInfo()));
        const int recent = LatelyCount(502);

        Settle();
        // The type is known and the job is not, so it is the missing job that keeps the view from
        // opening.
        QCOMPARE(Run(2, 502, {{QStringLiteral("curEntityId"), QStringLiteral("none")}, {QStringLiteral("type_id"), type->GetId()}}),
                 QString());
        QCOMPARE(views->GetViewList().size(), tabs);
        Settle();
        QCOMPARE(Run(2, 502, {{QStringLiteral("curEntityId"), job.GetId()}, {QStringLiteral("type_id"), type->GetId()}}), QString());
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        auto* view = qobject_cast<qav::ui::view::XSemiFinishedView*>(views->GetCurrentView());
        QVERIFY(view);
        // The key is the two ids written one after the other. With ids of 36 characters each this
        // gives the 72 characters that the later command passes as a single id.
        QCOMPARE(view->GetEntityId(), job.GetId() + type->GetId());
        // Built from the type's name and, in brackets, the job's name: 框扇 and 一期 give 半成品框扇[一期].
        QCOMPARE(view->GetTitle(), QStringLiteral("半成品框扇[一期]"));
        Settle();
        // Moves to another tab first; otherwise the check that the view is current would hold even
        // if the command had done nothing.
        views->GetTabWidget()->setCurrentIndex(0);
        // No type_id is passed here: the command has to take the job and the type out of the
        // joined id and arrive at the same key as before.
        QCOMPARE(Run(4, 502, {{QStringLiteral("curEntityId"), job.GetId() + type->GetId()}}), XLanguage::Tr(489));
        QCOMPARE(views->GetCurrentView(), view);
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        QCOMPARE(LatelyCount(502), recent);
        views->TabClose(views->GetCurrentIndex());
        // The view is closed first, then the type leaves the list, and only then is it deleted. In
        // another order the view or the list would hold a pointer to freed memory.
        qav::X_APPLICATION.enterprise->GetSemiFinishedTypeList().removeOne(type);
        delete type;
    }

    void OpenViewOnceAndRecordRecentEntries()
    {
        auto* views = window_->GetViewDockwidget();
        const int tabs = views->GetViewList().size();
        QCOMPARE(Run(1, 15), QString());
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        Settle();
        // Goes to the first tab, so that the view being current afterwards is the work of the
        // command.
        views->GetTabWidget()->setCurrentIndex(0);
        QCOMPARE(Run(1, 15), XLanguage::Tr(489)); // activated, the message once
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        QVERIFY(qobject_cast<qav::test::XViewTest*>(views->GetCurrentView()));

        Grant(611);
        Grant(612);
        // The template list: one recent entry when added, none when activated or from the list.
        const int before = LatelyCount(611);
        Settle();
        QCOMPARE(Run(1, 611), QString());
        QCOMPARE(LatelyCount(611), before + 1);
        Settle();
        QCOMPARE(Run(1, 611), XLanguage::Tr(489));
        QCOMPARE(LatelyCount(611), before + 1);
        // Closed so that the next command has to open the view anew; on an open tab it would prove
        // nothing about origin 5.
        views->TabClose(views->GetCurrentIndex());
        Settle();
        // Origin 5 stands for a command from the recent list. The view opens as usual, but the
        // entry that led to it is not added a second time.
        QCOMPARE(Run(5, 611), QString());
        QCOMPARE(LatelyCount(611), before + 1);
        views->TabClose(views->GetCurrentIndex());

        // A template id that the enterprise does not hold opens nothing and records nothing.
        Settle();
        QCOMPARE(Run(1, 612, {{QStringLiteral("curEntityId"), QStringLiteral("none")}}), QString());
        // Compares with 0 and not with an earlier count, so no test that runs before this one may
        // record a 612.
        QCOMPARE(LatelyCount(612), 0);
    }

    // The calculators are made once and only brought forward: typed values stay, each showing is
    // a recent entry of its own title with the null marker; the option dialog runs modally through
    // the hook and leaves no recent entry.
    void CalculatorsAndOptions()
    {
        // Keeps the two calculator windows, so that the second can be told from the first and
        // later found again by its address.
        QWidget* shown[2] = {nullptr, nullptr};
        const int types[2] = {10018, 10019};
        const QString titles[2] = {QStringLiteral("胶完成量"), QStringLiteral("几何计算")};
        for (int i = 0; i < 2; ++i) {
            Grant(types[i]);
            Settle();
            QCOMPARE(Run(1, types[i]), QString());
            // The command returns no window, so the test looks for a visible dialog among the
            // top-level widgets. In the second round the first calculator is still open and is
            // left out by comparing with shown[0]; in the first round that is null and leaves
            // nothing out.
            QWidget* active = nullptr;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && widget->inherits("qav::ui::dialog::XBaseDialog"))
                    active = widget != shown[0] ? widget : active;
            QVERIFY(active);
            // The window floats above the main window without blocking it, so it must stay on top
            // and must not be modal.
            QVERIFY(active->windowFlags() & Qt::WindowStaysOnTopHint);
            QVERIFY(!active->isModal());
            shown[i] = active;
            // The newest entry is the last of the list, so it is the one this showing has added.
            const auto* entry = qav::service::ui::XLatelyService::GetService().GetItemList().last();
            QCOMPARE(entry->GetCommandType(), types[i]);
            QCOMPARE(entry->GetName(), titles[i]);
            QCOMPARE(entry->GetParamId(), XCommandAnalyzing::NULL_ID);
        }
        QVERIFY(shown[0] != shown[1]);
        // Hidden and not destroyed; when the command makes the very same address visible again,
        // the calculator was kept, together with whatever had been typed into it.
        shown[1]->hide();
        Settle();
        QCOMPARE(Run(1, 10019), QString());
        QVERIFY(shown[1]->isVisible());
        int dialogs = 0;
        QString title;
        // Answers the option dialog as if it had been cancelled and notes the class of the window
        // it was asked for. It is installed after the calculators, so they were shown without it.
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            ++dialogs;
            if (auto* widget = qobject_cast<QWidget*>(request.object))
                title = widget->metaObject()->className();
            return QDialog::Rejected;
        });
        Grant(607);
        const int recent = LatelyCount(607);
        Settle();
        QCOMPARE(Run(1, 607), QString());
        QCOMPARE(dialogs, 1);
        QCOMPARE(title, QStringLiteral("qav::ui::dialog::XOptionDialog"));
        QCOMPARE(LatelyCount(607), recent);
    }

    // Each row names a command, the title expected in the recent list and the id stored with it.
    // Only the series list stores the null marker; the others store an empty id.
    void ListViewsOpenWithTheirRecentEntries_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("storedId");
        QTest::newRow("series") << 301 << QStringLiteral("系列管理") << QStringLiteral("Null|*&Null");
        QTest::newRow("customers") << 601 << QStringLiteral("往来客户管理") << QString();
        QTest::newRow("roles") << 702 << QStringLiteral("角色管理") << QString();
        QTest::newRow("customer classes") << 610 << QStringLiteral("客户分类") << QString();
        QTest::newRow("departments") << 708 << QStringLiteral("部门管理") << QString();
        QTest::newRow("users") << 701 << QStringLiteral("用户管理") << QString();
        QTest::newRow("user log") << 606 << QStringLiteral("用户日志") << QString();
        QTest::newRow("warehouses") << 807 << QStringLiteral("仓库视图") << QString();
        QTest::newRow("literal title") << 844 << QStringLiteral("仓储补货管理") << QString();
        QTest::newRow("character commands") << 605 << QStringLiteral("字符命令") << QString();
    }
    void ListViewsOpenWithTheirRecentEntries()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(QString, storedId);
        // Granted per row, because a listed type without its privilege is answered with 507 and
        // opens nothing.
        Grant(type);
        auto* views = window_->GetViewDockwidget();
        QCOMPARE(Run(1, type), QString());
        QVERIFY(views->GetCurrentView());
        QCOMPARE(views->GetCurrentView()->GetOpenViewCommandType(), type);
        const auto& entries = qav::service::ui::XLatelyService::GetService().GetItemList();
        // Guards the next lines: calling last on an empty list is not allowed.
        QVERIFY(!entries.isEmpty());
        QCOMPARE(entries.last()->GetCommandType(), type);
        QCOMPARE(entries.last()->GetName(), title);
        QCOMPARE(entries.last()->GetParamId(), storedId);
        // Leaves the dock as it was, so the next row does not find this view still open.
        views->TabClose(views->GetCurrentIndex());
    }

    // The users view's saves refresh the ribbon's join-request count: without a cloud link the
    // count is 0, so a badge shown before is cleared.
    void UsersViewSavesRefreshTheJoinRequestBadge()
    {
        Grant(701);
        auto* views = window_->GetViewDockwidget();
        QCOMPARE(Run(1, 701), QString());
        auto* users = qobject_cast<qav::ui::view::XUsersView*>(views->GetCurrentView());
        QVERIFY(users);
        // Puts a badge there by hand. A cleared badge proves something only if there was one to
        // clear.
        window_->GetMainMenuTab()->ShowLabel(701, QStringLiteral("5"));
        QCOMPARE(Badge(701), QStringLiteral("5"));
        // Called directly on the view, as no command is involved; the new count reaches the ribbon
        // as a result of the save.
        users->Save();
        QCOMPARE(Badge(701), QString());
        views->TabClose(views->GetCurrentIndex());
    }

    // Four views that share one project. The titles carry the project's name in brackets, which is
    // why the project must be called PV.
    void ProjectViewsOpenOnceWithoutFetchingAgain_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("materials") << 4 << QStringLiteral("项目物品[PV]");
        QTest::newRow("parameters") << 5 << QStringLiteral("通用参数管理[PV]");
        QTest::newRow("settlement") << 8 << QStringLiteral("项目结算[PV]");
        QTest::newRow("unit prices") << 9 << QStringLiteral("项目单价管理[PV]");
    }
    void ProjectViewsOpenOnceWithoutFetchingAgain()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        Grant(type);
        auto& projects = qav::service::customer::XProjectService::GetService();
        // Runs for every row but stores the project only in the first; the later rows find its id
        // by the name.
        if (ProjectId(QStringLiteral("PV")).isEmpty()) {
            qav::entity::customer::XProjectEntity project(QStringLiteral("e1"), QStringLiteral("PV"));
            XInfo saved;
            QVERIFY(projects.Save(&project, false, saved));
        }
        const QString id = ProjectId(QStringLiteral("PV"));
        auto* views = window_->GetViewDockwidget();
        const int recent = LatelyCount(type);
        QCOMPARE(Run(1, type, {{QStringLiteral("curEntityId"), id}}), QString());
        QCOMPARE(views->GetCurrentView()->GetOpenViewCommandType(), type);
        QCOMPARE(views->GetCurrentView()->GetEntityId(), id);
        // One additional entry for this type; the name and the id of that entry are checked right
        // after.
        QCOMPARE(LatelyCount(type), recent + 1);
        const auto* entry = qav::service::ui::XLatelyService::GetService().GetItemList().last();
        QCOMPARE(entry->GetName(), title);
        QCOMPARE(entry->GetParamId(), id);
        Settle();
        views->GetTabWidget()->setCurrentIndex(0);
        {
            // Counts the SQL statements run while it is in scope. For the types 5, 8 and 9 an open
            // view is recognised from the id alone, so the second command must reach the database
            // not even once.
            qav::test::XStatementCounter counter;
            QCOMPARE(Run(1, type, {{QStringLiteral("curEntityId"), id}}), XLanguage::Tr(489));
            if (type != 4) // the materials view looks its project up first, the others check first
                QCOMPARE(counter.GetCount(), 0);
        }
        QCOMPARE(LatelyCount(type), recent + 1);
        views->TabClose(views->GetCurrentIndex());
        // A record that is not there opens nothing and says nothing.
        Settle();
        // Tried after the tab was closed, so the empty answer comes from the missing record and
        // not from an open view.
        QCOMPARE(Run(1, type, {{QStringLiteral("curEntityId"), QStringLiteral("none")}}), QString());
        QCOMPARE(LatelyCount(type), recent + 1);
    }

    // The unit cost analysis of an instance that is not there says so and leaves no tab and no
    // recent entry; the price tracking opens from ticked records and, while open, only comes forward.
    void CostViewsOpenedByInstanceAndMaterialIds()
    {
        auto* views = window_->GetViewDockwidget();
        Grant(11);
        Grant(408);
        // Counts the pages of the tab widget itself, where other tests ask the dock for its list
        // of views.
        const int tabs = views->GetTabWidget()->count();
        const int recent = LatelyCount(11);
        // The view dock shows the view's own message and deletes it.
        Run(1, 11, {{QStringLiteral("curEntityId"), QStringLiteral("5eed0000-0000-4000-8000-00000000dead")}});
        QCOMPARE(views->GetTabWidget()->count(), tabs);
        QCOMPARE(LatelyCount(11), recent);
        Settle();
        // An empty selection opens nothing and gives no message.
        QCOMPARE(Run(1, 408, {{QStringLiteral("projectMaterialIdList"), QVariantList()}}), QString());
        QCOMPARE(views->GetTabWidget()->count(), tabs);
        Settle();
        QCOMPARE(Run(1, 408, {{QStringLiteral("projectMaterialIdList"), QVariantList{QStringLiteral("pm-1")}}}), QString());
        QCOMPARE(views->GetTabWidget()->count(), tabs + 1);
        QCOMPARE(views->GetCurrentView()->GetOpenViewCommandType(), 408);
        QCOMPARE(views->GetCurrentView()->GetTitle(), XLanguage::Tr(1280));
        views->GetTabWidget()->setCurrentIndex(0);
        Settle();
        // Another material than before, yet the answer is 489: the open view is found by its type
        // alone and not by the records it was opened with.
        QCOMPARE(Run(1, 408, {{QStringLiteral("projectMaterialIdList"), QVariantList{QStringLiteral("pm-2")}}}),
                 XLanguage::Tr(489));
        QCOMPARE(views->GetTabWidget()->count(), tabs + 1);
        QCOMPARE(views->GetCurrentView()->GetOpenViewCommandType(), 408);
        views->TabClose(views->GetCurrentIndex());
    }

    void SeriesWindowTypesByTypedName()
    {
        Grant(305);
        // Without a name the typed command answers with the form it expects; with a name that no
        // series has it answers with 10238.
        QCOMPARE(Run(3, 305), QStringLiteral("请输入参数:WT 系列名称"));
        Settle();
        QCOMPARE(Run(3, 305, {{QStringLiteral("p0"), QStringLiteral("none")}}), XLanguage::Tr(10238));
    }

    void ProjectCommands()
    {
        for (int type : {1, 2, 3})
            Grant(type);
        auto* views = window_->GetViewDockwidget();
        // Both spies live for the whole function, so later checks compare with a running total or
        // with a count taken just before the command.
        QSignalSpy refresh(dispatcher_, &XCommandAnalyzing::SendTreeRefresh);
        QSignalSpy done(dispatcher_, &XCommandAnalyzing::SendAddJy);
        const QString format = XLanguage::Tr(10179);
        // The typed command without any word gets the format hint.
        QCOMPARE(Run(3, 1), format);
        Settle();
        // "NP  abc": the first word is empty.
        QCOMPARE(Run(3, 1, {{QStringLiteral("p0"), QString()}, {QStringLiteral("p1"), QStringLiteral("abc")}}), format);
        // Neither the second word nor the empty first word has become a project's name, and no
        // tree refresh was sent.
        QCOMPARE(Projects(QStringLiteral("abc")) + Projects(QString()), 0);
        QCOMPARE(refresh.count(), 0);

        const int recent = LatelyCount(1);
        Settle();
        QCOMPARE(Run(3, 1, {{QStringLiteral("p0"), QStringLiteral("P1")}}), XLanguage::Tr(395));
        QCOMPARE(Projects(QStringLiteral("P1")), 1);
        QVERIFY(qobject_cast<qav::ui::view::XCreateProjectView*>(views->GetCurrentView()));
        // One created project gives one tree refresh, one SendAddJy and one recent entry.
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(done.count(), 1);
        QCOMPARE(LatelyCount(1), recent + 1);
        Settle();
        // From the ribbon there is no typed name, so the project is stored under the default name
        // Tr(393). The deletion further down works on this project.
        QCOMPARE(Run(1, 1), XLanguage::Tr(395));
        QCOMPARE(Projects(XLanguage::Tr(393)), 1);

        // Opening: the typed form without a name, an open view activated once, a closed one reopened.
        Settle();
        QCOMPARE(Run(3, 3), QStringLiteral("请输入项目名称,格式:OP [项目名称]"));
        Settle();
        views->GetTabWidget()->setCurrentIndex(0);
        const int opened = LatelyCount(3);
        // The typed name leads to the project's id, and the tab that creating P1 left open is
        // activated. An open tab answers 489, a freshly opened one 398.
        QCOMPARE(Run(3, 3, {{QStringLiteral("p0"), QStringLiteral("P1")}}), XLanguage::Tr(489));
        QCOMPARE(views->GetCurrentView()->GetEntityId(), ProjectId(QStringLiteral("P1")));
        QCOMPARE(LatelyCount(3), opened);
        views->TabClose(views->GetCurrentIndex());
        Settle();
        QCOMPARE(Run(3, 3, {{QStringLiteral("p0"), QStringLiteral("P1")}}), XLanguage::Tr(398));
        // Counted now, as the view was really opened; the activation before it had left the number
        // unchanged.
        QCOMPARE(LatelyCount(3), opened + 1);
        Settle();
        QCOMPARE(Run(3, 3, {{QStringLiteral("p0"), QStringLiteral("none")}}), XLanguage::Tr(10064));

        // Deleting: a project with a collection record is refused without a question.
        qav::entity::jxc::XCollectionEntity collection;
        // Just enough of a collection record to tie it to P1: an id and the project_id, set
        // through the property of that name.
        collection.SetId(qav::core::XBaseEntity::GetNewId());
        collection.setProperty("project_id", ProjectId(QStringLiteral("P1")));
        XInfo saved;
        QVERIFY2(qav::service::jxc::XCollectionService::GetService().Save(&collection, false, saved),
                 qPrintable(saved.GetInfo()));
        int asked = 0;
        // Read by the hook at each question, as the lambda captures it by reference. Changing it
        // from 1 to 0 later turns the same hook from cancelling into confirming.
        int answer = 1;
        XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant {
            ++asked;
            return answer;
        });
        Settle();
        XInfo refused;
        // Calls Begin directly, because Run returns only the text and the type of the message is
        // checked too.
        dispatcher_->Begin(2, 2, {{QStringLiteral("curEntityId"), ProjectId(QStringLiteral("P1"))}}, refused);
        QCOMPARE(refused.GetInfo(), QStringLiteral("项目包含收款信息，无法删除！"));
        QCOMPARE(refused.GetType(), 3);
        // The collection record is looked for before the user is asked, so a deletion that cannot
        // succeed raises no question.
        QCOMPARE(asked, 0);
        QCOMPARE(Projects(QStringLiteral("P1")), 1);
        // The same through the main window, which shows the refusal in the command dock; the P1 tab
        // is current. The screenshot is kept in the build folder.
        Settle();
        // Brings P1's tab to the front; the screenshot and the check of the tab's text rely on it.
        QCOMPARE(Run(1, 3, {{QStringLiteral("curEntityId"), ProjectId(QStringLiteral("P1"))}}), XLanguage::Tr(489));
        Settle();
        // Takes the way a button takes, through the window, which passes the command on and shows
        // the answer itself. The short wait after it lets the dock paint the message.
        window_->OnCommand(2, 2, {{QStringLiteral("curEntityId"), ProjectId(QStringLiteral("P1"))}});
        QTest::qWait(100);
        QVERIFY(views->GetTabWidget()->tabText(views->GetCurrentIndex()).contains(QStringLiteral("P1")));
        const QString shots = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(shots);
        // Grabs the window from the screen, so the picture shows what a user would see; the window
        // has to be shown for this.
        QVERIFY(window_->screen()->grabWindow(window_->winId()).save(shots + QStringLiteral("/dispatcher_project.png")));

        // Cancel keeps the project; button 0 deletes it.
        const QString fresh = ProjectId(XLanguage::Tr(393));
        const int refreshes = refresh.count();
        Settle();
        QCOMPARE(Run(2, 2, {{QStringLiteral("curEntityId"), fresh}}), QString());
        QCOMPARE(asked, 1);
        QCOMPARE(Projects(XLanguage::Tr(393)), 1);
        answer = 0;
        Settle();
        QCOMPARE(Run(2, 2, {{QStringLiteral("curEntityId"), fresh}}), XLanguage::Tr(397));
        QCOMPARE(Projects(XLanguage::Tr(393)), 0);
        QCOMPARE(refresh.count(), refreshes + 1);
        Settle();
        // Typed without a name, the command gives two texts in a row, the 10071 and the 10064,
        // joined without a separator.
        QCOMPARE(Run(3, 2), XLanguage::Tr(10071) + XLanguage::Tr(10064));
    }

    void BadgesCountOpenFlowsOnce()
    {
        // Set at construction from the seeded flows: two approvals, one purchase, no notice; the
        // type 5 flow is only logged.
        QCOMPARE(Badge(803), QStringLiteral("2"));
        // From the single flow of type 6.
        QCOMPARE(Badge(805), QStringLiteral("1"));
        QCOMPARE(Badge(10036), QString());
        // All four seeded flows are cached, the one of type 5 included, although it counts for no
        // badge.
        QCOMPARE(dispatcher_->GetTaskFlowCache().size(), 4);
        // Of the five types asked for, the seeded flows have two: 0 and 4. An empty list of types
        // means none and not all, as the next line shows.
        QCOMPARE(dispatcher_->GetNotCompleteTaskFlowList({0, 1, 2, 3, 4}).size(), 2);
        QCOMPARE(dispatcher_->GetNotCompleteTaskFlowList({}).size(), 0);

        // A repeated run fetches no cached flow again.
        {
            qav::test::XStatementCounter counter;
            // Calls the slot by its name, so it need not be public. Sender and receiver live in
            // the same thread, so the call has finished when invokeMethod returns.
            QVERIFY(QMetaObject::invokeMethod(dispatcher_, "OnUsersSessionInfoTimer"));
            const QString table = qav::service::jxc::XTaskFlowService::GetService().GetTableName();
            QStringList reads;
            // Keeps only the statements that name the task-flow table; whatever else the timer's
            // run reads does not disturb the count.
            for (const QString& statement : counter.GetStatements())
                if (statement.contains(table))
                    reads << statement;
            QCOMPARE(reads.size(), 1); // the ids only
        }
        QCOMPARE(dispatcher_->GetTaskFlowCache().size(), 4);
        // Two runs, two lines: the first was written when the window was built, the second by the
        // call just above. The flow of an unknown type is thus reported again at each run, even
        // though it is cached.
        QCOMPARE(SystemLogCount(QStringLiteral("XCommandAnalyzing::OnWebsocketAsynchronous未知任务类型：5")), 2);

        // A flow marked deleted is no to-do any more.
        for (auto* flow : dispatcher_->GetNotCompleteTaskFlowList({6}))
            flow->SetEntityState(qav::core::XEntityState(3));
        // The flow was changed only in the cache and not in the database. That badge 805 is
        // cleared shows that the count is made from the cached objects.
        QVERIFY(QMetaObject::invokeMethod(dispatcher_, "OnUsersSessionInfoTimer"));
        QCOMPARE(Badge(805), QString());
        QCOMPARE(Badge(803), QStringLiteral("2"));
        QCOMPARE(dispatcher_->GetNotCompleteTaskFlowList({6}).size(), 0);
    }

    void TaskFlowAndWaitingListViews()
    {
        // Includes 823, which no button of this test presses: it is the command that hands lines
        // over to the waiting list.
        for (int type : {800, 803, 823, 10036})
            Grant(type);
        auto* views = window_->GetViewDockwidget();
        Settle();
        QCOMPARE(Run(1, 803), QString());
        auto* examine = qobject_cast<qav::ui::view::XExamineView*>(views->GetCurrentView());
        QVERIFY(examine);
        // The approvals of types 0 and 4, the same two that badge 803 counts. The flow of type 6
        // was marked deleted by the previous test and plays no part here.
        QCOMPARE(examine->GetTaskFlowList().size(), 2);

        // Two lines handed over, then the list opens and takes both.
        for (int i = 0; i < 2; ++i) {
            // Made on the heap and not deleted here: the waiting list keeps the line until the
            // view takes it over.
            auto* item = new qav::entity::jxc::XApplyCostItemEntity();
            // Passed as a plain QObject pointer, the type under which the value is put into the
            // parameters. Origin 0 is not buffered, so the two commands can follow each other
            // without a Settle.
            QCOMPARE(Run(0, 823, {{QStringLiteral("pEntity"), QVariant::fromValue(static_cast<QObject*>(item))}}),
                     QString());
        }
        // The badge counts the lines that wait while no list view is open.
        QCOMPARE(Badge(800), QStringLiteral("2"));
        // Something else is no cost-application line: logged, the list unchanged.
        QObject stranger;
        Run(0, 823, {{QStringLiteral("pEntity"), QVariant::fromValue(&stranger)}});
        QCOMPARE(Badge(800), QStringLiteral("2"));
        Settle();
        QCOMPARE(Run(1, 800), QString());
        auto* applications = qobject_cast<qav::ui::view::XApplyCostView*>(views->GetCurrentView());
        QVERIFY(applications);
        // Both waiting lines have moved into the view, so the waiting list is empty and its badge
        // goes away.
        QCOMPARE(applications->GetWaitItemList().size(), 2);
        QCOMPARE(Badge(800), QString());

        // A notice that cannot be completed is reported; the messages view still opens.
        QVERIFY(qav::service::jxc::XTaskFlowService::GetService().Create(QStringLiteral("e1"), QStringLiteral("u1"),
                                                                          qav::core::XTaskType(8), QString()));
        // The dispatcher learns of a stored flow only when this slot runs; before that the new
        // notice is neither cached nor shown on the badge.
        QVERIFY(QMetaObject::invokeMethod(dispatcher_, "OnUsersSessionInfoTimer"));
        QCOMPARE(Badge(10036), QStringLiteral("1"));
        const QString table = qav::service::jxc::XTaskFlowService::GetService().GetTableName();
        // The trigger makes every update of the table fail while reading still works, so the
        // notice can be loaded but not completed. MySQL and SQLite word this differently, but both
        // carry the text that is looked for below.
        if (db_.GetIsMySql())
            QVERIFY(db_.Exec(QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON %1 FOR EACH ROW "
                                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'update refused'")
                                 .arg(table)));
        else
            QVERIFY(db_.Exec(QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON %1 "
                                            "BEGIN SELECT RAISE(ABORT, 'update refused'); END")
                                 .arg(table)));
        Settle();
        // Begin is called directly here, so the database's text can be searched in the whole
        // message.
        XInfo info;
        dispatcher_->Begin(1, 10036, {}, info);
        // Dropped before the checks, because a failing check leaves the function and the trigger
        // would then spoil the updates of later tests.
        QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER refuse_update")));
        QVERIFY2(info.GetInfo().contains(QStringLiteral("update refused")), qPrintable(info.GetInfo()));
        QVERIFY(qobject_cast<qav::ui::view::XUsersMessageView*>(views->GetCurrentView()));
        // The notice that could not be stored as completed stays on the to-do list, so the next
        // opening tries it again.
        QCOMPARE(dispatcher_->GetNotCompleteTaskFlowList({8}).size(), 1);
        // Closed so that the following command opens the view anew and completes the notice this
        // time.
        views->TabClose(views->GetCurrentIndex());
        Settle();
        QCOMPARE(Run(1, 10036), QString());
        QCOMPARE(dispatcher_->GetNotCompleteTaskFlowList({8}).size(), 0);
        // Completing the notice changes the cached flow; the badge is brought up to date by this
        // run, so it is checked only afterwards.
        QVERIFY(QMetaObject::invokeMethod(dispatcher_, "OnUsersSessionInfoTimer"));
        QCOMPARE(Badge(10036), QString());
    }

    void RefreshEnterpriseKeepsTheObjectAndItsLists()
    {
        // Two objects with the same id: this one goes into the database under the new name, the
        // next one plays the enterprise in memory with the old name. The id e2 keeps both apart
        // from the signed-in enterprise.
        qav::entity::customer::XEnterpriseEntity stored(QStringLiteral("u1"), QStringLiteral("renamed"));
        stored.SetId(QStringLiteral("e2"));
        XInfo saved;
        QVERIFY2(qav::service::customer::XEnterpriseService::GetService().Save(&stored, false, saved),
                 qPrintable(saved.GetInfo()));
        qav::entity::customer::XEnterpriseEntity current(QStringLiteral("u1"), QStringLiteral("old"));
        current.SetId(QStringLiteral("e2"));
        // Exists only in memory and is not stored. If the refresh replaced the lists with what the
        // database holds, this series would be gone.
        current.GetSeriesList().append(new qav::entity::doorwindow::XSeriesEntity(QStringLiteral("e2"), QString(),
                                                                                  QStringLiteral("S1")));
        // What an open view holds: the list itself.
        QList<qav::entity::doorwindow::XSeriesEntity*>& held = current.GetSeriesList();
        XInfo info;
        // Works on the object that is passed in and not on the signed-in enterprise, so the test
        // can use one of its own.
        QVERIFY2(XCommandAnalyzing::RefreshEnterprise(&current, info), qPrintable(info.GetInfo()));
        QCOMPARE(current.GetName(), QStringLiteral("renamed"));
        // Read through the reference taken before the refresh: the list is still the same one and
        // has kept its element.
        QCOMPARE(held.size(), 1);
        QCOMPARE(held.first()->GetName(), QStringLiteral("S1"));

        // No stored row: the object stays as it is and the failure is told.
        current.SetId(QStringLiteral("gone"));
        XInfo missing;
        QVERIFY(!XCommandAnalyzing::RefreshEnterprise(&current, missing));
        QCOMPARE(missing.GetInfo(), XLanguage::Tr(10064));
        QCOMPARE(current.GetName(), QStringLiteral("renamed"));
        // Also checks the id: a failed refresh must not have copied an empty record over the
        // object.
        QCOMPARE(current.GetId(), QStringLiteral("gone"));
        QCOMPARE(held.size(), 1);
    }

    void LeavingTheEnterpriseRestartsOnlyAfterTheUpdate()
    {
        Grant(10021);
        // The leaving user needs a stored row, because the command updates it; without a row the
        // trigger would have nothing to refuse.
        qav::entity::basics::XUsersEntity row(QStringLiteral("u1"), QStringLiteral("user"));
        XInfo saved;
        QVERIFY2(qav::service::basics::XUsersService::GetService().Save(&row, false, saved), qPrintable(saved.GetInfo()));
        const QString table = qav::service::basics::XUsersService::GetService().GetTableName();
        // Lets the update fail inside the database, so the command comes as far as storing the
        // change and no further.
        if (db_.GetIsMySql())
            QVERIFY(db_.Exec(QStringLiteral("CREATE TRIGGER refuse_leave BEFORE UPDATE ON %1 FOR EACH ROW "
                                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'leave refused'")
                                 .arg(table)));
        else
            QVERIFY(db_.Exec(QStringLiteral("CREATE TRIGGER refuse_leave BEFORE UPDATE ON %1 "
                                            "BEGIN SELECT RAISE(ABORT, 'leave refused'); END")
                                 .arg(table)));
        // Answers every modal request with 0, the button that confirms.
        XModalHook::Scope scope([](const XModalHook::Request&) -> QVariant { return 0; });
        Settle();
        XInfo info;
        dispatcher_->Begin(1, 10021, {}, info);
        // Removed before the checks, so a failure here leaves no trigger behind for the tests that
        // save users later.
        QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER refuse_leave")));
        QVERIFY2(info.GetInfo().contains(QStringLiteral("leave refused")), qPrintable(info.GetInfo()));
        QCOMPARE(info.GetType(), 1);
        // A failed update must leave the program running: no restart is noted and the window stays
        // open. Otherwise the user would be signed out while the database still lists him in the
        // enterprise.
        QVERIFY(!window_->GetIsRestart());
        QVERIFY(window_->isVisible());
    }

    // The pages from and to are those set on the printer, and 0 with 0 means that no range was
    // chosen. An end beyond the last page is cut: 4 to 9 of 5 draws 4 and 5. A range that starts
    // beyond the end, 7 to 9 of 5, draws nothing.
    void PrintMarginsAndPageRange_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QList<int>>("drawn");
        QTest::newRow("no range") << 0 << 0 << 3 << QList<int>{1, 2, 3};
        QTest::newRow("no page") << 0 << 0 << 0 << QList<int>{};
        QTest::newRow("2-3") << 2 << 3 << 5 << QList<int>{2, 3};
        QTest::newRow("4-9 of 5") << 4 << 9 << 5 << QList<int>{4, 5};
        QTest::newRow("7-9 of 5") << 7 << 9 << 5 << QList<int>{};
    }
    void PrintMarginsAndPageRange()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, pages);
        QFETCH(QList<int>, drawn);
        QTemporaryDir dir;
        // Prints into a PDF file, so the test needs no printer device.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("range.pdf")));
        printer.setFromTo(from, to);
        XRecordingPrint form(pages);
        XInfo info;
        // Gives the form its page count; PaintPages does not call InitData, so this has to come
        // first.
        QVERIFY(form.InitData(info));
        XCommandAnalyzing::PaintPages(form, &printer);
        QCOMPARE(form.drawn, drawn);
        // Checked after painting: whatever resolution the printer was made with, the pages are
        // painted at 600 dots per inch.
        QCOMPARE(printer.resolution(), 600);
        // With the pages 2 and 3 drawn the file must have exactly two: an extra page before the
        // first or after the last one would make three.
        if (drawn.size() > 1)
            QCOMPARE(PdfPages(printer.outputFileName()), drawn.size()); // one newPage between pages

        auto& config = qav::service::ui::XUiConfigService::GetService();
        // The margins lie under four successive keys, and the call gets the first one, 239. The
        // value 20 is stored under 240 and comes back as the left margin, the first argument of
        // QMarginsF, so the keys are not in the order of that constructor.
        config.SetVal(239, 5);
        config.SetVal(240, 20);
        config.SetVal(241, 5);
        config.SetVal(242, 5);
        QCOMPARE(XCommandAnalyzing::GetPrintMargins(239), QMarginsF(20, 5, 5, 5));
    }

    void TemplatePrintOnlyForViews()
    {
        Grant(836);
        // A plain local drawing without data; it is enough for choosing the template and the page
        // layout.
        qav::entity::produce::XProcessDrawEntity drawing;
        const QVariantMap params{{QStringLiteral("baseEntity"), QVariant::fromValue(static_cast<QObject*>(&drawing))},
                                 {QStringLiteral("XPrintTemplateType"), 7}};
        int asked = 0;
        // Starts as portrait, so landscape can only come from a preview that was really shown.
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(request.object)) {
                ++asked;
                // Read while the dialog exists; the printer belongs to the preview and may not be
                // used after the hook has returned.
                orientation = dialog->printer()->pageLayout().orientation();
            }
            return 0;
        });
        QSignalSpy done(dispatcher_, &XCommandAnalyzing::SendAddJy);
        // The same parameters with origin 1 and then with origin 6, so only the origin can make
        // the difference between no preview and one preview.
        QCOMPARE(Run(1, 836, params), QString()); // only views print templates
        QCOMPARE(asked, 0);
        Settle();
        Run(6, 836, params);
        QCOMPARE(asked, 1);
        QCOMPARE(orientation, QPageLayout::Landscape); // the default layout of a drawing
        QCOMPARE(done.count(), 1);
    }

    void ReceivablesPreviewPrintsLandscapeAndRecords()
    {
        QList<qav::entity::customer::XCustomerEntity*> customers;
        QVariantList list;
        // Nine customers, chosen so that the table does not fit on one landscape page; the check
        // at the end expects two.
        for (int i = 0; i < 9; ++i) {
            customers << new qav::entity::customer::XCustomerEntity(QStringLiteral("e1"), QStringLiteral("C%1").arg(i));
            list << QVariant::fromValue(static_cast<QObject*>(customers.last()));
        }
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("receivables.pdf"));
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        bool asked = false;
        {
            // Prints the preview into the file and notes the orientation. Any other modal request
            // is answered with 0 and leaves asked false.
            XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
                auto* dialog = qobject_cast<QPrintPreviewDialog*>(request.object);
                if (!dialog)
                    return 0;
                asked = true;
                orientation = dialog->printer()->pageLayout().orientation();
                dialog->printer()->setOutputFileName(pdf);
                if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
                    preview->print();
                return 0;
            });
            QSignalSpy done(dispatcher_, &XCommandAnalyzing::SendAddJy);
            const int before = LatelyCount(609);
            QCOMPARE(Run(1, 609, {{QStringLiteral("customerList"), list}}), QString());
            QVERIFY(asked);
            QCOMPARE(done.count(), 1);
            QCOMPARE(LatelyCount(609), before + 1);
        }
        // The command only borrows the customers. They are freed after the preview has printed,
        // since drawing still reads them.
        qDeleteAll(customers);
        QCOMPARE(orientation, QPageLayout::Landscape);
        QCOMPARE(PdfPages(pdf), 2);
    }

    // The privilege is asked before anything else: a user who lost it gets 507, not the open tab.
    void PrivilegeIsCheckedBeforeTheOpenView()
    {
        Grant(702);
        auto* views = window_->GetViewDockwidget();
        QCOMPARE(Run(1, 702), QString());
        const int tabs = views->GetViewList().size();
        auto* users = qav::X_APPLICATION.users;
        const auto& map = qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
        // The privileges taken from the user are kept here. They are moved out of the list and
        // back again and not deleted.
        QList<qav::entity::basics::XUsersPrivilegesEntity*> kept;
        // First collects, then removes in a second loop, because removing from a list while
        // looping over it would upset the loop.
        for (auto* granted : users->GetUPList())
            if (map.value(granted->GetPrivilegesTypeToEnum()).contains(702))
                kept << granted;
        QVERIFY(!kept.isEmpty());
        for (auto* granted : kept)
            users->GetUPList().removeOne(granted);
        Settle();
        // Leaves the first tab current. A refused command must not change this, as an activated
        // tab would show that the open view was looked for before the privilege.
        views->GetTabWidget()->setCurrentIndex(0);
        QCOMPARE(Run(1, 702), XLanguage::Tr(507));
        QCOMPARE(views->GetCurrentIndex(), 0);
        // Given back before the remaining checks, as the command below and the later tests need
        // it.
        users->GetUPList().append(kept);
        QCOMPARE(views->GetViewList().size(), tabs);
        Settle();
        // With the privilege restored the same command finds the tab that was open all along.
        QCOMPARE(Run(1, 702), XLanguage::Tr(489));
        views->TabClose(views->GetCurrentIndex());
    }

    // A settlement view that cannot evaluate its project is refused by the dock: no tab, no entry.
    void RefusedSettlementViewRecordsNothing()
    {
        Grant(8);
        qav::entity::customer::XProjectEntity project(QStringLiteral("e1"), QStringLiteral("PS"));
        XInfo saved;
        QVERIFY(qav::service::customer::XProjectService::GetService().Save(&project, false, saved));
        qav::entity::customer::XEngineeringEntity job(QStringLiteral("e1"), project.GetId(), QStringLiteral("J"));
        // The door or window names a type that does not exist, so the project can be stored and
        // found but its costs cannot be worked out. The failure therefore comes from the view's
        // start and not from the lookup of the project.
        qav::entity::doorwindow::XDoorWindowEntity doorWindow(QStringLiteral("e1"), job.GetId(),
                                                              QStringLiteral("no-type"), QStringLiteral("DW"));
        // Saved in the order job, then window; the && stops at the first failure, so the message
        // shown is the one of the save that failed.
        QVERIFY2(qav::service::customer::XEngineeringService::GetService().Save(&job, false, saved)
                     && qav::service::doorwindow::XDoorWindowService::GetService().Save(&doorWindow, false, saved),
                 qPrintable(saved.GetInfo()));
        auto* views = window_->GetViewDockwidget();
        const int tabs = views->GetViewList().size();
        const int recent = LatelyCount(8);
        QStringList told;
        // The reason reaches the user through the dock's signal while the command itself returns
        // an empty text. The connection is cut right afterwards, because it writes into a local
        // list.
        auto connection = connect(views, &qav::ui::dockwidget::XViewDockwidget::SendCommandMsg, this,
                                  [&told](XInfo& message) { told << message.GetInfo(); });
        QCOMPARE(Run(1, 8, {{QStringLiteral("curEntityId"), project.GetId()}}), QString());
        disconnect(connection);
        // Looks for a part of the text only, since the message may say more; on a failure
        // everything that was told is printed.
        QVERIFY2(told.join(QString()).contains(QStringLiteral("未配置模型实体")), qPrintable(told.join('|')));
        QCOMPARE(views->GetViewList().size(), tabs);
        QCOMPARE(LatelyCount(8), recent);
    }

    // Detail views of purchase-sale-inventory records: opened once by id, named in the recent list
    // by creation time, number or the user's name; a record that is not there opens nothing.
    void RecordViewsOpenOnceWithTheirTitles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("recentTitle"); // empty: no recent entry
        QTest::addColumn<bool>("takesSender");
        QTest::newRow("application") << 802 << QStringLiteral("费用申请明细[AP]") << true;
        QTest::newRow("receipt") << 810 << QStringLiteral("入库[2026-01-02 03:04:05]") << true;
        QTest::newRow("issue") << 816 << QStringLiteral("出库[2026-01-02 03:04:05]") << true;
        QTest::newRow("write-off") << 817 << QStringLiteral("核销明细[A-7]") << true;
        QTest::newRow("settlement") << 818 << QStringLiteral("付款明细[Fri Jan 2 03:04:05 2026]") << false;
        QTest::newRow("return") << 835 << QStringLiteral("退换货明细[2026-01-02 03:04:05]") << true;
        QTest::newRow("petty cash") << 820 << QStringLiteral("备用金[Li]") << false;
        QTest::newRow("lines of a material") << 840 << QString() << false;
    }
    void RecordViewsOpenOnceWithTheirTitles()
    {
        QFETCH(int, type);
        QFETCH(QString, recentTitle);
        QFETCH(bool, takesSender);
        Grant(type);
        // A fixed time makes the titles with a date predictable.
        const QDateTime created(QDate(2026, 1, 2), QTime(3, 4, 5));
        // Used as it stands only for type 840; for the other types seed replaces it with the id of
        // the stored record.
        QString id = QStringLiteral("u9");
        bool stored = true;
        XInfo saved;
        // A generic lambda, since services and records are of different classes for each type. It
        // sets the id and the time before saving and passes the id out through the captured
        // variable.
        auto seed = [&](auto& service, auto& record) {
            record.SetId(qav::core::XBaseEntity::GetNewId());
            record.SetCreatetime(created);
            id = record.GetId();
            return service.Save(&record, false, saved);
        };
        // All records are made for every row, but only the one that belongs to the type is stored
        // by the switch below.
        qav::entity::jxc::XInStorageEntity receipt;
        qav::entity::jxc::XOutStorageEntity issue;
        qav::entity::jxc::XApplyCostEntity application;
        application.SetNumber(QStringLiteral("A-7"));
        application.SetName(QStringLiteral("AP"));
        qav::entity::jxc::XPaymentEntity payment;
        qav::entity::jxc::XReturnsExchangesEntity exchange;
        qav::entity::basics::XUsersEntity holder(QStringLiteral("e1"), QStringLiteral("li"), QString(), QString(),
                                                 QStringLiteral("Li"));
        switch (type) {
        case 810: stored = seed(qav::service::jxc::XInStorageService::GetService(), receipt); break;
        case 816: stored = seed(qav::service::jxc::XOutStorageService::GetService(), issue); break;
        case 802:
        // The types 802 and 817 open different views of the same application: one is titled by its
        // name AP, the other by its number A-7.
        case 817: stored = seed(qav::service::jxc::XApplyCostService::GetService(), application); break;
        case 818: stored = seed(qav::service::jxc::XPaymentService::GetService(), payment); break;
        case 835: stored = seed(qav::service::jxc::XReturnsExchangesService::GetService(), exchange); break;
        case 820: stored = seed(qav::service::basics::XUsersService::GetService(), holder); break;
        default: break;
        }
        // The lines of a material open for a material of the enterprise's catalogue only.
        std::unique_ptr<qav::entity::material::XMaterialEntity> material;
        if (type == 840) {
            material = std::make_unique<qav::entity::material::XMaterialEntity>(QStringLiteral("e1"), QString());
            material->SetId(id);
            // The enterprise's list gets a plain pointer while the unique_ptr stays the owner, so
            // the pointer must leave the list before the material is freed.
            qav::X_APPLICATION.enterprise->GetMaterialList().append(material.get());
        }
        // Runs at every way out of the function, including a failing check. It is declared after
        // material and so is destroyed before it, which takes the pointer out of the list while
        // the material still exists.
        const auto forget = qScopeGuard([&material]() {
            if (material)
                qav::X_APPLICATION.enterprise->GetMaterialList().removeOne(material.get());
        });
        QVERIFY2(stored, qPrintable(saved.GetInfo()));
        // The petty cash and the lines of a material are opened from the id without looking for a
        // stored record of their own, so they are left out of the try with an unknown id at the
        // end.
        const bool looksUp = type != 820 && type != 840;
        auto* views = window_->GetViewDockwidget();
        const int tabs = views->GetViewList().size();
        const int recent = LatelyCount(type);
        // One set of parameters for all types; a command takes the ones it knows, and the rest
        // must do no harm.
        const QVariantMap params{{QStringLiteral("curEntityId"), id},
                                 {QStringLiteral("usersName"), QStringLiteral("Li")},
                                 {QStringLiteral("parentViewClassName"), QStringLiteral("XSender")},
                                 {QStringLiteral("isExamineEdit"), true}};
        QCOMPARE(Run(1, type, params), QString());
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        QCOMPARE(views->GetCurrentView()->GetEntityId(), id);
        // A view with a fixed parent names it itself; the others take the sender's.
        const QMap<int, QString> fixedParents{{818, QStringLiteral("qav::ui::view::XSettlementView")},
                                              {820, QStringLiteral("qav::ui::view::XPettyCashView")}};
        // For a type with neither a sender nor a fixed parent, here 840, the map gives an empty
        // string, so its parent's name must be empty.
        QCOMPARE(views->GetCurrentView()->GetParentViewClassName(),
                 takesSender ? QStringLiteral("XSender") : fixedParents.value(type));
        // The flag isExamineEdit concerns the view of the application's lines. The else branch
        // makes sure that 802 really gave that view, so the check cannot be skipped unnoticed.
        if (auto* lines = qobject_cast<qav::ui::view::XApplyCostItemView*>(views->GetCurrentView()))
            QVERIFY(lines->GetIsExamineEdit());
        else
            QVERIFY(type != 802);
        QCOMPARE(LatelyCount(type), recent + (recentTitle.isEmpty() ? 0 : 1));
        if (!recentTitle.isEmpty()) {
            const auto* entry = qav::service::ui::XLatelyService::GetService().GetItemList().last();
            QCOMPARE(entry->GetName(), recentTitle);
            QCOMPARE(entry->GetParamId(), id);
        }
        Settle();
        views->GetTabWidget()->setCurrentIndex(0);
        // The same parameters again after a change of tab: the view comes to the front by its id
        // and no second tab appears.
        QCOMPARE(Run(1, type, params), XLanguage::Tr(489));
        QCOMPARE(views->GetCurrentView()->GetEntityId(), id);
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        views->TabClose(views->GetCurrentIndex());
        // No id, or (for the looked-up records) an id of no record: nothing opens, nothing is said.
        Settle();
        // Run after the tab was closed, so the empty answer is not that of an open view.
        QCOMPARE(Run(1, type), QString());
        if (looksUp) {
            Settle();
            QCOMPARE(Run(1, type, {{QStringLiteral("curEntityId"), QStringLiteral("none")}}), QString());
        }
        QCOMPARE(views->GetViewList().size(), tabs);
        // One entry at most for the whole row: the activation and the failed tries have added
        // none.
        QCOMPARE(LatelyCount(type), recent + (recentTitle.isEmpty() ? 0 : 1));
    }

    // 421 from the catalogue's row button: the material's units open once, titled and recorded as
    // "拓展单位[name]"; a second command only activates the tab; an unknown material opens nothing.
    void MaterialExtendUnitsOpenOnce()
    {
        Grant(421);
        // Stored in the database but not put into the enterprise's list of materials, so the
        // command has to find it by its id.
        qav::entity::material::XMaterialEntity material(QStringLiteral("e1"), QStringLiteral("t1"));
        material.SetName(QStringLiteral("螺栓"));
        XInfo saved;
        QVERIFY2(qav::service::material::XMaterialService::GetService().Save(&material, false, saved),
                 qPrintable(saved.GetInfo()));
        auto* views = window_->GetViewDockwidget();
        const int tabs = views->GetViewList().size();
        const int recent = LatelyCount(421);
        const QVariantMap params{{QStringLiteral("curEntityId"), material.GetId()}};
        QCOMPARE(Run(6, 421, params), QString());
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        auto* view = qobject_cast<qav::ui::view::XMaterialExtendUnitView*>(views->GetCurrentView());
        QVERIFY(view);
        QCOMPARE(view->GetEntityId(), material.GetId());
        // The tab's title goes on after the name with an opening parenthesis, whereas the recent
        // entry has the bare name in the brackets: 拓展单位[螺栓( against 拓展单位[螺栓].
        QVERIFY(view->GetTitle().startsWith(XLanguage::Tr(1374) + QStringLiteral("[螺栓(")));
        QCOMPARE(LatelyCount(421), recent + 1);
        QCOMPARE(qav::service::ui::XLatelyService::GetService().GetItemList().last()->GetName(),
                 XLanguage::Tr(1374) + QStringLiteral("[螺栓]"));
        Settle();
        // Leaves the view, so that its being current after the second command shows that it was
        // activated.
        views->GetTabWidget()->setCurrentIndex(0);
        QCOMPARE(Run(6, 421, params), XLanguage::Tr(489));
        QCOMPARE(views->GetCurrentView(), view);
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        views->TabClose(views->GetCurrentIndex());
        Settle();
        QCOMPARE(Run(6, 421, {{QStringLiteral("curEntityId"), QStringLiteral("none")}}), QString());
        QCOMPARE(views->GetViewList().size(), tabs);
    }

    // Views made from what the sender hands over: the receivables of ticked customers, the
    // quotations of one material and parameter, the locations of one stock batch. None is recorded.
    void HandedOverViewsOpenOncePerKey()
    {
        for (int type : {608, 832, 842})
            Grant(type);
        auto* views = window_->GetViewDockwidget();
        const int tabs = views->GetViewList().size();
        // One total for all three views, compared at the end, since none of them may leave a
        // recent entry.
        const int entries = qav::service::ui::XLatelyService::GetService().GetItemList().size();
        // No customer ticked: no tab and no message.
        QCOMPARE(Run(1, 608, {{QStringLiteral("customerIdList"), QVariantList()}}), QString());
        QCOMPARE(views->GetViewList().size(), tabs);
        // The view reads the customers it is given.
        for (const char* id : {"c1", "c2"}) {
            qav::entity::customer::XCustomerEntity customer(QStringLiteral("e1"), QString::fromLatin1(id));
            // Replaces the generated id with a known one, so the commands can name the customers
            // c1 and c2.
            customer.SetId(QString::fromLatin1(id));
            qav::core::XInfo saved;
            QVERIFY2(qav::service::customer::XCustomerService::GetService().Save(&customer, false, saved),
                     qPrintable(saved.GetInfo()));
        }
        Settle();
        QCOMPARE(Run(1, 608, {{QStringLiteral("customerIdList"), QVariantList{QStringLiteral("c1")}}}), QString());
        QCOMPARE(views->GetCurrentView()->GetTitle(), XLanguage::Tr(1252));
        Settle();
        // Another customer, but the open view is only brought forward: the receivables are not
        // keyed by the customers they show.
        QCOMPARE(Run(1, 608, {{QStringLiteral("customerIdList"), QVariantList{QStringLiteral("c2")}}}),
                 XLanguage::Tr(489));
        QCOMPARE(views->GetViewList().size(), tabs + 1);

        // Keyed by material and parameter: another parameter is another view.
        auto compare = [this](const QString& param) {
            // The wait is part of the helper, as it is called three times in a row from an origin
            // that is buffered.
            Settle();
            return Run(6, 832, {{QStringLiteral("materialId"), QStringLiteral("m1")},
                                {QStringLiteral("materialParam"), param},
                                {QStringLiteral("piList"), QVariantList{QStringLiteral("pi1")}}});
        };
        QCOMPARE(compare(QStringLiteral("p1")), QString());
        // The key joins the material and the parameter, m1 and p1. With p2 the key is m1p2, which
        // no open view has, so a second tab is opened.
        QCOMPARE(views->GetCurrentView()->GetEntityId(), QStringLiteral("m1p1"));
        QCOMPARE(compare(QStringLiteral("p1")), XLanguage::Tr(489));
        QCOMPARE(compare(QStringLiteral("p2")), QString());
        // The receivables and two quotations; the repeated p1 has added none.
        QCOMPARE(views->GetViewList().size(), tabs + 3);

        // The batch goes to the new view; a second batch of the same id is freed (leak-checked).
        // The view opens for a batch of a known material in an approved receipt, with a storage.
        auto* goodsType = new qav::entity::material::XMaterialTypeEntity();
        // The material type and the material go into the enterprise's lists in memory, since the
        // view looks for the batch's material there. The test stays their owner and deletes them
        // at the end.
        auto* goods = new qav::entity::material::XMaterialEntity(QStringLiteral("e1"), goodsType->GetId());
        qav::X_APPLICATION.enterprise->GetMaterialTypeList().append(goodsType);
        qav::X_APPLICATION.enterprise->GetMaterialList().append(goods);
        qav::entity::jxc::XStorageEntity storage(QStringLiteral("e1"), QStringLiteral("S"), QString());
        qav::entity::jxc::XInStorageEntity receipt(QStringLiteral("e1"), QStringLiteral("u1"));
        // Status 3 marks the receipt as approved, which the view asks for before it shows a batch.
        receipt.SetProcessStatus(3);
        qav::core::XInfo seeded;
        QVERIFY2(qav::service::jxc::XStorageService::GetService().Save(&storage, false, seeded), qPrintable(seeded.GetInfo()));
        QVERIFY2(qav::service::jxc::XInStorageService::GetService().Save(&receipt, false, seeded), qPrintable(seeded.GetInfo()));
        // Belongs to the test until the command hands it to the view; after that it must not be
        // deleted here.
        auto* batch = new qav::entity::jxc::XInStorageItemEntity(receipt.GetId());
        batch->SetType(2);
        batch->SetMaterialId(goods->GetId());
        // Copied before the batch is handed over, because the second batch needs the same id and
        // the first one no longer belongs to the test by then.
        const QString batchId = batch->GetId();
        Settle();
        QCOMPARE(Run(6, 842, {{QStringLiteral("entity"), QVariant::fromValue(static_cast<QObject*>(batch))}}),
                 QString());
        auto* locations = qobject_cast<qav::ui::view::XWarehouseLocationView*>(views->GetCurrentView());
        QVERIFY(locations);
        // The very same object and not a copy, which shows that the view has taken the batch over.
        QCOMPARE(locations->GetEntity(), batch);
        auto* again = new qav::entity::jxc::XInStorageItemEntity();
        // A different object with the same id: the open view is recognised by the id and not by
        // the address. This second batch is not used and not deleted by the test.
        again->SetId(batchId);
        Settle();
        QCOMPARE(Run(6, 842, {{QStringLiteral("entity"), QVariant::fromValue(static_cast<QObject*>(again))}}),
                 XLanguage::Tr(489));
        Settle();
        // Without a batch there is nothing to open, and the command says nothing.
        QCOMPARE(Run(6, 842), QString());
        // The receivables, two quotations and one view of locations.
        QCOMPARE(views->GetViewList().size(), tabs + 4);
        QCOMPARE(qav::service::ui::XLatelyService::GetService().GetItemList().size(), entries);
        const QString shots = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
        QDir().mkpath(shots);
        QVERIFY(window_->grab().save(shots + QStringLiteral("/dispatcher_handed_over_views.png")));
        // The views are closed before the material they show is taken from the lists and freed
        // below.
        for (int i = views->GetViewList().size() - 1; i >= tabs; --i)
            QVERIFY(views->TabClose(i));
        qav::X_APPLICATION.enterprise->GetMaterialList().removeOne(goods);
        qav::X_APPLICATION.enterprise->GetMaterialTypeList().removeOne(goodsType);
        delete goods;
        delete goodsType;
    }

    // Every print command shows its preview once, prints its pages, and logs and records as its
    // document says.
    void PrintCommandsPreviewLogAndRecord_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("logText");     // empty: no log line
        QTest::addColumn<QString>("recentTitle"); // empty: no recent entry
        QTest::addColumn<QString>("progress");    // what the form tells while it loads
        QTest::addColumn<bool>("progressShown");  // whether the status bar shows it
        QTest::newRow("material details") << 10 << 1 << QStringLiteral("打印项目物品信息表") << QString() << QString()
                                          << false;
        QTest::newRow("settlement") << 12 << 1 << QStringLiteral("打印项目结算表") << QStringLiteral("打印项目结算表[PP]")
                                    << QString() << false;
        QTest::newRow("unit cost") << 13 << 1 << QStringLiteral("打印实例成本分析") << QString() << QString() << false;
        QTest::newRow("price tracking") << 409 << 2 << QStringLiteral("价格追踪") << QStringLiteral("价格追踪")
                                        << QString() << false;
        QTest::newRow("semi-finished") << 503 << 1 << QString() << QString() << QStringLiteral("J框扇统计表") << true;
        // The details form tells its progress too, but the command shows none.
        QTest::newRow("semi-finished details") << 504 << 1 << QStringLiteral("半成品物品明细")
                                               << QStringLiteral("半成品物品明细") << QStringLiteral("半成品物品明细")
                                               << false;
    }
    void PrintCommandsPreviewLogAndRecord()
    {
        QFETCH(int, type);
        QFETCH(int, pages);
        QFETCH(QString, logText);
        QFETCH(QString, recentTitle);
        QFETCH(QString, progress);
        QFETCH(bool, progressShown);
        Grant(type);
        // Stored once and shared by all rows; type 12 gets only an id and reads the project from
        // the database.
        if (ProjectId(QStringLiteral("PP")).isEmpty()) {
            qav::entity::customer::XProjectEntity stored(QStringLiteral("e1"), QStringLiteral("PP"));
            XInfo saved;
            QVERIFY(qav::service::customer::XProjectService::GetService().Save(&stored, false, saved));
        }
        // A second object with the id of the stored project. The job and its window are attached
        // to it in memory only and serve the commands that are handed the project itself.
        qav::entity::customer::XProjectEntity project(QStringLiteral("e1"), QStringLiteral("PP"));
        project.SetId(ProjectId(QStringLiteral("PP")));
        auto* job
            = new qav::entity::customer::XEngineeringEntity(QStringLiteral("e1"), project.GetId(), QStringLiteral("J"));
        auto* doorWindow = new qav::entity::doorwindow::XDoorWindowEntity(QStringLiteral("e1"), job->GetId(), QString(),
                                                                          QStringLiteral("DW"));
        job->AppendDoorWindow(doorWindow);
        project.AppendEngineering(job);
        const QVariant projectParam = QVariant::fromValue(static_cast<QObject*>(&project));
        // The semi-finished forms print a type the enterprise knows.
        auto semiType = std::make_unique<qav::entity::produce::XSemiFinishedTypeEntity>(QStringLiteral("e1"), QStringLiteral("框扇"), QString());
        // The fixed id t1 is the one that the parameters of 503 and 504 name.
        semiType->SetId(QStringLiteral("t1"));
        qav::X_APPLICATION.enterprise->GetSemiFinishedTypeList().append(semiType.get());
        // Takes the type out of the enterprise's list when the function ends, also after a failing
        // check. As removal is declared after semiType, it is destroyed first, while the type
        // still exists.
        struct XTypeRemoval
        {
            qav::entity::produce::XSemiFinishedTypeEntity* type;
            ~XTypeRemoval() { qav::X_APPLICATION.enterprise->GetSemiFinishedTypeList().removeOne(type); }
        } removal{semiType.get()};
        QVariantMap params;
        switch (type) {
        case 10: params = {{QStringLiteral("project"), projectParam}}; break;
        case 12: params = {{QStringLiteral("curEntityId"), project.GetId()}}; break;
        case 13:
            params = {{QStringLiteral("project"), projectParam}, {QStringLiteral("curEntityId"), doorWindow->GetId()}};
            break;
        // Two material ids with an empty map of prices: each material gets a page even without
        // data, hence the 2 in the row.
        case 409:
            params = {{QStringLiteral("materialList"), QVariant::fromValue(XMaterialHistogramMap())},
                      {QStringLiteral("materialIdList"),
                       QVariant::fromValue(QList<QString>{QStringLiteral("m1"), QStringLiteral("m2")})}};
            break;
        case 503:
            params = {{QStringLiteral("curEntityId"), job->GetId()}, {QStringLiteral("type_id"), QStringLiteral("t1")},
                      {QStringLiteral("project"), projectParam}};
            break;
        // The print type 0 asks for the merged form.
        case 504:
            params = {{QStringLiteral("project"), projectParam},
                      {QStringLiteral("semiFinishedTypeId"), QStringLiteral("t1")},
                      {QStringLiteral("printType"), 0}};
            break;
        }
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
        int asked = 0;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        // Stands in for the user: it counts the preview, notes the orientation and prints to the
        // file. It stays installed for the reopening at the end, which writes to the same file
        // name.
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(request.object);
            if (!dialog)
                return 0;
            ++asked;
            orientation = dialog->printer()->pageLayout().orientation();
            dialog->printer()->setOutputFileName(pdf);
            if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
                preview->print();
            return 0;
        });
        QSignalSpy done(dispatcher_, &XCommandAnalyzing::SendAddJy);
        // Left at 0 when no log line is expected, since the LIKE pattern of an empty text would
        // count every row of the log.
        const int logged = logText.isEmpty() ? 0 : UsersLogCount(logText);
        const int recent = LatelyCount(type);
        // Counted beforehand, because bars of earlier rows may still be in the status bar.
        const int bars = ProgressBars(progress);
        QCOMPARE(Run(6, type, params), QString());
        // For 503 one more bar of that title is expected; for 504 the number must stay the same.
        if (!progress.isEmpty())
            QCOMPARE(ProgressBars(progress), bars + (progressShown ? 1 : 0));
        QCOMPARE(asked, 1);
        QCOMPARE(done.count(), 1);
        QCOMPARE(orientation, QPageLayout::Landscape);
        // The pages are counted in the printed file, so the form, the painting and the page breaks
        // are all covered.
        QCOMPARE(PdfPages(pdf), pages);
        if (!logText.isEmpty())
            QCOMPARE(UsersLogCount(logText), logged + 1);
        QCOMPARE(LatelyCount(type), recent + (recentTitle.isEmpty() ? 0 : 1));
        if (!recentTitle.isEmpty())
            QCOMPARE(qav::service::ui::XLatelyService::GetService().GetItemList().last()->GetName(), recentTitle);
        // Reopened from the recent list: printed and logged again, no second entry.
        if (!recentTitle.isEmpty()) {
            // Needed because Run 5 follows the first print at once; origin 5 must not bring a
            // second entry, although the preview is shown again.
            Settle();
            Run(5, type, params);
            QCOMPARE(asked, 2);
            QCOMPARE(LatelyCount(type), recent + 1);
        }
    }

    // What a print command needs is missing: no preview, nothing done, the reason told.
    void PrintCommandsRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("origin");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("infoType");
        QTest::newRow("10 without project") << 10 << 6 << QVariantMap() << QString() << 0;
        QTest::newRow("12 typed without name") << 12 << 3 << QVariantMap() << XLanguage::Tr(10071) << 0;
        QTest::newRow("12 of no project") << 12 << 1 << QVariantMap{{QStringLiteral("curEntityId"), QStringLiteral("none")}}
                                          << XLanguage::Tr(10064) << 0;
        QTest::newRow("13 without project") << 13 << 6 << QVariantMap{{QStringLiteral("curEntityId"), QStringLiteral("dw")}}
                                            << QStringLiteral("未查询实例信息") << 1;
        QTest::newRow("409 without materials") << 409 << 6 << QVariantMap() << XLanguage::Tr(10064) << 1;
        // Without a project there is no engineering job to print from.
        QTest::newRow("503 without project") << 503 << 6 << QVariantMap{{QStringLiteral("curEntityId"), QStringLiteral("j")}}
                                             << XLanguage::Tr(10074) << 1;
        QTest::newRow("504 without project") << 504 << 6
                                             << QVariantMap{{QStringLiteral("semiFinishedTypeId"), QStringLiteral("t")}}
                                             << XLanguage::Tr(10074) << 1;
    }
    void PrintCommandsRefused()
    {
        QFETCH(int, type);
        QFETCH(int, origin);
        QFETCH(QVariantMap, params);
        QFETCH(QString, told);
        QFETCH(int, infoType);
        Grant(type);
        int asked = 0;
        // Counts any modal request, so a message box in place of a preview would be noticed too.
        XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant {
            ++asked;
            return 0;
        });
        QSignalSpy done(dispatcher_, &XCommandAnalyzing::SendAddJy);
        const int recent = LatelyCount(type);
        // Begin is called directly with an own XInfo, because Run would give the text without its
        // type.
        XInfo info;
        dispatcher_->Begin(origin, type, params, info);
        QCOMPARE(info.GetInfo(), told);
        QCOMPARE(int(info.GetType()), infoType);
        QCOMPARE(asked, 0);
        // SendAddJy follows a finished print; after a refusal it must not be sent, and no recent
        // entry is made.
        QCOMPARE(done.count(), 0);
        QCOMPARE(LatelyCount(type), recent);
    }

    // The semi-finished details draw the range merged page by page, or one sheet by category.
    void SemiFinishedDetailsPaintByPrintType_data()
    {
        QTest::addColumn<int>("printType");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("merged");
        QTest::addColumn<int>("sheets");
        QTest::newRow("merged, no range") << 0 << 0 << 0 << QList<int>{1, 2, 3} << 0;
        QTest::newRow("merged 2-3") << 0 << 2 << 3 << QList<int>{2, 3} << 0;
        QTest::newRow("merged past the end") << 0 << 4 << 9 << QList<int>{} << 0;
        QTest::newRow("by category, any range") << 1 << 2 << 3 << QList<int>{} << 1;
        QTest::newRow("other type") << 2 << 0 << 0 << QList<int>{} << 0;
    }
    void SemiFinishedDetailsPaintByPrintType()
    {
        QFETCH(int, printType);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, merged);
        QFETCH(int, sheets);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("details.pdf")));
        printer.setFromTo(from, to);
        // Three pages, the number on which the expected lists of the rows are based.
        XRecordingSemiFinishedPrint form(3);
        // Static like PaintPages, so it can be tested without a command, a preview or a project.
        XCommandAnalyzing::PaintSemiFinishedPages(form, &printer, printType);
        QCOMPARE(form.merged, merged);
        QCOMPARE(form.sheets, sheets);
        QCOMPARE(printer.resolution(), 600);
        // Compared only when several pages were drawn: two drawn pages must give a file of two,
        // with a page break between them and none at the end.
        if (merged.size() > 1)
            QCOMPARE(PdfPages(printer.outputFileName()), merged.size());
    }
};

// Makes the main function, with a QApplication because the tests use widgets. The moc file is
// included below since classes with Q_OBJECT are declared in this source file and not in a header.
QTEST_MAIN(TstXCommandAnalyzing)
#include "tst_x_command_analyzing.moc"
