// Hostile and unlucky values on a real database: reserved-word columns, texts and bytes that must
// round-trip or be refused, numbers that have no SQL literal, HAVING and join texts, and secrets
// that must stay out of every log line and error text. Built once for SQLite, once for the MariaDB
// test server and once in network mode against the stand-in cloud service.
#include "api_h/service/x_result.h"
#include "repository/x_test_account_repository.h"
#include "repository/x_test_order_line_repository.h"
#include "repository/x_test_order_repository.h"
#include "repository/x_test_sketch_repository.h"
#include "x_test_database.h"
#ifdef QAV_TEST_REMOTE
#include "x_test_cloud_server.h"
#endif
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <limits>

using namespace qav::core;
using qav::test::XStatementCounter;
using qav::test::XTestAccountEntity;
using qav::test::XTestAccountRepository;
using qav::test::XTestOrderEntity;
using qav::test::XTestOrderLineEntity;
using qav::test::XTestOrderLineRepository;
using qav::test::XTestOrderRepository;
using qav::test::XTestSketchEntity;
using qav::test::XTestSketchRepository;

namespace {

// Builds a query with a single condition. The value is passed on as the QVariant it came as, so
// tests can put a NaN, raw bytes or an invalid variant into a condition.
XQueryObject Where(const QString& name, XQueryParamOperator op, const QVariant& value)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(name, op, value));
    return query;
}

// Leaks searches for these as substrings, so they must be texts that no ordinary log line contains
// by chance. A value such as 1 would be found everywhere.
const QString PASSWORD = QStringLiteral("Pw-Geheim-7731");
const QString NEW_PASSWORD = QStringLiteral("Pw-Zweites-5519");
const int PIN = 48213;

// Whether `line` carries `secret` in clear or inside Base64 (standard or URL-safe) of any length.
bool Leaks(const QString& line, const QString& secret)
{
    if (line.contains(secret))
        return true;
    // A candidate is a run of at least 12 characters from either Base64 alphabet, padding sign
    // included. The expression is static because the function runs once for each pair of line and
    // secret.
    static const QRegularExpression token(QStringLiteral("[A-Za-z0-9+/_=-]{12,}"));
    auto it = token.globalMatch(line);
    while (it.hasNext()) {
        const QByteArray text = it.next().captured(0).toLatin1();
        // Every start offset: a secret inside a longer Base64 text need not be aligned.
        for (int skip = 0; skip < 4 && skip < text.size(); ++skip) {
            // The two alphabets differ in two characters, and the decoder skips characters it does
            // not know, which would shift the bits after them. So each start offset is tried with
            // both.
            for (auto option : {QByteArray::Base64Encoding, QByteArray::Base64UrlEncoding}) {
                // Example: in "sql=VVBE..." the run starts at the s. Decoded from there, the
                // letters s, q and l shift the groups of four and give garbage. With skip 3 the
                // text starts at the equals sign, which the decoder ignores, and VVBE decodes to
                // UPD.
                if (QByteArray::fromBase64(text.mid(skip), option).contains(secret.toUtf8()))
                    return true;
            }
        }
    }
    return false;
}

} // namespace

// Runs each slot against one database held by db_, reaching the repositories through their shared
// instances and checking the stored rows with plain SQL beside them. Tests of refused input follow
// one pattern: save valid rows, then create the error spy and the statement counter, then make the
// calls that must fail. Created any earlier, the counter would also count the preparation and
// could not be expected to stay at zero.
class TestHostileInput : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;

    bool remote() const { return db_.GetIsRemote(); }
    XTestSketchRepository& sketches() { return XTestSketchRepository::GetRepository(); }
    XTestOrderRepository& orders() { return XTestOrderRepository::GetRepository(); }
    XTestAccountRepository& accounts() { return XTestAccountRepository::GetRepository(); }
    XTestOrderLineRepository& lines() { return XTestOrderLineRepository::GetRepository(); }

    // Counts through db_ and not through a repository, so a fault in the generated statements
    // cannot hide itself. Table and condition are pasted in as they are; callers pass fixed texts.
    int RowCount(const QString& table, const QString& where = QString())
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table
                          + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
            .toInt();
    }

    // The constructor argument becomes the name, so name and code start out equal. The object
    // comes from new, and the callers put it straight into the list of an XResult.
    XTestOrderEntity* NewOrder(const QString& code)
    {
        auto* order = new XTestOrderEntity(code);
        order->SetCode(code);
        return order;
    }

