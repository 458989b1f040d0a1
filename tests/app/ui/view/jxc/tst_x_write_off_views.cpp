// The write-off views and the petty cash views in real widgets on SQLite and MariaDB: the
// write-off refusals and its submission as one unit (a refused task-flow insert changes nothing),
// the lines' default money, typed money and copied party, the petty cash per user, and the
// petty-cash records merged, released, deleted and sealed under privilege 818.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "ui/view/jxc/x_petty_cash_item_view.h"
#include "ui/view/jxc/x_petty_cash_view.h"
#include "ui/view/jxc/x_write_off_item_view.h"
#include "ui/view/jxc/x_write_off_view.h"
#include "x_application.h"
#include "x_jxc_view_world.h"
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
using qav::entity::jxc::XPettyCashEntity;
using qav::ui::custom::XModalHook;
using qav::ui::custom::XTableWidget;
using qav::ui::view::XBaseView;

namespace {

// Enterprise id shared by the signed-in user, the stored records and the hosted views. One petty
// cash case stores a user under "E2" instead, to get somebody who holds records in E1 without
// belonging to it.
const QString E1 = QStringLiteral("E1");

// Names handed to db_.Open in initTestCase. The list goes beyond the entities the cases store
// themselves: the views and services write further records, such as the task-flow rows that the
// submission cases count.
const QStringList CLASSES{"XUsersEntity",      "XUsersPrivilegesEntity", "XRoleEntity",         "XRolePrivilegesEntity",
                          "XUsersRoleEntity",  "XPrivilegesParamEntity", "XProjectEntity",      "XEngineeringEntity",
                          "XApplyCostEntity",  "XApplyCostItemEntity",   "XExamineEntity",      "XTaskFlowEntity",
                          "XUsersMessageEntity", "XPaymentEntity",       "XPettyCashEntity",    "XJxcFileEntity",
                          "XCustomerEntity",   "XUsersLogEntity",        "XInStorageEntity",    "XInStorageItemEntity",
                          "XSystemLogEntity",  "XMaterialEntity"};

// Saves one record and reports the outcome as a bool, because QVERIFY expands to a bare return and
// cannot be used in helpers that return a value. The reason for a failure goes to the test log
// with the entity's class name, so callers need only pass the failure on.
bool Store(XBaseEntity& record)
{
    XInfo info;
    const bool ok = record.Save(info);
    if (!ok)
        qWarning() << record.metaObject()->className() << info.GetInfo();
    return ok;
}

// Presses "确定" (or "取消") in the question the view asks.
XModalHook::Answerer Answer(int text)
{
    // The number is captured by value, since the returned answerer is called long after Answer has
    // returned.
    return [text](const XModalHook::Request& request) -> QVariant {
        // Requests for other dialogs give a null cast and are left alone. The button is found by
        // its translated caption, so a box without that caption gets no click.
        if (auto* box = qobject_cast<QMessageBox*>(request.object))
            for (QAbstractButton* button : box->buttons())
                if (button->text() == XLanguage::Tr(text))
                    button->click();
        // The click has already answered the question; the empty value adds no answer of its own.
        return QVariant();
    };
}

// A view as the view dock hosts it: ids and client type set, privileges answered, messages,
// commands and refresh requests kept.
template <typename View>
struct Hosted {
    // The sole owner of the view: the constructor passes nullptr as the Qt parent, so no parent
    // widget deletes it a second time.
    std::unique_ptr<View> view;
    QStringList messages;
    QList<int> messageTypes;
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    // The answer to every privilege question, whichever privileges are asked for. A case switches
    // it just before the action it wants refused.
    bool privileged = true;
    // What the view is told when it asks whether another view is already open; submissionStopped
    // sets it to stand for an open lines view.
    bool linesOpen = false;
    // Kept for the case to check: a QVERIFY inside the constructor would leave only the
    // constructor, and the case would run on with a half-built view.
    bool initOk = false;
    XInfo initInfo;
    template <typename... Args>
    explicit Hosted(qav::core::XClientType clientType, Args&&... args)
        : view(std::make_unique<View>(std::forward<Args>(args)..., nullptr))
    {
        // Ids and client type come before InitUiAndData, which loads the rows that belong to them.
        view->SetEnterpriseId(E1);
        view->SetUsersId(qav::X_APPLICATION.users->GetId());
        view->SetClientType(clientType);
        // The connections are made before InitUiAndData so that questions and messages raised
        // while loading are caught too. The answer travels back through the bool reference, which
        // works because the slot runs directly inside the emit. The lambdas hold this, so a Hosted
        // must stay where it was constructed.
        QObject::connect(view.get(), &XBaseView::SendGetIsPrivileges, view.get(),
                         [this](const QList<XPT_TYPE>&, bool& result) { result = privileged; });
        QObject::connect(view.get(), &XBaseView::SendCommandMsg, view.get(),
                         [this](XInfo& info) {
                             // Text and type are appended together, so the last entries of both
                             // lists describe the same message. A case that clears only messages
                             // can no longer match the two by index.
                             messages << info.GetInfo();
                             messageTypes << int(info.GetType());
                         });
        QObject::connect(view.get(), &XBaseView::SendCommand, view.get(),
                         [this](qint32, qint32 type, const QMap<QString, QVariant>& params) {
                             // The first number of the signal is dropped; the cases check the
                             // command type, such as 817 or 820, and its parameters.
                             commands.append({type, params});
                         });
        QObject::connect(view.get(), &XBaseView::SendIsOpenAndActivate, view.get(),
                         [this](const QMetaObject&, XInfo&, const QString&, bool, bool& open) { open = linesOpen; });
        view->resize(1400, 700);
        initOk = view->InitUiAndData(initInfo);
        // Showing the view matters to the checks as well as to the screenshots: isVisible() on a
        // table inside it is true only while its parents are shown.
        view->show();
        QTest::qWaitForWindowExposed(view.get());
    }
};

// Rows are addressed by entity id and columns count from 0, so a check does not depend on the
// order of the rows.
QString Text(XTableWidget* grid, const QString& id, int column) { return qav::test::TableText(grid, id, column); }
// A cell that is not found counts as not editable. A negated check therefore says nothing about
// whether the row exists.
bool Editable(XTableWidget* grid, const QString& id, int column)
{
    auto* unit = qav::test::TableCell(grid, id, column);
    return unit && unit->GetIsEdit();
}

} // namespace

