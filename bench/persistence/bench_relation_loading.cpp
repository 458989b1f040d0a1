// Times the related-record loading of QueryParam for 10, 100 and 1,000 parents with five children
// each, and the loading of 20 complete window types (6 parameters, 4 outlines with 40 points and 8
// separators, 10 line tags, 2 angle tags, 2 fans each: 307,200 rows apiece as one joined SELECT)
// on SQLite, and counts the statements: the time should grow with the rows, the statements not at
// all. Prints only; never fails on a figure.
#include "api_cpp/entity/doorwindow/x_flat_opening_fan_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_angle_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_line_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/doorwindow/x_window_type_repository.h"
#include "api_cpp/service/x_relation_loader.h"
#include "entity/x_test_order_entity.h"
#include "service/x_test_order_line_service.h"
#include "service/x_test_order_service.h"
#include "x_bench_quick.h"
#include "x_test_database.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace qav::core;
using qav::test::XTestOrderEntity;
using qav::test::XTestOrderLineEntity;

namespace {

const int CHILDREN = 5;
// The largest parent count measured. The seeding stores lines for all of them, and the smaller
// runs use the first ids of the same range.
const int PARENTS = qav::bench::Sized(1000, 50);
const int WINDOW_TYPES = qav::bench::Sized(20, 5);
// Each measurement is repeated this often and the fastest run is reported, which dampens load from
// other programs.
const int ROUNDS = qav::bench::Sized(5, 1);

// Parents with ids p0..p(n-1), their lines already stored; the caller owns the list.
QList<XTestOrderEntity*> Parents(int n)
{
    // These parents exist in memory alone and are never inserted; what ties them to the stored
    // lines is the id, which must keep the "p%1" form used by the INSERT in main.
    QList<XTestOrderEntity*> parents;
    for (int i = 0; i < n; ++i) {
        auto* parent = new XTestOrderEntity(QString::number(i));
        parent->SetId(QStringLiteral("p%1").arg(i));
        parents.append(parent);
    }
    return parents;
}

// A stored window type of the size above; its id.
QString StoreWindowType(int n)
{
    using namespace qav::entity::doorwindow;
    XWindowTypeEntity type(QStringLiteral("ent"), QStringLiteral("C"), QStringLiteral("C%1").arg(n));
    // The id is already there before saving, and the sub-entities below need it to point to their
    // window type.
    const QString id = type.GetId();
    for (int i = 0; i < 6; ++i)
        type.AppendSub(new XWindowTypeParamEntity(id, QStringLiteral("P%1").arg(i), i, QString()));
    // Four outlines with 10 points and 2 separators each give the 40 points and 8 separators of
    // one window type.
    for (int p = 0; p < 4; ++p) {
        auto* outline = new XPolylineEntity(id, true, QStringLiteral("PL%1").arg(p));
        // The points form a zigzag: (0,0), (100,100), (200,0) and so on up to x = 900.
        for (int i = 0; i < 10; ++i)
            outline->AppendPoint(new XPolylinePointEntity(QVector2D(i * 100, (i % 2) * 100)));
        for (int i = 0; i < 2; ++i)
            outline->AppendSep(new XPolylineSepEntity(100.0 * (i + 1), 0, 0, 100));
        type.AppendSub(outline);
    }
    for (int i = 0; i < 10; ++i)
        type.AppendSub(new XTagLineEntity(id, QVector3D(i, 0, 0), XTLT_HORIZONTAL));
    // Each pass adds one angle tag and one fan, two of each in the end. The fan is built without
    // arguments, so its window type id is set separately.
    for (int i = 0; i < 2; ++i) {
        type.AppendSub(new XTagAngleEntity(id, XTAT_ANGLE));
        auto* fan = new XFlatOpeningFanEntity;
        fan->SetWindowTypeId(id);
        type.AppendSub(fan);
    }
    XInfo info;
    // This is the single store call for the type and all that was appended to it. On failure the
    // reason is printed here, and the empty id tells main to stop.
    if (!type.Save(info)) {
        std::printf("window type not stored: %s\n", qPrintable(info.GetInfo()));
        return QString();
    }
    return id;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The fixtures' tables are registered by their repositories, which the services pull in.
    qav::test::XTestOrderService::GetService();
    qav::test::XTestDatabase db;
    QString why;
    // The list is wider than what is stored: arcs, curves, rectangles and several others get no
    // rows.
    const QStringList classes{"XTestOrderEntity",     "XTestOrderLineEntity", "XWindowTypeEntity",
                              "XWindowTypeParamEntity", "XStraightLineEntity", "XRectangularEntity",
                              "XArcEntity",           "XPolylineEntity",      "XPolylinePointEntity",
                              "XPolylineSepEntity",   "XTagLineEntity",       "XTagAngleEntity",
                              "XTagRadiusEntity",     "XFlatOpeningFanEntity", "XCurveEntity",
                              "XSemiFinishedEntity",  "XSubWindowTypeEntity"};
    if (!db.Open(XDST_SQLITE, QStringLiteral("bench_loader"), classes, &why)) {
        std::printf("no database: %s\n", qPrintable(why));
        return 1;
    }
    // An explicit transaction surrounds the inserts, 5000 of them for 1000 parents, so that SQLite
    // does not commit each one by itself.
    bool seeded = db.Exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < PARENTS; ++i) {
        // Parent 3 and child 2 give the line l3_2 with order_id p3 and quantity 2. Once an insert
        // has failed, the short circuit skips all the others.
        for (int c = 0; c < CHILDREN; ++c)
            seeded = seeded
                     && db.Exec(QStringLiteral("INSERT INTO tb_test_order_line (id, order_id, quantity) VALUES ('l%1_%2', 'p%1', %2)")
                                    .arg(i)
                                    .arg(c));
    }
    // COMMIT is sent only if every insert succeeded.
    if (!(seeded && db.Exec(QStringLiteral("COMMIT")))) {
        std::printf("seeding failed\n");
        return 1;
    }

