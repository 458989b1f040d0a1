// Window-type documents and copies on SQLite and MariaDB: the round trip through the document,
// the copy with every reference rewritten, the rules that keep outside input off identity and
// owner columns, one transaction per import or copy, and loading and walks over stored cycles.
#include "x_window_type_fixture.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/service/doorwindow/x_sub_window_type_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "x_test_database.h"
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include "x_test_seed.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using namespace qav::service::doorwindow;
using qav::test::XWindowTypeFixture;

namespace {

// The importing enterprise. The refusal tests store rows under the enterprise 'other', so that an
// ownership check has something to tell apart from this one.
const QString ENT = QStringLiteral("ent-1");
const QString SERIES = QStringLiteral("series-1");

// QueryParam reads which relations to load from the keys of a map, so the codes go in as keys with
// empty values. Keys({"wtp", "sf"}) asks for two relations; a code given twice still makes one
// entry.
QMap<QString, QVariant> Keys(const QStringList& codes)
{
    QMap<QString, QVariant> map;
    for (const QString& code : codes)
        map.insert(code, QString());
    return map;
}

// Loads in two steps: Get finds the row by its id column, then QueryParam fills the relations
// named by the five codes. The caller owns the result, which is null when Get finds nothing.
std::unique_ptr<XWindowTypeEntity> Load(const QString& id)
{
    std::unique_ptr<XWindowTypeEntity> entity(XWindowTypeService::GetService().Get(QStringLiteral("id"), QVariant(id)));
    // Without this test a null pointer would go into the list handed to QueryParam.
    if (entity)
        XWindowTypeService::GetService().QueryParam({entity.get()}, Keys({"pel", "subWt", "wtp", "sf", "wts"}));
    return entity;
}

// Builds a fixed, well-formed UUID from a number by padding it to twelve decimal digits: Uuid(3)
// ends in 000000000003. Tests can then name the same row in a document, in raw SQL and in a check.
QString Uuid(int n)
{
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

// One object runs all the tests against one kind of database. The tests share that database: init
// stores the owners before each test and cleanup empties the tables after it, so no test may count
// on rows of an earlier one.
class TestWindowTypeDocuments : public QObject
{
    Q_OBJECT
public:
    explicit TestWindowTypeDocuments(XDataSourceType type) : type_(type) {}

private:
    // Adds up the rows of all the fixture's tables, so one number shows whether a call wrote or
    // left anything. The owners stored by init are not in the sum: brokenDocumentsAreRefused
    // expects 2 with just its own two rows present.
    int Rows() const
    {
        int rows = 0;
        for (const QString& table : XWindowTypeFixture::Tables())
            rows += db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
        return rows;
    }
    // Makes the database itself refuse chosen inserts, so a failure comes in the middle of real
    // work. The condition is raw SQL placed in either dialect, so it must be valid in both and
    // speak of the new row as NEW. Both triggers raise the text 'refused', which the tests look
    // for in the reported message.
    bool Refuse(const QString& table, const QString& when)
    {
        const QString trigger = QStringLiteral("refuse_") + table;
        // Noted before the trigger is created, so cleanup tries to drop it whatever the outcome.
        // The name depends on the table alone, so a test can hold one trigger per table.
        triggers_ << trigger;
        // In SQLite, RAISE(ABORT) undoes the failing statement but leaves the open transaction
        // standing, so removing the rows written earlier is left to the code under test.
        return db_.Exec(db_.GetIsMySql()
                            ? QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW IF %3 THEN SIGNAL "
                                             "SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF")
                                  .arg(trigger, table, when)
                            : QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, "
                                             "'refused'); END")
                                  .arg(trigger, table, when));
    }
    // A small document: window type W1 with one outline (one point) and a line material on it.
    static QJsonObject Small()
    {
        // The ids run from Uuid(1) for the window type to Uuid(4) for the line. Other tests rely
        // on these numbers and on the order in subList: the outline is element 0 and the line is
        // element 1.
        QJsonObject point{{"id", Uuid(3)}, {"name", "pt"}, {"sort", 0}};
        QJsonObject outline{{"id", Uuid(2)}, {"name", "PL1"}, {"entityName", "qav::entity::doorwindow::XPolylineEntity"},
                            {"pointList", QJsonArray{point}}};
        // The class name is given here without its namespace and for the outline with it; the
        // import has to take both forms.
        QJsonObject line{{"id", Uuid(4)}, {"name", "L1"}, {"entityName", "XLineMaterialEntity"}};
        return QJsonObject{{"id", Uuid(1)}, {"name", "W1"}, {"subList", QJsonArray{outline, line}}};
    }

private slots:
    void initTestCase()
    {
        QString why;
        // Opened once per database kind. If this fails, Qt Test skips the test functions of this
        // object.
        QVERIFY2(db_.Open(type_, QStringLiteral("window_type_documents"), XWindowTypeFixture::Classes(), &why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }
    // The series the documents are imported into is stored, as a series a user imports into is.
    void init() { QVERIFY(qav::test::StoreOwnersOf(XWindowTypeEntity(ENT, SERIES, QString(), QString()))); }
    void cleanup()
    {
        // The triggers go before the tables are emptied. One left in place would refuse rows in
        // later tests and clash with the next trigger of the same name, as each data row runs
        // cleanup too.
        for (const QString& trigger : qAsConst(triggers_))
            db_.Exec(QStringLiteral("DROP TRIGGER ") + trigger);
        triggers_.clear();
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    // Stored rows -> loaded tree -> document -> empty database -> import -> the same tree, ids and
    // order; a second import adds nothing.
    void documentRoundTrip()
    {
        XWindowTypeFixture fixture;
        QString why;
        QVERIFY2(fixture.Write(ENT, SERIES, &why), qPrintable(why));
        auto source = Load(fixture.a);
        QVERIFY(source);
        // The flag false keeps the ids in the tree text; the copy test passes true, because there
        // the ids must differ.
        QStringList tree = XWindowTypeFixture::Tree(*source, false);
        // The tree has one entry per stored row, so a relation that Load missed shows up here and
        // not as two equally incomplete trees later.
        QCOMPARE(tree.size(), fixture.rows);
        const QJsonObject document = XWindowTypeFixture::Document(*source);
        // The fuzz target's seeds are this document (first byte 0: the window-type import).
        const QString seeds = qEnvironmentVariable("QAV_WRITE_FUZZ_SEEDS");
        // Runs only when the variable names a directory, which must already exist because opening
        // a file does not create it. An ordinary run writes nothing.
        if (!seeds.isEmpty()) {
            QFile seed(QDir(seeds).filePath(QStringLiteral("seed_window_type_fixture.bin")));
            QVERIFY(seed.open(QIODevice::WriteOnly));
            seed.write(QByteArray(1, '\0') + QJsonDocument(document).toJson(QJsonDocument::Compact));
        }

        // Empties the database so that what is loaded afterwards can have come only from the
        // document.
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        init(); // the series the import goes into is stored again
        XInfo info;
        QVERIFY2(XWindowTypeService::GetService().SaveByJsonObject(ENT, SERIES, document, info), qPrintable(info.GetInfo()));
        QCOMPARE(Rows(), fixture.rows);
        auto imported = Load(fixture.a);
        QVERIFY(imported);
        // The curve's name of a row outside the document is dropped.
        tree.replaceInStrings(QLatin1Char(',') + XWindowTypeFixture::FOREIGN, QString());
        // Compared without sorting, so the order of the rows counts as well as their content.
        QCOMPARE(XWindowTypeFixture::Tree(*imported, false), tree);

        // The second import gets its own XInfo, so its result is not mixed with the first. The
        // document carries the same ids, which are matched with the stored rows, and the count
        // stays the same.
        XInfo again;
        QVERIFY2(XWindowTypeService::GetService().SaveByJsonObject(ENT, SERIES, document, again), qPrintable(again.GetInfo()));
        QCOMPARE(Rows(), fixture.rows);
    }

    // The copy equals its source but for ids, times and references; no copied row names a row of
    // the source (the line material on the region polyline included); progress in its order.
    void cloneRewritesEveryReference()
    {
        XWindowTypeFixture fixture;
        QString why;
        QVERIFY2(fixture.Write(ENT, SERIES, &why), qPrintable(why));
        // The spy records signals from its creation on, so it must stand before the copy starts.
        QSignalSpy progress(&XWindowTypeService::GetService(), &XObjectService::SendInitProgress);
        const QString copyId = XWindowTypeService::GetService().CloneEntity(fixture.a);
        QVERIFY(!copyId.isEmpty() && copyId != fixture.a);
        // Each model the source refers to is shared and not copied. With 20 fixture rows, for
        // example, 16 would be copied and the tables would hold 36.
        const int ownRows = fixture.rows - 4; // B, C, C's parameter and B's sub window type stay shared
        QCOMPARE(Rows(), fixture.rows + ownRows);

        auto source = Load(fixture.a);
        auto copy = Load(copyId);
        QVERIFY(source && copy);
        // Passing true leaves out what a copy must change, so the remaining text of the two trees
        // can be compared directly.
        QStringList expected = XWindowTypeFixture::Tree(*source, true);
        expected.replaceInStrings(QLatin1Char(',') + XWindowTypeFixture::FOREIGN, QString());
        QStringList actual = XWindowTypeFixture::Tree(*copy, true);
        // Copies share one creation time, so rows of one kind may load in another order.
        expected.sort();
        // Both lists are sorted, so this test checks content and not order; the import test covers
        // the order.
        actual.sort();
        QCOMPARE(actual, expected);
        // Each value of the copy is held against the source's ids, whatever column it comes from.
        // A reference column that the copy forgets to rewrite is therefore caught without being
        // named here.
        const QSet<QString> sourceIds = XWindowTypeFixture::Ids(*source);
        for (const QString& value : XWindowTypeFixture::Values(*copy))
            QVERIFY2(!sourceIds.contains(value), qPrintable(value));
        // The curve's ids are stored as one comma-separated text. Two remain, because the name
        // from outside the window type was dropped and not carried over.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT entityids FROM tb_curve WHERE window_type_id='%1'").arg(copyId))
                     .toString()
                     .split(',')
                     .size(),
                 2);

        // Each signal carries a run key, a title and a percentage. The percentages must come in
        // exactly the order listed below, with 75 between 70 and 80.
        QList<int> values;
        QSet<QString> runs;
        for (const QList<QVariant>& signal : qAsConst(progress)) {
            runs.insert(signal.at(0).toString());
            QCOMPARE(signal.at(1).toString(), QStringLiteral("克隆实体"));
            values << signal.at(2).toInt();
        }
        QCOMPARE(values, (QList<int>{10, 20, 30, 40, 50, 60, 70, 75, 80, 90, 100}));
        // All signals of one copy carry the same run key, so a set of the keys has one element.
        QCOMPARE(runs.size(), 1);
    }

    // A refused row in the middle of an import or a copy: false and no row added.
    void failedInsertWritesNothing_data()
    {
        // Each row names a table and the SQL condition for its refusal. The start of the tag
        // matters: the test reads "import" from it to choose the operation, and any other tag runs
        // the copy.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("when");
        // The condition singles out one point by name, so rows written before it have already been
        // accepted when the failure comes.
        QTest::newRow("import: points") << "tb_polyline_point" << "NEW.name = 'r-1'";
        // A condition that is true for every row refuses the first insert into this table.
        QTest::newRow("import: sub window types") << "tb_sub_window_type" << "1 = 1";
        QTest::newRow("copy: sheets") << "tb_slab_material" << "NEW.window_type_id <> ''";
        QTest::newRow("copy: curves") << "tb_curve" << "NEW.name = 'curve'";
    }
    void failedInsertWritesNothing()
    {
        QFETCH(QString, table);
        QFETCH(QString, when);
        XWindowTypeFixture fixture;
        QString why;
        QVERIFY2(fixture.Write(ENT, SERIES, &why), qPrintable(why));
        auto source = Load(fixture.a);
        const QJsonObject document = XWindowTypeFixture::Document(*source);
        const bool import = QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("import"));
        // An import over the stored fixture would meet its own ids and insert nothing, and an
        // insert trigger would never fire. The copy needs those rows as its source, so they stay.
        if (import) {
            QVERIFY2(db_.Reset(&why), qPrintable(why));
            init(); // the series the import goes into is stored again
        }
        // Taken after the preparation: 0 for an import, since init's owners are not counted, and
        // fixture.rows for a copy.
        const int before = Rows();
        QVERIFY(Refuse(table, when));
        XInfo info;
        // The two calls report failure differently: the import returns false and the copy returns
        // an empty id. Both must also mark the XInfo as failed and pass on the database's own
        // message.
        if (import)
            QVERIFY(!XWindowTypeService::GetService().SaveByJsonObject(ENT, SERIES, document, info));
        else
            QCOMPARE(XWindowTypeService::GetService().CloneEntity(fixture.a, info), QString());
        QVERIFY(!info.GetIsFunResult());
        QVERIFY2(info.GetInfo().contains(QStringLiteral("refused")), qPrintable(info.GetInfo()));
        QCOMPARE(Rows(), before);
    }

    // Identity and owner columns never come from the document.
    void documentWritesNoIdentityOrOwner()
    {
        QJsonObject document = Small();
        document.insert("enterprise_id", "other-ent");
        document.insert("series_id", "other-series");
        QJsonArray subs = document.value("subList").toArray();
        // JSON values are copies, so each changed object has to be put back into its parent: the
        // point into the points, those into the outline, and the outline into the list.
        QJsonObject line = subs.at(1).toObject();
        line.insert("window_type_id", "foreign-window-type");
        line.insert("enterprise_id", "other-ent");
        subs[1] = line;
        QJsonObject outline = subs.at(0).toObject();
        QJsonArray points = outline.value("pointList").toArray();
        QJsonObject point = points.at(0).toObject();
        // Uuid(99) names nothing in the document, yet the import succeeds. A point's outline is
        // taken from its place in the document, so this key is ignored and not checked as a
        // reference.
        point.insert("polyline_id", Uuid(99));
        point.insert("createtime", "1999-01-01 00:00:00");
        points[0] = point;
        outline.insert("pointList", points);
        subs[0] = outline;
        document.insert("subList", subs);
        XInfo info;
        QVERIFY2(XWindowTypeService::GetService().SaveByJsonObject(ENT, SERIES, document, info), qPrintable(info.GetInfo()));
        // Each table read here holds a single row after the import, so the queries need no
        // condition.
        QCOMPARE(db_.Scalar("SELECT enterprise_id FROM tb_window_type").toString(), ENT);
        QCOMPARE(db_.Scalar("SELECT series_id FROM tb_window_type").toString(), SERIES);
        QCOMPARE(db_.Scalar("SELECT window_type_id FROM tb_line_material").toString(), Uuid(1));
        QCOMPARE(db_.Scalar("SELECT polyline_id FROM tb_polyline_point").toString(), Uuid(2));
        QCOMPARE(db_.Scalar("SELECT window_type_id FROM tb_polyline_point").toString(), Uuid(1));
        // The document said 1999. A later year shows that the time was set on writing; a missing
        // time fails too, because an invalid date has the year 0.
        QVERIFY(db_.Scalar("SELECT createtime FROM tb_polyline_point").toDateTime().date().year() > 2000);
    }

    // The sizes a document gives its window type are stored as they come: one of zero or less makes
    // the imported window fail its evaluation, naming the size; a good one evaluates.
    void importedSizesAreEvaluated_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("said"); // empty: evaluated
        // The expected message takes the word 宽度 from the parameter's remark and W from its name,
        // and prints the value without decimals.
        QTest::newRow("W -1500") << -1500.0 << "尺寸宽度(W)为-1500，须大于0";
        QTest::newRow("W 0") << 0.0 << "尺寸宽度(W)为0，须大于0";
        QTest::newRow("W 1500") << 1500.0 << "";
    }
    void importedSizesAreEvaluated()
    {
        QFETCH(double, width);
        QFETCH(QString, said);
        const QJsonObject param{{"id", Uuid(5)}, {"name", "W"}, {"def_val", width}, {"remark", "宽度"}};
        const QJsonObject document{{"id", Uuid(1)}, {"name", "W1"}, {"paramList", QJsonArray{param}}};
        XInfo info;
        QVERIFY2(XWindowTypeService::GetService().SaveByJsonObject(ENT, SERIES, document, info), qPrintable(info.GetInfo()));
        auto imported = Load(Uuid(1));
        QVERIFY(imported && imported->GetParamByName(QStringLiteral("W")));
        // The import itself does not judge the size: -1500 is stored and loaded unchanged, and
        // only the evaluation below objects.
        QCOMPARE(imported->GetParamByName(QStringLiteral("W"))->GetDefVal(), width);
        qav::entity::customer::XEnterpriseEntity enterprise;
        imported->SetSeriesEnterprise(&enterprise);
        XInfo evaluated;
        // BeginProperty gives its outcome through the XInfo, so the checks below read it from
        // there.
        imported->BeginProperty(evaluated);
        if (said.isEmpty()) {
            QVERIFY2(evaluated.GetIsFunResult(), qPrintable(evaluated.GetInfo()));
            return;
        }
        QVERIFY(!evaluated.GetIsFunResult());
        // The message starts with the window type's name. For the width 0 the whole text is
        // "W1初始化异常:尺寸宽度(W)为0，须大于0".
        QCOMPARE(evaluated.GetInfo(), QStringLiteral("W1初始化异常:") + said);
    }

