// The approval inbox in real widgets on SQLite: tabs and columns by privilege, one cell per column
// in every row of every kind, the project texts and the deleted-document rows; the review flows
// turned into pending rows (a flow of a decided document deleted, a flow seen twice ignored, a
// failed read deleting nothing); the handler choice stored or put back; a pass through the row
// button; reviewed paging that reads only what the cache lacks, numbered from the page's first row.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_jxc_file_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_jxc_file_service.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "ui/view/jxc/x_examine_view.h"
#include "x_application.h"
#include "x_jxc_test_world.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::jxc;
using qav::test::JXC_ENTERPRISE;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XModalHook;
using qav::ui::view::XExamineView;

namespace {

// Handed to the test database when it is opened. Each entity the tests store has its class here,
// and so do the dependent ones, such as XApplyCostItemEntity for the lines of an application.
const QStringList CLASSES{"XUsersEntity",     "XUsersPrivilegesEntity", "XRoleEntity",       "XRolePrivilegesEntity",
                          "XUsersRoleEntity", "XPrivilegesParamEntity", "XProjectEntity",    "XEngineeringEntity",
                          "XApplyCostEntity", "XApplyCostItemEntity",   "XExamineEntity",    "XTaskFlowEntity",
                          "XUsersMessageEntity", "XPettyCashEntity",    "XInStorageEntity",  "XInStorageItemEntity",
                          "XOutStorageEntity", "XOutStorageItemEntity", "XJxcOrderEntity",   "XJxcOrderItemEntity",
                          "XCustomerEntity",  "XJxcFileEntity",         "XUsersLogEntity",   "XSystemLogEntity",
                          "XMaterialEntity"};

// A failed save is logged with the entity's class name, because the callers get only the bool and
// some turn it into an empty id.
bool Store(XBaseEntity& record)
{
    XInfo info;
    const bool ok = record.Save(info);
    if (!ok)
        qWarning() << record.metaObject()->className() << info.GetInfo();
    return ok;
}

// The inbox as the view dock hosts it, its messages and commands kept.
struct Inbox {
    std::unique_ptr<XExamineView> view;
    // Both lists are filled by lambdas that capture this, so an Inbox has to stay where it was
    // constructed; the tests create it as a local and never move it.
    QStringList messages;
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    explicit Inbox(const qav::test::XJxcWorld& world) : view(std::make_unique<XExamineView>(nullptr))
    {
        // The identity and client type come before InitUiAndData, which builds the tabs and loads
        // the reviewed records for exactly this user.
        view->SetEnterpriseId(JXC_ENTERPRISE);
        view->SetUsersId(world.user->GetId());
        view->SetUsersName(world.user->GetName());
        view->SetClientType(2);
        // Connected before InitUiAndData so that messages sent while loading are kept too. The
        // view is its own context object, which ends the connection together with it.
        QObject::connect(view.get(), &XExamineView::SendCommandMsg, view.get(),
                         [this](XInfo& info) { messages << info.GetInfo(); });
        // The first argument of the signal is dropped; the tests look at the command type and its
        // parameters.
        QObject::connect(view.get(), &XExamineView::SendCommand, view.get(),
                         [this](qint32, qint32 type, const QMap<QString, QVariant>& params) { commands.append({type, params}); });
        XInfo info;
        view->InitUiAndData(info);
        view->resize(1600, 900);
        // A child widget reports isVisible() as false while its window is hidden. The view is
        // therefore shown for real, or the checks on the pending tables would tell nothing about
        // the tables themselves.
        view->show();
        QTest::qWaitForWindowExposed(view.get());
    }
    // Gives null for a kind whose tab the user's privileges do not offer.
    qav::ui::custom::XTableWidget* Grid(int kind, bool pending) const
    {
        XEnhanceTableWidget* table = pending ? view->GetPendingTable(kind) : view->GetReviewedTable(kind);
        return table ? table->GetTableWidget() : nullptr;
    }
    // Needs a kind that has a tab, since the grid is used unchecked. An id without a row gives
    // null, which the callers test before they look at cells.
    qav::ui::custom::XTableRow* Row(int kind, bool pending, const QString& id) const
    {
        return Grid(kind, pending)->GetRowByEntityId(id);
    }
};

// A kind without a tab has no table and yields an empty list, which is how tabsAndColumns
// recognises it.
QStringList Titles(XEnhanceTableWidget* table)
{
    QStringList titles;
    if (table)
        for (const auto& column : table->GetColumnList())
            titles << column.GetName();
    return titles;
}

// Answers a confirmation by clicking the button labelled with text 15, as a user would, instead of
// handing back a result. A request from something other than a message box is left alone; the
// returned QVariant is empty in both cases.
QVariant AnswerYes(const XModalHook::Request& request)
{
    if (auto* box = qobject_cast<QMessageBox*>(request.object))
        for (QAbstractButton* button : box->buttons())
            if (button->text() == XLanguage::Tr(15))
                button->click();
    return QVariant();
}

// Each test starts from a reset database, stores a signed-in user through World and builds an
// Inbox on it. Records stored before the Inbox is built are loaded as reviewed rows, while flows
// handed to AppendTaskFlow become pending rows. User actions are played by emitting the tables'
// signals, whose handlers run before emit returns, so the checks on the view's lists, its cells
// and the stored rows can follow at once.
class TestExamineView : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    // Id of the colleague who submits the documents; init stores him anew for each test.
    QString other_;
    QList<XTaskFlowEntity*> owned_; // the flows a test made, deleted after it