// Runs the same cases against one database type, chosen in the constructor. initTestCase opens the
// database and signs a user in; init empties the tables before each case and each data row and
// stores that user and the materials again. A case stores its data first, then builds a Hosted
// view, which loads on construction, emits the table's signals as a click would, and compares the
// messages, the view's entities and the stored columns. Data changed after that point is stale in
// the view until it is told to refresh.
class TestWriteOffViews : public QObject
{
    Q_OBJECT
public:
    explicit TestWriteOffViews(XDataSourceType type) : type_(type) {}

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
    // Created once the database is open and released before it is closed; its materials are stored
    // anew by every init.
    std::unique_ptr<qav::test::XWarehouseWorld> world_;

    // Usable only between initTestCase and cleanupTestCase, which sets the global user back to
    // null.
    QString Me() const { return qav::X_APPLICATION.users->GetId(); }

    // A line of `amount` at `price` hundredths; `received` units come in through a passed stock-in
    // (none with -1); `material` empty for a line without material.
    struct Line {
        // The cases fill this struct with brace lists, so the order of the fields is part of its
        // use: {3, 1250, 2, bolt} is 3 units at 12.50 with 2 received.
        int amount;
        qint64 price;
        // Only a negative number skips the stock-in; 0 would still store a document with an item
        // of zero units.
        int received;
        // The id is not checked against the materials, which lets a case name one that does not
        // exist.
        QString material;
    };
    // An application "FY2024051" handled by the current user with process status `status`.
    QString StoreApplication(int status, const QList<Line>& lines, const QString& handler = QString())
    {
        // The current user is the applicant even when another handler is given, so such an
        // application differs from the user's own only in who writes it off.
        XApplyCostEntity application(E1, Me(), QStringLiteral("采购"), QStringLiteral("事由"), QString());
        application.SetNumber(QStringLiteral("FY2024051"));
        application.SetProcessStatus(status);
        application.SetWoUsersId(handler.isEmpty() ? Me() : handler);
        // Receipts are put aside while the lines are built and stored after the application,
        // because a stock-in item refers to a line by its id.
        QList<QPair<QString, int>> receipts;
        for (int i = 0; i < lines.size(); ++i) {
            auto* line = new XApplyCostItemEntity(E1, application.GetId());
            // The number is the line's position from 1, stored as text. Messages name a line by
            // it: the second line of the application appears as FY2024051-2.
            line->SetAmound(lines.at(i).amount).SetMoneyInt64(lines.at(i).price).SetNumber(QString::number(i + 1));
            line->SetMaterialId(lines.at(i).material.isEmpty() ? NULL_STRING : lines.at(i).material);
            line->SetUnitId(NULL_STRING);
            line->SetCustomerId(NULL_STRING);
            line->SetRemark(QStringLiteral("备注%1").arg(i + 1));
            line->SetCreatetime(QDateTime::currentDateTime().addSecs(-i));
            // The lines are saved through the application: nothing else here stores them, yet
            // their ids are in the database after Store(application).
            application.AppendItem(line);
            if (lines.at(i).received >= 0)
                receipts.append({line->GetId(), lines.at(i).received});
        }
        // An empty id tells the caller that a save failed; Store has already logged why.
        if (!Store(application))
            return QString();
        for (const auto& receipt : receipts) {
            qav::entity::jxc::XInStorageEntity document(E1, Me());
            document.SetProcessStatus(XISIE_Pass);
            auto* item = new qav::entity::jxc::XInStorageItemEntity(document.GetId());
            item->SetApplyCostItemId(receipt.first);
            // The goods received are the bolt whatever the line's own material is. The receipt
            // belongs to its line through the apply-cost item id set above, which is how the
            // "gone" case gets a full receipt for a material that does not exist.
            item->SetMaterialId(world_->bolt->GetId());
            item->SetUnitId(NULL_STRING);
            item->SetAmound(receipt.second);
            // The document is stored before its item, and a failure there keeps the item from
            // being stored at all. The item is not appended to the document, so both ways out have
            // to delete it.
            if (!Store(document) || !Store(*item)) {
                delete item;
                return QString();
            }
            delete item;
        }
        return application.GetId();
    }
    // The name serves as both the account name and the shown name. Returns an empty id if the save
    // fails.
    QString User(const QString& name, const QString& phone, const QString& enterpriseId = E1)
    {
        qav::entity::basics::XUsersEntity user(enterpriseId, name, QString(), phone, name);
        return Store(user) ? user.GetId() : QString();
    }
    // Makes the database itself refuse a write, to test what happens when a save fails halfway.
    // The trigger name is fixed, so only one can exist at a time and init can drop whatever a case
    // left behind. Both dialects raise the text "refused here", which the cases look for in the
    // message shown.
    bool Refuse(const QString& event, const QString& table)
    {
        if (db_.GetIsMySql())
            return db_.Exec(QStringLiteral("CREATE TRIGGER refuse_it BEFORE %1 ON %2 FOR EACH ROW "
                                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused here'")
                                .arg(event, table));
        // ABORT undoes only the failing statement and keeps the transaction open. Earlier
        // statements of the same save disappear only if the saving code rolls them back, which is
        // what the counts after a refusal check.
        return db_.Exec(
            QStringLiteral("CREATE TRIGGER refuse_it BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused here'); END")
                .arg(event, table));
    }
    // Reads the stored value past the entities, so a change made only in memory cannot pass for a
    // saved one.
    QVariant Column(const QString& table, const QString& column, const QString& id) const
    {
        return db_.Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE id = '%3'").arg(column, table, id));
    }
    // Serves any query with a single numeric result, sums included.
    int Count(const QString& sql) const { return db_.Scalar(sql).toInt(); }
    // Whether a stored time is set (the null date and NULL both mean never).
    bool TimeSet(const QString& table, const QString& column, const QString& id) const
    {
        // The limit lies between the null date and the present times the cases store, so the exact
        // form in which a database returns "never" does not matter.
        return Column(table, column, id).toDateTime() > QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    }
    // The line ids of an application in line order.
    QStringList LineIds(const QString& applicationId)
    {
        std::unique_ptr<XApplyCostEntity> application(qav::service::jxc::XApplyCostService::GetService().Get(applicationId));
        // The item list is read only after this "aci" query has run on the fetched application.
        qav::service::jxc::XApplyCostService::GetService().QueryParam({application.get()},
                                                                      {{QStringLiteral("aci"), QString()}});
        QMap<QString, QString> byNumber;
        for (auto* line : application->GetItemList())
            byNumber.insert(line->GetNumber(), line->GetId());
        // The map sorts by the number as text, so "10" would come before "2". Line order therefore
        // holds for up to nine lines; the cases use at most three.
        return byNumber.values();
    }

private slots:
    void initTestCase()
    {
        // Must come before any text is produced, because many checks compare with literal Chinese
        // texts. QtTest calls the data functions after initTestCase, so the translations in their
        // rows follow this setting too.
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        // A failure here makes QtTest skip the cases of this run, so none of them works on a
        // database that did not open.
        QVERIFY2(db_.Open(type_, QStringLiteral("write_off_views"), CLASSES, &why), qPrintable(why));
        world_ = std::make_unique<qav::test::XWarehouseWorld>(E1);
        // The views read the signed-in user from this global. The shown name is the last argument,
        // hence "经办人(111)" in the checks, not "me".
        qav::X_APPLICATION.users = new qav::entity::basics::XUsersEntity(E1, QStringLiteral("me"), QString(),
                                                                         QStringLiteral("111"), QStringLiteral("经办人"));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // A trigger left by the previous case has to go before the stores below, and IF EXISTS
        // makes this harmless when there is none.
        db_.Exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_it"));
        // The emptied tables take the signed-in user again as a new row.
        qav::X_APPLICATION.users->SetEntityState(0);
        QVERIFY(Store(*qav::X_APPLICATION.users));
        QVERIFY(world_->StoreMaterials());
    }
    void cleanupTestCase()
    {
        // The pointer is cleared after the delete because the global outlives this object and the
        // run on the next database sets its own user.
        delete qav::X_APPLICATION.users;
        qav::X_APPLICATION.users = nullptr;
        world_.reset();
        db_.Close();
    }

    // What refuses a write-off and where an accepted one ends: personal edition at 178 whatever
    // examiner exists, the enterprise edition with an examiner at 50 with a review task.
    void submission_data()
    {
        // A keyword that submission() turns into lines; "full" has no branch there and means the
        // unchanged default.
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("clientType");
        QTest::addColumn<bool>("examiner");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Status 18 is also the starting status, so a row expecting 18 expects a refusal.
        QTest::newRow("short by one") << "short" << 1 << false << 18 << "费用申请[FY2024051-2]物品申请数量5,已入库4";
        // Every short line is named, one a line, not only the first.
        QTest::newRow("two short") << "two short" << 1 << false << 18
                                   << QStringLiteral("费用申请[FY2024051-1]物品申请数量5,已入库3") + qav::core::XInfo::LINE_BREAK
                + QStringLiteral("费用申请[FY2024051-2]物品申请数量5,已入库4");
        // The line without material has no receipt at all and still does not hold up the
        // write-off.
        QTest::newRow("without material") << "free" << 1 << false << 178 << "没有配置审核人员本次操作将自动通过";
        QTest::newRow("material gone") << "gone" << 1 << false << 18
                                       << XLanguage::Tr(10236) + QStringLiteral("费用申请[FY2024051-1]");
        // The same lines and the same examiner as the next row; only the client type differs, 1
        // against 2, and with it the result, 178 against 50.
        QTest::newRow("personal, examiner") << "full" << 1 << true << 178 << "没有配置审核人员本次操作将自动通过";
        QTest::newRow("enterprise, examiner") << "full" << 2 << true << 50 << "本次操作将由审核员(222)审核，请等待处理";
        QTest::newRow("enterprise, none") << "full" << 2 << false << 178 << "没有配置审核人员本次操作将自动通过";
    }
    void submission()
    {
        QFETCH(QString, lines);
        QFETCH(int, clientType);
        QFETCH(bool, examiner);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QString bolt = world_->bolt->GetId();
        // By default all three lines are received in full. "short" lowers the second to 4 of 5,
        // and "two short" also lowers the first to 3 of 5; the third stays complete, so it must
        // not show up in the message.
        QList<Line> wanted{{5, 100, 5, bolt}, {5, 100, 5, bolt}, {2, 100, 2, bolt}};
        if (lines == QStringLiteral("short"))
            wanted[1].received = 4;
        else if (lines == QStringLiteral("two short"))
            wanted[0].received = 3, wanted[1].received = 4;
        else if (lines == QStringLiteral("free"))
            wanted = {{5, 100, -1, QString()}, {1, 100, 1, bolt}};
        else if (lines == QStringLiteral("gone"))
            wanted = {{5, 100, 5, QStringLiteral("gone-material")}};
        const QString id = StoreApplication(18, wanted);
        QVERIFY(!id.isEmpty());
        QString examinerId;
        if (examiner) {
            examinerId = User(QStringLiteral("审核员"), QStringLiteral("222"));
            // Privilege 826 is what makes this user an examiner of write-offs. It is stored before
            // the view exists, so the submission finds it.
            qav::entity::basics::XUsersPrivilegesEntity grant(E1, examinerId, 826);
            QVERIFY(Store(grant));
        }
        // Built after the data is stored, since the view loads its applications during
        // construction.
        Hosted<qav::ui::view::XWriteOffView> hosted(clientType);
        QVERIFY(hosted.initOk);
        auto* table = hosted.view->GetTable();
        {
            // The hook lives only for this block. The emit returns after the whole submission,
            // including the question, so the results can be compared right below.
            XModalHook::Scope hook(Answer(15));
            emit table->OperationBtnClicked(XLanguage::Tr(655), {id});
        }
        QCOMPARE(hosted.messages.last(), message);
        // Goods missing refuse the write-off as a warning the handler cannot miss, not as a plain line.
        if (status == 18)
            QCOMPARE(hosted.messageTypes.last(), int(qav::core::XInfoType(3)));
        // The stored status and the one held by the view are compared separately: a refusal must
        // leave both alone, and an acceptance must change both.
        QCOMPARE(Column("tb_apply_cost", "process_status", id).toInt(), status);
        QCOMPARE(hosted.view->GetApplications().first()->GetProcessStatus(), status);
        if (status == 18) {
            // A refused write-off must not leave a submit time either; the checks further down
            // apply only to accepted ones.
            QVERIFY(!TimeSet("tb_apply_cost", "wo_submit_time", id));
            return;
        }
        QVERIFY(Column("tb_apply_cost", "wo_submit_time", id).toDateTime() > QDateTime::currentDateTime().addSecs(-60));
        QCOMPARE(Column("tb_apply_cost", "wo_users_id", id).toString(), Me());
        // With no examiner the id is empty and the count must be 0. In the personal edition the
        // examiner exists and must still get no task; only the way to status 50 creates one.
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_task_flow WHERE task_type = 3 AND users_id = '" + examinerId + "'"),
                 status == 50 ? 1 : 0);
        // The row shows the new status and the write-off time; the remark is no longer editable.
        auto* grid = table->GetTableWidget();
        QVERIFY(!Text(grid, id, 5).isEmpty());
        QVERIFY(!Editable(grid, id, 6));
        const QString title = hosted.view->GetApplications().first()->GetProcessStatusTitleAndColor().first;
        // The status cell must offer the title that belongs to the new status, which shows that
        // the row was redrawn after the submission.
        QVERIFY(qav::test::TableCell(grid, id, 7)->GetBlockTitleColorMap().contains(title));
    }

