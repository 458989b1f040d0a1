// Time per rebuild of a window outline's frames, posts and regions (as while dragging a mullion),
// with 100 name reads after each, for 4, 16 and 64 separators on two levels.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "x_bench_quick.h"
#include <QCoreApplication>
#include <QLoggingCategory>
#include <chrono>
#include <cstdio>
#include <memory>

using qav::core::XInfo;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XPolylinePointEntity;
using qav::entity::doorwindow::XPolylineSepEntity;

namespace {

// A 3000 x 2000 outline whose right side and top bulge outwards as arcs; half of the separators are
// mullions across the whole width, the other half transoms inside the columns.
std::unique_ptr<XPolylineEntity> Window(int separators)
{
    auto w = std::make_unique<XPolylineEntity>(QStringLiteral("wt"), true, QStringLiteral("W"));
    for (const QVector2D& p : {QVector2D(0, 0), QVector2D(3000, 0), QVector2D(3000, 2000), QVector2D(0, 2000)})
        w->AppendPoint(new XPolylinePointEntity(p));
    // A side is bent through the point it starts from: point 1 begins the right side and point 2
    // the top.
    w->GetPointList()[1]->SetArchHeight(150);
    w->GetPointList()[2]->SetArchHeight(300);
    w->SetIsDrawTag(true);
    w->SetFrameOffset(60);
    w->SetPostOffset(25);
    const int mullions = separators / 2;
    // 2880 is the width of 3000 less the frame offset of 60 on both sides. Four separators give
    // two mullions and three columns of 960, so the mullions stand at x = 1020 and 1980.
    const double column = 2880.0 / (mullions + 1);
    for (int i = 0; i < mullions; ++i) {
        const double x = 60 + column * (i + 1);
        auto* s = new XPolylineSepEntity(x, 1000, x, 2000);
        s->SetSort(i);
        w->AppendSep(s);
    }
    // Transoms go one to a column, centred in it, and would start a new row 300 higher once every
    // column has one. With two mullions the first two sit at x = 540 and 1500, both at y = 400.
    // For an even count there is one transom fewer than columns, so the last column stays
    // undivided.
    for (int i = 0; i < separators - mullions; ++i) {
        const double x = 60 + column * (i % (mullions + 1)) + column / 2;
        const double y = 400 + 300 * (i / (mullions + 1));
        auto* s = new XPolylineSepEntity(x, y, x + 10, y);
        // Numbering runs on from the mullions, so the sorts cover 0 to separators - 1 without
        // repeats. Names relies on this when it builds sep_i names modulo the separator count.
        s->SetSort(mullions + i);
        s->SetLevel(1);
        w->AppendSep(s);
    }
    return w;
}

// Mixes five kinds of name, twenty of each, with indexes wrapped to the size of the outline. For
// four separators, i = 7 falls in case 2 and gives sep_i3.l, while region numbers wrap at three,
// the number of columns.
QStringList Names(int separators)
{
    QStringList names;
    for (int i = 0; i < 100; ++i) {
        switch (i % 5) {
        case 0: names << QStringLiteral("region%1.length").arg(i % (separators / 2 + 1)); break;
        case 1: names << QStringLiteral("frame%1.l").arg(i % 4); break;
        case 2: names << QStringLiteral("sep_i%1.l").arg(i % separators); break;
        case 3: names << QStringLiteral("region%1.region0.width").arg(i % (separators / 2 + 1)); break;
        default: names << QStringLiteral("x%1").arg(i % 4); break;
        }
    }
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Debug output would otherwise be written inside the timed loop and weigh on the result.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    std::printf("separators  regions  ms per rebuild + 100 reads  (one frame: 16 ms)\n");
    for (int separators : {4, 16, 64}) {
        auto w = Window(separators);
        const QStringList names = Names(separators);
        XPolylineSepEntity* dragged = w->GetSepList().first();
        const int rounds = qav::bench::Sized(separators > 16 ? 20 : 100, 1);
        int answered = 0;
        int regions = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < rounds; ++round) {
            XInfo drag;
            // Asks for one unit less on even rounds and one more on odd ones, so each rebuild
            // follows a changed value while the separator stays near its place.
            w->SetPropertyVal(QStringLiteral("sep_i%1.value").arg(dragged->GetSort()), dragged->GetX() + (round % 2 ? 1 : -1), drag);
            XInfo info;
            w->InitFramePostRegion(info);
            // Times of a failed construction would mean nothing, so the whole run ends here with
            // exit code 1. A name that can't be read is merely left out of the answered count
            // below.
            if (!info.GetIsFunResult()) {
                std::printf("construction failed: %s\n", qPrintable(info.GetInfo()));
                return 1;
            }
            for (const QString& name : names) {
                XInfo read;
                w->GetProperty(name, read);
                answered += read.GetIsFunResult() ? 1 : 0;
            }
            // Collecting the regions is inside the timed span too. The count printed is that of
            // the last round.
            QVector<XPolylineEntity*> all;
            w->GetSubRegionByAll(all);
            regions = all.size();
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / rounds;
        // The answered total spans all rounds, so it is divided back to a per-round figure, in
        // whole numbers, to compare with the 100 names.
        std::printf("%10d  %7d  %8.2f   (%d of %d names answered)\n", separators, regions, ms, answered / rounds,
                    int(names.size()));
    }
    return 0;
}
