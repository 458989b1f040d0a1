// The settlement view and its lines view in real widgets on SQLite and MariaDB: merging written-off
// lines per party into payments and the money totals they show, sealing and the settled status it
// gives fully sealed applications, deleting a payment (its lines become payable again), refused and
// failed saves that leave nothing behind, and the lines of one payment with their vouchers.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_payment_entity.h"
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_payment_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "ui/view/jxc/x_settlement_item_view.h"
#include "ui/view/jxc/x_settlement_view.h"
#include "x_application.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace qav::core;
using qav::entity::jxc::XApplyCostEntity;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::ui::custom::XModalHook;
using qav::ui::view::XBaseView;
using qav::ui::view::XSettlementItemView;
using qav::ui::view::XSettlementView;

namespace {

// The application-wide enterprise, the stored records and the hosted views share this one id; a
// record stored under another id would not belong to the enterprise the views are set to.
const QString E1 = QStringLiteral("E1");
// Submitted, approved, written off and its write-off approved (personal edition).
const int WRITTEN_OFF = 178;

const QStringList CLASSES{"XUsersEntity",      "XUsersPrivilegesEntity", "XRoleEntity",      "XRolePrivilegesEntity",
                          "XUsersRoleEntity",  "XPrivilegesParamEntity", "XProjectEntity",   "XEngineeringEntity",
                          "XApplyCostEntity",  "XApplyCostItemEntity",   "XExamineEntity",   "XTaskFlowEntity",
                          "XPaymentEntity",    "XPettyCashEntity",       "XJxcFileEntity",   "XCustomerEntity",
                          "XUsersLogEntity"};

// Saves a record and, on failure, logs its class and the text the save left in XInfo, so that a
// failed QVERIFY(Store(...)) in a test also says why.
bool Store(XBaseEntity& record)
{
    XInfo info;
    const bool ok = record.Save(info);
    if (!ok)
        qWarning() << record.metaObject()->className() << info.GetInfo();
    return ok;
}

// A line as the seed writes it.
struct Line {
    // Multiplies money: a line {3, 1250, 3750} applies for 3 x 12.50 and is shown as 37.5.
    int amound = 1;
    // Price of one unit in hundredths, so 1250 stands for 12.50.
    qint64 money = 0;
    // Written-off total of the whole line in hundredths, not per unit: 3 units at 1250 written off
    // in full need 3750 here.
    qint64 writeOff = 0;
    bool petty = false;         // is_petty_cash
    // Separate from petty because the flag alone advances nothing: the expected petty-cash total
    // counts a line just when it also has a record.
    bool pettyRecord = false;   // charged to a petty-cash record
    // NULL_STRING leaves the line without a customer, and its settlement party is then the handler
    // of the application.
    QString customerId = NULL_STRING;
};

// Answers a message box with the button of text `text`.
XModalHook::Answerer Press(int text)
{
    // The text id is captured by value because the answerer runs long after Press has returned.
    // Buttons are matched by translated text, and a request from something other than a message
    // box clicks nothing and returns an empty QVariant.
    return [text](const XModalHook::Request& request) -> QVariant {
        if (auto* box = qobject_cast<QMessageBox*>(request.object))
            for (QAbstractButton* button : box->buttons())
                if (button->text() == XLanguage::Tr(text))
                    button->click();
        return QVariant();
    };
}

// A view as the view dock hosts it: ids set, privileges answered, messages and commands kept.
template <typename View>
struct Hosted {
    // The connections made in the constructor capture this, so a host must stay where it was
    // built. As the first member the view is destroyed after the lists below it, which is why a
    // test that expects signals from a closing view resets it by hand first.
    std::unique_ptr<View> view;
    QStringList messages;
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    QList<QPair<QString, QMap<QString, QVariant>>> refreshes;
    // Read each time the view asks, not once at the start, so a test can open the view with the
    // privilege and withdraw it just before the action under test.
    bool privileged = true;
    // Result of InitUiAndData, kept for the test to check, since the constructor itself reports
    // nothing.
    bool initOk = false;
    // Passes its arguments on to the view and adds a null parent as the last one: SettlementHost
    // host builds XSettlementView(nullptr), while a lines view given a payment is built as
    // XSettlementItemView(payment, nullptr).
    template <typename... Args>
    explicit Hosted(Args&&... args) : view(std::make_unique<View>(std::forward<Args>(args)..., nullptr))
    {
        // Ids and connections come before InitUiAndData, so that the view loads for the right
        // enterprise and user, and privilege questions or messages raised while it loads are
        // already answered and kept.
        view->SetEnterpriseId(E1);
        view->SetUsersId(qav::X_APPLICATION.users->GetId());
        view->SetClientType(1);
        // The answer travels back through the bool reference, which works because view and host
        // live in one thread: the lambda runs inside the emit, and result is set when the view
        // reads it.
        QObject::connect(view.get(), &XBaseView::SendGetIsPrivileges, view.get(),
                         [this](const QList<XPT_TYPE>&, bool& result) { result = privileged; });
        QObject::connect(view.get(), &XBaseView::SendCommandMsg, view.get(),
                         [this](XInfo& info) { messages << info.GetInfo(); });
        QObject::connect(view.get(), &XBaseView::SendCommand, view.get(),
                         [this](qint32, qint32 type, const QMap<QString, QVariant>& params) {
                             commands.append({type, params});
                         });
        QObject::connect(view.get(), &XBaseView::SendRefreshParentView, view.get(),
                         [this](const QString& name, const QString&, const QMap<QString, QVariant>& params) {
                             refreshes.append({name, params});
                         });
        XInfo info;
        view->resize(1500, 800);
        initOk = view->InitUiAndData(info);
        view->show();
        // Gives the window time to appear before tests look at table visibility or take a
        // screenshot. The result is ignored, so a timeout fails nothing by itself.
        QTest::qWaitForWindowExposed(view.get());
    }
};

using SettlementHost = Hosted<XSettlementView>;

// Grid of the payments. The tests address its cells by payment id and column: 2 to 4 hold the
// money totals, 5 the settlement and 6 the seal.
qav::ui::custom::XTableWidget* Payments(SettlementHost& host) { return host.view->GetTable()->GetTableWidget(); }
// Grid of the lines still open for payment; its rows are addressed by line id.
qav::ui::custom::XTableWidget* Lines(SettlementHost& host) { return host.view->GetItemTable()->GetTableWidget(); }

} // namespace