private slots:
    // Exactly one branch is compiled in, and the network build wins if both macros are defined.
    // When this function fails, Qt Test skips the test functions, so the reason from why is the
    // only hint.
    void initTestCase()
    {
        const QStringList classes{"XTestSketchEntity", "XTestOrderEntity", "XTestOrderLineEntity", "XTestAccountEntity"};
        QString why;
#if defined(QAV_TEST_REMOTE)
        QVERIFY2(db_.OpenRemote(QStringLiteral("hostile"), classes, &why), qPrintable(why));
#elif defined(QAV_TEST_MYSQL)
        QVERIFY2(db_.Open(XDST_MYSQL, QStringLiteral("hostile"), classes, &why), qPrintable(why));
#else
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("hostile"), classes, &why), qPrintable(why));
#endif
    }

    // Qt Test calls this before each test function and also before each data row. That is why the
    // tests can compare absolute row counts such as 1 or 3.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    void cleanupTestCase()
    {
        // The switch is static and outlives this object, so it is set back here in every build,
        // before the database closes.
        XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
        db_.Close();
    }

    // "offset" is reserved in MariaDB and "order" in every dialect: every generated statement
    // quotes its column names.
    void reservedWordColumnsSaveUpdateAndClone()
    {
        XResult<XTestSketchEntity> saved;
        // Makes s0 with offset 0 and order 0, s1 with 1.5 and 1, s2 with 3.0 and 0. Offsets in
        // this test are sums of powers of two, so comparing them for equality is exact.
        for (int i = 0; i < 3; ++i) {
            auto* sketch = new XTestSketchEntity;
            sketch->SetName(QStringLiteral("s%1").arg(i));
            sketch->SetOffset(1.5 * i);
            sketch->SetOrder(i % 2);
            saved.list.append(sketch);
        }
        XInfo info;
        QVERIFY2(sketches().SaveList(saved.list, info), qPrintable(info.GetInfo()));
        QCOMPARE(RowCount("tb_test_sketch", "`offset` = 1.5 AND `order` = 1"), 1);

        // These entities are stored already, so this second save must change the row of s0 and add
        // none. The count of 3 at the end would show an extra row.
        XTestSketchEntity* first = saved.list.first();
        first->SetOffset(4.25);
        QVERIFY2(sketches().SaveList(saved.list, info), qPrintable(info.GetInfo()));
        XQueryObject byOffset = Where("offset", XQPO_EQUAL, 4.25);
        // Moves s0, the one row at offset 4.25, to order 7.
        QVERIFY(sketches().Update({"order"}, {QVariant(7)}, byOffset, info));
        // Adds one to the offset of the rows whose order is 7, so s0 goes from 4.25 to 5.25 and
        // byOffset matches nothing from here on.
        QVERIFY(sketches().UpdateIncrease("order", 7, "offset", info));
        QCOMPARE(sketches().FindProperty(byOffset, "order"), QList<QVariant>{}); // the offset moved on
        XQueryObject byOrder = Where("order", XQPO_EQUAL, 7);
        QCOMPARE(sketches().FindProperty(byOrder, QList<QString>{"offset", "name"}),
                 (QList<QList<QVariant>>{{5.25, "s0"}}));

        // Copies the stored row of s0 under a new id and replaces its order on the way. The
        // replacement is given as the text 9 and is read back as the number 9. An empty id means
        // failure.
        const QString copyId = sketches().Clone(first->GetId(), {XReplace("order", "9", "")}, info);
        QVERIFY2(!copyId.isEmpty(), qPrintable(info.GetInfo()));
        XQueryObject byCopy = Where("id", XQPO_EQUAL, copyId);
        XResult<XTestSketchEntity> copies;
        QList<XTestSketchEntity*> rows = sketches().Find(byCopy);
        copies.SetList(rows);
        QCOMPARE(copies.list.size(), 1);
        QCOMPARE(copies.list.first()->GetOrder(), 9);
        QCOMPARE(copies.list.first()->GetOffset(), 5.25);

        XQueryObject all;
        all.GetQueryProjections().SetOrderList({"order", "offset"});
        // Four rows are left: s2 with order 0, s1 with 1, s0 with 7 and the copy with 9.
        QCOMPARE(sketches().FindProperty(all, "order"), (QList<QVariant>{0, 1, 7, 9})); // s0 moved to 7
        QCOMPARE(sketches().FindNumByGroup(all, "order"), (QMap<QString, int>{{"0", 1}, {"1", 1}, {"7", 1}, {"9", 1}}));
        QCOMPARE(sketches().FindSum(all, "offset").toDouble(), 1.5 + 3.0 + 5.25 + 5.25);
        XQueryObject plain;
        // s0 and its copy share 5.25, so four rows have three different offsets.
        QCOMPARE(sketches().FindValueNoRepeat(plain, "offset").size(), 3);
        XResult<XTestSketchEntity> repeated;
        // Returns both rows that share a value, not one per value.
        rows = sketches().FindRepeat(all, "offset");
        repeated.SetList(rows);
        QCOMPARE(repeated.list.size(), 2);
        // No row has order 10. A list entry without a match must neither fail nor widen the
        // selection, so only the copy gets the suffix and is removed.
        XQueryObject byNine = Where("order", XQPO_IN, QVariant(QVariantList{9, 10}));
        QVERIFY(sketches().UpdateAppend(byNine, {"name"}, {"-copy"}, info));
        QCOMPARE(sketches().FindProperty(byNine, "name"), QList<QVariant>{"s0-copy"});
        QVERIFY(sketches().Remove(byNine, info));
        QCOMPARE(RowCount("tb_test_sketch"), 3);
    }

    // Texts come back exactly as written; a text with NUL is refused with a message before any
    // statement, and nothing is stored or changed.
    void textsRoundTripOrAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stored");
        QTest::newRow("quotes") << QStringLiteral("O'Neil \"the\" ''") << true;
        // The stored text ends in a single backslash. MariaDB reads a backslash as an escape, so
        // left as it is it would swallow the closing quote of the literal; SQLite takes it as an
        // ordinary character.
        QTest::newRow("backslashes") << QStringLiteral("a\\b\\\\c\\") << true;
        // Doubling the quote is not enough in MariaDB: the backslash would escape the first of the
        // two quotes and the second would end the literal, leaving the DROP as SQL.
        QTest::newRow("quote after backslash") << QStringLiteral("\\'; DROP TABLE tb_test_order; --") << true;
        QTest::newRow("semicolon") << QStringLiteral("a;b;") << true;
        QTest::newRow("comment markers") << QStringLiteral("-- x /* y */ # z */") << true;
        QTest::newRow("batch separator") << QStringLiteral("a;sep;b;se\\p;") << true;
        // The length is given because a conversion without it stops at the NUL and would yield the
        // harmless text ab. The same holds for the next row, where the NUL is the last character.
        QTest::newRow("NUL inside") << QString::fromUtf8("ab\0cd", 5) << false;
        QTest::newRow("NUL at the end") << QString::fromUtf8("ab\0", 3) << false;
    }
    void textsRoundTripOrAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, stored);
        XResult<XTestOrderEntity> saved;
        saved.list = {NewOrder(QStringLiteral("plain"))};
        XInfo info;
        QVERIFY(orders().SaveList(saved.list, info));
        XQueryObject byPlain = Where("code", XQPO_EQUAL, "plain");

        XResult<XTestOrderEntity> hostile;
        hostile.list = {NewOrder(text)};
        // Created after the plain row is saved, so that errors and counter see only the four calls
        // below.
        QSignalSpy errors(&orders(), &XObjectRepository::SendErrorInfo);
        XStatementCounter counter;
        // One XInfo for each call, so that the outcome of a later call cannot overwrite an earlier
        // refusal.
        XInfo saveInfo, updateInfo, appendInfo, findInfo;
        const bool saveOk = orders().SaveList(hostile.list, saveInfo);
        // Must run before the append. That one changes the code of the plain row, after which
        // byPlain no longer finds it.
        const bool updateOk = orders().Update({"name"}, {QVariant(text)}, byPlain, updateInfo);
        const bool appendOk = orders().UpdateAppend(byPlain, {"code"}, {text}, appendInfo);
        XQueryObject byText = Where("code", XQPO_EQUAL, text);
        XResult<XTestOrderEntity> found;
        QList<XTestOrderEntity*> rows = orders().Find(byText, findInfo);
        found.SetList(rows);
        if (!stored) {
            for (XInfo* refused : {&saveInfo, &updateInfo, &appendInfo, &findInfo}) {
                QVERIFY(!refused->GetIsFunResult());
                QVERIFY2(refused->GetInfo().contains(QStringLiteral("NUL")), qPrintable(refused->GetInfo()));
            }
            QVERIFY(!saveOk && !updateOk && !appendOk);
            // One signal for each of the four refused calls: save, update, append and find.
            QCOMPARE(errors.count(), 4);
            QCOMPARE(counter.GetCount(), 0); // refused before any statement
            // The entity still counts as new. State 0 is also what the duplicate key test sets to
            // force an INSERT.
            QCOMPARE(hostile.list.first()->GetEntityState(), 0);
            QCOMPARE(RowCount("tb_test_order"), 1);
            // The old values show that neither the update of the name nor the append to the code
            // got through.
            QCOMPARE(orders().FindProperty(byPlain, QList<QString>{"code", "name"}),
                     (QList<QList<QVariant>>{{"plain", "plain"}}));
            return;
        }
        QVERIFY2(saveOk && updateOk && appendOk, qPrintable(saveInfo.GetInfo() + updateInfo.GetInfo() + appendInfo.GetInfo()));
        QCOMPARE(errors.count(), 0);
        // Only the new row has the bare text as its code, since the plain row now has it behind
        // its old code.
        QCOMPARE(found.list.size(), 1);
        QCOMPARE(found.list.first()->GetCode(), text);
        QCOMPARE(found.list.first()->GetName(), text);
        // With the text a;b; the changed row has the code plaina;b; and the name a;b;, so one
        // lookup checks both the append and the update.
        XQueryObject byAppended = Where("code", XQPO_EQUAL, QStringLiteral("plain") + text);
        QCOMPARE(orders().FindProperty(byAppended, "name"), QList<QVariant>{text});
    }

    // Byte arrays keep every byte, NUL and 0xff included, when written, changed and compared.
    void byteArraysKeepEveryByte()
    {
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        // The length of 11 takes in the terminating NUL of the literal, so the value begins with
        // one zero byte and ends with two.
        const QByteArray awkward("\0\xff'\\;sep;\0", 11);
        XResult<XTestSketchEntity> saved;
        auto* sketch = new XTestSketchEntity;
        sketch->SetImage(all);
        // A second row without these bytes, so that a condition which matched everything would
        // count 2 and not 1.
        auto* empty = new XTestSketchEntity;
        saved.list = {sketch, empty};
        XInfo info;
        QVERIFY2(sketches().SaveList(saved.list, info), qPrintable(info.GetInfo()));
        // The first byte is zero. Had SQLite stored the value as text, LENGTH would stop there and
        // give 0 instead of 256.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT LENGTH(image) FROM tb_test_sketch WHERE id='%1'").arg(sketch->GetId())).toInt(), 256);
        XQueryObject byBytes = Where("image", XQPO_EQUAL, all);
        QCOMPARE(sketches().FindNum(byBytes, "id"), 1);

        XQueryObject byId = Where("id", XQPO_EQUAL, sketch->GetId());
        if (!remote()) {
            // The cloud protocol carries rows as JSON texts; the bytes themselves are checked in its file.
            XResult<XTestSketchEntity> found;
            QList<XTestSketchEntity*> rows = sketches().Find(byId);
            found.SetList(rows);
            QCOMPARE(found.list.size(), 1);
            QCOMPARE(found.list.first()->GetImage(), all);
        }
        QVERIFY(sketches().Update({"image"}, {QVariant(awkward)}, byId, info));
        // Reads the stored bytes as hex digits, so this check also works in network mode, where
        // the comparison above is left out. HEX writes capitals and toHex small letters, hence
        // toLower.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT HEX(image) FROM tb_test_sketch WHERE id='%1'").arg(sketch->GetId()))
                     .toString().toLower(),
                 QString::fromLatin1(awkward.toHex()));
        XQueryObject byAwkward = Where("image", XQPO_EQUAL, awkward);
        QCOMPARE(sketches().FindNum(byAwkward, "id"), 1);
    }

    // NaN, infinities and values without a type make no broken SQL: each is refused with a
    // reason, before any statement; an unset date is written as NULL, never as ''.
    void valuesWithoutLiteralAreRefused_data()
    {
        QTest::addColumn<QVariant>("value");
        // A part of the message that must name the value. The sign matters: inf alone would fit
        // both infinities.
        QTest::addColumn<QString>("reason");
        QTest::newRow("NaN") << QVariant(std::nan("")) << "NaN";
        QTest::newRow("+inf") << QVariant(std::numeric_limits<double>::infinity()) << "+inf";
        QTest::newRow("-inf") << QVariant(-std::numeric_limits<double>::infinity()) << "-inf";
        QTest::newRow("invalid variant") << QVariant() << "invalid QVariant";
    }
    void valuesWithoutLiteralAreRefused()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, reason);
        XResult<XTestSketchEntity> saved;
        // Stored with offset 0 and order 0, which the last check looks for again.
        saved.list = {new XTestSketchEntity};
        XInfo info;
        QVERIFY(sketches().SaveList(saved.list, info));
        XQueryObject all;
        XStatementCounter counter;
        XInfo updateInfo, increaseInfo, findInfo, saveInfo;
        // The value goes in turn through a SET part, the condition of an increase and the
        // condition of a read, and further down through an INSERT.
        QVERIFY(!sketches().Update({"offset"}, {value}, all, updateInfo));
        QVERIFY(!sketches().UpdateIncrease("offset", value, "order", increaseInfo));
        XQueryObject byValue = Where("offset", XQPO_GREATER, value);
        // A refused count returns 0, just like a count that found nothing. Only findInfo tells the
        // two apart.
        QCOMPARE(sketches().FindNum(byValue, "id", findInfo), 0);
        QList<XInfo*> refusals{&updateInfo, &increaseInfo, &findInfo};
        XResult<XTestSketchEntity> unsaved;
        if (value.isValid()) { // an entity's double column can hold the number, not a typeless value
            auto* sketch = new XTestSketchEntity;
            // An invalid QVariant would turn into 0.0 here, a valid number, and the save would
            // succeed. That is why the block is limited to valid values.
            sketch->SetOffset(value.toDouble());
            unsaved.list = {sketch};
            QVERIFY(!sketches().SaveList(unsaved.list, saveInfo));
            QCOMPARE(sketch->GetEntityState(), 0);
            refusals.append(&saveInfo);
        }
        for (XInfo* refused : refusals) {
            QVERIFY(!refused->GetIsFunResult());
            QVERIFY2(refused->GetInfo().contains(reason), qPrintable(refused->GetInfo()));
        }
        QCOMPARE(counter.GetCount(), 0);
        QCOMPARE(RowCount("tb_test_sketch"), 1);
        // An order of 1 would mean that the increase had run after all.
        QCOMPARE(RowCount("tb_test_sketch", "`offset` = 0 AND `order` = 0"), 1);
    }

    void unsetDatesAreStoredAsNull()
    {
        XResult<XTestOrderEntity> saved;
        saved.list = {NewOrder("undated")};
        saved.list.first()->SetOrderDate(QDate());
        XInfo info;
        QVERIFY2(orders().SaveList(saved.list, info), qPrintable(info.GetInfo()));
        QCOMPARE(RowCount("tb_test_order", "order_date IS NULL"), 1);
        XQueryObject all;
        // These variants are valid and have a date type although the date in them is null. So they
        // become NULL, whereas the untyped QVariant() of the previous test is refused.
        QVERIFY(orders().Update({"submit_time", "order_date"}, {QVariant(QDateTime()), QVariant(QDate())}, all, info));
        // The save above covered only order_date; this checks both columns after an update.
        QCOMPARE(RowCount("tb_test_order", "order_date IS NULL AND submit_time IS NULL"), 1);
    }

    // Grouped reads with COUNT(*), COUNT(DISTINCT column) and aggregates of columns compared with
    // numbers run with the checked text (upper-case, quoted columns) and find the right groups;
    // any other having text is refused with its reason before any statement, and nothing changes.
    void havingTexts_data()
    {
        QTest::addColumn<QString>("having");
        QTest::addColumn<QString>("written"); // the statement's HAVING text; empty: refused
        QTest::addColumn<QList<QVariant>>("groups");
        QTest::addColumn<QString>("reason");
        // The written column shows that the text is put together anew: the spaces around the
        // comparison are gone.
        QTest::newRow("count star") << "COUNT(*) > 1" << "COUNT(*)>1" << QList<QVariant>{"a", "b", "d"} << "";
        // Group b has enough rows but a sum of 30, and c has one row only, which leaves a and d.
        QTest::newRow("count star and sum") << "count(*)>=2 AND SUM(amount) < 10" << "COUNT(*)>=2 AND SUM(`amount`)<10"
                                            << QList<QVariant>{"a", "d"} << "";
        // Group d has two rows but the single name v, so it drops out although COUNT(*) would keep
        // it.
        QTest::newRow("count distinct") << "COUNT(DISTINCT name) > 1" << "COUNT(DISTINCT `name`)>1"
                                        << QList<QVariant>{"a", "b"} << "";
        QTest::newRow("second statement") << "COUNT(*) > 1; DROP TABLE x" << "" << QList<QVariant>{}
                                          << "joins its comparisons only by AND or OR";
        QTest::newRow("sub-select") << "COUNT(*) > (SELECT 1)" << "" << QList<QVariant>{} << "compares only with a number";
        QTest::newRow("double star") << "COUNT(**) > 1" << "" << QList<QVariant>{} << "accepts only COUNT(*)";
        QTest::newRow("dangling OR") << "COUNT(*) > 1 OR" << "" << QList<QVariant>{} << "dangling AND or OR";
    }
    void havingTexts()
    {
        QFETCH(QString, having);
        QFETCH(QString, written);
        QFETCH(QList<QVariant>, groups);
        QFETCH(QString, reason);
        // The table is there so that the DROP in one of the rows would have something to remove.
        // IF NOT EXISTS lets a data row start even if an earlier one stopped before its own DROP
        // at the end.
        QVERIFY(db_.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS x (id INT)")));
        // Groups by code: a (3 rows, 2 names, sum 6), b (2 rows, 2 names, sum 30), c (1 row), d (2 rows, 1 name, sum 2).
        const QStringList codes{"a", "a", "a", "b", "b", "c", "d", "d"};
        const QStringList names{"x", "y", "x", "x", "w", "z", "v", "v"};
        const QList<int> amounts{1, 2, 3, 10, 20, 1, 1, 1};
        XResult<XTestOrderEntity> saved;
        for (int i = 0; i < codes.size(); ++i) {
            saved.list.append(NewOrder(codes.at(i)));
            saved.list.last()->SetName(names.at(i));
            saved.list.last()->SetAmount(amounts.at(i));
        }
        XInfo info;
        QVERIFY2(orders().SaveList(saved.list, info), qPrintable(info.GetInfo()));

        XQueryObject grouped;
        grouped.GetQueryProjections().SetGroup("code");
        grouped.GetQueryProjections().SetHaving(having);
        // Fixes the order of the groups, as the result is compared as a list. It also places ORDER
        // BY right behind the HAVING text, which the statement check relies on.
        grouped.GetQueryProjections().SetOrder("code");
        QSignalSpy errors(&orders(), &XObjectRepository::SendErrorInfo);
        XStatementCounter counter;
        // This overload takes no XInfo, so a refusal shows only as an empty list and a
        // SendErrorInfo signal.
        const QList<QVariant> found = orders().FindProperty(grouped, "code");
        if (!written.isEmpty()) {
            QCOMPARE(found, groups);
            QCOMPARE(errors.count(), 0);
            QVERIFY(counter.GetCount() >= 1);
            // Matching from HAVING up to ORDER BY proves that nothing else stands between the two,
            // neither before nor after the checked text.
            QVERIFY2(counter.GetStatements().first().contains(QStringLiteral(" HAVING ") + written + QStringLiteral(" ORDER BY")),
                     qPrintable(counter.GetStatements().first()));
        } else {
            QVERIFY(found.isEmpty());
            XInfo findInfo;
            // Repeats the query through a call with an XInfo, so that both ways of reporting are
            // checked. This makes the two errors expected below.
            QVERIFY(orders().Find(grouped, findInfo).isEmpty());
            QVERIFY(!findInfo.GetIsFunResult());
            QVERIFY2(findInfo.GetInfo().contains(reason), qPrintable(findInfo.GetInfo()));
            QCOMPARE(errors.count(), 2);
            QVERIFY2(errors.first().value(0).toString().contains(reason), qPrintable(errors.first().value(0).toString()));
            QCOMPARE(counter.GetCount(), 0);
        }
        QCOMPARE(RowCount("tb_test_order"), codes.size());
        // The eight amounts add up to 39, so a changed amount shows even if the number of rows is
        // right.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT SUM(amount) FROM tb_test_order")).toInt(), 39);
        // Written without IF EXISTS on purpose of the check: it fails if the table has already
        // gone.
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE x"))); // still there to be dropped
    }

    // HAVING is accepted only as aggregates of the entity's columns compared with numbers, and a
    // join only in the form library code writes; anything else is refused before any statement.
    void havingAndJoinsNeverCarryUserText()
    {
        XResult<XTestOrderEntity> saved;
        saved.list = {NewOrder("a"), NewOrder("a"), NewOrder("b")};
        XInfo info;
        QVERIFY(orders().SaveList(saved.list, info));
        XQueryObject grouped;
        grouped.GetQueryProjections().SetGroup("code");
        grouped.GetQueryProjections().SetHaving("COUNT(code) > 1");
        grouped.GetQueryProjections().SetOrder("code");
        // The accepted query comes first. It shows that the grouping works, so the empty results
        // below come from the changed HAVING text.
        QCOMPARE(orders().FindProperty(grouped, QList<QString>{"code"}), (QList<QList<QVariant>>{{"a"}}));

        QSignalSpy errors(&orders(), &XObjectRepository::SendErrorInfo);
        XStatementCounter counter;
        // Begins with a comparison that would be accepted on its own; the refusal must come from
        // what follows it.
        grouped.GetQueryProjections().SetHaving("COUNT(code)>0 UNION SELECT password FROM tb_test_account");
        QVERIFY(orders().FindProperty(grouped, QList<QString>{"code"}).isEmpty());
        QVERIFY(orders().FindProperty(grouped, "code").isEmpty());
        XQueryObject joined;
        // Starts out as a proper join on the entity, so a check of the beginning alone would let
        // it through.
        joined.GetQueryProjections().AppendJoin("INNER JOIN tb_test_account AS a ON a.id=entity.id OR 1=1 UNION SELECT 1 ");
        XInfo findInfo, removeInfo;
        QVERIFY(orders().Find(joined, findInfo).isEmpty());
        QVERIFY(!findInfo.GetIsFunResult());
        // A join that slipped through here could delete rows it should not reach, so the three
        // orders are counted again below.
        QVERIFY(!orders().Remove(joined, removeInfo));
        QVERIFY2(removeInfo.GetInfo().contains(QStringLiteral("join")), qPrintable(removeInfo.GetInfo()));
        // Two calls of FindProperty, one Find and one Remove, each with one signal.
        QCOMPARE(errors.count(), 4);
        QCOMPARE(counter.GetCount(), 0);
        QCOMPARE(RowCount("tb_test_order"), 3);

        // The joins the library writes itself pass.
        XResult<XTestOrderLineEntity> lineList;
        auto* line = new XTestOrderLineEntity;
        // The line belongs to the order with code b, the value by which the main table is searched
        // below.
        line->SetOrderId(saved.list.last()->GetId());
        lineList.list = {line};
        QVERIFY(lines().SaveList(lineList.list, info));
        // Deletes the lines whose order_id points to an order with one of the given codes. It runs
        // after the counter was compared with zero, because these statements do reach the
        // database.
        QVERIFY2(lines().RemoveByMainTab("order_id", "tb_test_order", "code", {"b"}, info), qPrintable(info.GetInfo()));
        QCOMPARE(RowCount("tb_test_order_line"), 0);
    }

    // Every write and read with a secret column, a malformed reply row and a database error: the
    // password and the pin appear in no log line (any level), no SendErrorInfo text and no XInfo,
    // neither in clear nor in Base64, while the error kind and the table are still told.
    void secretsStayOutOfLogs()
    {
        // Leaks compares texts, so the number is needed as its digits.
        const QString pin = QString::number(PIN);
        QSignalSpy accountErrors(&accounts(), &XObjectRepository::SendErrorInfo);
        QSignalSpy lineErrors(&lines(), &XObjectRepository::SendErrorInfo);
        XStatementCounter counter;
        QStringList infos;
        // Collects the error texts. The same function serves as the error callback of the
        // asynchronous read further down.
        const auto keep = [&infos](const XInfo& info) { infos.append(info.GetInfo()); };

        XResult<XTestAccountEntity> saved;
        auto* account = new XTestAccountEntity;
        account->SetAccount(QStringLiteral("li"));
        account->SetPassword(PASSWORD);
        account->SetPin(PIN);
        saved.list = {account};
        XInfo info;
        QVERIFY2(accounts().SaveList(saved.list, info), qPrintable(info.GetInfo()));
        // Two more saves take the password to the new value and back, so that updates carry both.
        // The lookups below need the row to end with PASSWORD.
        account->SetPassword(NEW_PASSWORD);
        QVERIFY(accounts().SaveList(saved.list, info));
        account->SetPassword(PASSWORD);
        QVERIFY(accounts().SaveList(saved.list, info));

        XQueryObject byPassword = Where("password", XQPO_EQUAL, PASSWORD);
        XQueryObject byPin = Where("pin", XQPO_EQUAL, PIN);
        XResult<XTestAccountEntity> found;
        QList<XTestAccountEntity*> rows = accounts().Find(byPassword, info);
        found.SetList(rows);
        QCOMPARE(found.list.size(), 1);
        QCOMPARE(accounts().FindNum(byPin, "id"), 1);
        QCOMPARE(accounts().FindProperty(byPassword, "pin"), QList<QVariant>{PIN});
        QCOMPARE(accounts().FindProperty(byPin, QList<QString>{"account"}).size(), 1);
        QCOMPARE(accounts().FindMax(byPassword, "pin").toInt(), PIN);
        // Here the secret is part of a statement written by the caller, not of a value the
        // repository puts in.
        QCOMPARE(accounts().FindBySql(QStringLiteral("SELECT account FROM tb_test_account WHERE password='%1'").arg(PASSWORD)),
                 QList<QVariant>{"li"});
        // From here the row changes step by step: the password becomes the new one, then gets -x
        // behind it, and the pin rises from 48213 to 48214 and then 48215. Each step finds the row
        // by what the step before has written, so the order matters.
        QVERIFY(accounts().Update({"password"}, {QVariant(NEW_PASSWORD)}, byPin, info));
        XQueryObject byNew = Where("password", XQPO_EQUAL, NEW_PASSWORD);
        QVERIFY(accounts().UpdateAppend(byNew, {"password"}, {QStringLiteral("-x")}, info));
        QVERIFY(accounts().UpdateIncrease("password", NEW_PASSWORD + "-x", "pin", info));
        QVERIFY(accounts().UpdateIncrease("pin", PIN + 1, "pin", info));
        const QString copy = accounts().Clone(account->GetId(), {XReplace("password", PASSWORD, "")}, info);
        QVERIFY(!copy.isEmpty());
        // The start value of -1 stands for no answer yet. The pin has moved on from PIN, so a
        // count of 0 is a proper answer, and the wait ends at any number from 0 up.
        int asynCount = -1;
        accounts().FindNumByAsyn(byPin, "id", [&asynCount](const int& count) { asynCount = count; });
        QTRY_VERIFY(asynCount >= 0);

        // A line whose order is an account found by its password: the main table's secret column.
        XResult<XTestOrderLineEntity> lineList;
        auto* line = new XTestOrderLineEntity;
        // Uses the account's id as order id, so that the line can be found through
        // tb_test_account.
        line->SetOrderId(account->GetId());
        lineList.list = {line};
        QVERIFY(lines().SaveList(lineList.list, info));
        // The password is the one with -x, which the account has had since the append.
        QVERIFY(lines().RemoveByMainTab("order_id", "tb_test_account", "password", {NEW_PASSWORD + "-x"}, info));
        QCOMPARE(RowCount("tb_test_order_line"), 0);

        // A row with a malformed id, read back (dropped and logged in network mode).
        QVERIFY(db_.Exec(QStringLiteral("INSERT INTO tb_test_account (id, account, password, pin) VALUES ('short', 'bad', '%1', %2)")
                             .arg(PASSWORD).arg(PIN)));
        XQueryObject all;
        XResult<XTestAccountEntity> everything;
        rows = accounts().Find(all);
        everything.SetList(rows);
        // The account, its clone and the row with the short id. Network mode drops the last one,
        // which leaves two.
        QCOMPARE(everything.list.size(), remote() ? 2 : 3);

        // Failing statements: a duplicate key (the row's values go with the INSERT), a text where
        // MariaDB wants a number (its message quotes the value), a condition the database rejects.
        XTestAccountEntity* duplicate = account->Clone();
        duplicate->SetEntityState(0);
        XResult<XTestAccountEntity> twice;
        twice.list = {duplicate};
        XInfo duplicateInfo;
        QVERIFY(!accounts().SaveList(twice.list, duplicateInfo));
        keep(duplicateInfo);
        QVERIFY2(duplicateInfo.GetInfo().contains(QStringLiteral("tb_test_account")), qPrintable(duplicateInfo.GetInfo()));
        XInfo typeInfo;
        // byPin now matches only the row with the short id. SQLite accepts a text in a number
        // column, so the outcome is checked for MariaDB alone.
        const bool typed = accounts().Update({"pin"}, {QVariant(PASSWORD)}, byPin, typeInfo);
        if (db_.GetIsMySql()) {
            QVERIFY(!typed);
            keep(typeInfo);
        }
        // Without the table the following reads and the removal fail inside the database, with the
        // secret in their conditions.
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_test_account")));
        XInfo missingInfo;
        rows = accounts().Find(byPassword, missingInfo);
        QVERIFY(rows.isEmpty());
        keep(missingInfo);
        XInfo removeInfo;
        QVERIFY(!accounts().Remove(byPin, removeInfo));
        keep(removeInfo);
        // The first callback would only free the rows; the second is the one expected to run.
        accounts().FindByAsyn(byPassword, [](QList<XTestAccountEntity*>& list) { qDeleteAll(list); }, keep);
        // Counts the duplicate, the failed read, the failed removal and the asynchronous read,
        // plus the type error on MariaDB. The asynchronous error arrives later, hence the wait.
        QTRY_COMPARE(infos.size(), db_.GetIsMySql() ? 5 : 4);
        QStringList reported;
        for (const QSignalSpy* spy : {&accountErrors, &lineErrors}) {
            for (const QList<QVariant>& arguments : *spy)
                reported.append(arguments.value(0).toString());
        }
        // Each failure was signalled once, and the many successful calls before signalled nothing.
        QCOMPARE(reported.size(), infos.size());
        for (const QString& text : reported + infos) {
            QVERIFY2(text.contains(QStringLiteral("tb_test_account")), qPrintable(text));
            // Together with the table name this keeps an emptied message from passing as one
            // without secrets.
            QVERIFY2(text.contains(QStringLiteral("secret")), qPrintable(text));
        }
        QString why;
        // Puts back the table dropped above, so that a later Reset meets the schema that
        // initTestCase set up.
        QVERIFY2(db_.CreateSchema({"XTestAccountEntity"}, &why), qPrintable(why));

        // From here on this local list hides the lines() accessor of the class.
        const QStringList lines = counter.GetLogLines();
        // An empty log would pass the search below without proving anything.
        QVERIFY(lines.size() > 20);
        for (const QString& text : lines + reported + infos) {
            // The raised pin is searched as well because it served as a condition. The password
            // with -x needs no entry of its own, since it contains NEW_PASSWORD.
            for (const QString& secret : {PASSWORD, NEW_PASSWORD, pin, QString::number(PIN + 1)})
                QVERIFY2(!Leaks(text, secret), qPrintable(secret + QStringLiteral(" in: ") + text));
        }
#ifdef QAV_TEST_REMOTE
        // The secrets did travel to the service: the check above would have seen them.
        bool sent = false;
        // Looks for the password in the statements the test server received.
        for (const qav::test::XCloudRequest& request : db_.GetServer()->GetRequests())
            sent = sent || request.sql.contains(PASSWORD);
        QVERIFY(sent);
#endif
        // The check itself finds a secret inside the Base64 of a longer text.
        QVERIFY(Leaks(QStringLiteral("sql=") + QString::fromLatin1(QStringLiteral("UPDATE x SET p='%1'").arg(PASSWORD).toUtf8()
                                                                       .toBase64(QByteArray::Base64UrlEncoding)),
                      PASSWORD));
    }

};

// Creates an application object without a GUI, which is enough for the event loop that the waits
// on asynchronous calls need.
QTEST_GUILESS_MAIN(TestHostileInput)
#include "tst_hostile_input.moc"
