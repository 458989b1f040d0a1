// A paint device that records what is drawn on it, so tests assert geometry as numbers.
#pragma once
#include <QBrush>
#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QVector>
#include <memory>

class XRecordingPaintEngine;

// Logs lines, rectangles, ellipses, pies, polygons, paths, texts and pixmaps in device coordinates (the
// painter's transform applied), each with the pen, brush and font in force when it was drawn.
class XRecordingPaintDevice : public QPaintDevice
{
public:
    struct Line { QLineF line; QPen pen; };
    struct Rect { QRectF rect; QPen pen; QBrush brush; };
    // A pie: its centre, the rectangle of its full circle, start and span in degrees (counter-clockwise).
    struct Pie { QPointF centre; QRectF rect; double startDegrees; double spanDegrees; QBrush brush; };
    struct Polygon { QPolygonF points; QPen pen; QBrush brush; };
    // A text with the start of its baseline and its advance. The runs Qt splits one drawn text
    // into (by script) are joined again.
    struct Text { QPointF position; QString text; QPen pen; QFont font; qreal width; };
    // A path that is no pie (polylines drawn as paths, ellipses): its points in order.
    struct Path { QPolygonF points; QPen pen; };
    // A drawn pixmap or image: the rectangle it was stretched to and its own size in pixels.
    struct Pixmap { QRectF target; QSize size; };

    XRecordingPaintDevice(int width, int height, int dpi = 96);
    ~XRecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override;

    void Clear();
    // The texts in drawing order.
    QStringList Texts() const;
    // The first recorded text equal to `text`, or null.
    const Text* FindText(const QString& text) const;

    QVector<Line> lines;
    QVector<Rect> rects;
    QVector<Pie> pies;
    QVector<Polygon> polygons;
    QVector<Text> texts;
    QVector<Path> paths;
    QVector<Pixmap> pixmaps;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int width_;
    int height_;
    int dpi_;
    std::unique_ptr<XRecordingPaintEngine> engine_;
};
