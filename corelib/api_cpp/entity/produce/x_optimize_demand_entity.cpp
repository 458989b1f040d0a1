// A demand row of a bar optimisation job: a piece length, how many, and the cut angle at each end.
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_bar_geometry.h"
#include "api_cpp/entity/produce/x_optimize_bar_text_import.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/tool/x_image_tool.h"

namespace qav::entity::produce {

// The length of 0 does not survive: SetLength raises it to 1.
XOptimizeDemandEntity::XOptimizeDemandEntity() : XOptimizeDemandEntity(qav::core::NULL_STRING, 0, 0, 45.0, 45.0) {}

// Assigning through the setters applies their limits to every new row, whichever constructor is
// used: a length of -5 becomes 1 and an amount of -2 becomes 0. Each new row also draws a random
// colour.
XOptimizeDemandEntity::XOptimizeDemandEntity(const QString& optimizeId, int length, int amound, double beginAngle,
                                             double endAngle)
{
    SetOptimizeId(optimizeId);
    SetLength(length);
    SetAmound(amound);
    SetBeginAngle(beginAngle);
    SetEndAngle(endAngle);
    SetQColor(qav::core::XImageTool::GenRandomColor());
}

XOptimizeDemandEntity::XOptimizeDemandEntity(const QString& optimizeId, int length, int amound)
    : XOptimizeDemandEntity(optimizeId, length, amound, 45.0, 45.0)
{
}

XOptimizeDemandEntity::XOptimizeDemandEntity(int length, int amound)
    : XOptimizeDemandEntity(qav::core::NULL_STRING, length, amound, 45.0, 45.0)
{
}

// The colour is copied, so a clone looks like its source instead of drawing a new one. The placed
// count, the level and the pointer to the job come along too, which leaves a clone attached to the
// same job.
XOptimizeDemandEntity::XOptimizeDemandEntity(const XOptimizeDemandEntity& other)
    : XBaseEntity(other),
      optimizeId_(other.optimizeId_),
      length_(other.length_),
      amound_(other.amound_),
      beginAngle_(other.beginAngle_),
      endAngle_(other.endAngle_),
      color_(other.color_),
      oAmound_(other.oAmound_),
      level_(other.level_),
      parent_(other.parent_)
{
}

X_COLUMN_SETTER(XOptimizeDemandEntity, SetOptimizeId, const QString&, optimizeId_, "optimize_id")
X_COLUMN_SETTER(XOptimizeDemandEntity, SetColor, const QString&, color_, "color")

XOptimizeDemandEntity& XOptimizeDemandEntity::SetLength(int value)
{
    SetColumnValue(length_, "length", qMax(1, value));
    return *this;
}

XOptimizeDemandEntity& XOptimizeDemandEntity::SetAmound(int value)
{
    SetColumnValue(amound_, "amound", qMax(0, value));
    return *this;
}

XOptimizeDemandEntity& XOptimizeDemandEntity::SetBeginAngle(double value)
{
    SetColumnValue(beginAngle_, "begin_angle", ClampBarAngle(value));
    return *this;
}

XOptimizeDemandEntity& XOptimizeDemandEntity::SetEndAngle(double value)
{
    SetColumnValue(endAngle_, "end_angle", ClampBarAngle(value));
    return *this;
}

QColor XOptimizeDemandEntity::GetQColor() const
{
    // A text that is not a colour name gives an invalid QColor.
    QColor color;
    color.setNamedColor(color_);
    return color;
}

XOptimizeDemandEntity& XOptimizeDemandEntity::SetQColor(const QColor& color)
{
    // HexArgb keeps the alpha part, which the default name format would drop.
    return SetColor(color.name(QColor::HexArgb));
}

double XOptimizeDemandEntity::GetLineWidth() const { return BarLineWidth(parent_); }

QList<XOptimizeDemandEntity*> XOptimizeDemandEntity::GetDemandByText(const QString& text)
{
    QList<XOptimizeDemandEntity*> rows;
    // The new rows have neither a job id nor a parent yet, so their line width is the fallback
    // until SetParent is called.
    for (const XOptimizeBarTextRow& row : ReadOptimizeBarText(text, 45.0))
        rows.append(new XOptimizeDemandEntity(qav::core::NULL_STRING, row.length, row.amound, row.beginAngle,
                                              row.endAngle));
    return rows;
}

// Both branches list lower left, lower right, upper right, upper left; BarCutLeft relies on this
// order when it moves points 0 and 3.
void XOptimizeDemandEntity::GetPolylineVector(QVector<QVector2D>& points, int x, bool overturn) const
{
    const double w = GetLineWidth();
    const QVector2D a(float(qMax(0, x)), 0.0f);
    if (!overturn) {
        const QVector2D b(a.x() + float(length_), 0.0f);
        // The end angle is mirrored because it is measured from the other end of the piece. With
        // length 1000, width 60, both angles 45 and x 0, the outline is (0, 0), (1000, 0), (940,
        // 60), (60, 60).
        points << a << b << BarPointAt(b, 180.0 - endAngle_, w) << BarPointAt(a, beginAngle_, w);
        return;
    }
    // Here the full length is laid off on the upper edge, starting from its left corner. The same
    // piece turned over gives (0, 0), (880, 0), (940, 60), (-60, 60), so the upper edge starts
    // left of x.
    const QVector2D c = BarPointAt(a, 180.0 - beginAngle_, w);
    const QVector2D d(c.x() + float(length_), float(w));
    const QVector2D e = BarPointAt(d, endAngle_ - 180.0, -w);
    points << a << e << d << c;
}

QString XOptimizeDemandEntity::ToString()
{
    // Six significant digits show an angle clamped to the single-precision 0.1 as "0.1", without
    // its rounding tail.
    return QStringLiteral("长度：") + QString::number(length_) + QStringLiteral("，数量：") + QString::number(amound_)
        + QStringLiteral("，角度1：") + QString::number(beginAngle_, 'g', 6) + QStringLiteral("，角度2：")
        + QString::number(endAngle_, 'g', 6);
}

} // namespace qav::entity::produce
