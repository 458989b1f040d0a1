// The view parameters that every drawable operation reads.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QColor>
#include <QFont>
#include <QMatrix4x4>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

namespace qav::ui::custom {

// Colours, widths and dimension settings of a view, its projection, view and model matrices, the
// pick box around the cursor (normalised device coordinates) and the cursor's pick ray. Plain data:
// the views fill it, the drawables read it; no GL context is needed.
class QAV_CORE_API XOpenglParam
{
public:
    // Number of steps in which an arc is drawn.
    static const int ArcAccuracy = 30;

    XOpenglParam();

    QMatrix4x4 GetPVMMatrix() const { return projection * view * model; }
    // Corners of the pick box, each coordinate clamped inside -0.9999 .. 0.9999.
    QVector2D GetLTSelectCursorPoint() const;
    QVector2D GetRBSelectCursorPoint() const;
    // Centre and half size of the pick box in normalised device coordinates.
    void SetSelectCursor(const QVector2D& centre, const QVector2D& halfSize);

    // The shared steps of snapping: a world point through the projection-view-model matrix, with
    // or without the division by w; whether a projected point lies in the pick box (edges included);
    // whether a projected segment touches the pick box; the pick box as a polygon LT, RT, RB, LB.
    QVector2D Project(const QVector3D& world, bool divideByW) const;
    bool IsInPickBox(const QVector2D& projected) const;
    bool IsSegmentInPickBox(const QVector2D& a, const QVector2D& b) const;
    QVector<QVector2D> GetPickBoxPolygon() const;

    QMatrix4x4 projection;
    QMatrix4x4 view;
    QMatrix4x4 model;

    QColor entityColor = QColor(0, 0, 0, 255);
    bool isShowHiddenEntity = true; // hidden entities are drawn faded
    int hiddenEntityAlpha = 10;
    bool isHighlight = false;
    QColor highlightColor = QColor(255, 0, 0);
    double lineWidth = 1.0;
    double highlightLineWidth = 2.0;
    double dashLength = 2.0; // length of the dashes of hole outlines
    double tagLineWidth = 1.0;
    double tagStartOffset = 20.0;
    double tagExtensionLength = 25.0;
    double arrowSize = 25.0;
    int arrowStyle = 0; // 0 cones, any other value ticks
    int tagDecimals = 0;
    QFont tagFont;
    QColor tagTextColor = QColor(0, 0, 0);
    double textGap = 10.0;
    double tagOffsetDistance = -200.0;
    int selectedPointSize = 10;
    QColor selectCursorColor = QColor(0, 0, 255);
    QColor catchColor;

    // The cursor's pick ray (world coordinates) and its crossing with the XOY plane.
    QVector3D nearPoint;
    QVector3D farPoint;
    QVector3D xoyPoint;

private:
    QVector2D cursor_;
    QVector2D cursorHalfSize_ = QVector2D(0.01f, 0.01f);
};

} // namespace qav::ui::custom
