// The schematic picture of a bar cutting pattern: every piece as wide as its label.
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace qav::entity::produce {

using qav::core::XFormatTool;
using qav::core::XGeometricTool;

namespace {
// Narrows (or widens) a four-point polygon so that the part between its left and its right end is
// as wide as `label`; returns the x where the label starts and adds the change to `labelShift`.
int FitToLabel(QPolygon& polygon, const QFontMetrics& metrics, const QString& label, int& labelShift)
{
    // Slanted ends take room from the label, so the usable width runs from the inner left corner
    // to the inner right corner.
    const int left = qMax(polygon.at(0).x(), polygon.at(3).x());
    const int inner = qMin(polygon.at(1).x(), polygon.at(2).x());
    // Positive when the piece is wider than its label. From 100 to 300 with a label of 80, delta
    // is 120: the right corners move 120 to the left, and `labelShift` passes the same 120 on to
    // whatever is drawn next. A negative delta widens the piece.
    const int delta = inner - left - metrics.horizontalAdvance(label);
    polygon[1].rx() -= delta;
    polygon[2].rx() -= delta;
    labelShift += delta;
    return left;
}

void ShiftX(QPolygon& polygon, int dx)
{
    // A positive `dx` moves the polygon to the left, matching the sign of `labelShift`.
    for (QPoint& point : polygon)
        point.rx() -= dx;
}
} // namespace

// Draws the pieces from left to right and then the offcut, each closed up to its label's width,
// and crops the picture after the last shape. Two shifts add up on the way: `mergeShift` in bar
// units for collapsed runs and `labelShift` in pixels for the fitted widths.
QPixmap XOptimizeResultEntity::GetSawingPixmap(int height)
{
    if (!GetParent()) {
        X_LOG_INFO << QStringLiteral("未设置父对象");
        return QPixmap();
    }
    if (GetParent()->GetLineWidth() <= 0) {
        X_LOG_INFO << QStringLiteral("型材宽度不大于0，无法绘制下料图");
        return QPixmap();
    }
    QVector<QVector2D> bar;
    if (height <= 0 || !GetBarOutline(bar) || bar.size() < 4)
        return QPixmap();
    QVector2D min;
    QVector2D max;
    XGeometricTool::GetMinAndMaxPoint(bar, min, max, true);
    const double boxWidth = double(max.x()) - double(min.x());
    const double boxHeight = double(max.y()) - double(min.y());
    if (boxHeight <= 0 || boxWidth <= 0) {
        X_LOG_INFO << QStringLiteral("型材宽度或长度不大于0，无法绘制下料图");
        return QPixmap();
    }
    // Keeps the bar's proportions: a box of 6000 by 100 at height 40 gives 2400 pixels.
    const int width = int(height * (boxWidth / boxHeight));
    if (width <= 0)
        return QPixmap();
    QPixmap pixmap(width, height);
    if (pixmap.isNull())
        return QPixmap();
    pixmap.fill(Qt::white);
    // Leaves a tenth free as margin; in the same example 2400 / 6000 * 0.9 is 0.36 pixels per
    // unit, so the bar is 36 of 40 pixels high.
    const double scale = width / boxWidth * 0.9;

    QPainter painter(&pixmap);
    painter.translate(0, height * 0.95);
    QFont font = painter.font();
    // A font's pixel size must be above 0, which a height of 1 would miss after truncation.
    font.setPixelSize(qMax(1, int(height * 0.8)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    const QFontMetrics metrics(font);

    // Must start at 0, because GetSawingList leaves it alone without merging and for an empty
    // pattern.
    int mergeShift = 0;
    const QList<XOptimizeSawingEntity*> drawn = GetSawingList(GetParent()->GetIsMergeSawing(), mergeShift);
    int labelShift = 0;
    // Painter y grows downwards from the moved origin, so the negative value puts the text above
    // it.
    const int baseline = int(-height * 0.1);
    int right = width;
    // The order matters: each shape is shifted by the width changes of all those drawn before it.
    for (const XOptimizeSawingEntity* sawing : drawn) {
        const XOptimizeDemandEntity* demand = GetParent()->GetDemandById(sawing->GetDemandId());
        // A piece without a demand row has neither outline nor colour and is left out.
        if (!demand)
            continue;
        QVector<QVector2D> outline;
        demand->GetPolylineVector(outline, sawing->GetMergeLeftTo(), sawing->GetIsOverturn());
        QPolygon polygon;
        XGeometricTool::PolylineVectorToQPolygon(outline, polygon, scale, true);
        // Must precede FitToLabel, which reads the final left edge for the text and then adds this
        // piece's own change.
        ShiftX(polygon, labelShift);
        QString label = XFormatTool::FormatDouble(demand->GetBeginAngle(), 1) + QLatin1Char('-')
            + QString::number(demand->GetLength());
        if (sawing->GetMergeAmound() >= 2)
            label += QLatin1Char('*') + QString::number(sawing->GetMergeAmound());
        label += QLatin1Char('-') + XFormatTool::FormatDouble(demand->GetEndAngle(), 1);
        const int left = FitToLabel(polygon, metrics, label, labelShift);
        painter.setBrush(QBrush(demand->GetQColor(), Qt::SolidPattern));
        painter.drawPolygon(polygon, Qt::OddEvenFill);
        painter.drawText(left, baseline, label);
        right = qMax(polygon.at(1).x(), polygon.at(2).x());
    }

    painter.setBrush(Qt::NoBrush);
    // An offcut exactly as long as the accepted length is not drawn.
    if (GetOddmentsLength() > GetParent()->GetAcceptOddmentsLength()) {
        QVector<QVector2D> outline;
        GetOddmentsPolylineVector(outline);
        // The offcut outline comes from true positions, while merged runs were collapsed, so it
        // has to move left by the same length to join the last piece.
        for (QVector2D& point : outline)
            point.setX(point.x() - float(mergeShift));
        const QString label =
            XFormatTool::FormatDouble(XGeometricTool::GetAngle(outline.at(0), outline.at(1), outline.at(3)), 1)
            + QLatin1Char('-') + QString::number(GetOddmentsLength()) + QLatin1Char('-')
            + XFormatTool::FormatDouble(XGeometricTool::GetAngle(outline.at(1), outline.at(2), outline.at(0)), 1);
        QPolygon polygon;
        XGeometricTool::PolylineVectorToQPolygon(outline, polygon, scale, true);
        ShiftX(polygon, labelShift);
        const int left = FitToLabel(polygon, metrics, label, labelShift);
        painter.drawPolygon(polygon, Qt::OddEvenFill);
        painter.drawText(left, baseline, label);
        right = qMax(polygon.at(1).x(), polygon.at(2).x());
    }
    // Painting has to end before the pixmap is copied. The extra 1 keeps the pixel column of the
    // right border.
    painter.end();
    return pixmap.copy(0, 0, right + 1, height);
}

} // namespace qav::entity::produce
