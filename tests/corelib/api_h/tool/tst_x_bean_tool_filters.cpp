// The filters of entity lists held in memory: by property values and by a query's conditions.
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/other/x_query_param.h"
#include "api_h/tool/x_bean_tool.h"
#include "entity/x_test_order_entity.h"
#include <QtTest>
#include <memory>

using qav::core::XBeanTool;
using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::test::XTestOrderEntity;

// Runs the in-memory filters of XBeanTool over four shared orders and compares the names that come
// back, in list order. The orders are built once in initTestCase and only read afterwards, so a
// test that changed one would alter the answers of the others. Table-driven tests take their rows
// from the matching _data method; declaring the condition list as a metatype here lets it travel
// as such a column.
Q_DECLARE_METATYPE(QList<XQueryParam>)

class TestBeanToolFilters : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<XTestOrderEntity>> owned_;
    QList<XTestOrderEntity*> orders_; // A (8, 12.5), B (8, 3), C (5, 2, deleted), D (9, 20)

    // Keeps the entity in owned_ and hands out a plain pointer. Growth of the vector moves the
    // unique_ptrs, not the entities, so pointers already in orders_ stay valid.
    XTestOrderEntity* Order(const QString& name, int amount, double price)
    {
        owned_.push_back(std::make_unique<XTestOrderEntity>(name));
        owned_.back()->SetAmount(amount);
        owned_.back()->SetPrice(price);
        return owned_.back().get();
    }
    static QStringList Names(const QList<XTestOrderEntity*>& list)
    {
        QStringList names;
        for (const auto* order : list)
            names << order->GetName();
        return names;
    }

