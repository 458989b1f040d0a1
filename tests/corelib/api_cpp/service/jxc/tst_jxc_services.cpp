// Purchase-sale-inventory services on a real database: the price book of procurement inquiries,
// attachments by owner, the accounting cost tree, and the cost applications' relation loading,
// synchronous and asynchronous. Runs on SQLite, on the MariaDB test server and against the
// stand-in cloud service.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/financial/x_accounting_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/entity/jxc/x_jxc_file_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/service/financial/x_accounting_cost_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_jxc_file_service.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_service.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_test_database.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::jxc;
using namespace qav::service::jxc;
using qav::entity::financial::XAccountingCostEntity;
using qav::entity::material::XMaterialEntity;

namespace {

// Every entity type the tests store is named here. Both ways of opening the database take this one
// list, so the three runs work with the same set of types.
const QStringList CLASSES{"XProcurementInquiryEntity", "XProcurementInquiryItemEntity", "XProcurementInquiryReplyEntity",
                          "XMaterialEntity",           "XJxcFileEntity",                "XAccountingCostEntity",
                          "XApplyCostEntity",          "XApplyCostItemEntity",          "XExamineEntity",
                          "XUsersEntity",              "XProjectEntity",                "XEngineeringEntity"};
const QString E1 = QStringLiteral("E1");
// Fixed base time: offsets in seconds give create times and offsets in days give quotation times,
// so the expected order does not depend on the clock.
const QDateTime T0(QDate(2026, 3, 1), QTime(9, 0, 0));

// Records without a save of their own go through their service.
bool Store(XJxcFileEntity& file)
{
    XInfo info;
    const bool ok = XJxcFileService::GetService().Save(&file, false, info);
    if (!ok)
        qWarning() << info.GetInfo();
    // The result is returned instead of asserted here because QVERIFY leaves its enclosing
    // function without a value and so cannot stand in a bool helper. Callers wrap the call in
    // QVERIFY, and the warning above supplies the reason that their message lacks.
    return ok;
}

// A file entity binds to the overload above, since an exact match beats the conversion to the base
// class. Every other entity stored here takes this one.
bool Store(XBaseEntity& record)
{
    XInfo info;
    const bool ok = record.Save(info);
    if (!ok)
        qWarning() << record.metaObject()->className() << info.GetInfo();
    return ok;
}

// Keeps the order of the list, so comparing the result checks the sequence as well as the
// membership.
template <typename T>
QStringList Names(const QList<T*>& list)
{
    QStringList names;
    for (T* entity : list)
        names << entity->GetName();
    return names;
}

// One instance runs the whole suite against one database. Qt Test calls initTestCase once, init
// before each test, the tests in declaration order, and cleanupTestCase last.
class TestJxcServices : public QObject
{
    Q_OBJECT
public:
    // With remote set, type is stored but not read, because initTestCase then opens the remote
    // database instead.
    TestJxcServices(XDataSourceType type, bool remote) : type_(type), remote_(remote) {}

private slots:
    void initTestCase()
    {
        // A failed check in initTestCase makes Qt Test skip the test functions, so none of them
        // runs without an open database.
        QString why;
        if (remote_)
            QVERIFY2(db_.OpenRemote(QStringLiteral("jxcsvc_remote"), CLASSES, &why), qPrintable(why));
        else
            QVERIFY2(db_.Open(type_, QStringLiteral("jxcsvc"), CLASSES, &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        // The tests use the same enterprise id and count what they find. For example, priceBook
        // expects exactly two inquiries for E1, so rows left by an earlier test would break it.
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    // Inquiries loaded with their lines and replies give one material per material and parameter
    // text, with the latest quoted, lowest and highest reply; ties keep the reply seen first.
    void priceBook()
    {
        XMaterialEntity glass(E1, NULL_STRING), frame(E1, NULL_STRING);
        glass.SetName(QStringLiteral("glass"));
        frame.SetName(QStringLiteral("frame"));
        QVERIFY(Store(glass) && Store(frame));
        XProcurementInquiryEntity first(E1, NULL_STRING, QStringLiteral("first")),
            second(E1, NULL_STRING, QStringLiteral("second"));
        QVERIFY(Store(first) && Store(second));
        int created = 0;
        auto line = [&](XProcurementInquiryEntity& inquiry, const QString& material, const QString& param,
                        const QList<QPair<qint64, int>>& replies) {
            XProcurementInquiryItemEntity item(inquiry.GetId(), material);
            item.SetMaterialParam(param);
            item.SetCreatetime(T0.addSecs(++created));
            QStringList ids;
            bool ok = Store(item);
            for (const auto& [price, day] : replies) {
                XProcurementInquiryReplyEntity reply(item.GetId(), NULL_STRING);
                reply.SetMoneyInt64(price).SetQuotationTime(T0.addDays(day));
                reply.SetCreatetime(T0.addSecs(++created));
                // Store stands on the left of && so that it still runs after an earlier failure
                // and each failing record logs its own warning.
                ok = Store(reply) && ok;
                ids << reply.GetId();
            }
            // A failed store gives an empty list, which the size checks on a, a2 and b turn into a
            // test failure.
            return ok ? ids : QStringList();
        };
        // Pairs are price and quotation day. The second and third replies tie on both price 3 and
        // day 3, so only the order in which they are seen can choose between them.
        const QStringList a = line(first, glass.GetId(), "A", {{5, 1}, {3, 3}, {3, 3}, {8, 2}});
        const QStringList a2 = line(second, glass.GetId(), "A", {{9, 0}, {2, 5}}); // same material and text
        const QStringList b = line(second, glass.GetId(), "B", {{4, 1}});
        QVERIFY(line(second, frame.GetId(), "A", {}).isEmpty()); // no replies: adds nothing
        // The line is stored with a material id that has no record and is not in the materials
        // list passed later, yet it does have a reply. It shows that a reply alone is not enough
        // to create an entry.
        QVERIFY(!line(second, QStringLiteral("missing"), "A", {{1, 1}}).isEmpty());
        QVERIFY(a.size() == 4 && a2.size() == 2 && b.size() == 1);

        auto& service = XProcurementInquiryService::GetService();
        QList<XProcurementInquiryEntity*> inquiries = service.GetAll(QStringLiteral("enterprise_id"), E1,
                                                                     QStringLiteral("createtime"), false);
        QCOMPARE(inquiries.size(), 2);
        QList<XMaterialEntity*> materials{&glass, &frame};
        QMap<QString, QVariant> keys = XBeanTool::InitLoadMap({"pii", "pir"});
        // This key carries the materials themselves as its value, unlike the plain keys before it.
        // The checks after the load expect the line to have its material entity set.
        keys.insert(QStringLiteral("piim"), QVariant::fromValue(materials));
        service.QueryParam(inquiries, keys);
        // The inquiries were stored without an explicit create time, so their order may not be
        // definite. The one wanted is picked by name.
        XProcurementInquiryEntity* loaded = inquiries.first()->GetName() == QStringLiteral("first") ? inquiries.first()
                                                                                                    : inquiries.last();
        QCOMPARE(loaded->GetItemList().size(), 1);
        QVERIFY(loaded->GetItemList().first()->GetMaterialEntity());
        QCOMPARE(loaded->GetItemList().first()->GetMaterialEntity()->GetName(), QStringLiteral("glass"));

        // Only the first inquiry: replies 5, 3, 3, 8 quoted on days 1, 3, 3, 2.
        QList<XMaterialEntity*> book = service.GetMaterialByCurLowestHighest({loaded}, materials);
        QCOMPARE(book.size(), 1);
        // Day 3 is the latest and 3 the lowest price, and both tied replies qualify. The one at
        // index 1 is seen before the one at index 2 and wins both places. The highest is 8, at
        // index 3, although it was quoted a day earlier.
        QCOMPARE(book.first()->GetLatestPrice()->GetId(), a.at(1));
        QCOMPARE(book.first()->GetHistoricalLowestPrice()->GetId(), a.at(1));
        QCOMPARE(book.first()->GetHistoricalHighestPrice()->GetId(), a.at(3));
        // The returned materials belong to the caller. They are released here because book is
        // assigned again below, which would lose the pointers.
        qDeleteAll(book);

        // Both inquiries: the two "A" lines share one material; "B" has its own; the line without
        // replies and the line of a missing material add nothing.
        QList<XProcurementInquiryEntity*> ordered{loaded, loaded == inquiries.first() ? inquiries.last() : inquiries.first()};
        book = service.GetMaterialByCurLowestHighest(ordered, materials);
        QCOMPARE(book.size(), 2);
        QCOMPARE(book.at(0)->GetMaterialParam(), QStringLiteral("A"));
        // Across both inquiries, the 2 quoted on day 5 beats the 3 of day 3 as latest and as
        // lowest, and the 9 of day 0 beats the 8 as highest. The extremes therefore come from the
        // merged replies and not from one line.
        QCOMPARE(book.at(0)->GetLatestPrice()->GetId(), a2.at(1));
        QCOMPARE(book.at(0)->GetHistoricalLowestPrice()->GetId(), a2.at(1));
        QCOMPARE(book.at(0)->GetHistoricalHighestPrice()->GetId(), a2.at(0));
        QCOMPARE(book.at(1)->GetMaterialParam(), QStringLiteral("B"));
        QCOMPARE(book.at(1)->GetLatestPrice()->GetId(), b.at(0));
        // The entries must be new objects. glass and frame live on the stack, so handing either
        // back would make the qDeleteAll below delete a local variable.
        QVERIFY(book.at(0) != &glass && book.at(1) != &glass);
        qDeleteAll(book);
        qDeleteAll(inquiries);
    }

    // The unit-price form compares a reply's money over its line's quantity (the money itself for a
    // quantity of 0): 1000 for 4 pieces (250) is cheaper than 300 for one, although the stored
    // form finds it dearer. The held copies carry the unit price and a save never writes them.
    void priceBookByUnitPrice()
    {
        XMaterialEntity glass(E1, NULL_STRING);
        QVERIFY(Store(glass));
        XProcurementInquiryEntity inquiry(E1, NULL_STRING, QStringLiteral("units"));
        QVERIFY(Store(inquiry));
        QStringList replyIds;
        // Pairs are quantity and money. The unit prices come to 1000 / 4 = 250, 300 / 1 = 300 and,
        // for quantity 0, the undivided 280. The size of replyIds serves as the index, so the
        // quotation days are 0, 1 and 2.
        for (const auto& [amount, money] : QList<QPair<int, qint64>>{{4, 1000}, {1, 300}, {0, 280}}) {
            XProcurementInquiryItemEntity item(inquiry.GetId(), glass.GetId());
            item.SetAmound(amount);
            item.SetCreatetime(T0.addSecs(replyIds.size()));
            // The id is read before the line is saved, so it must already be fixed when the entity
            // is constructed. The line is still stored first, in the check below.
            XProcurementInquiryReplyEntity reply(item.GetId(), NULL_STRING);
            reply.SetMoneyInt64(money).SetQuotationTime(T0.addDays(replyIds.size()));
            QVERIFY(Store(item) && Store(reply));
            replyIds << reply.GetId();
        }
        auto& service = XProcurementInquiryService::GetService();
        QList<XProcurementInquiryEntity*> inquiries = service.GetAll(QStringLiteral("enterprise_id"), E1);
        service.QueryParam(inquiries, XBeanTool::InitLoadMap({"pii", "pir"}));
        QList<XMaterialEntity*> materials{&glass};
        // Both forms get the same loaded inquiries. By stored money (1000, 300, 280) the lowest is
        // 280 and the highest 1000; by unit price (250, 300, 280) the lowest is 250 and the
        // highest 300, so the first reply moves from one end to the other.
        QList<XMaterialEntity*> stored = service.GetMaterialByCurLowestHighest(inquiries, materials);
        QList<XMaterialEntity*> units = service.GetMaterialByCurLowestHighestUnitPrice(inquiries, materials);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(units.size(), 1);
        QCOMPARE(stored.first()->GetHistoricalLowestPrice()->GetMoneyInt64(), qint64(280));
        QCOMPARE(stored.first()->GetHistoricalHighestPrice()->GetMoneyInt64(), qint64(1000));
        QCOMPARE(units.first()->GetHistoricalLowestPrice()->GetId(), replyIds.at(0));
        QCOMPARE(units.first()->GetHistoricalLowestPrice()->GetMoneyInt64(), qint64(250));
        QCOMPARE(units.first()->GetHistoricalHighestPrice()->GetId(), replyIds.at(1));
        // The latest reply is the third one, from day 2. Its line has quantity 0, so its money
        // stays 280 and no division takes place.
        QCOMPARE(units.first()->GetLatestPrice()->GetMoneyInt64(), qint64(280));
        XInfo info;
        QVERIFY(units.first()->GetHistoricalLowestPrice()->Save(info));
        // Reads the column directly with SQL, so a value held in an entity cannot hide what is
        // stored. A 250 here would mean that Save had written the unit price over the real amount.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT money_int64 FROM tb_procurement_inquiry_reply WHERE id = '%1'")
                                .arg(replyIds.at(0)))
                     .toLongLong(),
                 qint64(1000));
        qDeleteAll(stored);
        qDeleteAll(units);
        qDeleteAll(inquiries);
    }

    // Attachments by (kind, owner) pairs, ordered by kind; mismatched lists give none.
    void attachmentsByOwner()
    {
        const QString A = QStringLiteral("owner-a"), B = QStringLiteral("owner-b");
        auto attach = [&](const QString& owner, XJFE_SourceType kind, int count) {
            bool ok = true;
            for (int i = 0; i < count; ++i) {
                XJxcFileEntity file(E1, owner, kind, QStringLiteral("scan"), QStringLiteral("png"));
                ok = Store(file) && ok;
            }
            return ok;
        };
        // Kind 9 is stored before kind 3, so the sorted result cannot come from insertion order
        // alone. A with 9 and B with 3 are the crossed pairs that the query must leave out.
        QVERIFY(attach(B, 9, 1) && attach(A, 3, 2) && attach(A, 9, 1) && attach(B, 3, 1));
        // Matches the pair of kind 3 and owner A but belongs to another enterprise, so a query
        // that ignored the enterprise id would return three files for that pair.
        XJxcFileEntity foreign(QStringLiteral("E2"), A, 3, QStringLiteral("scan"), QStringLiteral("png"));
        QVERIFY(Store(foreign));
        auto& service = XJxcFileService::GetService();
        // The two lists are read position by position: 3 with A, and 9 with B. Matching kinds and
        // owners independently would also return 9 with A and 3 with B, giving five files instead
        // of three.
        QList<XJxcFileEntity*> files = service.GetAllBy(E1, {3, 9}, {A, B});
        QStringList found;
        for (XJxcFileEntity* file : files)
            found << QString::number(file->GetSourceType()) + QLatin1Char(':') + file->GetSourceId();
        QCOMPARE(found, QStringList({"3:" + A, "3:" + A, "9:" + B}));
        qDeleteAll(files);
        {
            // The inner block limits the counter to this one call. One kind against two owners
            // must be refused before any statement is sent, leaving a single log line as the
            // trace.
            qav::test::XStatementCounter counter;
            QVERIFY(service.GetAllBy(E1, {3}, {A, B}).isEmpty());
            QCOMPARE(counter.GetCount(), 0);
            QCOMPARE(counter.GetLogLines().filter(QStringLiteral("XJxcFileRepository::GetAllBy")).size(), 1);
        }
        QVERIFY(attach(B, 0, 5));
        // Kind 0 counts as a kind like the others and must be found. B by now has files of kinds
        // 9, 3 and 0 but none of kind 4, so the owner alone must not be enough for a match.
        QVERIFY(service.GetIsFile(B, 0));
        QVERIFY(!service.GetIsFile(B, 4));
    }

    // The cost tree: full names whatever the load order, an item of a missing parent or of a
    // cycle is in no tree, and the depth-first search.
    void accountingCostTree()
    {
        auto& service = qav::service::financial::XAccountingCostService::GetService();
        // Makes items on the heap that are never stored: the tree is built purely in memory. The
        // test has to free them at the end.
        auto make = [](const QString& name, const QString& parent) {
            auto* item = new XAccountingCostEntity(E1, name, QString());
            item->SetParentId(parent);
            return item;
        };
        XAccountingCostEntity* a = make("A", NULL_STRING);
        XAccountingCostEntity* b = make("B", a->GetId());
        XAccountingCostEntity* c = make("C", b->GetId());
        XAccountingCostEntity* x = make("X", QStringLiteral("gone"));
        XAccountingCostEntity* y = make("Y", NULL_STRING);
        XAccountingCostEntity* z = make("Z", y->GetId());
        // Set afterwards because each of the two needs the other's id, and Z did not exist when Y
        // was made.
        y->SetParentId(z->GetId()); // Y and Z form a cycle
        a->SetIsInStorage(true);
        // C stands before its parent B, and B before its parent A, so a single forward pass that
        // attached items to parents already placed would miss them.
        QList<XAccountingCostEntity*> all{c, x, b, z, y, a};
        QList<XAccountingCostEntity*> tops;
        // A null parent starts at the top level. Items that find a place leave all and become
        // reachable through tops; the rest stay in all, in their original relative order.
        service.RecurAppendData(nullptr, all, tops);
        QCOMPARE(Names(tops), QStringList{"A"});
        QCOMPARE(b->GetFullName(), QStringLiteral("A->B"));
        QCOMPARE(c->GetFullName(), QStringLiteral("A->B->C"));
        // The flag was set on A alone, so building the tree must hand it down two levels, through
        // B to C.
        QVERIFY(c->GetIsInStorage());
        // C sits two levels below the only top item, so the search has to descend. It returns the
        // very object in the tree, not an equal one.
        QCOMPARE(service.GetByList(tops, c->GetId()), c);
        QVERIFY(!service.GetByList(tops, x->GetId()));
        QCOMPARE(Names(all), QStringList({"X", "Z", "Y"})); // left for the caller
        // The two lists have no item in common at this point: X, Z and Y are in all, and A is in
        // tops. No item is deleted twice.
        qDeleteAll(all);
        qDeleteAll(tops);
    }

    // "u", "aci", "ex" and "fs" of the cost applications, and the asynchronous loads.
    void costApplicationRelations()
    {
        qav::entity::basics::XUsersEntity applicant(E1, QStringLiteral("li"), QString(), QStringLiteral("1"),
                                                    QStringLiteral("Li"));
        QVERIFY(Store(applicant));
        qav::entity::customer::XProjectEntity project(E1, QStringLiteral("P"));
        qav::entity::customer::XEngineeringEntity job(E1, project.GetId(), QStringLiteral("J"));
        QVERIFY(Store(project) && Store(job));
        XApplyCostEntity withItems(E1, applicant.GetId()), without(E1, applicant.GetId());
        withItems.SetEngineeringId(job.GetId()).SetProjectId(project.GetId()).SetWoUsersId(applicant.GetId());
        QVERIFY(Store(withItems) && Store(without));
        // Stored out of order on purpose, so that the expected 1, 2, 3 shows the load sorting by
        // number.
        for (const char* number : {"2", "1", "3"}) {
            XApplyCostItemEntity item(E1, withItems.GetId());
            item.SetNumber(number);
            QVERIFY(Store(item));
        }
        for (int i = 0; i < 2; ++i) {
            XExamineEntity record(E1, applicant.GetId(), XEE_ApplyCost, withItems.GetId(), nullptr);
            record.SetRemark(QString::number(i));
            record.SetCreatetime(T0.addSecs(i));
            QVERIFY(Store(record));
        }
        XJxcFileEntity voucher(E1, withItems.GetId(), XJFE_ApplyCost, QStringLiteral("scan"), QStringLiteral("png"));
        QVERIFY(Store(voucher));

        auto& service = XApplyCostService::GetService();
        QList<XApplyCostEntity*> loaded = service.GetAll(QList<QVariant>{withItems.GetId(), without.GetId()});
        QCOMPARE(loaded.size(), 2);
        // The order of the records returned for a list of ids is not assumed, so each application
        // is identified by its id.
        XApplyCostEntity* full = loaded.first()->GetId() == withItems.GetId() ? loaded.first() : loaded.last();
        XApplyCostEntity* empty = full == loaded.first() ? loaded.last() : loaded.first();
        // This item exists only in memory. The application has no stored items, so a load that
        // touched only applications with matching rows would leave it in place; the load must
        // clear the list instead.
        empty->AppendItem(new XApplyCostItemEntity(E1, empty->GetId())); // replaced by nothing
        service.QueryParam(loaded, XBeanTool::InitLoadMap({"u", "aci", "ex", "fs", "e", "p"}));
        QStringList numbers;
        for (XApplyCostItemEntity* item : full->GetItemList())
            numbers << item->GetNumber();
        QCOMPARE(numbers, QStringList({"1", "2", "3"}));
        QVERIFY(empty->GetItemList().isEmpty());
        QCOMPARE(full->GetExamineList().size(), 2);
        QCOMPARE(full->GetExamineList().first()->GetRemark(), QStringLiteral("0")); // oldest first
        // Loading the examinations must fill in the user of each record too, not just the users of
        // the application itself.
        QVERIFY(full->GetExamineList().first()->GetUsersEntity());
        QCOMPARE(full->GetApplyUsersEntity()->GetName(), QStringLiteral("Li"));
        QCOMPARE(full->GetWoUsersEntity()->GetName(), QStringLiteral("Li"));
        QCOMPARE(full->GetVouchersNum(), 1);
        QCOMPARE(empty->GetVouchersNum(), 0);
        QCOMPARE(full->GetEngineeringEntity()->GetId(), job.GetId());
        QCOMPARE(full->GetProjectEntity()->GetId(), project.GetId());
        QCOMPARE(full->GetEntityState(), 2);
        qDeleteAll(loaded);

        // Nothing to load: done runs at once.
        int done = 0;
        XApplyCostEntity bare(E1, applicant.GetId());
        service.QueryParamByAsyn(this, {&bare}, {QStringLiteral("project")}, [&done]() { ++done; });
        // Checked without running the event loop, so done must have been called before
        // QueryParamByAsyn returned. A caller must be ready for its callback to run inside the
        // call.
        QCOMPARE(done, 1);
        // Three loads: done runs once, after the last answered.
        XApplyCostEntity copy(withItems);
        // Declared after done and copy, which the callback captures by reference, so it is
        // destroyed before them.
        QObject context;
        service.QueryParamByAsyn(&context, {&copy}, {QStringLiteral("applyCostItem"), QStringLiteral("engineering"),
                                                     QStringLiteral("project")},
                                 [&done, &copy]() {
                                     // Counted before the checks because a failing QCOMPARE
                                     // returns from the lambda at once. The count then still
                                     // rises, and the wait below does not also time out.
                                     ++done;
                                     QCOMPARE(copy.GetItemList().size(), 3);
                                     QVERIFY(copy.GetEngineeringEntity() && copy.GetProjectEntity());
                                 });
        // Runs the event loop until the count arrives or the time limit passes. The count was 1
        // after the immediate case, so one more call makes 2.
        QTRY_COMPARE(done, 2);
        // Keeps handling events a little longer, so that a second, surplus call of done would
        // raise the count to 3 and fail the next check.
        QTest::qWait(50);
        QCOMPARE(done, 2);
        // A failed load still ends the wait.
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_project")));
        XApplyCostEntity again(withItems);
        service.QueryParamByAsyn(&context, {&again}, {QStringLiteral("applyCostItem"), QStringLiteral("project")},
                                 [&done]() { ++done; });
        QTRY_COMPARE(done, 3);
        // The failure stays confined to its own relation: the items are loaded, the project stays
        // null, and done takes no error argument, so a caller has to look at the entity to notice.
        QCOMPARE(again.GetItemList().size(), 3);
        QVERIFY(!again.GetProjectEntity());
    }

private:
    XDataSourceType type_;
    bool remote_;
    qav::test::XTestDatabase db_;
};

} // namespace

// Written by hand because the suite runs three times with different constructor arguments, which
// the QTEST macros do not provide for.
int main(int argc, char** argv)
{
    // Must exist before the tests, since the asynchronous checks wait by running its event loop.
    QCoreApplication app(argc, argv);
    int failed = 0;
    {
        // Each run has its own block, so its test object and database member are destroyed before
        // the next run starts.
        TestJxcServices sqlite(XDST_SQLITE, false);
        // qExec returns 0 when nothing failed, so the sum is 0 only if all three runs passed. A
        // failing run does not stop the ones after it.
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestJxcServices mysql(XDST_MYSQL, false);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    {
        // The type given here has no effect, because the remote flag decides how the database is
        // opened.
        TestJxcServices remote(XDST_SQLITE, true);
        failed += QTest::qExec(&remote, argc, argv);
    }
    return failed;
}
#include "tst_jxc_services.moc"
