// The cost application view, its lines view and the collection view in real widgets on SQLite and
// MariaDB: numbering through a count that can fail, paging through the cache with counted
// statements, a failed page read, merging waiting lines (refused, failed, done), a waiting line's
// parameter dialog, who edits which cells by status and creator rule (petty cash, what came into
// stock), submission shown in the row, money typed into line cells, a line's figures and the
// application's total at and beyond their ranges, the material change, and collections (money that
// would take a customer's sum beyond 64 bits refused by the key).
#include "api_cpp/ui/table/x_paging_btn_group.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/dialog/x_select_material_param_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/view/jxc/x_apply_cost_item_view.h"
#include "ui/view/jxc/x_apply_cost_view.h"
#include "ui/view/jxc/x_collection_view.h"
#include "x_application.h"
#include "x_gone_owner_writes.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QApplication>
#include <QDropEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace qav::core;
using qav::entity::jxc::XApplyCostEntity;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::ui::custom::XModalHook;
using qav::ui::view::XBaseView;

namespace {

// Enterprise id given to the records the tests build and to each Hosted view. A record under any
// other id, such as the E2 application in numbering, has to stay out of the counts a view makes
// for E1.
const QString E1 = QStringLiteral("E1");

// Entity classes handed to db_.Open, which needs them before a test stores or reads a record. The
// enterprise and material classes are absent because initTestCase builds those records in memory
// and the tests never save them. A test that stores a further entity class needs its name added
// here.
const QStringList CLASSES{"XUsersEntity",     "XUsersPrivilegesEntity", "XRoleEntity",        "XRolePrivilegesEntity",
                          "XUsersRoleEntity", "XPrivilegesParamEntity", "XProjectEntity",     "XEngineeringEntity",
                          "XApplyCostEntity", "XApplyCostItemEntity",   "XExamineEntity",     "XTaskFlowEntity",
                          "XUsersMessageEntity", "XPaymentEntity",      "XPettyCashEntity",   "XJxcFileEntity",
                          "XCollectionEntity", "XCustomerEntity",       "XUsersLogEntity",    "XInStorageEntity",
                          "XInStorageItemEntity"};

// Saves one record and turns the outcome into a bool, so that a caller can wrap it in QVERIFY or
// chain several with &&. On failure the class name and the database's text go to the log, because
// a bare false would not tell which record was rejected or why.
bool Store(XBaseEntity& record)
{
    XInfo info;
    const bool ok = record.Save(info);
    if (!ok)
        qWarning() << record.metaObject()->className() << info.GetInfo();
    return ok;
}

// A view as the view dock hosts it: ids and client type set, privileges answered, messages kept.
template <typename View>
struct Hosted {
    // The sole owner of the view. The handlers connected in the constructor capture this, so a
    // Hosted has to stay at its address for as long as its view lives; copying is ruled out by the
    // unique_ptr.
    std::unique_ptr<View> view;
    QStringList messages;
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    // The answer given to each privilege query. The handler reads it when the signal arrives, so a
    // test can flip it between two operations on the same view.
    bool privileged = true;
    // The result of InitUiAndData is kept instead of asserted here, since collections() expects a
    // view that fails to initialise and checks the text in initInfo. Tests that depend on a
    // working view verify initOk themselves.
    bool initOk = false;
    XInfo initInfo;
    // The extra arguments come before a trailing nullptr in the view's constructor call.
    // XApplyCostItemView therefore receives (application, nullptr), while the two list views
    // receive nullptr alone.
    template <typename... Args>
    explicit Hosted(qav::core::XClientType clientType, Args&&... args)
        : view(std::make_unique<View>(std::forward<Args>(args)..., nullptr))
    {
        // Ids, client type and the signal handlers are all in place before InitUiAndData runs. A
        // privilege query or a message raised during initialisation would otherwise meet no
        // handler, and the view would load without knowing its enterprise and user.
        view->SetEnterpriseId(E1);
        view->SetUsersId(qav::X_APPLICATION.users->GetId());
        view->SetClientType(clientType);
        // The answer travels back through a bool reference, which works because emitter and
        // receiver share a thread and the handler runs inside the emit. A queued connection could
        // not return a value this way.
        QObject::connect(view.get(), &XBaseView::SendGetIsPrivileges, view.get(),
                         [this](const QList<XPT_TYPE>&, bool& result) { result = privileged; });
        // Texts are appended in order of arrival. Tests read last() for the newest one, or clear
        // the list before a step and then check size() to prove that the step reported exactly
        // once.
        QObject::connect(view.get(), &XBaseView::SendCommandMsg, view.get(),
                         [this](XInfo& info) { messages << info.GetInfo(); });
        // Keeps the command type and its parameters and drops the first number. submissionInTheRow
        // uses the list both to see a command go out and to prove that a refused operation sends
        // none.
        QObject::connect(view.get(), &XBaseView::SendCommand, view.get(),
                         [this](qint32, qint32 type, const QMap<QString, QVariant>& params) {
                             commands.append({type, params});
                         });
        view->resize(1400, 700);
        initOk = view->InitUiAndData(initInfo);
        // The window has to be shown because isVisible() on a child widget is true only while its
        // ancestors are visible too, and mergingWaitingLines relies on that. The wait that follows
        // lets the window come up before keys and clicks are sent to it.
        view->show();
        QTest::qWaitForWindowExposed(view.get());
    }
    // Looks the grid up on each call, so the helpers below work on the table the view holds at
    // that moment.
    qav::ui::custom::XTableWidget* Grid() const { return view->GetTable()->GetTableWidget(); }
    QString Text(const QString& id, int column) const { return qav::test::TableText(Grid(), id, column); }
    QStringList RowIds() const { return qav::test::TableRowIds(Grid()); }
    // What the cell's editor shows (edits replace it without rebuilding the row).
    QString Shown(const QString& id, int column) const
    {
        // A cell that is not found, or one whose widget is no line edit, yields a marker text. A
        // comparison then fails with a readable value instead of the test crashing on a null
        // pointer.
        auto* unit = qav::test::TableCell(Grid(), id, column);
        auto* editor = unit ? qobject_cast<QLineEdit*>(unit->GetWidget()) : nullptr;
        return editor ? editor->text() : QStringLiteral("<no editor>");
    }
};

} // namespace

class TestApplyCostViews : public QObject
{
    Q_OBJECT
public:
    // The data source is a constructor argument, so main can run the same test functions once for
    // each database.
    explicit TestApplyCostViews(XDataSourceType type) : type_(type) {}

private:
    // Fixed for the life of the object. initTestCase opens the database with it, and tests needing
    // database-specific SQL ask db_.GetIsMySql() instead.
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
    // Owns the enterprise that the application-wide pointer refers to. That pointer is plain, so
    // cleanupTestCase clears it before this member is destroyed with the test object.
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprise_;
    // Ids noted while initTestCase hands the materials, the unit and the parameter over to their
    // owners. Tests refer to them by id and keep no pointers to them.
    QString material_, unit_, otherMaterial_, glass_, colourParam_;