    // Documents that break a rule are refused and write nothing; stored rows stay as they were.
    void brokenDocumentsAreRefused_data()
    {
        // A path such as "sub.1.id" means the key id of element 1 in subList; a path without that
        // prefix is a key of the document itself.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("reason");
        QTest::newRow("id not a UUID") << "sub.0.id" << QJsonValue("PL1") << "UUID";
        // Uuid(2) is already the outline's id, so the line repeats an id within the same document.
        QTest::newRow("id used twice") << "sub.1.id" << QJsonValue(Uuid(2)) << "重复";
        QTest::newRow("reference out of the document") << "sub.1.polyline_id" << QJsonValue(Uuid(77)) << "引用";
        // Uuid(4) is in the document but belongs to the line itself, so looking for the id alone
        // is not enough: the kind must match too.
        QTest::newRow("reference to another kind") << "sub.1.polyline_id" << QJsonValue(Uuid(4)) << "引用";
        QTest::newRow("window type of another enterprise") << "id" << QJsonValue(Uuid(50)) << "所有者";
        // Uuid(51) is stored as an outline, so a line material may not take that id.
        QTest::newRow("id of a foreign outline used for a line") << "sub.1.id" << QJsonValue(Uuid(51)) << "其他数据";
        // Here the kind matches, but the stored outline belongs to a window type of another
        // enterprise, so the ownership rule refuses it.
        QTest::newRow("point of a foreign outline") << "sub.0.id" << QJsonValue(Uuid(51)) << "所有者";
    }
    void brokenDocumentsAreRefused()
    {
        QFETCH(QString, path);
        QFETCH(QJsonValue, value);
        QFETCH(QString, reason);
        // Another enterprise's window type with an outline.
        QVERIFY(db_.Exec(QStringLiteral("INSERT INTO tb_window_type (id, enterprise_id, name) VALUES ('%1', 'other', 'X')").arg(Uuid(50))));
        QVERIFY(db_.Exec(QStringLiteral("INSERT INTO tb_polyline (id, window_type_id, name) VALUES ('%1', '%2', 'XP')").arg(Uuid(51), Uuid(50))));
        QJsonObject document = Small();
        // "sub.1.id" splits into the list marker, the index and the key. The changed element is
        // then written back, because the array hands out copies.
        const QStringList parts = path.split('.');
        if (parts.first() == QLatin1String("sub")) {
            QJsonArray subs = document.value("subList").toArray();
            QJsonObject sub = subs.at(parts.at(1).toInt()).toObject();
            sub.insert(parts.at(2), value);
            subs[parts.at(1).toInt()] = sub;
            document.insert("subList", subs);
        } else {
            document.insert(path, value);
        }
        XInfo info;
        QVERIFY(!XWindowTypeService::GetService().SaveByJsonObject(ENT, SERIES, document, info));
        QVERIFY2(info.GetInfo().contains(reason), qPrintable(info.GetInfo()));
        // The two rows inserted above are all that may be there. They are inserted for every data
        // row, so the expected count is the same in all cases.
        QCOMPARE(Rows(), 2);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT enterprise_id FROM tb_window_type WHERE id='%1'").arg(Uuid(50))).toString(),
                 QStringLiteral("other"));
    }

    // Sub window types: a document that closes a cycle with stored nesting, or nests deeper than
    // the cap, is refused; a chain within the cap is imported whole.
    void nestingRules()
    {
        // Stored: B holds A.
        QVERIFY(db_.Exec(QStringLiteral("INSERT INTO tb_window_type (id, enterprise_id, name) VALUES ('%1', '%2', 'B')").arg(Uuid(60), ENT)));
        // The row names Uuid(1) before a window type with that id is stored. Half of the cycle is
        // thus in the database and the document brings the other half.
        QVERIFY(db_.Exec(QStringLiteral("INSERT INTO tb_sub_window_type (id, window_type_id, sub_window_type_id) VALUES ('%1', '%2', '%3')")
                             .arg(Uuid(61), Uuid(60), Uuid(1))));
        // Wraps a window type in a new one that holds it. For n = 3 the nesting row is Uuid(1003)
        // and the outer window type Uuid(2003), so each level needs its own n to keep the ids
        // distinct.
        auto holding = [](const QJsonObject& inner, int n) {
            QJsonObject sub{{"id", Uuid(1000 + n)}, {"entityName", "XSubWindowTypeEntity"},
                            {"sub_window_type_id", inner.value("id")}, {"windowType", inner}};
            return QJsonObject{{"id", Uuid(2000 + n)}, {"name", QString::number(n)}, {"subList", QJsonArray{sub}}};
        };
        // A (Uuid(1)) holds B: B already holds A.
        QJsonObject b{{"id", Uuid(60)}, {"name", "B"}};
        QJsonObject cyclic = holding(b, 0);
        // Replacing the outer id with Uuid(1) closes the cycle 1 > 60 > 1. The document alone has
        // no cycle, so the check must take the stored nesting into account.
        cyclic.insert("id", Uuid(1));
        XInfo info;
        QVERIFY(!XWindowTypeService::GetService().SaveByJsonObject(ENT, SERIES, cyclic, info));
        QVERIFY2(info.GetInfo().contains(QStringLiteral("循环引用")), qPrintable(info.GetInfo()));

        QJsonObject chain{{"id", Uuid(3000)}, {"name", "leaf"}};
        // The leaf counts as the first level, so wrapping it one time fewer than the cap gives
        // exactly the cap. With a cap of 4, n runs from 1 to 3 and the chain has 4 window types.
        for (int n = 1; n < XWindowTypeService::MAX_NESTING_DEPTH; ++n)
            chain = holding(chain, n);
        XInfo ok;
        QVERIFY2(XWindowTypeService::GetService().SaveByJsonObject(ENT, SERIES, chain, ok), qPrintable(ok.GetInfo()));
        // The additional one is B, stored at the start; the refused cyclic document added none.
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_window_type").toInt(), 1 + XWindowTypeService::MAX_NESTING_DEPTH);
        XInfo deep;
        // One more level exceeds the cap. The inner chain is stored by now, but the whole document
        // is refused and the count below stays the same.
        QVERIFY(!XWindowTypeService::GetService().SaveByJsonObject(ENT, SERIES, holding(chain, 99), deep));
        QVERIFY2(deep.GetInfo().contains(QStringLiteral("上限")), qPrintable(deep.GetInfo()));
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_window_type").toInt(), 1 + XWindowTypeService::MAX_NESTING_DEPTH);
    }

    // Raw cyclic rows (A holds B, B holds A): loading and every walk end.
    void storedCyclesEnd()
    {
        const QString a = Uuid(1), b = Uuid(2);
        // The window type's id also serves as its name.
        for (const QString& id : {a, b})
            QVERIFY(db_.Exec(QStringLiteral("INSERT INTO tb_window_type (id, enterprise_id, name) VALUES ('%1', '%2', '%1')").arg(id, ENT)));
        QVERIFY(db_.Exec(QStringLiteral("INSERT INTO tb_sub_window_type (id, window_type_id, sub_window_type_id, name) VALUES ('%1', '%2', '%3', 'sb')").arg(Uuid(3), a, b)));
        QVERIFY(db_.Exec(QStringLiteral("INSERT INTO tb_sub_window_type (id, window_type_id, sub_window_type_id, name) VALUES ('%1', '%2', '%3', 'sa')").arg(Uuid(4), b, a)));
        XInfo info;
        std::unique_ptr<XWindowTypeEntity> loaded(XWindowTypeService::GetService().Get(a, info));
        QVERIFY(loaded);
        // value(0) gives null for an empty list and the cast passes null on, so a missing row
        // fails the check and does not crash the test.
        auto* sb = qobject_cast<XSubWindowTypeEntity*>(loaded->GetSubList(false, false).value(0));
        QVERIFY(sb && sb->GetSubWindowTypeEntity());
        auto* sa = qobject_cast<XSubWindowTypeEntity*>(sb->GetSubWindowTypeEntity()->GetSubList(false, false).value(0));
        // The row leading back to A is loaded, but its model stays null. This is where the loader
        // breaks the cycle, and it says so in the message.
        QVERIFY(sa && !sa->GetSubWindowTypeEntity());
        QVERIFY2(info.GetInfo().contains(QStringLiteral("循环引用")), qPrintable(info.GetInfo()));

        // Starting from A, the walk reaches B and then A again through B. The start is therefore
        // in the result, once, and is not followed a second time.
        QCOMPARE(XSubWindowTypeService::GetService().GetSubWindowTypeIdList({a}), (QList<QVariant>{b, a}));
        const auto byParent = XSubWindowTypeService::GetService().GetSubIdByParent({a, b});
        QCOMPARE(byParent.value(b), (QList<QVariant>{a, b}));
        QList<XSubWindowTypeEntity*> rows = XSubWindowTypeService::GetService().GetAllByEnterpriseId(ENT);
        QCOMPARE(rows.size(), 2);
        // The second argument is the model that would receive the third. Nothing below A leads to
        // "x", so this nesting is allowed, and the search must end although A and B hold each
        // other.
        QVERIFY(XSubWindowTypeService::GetIsAdd(rows, QStringLiteral("x"), a).GetIsFunResult());
        // B already holds A, so putting B into A would close the cycle.
        QCOMPARE(XSubWindowTypeService::GetIsAdd(rows, a, b).GetInfo(), QStringLiteral("子模型包含当前模型，会形成循环引用，不可以添加！"));
        // The rows returned by GetAllByEnterpriseId belong to the caller.
        qDeleteAll(rows);

        // These rows link project p1 through engineering e1 and door/window d1 to window type A.
        QVERIFY(db_.Exec("INSERT INTO tb_engineering (id, project_id, name) VALUES ('e1', 'p1', 'E')"));
        QVERIFY(db_.Exec(QStringLiteral("INSERT INTO tb_door_window (id, engineering_id, window_type_id, name) VALUES ('d1', 'e1', '%1', 'D')").arg(a)));
        QVERIFY(db_.Exec("INSERT INTO tb_project (id, name) VALUES ('p1', 'P')"));
        // B is expected as well, although no door/window names it: it is reached through the
        // nesting under A. The ids are gathered in a set, so only which ones occur is checked, not
        // their order or repeats.
        QList<QVariant> ids = XWindowTypeService::GetService().GetAllIdByProjectId(QStringLiteral("p1"), true);
        QSet<QString> distinct;
        for (const QVariant& id : ids)
            distinct.insert(id.toString());
        QCOMPARE(distinct, (QSet<QString>{a, b}));
    }

    // Loading keeps what an entity held when a statement fails; other relations still load.
    void failedFetchKeepsWhatWasHeld()
    {
        XWindowTypeFixture fixture;
        QString why;
        QVERIFY2(fixture.Write(ENT, SERIES, &why), qPrintable(why));
        std::unique_ptr<XWindowTypeEntity> entity(XWindowTypeService::GetService().Get(QStringLiteral("id"), QVariant(fixture.a)));
        QVERIFY(entity);
        // Loads the parameters while the table still exists, so the entity holds two when the next
        // query fails.
        XWindowTypeService::GetService().QueryParam({entity.get()}, Keys({"wtp"}));
        QCOMPARE(entity->GetParamList().size(), 2);
        // Dropping the table makes the next query for parameters fail in the database itself.
        QVERIFY(db_.Exec("DROP TABLE tb_window_type_param"));
        XInfo info;
        // Both relations are asked for in one call. The failure of the first must neither empty
        // the held parameters nor stop the semi-finished goods from loading, and the message must
        // name the table.
        XWindowTypeService::GetService().QueryParam({entity.get()}, Keys({"wtp", "sf"}), info);
        QCOMPARE(entity->GetParamList().size(), 2);
        QCOMPARE(entity->GetSemiFinishedList().size(), 1);
        QVERIFY(info.GetInfo().contains(QStringLiteral("tb_window_type_param")));
        // The table is put back because the tests after this one use the same database.
        QVERIFY(db_.CreateSchema({"XWindowTypeParamEntity"}, &why));
    }

    void thumbnailSize()
    {
        // With no entity a picture of the requested height still comes back, but the width of 5 is
        // raised to 20.
        const QPixmap empty = XWindowTypeService::GetService().GetThumbnail(nullptr, 5, 300);
        QCOMPARE(empty.size(), QSize(20, 300));
        XWindowTypeEntity entity;
        // A window type without content keeps the requested 64 by 48.
        QCOMPARE(XWindowTypeService::GetService().GetThumbnail(&entity, 64, 48).size(), QSize(64, 48));
    }

private:
    XDataSourceType type_;
    // Opened by initTestCase and closed by cleanupTestCase, so it serves all the tests of one
    // object.
    qav::test::XTestDatabase db_;
    // Triggers that still have to be dropped; cleanup empties the list after each test.
    QStringList triggers_;
};

} // namespace

int main(int argc, char** argv)
{
    // The thumbnails are QPixmap objects, which need a QGuiApplication to exist first.
    QGuiApplication app(argc, argv);
    int failed = 0;
    for (XDataSourceType type : {XDST_SQLITE, XDST_MYSQL}) {
        // A new object for each database kind, so no connection or trigger name carries over from
        // the first pass to the second.
        TestWindowTypeDocuments test(type);
        // qExec returns the number of failed tests, so the exit code is 0 only when both passes
        // succeed.
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}
#include "tst_window_type_documents.moc"