private slots:
    void initTestCase()
    {
        orders_ << Order("A", 8, 12.5) << Order("B", 8, 3) << Order("C", 5, 2) << Order("D", 9, 20);
        // Index 2 is C. State 3 marks it deleted, which the filter by values ignores and the
        // filter by query respects.
        orders_.at(2)->SetEntityState(3);
    }

    void byPropertyValues_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("expected");
        // No values match nothing, whereas a query without conditions passes every order that is
        // not deleted.
        QTest::newRow("no values") << "amount" << QVariantList{} << QStringList{};
        QTest::newRow("one value twice: each object once") << "amount" << QVariantList{8, 8} << QStringList{"A", "B"};
        QTest::newRow("a deleted object is kept") << "amount" << QVariantList{5, 9} << QStringList{"C", "D"};
        QTest::newRow("no such property") << "colour" << QVariantList{8} << QStringList{};
    }
    void byPropertyValues()
    {
        // QFETCH finds a column by the variable's name, so name and type must agree with
        // addColumn.
        QFETCH(QString, property);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, expected);
        QCOMPARE(Names(XBeanTool::GetListByPropertyValues(orders_, property, values)), expected);
    }

    void byQuery_data()
    {
        QTest::addColumn<QList<XQueryParam>>("conditions");
        QTest::addColumn<QStringList>("expected");
        using qav::core::XQPO_EQUAL;
        using qav::core::XQPO_LIKE;
        QTest::newRow("no condition: deleted left out") << QList<XQueryParam>{} << QStringList{"A", "B", "D"};
        // The number is compared as text: "12.5" and "20" contain "2", "3" does not. C's price of
        // 2 would match too, but C is deleted.
        QTest::newRow("contains text 2 passes 12.5 and 20")
            << QList<XQueryParam>{XQueryParam("price", XQPO_LIKE, QStringLiteral("2"))} << QStringList{"A", "D"};
        QTest::newRow("contains is case-sensitive")
            << QList<XQueryParam>{XQueryParam("name", XQPO_LIKE, QStringLiteral("a"))} << QStringList{};
        // Conditions are joined by AND: A also has amount 8 but fails on the name.
        QTest::newRow("equal and contains together")
            << QList<XQueryParam>{XQueryParam("amount", XQPO_EQUAL, 8), XQueryParam("name", XQPO_LIKE, QStringLiteral("B"))}
            << QStringList{"B"};
        // A and B do have amount 8, so the empty answer shows that a condition of an unsupported
        // kind empties the whole result instead of being skipped. The next two rows expect the
        // same of a group and of an operator not evaluated.
        QTest::newRow("an OR condition") << QList<XQueryParam>{XQueryParam("amount", XQPO_EQUAL, 8, false)}
                                         << QStringList{};
        QTest::newRow("a group condition") << QList<XQueryParam>{XQueryParam(true)} << QStringList{};
        QTest::newRow("an operator not evaluated")
            << QList<XQueryParam>{XQueryParam("amount", qav::core::XQPO_GREATER, 1)} << QStringList{};
        QTest::newRow("no such property") << QList<XQueryParam>{XQueryParam("colour", XQPO_EQUAL, 8)} << QStringList{};
    }
    void byQuery()
    {
        QFETCH(QList<XQueryParam>, conditions);
        QFETCH(QStringList, expected);
        XQueryObject query;
        for (const XQueryParam& condition : conditions)
            query.AppendParam(condition);
        // Descending order and a limit of 1 are set on every query, yet the expected lists keep
        // ascending order and up to three names: QueryList applies the conditions but not these
        // projections.
        query.GetQueryProjections().SetOrder(QStringLiteral("name")).SetDesc(true).SetLimit(true).SetLimitCount(1);
        QCOMPARE(Names(XBeanTool::QueryList<XTestOrderEntity>(query, orders_)), expected);
    }

    // A condition function refusing the entity as a whole leaves nothing; an empty list never calls
    // the list function.
    // The values of one property, each text once, in the order of first occurrence; null objects and
    // the null text left out. Thousands of objects with repeats far apart: the look-up table grows
    // and its probes pass other texts, and every repeat is still found.
    void propertyValuesOncePerText()
    {
        QList<XTestOrderEntity*> list{nullptr, orders_.at(1), orders_.at(0), orders_.at(1), nullptr, orders_.at(3)};
        // B stands before A in this list, so it comes first; its second occurrence and both null
        // pointers add nothing.
        QCOMPARE(XBeanTool::GetPropertyValueList(list, QStringLiteral("name")), (QVariantList{"B", "A", "D"}));
        // B and A share amount 8, which is therefore listed once, followed by D's 9.
        QCOMPARE(XBeanTool::GetPropertyValueList(list, QStringLiteral("amount")), (QVariantList{8, 9}));
        QVERIFY(XBeanTool::GetPropertyValueList(QList<XTestOrderEntity*>(), QStringLiteral("name")).isEmpty());
        XTestOrderEntity unnamed(qav::core::NULL_STRING);
        QCOMPARE(XBeanTool::GetPropertyValueList(QList<XTestOrderEntity*>{&unnamed, orders_.at(0)}, QStringLiteral("name")),
                 (QVariantList{"A"}));

        std::vector<std::unique_ptr<XTestOrderEntity>> many;
        QList<XTestOrderEntity*> large;
        QVariantList expected;
        // Names run from n0 to n2999 and then start over, so entries 3000 to 4999 repeat n0 to
        // n1999, each 3000 places after its first occurrence. Only the first 3000 entries add to
        // the expected list.
        for (int i = 0; i < 5000; ++i) {
            many.push_back(std::make_unique<XTestOrderEntity>(QStringLiteral("n%1").arg(i % 3000)));
            large << many.back().get();
            if (i < 3000)
                expected << QStringLiteral("n%1").arg(i);
        }
        QCOMPARE(XBeanTool::GetPropertyValueList(large, QStringLiteral("name")), expected);
    }

    void functions()
    {
        XQueryObject query;
        // Returns false only for an empty name. The query has no conditions, so an empty result
        // proves that the function is also called once with an empty name, for the entity as a
        // whole.
        XBeanTool::XEntityFilter<XTestOrderEntity> refuseAll = [](XTestOrderEntity*, const QString& name,
                                                                 const QVariant&) { return !name.isEmpty(); };
        QVERIFY(XBeanTool::QueryList<XTestOrderEntity>(query, orders_, refuseAll).isEmpty());
        int prepared = 0;
        // Counts its calls and returns the list unchanged, so it affects no result.
        XBeanTool::XListPreparer<XTestOrderEntity> preparer = [&prepared](const QList<XTestOrderEntity*>& list) {
            ++prepared;
            return list;
        };
        QVERIFY(XBeanTool::QueryList<XTestOrderEntity>(query, QList<XTestOrderEntity*>(), nullptr, preparer).isEmpty());
        QCOMPARE(prepared, 0);
        QCOMPARE(Names(XBeanTool::QueryList<XTestOrderEntity>(query, orders_, nullptr, preparer)), (QStringList{"A", "B", "D"}));
        // One call serves the whole list, not one per entity, and the deleted C is left out with a
        // preparer as well.
        QCOMPARE(prepared, 1);
    }
};


QTEST_GUILESS_MAIN(TestBeanToolFilters)
#include "tst_x_bean_tool_filters.moc"
