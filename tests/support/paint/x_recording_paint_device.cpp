// A paint device that records what is drawn on it.
#include "paint/x_recording_paint_device.h"
#include <QLineF>
#include <QImage>
#include <QPaintEngine>
#include <QPixmap>
#include <QPainterPath>
#include <QtMath>

// Feeds every drawing call of a painter into the device's lists.
class XRecordingPaintEngine : public QPaintEngine
{
public:
    // AllFeatures tells QPainter to emulate nothing, so shapes arrive in the painter's own
    // coordinates and each draw method has to apply transform_ itself. The device owns this
    // engine; device_ only points back.
    explicit XRecordingPaintEngine(XRecordingPaintDevice* device) : QPaintEngine(QPaintEngine::AllFeatures), device_(device) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // QPainter passes changes, not the whole state. Only the flagged parts may be read, and the
    // others keep their last values, ready to be copied into each record.
    void updateState(const QPaintEngineState& state) override
    {
        const QPaintEngine::DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            pen_ = state.pen();
        if (flags & DirtyBrush)
            brush_ = state.brush();
        if (flags & DirtyFont)
            font_ = state.font();
        if (flags & DirtyTransform)
            transform_ = state.transform();
    }

    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            device_->lines.append({transform_.map(lines[i]), pen_});
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            device_->lines.append({transform_.map(QLineF(lines[i])), pen_});
    }
    void drawRects(const QRectF* rects, int count) override
    {
        // mapRect returns an upright box: a 10 x 20 rectangle turned by 90 degrees is recorded as
        // 20 x 10, and one turned by 45 degrees as the box around it.
        for (int i = 0; i < count; ++i)
            device_->rects.append({transform_.mapRect(rects[i]), pen_, brush_});
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            device_->rects.append({transform_.mapRect(QRectF(rects[i])), pen_, brush_});
    }
    // An open polyline goes to paths without a brush, since it encloses nothing. The other modes
    // go to polygons, whose closing edge is implied: the first point is not repeated.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon.append(transform_.map(points[i]));
        if (mode == PolylineMode)
            device_->paths.append({polygon, pen_});
        else
            device_->polygons.append({polygon, pen_, brush_});
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        QVector<QPointF> converted;
        for (int i = 0; i < count; ++i)
            converted.append(QPointF(points[i]));
        // The other overload does the mapping, so the points must be passed on unmapped.
        drawPolygon(converted.constData(), count, mode);
    }
    void drawPath(const QPainterPath& path) override
    {
        const QPainterPath mapped = transform_.map(path);
        if (!RecordPie(mapped)) {
            QPolygonF points;
            // Curve elements include their control points, so not every recorded point lies on the
            // outline: an ellipse gives 13 points, one move and four curves of three.
            for (int i = 0; i < mapped.elementCount(); ++i)
                points.append(QPointF(mapped.elementAt(i)));
            device_->paths.append({points, pen_});
        }
    }
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override
    {
        const QPointF position = transform_.map(p);
        // Only the latest text is a candidate for joining: the new run must share its baseline and
        // start where it ends. After a text at x 10 with width 30, a run at 40.3 is joined and one
        // at 41 starts a new entry. The joined entry keeps the position, pen and font of its first
        // run.
        if (!device_->texts.isEmpty()) {
            XRecordingPaintDevice::Text& last = device_->texts.last();
            if (qAbs(last.position.y() - position.y()) < 0.01 && qAbs(last.position.x() + last.width - position.x()) < 0.5) {
                last.text += textItem.text();
                last.width += textItem.width();
                return;
            }
        }
        device_->texts.append({position, textItem.text(), pen_, font_, textItem.width()});
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF&) override
    {
        // The size is that of the whole pixmap, even when only a part of it is drawn; the source
        // rectangle is not recorded.
        device_->pixmaps.append({transform_.mapRect(target), pixmap.size()});
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override
    {
        device_->pixmaps.append({transform_.mapRect(target), image.size()});
    }

private:
    // A pie is a path that starts at its centre, runs out along a radius, along an arc and back:
    // the centre is its first point, the radius the distance to the second.
    bool RecordPie(const QPainterPath& path)
    {
        if (path.elementCount() < 3 || !path.elementAt(0).isMoveTo() || !path.elementAt(1).isLineTo())
            return false;
        const QPointF centre = path.elementAt(0);
        const QPointF first = path.elementAt(1);
        const double radius = QLineF(centre, first).length();
        const QPointF last = path.elementAt(path.elementCount() - 1);
        // The path must return to its centre. The tolerance grows with the radius, as rounding
        // does: 1e-6 up to radius 1, 5e-4 at radius 500.
        if (radius <= 0 || QLineF(last, centre).length() > 1e-6 * qMax(1.0, radius))
            return false;
        // Device y grows downward, so the angle is negated: a first point straight above the
        // centre gives 90, not -90.
        const double start = -qRadiansToDegrees(qAtan2(first.y() - centre.y(), first.x() - centre.x()));
        // The span: the angle swept to the last arc point, counter-clockwise on screen.
        const QPointF end = path.elementAt(path.elementCount() - 2);
        // The last element is the way back to the centre, so the arc ends at the one before it.
        // With start 90 and an end at 0 the difference is -90, which the loop turns into 270.
        double span = -qRadiansToDegrees(qAtan2(end.y() - centre.y(), end.x() - centre.x())) - start;
        while (span < 0)
            span += 360.0;
        // With just three elements there is no arc: the end is the first point itself and the span
        // stays 0.
        if (span < 1e-9 && path.elementCount() > 3) // a full circle ends where it began
            span = 360.0;
        device_->pies.append({centre, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                              start < 0 ? start + 360.0 : start, span, brush_});
        return true;
    }

    XRecordingPaintDevice* device_;
    QPen pen_;
    QBrush brush_;
    QFont font_;
    QTransform transform_;
};

XRecordingPaintDevice::XRecordingPaintDevice(int width, int height, int dpi)
    : width_(width), height_(height), dpi_(dpi), engine_(std::make_unique<XRecordingPaintEngine>(this))
{
}

// Defined here because unique_ptr needs the complete engine type to delete it, and the header only
// declares it.
XRecordingPaintDevice::~XRecordingPaintDevice() = default;

// Every painter gets the same engine, so records pile up over several paintings until Clear().
QPaintEngine* XRecordingPaintDevice::paintEngine() const { return engine_.get(); }

void XRecordingPaintDevice::Clear()
{
    lines.clear();
    rects.clear();
    pies.clear();
    polygons.clear();
    texts.clear();
    paths.clear();
    pixmaps.clear();
}

QStringList XRecordingPaintDevice::Texts() const
{
    QStringList list;
    for (const Text& text : texts)
        list.append(text.text);
    return list;
}

// The match is against whole joined texts. The pointer leads into the texts list, so recording
// another text or calling Clear() can leave it dangling.
const XRecordingPaintDevice::Text* XRecordingPaintDevice::FindText(const QString& text) const
{
    for (const Text& recorded : texts) {
        if (recorded.text == text)
            return &recorded;
    }
    return nullptr;
}

int XRecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return width_;
    case PdmHeight: return height_;
    // Derived from the pixels so that size and resolution agree: 960 pixels at 96 dpi are 254 mm.
    // The dpi must not be 0.
    case PdmWidthMM: return qRound(width_ * 25.4 / dpi_);
    case PdmHeightMM: return qRound(height_ * 25.4 / dpi_);
    case PdmNumColors: return 0x7fffffff;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return dpi_;
    case PdmDevicePixelRatio: return 1;
    // Qt divides this value by the same scale, so it reads as a ratio of exactly 1.0.
    case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}
