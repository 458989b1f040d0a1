// Small geometric and clamping rules shared by the rows of a bar optimisation job.
#pragma once
#include <QVector2D>

namespace qav::entity::produce {

class XOptimizeEntity;

// An angle of 0 or less is stored as the single-precision 0.1, widened to double.
double ClampBarAngle(double angle);

// The point where the line through `base` at `angle` degrees meets the line y = base.y + offset;
// `base` itself when the line runs parallel to it (then there is no such point).
QVector2D BarPointAt(const QVector2D& base, double angle, double offset);

// The profile width of `job`; 60 with the information log line "未设置父对象" without a job.
double BarLineWidth(const XOptimizeEntity* job);

// The right end of a piece (points 1 and 2 of its outline) moved outwards by the kerf.
void BarKerfLine(const QVector2D& lower, const QVector2D& upper, int kerf, QVector2D& p, QVector2D& q);

// Replaces points 0 and 3 of `bar` by the crossings of the line p-q with its edges 0-1 and 2-3.
void BarCutLeft(QVector<QVector2D>& bar, const QVector2D& p, const QVector2D& q);

} // namespace qav::entity::produce