    // An application of the current user created at `time`, with `lines` lines of amount 1 and price 100.
    QString StoreApplication(const QDateTime& time, int lines = 0, const QString& enterpriseId = E1)
    {
        // The current user is the applicant, which matters because the view lists applications by
        // applicant. No number is set, so rows stored here cannot be mistaken for the one that
        // numbering creates through the add button.
        XApplyCostEntity application(enterpriseId, qav::X_APPLICATION.users->GetId(), QStringLiteral("a"), QString(),
                                     QString());
        // The creation time is set explicitly since it decides two things under test: the month an
        // application counts towards and its place in the newest-first page order.
        application.SetCreatetime(time);
        for (int i = 0; i < lines; ++i) {
            auto* line = new XApplyCostItemEntity(enterpriseId, application.GetId());
            // Lines are numbered from 1. With amount 1 and price 100, counted in hundredths, each
            // line comes to 1.00, which keeps the expected totals easy to work out.
            line->SetAmound(1).SetMoneyInt64(100).SetNumber(QString::number(i + 1));
            application.AppendItem(line);
        }
        // A failed save gives an empty id, so callers can check isEmpty(); Store has already
        // logged the reason.
        return Store(application) ? application.GetId() : QString();
    }
    // Builds a line that belongs to no application yet. Number 9 and the 2020 time are values a
    // merge would not produce, so a test can tell whether a failed merge put the old values back.
    // Amount and price stay unset; a caller that needs them sets them before handing the line to
    // AppendWaitItemList.
    XApplyCostItemEntity* WaitingLine(const QString& remark)
    {
        auto* line = new XApplyCostItemEntity(E1, NULL_STRING);
        line->SetMaterialId(material_);
        line->SetRemark(remark);
        line->SetNumber(QStringLiteral("9"));
        line->SetCreatetime(QDateTime(QDate(2020, 1, 1), QTime(8, 0)));
        return line;
    }
    // Installs a trigger that makes one kind of write to one table fail with the text "refused
    // here", which the tests then look for in the view's message. The trigger name is fixed, so
    // just one can exist at a time: drop it before checking the outcome or installing another.
    bool Refuse(const QString& event, const QString& table)
    {
        // MySQL and MariaDB raise the error with SIGNAL, where state 45000 is the general one for
        // user-defined errors. The body is a single statement and so needs no BEGIN and END.
        if (db_.GetIsMySql())
            return db_.Exec(QStringLiteral("CREATE TRIGGER refuse_it BEFORE %1 ON %2 FOR EACH ROW "
                                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused here'")
                                .arg(event, table));
        // SQLite has no SIGNAL. RAISE(ABORT) undoes the failing statement and reports the text,
        // and SQLite's grammar asks for BEGIN and END even around one statement.
        return db_.Exec(
            QStringLiteral("CREATE TRIGGER refuse_it BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused here'); END")
                .arg(event, table));
    }
    // Renames a table away (so that every read of it fails) and back.
    bool Hide(const QString& table, bool hide)
    {
        // The same two names serve both directions. Hiding tb_apply_cost renames it to
        // tb_apply_cost_away, and calling again with hide false swaps source and target. Callers
        // bring the table back before their own SQL checks, which would fail as well while it is
        // away.
        const QString away = table + QStringLiteral("_away");
        return db_.Exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(hide ? table : away, hide ? away : table));
    }

private slots:
    // Runs once per database. It builds the in-memory enterprise with its materials and the
    // current user, and the tests share them, so a test that alters the enterprise has to restore
    // it, as CreatorRule does in whoEditsWhat.
    void initTestCase()
    {
        // Several tests compare with literal Chinese texts, such as the line total and the
        // automatic approval message, so the language is fixed before a view is built.
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("apply_cost_views"), CLASSES, &why), qPrintable(why));
        enterprise_ = std::make_unique<qav::entity::customer::XEnterpriseEntity>();
        enterprise_->SetId(E1);
        auto* type = new qav::entity::material::XMaterialTypeEntity(E1, QStringLiteral("型材"), QStringLiteral("型材"),
                                                                    QString(), qav::entity::material::XMT_LINE, Qt::gray);
        // The base unit appears in the stock cells that whoEditsWhat checks, for example 2米 and
        // 5米.
        type->SetBaseUnit(QStringLiteral("米"));
        enterprise_->AppendMaterialType(type);
        auto* material = new qav::entity::material::XMaterialEntity(E1, type->GetId());
        material->SetName(QStringLiteral("框"));
        // An extra unit beside the base unit. lineCells puts it on a line to show that choosing
        // another material drops it again.
        auto* unit = new qav::entity::material::XMaterialExtendUnitEntity();
        unit->SetName(QStringLiteral("支"));
        material->AppendMaterialExtendUnitItem(unit);
        unit_ = unit->GetId();
        enterprise_->AppendMaterial(material);
        material_ = material->GetId();
        // A second material of the same type and without an extra unit: the one picked in the
        // chooser in lineCells.
        auto* other = new qav::entity::material::XMaterialEntity(E1, type->GetId());
        other->SetName(QStringLiteral("扇"));
        enterprise_->AppendMaterial(other);
        otherMaterial_ = other->GetId();
        // A material whose type has one variable text parameter.
        auto* glassType = new qav::entity::material::XMaterialTypeEntity(E1, QStringLiteral("玻璃"), QStringLiteral("玻璃"),
                                                                         QString(), qav::entity::material::XMT_LINE, Qt::gray);
        // The variable parameter is what makes a waiting line of this type offer the parameter
        // button. The first type has none and serves as the counterexample in
        // waitingLineParameters.
        auto* colour = new qav::entity::material::XMaterialParamEntity(
            glassType->GetId(), QStringLiteral("色号"), qav::entity::material::XMPPT_CHANGE,
            qav::entity::material::XMPVT_STRING, QStringLiteral("无"), QString(), 0);
        colour->SetTitle(QStringLiteral("色号"));
        glassType->SetMaterialParamList({colour});
        colourParam_ = colour->GetId();
        enterprise_->AppendMaterialType(glassType);
        auto* glass = new qav::entity::material::XMaterialEntity(E1, glassType->GetId());
        glass->SetName(QStringLiteral("玻璃板"));
        enterprise_->AppendMaterial(glass);
        glass_ = glass->GetId();
        // Set before the first view is constructed. The views take materials, units and the
        // creator rule from this enterprise and not from the database.
        qav::X_APPLICATION.enterprise = enterprise_.get();
        auto* user = new qav::entity::basics::XUsersEntity(E1, QStringLiteral("me"), QString(), QStringLiteral("111"),
                                                           QStringLiteral("申请人"));
        // The application object holds a plain pointer and this class remains responsible for the
        // user: cleanupTestCase deletes it.
        qav::X_APPLICATION.users = user;
        qav::X_APPLICATION.moduleFlags = 0x1;
    }
    // Runs before each test function and before each data row, so a row starts without the records
    // of the one before it. Tests count whole tables and depend on that.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // A QVERIFY that fails returns from the test at once and can leave the trigger behind. It
        // is dropped here so that one failure does not make later tests fail too.
        db_.Exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_it"));
        // The user object survives from test to test, but its row has to be stored again after the
        // reset.
        QVERIFY(Store(*qav::X_APPLICATION.users));
    }
    // The global pointers are cleared as their objects go, so nothing can reach a deleted user or,
    // later, the enterprise that is freed with this object.
    void cleanupTestCase()
    {
        delete qav::X_APPLICATION.users;
        qav::X_APPLICATION.users = nullptr;
        qav::X_APPLICATION.enterprise = nullptr;
        db_.Close();
    }

    // The month's count takes rows at its first and last second and none just outside; a failed
    // count numbers nothing and the new application is refused.
    void numbering()
    {
        const QDate today = QDate::currentDate();
        const QDateTime first(QDate(today.year(), today.month(), 1), QTime(0, 0, 0));
        // One second before the next month begins, which works for any month length: for a month
        // of 31 days it is the 31st at 23:59:59.
        const QDateTime last = first.addMonths(1).addSecs(-1);
        QVERIFY(!StoreApplication(first).isEmpty());
        QVERIFY(!StoreApplication(last).isEmpty());
        QVERIFY(!StoreApplication(first.addSecs(-1)).isEmpty());
        QVERIFY(!StoreApplication(last.addSecs(1)).isEmpty());
        // Inside the month but under another enterprise. Together with the two rows just outside
        // the month it must not be counted, which leaves two rows and makes 3 the next serial.
        QVERIFY(!StoreApplication(first.addSecs(5), 0, QStringLiteral("E2")).isEmpty());
        Hosted<qav::ui::view::XApplyCostView> hosted(2);
        XInfo info;
        // The number is FY, the year, the month padded to two digits, then the count plus one
        // without padding. In May 2024 with two applications it would read FY2024053.
        const QString expected = QStringLiteral("FY%1%2%3").arg(today.year()).arg(today.month(), 2, 10, QLatin1Char('0')).arg(3);
        QCOMPARE(hosted.view->NextNumber(QDateTime::currentDateTime(), info), expected);
        // No application exists in January 2025, so the count is 0 and the serial starts at 1. The
        // month comes from the time passed in and not from today's date.
        QCOMPARE(hosted.view->NextNumber(QDateTime(QDate(2025, 1, 20), QTime(10, 0)), info), QStringLiteral("FY2025011"));
        // Eleven applications take the serial to two digits. The next one is 12, directly after
        // the month, which shows that the serial is a plain number and has no fixed width.
        for (int i = 0; i < 11; ++i)
            QVERIFY(!StoreApplication(QDateTime(QDate(2024, 5, 3), QTime(10, i))).isEmpty());
        QCOMPARE(hosted.view->NextNumber(QDateTime(QDate(2024, 5, 31), QTime(23, 0)), info), QStringLiteral("FY20240512"));

        // Add stores a numbered application at once.
        QPushButton* add = nullptr;
        // The button is found by its translated text among the table's children; the QVERIFY after
        // the loop catches the case where none matches.
        for (QPushButton* button : hosted.view->GetTable()->findChildren<QPushButton*>())
            if (button->text() == XLanguage::Tr(76))
                add = button;
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        // Searching for the expected number proves two things at once: the click stored a row
        // without a separate save, and that row carries the number NextNumber had announced.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_apply_cost WHERE number = '%1'").arg(expected)).toInt(), 1);

        // With the table renamed the count query fails. NextNumber must then return an empty
        // string and mark the info as failed; taking the failure for a count of 0 would hand out
        // serial 1 a second time.
        QVERIFY(Hide(QStringLiteral("tb_apply_cost"), true));
        // The cache size before the failing click. The new application must not stay in the view
        // when it could not be numbered.
        const int cached = hosted.view->GetApplications().size();
        XInfo failed;
        QCOMPARE(hosted.view->NextNumber(QDateTime::currentDateTime(), failed), QString());
        QVERIFY(!failed.GetIsFunResult());
        hosted.messages.clear();
        QTest::mouseClick(add, Qt::LeftButton);
        QVERIFY(Hide(QStringLiteral("tb_apply_cost"), false));
        QCOMPARE(hosted.view->GetApplications().size(), cached);
        QCOMPARE(hosted.messages.size(), 1);
        // Five rows around the current month, eleven in May 2024 and the one added by the first
        // click make 17. The refused click adds none.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_apply_cost")).toInt(), 17);
    }

    // 30 applications, 10 rows a page: page 3 reads only its missing rows, page 1 again no row;
    // a failed page read shows the database's message and keeps the rows.
    void pagingThroughTheCache()
    {
        QStringList ids;
        // Each application is one minute older than the one before, so ids is already in the
        // view's newest-first order and a page can be compared with a slice of it.
        for (int i = 0; i < 30; ++i)
            ids << StoreApplication(QDateTime::currentDateTime().addSecs(-60 * i), 1);
        Hosted<qav::ui::view::XApplyCostView> hosted(2);
        // A reference to the table's own page state. Changing the size or the number here does not
        // load a page by itself; SendPaging is emitted afterwards to do that, as a reload would.
        auto& page = hosted.view->GetTable()->GetPage();
        QCOMPARE(page.GetTotalCount(), 30);
        page.SetNumPerPage(10);
        page.SetPageNum(1);
        emit hosted.view->GetTable()->SendPaging();
        QCOMPARE(hosted.RowIds(), ids.mid(0, 10));
        // A row marked for deletion keeps its number slot.
        QCOMPARE(hosted.Grid()->GetRowList().at(1)->GetNum(), QStringLiteral("2"));
        // The cache already holds the 20 newest applications from the view's first load. The page
        // of ten lies within them and adds nothing.
        QCOMPARE(hosted.view->GetApplications().size(), 20);
        // 15 rows a page: page 2 holds ids 15..29, of which 15..19 are cached already.
        page.SetNumPerPage(15);
        page.SetPageNum(2);
        // Created after the earlier loads, so it records just the statements caused by the next
        // page turn.
        qav::test::XStatementCounter statements;
        emit hosted.view->GetTable()->SendPaging();
        QCOMPARE(hosted.RowIds(), ids.mid(15, 15));
        // Row numbers run on across pages: with 15 rows a page, page 2 starts at 15 + 1 = 16.
        QCOMPARE(hosted.Grid()->GetRowList().first()->GetNum(), QStringLiteral("16"));
        // The 20 cached applications plus the ten that were read, 20 to 29.
        QCOMPARE(hosted.view->GetApplications().size(), 30);
        QStringList byId;
        // Application 25 was not cached, so a statement naming it is a read by id. The table name
        // also matches tb_apply_cost_item, which means that reads of the lines are held to the
        // same rule: none of them may name the cached applications 15 to 19.
        for (const QString& sql : statements.GetStatements())
            if (sql.contains(QStringLiteral("tb_apply_cost")) && sql.contains(ids.at(25)))
                byId << sql;
        // Without this check the loop below would pass on an empty list and prove nothing.
        QVERIFY2(!byId.isEmpty(), qPrintable(statements.GetStatements().join('\n')));
        for (const QString& sql : byId)
            for (int i = 15; i < 20; ++i)
                QVERIFY2(!sql.contains(ids.at(i)), qPrintable(sql));
        page.SetNumPerPage(10);
        statements.Reset();
        page.SetPageNum(1);
        emit hosted.view->GetTable()->SendPaging();
        // The query for the page's ids does not contain them in its text, so an id showing up in a
        // statement would mean that a cached row was read again.
        for (const QString& sql : statements.GetStatements())
            QVERIFY2(!sql.contains(ids.at(3)), qPrintable(sql));
        // A turn by the paging bar to a page already seen reads its ids alone: the total counted
        // for the query still holds.
        statements.Reset();
        hosted.view->GetTable()->GetPagingBtnGroup()->GetNextBtn()->click();
        QCOMPARE(hosted.RowIds(), ids.mid(10, 10));
        QCOMPARE(page.GetTotalCount(), 30);
        // The single statement is the read of the page's ids. Rows 10 to 19 come from the cache,
        // and neither their lines nor a total are fetched.
        QVERIFY2(statements.GetStatements().size() == 1, qPrintable(statements.GetStatements().join('\n')));
        QVERIFY(!statements.GetStatements().first().contains(QStringLiteral("COUNT"), Qt::CaseInsensitive));
        // A turn after a row was stored elsewhere still shows the counted total; any other reload
        // counts again. The row is the oldest, so the first page keeps its rows.
        StoreApplication(QDateTime::currentDateTime().addSecs(-60 * 100), 1);
        // The new row is 100 minutes old while the oldest of the first thirty is 29 minutes old,
        // so it goes to the very end and page 1 keeps its contents.
        hosted.view->GetTable()->GetPagingBtnGroup()->GetPrevBtn()->click();
        QCOMPARE(page.GetTotalCount(), 30);
        emit hosted.view->GetTable()->SendPaging();
        QCOMPARE(page.GetTotalCount(), 31);
        QCOMPARE(hosted.RowIds(), ids.mid(0, 10));

        // Marked but not saved, so the database still returns its id for the page. The view leaves
        // the row out and shows nine, and the application after it keeps number 3 instead of
        // moving up to 2.
        hosted.view->GetApplications().at(1)->SetEntityDel();
        emit hosted.view->GetTable()->SendPaging();
        QCOMPARE(hosted.RowIds().size(), 9);
        QCOMPARE(hosted.Grid()->GetRowList().at(1)->GetNum(), QStringLiteral("3"));

        // An applicant's pages come in order from an index, not from sorting the enterprise's table,
        // and the index holds the ids the page reads.
        const QString index = QStringLiteral("idx_tb_apply_cost_enterprise_id_apply_users_id_createtime_id");
        // The information schema has one row for each column of an index, hence 4 for enterprise,
        // applicant, creation time and id. SQLite lists the index itself in a single row, so 1 is
        // expected there.
        if (db_.GetIsMySql())
            QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM information_schema.statistics WHERE table_schema = DATABASE() "
                                "AND table_name = 'tb_apply_cost' AND index_name = '" + index + "'")
                         .toInt(),
                     4);
        else
            QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = '" + index + "'").toInt(), 1);

        // The ids can no longer be read. The view has to report that once and leave the nine rows
        // in place; clearing the table would look as if the user had no applications.
        QVERIFY(Hide(QStringLiteral("tb_apply_cost"), true));
        hosted.messages.clear();
        emit hosted.view->GetTable()->SendPaging();
        QVERIFY(Hide(QStringLiteral("tb_apply_cost"), false));
        QCOMPARE(hosted.messages.size(), 1);
        QCOMPARE(hosted.RowIds().size(), 9);
    }

    // Three ticked waiting lines: refused without privilege, kept with their old values when the
    // store fails, then merged into lines 1, 2, 3 one second apart; the table hides when empty.
    void mergingWaitingLines()
    {
        Hosted<qav::ui::view::XApplyCostView> hosted(2);
        // isHidden() tests the widget's own state, whereas isVisible() further down also needs the
        // shown window. The view starts without waiting lines and so hides this table.
        QVERIFY(hosted.view->GetWaitTable()->isHidden());
        QList<XApplyCostItemEntity*> lines{WaitingLine(QStringLiteral("x")), WaitingLine(QStringLiteral("y")),
                                           WaitingLine(QStringLiteral("z"))};
        hosted.view->AppendWaitItemList(lines);
        QVERIFY(hosted.view->GetWaitTable()->isVisible());
        auto* waitGrid = hosted.view->GetWaitTable()->GetTableWidget();
        QCOMPARE(qav::test::TableText(waitGrid, lines.at(0)->GetId(), 0), QStringLiteral("框"));
        QCOMPARE(qav::test::TableText(waitGrid, lines.at(0)->GetId(), 3), QStringLiteral("0"));
        // Ids are collected now because they identify the lines in the button signal and later in
        // the database, once the lines have moved to an application.
        const QList<QVariant> ids{lines.at(0)->GetId(), lines.at(1)->GetId(), lines.at(2)->GetId()};
        // Sends what the table sends when the merge button is clicked with all three lines ticked.
        // The button is recognised by its text, which is joined from three language entries.
        auto merge = [&]() {
            emit hosted.view->GetWaitTable()->SendExtendBtn(XLanguage::Tr({1159, 1199, 1066}), ids);
        };
        hosted.privileged = false;
        merge();
        QCOMPARE(hosted.messages.last(), XLanguage::Tr(507));
        QCOMPARE(hosted.view->GetWaitItemList().size(), 3);
        hosted.privileged = true;

        // Only the insert of the lines is refused, not that of the application. The failure
        // therefore strikes in the middle of the save, where a partial result could be left
        // behind.
        QVERIFY(Refuse(QStringLiteral("INSERT"), QStringLiteral("tb_apply_cost_item")));
        merge();
        // Dropped before the checks, so that a failing check does not carry the trigger into the
        // next merge.
        QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER refuse_it")));
        QVERIFY2(hosted.messages.last().contains(QStringLiteral("refused here")), qPrintable(hosted.messages.last()));
        QCOMPARE(hosted.view->GetWaitItemList().size(), 3);
        QCOMPARE(hosted.view->GetApplications().size(), 0);
        // The merge gives each line an application, a number and a time before storing. After the
        // failure all three have to be back at the values from WaitingLine, otherwise the waiting
        // lines would point to an application that does not exist.
        for (XApplyCostItemEntity* line : lines) {
            QCOMPARE(line->GetNumber(), QStringLiteral("9"));
            QCOMPARE(line->GetApplyCostId(), NULL_STRING);
            QCOMPARE(line->GetCreatetime(), QDateTime(QDate(2020, 1, 1), QTime(8, 0)));
        }
        // No application without lines remains: the application and its lines are stored together
        // or not at all.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_apply_cost")).toInt(), 0);

        merge();
        QCOMPARE(hosted.view->GetWaitItemList().size(), 0);
        QVERIFY(hosted.view->GetWaitTable()->isHidden());
        QCOMPARE(hosted.view->GetApplications().size(), 1);
        XApplyCostEntity* application = hosted.view->GetApplications().first();
        // The lines keep the order in which they were ticked. The creation times one second apart,
        // starting at the application's own, preserve that order for a query that sorts by time.
        for (int k = 0; k < 3; ++k) {
            const QString id = ids.at(k).toString();
            QCOMPARE(db_.Scalar("SELECT number FROM tb_apply_cost_item WHERE id = '" + id + "'").toString(),
                     QString::number(k + 1));
            QCOMPARE(db_.Scalar("SELECT apply_cost_id FROM tb_apply_cost_item WHERE id = '" + id + "'").toString(),
                     application->GetId());
            QCOMPARE(lines.at(k)->GetCreatetime(), application->GetCreatetime().addSecs(k));
        }
        QCOMPARE(hosted.Text(application->GetId(), 4), QStringLiteral("3"));
    }

    // A waiting line's unit price typed key by key: the key that takes the line's money beyond 64
    // bits is refused as on an application's lines, the line keeping the price before it.
    void waitingLineMoneyBeyond64BitsRefused()
    {
        Hosted<qav::ui::view::XApplyCostView> hosted(2);
        XApplyCostItemEntity* line = WaitingLine(QStringLiteral("x"));
        // With an amount of a million the line's money overflows while the price alone is still
        // far below the 64-bit limit, so it is the product that has to be checked.
        line->SetAmound(1000000);
        hosted.view->AppendWaitItemList({line});
        auto* waitGrid = hosted.view->GetWaitTable()->GetTableWidget();
        // Prices are held in hundredths. Ten digits give 922337203600 × 1000000 =
        // 922337203600000000, which fits. The eleventh makes it 9223372036900 × 1000000 =
        // 9223372036900000000, just above the 64-bit maximum of 9223372036854775807.
        QVERIFY(qav::test::TypeKeysIntoCell(waitGrid, line->GetId(), 3, QStringLiteral("92233720369")));
        QVERIFY(hosted.messages.contains(XLanguage::Tr({924, 785})));
        auto* editor = qobject_cast<QLineEdit*>(qav::test::TableCell(waitGrid, line->GetId(), 3)->GetWidget());
        // The editor returns to the text before the refused key, so what the user sees and what
        // the line holds stay the same.
        QCOMPARE(editor->text(), QStringLiteral("9223372036"));
        QCOMPARE(line->GetMoneyInt64(), qint64(922337203600));
        QCOMPARE(line->GetLineMoneyInt64(), qint64(922337203600000000));
    }

    // A waiting line whose material type has a variable parameter offers the parameter button; a
    // cancelled dialog keeps the line's parameter group, an accepted one sets it and the cell's title.
    void waitingLineParameters()
    {
        Hosted<qav::ui::view::XApplyCostView> hosted(2);
        XApplyCostItemEntity* plain = WaitingLine(QStringLiteral("p"));
        XApplyCostItemEntity* glass = WaitingLine(QStringLiteral("g"));
        glass->SetMaterialId(glass_);
        hosted.view->AppendWaitItemList({plain, glass});
        auto* table = hosted.view->GetWaitTable();
        auto* grid = table->GetTableWidget();
        // Column 5 holds the parameters. The plain line goes in with the glass line, which shows
        // that the button depends on each line's own material type.
        QVERIFY(qav::test::TableCell(grid, plain->GetId(), 5)->GetStyle() != qav::ui::custom::XTUS_SelectBtn);
        QCOMPARE(qav::test::TableCell(grid, glass->GetId(), 5)->GetStyle(), qav::ui::custom::XTUS_SelectBtn);
        // Types a colour into the dialog's one editor and closes it with `result`.
        auto answer = [](int result) {
            // The result is captured by value, because the returned handler is used after the call
            // to answer has ended.
            return [result](const XModalHook::Request& request) -> QVariant {
                if (auto* dialog = qobject_cast<qav::ui::dialog::XSelectMaterialParamDialog*>(request.object)) {
                    // Row 0, column 1 of the dialog's grid is the editor of the first parameter.
                    // If the layout changes, nothing is typed and the accepted case below fails on
                    // the missing value.
                    QLayoutItem* item = dialog->GetGridLayout()->itemAtPosition(0, 1);
                    if (auto* edit = item ? qobject_cast<QLineEdit*>(item->widget()) : nullptr) {
                        edit->selectAll();
                        QTest::keyClicks(edit, QStringLiteral("oak"));
                        // The focus leaving the field commits it (Return would press the default button).
                        emit edit->editingFinished();
                    }
                }
                return result;
            };
        };
        const QString before = glass->GetMaterialParam();
        bool isSelect = false;
        QString title;
        {
            // The hook lasts until the end of the braces, so each dialog gets its own answer.
            // Without a hook a modal dialog would block the test.
            XModalHook::Scope hook(answer(0));
            // isSelect and title are passed by reference and filled in by the view. The colour is
            // typed in this cancelled run too, which shows that text entered in the dialog does
            // not reach the line unless the dialog is accepted.
            emit table->SendSelectBtnClicked(glass->GetId(), QStringLiteral("material_param"), isSelect, title);
        }
        QVERIFY(!isSelect);
        QCOMPARE(glass->GetMaterialParam(), before);
        {
            XModalHook::Scope hook(answer(1));
            emit table->SendSelectBtnClicked(glass->GetId(), QStringLiteral("material_param"), isSelect, title);
        }
        QVERIFY(isSelect);
        // The line stores the parameter's id with the value, while the cell shows the parameter's
        // title with it. A renamed parameter would thus not invalidate the stored line.
        QCOMPARE(glass->GetMaterialParam(), colourParam_ + QStringLiteral(":oak"));
        QCOMPARE(title, QStringLiteral("色号:oak"));
    }

    // Who edits what, by the application's status, the enterprise-creator rule and the examiner
    // flag: the row of the applications view (cells, delete, "提交") and the lines view (cells,
    // material chooser, add button, petty-cash cell and what was received into stock).
    void whoEditsWhat_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("creator");
        QTest::addColumn<bool>("examineEdit");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("deletable");
        // Editing and deleting are separate rights: an application sent back for modification can
        // be edited but not deleted. The examiner flag opens neither of them, and the enterprise's
        // creator regains both even after approval.
        QTest::newRow("new") << 1 << false << false << true << true;
        QTest::newRow("to be modified") << 6 << false << true << true << false;
        QTest::newRow("awaiting review, examiner") << 2 << false << true << false << false;
        QTest::newRow("approved") << 18 << false << false << false << false;
        QTest::newRow("approved, examiner") << 18 << false << true << false << false;
        QTest::newRow("approved, enterprise creator") << 18 << true << false << true << true;
    }
    void whoEditsWhat()
    {
        QFETCH(int, status);
        QFETCH(bool, creator);
        QFETCH(bool, examineEdit);
        QFETCH(bool, editable);
        QFETCH(bool, deletable);
        // The creator rule holds while the switch is on and the current user created the enterprise.
        struct CreatorRule {
            // A guard object and not plain assignments, since a failing QVERIFY leaves the
            // function early. The destructor then still resets the switch and the creator on the
            // shared enterprise, which later rows and tests use.
            explicit CreatorRule(bool on)
            {
                qav::X_APPLICATION.isCreateUsersSwitch = on;
                qav::X_APPLICATION.enterprise->SetCreateUsersId(on ? qav::X_APPLICATION.users->GetId() : QString());
            }
            ~CreatorRule()
            {
                qav::X_APPLICATION.isCreateUsersSwitch = false;
                qav::X_APPLICATION.enterprise->SetCreateUsersId(QString());
            }
        } rule(creator);
        XApplyCostEntity application(E1, qav::X_APPLICATION.users->GetId(), QStringLiteral("a"), QString(), QString());
        application.SetProcessStatus(status);
        // Every status except new means that the application has been submitted, so those rows get
        // a submission time as well and the stored record is consistent.
        if (status != 1)
            application.SetSubmitTime(QDateTime::currentDateTime().addSecs(-60));
        auto* line = new XApplyCostItemEntity(E1, application.GetId());
        line->SetMaterialId(material_).SetAmound(7).SetMoneyInt64(100).SetNumber(QStringLiteral("1"));
        application.AppendItem(line);
        QVERIFY(Store(application));
        const QString lineId = line->GetId();
        // Two receipts of the line: 2 in review, 5 passed.
        for (const auto& receipt : {qMakePair(qav::core::XISIE_Submit, 2.0), qMakePair(qav::core::XISIE_Pass, 5.0)}) {
            qav::entity::jxc::XInStorageEntity document(E1, qav::X_APPLICATION.users->GetId());
            document.SetProcessStatusToEnum(receipt.first);
            QVERIFY(Store(document));
            qav::entity::jxc::XInStorageItemEntity item(document.GetId());
            // This id is the link by which the lines view finds what was received for a line. The
            // receipt document itself knows nothing of the application.
            item.SetApplyCostItemId(lineId);
            item.SetAmound(receipt.second);
            // No special unit, so the amounts count in the base unit and are shown with it.
            item.SetUnitId(NULL_STRING);
            QVERIFY(Store(item));
        }

        // Opened after everything is stored, because the view reads the applications while it
        // initialises.
        Hosted<qav::ui::view::XApplyCostView> list(2);
        auto* row = list.Grid()->GetRowByEntityId(application.GetId());
        QVERIFY(row);
        QCOMPARE(row->GetUnitList().at(1)->GetIsEdit(), editable);
        QCOMPARE(row->GetIsIgnoreDelBtn(), !deletable);
        // The submit button follows the right to edit, so an application sent back for
        // modification offers it again although it cannot be deleted.
        QCOMPARE(row->GetIgnoreBtnNameList().contains(XLanguage::Tr(655)), !editable);

        // The view is given the application object held by the service and not the local one,
        // which only served to store the rows.
        Hosted<qav::ui::view::XApplyCostItemView> lines(2, qav::service::jxc::XApplyCostService::GetService().Get(application.GetId()));
        QVERIFY(lines.initOk);
        lines.view->SetIsExamineEdit(examineEdit);
        // The flag is set after initialisation, when the cells have been built already. Paging
        // builds them again with the flag applied; it is called by name through the meta-object.
        QMetaObject::invokeMethod(lines.view.get(), "Paging");
        QCOMPARE(lines.view->GetIsEditable(), editable);
        auto* grid = lines.view->GetTable()->GetTableWidget();
        QCOMPARE(qav::test::TableCell(grid, lineId, 0)->GetIsEdit(), editable);
        // The style is compared with the flag in both directions: a locked line must not offer the
        // chooser, since its click would change the material.
        QCOMPARE(qav::test::TableCell(grid, lineId, 1)->GetStyle() == qav::ui::custom::XTUS_SelectBtn, editable);
        QCOMPARE(qav::test::TableCell(grid, lineId, 3)->GetIsEdit(), editable);
        bool addShown = false;
        for (QPushButton* button : lines.view->GetTable()->findChildren<QPushButton*>())
            addShown = addShown || button->text() == XLanguage::Tr(76);
        QCOMPARE(addShown, editable);
        // Petty cash: no cell while the lines are edited, else a check editable by the examiner.
        auto* petty = qav::test::TableCell(grid, lineId, 7);
        if (editable) {
            QCOMPARE(petty->GetValue().toString(), QString());
            QVERIFY(!petty->GetIsEdit());
        } else {
            QCOMPARE(petty->GetValue(), QVariant(false));
            QCOMPARE(petty->GetIsEdit(), examineEdit);
        }
        // Received into stock: shown once approved, in the type's base unit.
        const bool approved = status == 18;
        const QString base = QStringLiteral("米");
        QCOMPARE(qav::test::TableText(grid, lineId, 9), approved ? QStringLiteral("2") + base : QString());
        QCOMPARE(qav::test::TableText(grid, lineId, 10), approved ? QStringLiteral("5") + base : QString());
        const QString records = qav::test::TableText(grid, lineId, 11);
        // Splitting an empty text would give one empty part. Skipping empty parts makes the count
        // 0 for applications that are not approved.
        QCOMPARE(records.split(QLatin1Char('\n'), QString::SkipEmptyParts).size(), approved ? 2 : 0);
        if (approved)
            QVERIFY2(records.contains(QStringLiteral(" : 2") + base) && records.contains(QStringLiteral(" : 5") + base),
                     qPrintable(records));
        // The petty-cash mark is the one thing an examiner may change on locked lines, and saving
        // has to store it although the lines view as a whole is not editable.
        if (!editable && examineEdit) {
            emit lines.view->GetTable()->SendChange(lineId, QStringLiteral("is_petty_cash"), QVariant(true));
            lines.view->Save();
            QCOMPARE(db_.Scalar("SELECT is_petty_cash FROM tb_apply_cost_item WHERE id = '" + lineId + "'").toInt(), 1);
        }
    }

    // Submitting in the personal edition approves at once: the row shows "申请审核通过" and hides
    // "提交"; a refused store leaves the row new with "提交" still offered.
    void submissionInTheRow()
    {
        const QString id = StoreApplication(QDateTime::currentDateTime(), 2);
        Hosted<qav::ui::view::XApplyCostView> hosted(1);
        // Clicks the button with the confirming text in whatever message box opens. Requests for
        // other objects get an empty answer.
        auto answerYes = [](const XModalHook::Request& request) -> QVariant {
            if (auto* box = qobject_cast<QMessageBox*>(request.object))
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == XLanguage::Tr(15))
                        button->click();
            return QVariant();
        };
        // An operation first stores pending edits under the save privilege; refused, it stops.
        emit hosted.view->GetTable()->SendChange(id, QStringLiteral("name"), QVariant(QStringLiteral("改名")));
        QVERIFY(hosted.view->GetIsChanged());
        hosted.privileged = false;
        emit hosted.view->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {id});
        QVERIFY(hosted.commands.isEmpty());
        QCOMPARE(hosted.messages.last(), XLanguage::Tr(507));
        hosted.privileged = true;
        // The same operation with the privilege granted. The command goes out with the
        // application's id, and the new name is in the table, so the save took place as part of
        // the operation.
        emit hosted.view->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {id});
        QCOMPARE(hosted.commands.size(), 1);
        QCOMPARE(hosted.commands.first().first, 802);
        QCOMPARE(hosted.commands.first().second.value(QStringLiteral("curEntityId")).toString(), id);
        QCOMPARE(db_.Scalar("SELECT name FROM tb_apply_cost WHERE id = '" + id + "'").toString(), QStringLiteral("改名"));

        // Submission also writes to the task flow table. Refusing that insert makes the submission
        // fail after it has started, and the row must still look unsubmitted.
        QVERIFY(Refuse(QStringLiteral("INSERT"), QStringLiteral("tb_task_flow")));
        {
            XModalHook::Scope hook(answerYes);
            emit hosted.view->GetTable()->OperationBtnClicked(XLanguage::Tr(655), {id});
        }
        QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER refuse_it")));
        QVERIFY(hosted.messages.last().contains(QStringLiteral("refused here")));
        // The row is looked up again after each submission, since an operation can rebuild the
        // table and a pointer from before might no longer be valid.
        auto* row = hosted.Grid()->GetRowByEntityId(id);
        QVERIFY(!row->GetIgnoreBtnNameList().contains(XLanguage::Tr(655)));
        QCOMPARE(hosted.Text(id, 12), XLanguage::Tr(1083));
        {
            XModalHook::Scope hook(answerYes);
            emit hosted.view->GetTable()->OperationBtnClicked(XLanguage::Tr(655), {id});
        }
        QCOMPARE(hosted.messages.last(), QStringLiteral("没有配置审核人员本次操作将自动通过"));
        // 18 is the approved status, the same one whoEditsWhat uses. It is reached in one step
        // because no reviewer is configured.
        QCOMPARE(db_.Scalar("SELECT process_status FROM tb_apply_cost WHERE id = '" + id + "'").toInt(), 18);
        row = hosted.Grid()->GetRowByEntityId(id);
        QVERIFY(row->GetIgnoreBtnNameList().contains(XLanguage::Tr(655)));
        QVERIFY(row->GetUnitList().at(0)->GetBlockTitleColorMap().contains(QStringLiteral("申请审核通过")));
        QVERIFY(hosted.Text(id, 12) != XLanguage::Tr(1083));
        QCOMPARE(hosted.Text(id, 6), QStringLiteral("2"));
        // Submitted once: refused with text 1093.
        hosted.view->Submit(hosted.view->GetApplications().first());
        QCOMPARE(hosted.messages.last(), XLanguage::Tr(1093));
        QVERIFY(hosted.view->grab().save(qav::test::ScreenshotPath(QStringLiteral("apply_cost_view.png"))));
    }

    // A negative amount, unit price or subtotal on a cost-application line is refused by the table:
    // the amount, bounded on both sides, takes no minus (the cell keeps its text), price and
    // subtotal are refused with the reason in the dock. The line and its stored row are unchanged;
    // a valid price is taken.
    void negativeLineValuesRefused()
    {
        const QString id = StoreApplication(QDateTime::currentDateTime(), 1);
        auto* application = qav::service::jxc::XApplyCostService::GetService().Get(id);
        QVERIFY(application);
        application->SetProcessStatus(1); // new: its lines are editable
        Hosted<qav::ui::view::XApplyCostItemView> hosted(2, application);
        QVERIFY(hosted.initOk);
        XApplyCostItemEntity* line = hosted.view->GetApplication()->GetItemList().first();
        const QString range = XLanguage::Tr(785) + QStringLiteral("->");
        const QString money = range + QStringLiteral("0~999999999999999");
        // One entry per column with the message it should produce. An empty reason marks the
        // amount column, where the minus is not accepted as a key and so there is nothing to
        // report.
        const QList<QPair<int, QString>> refused{{3, QString()},
                                                 {5, XLanguage::Tr(867) + "：" + money},
                                                 {6, XLanguage::Tr(632) + "：" + money}};
        for (const auto& [column, reason] : refused) {
            hosted.messages.clear();
            QVERIFY2(qav::test::TypeIntoCell(hosted.Grid(), line->GetId(), column, QStringLiteral("-2")),
                     qPrintable(QString::number(column)));
            if (reason.isEmpty())
                QCOMPARE(qobject_cast<QLineEdit*>(qav::test::TableCell(hosted.Grid(), line->GetId(), column)->GetWidget())->text(),
                         QStringLiteral("1"));
            else
                QVERIFY2(hosted.messages.contains(reason), qPrintable(hosted.messages.join(QLatin1Char('|'))));
            // Checked after each column, so that a wrong subtotal cannot slip into the price or
            // the amount and be hidden by the next attempt.
            QCOMPARE(line->GetAmound(), 1.0);
            QCOMPARE(line->GetMoneyInt64(), qint64(100));
        }
        // A save after the refusals shows that none of them left a pending change behind that
        // would reach the table.
        hosted.view->Save();
        QCOMPARE(db_.Scalar("SELECT money_int64 FROM tb_apply_cost_item WHERE id = '" + line->GetId() + "'").toLongLong(),
                 qint64(100));
        QVERIFY(qav::test::TypeIntoCell(hosted.Grid(), line->GetId(), 5, QStringLiteral("4.5")));
        // 4.5 is taken as 450 hundredths, proving that the cell still accepts input after the
        // refusal.
        QCOMPARE(line->GetMoneyInt64(), qint64(450));
        hosted.view->Save();
        QCOMPARE(db_.Scalar("SELECT money_int64 FROM tb_apply_cost_item WHERE id = '" + line->GetId() + "'").toLongLong(),
                 qint64(450));
    }

    // Amount, unit price and subtotal typed into a line's cells at and beyond their ranges: a
    // quantity 0~99999999, a unit price and the line's subtotal 0~999999999999999, the
    // application's total as well. At the top a figure is taken and stored to the cent; beyond
    // it is refused with the range named in the dock ("<列>：超出范围->0~…"), the line, the total
    // and the stored row unchanged.
    void lineFiguresWithinTheirRanges_data()
    {
        QTest::addColumn<int>("amount"); // the typed line as stored
        QTest::addColumn<qint64>("price");
        QTest::addColumn<qint64>("otherPrice"); // a first line of amount 1 at this price; 0: none
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("storedAmount");
        QTest::addColumn<qint64>("storedPrice");
        QTest::addColumn<QString>("refusal"); // the error in the dock; empty: taken without one
        // Column positions in the lines table, given names because the rows below would be hard to
        // read with bare numbers.
        enum { AMOUNT = 3, PRICE = 5, SUBTOTAL = 6 };
        const QString range = XLanguage::Tr(785) + QStringLiteral("->");
        const QString amountRange = XLanguage::Tr(73) + "：" + range + "0~99999999";
        const QString money = range + QStringLiteral("0~999999999999999");
        const QString subtotalRange = XLanguage::Tr(632) + "：" + money;
        const QString totalRange = XLanguage::Tr({1066, 1256}) + "：" + money;
        // Prices in the table are in hundredths while the typed text is in yuan: 10000000000
        // stands for 100000000 yuan.
        const qint64 e10 = 10000000000; // 10^8 yuan
        const qint64 half = 50000000000000000; // 5 × 10^14 yuan
        QTest::newRow("amount at the top") << 1 << qint64(1) << qint64(0) << int(AMOUNT) << "99999999" << 99999999
                                           << qint64(1) << QString();
        QTest::newRow("amount beyond the top") << 1 << qint64(1) << qint64(0) << int(AMOUNT) << "100000000" << 1
                                               << qint64(1) << amountRange;
        // Twenty digits do not fit an int. The text has to be refused as too large; a wrapped or
        // cut number could fall within the range and be stored.
        QTest::newRow("amount beyond an int") << 1 << qint64(1) << qint64(0) << int(AMOUNT) << "99999999999999999999"
                                              << 1 << qint64(1) << amountRange;
        QTest::newRow("price at the top") << 1 << qint64(100) << qint64(0) << int(PRICE) << "999999999999999" << 1
                                          << qint64(99999999999999900) << QString();
        // 9999999999999999 hundredths is above 2^53 = 9007199254740992, beyond which a double
        // cannot hold every whole number; this one would become 10000000000000000. The row proves
        // that the cents survive from the typed text to the database.
        QTest::newRow("price with cents near the top") << 1 << qint64(100) << qint64(0) << int(PRICE)
                                                       << "99999999999999.99" << 1 << qint64(9999999999999999)
                                                       << QString();
        QTest::newRow("price beyond the top") << 1 << qint64(100) << qint64(0) << int(PRICE)
                                              << "99999999999999999999" << 1 << qint64(100)
                                              << XLanguage::Tr(867) + "：" + money;
        // The price alone is within its range, but 99999999 × 100000000 yuan = 9999999900000000 is
        // beyond the subtotal's top. The message names the subtotal, although the price was typed.
        QTest::newRow("price taking the subtotal beyond") << 99999999 << qint64(100) << qint64(0) << int(PRICE)
                                                          << "100000000" << 99999999 << qint64(100) << subtotalRange;
        // 10000000 × 100000000 yuan is 10^15, one yuan above the top. The next row uses an amount
        // smaller by one and lands within the range at 999999900000000.
        QTest::newRow("amount taking the subtotal beyond") << 1 << e10 << qint64(0) << int(AMOUNT) << "10000000" << 1
                                                           << e10 << subtotalRange;
        QTest::newRow("amount at the subtotal's top") << 1 << e10 << qint64(0) << int(AMOUNT) << "9999999" << 9999999
                                                      << e10 << QString();
        QTest::newRow("subtotal at the top") << 1 << qint64(100) << qint64(0) << int(SUBTOTAL) << "999999999999999"
                                             << 1 << qint64(99999999999999900) << QString();
        QTest::newRow("subtotal beyond the top") << 1 << qint64(100) << qint64(0) << int(SUBTOTAL)
                                                 << "1000000000000000" << 1 << qint64(100) << subtotalRange;
        // 500000000000000 on the other line plus 499999999999999 here is 999999999999999, exactly
        // the top. One yuan more, in the next row, is refused for the total although the line by
        // itself would be in range.
        QTest::newRow("total at the top") << 1 << qint64(100) << half << int(PRICE) << "499999999999999" << 1
                                          << qint64(49999999999999900) << QString();
        QTest::newRow("total beyond the top") << 1 << qint64(100) << half << int(PRICE) << "500000000000000" << 1
                                              << qint64(100) << totalRange;
    }
    void lineFiguresWithinTheirRanges()
    {
        QFETCH(int, amount);
        QFETCH(qint64, price);
        QFETCH(qint64, otherPrice);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, storedAmount);
        QFETCH(qint64, storedPrice);
        QFETCH(QString, refusal);
        XApplyCostEntity stored(E1, qav::X_APPLICATION.users->GetId(), QStringLiteral("a"), QString(), QString());
        // Takes the number from the application before appending the line, so each line gets the
        // next free number. It returns the id because the test later works on the copy loaded by
        // the service and not on this object.
        auto addLine = [&](int lineAmount, qint64 linePrice) {
            auto* line = new XApplyCostItemEntity(E1, stored.GetId());
            line->SetAmound(lineAmount).SetMoneyInt64(linePrice).SetNumber(stored.GetNewItemNumber());
            stored.AppendItem(line);
            return line->GetId();
        };
        if (otherPrice != 0)
            addLine(1, otherPrice);
        const QString lineId = addLine(amount, price);
        QVERIFY(Store(stored));
        auto* application = qav::service::jxc::XApplyCostService::GetService().Get(stored.GetId());
        QVERIFY(application);
        application->SetProcessStatus(1); // new: its lines are editable
        Hosted<qav::ui::view::XApplyCostItemView> hosted(2, application);
        QVERIFY(hosted.initOk);
        XApplyCostItemEntity* line = hosted.view->GetApplication()->GetItem(lineId);
        QVERIFY(line);

        QVERIFY(qav::test::TypeIntoCell(hosted.Grid(), lineId, column, typed));
        const QString said = hosted.messages.join(QLatin1Char('|'));
        // An accepted value can still cause other messages, such as the new total, so only the
        // range text is ruled out here. A refusal has to match the whole message, column name
        // included.
        if (refusal.isEmpty())
            QVERIFY2(!said.contains(XLanguage::Tr(785)), qPrintable(said));
        else
            QVERIFY2(hosted.messages.contains(refusal), qPrintable(said));
        QCOMPARE(line->GetAmound(), storedAmount);
        QCOMPARE(line->GetMoneyInt64(), storedPrice);
        qint64 total = 0;
        // The total comes back through the argument, and the return value tells whether it could
        // be computed. The other line has amount 1, so it adds just its price.
        QVERIFY(hosted.view->GetApplication()->GetMoneyInt64(total));
        QCOMPARE(total, otherPrice + qint64(storedAmount) * storedPrice);
        if (refusal.isEmpty()) // the subtotal shown to the cent
            QCOMPARE(hosted.Shown(lineId, 6), XFormatTool::FormatMoneyInt64(qint64(storedAmount) * storedPrice));
        // Saving after a refused entry must write the old figures, and after an accepted one
        // exactly the new ones.
        hosted.view->Save();
        QCOMPARE(db_.Scalar("SELECT amound FROM tb_apply_cost_item WHERE id = '" + lineId + "'").toInt(), storedAmount);
        QCOMPARE(db_.Scalar("SELECT money_int64 FROM tb_apply_cost_item WHERE id = '" + lineId + "'").toLongLong(),
                 storedPrice);
    }

    // Subtotal 100 at amount 3 gives 3333 (cell 33.33); 1.15 gives 115; a subtotal at amount 0 is
    // refused; choosing another material resets unit and parameters; the total is a money text.
    void lineCells()
    {
        const QString id = StoreApplication(QDateTime::currentDateTime(), 1);
        auto* application = qav::service::jxc::XApplyCostService::GetService().Get(id);
        QVERIFY(application);
        Hosted<qav::ui::view::XApplyCostItemView> hosted(2, application);
        QVERIFY(hosted.initOk);
        XApplyCostItemEntity* line = hosted.view->GetApplication()->GetItemList().first();
        line->SetMaterialId(material_);
        line->SetUnitId(unit_);
        auto* grid = hosted.view->GetTable();
        emit grid->SendChange(line->GetId(), QStringLiteral("amound"), QVariant(3));
        emit grid->SendChange(line->GetId(), QStringLiteral("subtotal"), QVariant(100.0));
        // 100.00 is 10000 hundredths, and divided by 3 that leaves 3333 with a remainder. The
        // price is stored and the subtotal follows from it, so the total reads 3 × 33.33 = 99.99
        // and not 100.
        QCOMPARE(line->GetMoneyInt64(), qint64(3333));
        QCOMPARE(hosted.Shown(line->GetId(), 5), QStringLiteral("33.33"));
        QCOMPARE(hosted.messages.last(), QStringLiteral("费用申请总金额:99.99"));
        // 1.15 has no exact binary form and 1.15 × 100 comes out as 114.99999999999999. Cutting
        // off the decimals would store 114, so the conversion has to round.
        emit grid->SendChange(line->GetId(), QStringLiteral("money_int64"), QVariant(1.15));
        QCOMPARE(line->GetMoneyInt64(), qint64(115));
        emit grid->SendChange(line->GetId(), QStringLiteral("amound"), QVariant(0));
        // Cleared after the amount change, which reports a total of its own. The one message
        // counted below is then the refusal: a subtotal cannot be spread over an amount of 0.
        hosted.messages.clear();
        emit grid->SendChange(line->GetId(), QStringLiteral("subtotal"), QVariant(50.0));
        QCOMPARE(line->GetMoneyInt64(), qint64(115));
        QCOMPARE(hosted.messages.size(), 1);
        // A large total keeps its cents.
        emit grid->SendChange(line->GetId(), QStringLiteral("amound"), QVariant(1));
        // Eight digits before the point would show up in exponent form or lose cents if the total
        // were printed with a default number format.
        emit grid->SendChange(line->GetId(), QStringLiteral("money_int64"), QVariant(24680135.79));
        QCOMPARE(hosted.messages.last(), QStringLiteral("费用申请总金额:24680135.79"));

        // The material chooser: another material resets the unit to the base unit.
        QVERIFY(line->GetUnitId() == unit_);
        {
            // Confirms the dialog with the second material by sending the signal of its select
            // button, recognised by its text. The hook answers just while the braces last.
            XModalHook::Scope hook([this](const XModalHook::Request& request) -> QVariant {
                if (auto* dialog = qobject_cast<qav::ui::dialog::XSelectMaterialDialog*>(request.object))
                    emit dialog->GetTable()->OperationBtnClicked(XLanguage::Tr(23), {otherMaterial_});
                return QVariant();
            });
            bool isSelect = false;
            QString title;
            emit grid->SendSelectBtnClicked(line->GetId(), QStringLiteral("material"), isSelect, title);
            QVERIFY(isSelect);
            QCOMPARE(title, QStringLiteral("扇"));
        }
        QCOMPARE(line->GetMaterialId(), otherMaterial_);
        QCOMPARE(line->GetUnitId(), NULL_STRING);
        QVERIFY(hosted.view->GetIsChanged());
        // A dropped material becomes a new line numbered after the highest live one.
        QMimeData mime;
        // The drop carries its data as JSON text with the material's id. The mime object has to
        // outlive the event, which keeps only a pointer to it.
        mime.setText(QStringLiteral("{\"materialId\": \"%1\"}").arg(material_));
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The cast is needed because event() is public in QObject but protected in QWidget. The
        // call still reaches the view's own override, as the function is virtual.
        static_cast<QObject*>(hosted.view.get())->event(&drop); // Qt delivers drops only to its drag target
        QCOMPARE(hosted.view->GetApplication()->GetItemList().size(), 2);
        QCOMPARE(hosted.view->GetApplication()->GetItemList().last()->GetMaterialId(), material_);
        QCOMPARE(hosted.view->GetApplication()->GetItemList().last()->GetNumber(), QStringLiteral("2"));
        // Text that is no JSON must be ignored without adding a line, since a user can drop
        // arbitrary text on the view.
        mime.setText(QStringLiteral("not json"));
        QDropEvent junk(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        static_cast<QObject*>(hosted.view.get())->event(&junk);
        QCOMPARE(hosted.view->GetApplication()->GetItemList().size(), 2);
        hosted.view->Save();
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_apply_cost_item WHERE apply_cost_id = '" + id + "'").toInt(), 2);
        // F2 on the unit price lists the material's prices of other applications, newest first.
        XApplyCostEntity older(E1, qav::X_APPLICATION.users->GetId(), QStringLiteral("旧"), QString(), QString());
        older.SetCreatetime(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        older.SetNumber(QStringLiteral("FY2026011"));
        auto* past = new XApplyCostItemEntity(E1, older.GetId());
        // A different price, amount and line number from those used above, so the history entry
        // can be traced to this line alone.
        past->SetMaterialId(material_).SetAmound(2).SetMoneyInt64(250).SetNumber(QStringLiteral("7"));
        older.AppendItem(past);
        QVERIFY(Store(older));
        QStringList history;
        connect(hosted.view.get(), &XBaseView::SendCommandInfo, this, [&history](const QString& text) { history << text; });
        // Asks on the dropped line because it has the material of the older application; the first
        // line was switched to the other material. The current application's own line is left out,
        // so the list is the heading plus one entry.
        emit grid->SendKeyF2(hosted.view->GetApplication()->GetItemList().last()->GetId(), QStringLiteral("money_int64"));
        QCOMPARE(history.size(), 2);
        QCOMPARE(history.first(), QStringLiteral("历史价格:"));
        QVERIFY2(history.last().startsWith(QStringLiteral("2.5")), qPrintable(history.last()));
        // An entry ends with the application's number, the line's number and the application's
        // creation time, joined by hyphens. It starts with the price, 250 hundredths shown as 2.5.
        QVERIFY2(history.last().endsWith(QStringLiteral(",FY2026011-7-2026-01-02 03:04:05")), qPrintable(history.last()));
        QVERIFY(hosted.view->grab().save(qav::test::ScreenshotPath(QStringLiteral("apply_cost_item_view.png"))));
    }

    // Collections: no customer, no tab (text 10334); a customer change clears project and job;
    // 12.34 is stored as 1234.
    void collections()
    {
        {
            // Runs before a customer is stored. Initialisation has to fail with its reason, and
            // the braces destroy this view before the usable one is opened.
            Hosted<qav::ui::view::XCollectionView> none(2);
            QVERIFY(!none.initOk);
            QCOMPARE(none.initInfo.GetInfo(), XLanguage::Tr(10334));
        }
        qav::entity::customer::XCustomerEntity first(E1, QStringLiteral("甲"));
        qav::entity::customer::XCustomerEntity second(E1, QStringLiteral("乙"));
        QVERIFY(Store(first) && Store(second));
        qav::entity::customer::XProjectEntity project(E1, QStringLiteral("港湾"));
        // The project belongs to the first customer, which is why moving the collection to the
        // second one must clear it.
        project.SetCustomerId(first.GetId());
        QVERIFY(Store(project));
        qav::entity::jxc::XCollectionEntity collection(E1, first.GetId());
        collection.SetProjectId(project.GetId());
        QVERIFY(Store(collection));
        Hosted<qav::ui::view::XCollectionView> hosted(2);
        QVERIFY(hosted.initOk);
        const QString id = collection.GetId();
        QCOMPARE(hosted.Text(id, 1), project.GetId());
        auto* table = hosted.view->GetTable();
        emit table->SendChange(id, QStringLiteral("money_int64"), QVariant(12.34));
        QCOMPARE(hosted.view->GetCollections().first()->GetMoneyInt64(), qint64(1234));
        // A reload before saving. The editor has to show the edited 12.34, so the unsaved object
        // in the view takes precedence over the row in the database.
        emit table->SendPaging();
        QCOMPARE(hosted.Shown(id, 3), QStringLiteral("12.34"));
        emit table->SendChange(id, QStringLiteral("customer_id"), QVariant(second.GetId()));
        QCOMPARE(hosted.view->GetCollections().first()->GetProjectId(), NULL_STRING);
        QCOMPARE(hosted.view->GetCollections().first()->GetEngineeringId(), NULL_STRING);
        QCOMPARE(hosted.Text(id, 1), NULL_STRING);
        // Vouchers wait for the save.
        emit table->OperationBtnClicked(XLanguage::Tr(1131), {id});
        QCOMPARE(hosted.messages.last(), XLanguage::Tr(10310));
        hosted.view->Save();
        QCOMPARE(db_.Scalar("SELECT money_int64 FROM tb_collection WHERE id = '" + id + "'").toLongLong(), qint64(1234));
        QCOMPARE(db_.Scalar("SELECT customer_id FROM tb_collection WHERE id = '" + id + "'").toString(), second.GetId());
        QVERIFY(hosted.view->grab().save(qav::test::ScreenshotPath(QStringLiteral("collection_view.png"))));
    }

    // Money typed key by key into a collection beside another of 92 × 10^17 hundredths: the key that
    // would take the customer's sum beyond 64 bits is refused with "金额超出范围", the editor back at
    // the text before that key, the collection and its stored row at the value of that text. Another
    // customer's collection does not count, until the collection is moved to that customer.
    void collectionMoneyBeyond64BitsRefusedByTheKey_data()
    {
        QTest::addColumn<bool>("sameCustomer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<bool>("refused");
        // The customer already has 9200000000000000000. Fourteen digits add 3000000000000000 and
        // give 9203000000000000000, which fits. The fifteenth adds 30000000000000000 and would
        // give 9230000000000000000, above the maximum of 9223372036854775807.
        QTest::newRow("beyond the customer's sum") << true << "30000000000000" << qint64(3000000000000000) << true;
        QTest::newRow("another customer's") << false << "300000000000000" << qint64(30000000000000000) << false;
    }
    void collectionMoneyBeyond64BitsRefusedByTheKey()
    {
        QFETCH(bool, sameCustomer);
        QFETCH(QString, shown);
        QFETCH(qint64, stored);
        QFETCH(bool, refused);
        qav::entity::customer::XCustomerEntity first(E1, QStringLiteral("甲"));
        qav::entity::customer::XCustomerEntity second(E1, QStringLiteral("乙"));
        QVERIFY(Store(first) && Store(second));
        // The same large sum is placed either with the customer under test or with the other one,
        // so the two data rows differ in nothing but whose total it belongs to.
        qav::entity::jxc::XCollectionEntity earlier(E1, sameCustomer ? first.GetId() : second.GetId());
        earlier.SetMoneyInt64(9200000000000000000);
        qav::entity::jxc::XCollectionEntity collection(E1, first.GetId());
        QVERIFY(Store(earlier) && Store(collection));
        Hosted<qav::ui::view::XCollectionView> hosted(2);
        QVERIFY(hosted.initOk);
        const QString id = collection.GetId();
        enum { MONEY = 3 };

        QVERIFY(qav::test::TypeKeysIntoCell(hosted.Grid(), id, MONEY, QStringLiteral("300000000000000")));
        QCOMPARE(hosted.messages.contains(XLanguage::Tr({924, 785})), refused);
        QCOMPARE(hosted.Shown(id, MONEY), shown);
        qav::entity::jxc::XCollectionEntity* typed = nullptr;
        // Two collections are loaded, so the edited one is picked by its id and not by its
        // position in the list.
        for (qav::entity::jxc::XCollectionEntity* candidate : hosted.view->GetCollections())
            if (candidate->GetId() == id)
                typed = candidate;
        QVERIFY(typed);
        QCOMPARE(typed->GetMoneyInt64(), stored);
        hosted.view->Save();
        QCOMPARE(db_.Scalar("SELECT money_int64 FROM tb_collection WHERE id = '" + id + "'").toLongLong(), stored);
        // The first row ends here, as its two collections already share a customer and there is no
        // move to check.
        if (sameCustomer)
            return;
        // Moved to the other customer the money would take that customer's sum beyond 64 bits.
        hosted.messages.clear();
        // The same limit reached by another route: the money is unchanged, but the new customer's
        // sum would become 9230000000000000000. The collection and its cell both have to return to
        // the first customer, and the save that follows must not write the move.
        emit hosted.view->GetTable()->SendChange(id, QStringLiteral("customer_id"), QVariant(second.GetId()));
        QVERIFY(hosted.messages.contains(XLanguage::Tr({924, 785})));
        QCOMPARE(typed->GetCustomerId(), first.GetId());
        QCOMPARE(hosted.Text(id, 0), first.GetId());
        hosted.view->Save();
        QCOMPARE(db_.Scalar("SELECT customer_id FROM tb_collection WHERE id = '" + id + "'").toString(), first.GetId());
    }
    // The application deleted (保存) in its list while its lines view is open, which takes its
    // lines: 添加, an edit of the line and 删除 in the lines view each store nothing and say that
    // the application is gone; no line is left without its application.
    void linesOfAnApplicationDeletedInItsList()
    {
        const QString id = StoreApplication(QDateTime::currentDateTime(), 1);
        // StoreApplication returns just the application's id, so the line's id is read from the
        // table.
        const QString lineId = db_.Scalar("SELECT id FROM tb_apply_cost_item WHERE apply_cost_id = '" + id + "'").toString();
        QVERIFY(!lineId.isEmpty());
        auto* application = qav::service::jxc::XApplyCostService::GetService().Get(id);
        QVERIFY(application);
        // Opened before the deletion, so the view goes on holding an application whose row
        // disappears under it.
        Hosted<qav::ui::view::XApplyCostItemView> lines(2, application);
        QVERIFY(lines.initOk);
        QVERIFY(lines.view->GetIsEditable());
        {
            Hosted<qav::ui::view::XApplyCostView> list(2);
            // The click only marks the application; BeginSave carries out the deletion. The list
            // view is gone again at the end of the braces, before the lines view is used.
            emit list.view->GetTable()->DelBtnClick({QVariant(id)});
            QVERIFY(list.view->BeginSave());
        }
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_apply_cost WHERE id = '" + id + "'").toInt(), 0);
        QPushButton* add = nullptr;
        // The button is still present after the deletion, because the lines view has not been told
        // of it. The check therefore has to happen when a write is attempted.
        for (QPushButton* button : lines.view->GetTable()->findChildren<QPushButton*>())
            if (button->text() == XLanguage::Tr(76))
                add = button;
        QVERIFY(add);
        // Each entry pairs a label with one action of the user. The shared helper gets the view,
        // its messages and the translated name of the application entity, and the actions run
        // against an application that no longer has a row.
        qav::test::RefuseEveryWrite(
            *lines.view, lines.messages, XLanguage::Tr(XApplyCostEntity().GetEntityName()),
            {{QStringLiteral("添加"), [&]() { QTest::mouseClick(add, Qt::LeftButton); }, false},
             {QStringLiteral("an edit"),
              [&]() { QVERIFY(qav::test::TypeIntoCell(lines.Grid(), lineId, 3, QStringLiteral("7"))); }},
             {QStringLiteral("删除"), [&]() { emit lines.view->GetTable()->DelBtnClick({QVariant(lineId)}); }}});
        // The whole table is counted: the deletion took the line with it, and neither the add nor
        // the edit brought one back.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_apply_cost_item")).toInt(), 0);
    }
};

// Runs the whole suite for SQLite and then for the MySQL type with the same command-line
// arguments, so a test name given there selects it in both runs. qExec returns its number of
// failures, and the sum becomes the exit code, which is zero only if both runs passed.
int main(int argc, char** argv)
{
    // Widgets need a QApplication, and this one has to outlive both test objects.
    QApplication app(argc, argv);
    int failed = 0;
    {
        // The braces destroy the first test object before the second is built, since both use the
        // same application-wide enterprise and user pointers.
        TestApplyCostViews sqlite(XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestApplyCostViews mysql(XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}
#include "tst_x_apply_cost_views.moc"
