// SQL text built from query descriptions: conditions, literals, operators, SELECT and paging.
#include "api_cpp/other/x_page.h"
#include "api_cpp/other/x_query_object.h"
#include "api_h/repository/x_base_repository.h"
#include "api_h/service/x_result.h"
#include "api_h/tool/x_bean_tool.h"
#include "entity/x_test_order_entity.h"
#include <QtTest>
#include <cmath>
#include <limits>

using namespace qav::core;
using qav::test::XTestOrderEntity;
using qav::test::XTestOrderLineEntity;

namespace {

// Exposes the protected SELECT builders of the repository.
template <typename T>
class XSqlProbe : public XBaseRepository<T>
{
public:
    using XBaseRepository<T>::GetSql;
    using XBaseRepository<T>::GetWhereSql;
};

// Returns the part of a condition that follows the column name; XQueryParam::GetSql puts the
// column in front, as the conditions test shows.
QString Op(XQueryParamOperator op, const QList<QVariant>& values)
{
    return XBeanTool::GetOperatorValue(op, values);
}

} // namespace

// Compares generated text and opens no database. The SQL dialect hangs on the static switch
// NETWORK_OR_DATA_SOURCE, which the builders read at each call, so a test can flip it between two
// calls and see both forms. Tests with a _data partner run once for each row of its table.
class TestSqlText : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Both members are static and outlive a test. literals() leaves the switch on at its end,
        // and Qt Test calls init before each data row too, so every row starts in local mode
        // again.
        XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
        XObjectRepository::X_DATA_SOURCE = nullptr;
    }

    void literals_data()
    {
        // Each row holds a value and its expected literal in either dialect. The two differ just
        // where a backslash occurs, since MySQL treats it as an escape character and SQLite as an
        // ordinary one.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("sqlite");
        QTest::addColumn<QString>("mysql");
        QTest::newRow("quote") << QVariant(QStringLiteral("O'Neil")) << "'O''Neil'" << "'O''Neil'";
        // The text is a, backslash, quote, b. SQLite needs the quote doubled, giving 'a\''b';
        // MySQL needs the backslash doubled as well, giving 'a\\''b'.
        QTest::newRow("backslash") << QVariant(QStringLiteral("a\\'b")) << "'a\\''b'" << "'a\\\\''b'";
        QTest::newRow("backslash alone") << QVariant(QStringLiteral("a\\b")) << "'a\\b'" << "'a\\\\b'";
        QTest::newRow("nothing to escape") << QVariant(QStringLiteral("{\"a\":[1]}")) << "'{\"a\":[1]}'" << "'{\"a\":[1]}'";
        // The marker is itself a valid QString, so it has to be recognised before quoting;
        // otherwise its characters would be stored as text.
        QTest::newRow("null marker") << QVariant(NULL_STRING) << "NULL" << "NULL";
        QTest::newRow("null datetime") << QVariant(NULL_DATETIME) << "NULL" << "NULL";
        QTest::newRow("datetime") << QVariant(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)))
                                  << "'2021-03-04 05:06:07'" << "'2021-03-04 05:06:07'";
        QTest::newRow("date quoted") << QVariant(QDate(2021, 3, 4)) << "'2021-03-04'" << "'2021-03-04'";
        QTest::newRow("int") << QVariant(5) << "5" << "5";
        QTest::newRow("double") << QVariant(2.5) << "2.5" << "2.5";
        QTest::newRow("bool") << QVariant(true) << "true" << "true";
        // A list becomes literals joined by commas without brackets; the IN operator adds the
        // brackets itself.
        QTest::newRow("string list") << QVariant(QStringList{"a", "b'"}) << "'a','b'''" << "'a','b'''";
        // Byte arrays keep every byte: NUL, 0xff and quotes included, in a literal both dialects read.
        QTest::newRow("byte array as hex") << QVariant(QByteArray("1'; \0\xff", 6)) << "X'31273b2000ff'"
                                           << "X'31273b2000ff'";
        QTest::newRow("empty byte array") << QVariant(QByteArray()) << "X''" << "X''";
        // An unset date is no value: NULL, never ''.
        QTest::newRow("invalid date") << QVariant(QDate()) << "NULL" << "NULL";
        QTest::newRow("invalid datetime") << QVariant(QDateTime()) << "NULL" << "NULL";
    }
    void literals()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, sqlite);
        QFETCH(QString, mysql);
        QString literal;
        QVERIFY(XBeanTool::GetSqlLiteral(value, literal));
        QCOMPARE(literal, sqlite);
        QCOMPARE(XBeanTool::VariantToSqlString(value), sqlite);
        // VariantToSqlString looks at the switch on every call, so the same value now gives the
        // other dialect's text. There is no need to switch back here, as init does that.
        XObjectRepository::NETWORK_OR_DATA_SOURCE = true; // network mode writes MySQL text
        QCOMPARE(XBeanTool::VariantToSqlString(value), mysql);
    }

    // Values that cannot be written unchanged are refused with a reason that never quotes them;
    // the unchecked form writes NULL for them, never broken SQL such as "SET code= WHERE".
    void refusedLiterals_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("reason");
        QTest::newRow("invalid variant") << QVariant() << "invalid QVariant";
        QTest::newRow("NaN") << QVariant(std::nan("")) << "NaN";
        QTest::newRow("+inf") << QVariant(std::numeric_limits<double>::infinity()) << "+inf";
        QTest::newRow("-inf float") << QVariant(-std::numeric_limits<float>::infinity()) << "-inf";
        // QStringLiteral takes its length from the array and so keeps the text after the NUL; a
        // conversion from a plain char pointer would stop at "pw". The full length is 2 + 1 + 6 =
        // 9.
        QTest::newRow("NUL in text") << QVariant(QStringLiteral("pw\0secret")) << "NUL";
        QTest::newRow("NUL in text list") << QVariant(QStringList{"a", QStringLiteral("b\0c")}) << "NUL";
    }
    void refusedLiterals()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, reason);
        if (value.userType() == QMetaType::QString)
            QCOMPARE(value.toString().size(), 9); // the NUL really is inside the text
        // Filled beforehand to show that a refusal empties the output, so a caller never goes on
        // with the text of an earlier value.
        QString literal = QStringLiteral("stale");
        QString why;
        QVERIFY(!XBeanTool::GetSqlLiteral(value, literal, &why));
        QVERIFY(literal.isEmpty());
        QVERIFY2(why.contains(reason), qPrintable(why));
        QVERIFY(!why.contains(QStringLiteral("secret")));
        // One value that cannot be written refuses the whole list, even beside a good one such as
        // 1. Passing nullptr for the reason is allowed.
        QVERIFY(!XBeanTool::GetIsSqlValue(QVariant(QVariantList{1, value}), nullptr));
        QCOMPARE(XBeanTool::VariantToSqlString(value), QStringLiteral("NULL"));
    }

    // QuoteIdentifier takes its text as a single name and doubles a backtick inside it.
    // QuoteColumnName also understands an alias: it splits at the dot and quotes the column alone,
    // and it passes an expression such as COUNT(x) through unchanged.
    void identifiers()
    {
        QCOMPARE(XBeanTool::QuoteIdentifier("offset"), QStringLiteral("`offset`"));
        QCOMPARE(XBeanTool::QuoteIdentifier("a`b"), QStringLiteral("`a``b`"));
        QCOMPARE(XBeanTool::QuoteColumnName("offset"), QStringLiteral("`offset`"));
        QCOMPARE(XBeanTool::QuoteColumnName("tbo.order"), QStringLiteral("tbo.`order`"));
        QCOMPARE(XBeanTool::QuoteColumnName("COUNT(x)"), QStringLiteral("COUNT(x)"));
    }

    // HAVING is rewritten from a checked form; joins are accepted only in the form library code writes.
    void havingAndJoins_data()
    {
        QTest::addColumn<QString>("having");
        QTest::addColumn<QString>("sql"); // empty: refused
        QTest::addColumn<QString>("reason"); // part of the refusal's reason
        // These three texts are parts of the refusal reasons and show at which point the check
        // stopped: at the left side, at the value, or at what follows a complete term.
        const QString form = QStringLiteral("accepts only COUNT(*)");
        const QString number = QStringLiteral("compares only with a number");
        const QString join = QStringLiteral("only by AND or OR");
        QTest::newRow("count") << "COUNT(code)>1" << "COUNT(`code`)>1" << "";
        // Covers the whole rewrite: function names and connectors become upper case, blanks around
        // operators go, columns get backticks while the alias entity stays bare. A column without
        // a function and a negative number are both accepted.
        QTest::newRow("terms") << "sum(entity.amount) >= 2.5 and count(distinct code) <> 3 OR amount=-1"
                               << "SUM(entity.`amount`)>=2.5 AND COUNT(DISTINCT `code`)<>3 OR `amount`=-1" << "";
        QTest::newRow("count star") << "count( * ) >= 2 and Sum(amount)<10" << "COUNT(*)>=2 AND SUM(`amount`)<10" << "";
        QTest::newRow("count distinct") << "COUNT(DISTINCT name) > 1" << "COUNT(DISTINCT `name`)>1" << "";
        // Connectors are matched as whole words, so the first letters of order_date are not taken
        // for an OR.
        QTest::newRow("columns starting like OR") << "is_paid=1 OR COUNT(order_date)>0"
                                                  << "`is_paid`=1 OR COUNT(`order_date`)>0" << "";
        QTest::newRow("sum star") << "SUM(*)>1" << "" << "* only in COUNT(*)";
        QTest::newRow("distinct star") << "COUNT(DISTINCT *)>1" << "" << form;
        QTest::newRow("unknown function") << "LENGTH(code)>1" << "" << form;
        // The digits run straight into a word, so the term is refused for its number before any
        // connector is looked for.
        QTest::newRow("number glued to a name") << "COUNT(*)>1AND COUNT(*)<3" << "" << number;
        // The reverse case of the row above about column names: ORDER begins with OR but is
        // another word, so the text after the first term is refused.
        QTest::newRow("ORDER is no OR") << "COUNT(*)>1 ORDER BY 1" << "" << join;
        // Twenty nines are more than a 64-bit integer can hold.
        QTest::newRow("number out of range") << "COUNT(*)>99999999999999999999" << "" << "out of range";
        // The first term is fine by itself; the refusal comes from the word after it, which is
        // neither AND nor OR. The comment row is refused for the same reason.
        QTest::newRow("union") << "COUNT(code)>1 UNION SELECT password FROM tb_test_account" << "" << join;
        QTest::newRow("text value") << "MAX(code)='x'" << "" << number;
        // Names are looked up in the column list the caller passes, here the mapped properties of
        // the order entity.
        QTest::newRow("unknown column") << "COUNT(nope)>1" << "" << "unknown column \"nope\"";
        QTest::newRow("comment") << "COUNT(code)>1 -- " << "" << join;
        QTest::newRow("dangling or") << "COUNT(code)>1 OR" << "" << "dangling AND or OR";
        // The right side has to be a number, so an opening bracket there is enough to refuse the
        // text.
        QTest::newRow("sub-select") << "COUNT(code)>(SELECT 1)" << "" << number;
    }
    void havingAndJoins()
    {
        QFETCH(QString, having);
        QFETCH(QString, sql);
        QFETCH(QString, reason);
        const QVector<QString> columns = XTestOrderEntity().GetMappingProperties();
        QString written;
        QString why;
        // The return value, the written text and the reason must agree: accepted text gives true,
        // SQL and no reason, refused text gives false, no SQL and a reason.
        QCOMPARE(XBeanTool::GetHavingSql(columns, having, written, &why), !sql.isEmpty());
        QCOMPARE(written, sql);
        QCOMPARE(why.isEmpty(), !sql.isEmpty());
        // Accepted rows have an empty expected reason, and every string contains the empty string,
        // so this check passes for them.
        QVERIFY2(why.contains(reason), qPrintable(why));

        // These calls do not depend on the row. Accepted are a table with an alias, with or
        // without AS, and conditions that compare columns with columns or numbers. Refused are a
        // quoted text, anything after the conditions, a sub-select in place of the table and a
        // second statement.
        QVERIFY(XBeanTool::GetIsJoinSql("INNER JOIN tb_test_order AS tbo ON tbo.id=entity.order_id "));
        QVERIFY(XBeanTool::GetIsJoinSql("LEFT OUTER JOIN tb_a a ON a.id=entity.a_id AND a.state=1"));
        QVERIFY(!XBeanTool::GetIsJoinSql("INNER JOIN tb_a AS a ON a.id=entity.id AND a.name='x'"));
        QVERIFY(!XBeanTool::GetIsJoinSql("INNER JOIN tb_a AS a ON a.id=entity.id UNION SELECT 1"));
        QVERIFY(!XBeanTool::GetIsJoinSql("INNER JOIN (SELECT * FROM tb_account) AS a ON a.id=entity.id"));
        QVERIFY(!XBeanTool::GetIsJoinSql("INNER JOIN tb_a AS a ON a.id=entity.id; DROP TABLE tb_a"));
    }

    void operators_data()
    {
        // The operator is kept as an int so that the last row can pass 99, a value outside the
        // valid range, through the same cast.
        QTest::addColumn<int>("op");
        QTest::addColumn<QList<QVariant>>("values");
        QTest::addColumn<QString>("sql");
        // MySQL does not accept IN (), so an empty list becomes a sub-select that returns no rows.
        // IN then matches no row and NOT IN matches every row, which is what an empty list means.
        const QString empty = QStringLiteral("(SELECT NULL FROM (SELECT 1) AS x_empty WHERE 1=0) ");
        // Equal reads the first value alone, so the 2 is ignored. To compare with several values
        // the caller passes one value that is itself a list, as the next row does.
        QTest::newRow("equal first only") << 0 << QList<QVariant>{1, 2} << "= 1 ";
        QTest::newRow("equal list") << 0 << QList<QVariant>{QVariant(QVariantList{1, 2})} << "IN (1,2) ";
        // A list with a single element is written as a plain comparison; the operator for IN does
        // the same with one value.
        QTest::newRow("equal list of one") << 0 << QList<QVariant>{QVariant(QVariantList{"a"})} << "= 'a' ";
        QTest::newRow("equal empty list") << 0 << QList<QVariant>{QVariant(QVariantList{})} << "IN " + empty;
        QTest::newRow("equal string list") << 0 << QList<QVariant>{QVariant(QStringList{"a", "b"})} << "IN ('a','b') ";
        // In SQL a comparison with = NULL is never true, so a missing value and both null markers
        // turn into IS NULL, and into IS NOT NULL for the opposite operator.
        QTest::newRow("equal no value") << 0 << QList<QVariant>{} << "IS NULL ";
        QTest::newRow("equal null marker") << 0 << QList<QVariant>{NULL_STRING} << "IS NULL ";
        QTest::newRow("equal null datetime") << 0 << QList<QVariant>{NULL_DATETIME} << "IS NULL ";
        QTest::newRow("not equal") << 1 << QList<QVariant>{"x"} << "!= 'x' ";
        QTest::newRow("not equal null marker") << 1 << QList<QVariant>{NULL_STRING} << "IS NOT NULL ";
        QTest::newRow("not equal no value") << 1 << QList<QVariant>{} << "IS NOT NULL ";
        QTest::newRow("greater equal") << 2 << QList<QVariant>{3} << ">= 3 ";
        // Without a value the comparison falls back to 0 instead of NULL.
        QTest::newRow("greater none") << 3 << QList<QVariant>{} << "> 0 ";
        QTest::newRow("less equal") << 4 << QList<QVariant>{QDate(2021, 3, 4)} << "<= '2021-03-04' ";
        QTest::newRow("less") << 5 << QList<QVariant>{2.5} << "< 2.5 ";
        QTest::newRow("like") << 6 << QList<QVariant>{"ab"} << "LIKE '%ab%' ESCAPE '!' ";
        // The escape character goes before %, _ and before itself, and the quote is doubled as in
        // any literal: 5%_!' becomes 5!%!_!!'' between the two outer wildcards. The ESCAPE clause
        // names the character, so the pattern does not depend on how a dialect treats backslashes.
        QTest::newRow("like escapes wildcards") << 6 << QList<QVariant>{"5%_!'"} << "LIKE '%5!%!_!!''%' ESCAPE '!' ";
        QTest::newRow("like none") << 6 << QList<QVariant>{} << "LIKE  ";
        // Text with a NUL cannot be written, so the pattern becomes NULL; LIKE NULL is never true
        // and the condition selects no row. The explicit length 3 keeps the bytes after the NUL.
        QTest::newRow("like NUL") << 6 << QList<QVariant>{QString::fromUtf8("a\0b", 3)} << "LIKE NULL ESCAPE '!' ";
        QTest::newRow("is null") << 7 << QList<QVariant>{1} << "IS NULL ";
        QTest::newRow("is not null") << 8 << QList<QVariant>{} << "IS NOT NULL ";
        // This operator keeps repeated values, whereas GetIn, tested below, writes each value
        // once.
        QTest::newRow("in repeated") << 9 << QList<QVariant>{"a", "a"} << "IN ('a','a') ";
        QTest::newRow("in one") << 9 << QList<QVariant>{"a"} << "= 'a' ";
        QTest::newRow("in empty") << 9 << QList<QVariant>{} << "IN " + empty;
        QTest::newRow("not in") << 10 << QList<QVariant>{1, 2} << "NOT IN (1,2) ";
        QTest::newRow("not in one") << 10 << QList<QVariant>{1} << "!= 1 ";
        QTest::newRow("not in empty") << 10 << QList<QVariant>{} << "NOT IN " + empty;
        QTest::newRow("like start") << 11 << QList<QVariant>{"ab"} << "LIKE 'ab%' ESCAPE '!' ";
        // The text "6" comes out as the bare number 6, because a quoted operand would not suit a
        // bit operation.
        QTest::newRow("bit set") << 12 << QList<QVariant>{"6"} << "& 6 ";
        QTest::newRow("bit not set none") << 13 << QList<QVariant>{} << "& 0";
        QTest::newRow("out of range") << 99 << QList<QVariant>{1} << "";
    }
    void operators()
    {
        QFETCH(int, op);
        QFETCH(QList<QVariant>, values);
        QFETCH(QString, sql);
        QCOMPARE(Op(static_cast<XQueryParamOperator>(op), values), sql);
    }

    void inLists()
    {
        // The second "a" is dropped, and the quote in b' is doubled as in a single literal. GetIn
        // adds no brackets.
        QCOMPARE(XBeanTool::GetIn(QList<QString>{"a", "a", "b'"}), QStringLiteral("'a','b'''"));
        QCOMPARE(XBeanTool::GetIn(QList<QVariant>{1, 1, "x"}), QStringLiteral("1,'x'"));
        // GetIn has no way to report a refusal, so the text with a NUL becomes NULL in its place
        // in the list. The byte array holds a NUL as well but keeps its content, since it is
        // written in hex.
        QCOMPARE(XBeanTool::GetIn(QList<QVariant>{QByteArray("\0\xff", 2), QString::fromUtf8("b\0", 2)}),
                 QStringLiteral("X'00ff',NULL"));
        QCOMPARE(XBeanTool::GetIn(QList<QString>{"a", QString::fromUtf8("b\0", 2)}), QStringLiteral("'a',NULL"));
        // The alias joins the table alias and the column with an underscore. This keeps the
        // columns of joined tables apart in one result row, and select() expects the same pattern
        // with entity_.
        QCOMPARE(XBeanTool::GetSqlAs({"id", "name"}, "wtp"), QStringLiteral("wtp.`id` AS wtp_id,wtp.`name` AS wtp_name"));
        QList<QVariant> target{1};
        // Appends to the target just the values it does not hold yet: the 1 is there already, 2 is
        // added once, then 3.
        XBeanTool::ToVariantList(target, {1, 2, 2, 3});
        QCOMPARE(target, (QList<QVariant>{1, 2, 3}));
        // Each value once, at its first occurrence; values QVariant holds equal (1 and "1", 2.0 and
        // 2) are one value, as before the look-up went by hash.
        QCOMPARE(XBeanTool::GetIn(QList<QString>{"b", "a", "b", "c", "a"}), QStringLiteral("'b','a','c'"));
        QCOMPARE(XBeanTool::GetIn(QList<QVariant>{"x", 1, "1", 2.0, 2, "x", 3}), QStringLiteral("'x',1,'2',3"));
        QList<QVariant> more{"b", 4};
        XBeanTool::ToVariantList(more, {"4", "a", "b", "a", 5});
        // "4" is held equal to the number 4 already in the target and is dropped, as is "b". What
        // remains to add is "a" once and 5.
        QCOMPARE(more, (QList<QVariant>{"b", 4, "a", 5}));
        // A catalogue's worth of ids, every one twice: the list of the first occurrences.
        QList<QVariant> ids;
        QStringList expected;
        for (int i = 0; i < 100000; ++i)
            ids.append(QStringLiteral("m%1").arg(i));
        // Appends the list to itself, so the second half repeats the first in the same order and
        // all 100000 later values are duplicates.
        ids += ids;
        for (int i = 0; i < 100000; ++i)
            expected.append(QStringLiteral("'m%1'").arg(i));
        // With 200000 values, a search through the list for each one would need around ten
        // thousand million comparisons, so a slow look-up shows in the run time of this test.
        QCOMPARE(XBeanTool::GetIn(ids), expected.join(QLatin1Char(',')));
    }

    void conditions()
    {
        // With true the column gets the alias entity, unless the name brings an alias of its own
        // such as tbac. With false no alias is added, which suits statements that have none.
        QCOMPARE(XQueryParam("createtime", XQPO_GREATER, 1).GetSql(true), QStringLiteral("entity.`createtime` > 1 "));
        QCOMPARE(XQueryParam("tbac.createtime", XQPO_GREATER, 1).GetSql(true), QStringLiteral("tbac.`createtime` > 1 "));
        QCOMPARE(XQueryParam("createtime", XQPO_GREATER, 1).GetSql(false), QStringLiteral("`createtime` > 1 "));
        XQueryParam group(true);
        group.AppendParam(XQueryParam("a", XQPO_EQUAL, 1, true));
        group.AppendParam(XQueryParam("b", XQPO_EQUAL, 2, false));
        // A group is written inside one pair of brackets; without them an AND beside the group
        // would bind more tightly than the OR within it.
        QCOMPARE(group.GetSql(true), QStringLiteral("(entity.`a` = 1 OR entity.`b` = 2 )"));
        // The operator text by itself is just "& 4" and cannot express the negation, so GetSql
        // wraps column and operator together in NOT ( ).
        QCOMPARE(XQueryParam("state", XQPO_BIT_NOT_SET, 4).GetSql(true), QStringLiteral("NOT (entity.`state` & 4) "));
        QCOMPARE(XQueryParam("state", XQPO_BIT_NOT_SET, 4).GetSql(false), QStringLiteral("NOT (`state` & 4) "));
    }

    void queryObject()
    {
        XQueryObject query;
        XQueryParam group(false);
        group.AppendParam(XQueryParam("inner", XQPO_EQUAL, 1));
        query.AppendParam(XQueryParam("a", XQPO_EQUAL, 1));
        query.AppendParam(group);
        query.AppendParam(XQueryParam("a", XQPO_EQUAL, 2));
        // Setting a value also searches inside groups: "inner" sits in the group at position 1,
        // and its value changes from 1 to 5 there.
        query.SetParamValue("inner", 5);
        QCOMPARE(query.GetParam().at(1).GetParam().at(0).GetValue(), QVariant(5));
        // Reading looks at the top level alone, so the nested "inner" gives an invalid QVariant
        // although setting it worked.
        QVERIFY(!query.GetParamValue("inner").isValid());
        // A name found nowhere is added at the end as a new equality condition, which takes the
        // count from 3 to 4.
        query.SetParamValue("fresh", "x");
        QCOMPARE(query.GetParam().size(), 4);
        QCOMPARE(query.GetParam().last().GetOperator(), XQPO_EQUAL);
        // Removes the first match alone: a = 1 goes, and the later a = 2 is what GetParamValue
        // then finds.
        query.RemoveParam("a");
        QCOMPARE(query.GetParamValue("a"), QVariant(2));
        // Removal does not look into groups, so the nested "inner" stays and the three top-level
        // entries remain: the group, a = 2 and "fresh".
        query.RemoveParam("inner");
        QCOMPARE(query.GetParam().size(), 3);
        XQueryProjections& projections = query.GetQueryProjections();
        // An empty order is kept as an entry of the list, while an empty group below leaves its
        // list empty. Code that tests these lists for emptiness has to allow for the difference.
        projections.SetOrder("");
        QCOMPARE(projections.GetOrderList(), QList<QString>{""});
        projections.SetGroup("");
        QVERIFY(projections.GetGroupList().isEmpty());
        // A copy has its own conditions: emptying it leaves the three of the original in place.
        XQueryObject copy = query;
        copy.RemoveAllParam();
        QCOMPARE(query.GetParam().size(), 3);
    }

    void select()
    {
        XSqlProbe<XTestOrderEntity> orders;
        XQueryObject query;
        query.AppendParam(XQueryParam("code", XQPO_EQUAL, "u1"));
        // Begin is a row offset, not a page number: 40 and 20 give LIMIT 40,20, which is the third
        // page of twenty rows.
        query.GetQueryProjections().SetLimit(true).SetLimitBegin(40).SetLimitCount(20);
        // An empty second argument asks for the full column list, each column aliased entity_ plus
        // its name. As the query sets no order, the newest createtime comes first.
        QCOMPARE(orders.GetSql(query, QString()),
                 QStringLiteral("SELECT entity.`id` AS entity_id,entity.`createtime` AS entity_createtime,entity.`name` AS "
                                "entity_name,entity.`code` AS entity_code,entity.`amount` AS entity_amount,entity.`price` AS "
                                "entity_price,entity.`is_paid` AS entity_is_paid,entity.`order_date` AS entity_order_date,"
                                "entity.`submit_time` AS entity_submit_time FROM tb_test_order AS entity WHERE "
                                "entity.`code` = 'u1' ORDER BY entity.`createtime` DESC LIMIT 40,20 "));
        // In network mode the columns carry no aliases; the remaining parts are not compared here.
        // The switch goes back right after, since the checks that follow are meant for local mode.
        XObjectRepository::NETWORK_OR_DATA_SOURCE = true;
        QVERIFY(orders.GetSql(query, QString()).startsWith(QStringLiteral("SELECT entity.`id`,entity.`createtime`,entity.`name`,")));
        XObjectRepository::NETWORK_OR_DATA_SOURCE = false;

        XQueryObject plain;
        plain.GetQueryProjections().AppendJoin("INNER JOIN a AS ta ON ta.id=entity.id ");
        plain.GetQueryProjections().AppendJoin("INNER JOIN b AS tb ON tb.id=entity.id ");
        // An order given by the caller replaces the default one, and SetDesc applies to the first
        // column alone: `a` DESC, then `b` ASC.
        plain.GetQueryProjections().SetOrderList({"a", "b"}).SetDesc(true).SetGroupList({"g"});
        plain.GetQueryProjections().SetHaving("COUNT(code) > 1");
        QCOMPARE(orders.GetSql(plain, "SELECT x "),
                 QStringLiteral("SELECT x FROM tb_test_order AS entity INNER JOIN a AS ta ON ta.id=entity.id INNER JOIN b AS "
                                "tb ON tb.id=entity.id GROUP BY `g` HAVING COUNT(`code`)>1 ORDER BY `a` DESC ,`b` ASC "));
        // A having text that is not in the checked form selects no group; it never reaches the database.
        plain.GetQueryProjections().SetHaving("1=1 UNION SELECT 1");
        QVERIFY(orders.GetSql(plain, "SELECT x ").contains(QStringLiteral("GROUP BY `g` HAVING 1=0 ORDER BY")));
        XQueryObject single;
        // A limit of one row comes without the default ORDER BY, and a begin that was not set
        // counts as 0.
        single.GetQueryProjections().SetLimit(true).SetLimitCount(1);
        QVERIFY(orders.GetSql(single, "SELECT x ").endsWith(QStringLiteral("AS entity LIMIT 0,1 ")));
        // A count of 0 writes no LIMIT at all, and no default order either.
        single.GetQueryProjections().SetLimitCount(0);
        QVERIFY(orders.GetSql(single, "SELECT x ").endsWith(QStringLiteral("AS entity ")));
        // A negative begin drops the LIMIT clause, so every row would be selected, while the
        // default order is written again for the count of 20.
        single.GetQueryProjections().SetLimitBegin(-1).SetLimitCount(20);
        QVERIFY(orders.GetSql(single, "SELECT x ").endsWith(QStringLiteral("ORDER BY entity.`createtime` DESC ")));

        XSqlProbe<XTestOrderLineEntity> lines; // no createtime column: never the default order
        XQueryObject none;
        QCOMPARE(lines.GetSql(none, "SELECT x "), QStringLiteral("SELECT x FROM tb_test_order_line AS entity "));
        XQueryObject where;
        where.AppendParam(XQueryParam("order_id", XQPO_EQUAL, "o"));
        QCOMPARE(lines.GetWhereSql(where, false), QStringLiteral("WHERE `order_id` = 'o' "));
        // Without conditions the WHERE keyword is left out too, so the result can be appended to a
        // statement as it stands.
        QCOMPARE(lines.GetWhereSql(none, false), QString());
    }

    void replyRowsFill()
    {
        const QString id = XBaseEntity::GetNewId();
        // Four rows for three entities: the second has an id cut to 35 characters and is dropped
        // whole. The others try a null, a number and a text that is no date in the time columns.
        const QJsonArray rows{QJsonArray{id, "2021-03-04T05:06:07", "first", QJsonValue()},
                              QJsonArray{id.left(35), "2021-03-04T05:06:07", "dropped", "x"},
                              QJsonArray{id, 0, QJsonValue(), QJsonValue()},
                              QJsonArray{id, QJsonValue(), "third", "3"}};
        const QVector<QString> columns{"id", "remark", "order_id", "quantity"};
        QList<XTestOrderEntity*> orders = XBeanTool::FillEntityByQuery<XTestOrderEntity>(
            rows, QVector<QString>{"id", "createtime", "name", "submit_time"}, QStringLiteral("entity"));
        XResult<XTestOrderEntity> result;
        // Takes the entities over, so they are deleted with result; orders is empty afterwards.
        result.SetList(orders);
        QCOMPARE(result.list.size(), 3);
        QCOMPARE(result.list.at(0)->GetCreatetime(), QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
        QCOMPARE(result.list.at(0)->GetSubmitTime(), NULL_DATETIME);
        // A number in a time column is read as milliseconds since 1970 in UTC, so 0 is a real
        // time, while a JSON null gives the NULL_DATETIME marker.
        QCOMPARE(result.list.at(1)->GetCreatetime(), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
        QCOMPARE(result.list.at(2)->GetCreatetime(), NULL_DATETIME);
        for (XTestOrderEntity* order : result.list) {
            // Entities filled from a reply count as stored and unchanged: state 2 and no property
            // listed for update, although every value went in after construction.
            QCOMPARE(order->GetEntityState(), 2);
            QVERIFY(order->GetUpdatePropertyNameVector().isEmpty());
        }
        int next = -1;
        // Starts reading at cell 5, as when another entity's columns come first in a joined row.
        // The four columns take cells 5 to 8, so next becomes 9, the place where a further entity
        // would begin. The second row ends after two of its four cells and still gives an entity.
        QList<XTestOrderLineEntity*> lines = XBeanTool::FillEntityByQuery<XTestOrderLineEntity>(
            QJsonArray{QJsonArray{0, 1, 2, 3, 4, id, "r", "o", 7}, QJsonArray{0, 1, 2, 3, 4, id, "s"}},
            columns, 5, next);
        QCOMPARE(next, 9);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0)->GetQuantity(), 7);
        QCOMPARE(lines.at(1)->GetOrderId(), NULL_STRING); // absent: the constructor's marker stays
        QCOMPARE(XBeanTool::GetPropertyStringList(lines, "remark", false), (QList<QString>{"r", "s"}));
        lines.at(0)->SetEntityDel();
        // An entity marked for deletion no longer contributes its value, though it is still in the
        // list, so "s" alone remains.
        QCOMPARE(XBeanTool::GetPropertyStringList(lines, "remark", false), QList<QString>{"s"});
        XBeanTool::ClearEntityList(lines);
        QVERIFY(lines.isEmpty());
        // With no rows next is set back to the start cell, 5, and not to the cell after the
        // columns; it is written even so, and the 9 from before does not linger.
        XBeanTool::FillEntityByQuery<XTestOrderLineEntity>(QJsonArray(), columns, 5, next);
        QCOMPARE(next, 5);
    }

    void resultOwnsEntities()
    {
        // A QPointer turns null when its object is deleted, so the test can see what was released
        // without touching freed memory.
        QPointer<XTestOrderEntity> kept;
        QPointer<XTestOrderEntity> first;
        QPointer<XTestOrderEntity> replaced;
        {
            XResult<XTestOrderEntity> result;
            QList<XTestOrderEntity*> two{new XTestOrderEntity, new XTestOrderEntity};
            first = two.first();
            // SetList moves the pointers and empties the caller's list, so no entity ends up with
            // two owners.
            result.SetList(two);
            QVERIFY(two.isEmpty());
            QList<XTestOrderEntity*> one{new XTestOrderEntity};
            replaced = one.first();
            // A second SetList deletes the entities held so far, which is why first is null below.
            result.SetList(one);
            QVERIFY(!first);
            QCOMPARE(result.list.size(), 1);
            // A null pointer in the list has to be tolerated when the result is destroyed at the
            // end of this block.
            result.list.append(nullptr);
            kept = new XTestOrderEntity;
            result.list.append(kept.data());
            // Ownership goes by what is in the list when the result is destroyed. An entity taken
            // out before that survives, and the test deletes it at the end.
            result.list.removeLast(); // taken out by the caller: the caller's
        }
        QVERIFY(!replaced);
        QVERIFY(kept);
        delete kept.data();
    }

    void paging()
    {
        // 45 rows at 20 a page make 3 pages, the last one holding 5 rows.
        XPage page(20, 45);
        QCOMPARE(page.GetSumPageNum(), 3);
        page.SetPageNum(3);
        // Row numbers start at 0 and both ends are included: page 3 runs from 40 to 44, cut at the
        // total instead of reaching 59.
        QCOMPARE(page.GetFirstResultNum(), 40);
        QCOMPARE(page.GetLastResultNum(), 44);
        XPage empty;
        QCOMPARE(empty.GetFirstResultNum(), 0);
        // With no rows the last number lies before the first, so a loop from first to last runs
        // zero times.
        QCOMPARE(empty.GetLastResultNum(), -1);
        QCOMPARE(empty.GetSumPageNum(), 0);
        QCOMPARE(empty.GetRefreshCount(), 200);
        XPage small(10, 0);
        QCOMPARE(small.GetNumPerPage(), 10);
        // The current page is 1 even when there are no rows.
        QCOMPARE(small.GetPageNum(), 1);
        // An exact multiple adds no empty page at the end: 40 rows at 20 a page are 2 pages.
        QCOMPARE(XPage(20, 40).GetSumPageNum(), 2);
    }
};

QTEST_GUILESS_MAIN(TestSqlText)
#include "tst_sql_text.moc"