    // Refused before anything changes: while the lines view is open (10322), on "取消", and when
    // the review task cannot be stored (nothing in memory or in the database moves).
    void submissionStopped()
    {
        const QString bolt = world_->bolt->GetId();
        const QString id = StoreApplication(18, {{2, 100, 2, bolt}});
        // An examiner and client type 2 are needed here: only that combination stores a review
        // task, and the last part of the case depends on that insert failing.
        const QString examinerId = User(QStringLiteral("审核员"), QStringLiteral("222"));
        qav::entity::basics::XUsersPrivilegesEntity grant(E1, examinerId, 826);
        QVERIFY(Store(grant));
        Hosted<qav::ui::view::XWriteOffView> hosted(2);
        XApplyCostEntity* application = hosted.view->GetApplications().first();
        // Each call sets its own hook, so the same submission can be answered with 15 for "确定" or
        // 16 for "取消".
        auto submit = [&](int answer) {
            XModalHook::Scope hook(Answer(answer));
            emit hosted.view->GetTable()->OperationBtnClicked(XLanguage::Tr(655), {id});
        };
        hosted.linesOpen = true;
        submit(15);
        QCOMPARE(hosted.messages.last(), XLanguage::Tr(10322) + QStringLiteral(":") + XLanguage::Tr({1065, 1091}));
        hosted.linesOpen = false;
        // Cleared so that the empty list below proves that cancelling reports nothing.
        hosted.messages.clear();
        submit(16);
        QVERIFY(hosted.messages.isEmpty());
        QCOMPARE(application->GetProcessStatus(), 18);

        // From here the question is confirmed and the save starts, but the review task cannot be
        // inserted.
        QVERIFY(Refuse(QStringLiteral("INSERT"), QStringLiteral("tb_task_flow")));
        submit(15);
        QVERIFY2(hosted.messages.last().contains(QStringLiteral("refused here")), qPrintable(hosted.messages.last()));
        QCOMPARE(application->GetProcessStatus(), 18);
        // The entity must get its old values back as well, or the view would show a submission
        // that the database does not hold.
        QCOMPARE(application->GetWoSubmitTime(), NULL_DATETIME);
        QCOMPARE(Column("tb_apply_cost", "process_status", id).toInt(), 18);
        QVERIFY(!TimeSet("tb_apply_cost", "wo_submit_time", id));
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_task_flow"), 0);
        QVERIFY(Editable(hosted.view->GetTable()->GetTableWidget(), id, 6));
    }

