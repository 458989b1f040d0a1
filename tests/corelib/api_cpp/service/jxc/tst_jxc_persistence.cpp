// Purchase-sale-inventory documents on a real database: whole documents round-trip column by
// column with hostile text, a refused line leaves nothing behind, deleting a document deletes its
// line rows, saves join an open transaction, and the cost tree is read back with its full names.
// Runs on SQLite, on the MariaDB test server and against the stand-in cloud service.
#include "api_cpp/entity/financial/x_accounting_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/entity/jxc/x_jxc_file_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_payment_entity.h"
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/repository/x_remote_sql.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/financial/x_accounting_cost_service.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_collection_service.h"
#include "api_cpp/service/jxc/x_examine_service.h"
#include "api_cpp/service/jxc/x_jxc_file_service.h"
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/jxc/x_payment_service.h"
#include "api_cpp/service/jxc/x_petty_cash_service.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_item_service.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_reply_service.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_service.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "x_test_database.h"
#include "x_test_seed.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::jxc;
using namespace qav::service::jxc;
using qav::entity::financial::XAccountingCostEntity;
using qav::service::financial::XAccountingCostService;

namespace {

// These names are passed to Open and OpenRemote in initTestCase(). The list covers each entity
// type whose rows the tests write or read back, down to the replies of an inquiry line.
// XMaterialEntity belongs here although no test examines it, because init() stores the materials
// that the lines name.
const QStringList CLASSES{"XJxcOrderEntity",       "XJxcOrderItemEntity",           "XApplyCostEntity",
                          "XApplyCostItemEntity",  "XProcurementInquiryEntity",     "XProcurementInquiryItemEntity",
                          "XProcurementInquiryReplyEntity", "XExamineEntity",       "XTaskFlowEntity",
                          "XPaymentEntity",        "XPettyCashEntity",              "XCollectionEntity",
                          "XJxcFileEntity",        "XAccountingCostEntity",         "XMaterialEntity"};

// Quotes, a backslash, the statement separator, a comment marker and the remote batch separator.
const QString HOSTILE = QStringLiteral("O'Brien \"q\" \\ x; -- c /* m */ ") + XRemoteSql::SEPARATOR
    + QStringLiteral(" 中文");

// Compares two entities through Qt's property system, walking the names that `saved` reports as
// mapped. The result lists the deviating columns as "name=saved read loaded", and an empty string
// means that all of them agree, which is why the tests compare it with QString(). Lines held by a
// document are not followed; the tests compare them one by one through their own service.
QString ColumnDifferences(const XBaseEntity& saved, const XBaseEntity& loaded)
{
    QStringList differences;
    for (const QString& name : saved.GetMappingProperties()) {
        // The byte array made by toUtf8() lives until the end of the full expression, so the
        // pointer from constData() stays valid while property() runs. Storing that pointer in a
        // variable first would leave it dangling.
        const QVariant a = saved.property(name.toUtf8().constData());
        const QVariant b = loaded.property(name.toUtf8().constData());
        bool same = a == b;
        // The type of the saved value picks the rule, since a driver may hand the column back as
        // another type. Doubles may differ by less than 1e-9 in absolute terms, so 1.25 matches
        // 1.2500000001 but not 1.25001. Date-times are compared as formatted text, which drops the
        // milliseconds.
        if (a.userType() == QMetaType::Double)
            same = qAbs(a.toDouble() - b.toDouble()) < 1e-9;
        else if (a.userType() == QMetaType::QDateTime) // stored to the second
            same = a.toDateTime().toString(XBaseEntity::DATETIME_FORMAT)
                == b.toDateTime().toString(XBaseEntity::DATETIME_FORMAT);
        if (!same)
            differences << name + QLatin1Char('=') + a.toString() + QStringLiteral(" read ") + b.toString();
    }
    return differences.join(QStringLiteral("; "));
}

// The stored row of `saved`, read by id, compared column by column.
template <typename Service, typename Entity>
QString StoredDifferences(const Entity& saved)
{
    // Get() hands over an object that the caller has to free, hence the unique_ptr. Reading
    // through the service gives a second object built from the database, so the comparison does
    // not look at the saved object twice.
    std::unique_ptr<Entity> loaded(Service::GetService().Get(saved.GetId()));
    // A missing row becomes a readable difference with table and id, so the calling QCOMPARE fails
    // with that text and no null pointer is dereferenced.
    if (!loaded)
        return QStringLiteral("no row ") + saved.GetTableName() + QLatin1Char(' ') + saved.GetId();
    return ColumnDifferences(saved, *loaded);
}

// Builds a new, unsaved order on the material M1. Three lines are offered and two remain: amounts
// 1.25 and 2 share the price 1000 and become one line, while the last one has the price 999 and
// stays apart. `lineRemark` goes to that last line only, which lets a test have exactly the second
// line refused.
std::unique_ptr<XJxcOrderEntity> Order(const QString& lineRemark = HOSTILE)
{
    auto order = std::make_unique<XJxcOrderEntity>(QStringLiteral("E1"), QStringLiteral("C1"), QStringLiteral("U1"),
                                                   QStringLiteral("order ") + HOSTILE, HOSTILE);
    // The amount of 5000000000 is larger than any 32-bit integer, so a column or conversion
    // narrower than 64 bits would show up as a difference in the round trip.
    order->SetShippingInfo(HOSTILE).SetAdvanceMoneyInt64(5000000000LL).SetNumber(3);
    // The line is created without an order id (NULL_STRING in that place), because it joins the
    // order only when it is appended. The lambda returns a raw pointer, and whoever receives it
    // decides on the ownership.
    auto line = [&](double amount, qint64 price, const QString& remark) {
        auto* item = new XJxcOrderItemEntity(QStringLiteral("E1"), NULL_STRING, QStringLiteral("M1"));
        item->SetAmound(amount).SetMoneyInt64(price).SetRemark(remark).SetMaterialParam(HOSTILE);
        return item;
    };
    order->AppendMergeItem(line(1.25, 1000, HOSTILE));
    // A line that is merged is not taken over by the order, so this one needs an owner of its own
    // here. Its empty remark differs from the first line's, which does not keep the two from being
    // merged; material, price and material text are equal.
    std::unique_ptr<XJxcOrderItemEntity> merged(line(2, 1000, QString()));
    order->AppendMergeItem(merged.get()); // merged into the first line, never stored
    order->AppendMergeItem(line(1, 999, lineRemark));
    return order;
}

// Counts the rows of the whole table without any filter. The expected numbers therefore hold only
// because init() resets the database before each test. The table name is pasted into the
// statement, so pass plain table names.
int Count(qav::test::XTestDatabase& db, const QString& table)
{
    return db.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

// One instance runs the whole set of tests against one backend. QTest calls initTestCase() once,
// init() before each test and cleanupTestCase() at the end, so the connection is shared between
// the tests while the rows are not.
class TestJxcPersistence : public QObject
{
    Q_OBJECT
public:
    // With `remote` set, `type` has no influence on how the database is opened, as initTestCase()
    // then calls OpenRemote(), which does not receive it.
    TestJxcPersistence(XDataSourceType type, bool remote) : type_(type), remote_(remote) {}

private slots:
    void initTestCase()
    {
        QString why;
        // A failed QVERIFY2 in initTestCase() makes QTest skip the test functions, so an
        // unreachable backend is reported once with its reason and not as a row of follow-up
        // failures.
        if (remote_)
            QVERIFY2(db_.OpenRemote(QStringLiteral("jxc_remote"), CLASSES, &why), qPrintable(why));
        else
            QVERIFY2(db_.Open(type_, QStringLiteral("jxc"), CLASSES, &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        // The reset has to come before the materials are stored, otherwise it would take them away
        // again. Tests may therefore count on M1 and M2 being present and on the document tables
        // being empty.
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // The materials the lines name: a line is stored only while its material is.
        for (const QString& id : {QStringLiteral("M1"), QStringLiteral("M2")})
            QVERIFY2(!qav::test::Put(new qav::entity::material::XMaterialEntity(), {{QStringLiteral("id"), id}}, &why).isEmpty(),
                     qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void orderRoundTrip()
    {
        auto order = Order();
        XInfo info;
        QVERIFY2(order->Save(info), qPrintable(info.GetInfo()));
        // The states seen in these tests are 0 for a new entity, 1 for a stored one with changes,
        // 2 for one that matches its row and 4 for a deleted one. The save moves the order and its
        // lines from 0 to 2.
        QCOMPARE(order->GetEntityState(), 2);
        QCOMPARE((StoredDifferences<XJxcOrderService>(*order)), QString());
        // Two lines although Order() appends three: the second was merged into the first. The row
        // count below confirms that the merged line was not written either.
        QCOMPARE(order->GetItemSize(), 2);
        QCOMPARE(Count(db_, "tb_jxc_order_item"), 2);
        for (XJxcOrderItemEntity* line : order->GetItemList()) {
            QCOMPARE(line->GetEntityState(), 2);
            QCOMPARE((StoredDifferences<XJxcOrderItemService>(*line)), QString());
        }
        // A changed line and a removed one go in the next save.
        order->GetItemList().first()->SetRemark(QStringLiteral("changed"));
        // Removing a line from the list does not touch the table yet; its row goes with the next
        // Save() of the order. That save thus has one update and one deletion to carry out, and
        // the count falls from 2 to 1.
        order->RemoveItemById({order->GetItemList().last()->GetId()});
        QVERIFY2(order->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(Count(db_, "tb_jxc_order_item"), 1);
        QCOMPARE((StoredDifferences<XJxcOrderItemService>(*order->GetItemList().first())), QString());
    }

    // Saves a document of two levels and one of three with a single Save() on the top entity each.
    // Every level is then read through its own service, so a level that the save did not reach
    // would show as "no row".
    void applicationAndInquiryRoundTrip()
    {
        XApplyCostEntity application(QStringLiteral("E1"), QStringLiteral("U1"), HOSTILE, HOSTILE, HOSTILE);
        application.SetWoRemark(HOSTILE).SetNumber(7);
        application.SetProcessStatusToEnum(128);
        for (int i = 0; i < 2; ++i) {
            // An entity has its id from construction on, so a line can name its application before
            // either of them is stored. The same holds below for inquiry, line and reply.
            auto* line = new XApplyCostItemEntity(QStringLiteral("E1"), application.GetId());
            line->SetRemark(HOSTILE).SetLength(1234.5).SetAmound(3).SetMoneyInt64(-25).SetIsPettyCash(true);
            // The number is requested before the line is appended, while the list holds just the
            // earlier lines.
            line->SetNumber(application.GetNewItemNumber());
            application.AppendItem(line);
        }
        XInfo info;
        QVERIFY2(application.Save(info), qPrintable(info.GetInfo()));
        QCOMPARE((StoredDifferences<XApplyCostService>(application)), QString());
        for (XApplyCostItemEntity* line : application.GetItemList())
            QCOMPARE((StoredDifferences<XApplyCostItemService>(*line)), QString());

        XProcurementInquiryEntity inquiry(QStringLiteral("E1"), QStringLiteral("U1"), HOSTILE);
        for (int i = 0; i < 2; ++i) {
            auto* line = new XProcurementInquiryItemEntity(inquiry.GetId(), QStringLiteral("M1"));
            line->SetMaterialParam(HOSTILE).SetAmound(i + 1);
            for (qint64 price : {1000, 1200}) {
                auto* reply = new XProcurementInquiryReplyEntity(line->GetId(), QStringLiteral("S1"));
                // The time has no fraction of a second, in keeping with columns that store
                // date-times to the second.
                reply->SetMoneyInt64(price).SetRemark(HOSTILE).SetQuotationTime(QDateTime(QDate(2024, 3, 5), QTime(8, 30)));
                line->AppendItem(reply);
            }
            inquiry.AppendItem(line);
        }
        QVERIFY2(inquiry.Save(info), qPrintable(info.GetInfo()));
        QCOMPARE((StoredDifferences<XProcurementInquiryService>(inquiry)), QString());
        for (XProcurementInquiryItemEntity* line : inquiry.GetItemList()) {
            QCOMPARE((StoredDifferences<XProcurementInquiryItemService>(*line)), QString());
            for (XProcurementInquiryReplyEntity* reply : line->GetItemList())
                QCOMPARE((StoredDifferences<XProcurementInquiryReplyService>(*reply)), QString());
        }
        // Two inquiry lines with two replies each, priced 1000 and 1200, make four rows on the
        // third level.
        QCOMPARE(Count(db_, "tb_procurement_inquiry_reply"), 4);
    }

    void moneyRecordsRoundTrip()
    {
        XCollectionEntity collection(QStringLiteral("E1"), QStringLiteral("C1"));
        // The negative amount lies below the 32-bit range as well, so both the sign and the full
        // width have to survive storage.
        collection.SetMoneyInt64(-5000000001LL).SetRemark(HOSTILE);
        XPaymentEntity payment(QStringLiteral("E1"));
        payment.SetRemark(HOSTILE).SetIsPaid(true).SetSubmitTime(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        XPettyCashEntity pettyCash(QStringLiteral("E1"), QStringLiteral("U1"), HOSTILE);
        XExamineEntity examine(QStringLiteral("E1"), QStringLiteral("U1"), XEE_WriteOff, QStringLiteral("A1"), nullptr);
        examine.SetRemark(HOSTILE).SetIsUseAuth(true).SetExamineStatusToEnum(XEE_Pass);
        XInfo info;
        // The chain stops at the first save that fails, so `info` still carries that save's
        // message when it is printed and is not overwritten by a later one.
        QVERIFY2(collection.Save(info) && payment.Save(info) && pettyCash.Save(info) && examine.Save(info),
                 qPrintable(info.GetInfo()));
        QCOMPARE((StoredDifferences<XCollectionService>(collection)), QString());
        QCOMPARE((StoredDifferences<XPaymentService>(payment)), QString());
        QCOMPARE((StoredDifferences<XPettyCashService>(pettyCash)), QString());
        QCOMPARE((StoredDifferences<XExamineService>(examine)), QString());
        // Tasks and attachments are written through their services.
        XTaskFlowEntity task(QStringLiteral("E1"), NULL_STRING, HOSTILE, XTT_Purchase);
        XJxcFileEntity file(QStringLiteral("E1"), QStringLiteral("A1"), XJFE_ApplyCost, HOSTILE, QStringLiteral("pdf"));
        // Save() on the task reports success without storing anything, as the count of 0 proves.
        // Its return value is therefore no evidence of a row; for tasks and attachments go through
        // the service.
        QVERIFY(task.Save(info)); // the base save writes nothing
        QCOMPARE(Count(db_, "tb_task_flow"), 0);
        QVERIFY2(XTaskFlowService::GetService().Save(&task, false, info), qPrintable(info.GetInfo()));
        QVERIFY2(XJxcFileService::GetService().Save(&file, false, info), qPrintable(info.GetInfo()));
        QCOMPARE((StoredDifferences<XTaskFlowService>(task)), QString());
        QCOMPARE((StoredDifferences<XJxcFileService>(file)), QString());
    }

    // The second line is refused: no row of the order stays and every state is as before. In
    // network mode the order and its lines go to the service as one batch, refused whole.
    void refusedLineLeavesNothing()
    {
        // The two databases need different trigger syntax, SIGNAL on MariaDB and RAISE(ABORT) on
        // SQLite. Both raise the text "refused", which is what the check on the error message
        // looks for.
        const bool mysql = db_.GetIsMySql();
        QVERIFY(db_.Exec(mysql ? QStringLiteral("CREATE TRIGGER refuse_line BEFORE INSERT ON tb_jxc_order_item "
                                                "FOR EACH ROW IF NEW.remark = 'refuse' THEN SIGNAL SQLSTATE '45000' "
                                                "SET MESSAGE_TEXT = 'refused'; END IF")
                               : QStringLiteral("CREATE TRIGGER refuse_line BEFORE INSERT ON tb_jxc_order_item "
                                                "WHEN NEW.remark = 'refuse' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        // The first line keeps its usual remark and passes the trigger; only the second carries
        // "refuse". The failure thus happens with part of the document already accepted, which is
        // the case where rows could be left behind.
        auto order = Order(QStringLiteral("refuse"));
        XInfo info;
        QVERIFY(!order->Save(info));
        QVERIFY(!info.GetIsFunResult());
        QVERIFY2(info.GetInfo().contains(QStringLiteral("refused")), qPrintable(info.GetInfo()));
        QCOMPARE(Count(db_, "tb_jxc_order"), 0);
        QCOMPARE(Count(db_, "tb_jxc_order_item"), 0);
        // The states have to go back to 0. If the order or its first line stayed at 2, the retry
        // below would regard them as stored and not insert them.
        QCOMPARE(order->GetEntityState(), 0);
        for (XJxcOrderItemEntity* line : order->GetItemList())
            QCOMPARE(line->GetEntityState(), 0);

        // A stored order whose new line is refused keeps its stored rows and its changed state.
        QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER refuse_line")));
        // The same objects are saved again after the trigger is gone and the remark is harmless,
        // which shows that a refused save leaves them usable.
        order->GetItemList().last()->SetRemark(QStringLiteral("fine"));
        QVERIFY2(order->Save(info), qPrintable(info.GetInfo()));
        // This trigger refuses each new line whatever its remark, but it does not react to an
        // update of tb_jxc_order. The changed order remark is acceptable by itself and must still
        // not be kept, because the new line of the same save is refused.
        QVERIFY(db_.Exec(mysql ? QStringLiteral("CREATE TRIGGER refuse_line BEFORE INSERT ON tb_jxc_order_item "
                                                "FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'")
                               : QStringLiteral("CREATE TRIGGER refuse_line BEFORE INSERT ON tb_jxc_order_item "
                                                "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        order->SetRemark(QStringLiteral("second try"));
        order->AppendItem(new XJxcOrderItemEntity(QStringLiteral("E1"), NULL_STRING, QStringLiteral("M2")));
        XInfo again;
        QVERIFY(!order->Save(again));
        // State 1 is kept, so the pending change is not lost and a later save would try it again.
        // The appended line remains new for the same reason.
        QCOMPARE(order->GetEntityState(), 1);
        QCOMPARE(order->GetItemList().last()->GetEntityState(), 0);
        // The order is fetched afresh because the object in memory still holds "second try"; only
        // the database can tell that the old remark was kept.
        std::unique_ptr<XJxcOrderEntity> stored(XJxcOrderService::GetService().Get(order->GetId()));
        QVERIFY(stored);
        QCOMPARE(stored->GetRemark(), HOSTILE);
        QCOMPARE(Count(db_, "tb_jxc_order_item"), 2);
    }

    // A document deleted without its lines loaded still takes their rows with it.
    void deletingDocumentsDeletesTheirLines()
    {
        auto order = Order();
        XApplyCostEntity application(QStringLiteral("E1"), QStringLiteral("U1"));
        application.AppendItem(new XApplyCostItemEntity(QStringLiteral("E1"), application.GetId()));
        XProcurementInquiryEntity inquiry(QStringLiteral("E1"), QStringLiteral("U1"), QStringLiteral("Q"));
        auto* inquiryLine = new XProcurementInquiryItemEntity(inquiry.GetId(), QStringLiteral("M1"));
        inquiryLine->AppendItem(new XProcurementInquiryReplyEntity(inquiryLine->GetId(), QStringLiteral("S1")));
        inquiry.AppendItem(inquiryLine);
        XInfo info;
        QVERIFY2(order->Save(info) && application.Save(info) && inquiry.Save(info), qPrintable(info.GetInfo()));
        // Two order lines, one application line, one inquiry line and one reply add up to 5.
        // Without this check the zero counts further down would also hold if nothing had been
        // stored.
        QCOMPARE(Count(db_, "tb_jxc_order_item") + Count(db_, "tb_apply_cost_item")
                     + Count(db_, "tb_procurement_inquiry_item") + Count(db_, "tb_procurement_inquiry_reply"),
                 5);

        std::unique_ptr<XJxcOrderEntity> storedOrder(XJxcOrderService::GetService().Get(order->GetId()));
        std::unique_ptr<XApplyCostEntity> storedApplication(XApplyCostService::GetService().Get(application.GetId()));
        std::unique_ptr<XProcurementInquiryEntity> storedInquiry(
            XProcurementInquiryService::GetService().Get(inquiry.GetId()));
        QVERIFY(storedOrder && storedApplication && storedInquiry);
        // SetEntityDel() only marks the entity; the rows go when Save() is called. These copies
        // come straight from Get() and hold no lines, so the deletion has to find the line rows by
        // itself, for the inquiry even two levels down.
        storedOrder->SetEntityDel();
        storedApplication->SetEntityDel();
        storedInquiry->SetEntityDel();
        QVERIFY2(storedOrder->Save(info) && storedApplication->Save(info) && storedInquiry->Save(info),
                 qPrintable(info.GetInfo()));
        for (const char* table : {"tb_jxc_order", "tb_jxc_order_item", "tb_apply_cost", "tb_apply_cost_item",
                                  "tb_procurement_inquiry", "tb_procurement_inquiry_item",
                                  "tb_procurement_inquiry_reply"})
            QVERIFY2(Count(db_, table) == 0, table);

        // Lines held in memory are marked deleted and write nothing afterwards.
        order->SetEntityDel();
        // The first object does not know that its rows were already removed through the other
        // copy. Its save must succeed all the same and carry the deleted state on to the lines it
        // holds.
        QVERIFY2(order->Save(info), qPrintable(info.GetInfo()));
        for (XJxcOrderItemEntity* line : order->GetItemList())
            QCOMPARE(line->GetEntityState(), 4);
    }

    // A save inside an open transaction joins it: rolling the outer one back keeps nothing.
    void saveJoinsTheOpenTransaction()
    {
        if (remote_)
            QSKIP("network mode has no client-side transaction");
        // The order is declared outside the block, so it outlives the guard. The rollback sets its
        // state back, which requires the object to still exist.
        auto order = Order();
        {
            XTransactionGuard outer;
            QVERIFY(outer.GetIsActive());
            XInfo info;
            QVERIFY2(order->Save(info), qPrintable(info.GetInfo()));
            // Inside the open transaction the order already counts as stored, although nothing is
            // committed yet. Only the rollback takes this back.
            QCOMPARE(order->GetEntityState(), 2);
            outer.Rollback();
        }
        QCOMPARE(Count(db_, "tb_jxc_order"), 0);
        QCOMPARE(Count(db_, "tb_jxc_order_item"), 0);
        QCOMPARE(order->GetEntityState(), 0); // the states are put back with the rollback
        XInfo info;
        // Saving again inserts the order and both lines, which works only if the lines' states
        // were put back along with the order's; a line left at 2 would not be written and the
        // count would fall short.
        QVERIFY2(order->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(Count(db_, "tb_jxc_order_item"), 2);
    }

    void accountingTreeIsReadBackAndDeletedWhole()
    {
        auto* office = new XAccountingCostEntity(QStringLiteral("E1"), QStringLiteral("办公"), HOSTILE);
        auto* stationery = new XAccountingCostEntity(QStringLiteral("E1"), QStringLiteral("文具"), QString());
        auto* pen = new XAccountingCostEntity(QStringLiteral("E1"), QStringLiteral("笔"), QString());
        // The flag is set on the top item alone, yet the test expects it on 笔 two levels below
        // after loading.
        office->SetIsInStorage(true);
        stationery->AppendSub(pen);
        office->AppendSub(stationery);
        std::unique_ptr<XAccountingCostEntity> root(office);
        // A second root with the same name under E2 shows that GetAllEntity() separates by its
        // argument: for E1 exactly one tree may come back.
        XAccountingCostEntity other(QStringLiteral("E2"), QStringLiteral("办公"), QString());
        XInfo info;
        QVERIFY2(root->Save(info) && other.Save(info), qPrintable(info.GetInfo()));
        QCOMPARE((StoredDifferences<XAccountingCostService>(*root)), QString());

        QList<XAccountingCostEntity*> trees = XAccountingCostService::GetService().GetAllEntity(QStringLiteral("E1"));
        QCOMPARE(trees.size(), 1);
        // GetAllEntity() returns raw pointers to the roots, and the caller owns them. Holding the
        // root is enough here; the sub-items are reached through it.
        std::unique_ptr<XAccountingCostEntity> loaded(trees.first());
        QCOMPARE(loaded->GetSubList().size(), 1);
        XAccountingCostEntity* loadedStationery = loaded->GetSubList().first();
        QCOMPARE(loadedStationery->GetFullName(), QStringLiteral("办公->文具"));
        QCOMPARE(loadedStationery->GetSubList().first()->GetFullName(), QStringLiteral("办公->文具->笔"));
        QVERIFY(loadedStationery->GetSubList().first()->GetIsInStorage());

        // Deleting 文具 as a lone copy (without its sub-items) removes 笔's row as well.
        std::unique_ptr<XAccountingCostEntity> lone(loadedStationery->Clone());
        lone->SetEntityDel();
        QVERIFY2(lone->Save(info), qPrintable(info.GetInfo()));
        // Four rows were stored: 办公, 文具 and 笔 for E1 and 办公 for E2. Deleting 文具 takes 笔 along,
        // which leaves 2, so neither the parent nor the other tree is touched.
        QCOMPARE(Count(db_, "tb_accounting_cost"), 2); // 办公 of E1 and of E2
    }

private:
    XDataSourceType type_;
    bool remote_;
    qav::test::XTestDatabase db_;
};

} // namespace

// Runs the same tests once per backend. Each instance sits in its own block, so its database
// object is destroyed before the next one is opened. The failures are added up, and the exit code
// is 0 only if all three runs pass.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    {
        TestJxcPersistence sqlite(XDST_SQLITE, false);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestJxcPersistence mysql(XDST_MYSQL, false);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    {
        // The type given here is a mere placeholder, since the second argument sends
        // initTestCase() down the remote path.
        TestJxcPersistence remote(XDST_SQLITE, true);
        failed += QTest::qExec(&remote, argc, argv);
    }
    return failed;
}
#include "tst_jxc_persistence.moc"