// Lets a Line be a test data column, for addColumn<Line> and QFETCH. It stands outside the unnamed
// namespace because the macro specialises a Qt template and has to be used at global scope.
Q_DECLARE_METATYPE(Line)

class TestSettlementViews : public QObject
{
    Q_OBJECT
public:
    // The database type is a parameter so that main can run the same tests once on each database.
    explicit TestSettlementViews(XDataSourceType type) : type_(type) {}

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
    // Owned here and lent to X_APPLICATION as a plain pointer, so cleanupTestCase clears that
    // pointer before this object goes.
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprise_;
    // Counts lines over the whole run and is not reset between tests, so no two lines share a
    // number or a creation time.
    int seq_ = 0;

    // An application of status `status` handled by the current user with `lines`; the line ids,
    // in order, are appended to `ids`.
    QString StoreApplication(const QList<Line>& lines, QStringList& ids, int status = WRITTEN_OFF)
    {
        // The lines are built against the id the application already has before it is saved, and
        // the single Store at the end writes application and lines together.
        XApplyCostEntity application(E1, qav::X_APPLICATION.users->GetId(), QStringLiteral("采购"), QStringLiteral("事由"),
                                     QString());
        application.SetProcessStatus(status);
        // Makes the current user the handler, whose name and number are shown as the party of a
        // line without customer.
        application.SetWoUsersId(qav::X_APPLICATION.users->GetId());
        for (const Line& given : lines) {
            auto* line = new XApplyCostItemEntity(E1, application.GetId());
            line->SetAmound(given.amound).SetMoneyInt64(given.money).SetWriteOffMoneyInt64(given.writeOff);
            line->SetIsPettyCash(given.petty).SetCustomerId(given.customerId);
            if (given.pettyRecord) {
                // The petty-cash record is stored before the application, so that the id put on
                // the line names a row that exists.
                qav::entity::jxc::XPettyCashEntity record(E1, qav::X_APPLICATION.users->GetId(), QString());
                if (!Store(record))
                    return QString();
                line->SetPettyCashId(record.GetId());
            }
            line->SetNumber(QString::number(++seq_));
            // Each line is one second older than the one before: seq_ 1 gives 07:59:59 and seq_ 2
            // gives 07:59:58. Distinct times give the rows a definite order, which matters where a
            // test compares row ids with ids in sequence.
            line->SetCreatetime(QDateTime(QDate(2024, 5, 1), QTime(8, 0)).addSecs(-seq_));
            // Appends without clearing, so a caller that wants the lines of one application alone
            // passes a fresh list.
            ids << line->GetId();
            application.AppendItem(line);
        }
        // An empty result means the application was not stored; callers check it with isEmpty().
        return Store(application) ? application.GetId() : QString();
    }
    // Reads one stored value straight from the database, past the entities and views, so a test
    // can tell what was saved from what a view merely holds. A NULL reads as an empty string. The
    // arguments go into the SQL as they are, so they have to be plain names and ids.
    QString Column(const QString& table, const QString& column, const QString& id) const
    {
        return db_.Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE id = '%3'").arg(column, table, id)).toString();
    }
    int Count(const QString& sql) const { return db_.Scalar(sql).toInt(); }
    // Whether the stored seal time of a payment is a real time (not the null date of 1970).
    bool SealStored(const QString& paymentId) const
    {
        // The null date is the epoch, which a time zone west of UTC turns into the evening of 31
        // December 1969, so both years count as not sealed. An empty column does too.
        const QString year = Column("tb_payment", "submit_time", paymentId).left(4);
        return !year.isEmpty() && year != QStringLiteral("1970") && year != QStringLiteral("1969");
    }
    // Makes the database itself reject a write, to test a save that fails halfway. Both variants
    // raise the text "refused here", which the tests look for in the view's message. The trigger
    // has one fixed name, so there can be one at a time, and it has to be dropped before the write
    // is tried again.
    bool Refuse(const QString& event, const QString& table)
    {
        // MariaDB raises the error with SIGNAL and the general user state 45000, while SQLite uses
        // RAISE(ABORT), so each needs its own statement.
        if (db_.GetIsMySql())
            return db_.Exec(QStringLiteral("CREATE TRIGGER refuse_it BEFORE %1 ON %2 FOR EACH ROW "
                                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused here'")
                                .arg(event, table));
        return db_.Exec(
            QStringLiteral("CREATE TRIGGER refuse_it BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused here'); END")
                .arg(event, table));
    }
    // Stands in for ticking lines and pressing the merge button: it emits the signal the lines
    // table sends, with the button's text and the ticked ids. The text has to equal the button's
    // translated text. An empty list is a press with nothing ticked.
    static void Merge(SettlementHost& host, const QStringList& ids)
    {
        QList<QVariant> list;
        for (const QString& id : ids)
            list << id;
        emit host.view->GetItemTable()->SendExtendBtn(XLanguage::Tr({1159, 1199, 1075}), list);
    }
    static QString OnlyPaymentId(SettlementHost& host)
    {
        // Empty unless there is exactly one payment, which also keeps first() away from an empty
        // list. A test that expects one payment therefore checks the result with isEmpty() or
        // compares it.
        return host.view->GetPayments().size() == 1 ? host.view->GetPayments().first()->GetId() : QString();
    }

private slots:
    void initTestCase()
    {
        // Set before any view exists, so that the button and message texts the tests build with Tr
        // come from the same language as those in the views.
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("settlement_views"), CLASSES, &why), qPrintable(why));
        enterprise_ = std::make_unique<qav::entity::customer::XEnterpriseEntity>();
        enterprise_->SetId(E1);
        qav::X_APPLICATION.enterprise = enterprise_.get();
        // One user serves all tests of the run, so its id stays the same. Name and number reappear
        // in the party column as 经办(139).
        qav::X_APPLICATION.users = new qav::entity::basics::XUsersEntity(E1, QStringLiteral("me"), QString(),
                                                                         QStringLiteral("139"), QStringLiteral("经办"));
    }
    // Runs before each test and each data row, so every case starts from a database that holds no
    // more than the current user.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // Removes a trigger that outlived the test that made it; otherwise it would refuse writes
        // in tests that have nothing to do with it.
        db_.Exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_it"));
        // The object was already saved for the previous test, but its row went with the reset. Its
        // state is put back to 0 so that the next save stores it like a new record.
        qav::X_APPLICATION.users->SetEntityState(0);
        QVERIFY(Store(*qav::X_APPLICATION.users));
    }
    void cleanupTestCase()
    {
        // The user is owned through the global pointer and freed here; the pointers are then
        // cleared, because the run on the second database sets up its own user and enterprise.
        delete qav::X_APPLICATION.users;
        qav::X_APPLICATION.users = nullptr;
        qav::X_APPLICATION.enterprise = nullptr;
    }

    // Only written-off lines without payment are offered; merging one stores the payment and the
    // line's link at once, and the payments table shows the totals in the money form.
    void mergeShowsTotals_data()
    {
        QTest::addColumn<Line>("line");
        QTest::addColumn<QStringList>("money");   // apply-cost, petty cash, write-off
        QTest::addColumn<QString>("settlement");
        QTest::addColumn<QString>("colour");
        // Advance 1 x 20.00 and 20.00 spent: the settlement is 20 - 20 = 0, and zero is still
        // shown in green.
        Line even{1, 2000, 2000, true, true};
        QTest::newRow("petty cash spent in full") << even << QStringList{"20", "20", "20"} << "0" << "#00ff00";
        // 15.00 spent of an advance of 20.00 gives 15 - 20 = -5; a negative settlement is the case
        // shown in red.
        Line less{1, 2000, 1500, true, true};
        QTest::newRow("less spent than advanced") << less << QStringList{"20", "20", "15"} << "-5" << "#ff2200";
        // 3 x 12.50 = 37.50, and with no advance to subtract the whole write-off is the
        // settlement.
        Line paid{3, 1250, 3750};
        QTest::newRow("no petty cash") << paid << QStringList{"37.5", "0", "37.5"} << "37.5" << "#00ff00";
        // Flagged as petty cash but without a record, so the advance counts as 0 and the
        // settlement is the full 12. Subtracting the 12.50 applied for would give -0.5, which is
        // the mistake this row catches.
        Line flagged{1, 1250, 1200, true, false};
        QTest::newRow("petty cash without record") << flagged << QStringList{"12.5", "0", "12"} << "12" << "#00ff00";
    }
    void mergeShowsTotals()
    {
        QFETCH(Line, line);
        QFETCH(QStringList, money);
        QFETCH(QString, settlement);
        QFETCH(QString, colour);
        QStringList ids, notYet, paidAlready;
        QVERIFY(!StoreApplication({line}, ids).isEmpty());
        // Status 50 is not yet written off, so this line must not be offered even though it has no
        // payment.
        QVERIFY(!StoreApplication({Line{1, 100, 100}}, notYet, 50).isEmpty());
        QVERIFY(!StoreApplication({Line{1, 100, 100}}, paidAlready).isEmpty());
        qav::entity::jxc::XPaymentEntity old(E1);
        // Dated years before the payment the merge creates, which the test takes from the end of
        // GetPayments().
        old.SetCreatetime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        QVERIFY(Store(old));
        QVERIFY(db_.Exec("UPDATE tb_apply_cost_item SET payment_id = '" + old.GetId() + "' WHERE id = '" + paidAlready.first() + "'"));

        // Opened after all rows are stored, because the view loads them while it is being built.
        SettlementHost host;
        // Equality with ids also proves that the line at status 50 and the line already paid are
        // left out.
        QCOMPARE(qav::test::TableRowIds(Lines(host)), ids);
        QVERIFY(host.view->GetItemTable()->isVisible());
        QCOMPARE(qav::test::TableText(Lines(host), ids.first(), 0), XLanguage::Tr(1144) + ":经办(139)");
        Merge(host, ids);
        // The old payment and the new one.
        QCOMPARE(host.view->GetPayments().size(), 2);
        const QString paymentId = host.view->GetPayments().last()->GetId();
        QCOMPARE(Column("tb_apply_cost_item", "payment_id", ids.first()), paymentId);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_payment"), 2);
        // The merge has written itself to the database without a call to Save, so nothing is left
        // unsaved.
        QVERIFY(!host.view->GetIsChanged());
        // The lines table hides once its last open line has been merged.
        QVERIFY(!host.view->GetItemTable()->isVisible());
        auto* grid = Payments(host);
        QCOMPARE(qav::test::TableText(grid, paymentId, 1), QStringLiteral("1"));
        QCOMPARE((QStringList{qav::test::TableText(grid, paymentId, 2), qav::test::TableText(grid, paymentId, 3),
                              qav::test::TableText(grid, paymentId, 4)}),
                 money);
        // The settlement cell holds coloured blocks keyed by their text, so the amount is read
        // from the key and the colour from the value. Comparing the whole key list also proves
        // there is a single block.
        const QMap<QString, QString> block = qav::test::TableCell(grid, paymentId, 5)->GetBlockTitleColorMap();
        QCOMPARE(block.keys(), QStringList{settlement});
        QCOMPARE(block.value(settlement).toLower(), colour);
        // The text of a payment that is not sealed; the sealing test uses the same text to tell
        // open from sealed.
        QCOMPARE(qav::test::TableText(grid, paymentId, 6), XLanguage::Tr(348));
    }

    // Lines of different settlement parties are never merged: nothing is stored or moved.
    void differentPartiesRefused_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("customer and handler") << "甲" << QString();
        QTest::newRow("two customers") << "甲" << "乙";
    }
    void differentPartiesRefused()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QStringList ids;
        QList<Line> lines;
        // An empty name creates no customer, so that line falls to the handler. Both lines lie in
        // one application, which leaves the party as the one difference between them.
        for (const QString& name : {first, second}) {
            Line line{1, 100, 100};
            if (!name.isEmpty()) {
                qav::entity::customer::XCustomerEntity customer(E1, name);
                QVERIFY(Store(customer));
                line.customerId = customer.GetId();
            }
            lines << line;
        }
        QVERIFY(!StoreApplication(lines, ids).isEmpty());
        SettlementHost host;
        // A press with nothing ticked gets a message of its own and is answered before parties are
        // compared.
        Merge(host, {});
        QCOMPARE(host.messages.last(), XLanguage::Tr(132) + ":" + XLanguage::Tr(1067));
        Merge(host, ids);
        QCOMPARE(host.messages.last(), XLanguage::Tr(10394));
        QVERIFY(host.view->GetPayments().isEmpty());
        QCOMPARE(qav::test::TableRowIds(Lines(host)).size(), 2);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_payment"), 0);
        // Both lines still being shown is not enough: the stored links must be untouched as well.
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_apply_cost_item WHERE payment_id IS NOT NULL"), 0);
        QVERIFY(host.view->grab().save(qav::test::ScreenshotPath(QStringLiteral("settlement_lines_table.png"))));
    }

    // A merge that cannot be stored (no privilege, or the database refuses the lines' link) stores
    // no payment, links no line and gives the lines back to the lines table.
    void refusedMergeLeavesNothing_data()
    {
        QTest::addColumn<bool>("privileged");
        QTest::addColumn<QString>("message");
        QTest::newRow("no privilege") << false << XLanguage::Tr(507);
        // This message comes from the trigger, so the row also proves that the database's own
        // error reaches the user.
        QTest::newRow("link refused") << true << "refused here";
    }
    void refusedMergeLeavesNothing()
    {
        QFETCH(bool, privileged);
        QFETCH(QString, message);
        QStringList ids;
        QVERIFY(!StoreApplication({Line{1, 100, 100}, Line{2, 50, 100}}, ids).isEmpty());
        SettlementHost host;
        // Withdrawn after the view has loaded, so the refusal concerns the merge and not the
        // opening of the view.
        host.privileged = privileged;
        // Blocks the update of the lines but not the insert of the payment. A count of 0 payments
        // further down therefore proves that both belong to one unit and are undone together.
        if (privileged)
            QVERIFY(Refuse(QStringLiteral("UPDATE"), QStringLiteral("tb_apply_cost_item")));
        Merge(host, ids);
        // Dropped before the checks, so that a failing check cannot leave it behind and the second
        // merge is able to write.
        db_.Exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_it"));
        QVERIFY2(host.messages.last().contains(message), qPrintable(host.messages.last()));
        QVERIFY(host.view->GetPayments().isEmpty());
        QCOMPARE(qav::test::TableRowIds(Payments(host)), QStringList());
        QCOMPARE(qav::test::TableRowIds(Lines(host)), ids);
        // The objects in memory must lose the link too, not just the rows; a link left on them
        // would name a payment that does not exist.
        for (XApplyCostItemEntity* line : host.view->GetUnsettledItems())
            QCOMPARE(line->GetPaymentId(), NULL_STRING);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_payment"), 0);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_apply_cost_item WHERE payment_id IS NOT NULL"), 0);
        // The lines can be merged once the obstacle is gone.
        host.privileged = true;
        Merge(host, ids);
        const QString paymentId = OnlyPaymentId(host);
        QVERIFY(!paymentId.isEmpty());
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_apply_cost_item WHERE payment_id = '" + paymentId + "'"), 2);
    }

    // A line another payment took after the view opened is not paid a second time.
    void lineTakenElsewhereRefused()
    {
        QStringList ids;
        QVERIFY(!StoreApplication({Line{1, 100, 100}}, ids).isEmpty());
        SettlementHost host;
        qav::entity::jxc::XPaymentEntity other(E1);
        QVERIFY(Store(other));
        // No WHERE is needed, as the database holds a single line. The open view does not see this
        // change and still offers the line.
        QVERIFY(db_.Exec("UPDATE tb_apply_cost_item SET payment_id = '" + other.GetId() + "'"));
        Merge(host, ids);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_payment"), 1);
        QCOMPARE(Column("tb_apply_cost_item", "payment_id", ids.first()), other.GetId());
        // The refusal names the line by its id, so the user can tell which one is affected.
        QVERIFY(host.messages.last().contains(ids.first()));
    }

    // A merge whose ticked lines were deleted meanwhile (their application deleted in its list, or
    // the line alone) stores no payment and links no line: the line's application is named once.
    void mergeRefusedWhenALineIsGone_data()
    {
        QTest::addColumn<bool>("wholeApplication");
        QTest::newRow("application deleted") << true;
        QTest::newRow("line deleted") << false;
    }
    void mergeRefusedWhenALineIsGone()
    {
        QFETCH(bool, wholeApplication);
        QStringList kept, gone;
        QVERIFY(!StoreApplication({Line{1, 100, 100}}, kept).isEmpty());
        const QString goneApplication = StoreApplication({Line{1, 200, 200}}, gone);
        QVERIFY(!goneApplication.isEmpty());
        SettlementHost host;
        QCOMPARE(qav::test::TableRowIds(Lines(host)).size(), 2);
        // Deleted behind the view's back: its table still lists both lines, and the merge has to
        // find out by itself.
        QVERIFY(db_.Exec("DELETE FROM tb_apply_cost_item WHERE id = '" + gone.first() + "'"));
        if (wholeApplication)
            QVERIFY(db_.Exec("DELETE FROM tb_apply_cost WHERE id = '" + goneApplication + "'"));
        // Earlier messages are dropped so that the count below covers this merge alone.
        host.messages.clear();
        // One line still exists and could be paid, but the merge is all or nothing: the lost line
        // stops the other one too.
        Merge(host, kept + gone);
        const QString word = XLanguage::Tr(30055).arg(XLanguage::Tr(1067) + "[" + gone.first() + "]", XLanguage::Tr(1066));
        QCOMPARE(host.messages.filter(word).size(), 1);
        // The text reported after a successful save; it must not appear next to a refusal.
        QVERIFY(!host.messages.contains(XLanguage::Tr(175)));
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_payment"), 0);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_apply_cost_item WHERE payment_id IS NOT NULL"), 0);
        QVERIFY(host.view->GetPayments().isEmpty());
        QVERIFY(!host.view->GetIsChanged());
    }

    // The lines view of a payment that was deleted after it opened (in the settlement view, which
    // releases the lines, or by another workstation) stores no edit: the payment is named once,
    // nothing is said saved, no line names the payment again and the view keeps no unsaved mark.
    void linesViewRefusesOnceItsPaymentIsGone_data()
    {
        QTest::addColumn<bool>("inSettlementView");
        QTest::newRow("deleted in the settlement view") << true;
        QTest::newRow("deleted by another workstation") << false;
    }
    void linesViewRefusesOnceItsPaymentIsGone()
    {
        QFETCH(bool, inSettlementView);
        QStringList ids;
        QVERIFY(!StoreApplication({Line{1, 100, 100}, Line{1, 200, 200}}, ids).isEmpty());
        SettlementHost settlement;
        Merge(settlement, ids);
        const QString paymentId = OnlyPaymentId(settlement);
        QVERIFY(!paymentId.isEmpty());
        Hosted<XSettlementItemView> lines(qav::service::jxc::XPaymentService::GetService().Get(paymentId));
        QVERIFY(lines.initOk);
        // The two ways leave different rows: deleting in the view and saving it sets the lines'
        // payment_id to NULL, while the plain DELETE leaves the lines naming a payment that is
        // gone.
        if (inSettlementView) {
            emit settlement.view->GetTable()->DelBtnClick({paymentId});
            settlement.view->Save();
        } else {
            QVERIFY(db_.Exec("DELETE FROM tb_payment WHERE id = '" + paymentId + "'"));
        }
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_payment"), 0);
        // Stands in for typing into the remark cell: the signal carries line id, field name and
        // new value.
        emit lines.view->GetTable()->SendChange(ids.first(), QStringLiteral("remark"), QVariant(QStringLiteral("改过")));
        QVERIFY(lines.view->GetIsChanged());
        lines.view->Save();
        const QString word = XLanguage::Tr(30055).arg(XFormatTool::QuoteValue(ids.first()), XLanguage::Tr(1074));
        QCOMPARE(lines.messages.filter(word).size(), 1);
        QVERIFY(!lines.messages.contains(XLanguage::Tr(175)));
        // The edit is given up along with its payment, since a repeated save could not succeed.
        // Compare failedSealChangesNothing, where the change stays unsaved so that it can be tried
        // again.
        QVERIFY(!lines.view->GetIsChanged());
        QCOMPARE(Column("tb_apply_cost_item", "remark", ids.first()), QString());
        // Checked for the first way alone, because the plain DELETE leaves the old link in the
        // rows.
        if (inSettlementView)
            QCOMPARE(Count("SELECT COUNT(*) FROM tb_apply_cost_item WHERE payment_id IS NOT NULL"), 0);
        // Closed while its host still listens for the refresh it asks of the settlement view.
        lines.view.reset();
    }

    // A line's payment is a link, not an owner: a line read before its payment was deleted is still
    // written where the write leaves the link alone (the deletion released the stored line, which
    // names no payment any more), and a payment stored under an id removes no line naming it.
    void paymentLinkLimits()
    {
        QStringList ids;
        QVERIFY(!StoreApplication({Line{1, 100, 100}}, ids).isEmpty());
        SettlementHost host;
        Merge(host, ids);
        const QString paymentId = OnlyPaymentId(host);
        // A separate copy of the line, read while the payment still exists and owned by the test.
        // It goes on naming that payment after the row has been released.
        std::unique_ptr<XApplyCostItemEntity> early(qav::service::jxc::XApplyCostItemService::GetService().Get(ids.first()));
        QVERIFY(early);
        QCOMPARE(early->GetPaymentId(), paymentId);
        emit host.view->GetTable()->DelBtnClick({paymentId});
        host.view->Save();
        early->SetRemark(QStringLiteral("后改"));
        QVERIFY(Store(*early));
        QCOMPARE(Column("tb_apply_cost_item", "remark", ids.first()), QStringLiteral("后改"));
        // The copy still held the old payment id, yet its save wrote the remark and left
        // payment_id NULL. Writing the unchanged link as well would have tied the line to a
        // deleted payment.
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_apply_cost_item WHERE payment_id IS NOT NULL"), 0);
        // Puts the link back by hand while the payment does not exist, so that a payment stored
        // under the same id meets a line it does not hold itself.
        QVERIFY(db_.Exec("UPDATE tb_apply_cost_item SET payment_id = '" + paymentId + "'"));
        qav::entity::jxc::XPaymentEntity back(E1);
        back.SetId(paymentId);
        QVERIFY(Store(back));
        QCOMPARE(Column("tb_apply_cost_item", "payment_id", ids.first()), paymentId);
    }

    // Sealing asks first; the seal is stored with the save, which gives the settled flag to every
    // application all of whose lines lie in sealed payments, and to no other.
    void sealSettlesFullyPaidApplications()
    {
        QStringList a, b;
        const QString appA = StoreApplication({Line{1, 100, 100}, Line{1, 200, 200}}, a);
        const QString appB = StoreApplication({Line{1, 300, 300}}, b);
        SettlementHost host;
        // The first payment takes one of A's two lines and B's only line, and the second takes the
        // rest of A. Lines of different applications can be merged because they all have the same
        // handler as party.
        Merge(host, {a.at(0), b.at(0)});
        const QString first = host.view->GetPayments().last()->GetId();
        Merge(host, {a.at(1)});
        const QString second = host.view->GetPayments().last()->GetId();
        QVERIFY(first != second);
        auto* table = host.view->GetTable();
        {
            // Answers the question with the button that declines: the row must stay open and the
            // view unchanged.
            XModalHook::Scope hook(Press(16));
            emit table->OperationBtnClicked(XLanguage::Tr(1305), {first});
        }
        QCOMPARE(qav::test::TableText(Payments(host), first, 6), XLanguage::Tr(348));
        QVERIFY(!host.view->GetIsChanged());
        {
            // Answers with the button that agrees. The hook acts for the length of this block, so
            // each question gets its own scope.
            XModalHook::Scope hook(Press(15));
            emit table->OperationBtnClicked(XLanguage::Tr(1305), {first});
        }
        QVERIFY(qav::test::TableText(Payments(host), first, 6) != XLanguage::Tr(348));
        QVERIFY(host.view->GetIsChanged());
        // The row loses its seal and delete buttons as soon as it is sealed in the view, before
        // anything is stored.
        QVERIFY(Payments(host)->GetRowByEntityId(first)->GetIgnoreBtnNameList().contains(XLanguage::Tr(1305)));
        QVERIFY(Payments(host)->GetRowByEntityId(first)->GetIsIgnoreDelBtn());
        // Until Save the seal exists in the view alone.
        QVERIFY(!SealStored(first));
        host.view->Save();
        QVERIFY(!host.view->GetIsChanged());
        QVERIFY(SealStored(first));
        // 434 is the settled status. B has its one line in the sealed payment, whereas A still has
        // a line in the open second payment and keeps its status.
        QCOMPARE(Column("tb_apply_cost", "process_status", appB).toInt(), 434);
        QCOMPARE(Column("tb_apply_cost", "process_status", appA).toInt(), WRITTEN_OFF);
        {
            XModalHook::Scope hook(Press(15));
            emit table->OperationBtnClicked(XLanguage::Tr(1305), {second});
        }
        host.view->Save();
        // With the second payment sealed, both lines of A lie in sealed payments, so this save
        // settles A.
        QCOMPARE(Column("tb_apply_cost", "process_status", appA).toInt(), 434);
        // A sealed payment is never deleted, not even through the slot.
        emit table->DelBtnClick({first});
        // The sealed row offers no delete button, so the signal was emitted directly; after the
        // save the payment and its two lines must still be there.
        host.view->Save();
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_payment WHERE id = '" + first + "'"), 1);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_apply_cost_item WHERE payment_id = '" + first + "'"), 2);
        QVERIFY(host.view->grab().save(qav::test::ScreenshotPath(QStringLiteral("settlement_view.png"))));
    }

    // A failed seal save changes no application and leaves the seal unsaved in the view.
    void failedSealChangesNothing()
    {
        QStringList a;
        const QString app = StoreApplication({Line{1, 100, 100}}, a);
        SettlementHost host;
        Merge(host, a);
        const QString paymentId = OnlyPaymentId(host);
        {
            XModalHook::Scope hook(Press(15));
            emit host.view->GetTable()->OperationBtnClicked(XLanguage::Tr(1305), {paymentId});
        }
        // Refuses the status update of the application rather than the write of the payment, so
        // the unstored seal checked below shows that both are saved or undone as one.
        QVERIFY(Refuse(QStringLiteral("UPDATE"), QStringLiteral("tb_apply_cost")));
        host.view->Save();
        db_.Exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_it"));
        QVERIFY(host.messages.last().contains(QStringLiteral("refused here")));
        QVERIFY(host.view->GetIsChanged());
        QVERIFY(!SealStored(paymentId));
        QCOMPARE(Column("tb_apply_cost", "process_status", app).toInt(), WRITTEN_OFF);
        // A second Save is enough: the seal is still held in the view, and the question is not
        // asked again.
        host.view->Save();
        QCOMPARE(Column("tb_apply_cost", "process_status", app).toInt(), 434);
    }

    // Deleting an open payment releases its lines in the same save: they return to the lines
    // table and can be merged again.
    void deletingReleasesLines()
    {
        QStringList ids;
        QVERIFY(!StoreApplication({Line{1, 100, 100}, Line{1, 100, 100}}, ids).isEmpty());
        SettlementHost host;
        Merge(host, ids);
        const QString paymentId = OnlyPaymentId(host);
        emit host.view->GetTable()->DelBtnClick({paymentId});
        QCOMPARE(qav::test::TableRowIds(Payments(host)), QStringList());
        // The row has left the table, but the payment stays stored until Save.
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_payment"), 1);
        host.view->Save();
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_payment"), 0);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_apply_cost_item WHERE payment_id IS NOT NULL"), 0);
        QVERIFY(host.view->GetPayments().isEmpty());
        QCOMPARE(qav::test::TableRowIds(Lines(host)).size(), 2);
        QVERIFY(host.view->GetItemTable()->isVisible());
        // The same lines go through a second merge, which proves that the release reached the
        // view's objects as well as the rows.
        Merge(host, ids);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_apply_cost_item WHERE payment_id = '" + OnlyPaymentId(host) + "'"), 2);
        // Reopened, the view shows the stored state.
        SettlementHost again;
        QCOMPARE(qav::test::TableRowIds(Payments(again)), QStringList{OnlyPaymentId(host)});
        QVERIFY(!again.view->GetItemTable()->isVisible());
    }

    // The remark is edited while open; "明细" opens the lines view of the payment; the new
    // payment's lines are announced once, at the save that stored it.
    void remarkAndDetail()
    {
        QStringList ids;
        QVERIFY(!StoreApplication({Line{1, 100, 100}, Line{1, 100, 100}}, ids).isEmpty());
        SettlementHost host;
        QList<QList<QVariant>> announced;
        // Connected before the merge, because the announcement comes from the save inside it.
        QObject::connect(host.view.get(), &XSettlementView::SendPayment, host.view.get(),
                         [&announced](const QList<QVariant>& lineIds) { announced << lineIds; });
        Merge(host, ids);
        const QString paymentId = OnlyPaymentId(host);
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.first().size(), 2);
        emit host.view->GetTable()->SendChange(paymentId, QStringLiteral("remark"), QVariant(QStringLiteral("月结")));
        QVERIFY(host.view->GetIsChanged());
        host.view->Save();
        QCOMPARE(Column("tb_payment", "remark", paymentId), QStringLiteral("月结"));
        // Still one: saving a remark on a stored payment does not announce its lines again.
        QCOMPARE(announced.size(), 1);
        emit host.view->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {paymentId});
        QCOMPARE(host.commands.size(), 1);
        // Opening the lines view is left to the host: the view sends command 818 with the
        // payment's id under curEntityId.
        QCOMPARE(host.commands.first().first, 818);
        QCOMPARE(host.commands.first().second.value(QStringLiteral("curEntityId")).toString(), paymentId);
    }

    // The lines view: petty cash shown as an amount only for lines charged to a record, the
    // settlement money of each line, vouchers read-only once sealed, and the refresh request on close.
    void linesView_data()
    {
        QTest::addColumn<bool>("sealed");
        QTest::newRow("open") << false;
        QTest::newRow("sealed") << true;
    }
    void linesView()
    {
        QFETCH(bool, sealed);
        QStringList ids, notWrittenOff;
        QVERIFY(!StoreApplication({Line{2, 1000, 1500, true, true}, Line{1, 300, 300}, Line{1, 400, 500, true, false}}, ids)
                     .isEmpty());
        QVERIFY(!StoreApplication({Line{1, 700, 700}}, notWrittenOff, 50).isEmpty());
        qav::entity::jxc::XPaymentEntity payment(E1);
        if (sealed)
            payment.SetSubmitTime(QDateTime::currentDateTime());
        QVERIFY(Store(payment));
        // Without a WHERE this links all four lines, including the one not written off; it is
        // listed with the rest, but with a settlement of 0.
        QVERIFY(db_.Exec("UPDATE tb_apply_cost_item SET payment_id = '" + payment.GetId() + "'"));
        const QString paymentId = payment.GetId();
        QStringList all = ids + notWrittenOff;
        // Declared outside the block because the hook writes to it and the check comes after the
        // view and the hook are gone.
        QList<bool> editable;
        {
            Hosted<XSettlementItemView> host(qav::service::jxc::XPaymentService::GetService().Get(paymentId));
            QVERIFY(host.initOk);
            QCOMPARE(host.view->GetTitle(), XLanguage::Tr({1158, 1091}));
            auto* grid = host.view->GetTable()->GetTableWidget();
            QStringList shown = qav::test::TableRowIds(grid);
            // Sorted on both sides, since this test is about which lines are shown and not about
            // their order.
            std::sort(shown.begin(), shown.end());
            std::sort(all.begin(), all.end());
            QCOMPARE(shown, all);
            // Petty cash column (5) and settlement column (7).
            QCOMPARE(qav::test::TableText(grid, ids.at(0), 5), QStringLiteral("20"));
            QCOMPARE(qav::test::TableText(grid, ids.at(0), 7), QStringLiteral("-5"));
            QCOMPARE(qav::test::TableCell(grid, ids.at(1), 5)->GetValue(), QVariant(false));
            QCOMPARE(qav::test::TableText(grid, ids.at(1), 7), QStringLiteral("3"));
            QCOMPARE(qav::test::TableCell(grid, ids.at(2), 5)->GetValue(), QVariant(true));
            QCOMPARE(qav::test::TableText(grid, ids.at(2), 7), QStringLiteral("5"));
            QCOMPARE(qav::test::TableText(grid, notWrittenOff.first(), 7), QStringLiteral("0"));
            if (!sealed)
                QVERIFY(host.view->grab().save(qav::test::ScreenshotPath(QStringLiteral("settlement_item_view.png"))));
            // Takes the place of the modal dialog, which would otherwise wait for a user: it notes
            // whether the vouchers can be edited and answers 0.
            XModalHook::Scope hook([&editable](const XModalHook::Request& request) -> QVariant {
                if (auto* dialog = qobject_cast<qav::ui::dialog::XJxcFileDialog*>(request.object))
                    editable << dialog->GetIsEditable();
                return QVariant(0);
            });
            emit host.view->GetTable()->OperationBtnClicked(XLanguage::Tr(1131), {ids.at(0)});
            // Saving writes no unchanged line back: one released meanwhile stays released.
            QVERIFY(db_.Exec("UPDATE tb_apply_cost_item SET payment_id = NULL WHERE id = '" + ids.at(1) + "'"));
            host.view->Changed();
            host.view->Save();
            QVERIFY(!host.view->GetIsChanged());
            QCOMPARE(Count("SELECT COUNT(*) FROM tb_apply_cost_item WHERE payment_id IS NULL"), 1);
            // Closed by hand so that the refresh request arrives while the host's lists still
            // exist and can be checked below.
            host.view.reset();
            QVERIFY(!host.refreshes.isEmpty());
            // The view to refresh is addressed by its full class name as a string, so renaming the
            // class or its namespace means changing this text too.
            QCOMPARE(host.refreshes.first().first, QStringLiteral("qav::ui::view::XSettlementView"));
            QCOMPARE(host.refreshes.first().second.value(QStringLiteral("paymentId")).toString(), paymentId);
        }
        // One entry proves that the dialog opened exactly once; its value must be the opposite of
        // sealed.
        QCOMPARE(editable, QList<bool>{!sealed});
    }
};

// Runs the whole suite on SQLite and then on MariaDB, even if the first run fails. The exit code
// is the sum of the failures, so 0 means both passed. The QApplication has to exist first because
// the tests build real widgets.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestSettlementViews sqlite(XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestSettlementViews mysql(XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}
#include "tst_x_settlement_views.moc"