    // Only the handler's approved applications are listed, with money texts; the remark is kept
    // by the save; the vouchers open read-only where the write-off is closed; closing a lines
    // view reloads that application's write-off money.
    void rowsAndRefresh()
    {
        const QString bolt = world_->bolt->GetId();
        // 3 × 1250 + 1 × 5 = 3755 hundredths, shown as "37.55" in column 3; column 2 shows the
        // number of lines.
        const QString open = StoreApplication(18, {{3, 1250, 3, bolt}, {1, 5, 1, bolt}});
        const QString done = StoreApplication(178, {{1, 100, 1, bolt}});
        // Two applications that must not be listed: this one has a status that is not approved,
        // the next one is approved but belongs to another handler. That leaves the 2 rows checked
        // below.
        StoreApplication(2, {{1, 100, 1, bolt}});
        StoreApplication(18, {{1, 100, 1, bolt}}, User(QStringLiteral("别人"), QStringLiteral("333")));
        Hosted<qav::ui::view::XWriteOffView> hosted(2);
        auto* grid = hosted.view->GetTable()->GetTableWidget();
        QCOMPARE(qav::test::TableRowIds(grid).size(), 2);
        QCOMPARE(Text(grid, open, 2), QStringLiteral("2"));
        QCOMPARE(Text(grid, open, 3), QStringLiteral("37.55"));
        QCOMPARE(Text(grid, open, 4), QStringLiteral("0"));
        QCOMPARE(Text(grid, open, 5), QString());
        QVERIFY(Editable(grid, open, 6));
        QVERIFY(!Editable(grid, done, 6));
        QCOMPARE(Text(grid, open, 8), QStringLiteral("经办人(111)"));

        // Emits what the table sends after an edit in the cell; the change stays in memory until
        // Save.
        emit hosted.view->GetTable()->SendChange(open, QStringLiteral("wo_remark"), QVariant(QStringLiteral("已买齐")));
        QVERIFY(hosted.view->GetIsChanged());
        hosted.view->Save();
        QCOMPARE(Column("tb_apply_cost", "wo_remark", open).toString(), QStringLiteral("已买齐"));

        QList<bool> editable;
        // Notes how each file dialog was opened, in opening order. This hook stays in place until
        // the end of the case.
        XModalHook::Scope hook([&editable](const XModalHook::Request& request) -> QVariant {
            if (auto* dialog = qobject_cast<qav::ui::dialog::XJxcFileDialog*>(request.object))
                editable << dialog->GetIsEditable();
            return QVariant();
        });
        for (const QString& id : {open, done}) {
            emit hosted.view->GetTable()->OperationBtnClicked(XLanguage::Tr({1174, 1131}), {id});
            emit hosted.view->GetTable()->OperationBtnClicked(XLanguage::Tr({1065, 1131}), {id});
        }
        // Two dialogs for each application. The first kind is read-only for both; the second can
        // be edited for the open application only, giving false, true and then false, false.
        QCOMPARE(editable, (QList<bool>{false, true, false, false}));

        emit hosted.view->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {open});
        QCOMPARE(hosted.commands.last().first, 817);
        QCOMPARE(hosted.commands.last().second.value(QStringLiteral("curEntityId")).toString(), open);
        // Written straight to the database, so the view cannot know of it until it is asked to
        // refresh. Both lines get 1250, together 2500 hundredths, hence "25".
        QVERIFY(db_.Exec("UPDATE tb_apply_cost_item SET write_off_money_int64 = 1250 WHERE apply_cost_id = '" + open + "'"));
        hosted.view->SubViewAskRefresh({{QStringLiteral("applyCostId"), open}});
        QCOMPARE(Text(grid, open, 4), QStringLiteral("25"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // replaced cells, as the event loop would
        QVERIFY(hosted.view->grab().save(qav::test::ScreenshotPath(QStringLiteral("write_off_view.png"))));
    }

    // Editable while the write-off is open (18, 82), read-only once submitted (50) or passed (178).
    void linesEditable_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("editable");
        QTest::newRow("approved") << 18 << true;
        QTest::newRow("to modify") << 82 << true;
        QTest::newRow("in review") << 50 << false;
        QTest::newRow("written off") << 178 << false;
    }
    void linesEditable()
    {
        QFETCH(int, status);
        QFETCH(bool, editable);
        const QString id = StoreApplication(status, {{3, 1250, 3, world_->bolt->GetId()}});
        // The view gets an application freshly read from the database, as it was stored with this
        // status.
        Hosted<qav::ui::view::XWriteOffItemView> hosted(2, qav::service::jxc::XApplyCostService::GetService().Get(id));
        QVERIFY(hosted.initOk);
        const QString line = hosted.view->GetLines().first()->GetId();
        auto* grid = hosted.view->GetTable()->GetTableWidget();
        QCOMPARE(Editable(grid, line, 6), editable);
        QCOMPARE(Editable(grid, line, 7), editable);
        bool found = false;
        // The button for the default money must be absent, not merely disabled, when the lines are
        // closed.
        for (QPushButton* button : hosted.view->GetTable()->findChildren<QPushButton*>())
            found = found || button->text() == qav::ui::view::XWriteOffItemView::DefaultMoneyCaption();
        QCOMPARE(found, editable);
        // Starts as the opposite of the expected value, so the comparison also fails if no dialog
        // opens.
        bool dialogEditable = !editable;
        XModalHook::Scope hook([&dialogEditable](const XModalHook::Request& request) -> QVariant {
            if (auto* dialog = qobject_cast<qav::ui::dialog::XJxcFileDialog*>(request.object))
                dialogEditable = dialog->GetIsEditable();
            return QVariant();
        });
        emit hosted.view->GetTable()->OperationBtnClicked(XLanguage::Tr(1131), {line});
        QCOMPARE(dialogEditable, editable);
    }

