// The related-record loading that every QueryParam shares, over two fixture services (orders and
// their lines) on SQLite, MariaDB and the stand-in cloud service: one statement per relation
// whatever the number of parents, children handed out in the reverse of the fetch order, repeated
// and null-marker parents, own copies of to-one records, and a failed fetch that leaves the
// parents as they were while an empty one empties them; within a parallel-reads scope, many
// parents read in parts on several threads give each parent what one statement gives it; and
// through a load every record keeps its persistence state and the columns its user changed.
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_cpp/service/x_statement_error_scope.h"
#include "repository/x_test_order_line_repository.h"
#include "service/x_test_order_line_service.h"
#include "service/x_test_order_service.h"
#include "x_test_database.h"
#include <QSqlQuery>
#include <QtTest>
#include <memory>
#include <thread>

using namespace qav::core;
using qav::test::XStatementCounter;
using qav::test::XTestOrderEntity;
using qav::test::XTestOrderLineEntity;
using qav::test::XTestOrderLineService;
using qav::test::XTestOrderService;

namespace {

enum class Store { Sqlite, MySql, Remote };

// An id with a quote, a backslash, the statement separator and comment markers, as long as the
// ids the cloud service's rows must carry.
const QString HOSTILE_ID = QStringLiteral("o'1\\\";-- /*#").leftJustified(36, QLatin1Char('x'));

// Lines ordered by quantity ascending, so the hand-out order is descending.
XQueryObject ByQuantity()
{
    XQueryObject query;
    query.GetQueryProjections().SetOrder(QStringLiteral("quantity")).SetDesc(false);
    return query;
}

// What a to-many hand-out gave, one "name:quantities" entry per call, in call order.
struct HandOut
{
    QStringList calls;
    void operator()(XTestOrderEntity* order, const QList<XTestOrderLineEntity*>& lines)
    {
        QStringList quantities;
        for (XTestOrderLineEntity* line : lines)
            quantities << QString::number(line->GetQuantity());
        calls << order->GetName() + QLatin1Char(':') + quantities.join(QLatin1Char(','));
        qDeleteAll(lines); // the parent would own them
    }
};

// The parallel reads' part size for one test; the old one is put back at its end.
struct PartSize
{
    explicit PartSize(int size) : old(XRelationLoader::GetReadPartSize()) { XRelationLoader::SetReadPartSize(size); }
    ~PartSize() { XRelationLoader::SetReadPartSize(old); }
    PartSize(const PartSize&) = delete;
    PartSize& operator=(const PartSize&) = delete;
    int old;
};

} // namespace

class TestRelationLoader : public QObject
{
    Q_OBJECT
public:
    explicit TestRelationLoader(Store store) : store_(store) {}

private:
    Store store_;
    qav::test::XTestDatabase db_;
    // Stored orders by name: O1 (hostile id, lines 1, 2, 3), O2 (line 5), O3 (no lines).
    QMap<QString, QString> ids_;

    void SaveOrder(const QString& name, const QString& id, const QList<int>& quantities)
    {
        XTestOrderEntity order(name);
        if (!id.isEmpty())
            order.SetId(id);
        XInfo info;
        QVERIFY2(XTestOrderService::GetService().Save(&order, false, info), qPrintable(info.GetInfo()));
        ids_.insert(name, order.GetId());
        for (int quantity : quantities) {
            XTestOrderLineEntity line;
            line.SetOrderId(order.GetId());
            line.SetQuantity(quantity);
            QVERIFY2(XTestOrderLineService::GetService().Save(&line, false, info), qPrintable(info.GetInfo()));
        }
    }