    // The signed-in examiner, stored with his grants.
    std::unique_ptr<qav::test::XJxcWorld> World(const QList<XPT_TYPE>& privileges)
    {
        auto world = std::make_unique<qav::test::XJxcWorld>(privileges);
        // QVERIFY leaves its function with a plain return, which a function returning a value
        // cannot contain. Inside the lambda it ends just the lambda: the failure is recorded and
        // World still returns its object.
        [&]() { QVERIFY(Store(*world->user)); }();
        for (auto* grant : world->user->GetUPList())
            Store(*grant);
        return world;
    }
    // Returns the stored application's id, or an empty string when the save failed. Without the
    // last two arguments the application belongs to no project or job.
    QString Application(const QString& usersId, int status, const QString& projectId = NULL_STRING,
                        const QString& jobId = NULL_STRING)
    {
        XApplyCostEntity application(JXC_ENTERPRISE, usersId, QStringLiteral("申请"), QStringLiteral("事由"), QString());
        auto* line = new XApplyCostItemEntity(JXC_ENTERPRISE, application.GetId());
        line->SetAmound(1).SetMoneyInt64(12000);
        application.AppendItem(line);
        application.SetProcessStatusToEnum(status);
        application.SetProjectId(projectId);
        application.SetEngineeringId(jobId);
        // The entity is a local and ends here; the id is what lives on, and the inbox has to read
        // the document from the database by it.
        return Store(application) ? application.GetId() : QString();
    }
    // A stored open flow, owned by the caller.
    XTaskFlowEntity* Flow(const QString& usersId, int type, const QString& params)
    {
        // The entity's constructor takes the parameter before the type, the reverse of this
        // helper's own order.
        auto* flow = new XTaskFlowEntity(JXC_ENTERPRISE, usersId, params, type);
        XInfo info;
        if (!qav::service::jxc::XTaskFlowService::GetService().Save(flow, false, info))
            qWarning() << "flow not stored:" << info.GetInfo();
        // The inbox works on this very object, as later checks of its completed and deleted states
        // show. Qt Test calls cleanup after the test function has returned and its local Inbox is
        // gone, so the flow outlives the view that uses it. A flow that could not be stored is
        // kept here too, so it is freed as well.
        owned_ << flow;
        return flow;
    }
    QString Record(const QString& usersId, int sourceType, const QString& sourceId, int status, int secondsAgo = 0)
    {
        // The null source entity leaves the record with only the type and id of its document,
        // which also allows a record of a document that does not exist. A larger secondsAgo makes
        // the record older and moves it down in the reviewed table, which lists the newest first.
        XExamineEntity record(JXC_ENTERPRISE, usersId, sourceType, sourceId, nullptr);
        record.SetExamineStatus(status);
        record.SetCreatetime(QDateTime::currentDateTime().addSecs(-secondsAgo));
        return Store(record) ? record.GetId() : QString();
    }
    // Reads the first value of the result as a number; handlerChoiceAndPass also uses it for a
    // status column.
    int Count(const QString& sql) { return db_.Scalar(sql).toInt(); }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("examine_view"), CLASSES, &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // A check that fails while the trigger is in place leaves its test before the trigger is
        // dropped. Without this line updates of applications would then be refused in later tests;
        // IF EXISTS covers the usual case of no trigger.
        db_.Exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_it"));
        // Name and phone return in the examiner cells as "李工(139)".
        qav::entity::basics::XUsersEntity other(JXC_ENTERPRISE, QStringLiteral("li"), QString(), QStringLiteral("139"),
                                                QStringLiteral("李工"));
        QVERIFY(Store(other));
        other_ = other.GetId();
    }
    void cleanup()
    {
        qDeleteAll(owned_);
        // Without emptying the list the next cleanup would delete the same flows a second time.
        owned_.clear();
    }
    void cleanupTestCase() { db_.Close(); }

    // Tabs by privilege; the column titles of both tables of every kind, with and without 812.
    void tabsAndColumns_data()
    {
        QTest::addColumn<QList<XPT_TYPE>>("privileges");
        QTest::addColumn<QStringList>("tabs");
        // The five positions follow the kinds: cost application, stock-in, stock-out, write-off,
        // order. In the first row the 5 at index 1 therefore means five pending columns for
        // stock-in.
        QTest::addColumn<QList<int>>("pendingColumns");  // per kind, -1 without tab
        QTest::addColumn<QList<int>>("reviewedColumns");
        QTest::newRow("stock-in only") << QList<XPT_TYPE>{823} << QStringList{"入库审核记录"}
                                       << QList<int>{-1, 5, -1, -1, -1} << QList<int>{-1, 6, -1, -1, -1};
        QTest::newRow("project cost") << QList<XPT_TYPE>{810} << QStringList{"费用申请审核记录"}
                                      << QList<int>{13, -1, -1, -1, -1} << QList<int>{16, -1, -1, -1, -1};
        // Privilege 812 puts the examiner column in front of the reviewed tables: 17 columns
        // instead of 16 for cost applications, 7 instead of 6 for stock-in.
        QTest::newRow("view all") << QList<XPT_TYPE>{812}
                                  << QStringList{"费用申请审核记录", "入库审核记录", "出库审核记录", "核销审核记录",
                                                 "订单审核记录"}
                                  << QList<int>{13, 5, 8, 16, 14} << QList<int>{17, 7, 9, 16, 14};
    }
    void tabsAndColumns()
    {
        QFETCH(QList<XPT_TYPE>, privileges);
        QFETCH(QStringList, tabs);
        QFETCH(QList<int>, pendingColumns);
        QFETCH(QList<int>, reviewedColumns);
        // World comes first, because the Inbox takes the user's id and name from it.
        auto world = World(privileges);
        Inbox inbox(*world);
        QStringList shown;
        for (int i = 0; i < inbox.view->GetTabWidget()->count(); ++i)
            shown << inbox.view->GetTabWidget()->tabText(i);
        QCOMPARE(shown, tabs);
        const bool all = privileges.contains(812);
        for (int kind = 0; kind < XExamineView::KindCount; ++kind) {
            const QStringList pending = Titles(inbox.view->GetPendingTable(kind));
            const QStringList reviewed = Titles(inbox.view->GetReviewedTable(kind));
            // The -1 of a kind without a tab becomes 0, the size of the empty title list that such
            // a kind gives.
            QCOMPARE(pending.size(), qMax(0, pendingColumns.at(kind)));
            QCOMPARE(reviewed.size(), qMax(0, reviewedColumns.at(kind)));
            // Without a tab there are no titles, and first() must not be called on an empty list.
            if (reviewed.isEmpty())
                continue;
            // Comparing the two booleans tests both directions: the examiner column must be there
            // with 812 and must be absent without it.
            QCOMPARE(reviewed.first() == QStringLiteral("审核人"), all);
            // Among the pending tables just stock-out, write-off and order get the examiner
            // column, and these only with 812.
            const bool pendingExaminer = all && kind != XExamineView::ApplyCost && kind != XExamineView::InStorage;
            QCOMPARE(pending.first() == QStringLiteral("审核人"), pendingExaminer);
        }
        if (all)
            QCOMPARE(Titles(inbox.view->GetReviewedTable(XExamineView::JxcOrder)).mid(10),
                     (QStringList{"备注", "提交时间", "交货时间", "收货信息"}));
    }

    // With 812 every kind has a pending and a reviewed row, each with one cell per column; the
    // project texts; a record whose document is gone shows "已删除" alone.
    void rowsOfEveryKind()
    {
        auto world = World({812});
        const QString me = world->user->GetId();
        qav::entity::customer::XProjectEntity project(JXC_ENTERPRISE, QStringLiteral("P"));
        QVERIFY(Store(project));
        qav::entity::customer::XEngineeringEntity job(JXC_ENTERPRISE, project.GetId(), QStringLiteral("E"));
        QVERIFY(Store(job));
        const QString application = Application(other_, 2, project.GetId(), job.GetId());
        // A write-off is stored as a cost application too; status 32 in place of 2 makes it wait
        // as a write-off.
        const QString writeOff = Application(other_, 32, project.GetId(), job.GetId());
        XInStorageEntity receipt(JXC_ENTERPRISE, other_);
        receipt.SetProcessStatusToEnum(1);
        QVERIFY(Store(receipt));
        XOutStorageEntity issue(JXC_ENTERPRISE, other_);
        issue.SetProcessStatusToEnum(1);
        QVERIFY(Store(issue));
        XJxcOrderEntity order(JXC_ENTERPRISE, NULL_STRING, other_, QStringLiteral("单"), QString());
        order.SetProcessStatusToEnum(1);
        QVERIFY(Store(order));
        // Listed in the order of the kinds, so that a kind serves as index here, in reviewed and
        // in details.
        const QString documents[XExamineView::KindCount] = {application, receipt.GetId(), issue.GetId(), writeOff,
                                                             order.GetId()};
        QString reviewed[XExamineView::KindCount];
        // The reviewed records are stored before the Inbox is built, since it reads them while it
        // initialises. Status 4 is the pass that the state cell shows as "通过". Their examiner is
        // the colleague, not the signed-in user.
        for (int kind = 0; kind < XExamineView::KindCount; ++kind)
            reviewed[kind] = Record(other_, XExamineView::SourceType(kind), documents[kind], 4);
        const QString gone = Record(other_, XEE_OutStorage, QStringLiteral("no-such-document"), 3, 60);

        Inbox inbox(*world);
        QList<XTaskFlowEntity*> flows;
        // Each flow points to a document that already has a reviewed record, so one document gives
        // a row in both tables of its kind.
        for (int kind = 0; kind < XExamineView::KindCount; ++kind)
            flows << Flow(me, XExamineView::TaskType(kind), documents[kind]);
        // The flows of the five kinds go in with one call, and the view sorts them into its
        // pending lists by task type.
        inbox.view->AppendTaskFlow(flows);
        for (int kind = 0; kind < XExamineView::KindCount; ++kind) {
            QCOMPARE(inbox.view->GetPendingList(kind).size(), 1);
            const QString pendingId = inbox.view->GetPendingList(kind).first()->GetId();
            auto* row = inbox.Row(kind, true, pendingId);
            QVERIFY2(row, qPrintable(QString::number(kind)));
            // Cells are matched to columns by position, so one cell too few would put each value
            // after it under the wrong title.
            QCOMPARE(row->GetUnitSize(), inbox.view->GetPendingTable(kind)->GetColumnList().size());
            auto* done = inbox.Row(kind, false, reviewed[kind]);
            QVERIFY2(done, qPrintable(QString::number(kind)));
            QCOMPARE(done->GetUnitSize(), inbox.view->GetReviewedTable(kind)->GetColumnList().size());
            QCOMPARE(done->GetUnitList().first()->GetValue().toString(), QStringLiteral("李工(139)"));
        }
        const QString pendingApplication = inbox.view->GetPendingList(XExamineView::ApplyCost).first()->GetId();
        // The project text is in column 8 here and in column 9 of the reviewed table, where the
        // examiner column comes first. Write-offs write the same project and job as "[P][P:E]".
        QCOMPARE(qav::test::TableText(inbox.Grid(XExamineView::ApplyCost, true), pendingApplication, 8),
                 QStringLiteral("[P->E]"));
        QCOMPARE(qav::test::TableText(inbox.Grid(XExamineView::ApplyCost, false), reviewed[XExamineView::ApplyCost], 9),
                 QStringLiteral("[P->E]"));
        QCOMPARE(qav::test::TableText(inbox.Grid(XExamineView::WriteOff, false), reviewed[XExamineView::WriteOff], 13),
                 QStringLiteral("[P][P:E]"));
        // The handler of a pending application without one is a choice of "请选择".
        auto* handler = qav::test::TableCell(inbox.Grid(XExamineView::ApplyCost, true), pendingApplication, 6);
        QVERIFY(handler);
        QCOMPARE(handler->GetValue().toString(), NULL_STRING);
        QCOMPARE(handler->GetEnumParam().value(NULL_STRING), QStringLiteral("请选择"));
        // The stock-out pending state is "待审核" in white; a reviewed pass "通过" in #308014.
        auto* state = qav::test::TableCell(inbox.Grid(XExamineView::OutStorage, true),
                                           inbox.view->GetPendingList(XExamineView::OutStorage).first()->GetId(), 3);
        // The whole map is compared, so a second block in the cell would fail as well.
        QCOMPARE(state->GetBlockTitleColorMap(), (QMap<QString, QString>{{"待审核", "#ffffff"}}));
        auto* passed = qav::test::TableCell(inbox.Grid(XExamineView::OutStorage, false), reviewed[XExamineView::OutStorage], 3);
        QCOMPARE(passed->GetBlockTitleColorMap(), (QMap<QString, QString>{{"通过", "#308014"}}));
        // "明细" of a pending row asks for its document's lines view; the pending application has
        // no handler, so its lines may be edited from here.
        const int details[XExamineView::KindCount] = {802, 810, 816, 817, 837};
        for (int kind = 0; kind < XExamineView::KindCount; ++kind) {
            // Cleared for each kind, so that the single command expected below belongs to this
            // click.
            inbox.commands.clear();
            const QString id = inbox.view->GetPendingList(kind).first()->GetId();
            emit inbox.view->GetPendingTable(kind)->OperationBtnClicked(XLanguage::Tr(1091), {id});
            QCOMPARE(inbox.commands.size(), 1);
            QCOMPARE(inbox.commands.first().first, details[kind]);
            const QMap<QString, QVariant> params = inbox.commands.first().second;
            QCOMPARE(params.value(QStringLiteral("curEntityId")).toString(), documents[kind]);
            QCOMPARE(params.value(QStringLiteral("parentViewClassName")).toString(),
                     QStringLiteral("qav::ui::view::XExamineView"));
            // The write-off has no handler either, yet its lines are not editable; among the five
            // kinds the flag is set for the cost application alone.
            QCOMPARE(params.value(QStringLiteral("isExamineEdit")).toBool(), kind == XExamineView::ApplyCost);
        }
        // "凭证" of a write-off record shows the files of the record, the write-off and the application.
        for (const auto& pair : QList<QPair<int, QString>>{{1, reviewed[XExamineView::WriteOff]}, {6, writeOff}, {0, writeOff},
                                                            {3, receipt.GetId()}}) {
            // The first number of a pair is the file type and also names the file, so type 6 is
            // stored as "f6". The fourth file hangs on the stock-in document and has to stay out
            // of the dialog.
            qav::entity::jxc::XJxcFileEntity file(JXC_ENTERPRISE, pair.second, pair.first,
                                                  QStringLiteral("f%1").arg(pair.first), QStringLiteral("png"));
            XInfo info;
            QVERIFY2(qav::service::jxc::XJxcFileService::GetService().Save(&file, false, info), qPrintable(info.GetInfo()));
        }
        // With four files proven stored, the absence of "f3" below comes from the selection and
        // not from a failed save.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_jxc_file")), 4);
        QStringList files;
        // Starts as true, so the check below also fails when no file dialog was opened at all.
        bool editable = true;
        {
            // The dialog is examined while it is open and the names are copied, as the dialog need
            // not exist after the emit. The captured variables are declared outside the block and
            // so outlive the hook.
            XModalHook::Scope hook([&files, &editable](const XModalHook::Request& request) -> QVariant {
                if (auto* dialog = qobject_cast<qav::ui::dialog::XJxcFileDialog*>(request.object)) {
                    for (const auto* file : dialog->GetFiles())
                        files << file->GetName();
                    editable = dialog->GetIsEditable();
                }
                return 0;
            });
            emit inbox.view->GetReviewedTable(XExamineView::WriteOff)
                ->OperationBtnClicked(XLanguage::Tr(1131), {reviewed[XExamineView::WriteOff]});
        }
        // Sorted because the test does not demand an order of the files in the dialog.
        files.sort();
        QCOMPARE(files, (QStringList{"f0", "f1", "f6"}));
        QVERIFY(!editable);

        auto* deleted = inbox.Row(XExamineView::OutStorage, false, gone);
        QVERIFY(deleted);
        // Instead of one cell per column, this row has no cells and carries a message.
        QCOMPARE(deleted->GetUnitSize(), 0);
        QCOMPARE(deleted->GetMsg(), QStringLiteral("已删除"));
    }

    // Review flows into pending rows: a flow of an application decided meanwhile gives no row
    // and is deleted (stored and in memory); a flow handed again is ignored; when the documents
    // cannot be read nothing is deleted and the message is shown.
    void appendTaskFlow()
    {
        auto world = World({809});
        const QString me = world->user->GetId();
        const QString waiting = Application(other_, 2);
        // Status 16 stands for an application that has been decided already, while 2 still waits.
        const QString decided = Application(other_, 16);
        Inbox inbox(*world);
        XTaskFlowEntity* open = Flow(me, 0, waiting);
        XTaskFlowEntity* stale = Flow(me, 0, decided);
        inbox.view->AppendTaskFlow({open, stale});
        QCOMPARE(inbox.view->GetPendingList(XExamineView::ApplyCost).size(), 1);
        QCOMPARE(inbox.view->GetPendingList(XExamineView::ApplyCost).first()->GetSourceId(), waiting);
        QVERIFY(inbox.view->GetPendingTable(XExamineView::ApplyCost)->isVisible());
        // Only the flow without a waiting document is removed; the count after it shows that its
        // neighbour from the same call is kept.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_task_flow WHERE id = '%1'").arg(stale->GetId())), 0);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_task_flow WHERE id = '%1'").arg(open->GetId())), 1);
        // The object is marked as deleted, not freed. It still belongs to owned_, which is why it
        // can be read here and handed in again below.
        QVERIFY(stale->GetIsDelEntityState());
        QVERIFY(!open->GetIsDelEntityState());

        inbox.view->AppendTaskFlow({open, stale});
        QCOMPARE(inbox.view->GetPendingList(XExamineView::ApplyCost).size(), 1);

        // The documents' table cannot be read: the flow stays, stored and in memory.
        const QString later = Application(other_, 2);
        // Application and flow are stored while the table still has its name, as saving the
        // application needs it too.
        XTaskFlowEntity* unread = Flow(me, 0, later);
        // Renaming makes the read fail without touching a row. The name is restored right after
        // the call, before the checks can leave the test.
        QVERIFY(db_.Exec(QStringLiteral("ALTER TABLE tb_apply_cost RENAME TO tb_apply_cost_away")));
        inbox.view->AppendTaskFlow({unread});
        QVERIFY(db_.Exec(QStringLiteral("ALTER TABLE tb_apply_cost_away RENAME TO tb_apply_cost")));
        // An application that cannot be read looks much like one that no longer waits: neither
        // gives a row. Deleting the flow here would lose a review that is still open.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_task_flow WHERE id = '%1'").arg(unread->GetId())), 1);
        QVERIFY(!unread->GetIsDelEntityState());
        QVERIFY(!inbox.messages.isEmpty());
        QCOMPARE(inbox.view->GetPendingList(XExamineView::ApplyCost).size(), 1);
    }

    // The handler choice is stored at once (a refused update puts it back with the message);
    // a pass through the row button moves the record to the reviewed table with "通过".
    void handlerChoiceAndPass()
    {
        auto world = World({809});
        const QString me = world->user->GetId();
        const QString id = Application(other_, 2);
        Inbox inbox(*world);
        XTaskFlowEntity* flow = Flow(me, 0, id);
        inbox.view->AppendTaskFlow({flow});
        // The view owns the record. The pointer stays usable after the pass because the same
        // object moves on to the reviewed cache.
        XExamineEntity* record = inbox.view->GetPendingList(XExamineView::ApplyCost).first();
        auto* table = inbox.view->GetPendingTable(XExamineView::ApplyCost);

        // The trigger aborts each update of the table, and its text must come back in the message,
        // which shows that the database's reason reaches the user.
        QVERIFY(db_.Exec(
            QStringLiteral("CREATE TRIGGER refuse_it BEFORE UPDATE ON tb_apply_cost BEGIN SELECT RAISE(ABORT, 'refused here'); END")));
        emit table->SendChange(record->GetId(), QStringLiteral("wo_users_id"), QVariant(other_));
        QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER refuse_it")));
        QVERIFY2(inbox.messages.last().contains(QStringLiteral("refused here")), qPrintable(inbox.messages.last()));
        // The refused choice has to be undone in two places: the application held in memory and
        // the cell of the table. Otherwise the row would show a handler that was never stored.
        QCOMPARE(qobject_cast<XApplyCostEntity*>(record->GetSourceEntity())->GetWoUsersId(), NULL_STRING);
        QCOMPARE(qav::test::TableText(inbox.Grid(XExamineView::ApplyCost, true), record->GetId(), 6), NULL_STRING);

        emit table->SendChange(record->GetId(), QStringLiteral("wo_users_id"), QVariant(other_));
        // The value is read from the table, so the choice is stored before the examiner decides
        // anything.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT wo_users_id FROM tb_apply_cost WHERE id = '%1'").arg(id)).toString(), other_);
        QCOMPARE(inbox.messages.last(), QStringLiteral("如果需要给经办人提供备用金，请在费用明细视图中勾选备用金选项。"));
        // The remark belongs to the examine record and not to the application; it is looked for in
        // tb_examine after the pass.
        emit table->SendChange(record->GetId(), QStringLiteral("remark"), QVariant(QStringLiteral("同意")));

        QVERIFY(inbox.view->grab().save(qav::test::ScreenshotPath(QStringLiteral("examine_view_pending.png"))));
        {
            XModalHook::Scope hook(AnswerYes);
            emit table->OperationBtnClicked(XLanguage::Tr(955), {record->GetId()});
        }
        QVERIFY(inbox.view->GetPendingList(XExamineView::ApplyCost).isEmpty());
        QVERIFY(!table->isVisible());
        // The pointers are compared: the record is moved, not loaded again, and as the newest it
        // stands first.
        QCOMPARE(inbox.view->GetReviewedCache(XExamineView::ApplyCost).first(), record);
        // The pass has turned the application's status from 2 into 18.
        QCOMPARE(Count(QStringLiteral("SELECT process_status FROM tb_apply_cost WHERE id = '%1'").arg(id)), 18);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT remark FROM tb_examine WHERE id = '%1'").arg(record->GetId())).toString(),
                 QStringLiteral("同意"));
        // A decided flow is completed, unlike the flow of a document decided elsewhere, which is
        // deleted.
        QVERIFY(flow->GetIsComplete());
        auto* state = qav::test::TableCell(inbox.Grid(XExamineView::ApplyCost, false), record->GetId(), 5);
        QVERIFY(state);
        QCOMPARE(state->GetBlockTitleColorMap().value(QStringLiteral("通过")), QStringLiteral("#308014"));
        // The block is painted in its colour inside the cell.
        QTest::qWait(50);
        // The cell's widget is fetched after a short run of the event loop, which gives the table
        // time to create and lay it out.
        auto* block = qobject_cast<QWidget*>(state->GetWidget());
        QVERIFY(block);
        // grab() renders the widget itself, so the picture holds just the block and needs no
        // mapping of coordinates. Windows lying over it do not matter.
        const QImage cell = block->grab().toImage();
        int green = 0;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                green += QColor(cell.pixel(x, y)) == QColor(QStringLiteral("#308014")) ? 1 : 0;
        QVERIFY2(green > 20, qPrintable(QString::number(green)));
        QVERIFY(inbox.view->grab().save(qav::test::ScreenshotPath(QStringLiteral("examine_view_decided.png"))));
        // Details of the reviewed row ask for the application's lines.
        emit inbox.view->GetReviewedTable(XExamineView::ApplyCost)->OperationBtnClicked(XLanguage::Tr(1091), {record->GetId()});
        // One command in total also shows that neither the handler choice nor the pass has sent
        // one.
        QCOMPARE(inbox.commands.size(), 1);
        QCOMPARE(inbox.commands.first().first, 802);
        QCOMPARE(inbox.commands.first().second.value(QStringLiteral("curEntityId")).toString(), id);

        // Decided meanwhile by someone else: refused, the row and its flow are gone.
        const QString elsewhere = Application(other_, 2);
        XTaskFlowEntity* second = Flow(me, 0, elsewhere);
        inbox.view->AppendTaskFlow({second});
        QCOMPARE(inbox.view->GetPendingList(XExamineView::ApplyCost).size(), 1);
        const QString late = inbox.view->GetPendingList(XExamineView::ApplyCost).first()->GetId();
        // The status is changed directly in the table, behind the view's back; the application in
        // its memory still says 2. The refusal can therefore only come from looking at the stored
        // state when deciding.
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_apply_cost SET process_status = 10 WHERE id = '%1'").arg(elsewhere)));
        {
            XModalHook::Scope hook(AnswerYes);
            emit table->OperationBtnClicked(XLanguage::Tr(956), {late});
        }
        QVERIFY(inbox.view->GetPendingList(XExamineView::ApplyCost).isEmpty());
        QVERIFY(inbox.messages.last().contains(QStringLiteral("不能再审核")));
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_task_flow WHERE id = '%1'").arg(second->GetId())), 0);
        QVERIFY(second->GetIsDelEntityState());
        // A refused decision must not leave an examine record behind.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_examine WHERE id = '%1'").arg(late)), 0);
    }

    // The reviewed table pages through the cache: a page it holds costs the id and count queries, a page
    // beyond it reads just the records it lacks; rows are numbered from the page's first row.
    void reviewedPaging()
    {
        auto world = World({824});
        XOutStorageEntity issue(JXC_ENTERPRISE, other_);
        QVERIFY(Store(issue));
        QStringList ids; // newest first
        // i is the age in seconds, so the list is already in the table's order, newest first, and
        // ids.at(n) is the record expected at position n. The records may share one document
        // because each has its own id.
        for (int i = 0; i < 130; ++i)
            ids << Record(world->user->GetId(), XEE_OutStorage, issue.GetId(), 4, i);
        Inbox inbox(*world);
        XEnhanceTableWidget* table = inbox.view->GetReviewedTable(XExamineView::OutStorage);
        const int cached = inbox.view->GetReviewedCache(XExamineView::OutStorage).size();
        // Part of the records has to be missing from the cache, or the last page would have
        // nothing left to read.
        QVERIFY(cached < 130);
        const int perPage = table->GetPage().GetNumPerPage();
        QVERIFY(perPage > 0);

        // Setting the number alone loads nothing; the page is read when SendPaging is emitted.
        table->GetPage().SetPageNum(2);
        {
            // The counter lives in its own block, so it counts the statements of this one page
            // change. The two expected statements require that the cache already holds the whole
            // second page.
            qav::test::XStatementCounter counter;
            emit table->SendPaging();
            // The page's ids and the total count; every record came from the cache.
            QCOMPARE(counter.GetCount(), 2);
        }
        // With 50 rows per page, page 2 starts at index 50 of the list, and its first row bears
        // the number 51.
        QCOMPARE(qav::test::TableRowIds(table->GetTableWidget()).first(), ids.at(perPage));
        QCOMPARE(table->GetTableWidget()->GetRowList().first()->GetNum(), QString::number(perPage + 1));

        // Rounds up: with 50 rows per page (130 + 49) / 50 gives page 3, which holds the remaining
        // 30 records.
        const int last = (130 + perPage - 1) / perPage;
        table->GetPage().SetPageNum(last);
        {
            qav::test::XStatementCounter counter;
            emit table->SendPaging();
            // Beyond the two queries for ids and count there must be at least one that loads the
            // missing records.
            QVERIFY(counter.GetCount() > 2);
        }
        // The cache grows by exactly the rows of the last page: with 50 per page by 130 - 2 * 50 =
        // 30. Records of skipped pages are not loaded, and the sum also implies that none of the
        // last page was cached before.
        QCOMPARE(inbox.view->GetReviewedCache(XExamineView::OutStorage).size(), cached + (130 - (last - 1) * perPage));
        QCOMPARE(qav::test::TableRowIds(table->GetTableWidget()).last(), ids.last());
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Widgets need a QApplication, so it is created before the test object and, as locals end in
    // reverse order, outlives it. The result of qExec becomes the exit code and is not zero when a
    // test fails.
    QApplication app(argc, argv);
    TestExamineView test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_examine_view.moc"
