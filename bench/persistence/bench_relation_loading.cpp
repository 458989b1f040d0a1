// Times the related-record loading of QueryParam for 10, 100 and 1,000 parents with five children
// each on SQLite, and counts its statements: the time should grow with the rows, the statements
// not at all. Prints only; never fails on a figure.
#include "api_cpp/service/x_relation_loader.h"
#include "entity/x_test_order_entity.h"
#include "service/x_test_order_line_service.h"
#include "x_test_database.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace qav::core;
using qav::test::XTestOrderEntity;
using qav::test::XTestOrderLineEntity;

namespace {

const int CHILDREN = 5;

// Parents with ids p0..p(n-1), their lines already stored; the caller owns the list.
QList<XTestOrderEntity*> Parents(int n)
{
    QList<XTestOrderEntity*> parents;
    for (int i = 0; i < n; ++i) {
        auto* parent = new XTestOrderEntity(QString::number(i));
        parent->SetId(QStringLiteral("p%1").arg(i));
        parents.append(parent);
    }
    return parents;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(XDST_SQLITE, QStringLiteral("bench_loader"), {"XTestOrderEntity", "XTestOrderLineEntity"}, &why)) {
        std::printf("no database: %s\n", qPrintable(why));
        return 0;
    }
    db.Exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < 1000; ++i) {
        for (int c = 0; c < CHILDREN; ++c)
            db.Exec(QStringLiteral("INSERT INTO tb_test_order_line (id, order_id, quantity) VALUES ('l%1_%2', 'p%1', %2)")
                        .arg(i)
                        .arg(c));
    }
    db.Exec(QStringLiteral("COMMIT"));

    std::printf("%-10s %-10s %-12s %-10s\n", "parents", "children", "best ms", "statements");
    for (int n : {10, 100, 1000}) {
        double best = 1e300;
        int statements = 0;
        int handed = 0;
        for (int round = 0; round < 5; ++round) {
            QList<XTestOrderEntity*> parents = Parents(n);
            qav::test::XStatementCounter counter;
            handed = 0;
            QElapsedTimer timer;
            timer.start();
            XRelationLoader::LoadToMany(parents, qav::test::XTestOrderLineService::GetService(),
                                        QStringLiteral("order_id"), {},
                                        [&handed](XTestOrderEntity*, const QList<XTestOrderLineEntity*>& lines) {
                                            handed += lines.size();
                                            qDeleteAll(lines);
                                        });
            best = qMin(best, timer.nsecsElapsed() / 1e6);
            statements = counter.GetCount();
            qDeleteAll(parents);
        }
        std::printf("%-10d %-10d %-12.2f %-10d\n", n, handed, best, statements);
    }
    std::printf("target: one statement per relation, time linear in rows, under 200 ms for 1,000 parents\n");
    db.Close();
    return 0;
}
