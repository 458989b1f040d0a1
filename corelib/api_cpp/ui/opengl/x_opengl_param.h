// The view parameters that every drawable operation reads.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QColor>
#include <QFont>
#include <QHash>
#include <QMatrix4x4>
#include <QPoint>
#include <QSize>
#include <QSizeF>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

class QObject;

namespace qav::ui::custom {

// Everything a drawing needs to know about the view it is drawn into: drawing and dimension style,
// lighting, camera and matrices, viewport, scene bounds and the cursor with its pick ray and pick
// box. A plain value record: each GL view owns one, drawables read it through a pointer.
class QAV_CORE_API XOpenglParam
{
public:
    // Number of steps in which an arc is drawn.
    static const int ArcAccuracy = 30;

    XOpenglParam();

    QColor clearColor = QColor(255, 255, 255);
    bool isHighlight = false;
    QColor borderColor = QColor(0, 0, 0);
    QColor materialLineColor = QColor(0, 0, 0);
    QColor highlightColor = QColor(255, 0, 0);
    QColor highlightEntityColor = QColor(255, 0, 0);
    double highlightLineWidth = 2.0;
    double materialLineWidth = 2.0;
    double wheelZoomFactor = 0.1;
    double reservedFactor = 1.0;
    double lineWidth = 1.0;
    double dashLength = 2.0; // length of the dashes of hole outlines
    int originSize = 100;
    bool isShowOrigin = true;
    double originLineWidth = 1.0;
    int animationFrameCount = 30;
    int labelFontSize = 10;
    int showType = 0;
    QColor plainMaterialColor = QColor(255, 255, 255);
    bool isShowHidden = true;
    int hiddenAlpha = 10;
    int reservedCount = 100;
    int selectCursorSize = 20;
    int selectCursorLineStyle = int(Qt::SolidLine);
    double cursorLineWidth = 1.0;
    QColor selectCursorColor;
    QColor pointColor;
    QColor basePointColor;
    int pointSize = 10;
    QColor reservedColor;
    QColor catchPointColor;
    double polarIncrementAngle = 45.0;
    QVector<double> polarAdditionalAngles;
    double tagExtendLength = 25.0;
    double tagStartOffset = 20.0;
    double tagArrowSize = 25.0;
    int tagArrowStyle = 0; // 0 cones, any other value ticks
    double tagLineWidth = 1.0;
    double tagDefaultOffset = -200.0;
    int tagDecimals = 2;
    QColor tagTextColor;
    QFont tagFont;
    double tagTextGap = 10.0;
    // Model units a pixel of a dimension text's texture takes (its texture is 128 pixels high): a
    // picture that frames more than one hand raises it to keep its texts as large as one hand's.
    double tagTextScale = 1.0;
    float lightOn = 0.0f;
    QVector3D lightPosition = QVector3D(0, 0, 500);
    float ambientStrength = 0.5f;
    float diffuseStrength = 0.8f;
    float specularStrength = 0.7f;
    double contrast = 0.5;
    double scale = 1.0;
    double xAngle = 0.0;
    double yAngle = 0.0;
    double xTranslation = 0.0;
    double yTranslation = 0.0;
    double reservedDistance = 100.0;
    bool isShowNormals = false;
    bool isShowLightPosition = true;
    bool isShowEyeAndCentre = false;
    bool isShowHorizon = true;
    QColor horizonColor = QColor(0, 0, 0, 50);
    QSize viewSize;
    QVector<float> sceneBounds;
    float sceneExtent = 0.0f;
    QPoint cursorPos;
    QVector2D cursorNormalized;
    QVector3D cursorWorld;
    QVector3D rayNear;
    QVector3D rayFar;
    QVector<QVector3D> pickBox = QVector<QVector3D>(8);
    QMatrix4x4 modelMatrix;
    QMatrix4x4 viewMatrix;
    QMatrix4x4 projectionMatrix;
    float fieldOfView = 30.0f;
    QHash<QObject*, QMatrix4x4> assemblyMatrices;
    QVector3D eye = QVector3D(0, 0, 1);
    QVector3D centre = QVector3D(0, 0, -1);
    QVector3D up = QVector3D(0, 1, 0);
    double eyeDistance = 0.0;
    QSizeF viewWorldSize;
    bool isOrtho = true;
    bool reservedFlag = true;
    double sectionDashLength = 2.0;
    // The window type's luminance, copied in and out by the window type with its other view values.
    float luminance = 1.3f;

    QMatrix4x4 GetPVMMatrix() const { return projectionMatrix * viewMatrix * modelMatrix; }
    void UpdateViewMatrix();
    // Corners of the pick box (selectCursorSize pixels on each side of the cursor) in normalised
    // device coordinates, kept just inside the view.
    QVector2D GetLTSelectCursorPoint() const;
    QVector2D GetRBSelectCursorPoint() const;
    // Appends the four pixel corners of the drawn pick rectangle (half size selectCursorSize / 2).
    void GetSelectRect(QVector<QPoint>& corners) const;

    // The shared steps of snapping: a world point through the projection-view-model matrix, with
    // or without the division by w; whether a projected point lies in the pick box (edges included);
    // whether a projected segment touches the pick box; the pick box as a polygon LT, RT, RB, LB.
    QVector2D Project(const QVector3D& world, bool divideByW) const;
    bool IsInPickBox(const QVector2D& projected) const;
    bool IsSegmentInPickBox(const QVector2D& a, const QVector2D& b) const;
    QVector<QVector2D> GetPickBoxPolygon() const;
};

} // namespace qav::ui::custom