    // Parents as the test names them; "N" has the null marker as id. The caller owns them.
    QList<XTestOrderEntity*> Parents(const QStringList& names)
    {
        QList<XTestOrderEntity*> parents;
        for (const QString& name : names) {
            auto* order = new XTestOrderEntity(name);
            order->SetId(name == QLatin1String("N") ? NULL_STRING : ids_.value(name));
            parents.append(order);
        }
        return parents;
    }

private slots:
    void initTestCase()
    {
        QString why;
        const QStringList classes{"XTestOrderEntity", "XTestOrderLineEntity"};
        const bool ok = store_ == Store::Remote
            ? db_.OpenRemote(QStringLiteral("loader_net"), classes, &why)
            : db_.Open(store_ == Store::MySql ? XDST_MYSQL : XDST_SQLITE, QStringLiteral("loader"), classes, &why);
        QVERIFY2(ok, qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        ids_.clear();
        SaveOrder(QStringLiteral("O1"), HOSTILE_ID, {2, 1, 3});
        SaveOrder(QStringLiteral("O2"), QString(), {5});
        SaveOrder(QStringLiteral("O3"), QString(), {});
    }

    void toManyHandOut_data()
    {
        QTest::addColumn<QStringList>("parents");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("statements");
        QTest::newRow("reverse of the fetch order, empty list for none")
            << QStringList{"O1", "O2", "O3"} << QStringList{"O1:3,2,1", "O2:5", "O3:"} << 1;
        QTest::newRow("repeated parent: all to the first, none to the second")
            << QStringList{"O1", "O2", "O1"} << QStringList{"O1:3,2,1", "O2:5", "O1:"} << 1;
        QTest::newRow("null-marker parent takes nothing and is not asked for")
            << QStringList{"N", "O2"} << QStringList{"N:", "O2:5"} << 1;
        QTest::newRow("only null-marker parents: no statement") << QStringList{"N"} << QStringList{} << 0;
        QTest::newRow("empty list: no statement") << QStringList{} << QStringList{} << 0;
    }
    void toManyHandOut()
    {
        QFETCH(QStringList, parents);
        QFETCH(QStringList, expected);
        QFETCH(int, statements);
        QList<XTestOrderEntity*> list = Parents(parents);
        HandOut handOut;
        XStatementCounter counter;
        QVERIFY(XRelationLoader::LoadToMany(list, XTestOrderLineService::GetService(), QStringLiteral("order_id"),
                                            {}, std::ref(handOut), ByQuantity()));
        QCOMPARE(counter.GetCount(), statements);
        for (const QString& statement : counter.GetStatements())
            QVERIFY2(!statement.contains(NULL_STRING), qPrintable(statement));
        QCOMPARE(handOut.calls, expected);
        qDeleteAll(list);
    }

    // Parents that name the same record each get their own copy; a null-marker key gets none.
    void toOneGivesSeparateClones()
    {
        QList<XTestOrderLineEntity*> lines;
        for (const QString& key : {ids_.value("O1"), ids_.value("O1"), NULL_STRING, ids_.value("O2")}) {
            auto* line = new XTestOrderLineEntity;
            line->SetOrderId(key);
            lines.append(line);
        }
        QMap<XTestOrderLineEntity*, XTestOrderEntity*> given;
        XStatementCounter counter;
        QVERIFY(XRelationLoader::LoadToOne(lines, XTestOrderService::GetService(), "order_id", {},
                                           [&given](XTestOrderLineEntity* line, XTestOrderEntity* order) {
                                               given.insert(line, order);
                                           }));
        QCOMPARE(counter.GetCount(), 1);
        QVERIFY(!counter.GetStatements().first().contains(NULL_STRING));
        QCOMPARE(given.size(), 3);
        QVERIFY(!given.contains(lines.at(2)));
        XTestOrderEntity* first = given.value(lines.at(0));
        XTestOrderEntity* second = given.value(lines.at(1));
        QVERIFY(first && second && first != second);
        QCOMPARE(first->GetId(), HOSTILE_ID);
        QCOMPARE(second->GetName(), QStringLiteral("O1"));
        QCOMPARE(given.value(lines.at(3))->GetName(), QStringLiteral("O2"));
        delete first; // the other parent's copy stays whole
        QCOMPARE(second->GetId(), HOSTILE_ID);
        delete second;
        delete given.value(lines.at(3));
        qDeleteAll(lines);
    }

    // A failed fetch is not "no children": nothing is handed out and the failure is reported.
    // An empty successful fetch still empties every parent's list.
    void failedFetchLeavesRelationAsItWas()
    {
        QList<XTestOrderEntity*> list = Parents({"O3", "O3"});
        HandOut empty;
        QVERIFY(XRelationLoader::LoadToMany(list, XTestOrderLineService::GetService(), QStringLiteral("order_id"), {},
                                            std::ref(empty)));
        QCOMPARE(empty.calls, (QStringList{"O3:", "O3:"}));

        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_test_order_line")));
        XInfo info;
        HandOut failed;
        {
            XStatementErrorScope scope(qav::test::XTestOrderLineRepository::GetRepository(), info);
            QVERIFY(!XRelationLoader::LoadToMany(list, XTestOrderLineService::GetService(), QStringLiteral("order_id"),
                                                 {}, std::ref(failed)));
            QVERIFY(scope.GetIsFailed());
        }
        QVERIFY(failed.calls.isEmpty());
        QVERIFY(!info.GetIsFunResult());
        qDeleteAll(list);
    }

    // Within a parallel-reads scope, parents in parts of one give every parent the lines one
    // statement gives it (the parts' statements run on threads of their own); inside a transaction
    // of the calling thread, or with the cloud service, one statement reads what that thread sees.
    void partsGiveWhatOneStatementGives()
    {
        SaveOrder(QStringLiteral("O4"), QString(), {7, 4});
        const QStringList names{"O1", "O2", "O3", "O4", "O1", "N"};
        const QStringList expected{"O1:3,2,1", "O2:5", "O3:", "O4:7,4", "O1:", "N:"};
        const PartSize partSize(1);
        const auto load = [this](int* statements, const QStringList& names) {
            QList<XTestOrderEntity*> list = Parents(names);
            HandOut handOut;
            XStatementCounter counter;
            const bool ok = XRelationLoader::LoadToMany(list, XTestOrderLineService::GetService(),
                                                        QStringLiteral("order_id"), {}, std::ref(handOut), ByQuantity());
            *statements = counter.GetCount();
            qDeleteAll(list);
            return ok ? handOut.calls : QStringList{QStringLiteral("failed")};
        };
        int statements = 0;
        QCOMPARE(load(&statements, names), expected);
        QCOMPARE(statements, 1);
        {
            XRelationLoader::XParallelReads parallel;
            QCOMPARE(load(&statements, names), expected);
            // Four parents with ids: as many parts, unless the machine has a single core.
            const int parts = std::thread::hardware_concurrency() > 1 ? 4 : 1;
            QCOMPARE(statements, store_ == Store::Remote ? 1 : parts);

            // One parent with many rows: its rows' ids first, in the statement's order, then the
            // rows by id in parts, put back in that order.
            QCOMPARE(load(&statements, {"O1"}), QStringList{"O1:3,2,1"});
            QCOMPARE(statements, store_ == Store::Remote ? 1 : 1 + (parts > 1 ? 3 : 1));
            if (store_ == Store::Remote)
                return;

            // A line saved in the calling thread's open transaction is read, in one statement.
            XDataSource* source = XObjectRepository::X_DATA_SOURCE;
            QVERIFY(source->BeginTransaction());
            XTestOrderLineEntity pending;
            pending.SetOrderId(ids_.value("O3"));
            pending.SetQuantity(9);
            XInfo info;
            QVERIFY2(XTestOrderLineService::GetService().Save(&pending, false, info), qPrintable(info.GetInfo()));
            QCOMPARE(load(&statements, names), (QStringList{"O1:3,2,1", "O2:5", "O3:9", "O4:7,4", "O1:", "N:"}));
            QCOMPARE(statements, 1);
            QVERIFY(source->RollbackTransaction());
            QCOMPARE(load(&statements, names), expected);

            // A part that fails fails the load, and the calling thread's error scope learns of it.
            QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_test_order_line")));
            XInfo failed;
            {
                XStatementErrorScope scope(qav::test::XTestOrderLineRepository::GetRepository(), failed);
                QCOMPARE(load(&statements, names), QStringList{QStringLiteral("failed")});
                QVERIFY(scope.GetIsFailed());
            }
            QVERIFY(!failed.GetIsFunResult());
        }
    }

    // The parts that read one parent's many rows by id find each row through the id index: with
    // the link condition beside the ids, SQLite (no statistics) walked the link index through all
    // the parent's rows for every part.
    void rowPartsFindRowsById()
    {
        if (store_ != Store::Sqlite || std::thread::hardware_concurrency() < 2)
            QSKIP("the plan of SQLite's parallel parts");
        SaveOrder(QStringLiteral("O5"), QString(), {8, 6, 4, 2, 7, 5, 3, 1});
        const PartSize partSize(3);
        QList<XTestOrderEntity*> list = Parents({"O5"});
        HandOut handOut;
        XStatementCounter counter;
        {
            XRelationLoader::XParallelReads parallel;
            QVERIFY(XRelationLoader::LoadToMany(list, XTestOrderLineService::GetService(), QStringLiteral("order_id"),
                                                {}, std::ref(handOut), ByQuantity()));
        }
        qDeleteAll(list);
        QCOMPARE(handOut.calls, QStringList{"O5:8,7,6,5,4,3,2,1"}); // handed out last fetched first
        const QStringList statements = counter.GetStatements();
        QVERIFY2(statements.size() >= 3, qPrintable(statements.join(QLatin1Char('\n'))));
        for (const QString& statement : statements.mid(1)) {
            const QString sql = statement.mid(statement.indexOf(QStringLiteral("SELECT ")));
            QSqlQuery plan;
            QVERIFY(XObjectRepository::X_DATA_SOURCE->Exec(plan, QStringLiteral("EXPLAIN QUERY PLAN ") + sql));
            QStringList details;
            while (plan.next())
                details << plan.value(3).toString();
            const QString text = details.join(QLatin1Char(';'));
            QVERIFY2(text.contains(QStringLiteral("(id=?)")) && !text.contains(QStringLiteral("order_id")),
                     qPrintable(sql.left(120) + QStringLiteral(" -> ") + text));
        }
    }

    // One statement per relation for 10 and for 1,000 parents.
    // Through a load under XKeptStates (as every QueryParam runs), records keep their persistence
    // state and changed columns whatever the relation setters write: a new order stays new, one
    // the user changed keeps exactly its changed column, a loaded one stays loaded with none, one
    // to delete stays so, and one listed twice has its own state back.
    void keptStatesThroughALoad()
    {
        QList<XTestOrderEntity*> list = Parents({"O1", "O2", "O3"});
        for (XTestOrderEntity* order : qAsConst(list))
            order->SetEntityState(2);
        list.prepend(new XTestOrderEntity(QStringLiteral("new")));
        list.at(1)->SetCode(QStringLiteral("typed"));
        list.at(3)->SetEntityDel();
        list.append(list.at(1));
        QCOMPARE(list.at(1)->GetEntityState(), 1);
        {
            const XRelationLoader::XKeptStates kept(list);
            QVERIFY(XRelationLoader::LoadToMany(list, XTestOrderLineService::GetService(), QStringLiteral("order_id"),
                                                {}, [](XTestOrderEntity* order, const QList<XTestOrderLineEntity*>& lines) {
                                                    // Recording setters of columns, as relation setters may call.
                                                    order->SetAmount(lines.size());
                                                    order->SetCode(order->GetCode() + QStringLiteral("+"));
                                                    qDeleteAll(lines);
                                                }));
        }
        QList<int> states;
        QList<int> amounts;
        for (const XTestOrderEntity* order : qAsConst(list)) {
            states << order->GetEntityState();
            amounts << order->GetAmount();
        }
        QCOMPARE(states, (QList<int>{0, 1, 2, 3, 1}));
        // The repeated order got its lines, then an empty list.
        QCOMPARE(amounts, (QList<int>{0, 0, 1, 0, 0}));
        QCOMPARE(list.at(1)->GetCode(), QStringLiteral("typed++"));
        QCOMPARE(list.at(1)->GetUpdatePropertyNameVector(), QVector<QString>{QStringLiteral("code")});
        QVERIFY(list.at(2)->GetUpdatePropertyNameVector().isEmpty());
        QCOMPARE(list.at(2)->GetCode(), QStringLiteral("+"));
        list.removeLast();
        qDeleteAll(list);
    }

    void statementCountDoesNotGrowWithParents()
    {
        for (int n : {10, 1000}) {
            QList<XTestOrderEntity*> list;
            for (int i = 0; i < n; ++i)
                list.append(new XTestOrderEntity(QString::number(i)));
            list.append(Parents({"O2"}));
            HandOut handOut;
            XStatementCounter counter;
            QVERIFY(XRelationLoader::LoadToMany(list, XTestOrderLineService::GetService(), QStringLiteral("order_id"),
                                                {}, std::ref(handOut)));
            QCOMPARE(counter.GetCount(), 1);
            QCOMPARE(handOut.calls.size(), n + 1);
            QCOMPARE(handOut.calls.last(), QStringLiteral("O2:5"));
            qDeleteAll(list);
        }
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    for (Store store : {Store::Sqlite, Store::MySql, Store::Remote}) {
        TestRelationLoader test(store);
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}
#include "tst_relation_loader.moc"
