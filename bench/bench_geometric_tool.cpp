// Times per call of the geometric tool's heaviest everyday work: triangulating an arched window
// outline for drawing and expanding an outline whose edges are arcs into points.
#include "api_cpp/tool/x_geometric_tool.h"
#include "x_bench_quick.h"
#include <chrono>
#include <cmath>
#include <cstdio>

using qav::core::XGeometricTool;
using qav::core::XInfo;

namespace {

constexpr double kPi = 3.141592653589793;

// A 1200 x 1500 window with a half-circle head: 130 points.
QVector<QVector2D> ArchedOutline()
{
    const float w = 1200, h = 1500;
    QVector<QVector2D> poly{{0, 0}, {w, 0}, {w, h}};
    const int arc = 130 - 4;
    for (int i = 1; i <= arc; ++i) {
        const double a = kPi * i / (arc + 1);
        poly.append(QVector2D(float(w / 2 + w / 2 * std::cos(a)), float(h + w / 2 * std::sin(a))));
    }
    poly.append(QVector2D(0, h));
    return poly;
}

// An octagonal outline whose 8 edges all bulge outwards as arcs.
void ExpandEightArcs(QVector<QVector2D>& out, XInfo& info)
{
    for (int i = 0; i < 8; ++i) {
        const QVector2D a(float(1000 * std::cos(kPi * i / 4)), float(1000 * std::sin(kPi * i / 4)));
        const QVector2D b(float(1000 * std::cos(kPi * (i + 1) / 4)), float(1000 * std::sin(kPi * (i + 1) / 4)));
        // Counter-clockwise outline: the outside is to the right of each edge.
        XGeometricTool::GetArcPointListByAh(-80, a, b, 50, out, info);
        if (!out.isEmpty())
            out.removeLast(); // the next edge starts there
    }
}

template <typename F>
double MicrosecondsPerCall(int calls, F&& call)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        call();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count() / calls;
}

} // namespace

int main()
{
    const QVector<QVector2D> arched = ArchedOutline();
    int fanCount = 0;
    const double triangulate = MicrosecondsPerCall(qav::bench::Sized(200, 2), [&] {
        QVector<QVector<int>> fans;
        XInfo info;
        XGeometricTool::GetTriangleFanByPolyline(arched, fans, info);
        fanCount = fans.size();
    });
    int pointCount = 0;
    const double expand = MicrosecondsPerCall(qav::bench::Sized(2000, 20), [&] {
        QVector<QVector2D> out;
        XInfo info;
        ExpandEightArcs(out, info);
        pointCount = out.size();
    });
    std::printf("triangulate %d-point arched outline: %.1f us per call (%d fans; target under 5000 us)\n",
                int(arched.size()), triangulate, fanCount);
    std::printf("expand outline with 8 arcs: %.1f us per call (%d points; target under 1000 us)\n", expand,
                pointCount);
    return 0;
}