    // The default money is amount × price in hundredths; a typed 0.29 is 29; the first line's
    // party goes to every line; the save stores them and the closing view asks for a refresh.
    void linesMoneyAndParty()
    {
        qav::entity::customer::XCustomerEntity customer(E1, QStringLiteral("五金店"));
        customer.SetContacts(QStringLiteral("老王"));
        QVERIFY(Store(customer));
        const QString bolt = world_->bolt->GetId();
        const QString id = StoreApplication(18, {{3, 1250, 2, bolt}, {1, 80, -1, QString()}, {2, 10, 2, bolt}});
        // Held by pointer so that the view can be destroyed in the middle of the case, where its
        // last signal is checked.
        auto hosted = std::make_unique<Hosted<qav::ui::view::XWriteOffItemView>>(
            2, qav::service::jxc::XApplyCostService::GetService().Get(id));
        // A reference to the view's own list: it shows later edits without being fetched again,
        // and must not be used after hosted.reset().
        const QList<XApplyCostItemEntity*>& lines = hosted->view->GetLines();
        QCOMPARE(lines.size(), 3);
        auto* table = hosted->view->GetTable();
        auto* grid = table->GetTableWidget();
        const QString first = lines.at(0)->GetId();
        QCOMPARE(Text(grid, first, 0), QStringLiteral("螺栓"));
        QCOMPARE(Text(grid, first, 3), QStringLiteral("12.5"));
        // 3 × 12.5 = 37.5, counted from the amount applied for, not from the 2 units received.
        QCOMPARE(Text(grid, first, 4), QStringLiteral("37.5"));
        // Neither the line nor its receipt has a unit of its own, yet the received amount is shown
        // with one.
        QCOMPARE(Text(grid, first, 5), QStringLiteral("2(个)"));
        // A line without material shows its remark and no unit or receipt.
        QCOMPARE(Text(grid, lines.at(1)->GetId(), 0), QStringLiteral("备注2"));
        QCOMPARE(Text(grid, lines.at(1)->GetId(), 5), QString());
        // The choice under NULL_STRING is the handler in person, so a line without a customer
        // settles with that user.
        QCOMPARE(hosted->view->GetSettlementChoices().value(NULL_STRING), QStringLiteral("经办人(111)"));
        QCOMPARE(hosted->view->GetSettlementChoices().value(customer.GetId()), QStringLiteral("五金店(老王)"));

        emit table->SendExtendBtn(qav::ui::view::XWriteOffItemView::DefaultMoneyCaption());
        // 3 × 1250 = 3750 for the first line and 2 × 10 = 20 for the third. The second line's
        // default is replaced by the typed value below.
        QCOMPARE(lines.at(0)->GetWriteOffMoneyInt64(), qint64(3750));
        QCOMPARE(lines.at(2)->GetWriteOffMoneyInt64(), qint64(20));
        // The cell holds whole currency units while the entity holds hundredths, so 3750 there is
        // 37.5 here.
        QCOMPARE(qav::test::TableCell(grid, first, 6)->GetValue().toDouble(), 37.5);
        // In floating point 0.29 × 100 comes out just under 29, so cutting off the decimals would
        // give 28; the conversion has to round.
        emit table->SendChange(lines.at(1)->GetId(), QStringLiteral("write_off_money_int64"), QVariant(0.29));
        QCOMPARE(lines.at(1)->GetWriteOffMoneyInt64(), qint64(29));

        emit table->SendChange(first, QStringLiteral("customer_id"), QVariant(customer.GetId()));
        emit table->SendExtendBtn(qav::ui::view::XWriteOffItemView::CopyPartyCaption());
        for (auto* line : lines)
            QCOMPARE(line->GetCustomerId(), customer.GetId());
        QVERIFY(hosted->view->GetIsChanged());
        hosted->view->Save();
        QVERIFY(!hosted->view->GetIsChanged());
        // 3750 + 29 + 20 = 3799 hundredths: two default amounts and the typed one.
        QCOMPARE(Count("SELECT SUM(write_off_money_int64) FROM tb_apply_cost_item WHERE apply_cost_id = '" + id + "'"),
                 3750 + 29 + 20);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_apply_cost_item WHERE customer_id = '" + customer.GetId() + "'"), 3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(hosted->view->grab().save(qav::test::ScreenshotPath(QStringLiteral("write_off_item_view.png"))));

        QMap<QString, QVariant> asked;
        QString parent;
        QObject::connect(hosted->view.get(), &XBaseView::SendRefreshParentView, hosted->view.get(),
                         [&](const QString& name, const QString&, const QMap<QString, QVariant>& params) {
                             // Other refresh requests may arrive as well; only one that names an
                             // application is kept.
                             if (params.contains(QStringLiteral("applyCostId"))) {
                                 parent = name;
                                 asked = params;
                             }
                         });
        // The request is sent while the view is being destroyed. It still arrives because Qt drops
        // the connections in the QObject base destructor, which runs last, and because the
        // variables it fills are still alive.
        hosted.reset();
        QCOMPARE(parent, QStringLiteral("qav::ui::view::XWriteOffView"));
        QCOMPARE(asked.value(QStringLiteral("applyCostId")).toString(), id);
    }