    std::printf("%-10s %-10s %-12s %-10s\n", "parents", "children", "best ms", "statements");
    // For 1000 parents the steps are 10, 100 and 1000. With 50, the integer division 50 / 100
    // gives 0, which qMax raises to 1 so that no run has an empty list.
    for (int n : {qMax(1, PARENTS / 100), PARENTS / 10, PARENTS}) {
        double best = 1e300;
        int statements = 0;
        int handed = 0;
        for (int round = 0; round < ROUNDS; ++round) {
            // Every round starts with fresh parents, made before the counter and the timer so that
            // their creation is not measured.
            QList<XTestOrderEntity*> parents = Parents(n);
            qav::test::XStatementCounter counter;
            // Reset in each round, so the printed number of children is that of one round and not
            // a sum; 100 parents with all their lines make 500.
            handed = 0;
            QElapsedTimer timer;
            timer.start();
            // The lines are fetched by their order_id and handed to the callback together with
            // their parent.
            XRelationLoader::LoadToMany(parents, qav::test::XTestOrderLineService::GetService(),
                                        QStringLiteral("order_id"), {},
                                        [&handed](XTestOrderEntity*, const QList<XTestOrderLineEntity*>& lines) {
                                            handed += lines.size();
                                            // The callback owns the lines it receives. It deletes
                                            // them at once, so their destruction is part of the
                                            // measured time.
                                            qDeleteAll(lines);
                                        });
            // The time is the minimum over the rounds, whereas the statement count is simply that
            // of the last round.
            best = qMin(best, timer.nsecsElapsed() / 1e6);
            statements = counter.GetCount();
            qDeleteAll(parents);
        }
        std::printf("%-10d %-10d %-12.2f %-10d\n", n, handed, best, statements);
    }
    std::printf("target: one statement per relation, time linear in rows, under 200 ms for 1,000 parents\n");

    QList<QVariant> ids;
    // The window types are stored after the first measurement and outside any timer. Their ids are
    // kept in order, so a shorter run uses the first ones.
    for (int n = 0; n < WINDOW_TYPES; ++n) {
        const QString id = StoreWindowType(n);
        if (id.isEmpty())
            return 1;
        ids.append(id);
    }
    std::printf("\n%-14s %-12s %-10s %-12s\n", "window types", "best ms", "statements", "sub-entities");
    // With 20 window types the steps are 1, 5 and 20; with 5 the division gives 1, so the single
    // type is measured twice.
    for (int count : {1, WINDOW_TYPES / 4, WINDOW_TYPES}) {
        double best = 1e300;
        int statements = 0;
        int subs = 0;
        for (int round = 0; round < ROUNDS; ++round) {
            qav::test::XStatementCounter counter;
            QElapsedTimer timer;
            timer.start();
            QList<qav::entity::doorwindow::XWindowTypeEntity*> types =
                qav::repository::doorwindow::XWindowTypeRepository::GetRepository().GetAllEntity(ids.mid(0, count));
            // Time and statement count are both taken before the sub-entities are tallied, which
            // keeps the getters below out of the figures.
            best = qMin(best, timer.nsecsElapsed() / 1e6);
            statements = counter.GetCount();
            subs = 0;
            // StoreWindowType appended 24 sub-entities directly to each type (6 + 4 + 10 + 2 + 2);
            // points and separators were appended to the outlines instead.
            for (auto* type : types)
                subs += type->GetSubList(true, false).size() + type->GetParamList().size();
            qDeleteAll(types);
        }
        std::printf("%-14d %-12.2f %-10d %-12d\n", count, best, statements, subs);
    }
    std::printf("target: 12 statements whatever the number of window types, time linear in their rows\n");
    db.Close();
    return 0;
}
