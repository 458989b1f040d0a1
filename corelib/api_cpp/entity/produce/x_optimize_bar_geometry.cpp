// Small geometric and clamping rules shared by the rows of a bar optimisation job.
#include "api_cpp/entity/produce/x_optimize_bar_geometry.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"

namespace qav::entity::produce {

using qav::core::XGeometricTool;

// An angle of 0 would run parallel to the bar's edge, and BarPointAt would find no crossing.
// Angles above 0 pass unchanged.
double ClampBarAngle(double angle) { return angle <= 0 ? double(0.1f) : angle; }

QVector2D BarPointAt(const QVector2D& base, double angle, double offset)
{
    // For base (0, 0), 45 degrees and offset 60 the result is (60, 60).
    QVector2D point = base;
    if (!XGeometricTool::GetPointByAngleAndOffsetX(base, angle, offset, point))
        return base;
    return point;
}

double BarLineWidth(const XOptimizeEntity* job)
{
    if (job)
        return job->GetLineWidth();
    X_LOG_INFO << QStringLiteral("未设置父对象");
    return 60.0;
}

void BarKerfLine(const QVector2D& lower, const QVector2D& upper, int kerf, QVector2D& p, QVector2D& q)
{
    p = XGeometricTool::GetPoint3(lower, upper, kerf);
    // The direction is reversed here, so the distance changes its sign to stay on the same side of
    // the line.
    q = XGeometricTool::GetPoint3(upper, lower, -kerf);
}

void BarCutLeft(QVector<QVector2D>& bar, const QVector2D& p, const QVector2D& q)
{
    if (bar.size() < 4)
        return;
    QVector2D cross;
    bool onFirst = false;
    bool onSecond = false;
    // Each edge is tested on its own: without a crossing, that corner keeps its old place while
    // the other may still move.
    if (XGeometricTool::IsLineIntersect2D(p, q, bar.at(0), bar.at(1), cross, onFirst, onSecond, 2))
        bar[0] = cross;
    if (XGeometricTool::IsLineIntersect2D(p, q, bar.at(2), bar.at(3), cross, onFirst, onSecond, 2))
        bar[3] = cross;
}

} // namespace qav::entity::produce