    // Per user: sealed and open petty cash (lines marked for petty cash only), used (written off
    // and settled) and the balance; a user without records shows zeros, one who left "(离职)".
    void pettyCashPerUser()
    {
        const QString bolt = world_->bolt->GetId();
        // The user belongs to E2, while the petty cash stored for that user below belongs to E1.
        // This is what the view shows as "(离职)".
        const QString left = User(QStringLiteral("走了"), QStringLiteral("444"), QStringLiteral("E2"));
        const QString idle = User(QStringLiteral("闲人"), QStringLiteral("555"));
        // A QVERIFY in here leaves only the lambda. The case is marked as failed but carries on to
        // the next record.
        auto record = [&](const QString& owner, bool sealed, const QList<QPair<qint64, bool>>& lines) {
            XPettyCashEntity pc(E1, owner, QString());
            // A submit time is what makes a record sealed; an open one has none.
            if (sealed)
                pc.SetSubmitTime(QDateTime::currentDateTime());
            QVERIFY(Store(pc));
            const QString application = StoreApplication(18, {});
            for (const auto& each : lines) {
                XApplyCostItemEntity line(E1, application);
                // With an amount of 1 the price is the line's money. The flag decides whether the
                // line counts at all, even though it belongs to the record either way.
                line.SetAmound(1).SetMoneyInt64(each.first).SetIsPettyCash(each.second).SetPettyCashId(pc.GetId());
                QVERIFY(Store(line));
            }
        };
        // 150000 + 50000 = 200000 hundredths, shown as "2000"; the 99900 without the flag is left
        // out. The open record below gives 30000, shown as "300".
        record(Me(), true, {{150000, true}, {50000, true}, {99900, false}});
        record(Me(), false, {{30000, true}});
        record(left, true, {{1000, true}});
        // Used: written off (178) and settled lines marked for petty cash.
        const QString used = StoreApplication(178, {{1, 0, -1, QString()}, {1, 0, -1, QString()}});
        // Both lines get 250050, together 500100 hundredths or 5001 used. Their price is 0, so
        // only the write-off money counts. A payment id marks them as settled.
        QVERIFY(db_.Exec("UPDATE tb_apply_cost_item SET is_petty_cash = 1, payment_id = 'p1', write_off_money_int64 = "
                         "250050 WHERE apply_cost_id = '" + used + "'"));
        Hosted<qav::ui::view::XPettyCashView> hosted(2);
        QVERIFY(hosted.initOk);
        auto* grid = hosted.view->GetTable()->GetTableWidget();
        QCOMPARE(qav::test::TableRowIds(grid).size(), 3);
        const QStringList mine{Text(grid, Me(), 0), Text(grid, Me(), 1), Text(grid, Me(), 2), Text(grid, Me(), 3),
                               Text(grid, Me(), 4)};
        // Name, sealed, open, used and balance: 2000 + 300 - 5001 = -2701, so the balance may be
        // negative.
        QCOMPARE(mine, (QStringList{"经办人(111)", "2000", "300", "5001", "-2701"}));
        QCOMPARE(Text(grid, left, 0), QStringLiteral("走了(离职)"));
        QCOMPARE(Text(grid, left, 1), QStringLiteral("10"));
        QCOMPARE(Text(grid, idle, 4), QStringLiteral("0"));
        emit hosted.view->GetTable()->OperationBtnClicked(XLanguage::Tr(1091), {Me()});
        QCOMPARE(hosted.commands.last().first, 820);
        QCOMPARE(hosted.commands.last().second.value(QStringLiteral("usersName")).toString(), QStringLiteral("经办人"));
        // A closed account reloads that user's money.
        QVERIFY(db_.Exec("UPDATE tb_apply_cost_item SET money_int64 = 0 WHERE money_int64 = 30000"));
        // Only the given user's money is read again. The changed line is the one with 30000 in
        // that user's open record, so column 2 drops to 0 while the other user keeps 10.
        hosted.view->SubViewAskRefresh({{QStringLiteral("usersId"), Me()}});
        QCOMPARE(Text(grid, Me(), 2), QStringLiteral("0"));
        QCOMPARE(Text(grid, left, 1), QStringLiteral("10"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // replaced cells, as the event loop would
        QVERIFY(hosted.view->grab().save(qav::test::ScreenshotPath(QStringLiteral("petty_cash_view.png"))));
    }

    // Merging three ticked free lines: refused without 818, nothing when the store fails, else one
    // record holding them in the database; releasing a line returns it; a sealed record keeps its
    // lines; deleting a record frees its lines in the same save.
    void pettyCashAccount()
    {
        const QString bolt = world_->bolt->GetId();
        // 1 × 100 + 2 × 250 + 1 × 300 = 900 hundredths, the "9" shown for the merged record.
        const QString application = StoreApplication(18, {{1, 100, 1, bolt}, {2, 250, 2, bolt}, {1, 300, 1, bolt}});
        // An application in review: its line must not be offered, so the free table shows 3 rows
        // and not 4.
        StoreApplication(50, {{1, 100, 1, bolt}});
        const QStringList ids = LineIds(application);
        Hosted<qav::ui::view::XPettyCashItemView> hosted(2, Me());
        QVERIFY(hosted.initOk);
        QCOMPARE(hosted.view->GetTitle(), QStringLiteral("备用金[经办人]"));
        auto* free = hosted.view->GetFreeTable();
        QCOMPARE(qav::test::TableRowIds(free->GetTableWidget()).size(), 3);
        const QList<QVariant> ticked{ids.at(0), ids.at(1), ids.at(2)};
        // The caption of the merge button, put together from three words; the signal tells buttons
        // apart by this text.
        const QString merge = XLanguage::Tr({1159, 1199, 1149});

        hosted.privileged = false;
        emit free->SendExtendBtn(merge, ticked);
        QCOMPARE(hosted.messages.last(), XLanguage::Tr(507));
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_petty_cash"), 0);
        hosted.privileged = true;
        // Merging has to update the lines as well as store the record. With the update refused, a
        // count of 0 records shows that the two are saved as one unit.
        QVERIFY(Refuse(QStringLiteral("UPDATE"), QStringLiteral("tb_apply_cost_item")));
        emit free->SendExtendBtn(merge, ticked);
        // Dropped at once, because the next merge has to succeed.
        QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER refuse_it")));
        QVERIFY(hosted.messages.last().contains(QStringLiteral("refused here")));
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_petty_cash"), 0);
        QCOMPARE(hosted.view->GetFreeLines().size(), 3);
        QVERIFY(hosted.view->GetRecords().isEmpty());

        emit free->SendExtendBtn(merge, ticked);
        QCOMPARE(hosted.view->GetRecords().size(), 1);
        XPettyCashEntity* record = hosted.view->GetRecords().first();
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_apply_cost_item WHERE petty_cash_id = '" + record->GetId() + "'"), 3);
        // With no free line left the table is hidden; it comes back as soon as a line is released.
        QVERIFY(free->isHidden());
        auto* records = hosted.view->GetRecordTable()->GetTableWidget();
        QCOMPARE(Text(records, record->GetId(), 1), QStringLiteral("9"));
        QCOMPARE(Text(records, record->GetId(), 2), QStringLiteral("3"));

        // The record's lines in the bottom slot; one released goes back to the free lines.
        emit hosted.view->GetRecordTable()->OperationBtnClicked(XLanguage::Tr(1091), {record->GetId()});
        auto* lines = hosted.view->GetLineTable()->GetTableWidget();
        QCOMPARE(qav::test::TableRowIds(lines).size(), 3);
        // Rows of the line table are keyed by the record id followed directly by the line id.
        emit hosted.view->GetLineTable()->DelBtnClick({record->GetId() + ids.at(1)});
        // Released means NULL in the database, not an empty text.
        QVERIFY(Column("tb_apply_cost_item", "petty_cash_id", ids.at(1)).isNull());
        QCOMPARE(qav::test::TableRowIds(lines).size(), 2);
        QVERIFY(free->isVisible());
        QCOMPARE(qav::test::TableRowIds(free->GetTableWidget()), QStringList{ids.at(1)});
        // 900 less the released 2 × 250 leaves 400 hundredths.
        QCOMPARE(Text(records, record->GetId(), 1), QStringLiteral("4"));

        // Sealing asks; "取消" leaves it open, "确定" stores the time; then its lines stay.
        {
            XModalHook::Scope hook(Answer(16));
            emit hosted.view->GetRecordTable()->OperationBtnClicked(XLanguage::Tr(655), {record->GetId()});
        }
        QVERIFY(!record->GetIsSubmit());
        {
            XModalHook::Scope hook(Answer(15));
            emit hosted.view->GetRecordTable()->OperationBtnClicked(XLanguage::Tr(655), {record->GetId()});
        }
        QVERIFY(TimeSet("tb_petty_cash", "submit_time", record->GetId()));
        // The merged lines asked for no petty cash of their own: merging made them petty cash, so
        // the summary counts the sealed record (1 × 1 + 1 × 3) and the balance.
        QCOMPARE(Column("tb_apply_cost_item", "is_petty_cash", ids.at(0)).toInt(), 1);
        // This line has been released already and keeps its mark. It still does not count in the
        // summary below, because it belongs to no record.
        QCOMPARE(Column("tb_apply_cost_item", "is_petty_cash", ids.at(1)).toInt(), 1);
        {
            // A second view built from the database, so it sees only what the account has really
            // stored.
            Hosted<qav::ui::view::XPettyCashView> summary(2);
            QVERIFY(summary.initOk);
            auto* people = summary.view->GetTable()->GetTableWidget();
            QCOMPARE((QStringList{Text(people, Me(), 1), Text(people, Me(), 2), Text(people, Me(), 4)}),
                     (QStringList{"4", "0", "4"}));
        }
        QVERIFY(!Text(records, record->GetId(), 4).isEmpty());
        QVERIFY(!Editable(records, record->GetId(), 3));
        QVERIFY(records->GetRowByEntityId(record->GetId())->GetIsIgnoreDelBtn());
        // Releasing from a sealed record must change nothing, although the privilege is there.
        emit hosted.view->GetLineTable()->DelBtnClick({record->GetId() + ids.at(0)});
        QCOMPARE(Column("tb_apply_cost_item", "petty_cash_id", ids.at(0)).toString(), record->GetId());
        QCOMPARE(record->GetItemList().size(), 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // replaced cells, as the event loop would
        QVERIFY(hosted.view->grab().save(qav::test::ScreenshotPath(QStringLiteral("petty_cash_item_view.png"))));

        // Adding needs 818; an empty record cannot be sealed, nor one with an unsaved remark; a
        // deleted record with a line frees it.
        hosted.privileged = false;
        emit hosted.view->GetRecordTable()->AddBtnClick();
        QCOMPARE(hosted.messages.last(), XLanguage::Tr(507));
        QCOMPARE(hosted.view->GetRecords().size(), 1);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_petty_cash"), 1);
        hosted.privileged = true;
        emit hosted.view->GetRecordTable()->AddBtnClick();
        QCOMPARE(hosted.view->GetRecords().size(), 2);
        XPettyCashEntity* second = hosted.view->GetRecords().last();
        // No hook is set for this click: the refusal has to come before the question, as a message
        // box would wait for an answer.
        emit hosted.view->GetRecordTable()->OperationBtnClicked(XLanguage::Tr(655), {second->GetId()});
        QCOMPARE(hosted.messages.last(), QStringLiteral("未查询到费用明细信息"));
        emit hosted.view->GetRecordTable()->SendChange(second->GetId(), QStringLiteral("remark"), QVariant(QStringLiteral("五金")));
        emit hosted.view->GetRecordTable()->OperationBtnClicked(XLanguage::Tr(655), {second->GetId()});
        // The record is still empty as well, so this message shows that unsaved changes are
        // checked before missing lines.
        QCOMPARE(hosted.messages.last(), XLanguage::Tr(10310));
        hosted.view->Save();
        QCOMPARE(Column("tb_petty_cash", "remark", second->GetId()).toString(), QStringLiteral("五金"));
        // Merges the line released earlier into a record of its own, which is appended as the last
        // one.
        emit free->SendExtendBtn(merge, {ids.at(1)});
        XPettyCashEntity* third = hosted.view->GetRecords().last();
        QCOMPARE(Column("tb_apply_cost_item", "petty_cash_id", ids.at(1)).toString(), third->GetId());
        // Copied because the entity must not be relied on once the record is deleted and saved.
        const QString thirdId = third->GetId();
        emit hosted.view->GetRecordTable()->DelBtnClick({thirdId});
        // The deletion reaches the database only with this save, together with the release of its
        // line.
        hosted.view->Save();
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_petty_cash WHERE id = '" + thirdId + "'"), 0);
        QVERIFY(Column("tb_apply_cost_item", "petty_cash_id", ids.at(1)).isNull());
        QCOMPARE(hosted.view->GetFreeLines().size(), 1);
        // What remains is the sealed record and the empty one with the remark.
        QCOMPARE(hosted.view->GetRecords().size(), 2);
    }

    // What the account shows went stale: a ticked free line whose application was deleted in its
    // list, or a record deleted by another workstation (its row gone, its lines not yet given back).
    // Merging or releasing then stores nothing and names what is gone once, without 保存成功 and
    // without leaving the view marked unsaved.
    void pettyCashRefusesWhatIsGone_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::addColumn<int>("gone");   // the kind named
        QTest::newRow("application deleted, then merged") << true << 1066;
        QTest::newRow("record deleted elsewhere, then a line released") << false << 1149;
    }
    void pettyCashRefusesWhatIsGone()
    {
        QFETCH(bool, merge);
        QFETCH(int, gone);
        const QString bolt = world_->bolt->GetId();
        const QString kept = StoreApplication(18, {{1, 100, 1, bolt}});
        const QString deleted = StoreApplication(18, {{1, 200, 1, bolt}});
        // The first id belongs to the application that stays, the second to the one that is
        // deleted.
        const QStringList lines = LineIds(kept) + LineIds(deleted);
        XPettyCashEntity pc(E1, Me(), QString());
        QVERIFY(Store(pc));
        // Without a condition the update takes both lines, the only ones in the freshly emptied
        // table.
        if (!merge)
            QVERIFY(db_.Exec("UPDATE tb_apply_cost_item SET petty_cash_id = '" + pc.GetId() + "'"));
        // The view loads here, before the deletions below, so it goes on showing what no longer
        // exists.
        Hosted<qav::ui::view::XPettyCashItemView> hosted(2, Me());
        QVERIFY(hosted.initOk);
        QString named;
        if (merge) {
            QCOMPARE(hosted.view->GetFreeLines().size(), 2);
            QVERIFY(db_.Exec("DELETE FROM tb_apply_cost_item WHERE apply_cost_id = '" + deleted + "'"));
            QVERIFY(db_.Exec("DELETE FROM tb_apply_cost WHERE id = '" + deleted + "'"));
            // One of the two ticked lines is still valid, and it must not be merged without the
            // other.
            emit hosted.view->GetFreeTable()->SendExtendBtn(XLanguage::Tr({1159, 1199, 1149}),
                                                            {lines.at(0), lines.at(1)});
            named = lines.at(1);
        } else {
            QVERIFY(db_.Exec("DELETE FROM tb_petty_cash WHERE id = '" + pc.GetId() + "'"));
            // The record's row is still in the view, so its lines can be opened and one of them
            // released.
            emit hosted.view->GetRecordTable()->OperationBtnClicked(XLanguage::Tr(1091), {pc.GetId()});
            emit hosted.view->GetLineTable()->DelBtnClick({pc.GetId() + lines.at(0)});
            named = lines.at(0);
        }
        const QString word = XLanguage::Tr(30055).arg(XLanguage::Tr(1067) + "[" + named + "]", XLanguage::Tr(gone));
        // filter looks for the text inside each message, so a size of 1 means that one message
        // names it. contains below compares whole messages.
        QCOMPARE(hosted.messages.filter(word).size(), 1);
        QVERIFY(!hosted.messages.contains(XLanguage::Tr(175)));
        QVERIFY(!hosted.view->GetIsChanged());
        // Nothing moved: no new record, every stored line where it was.
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_petty_cash"), merge ? 1 : 0);
        // When merging, the surviving line is still free. When releasing, both lines still carry
        // the id of the deleted record, so none is NULL.
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_apply_cost_item WHERE petty_cash_id IS NULL"), merge ? 1 : 0);
        if (!merge)
            QVERIFY(hosted.view->GetFreeLines().isEmpty());
    }

    // Without 818 a release is refused and nothing is written.
    void releaseNeedsPrivilege()
    {
        const QString application = StoreApplication(18, {{1, 100, 1, world_->bolt->GetId()}});
        const QString line = LineIds(application).first();
        XPettyCashEntity pc(E1, Me(), QString());
        QVERIFY(Store(pc));
        QVERIFY(db_.Exec("UPDATE tb_apply_cost_item SET petty_cash_id = '" + pc.GetId() + "'"));
        Hosted<qav::ui::view::XPettyCashItemView> hosted(2, Me());
        // The only line is in the record, so there is no free line to show.
        QVERIFY(hosted.view->GetFreeTable()->isHidden());
        hosted.privileged = false;
        emit hosted.view->GetLineTable()->DelBtnClick({pc.GetId() + line});
        QCOMPARE(hosted.messages.last(), XLanguage::Tr(507));
        QCOMPARE(Column("tb_apply_cost_item", "petty_cash_id", line).toString(), pc.GetId());
        QVERIFY(hosted.view->GetFreeLines().isEmpty());
    }
};

// The exit code adds up the failures of both runs and is 0 only if neither had any.
int main(int argc, char** argv)
{
    // One application object serves both runs; Qt allows only one at a time, and widgets need it
    // to exist first.
    QApplication app(argc, argv);
    int failed = 0;
    {
        // The runs follow each other in separate blocks because they share the global signed-in
        // user: the first run has deleted its user before the second one creates another.
        TestWriteOffViews sqlite(XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestWriteOffViews mysql(XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}
#include "tst_x_write_off_views.moc"
