// The interactive OpenGL widget: the 2-D overlay and the auxiliary items.
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "api_cpp/ui/opengl/x_opengl_widget.h"
#include <QPainter>

namespace qav::ui::custom {

using namespace qav::core;

namespace {
// Draws what lies on top of the scene, by two routes. UpdatePainter paints in widget pixels with
// QPainter: polar track, origin axes, handles, selection rectangle and snap marker.
// GetAuxiliaryBuffer instead builds vertex items in world coordinates: camera crosses, selection
// frame, highlighted entity and the rubber band of a move. Both read the selection, grab, snap and
// polar members that the input handling maintains, and leave them unchanged. Items appended to the
// output list pass to the caller, while temporary ones are deleted here.
QPen Pen(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(color), width, style, Qt::SquareCap, Qt::BevelJoin);
}

// A deleted entity (state 4) is neither framed nor given handles.
bool IsDeleted(const XBaseEntity* entity) { return entity->GetEntityState() == 4; }
} // namespace

QPoint XOpenGLWidget::ToScreen(const QVector3D& world) const
{
    const XOpenglParam& p = *GetOpenglParam();
    return XGeometricTool::GetSpaceScreen(p.GetPVMMatrix(), p.viewSize, world);
}

// Later calls paint over earlier ones, so the snap marker ends up on top and the base class's
// drawing at the bottom.
void XOpenGLWidget::UpdatePainter(QPainter& painter, const QSize& viewport)
{
    XOpenglFunctions::UpdatePainter(painter, viewport);
    DrawPolarTrack(painter);
    if (GetOpenglParam()->isShowOrigin) {
        DrawOriginLine(painter);
        DrawOriginText(painter);
    }
    DrawOriginTrack(painter);
    DrawOperatingPoint(painter);
    DrawSelectFrom(painter);
    DrawCatchMarker(painter);
}

void XOpenGLWidget::DrawPolarTrack(QPainter& painter)
{
    // The map is keyed by the exact float angle. Without the contains() test, value() would return
    // (0, 0) for an unknown angle and the line would aim at the top left corner.
    if (!isPolarTracking || !isPolarPoint || !polarScreenMap.contains(polarAngle))
        return;
    const XOpenglParam& p = *GetOpenglParam();
    painter.save();
    painter.setPen(Pen(QColor(0, 0, 255), p.cursorLineWidth, Qt::DashLine));
    painter.drawLine(polarBaseScreen,
                     XGeometricTool::GetPointByLine(polarBaseScreen, polarScreenMap.value(polarAngle), 2 * p.viewSize.width()));
    // Integer halving: a cursor size of 15 gives 7, so the cross spans 14 pixels.
    const int k = p.selectCursorSize / 2;
    const QPoint c = polarPointScreen;
    painter.setPen(Pen(QColor(255, 0, 0), p.cursorLineWidth));
    painter.drawLine(c + QPoint(-k, -k), c + QPoint(k, k));
    painter.drawLine(c + QPoint(k, -k), c + QPoint(-k, k));
    const QString text = XLanguage::Tr(1429) + QString::number(qRound(polarAngle), 'g', 6);
    // Subtracting the text width makes the label end 10 pixels left of the cross: with the centre
    // at x 200 and a width of 60 it runs from 130 to 190.
    painter.drawText(c.x() - painter.fontMetrics().horizontalAdvance(text) - 10, c.y(), text);
    painter.restore();
}

void XOpenGLWidget::DrawCatchMarker(QPainter& painter)
{
    // catchData is read only after isCaught has been checked, and only point snaps get a marker.
    if (!isCatchEntity || !isCaught || catchData->catchType != CatchPoint)
        return;
    const XOpenglParam& p = *GetOpenglParam();
    // Projected again at each paint, so the marker follows its world point when the camera moves;
    // the polar track uses stored screen points instead.
    const QPoint c = ToScreen(catchData->point);
    const int k = p.selectCursorSize / 2;
    painter.save();
    painter.setPen(Pen(QColor(255, 0, 0), p.cursorLineWidth, Qt::DashLine));
    painter.drawLine(c + QPoint(-k, -k), c + QPoint(k, k));
    painter.drawLine(c + QPoint(k, -k), c + QPoint(-k, k));
    const QString text = XLanguage::Tr(catchData->title);
    painter.drawText(c.x() - painter.fontMetrics().horizontalAdvance(text) - 10, c.y(), text);
    painter.restore();
}

void XOpenGLWidget::DrawOriginLine(QPainter& painter)
{
    const XOpenglParam& p = *GetOpenglParam();
    // A size of zero or less falls back to one world unit, so the axes never collapse to a point.
    const float l = float(p.originSize > 0 ? p.originSize : 1);
    const QPoint o = ToScreen(QVector3D());
    painter.save();
    const QColor colours[3] = {Qt::red, Qt::green, Qt::blue};
    const QVector3D ends[3] = {{l, 0, 0}, {0, l, 0}, {0, 0, l}};
    for (int i = 0; i < 3; ++i) {
        painter.setPen(Pen(colours[i], p.originLineWidth));
        painter.drawLine(o, ToScreen(ends[i]));
    }
    painter.restore();
}

void XOpenGLWidget::DrawOriginText(QPainter& painter)
{
    const XOpenglParam& p = *GetOpenglParam();
    // QFont needs a positive size, so a size of 0 or less leaves the letters out while the axis
    // lines stay.
    if (p.labelFontSize <= 0)
        return;
    // Must match the length used in DrawOriginLine, or the letters leave the axis ends.
    const float l = float(p.originSize > 0 ? p.originSize : 1);
    painter.save();
    painter.setFont(QFont(QStringLiteral("微软雅黑"), p.labelFontSize));
    painter.setPen(Qt::red);
    painter.drawText(ToScreen(QVector3D(l, 0, 0)), QStringLiteral("X"));
    painter.setPen(Qt::green);
    painter.drawText(ToScreen(QVector3D(0, l, 0)), QStringLiteral("Y"));
    painter.setPen(Qt::blue);
    painter.drawText(ToScreen(QVector3D(0, 0, l)), QStringLiteral("Z"));
    painter.restore();
}

// Points a small red triangle at the world origin from the edge of the view when the origin lies
// outside it.
void XOpenGLWidget::DrawOriginTrack(QPainter& painter)
{
    const XOpenglParam& p = *GetOpenglParam();
    const QVector3D n = p.GetPVMMatrix().map(QVector3D());
    // After the perspective division the visible range is -1 to 1 on both axes; depth is not
    // considered.
    if (n.x() >= -1 && n.x() <= 1 && n.y() >= -1 && n.y() <= 1)
        return;
    const QPoint o = XGeometricTool::GetNormalizedScreen(n.toVector2D(), p.viewSize);
    const int w = p.viewSize.width();
    const int h = p.viewSize.height();
    const int x = o.x();
    const int y = o.y();
    QPolygon triangle;
    // Screen y grows downwards, so negative y is above the view. An origin beyond two edges at
    // once gets a triangle in that corner.
    if (x < 0 && y < 0) {
        triangle << QPoint(0, 0) << QPoint(0, 8) << QPoint(8, 0);
    } else if (x < 0 && y > h) {
        triangle << QPoint(0, h) << QPoint(8, h) << QPoint(0, h - 8);
    } else if (x > w && y > h) {
        triangle << QPoint(w, h) << QPoint(w, h - 8) << QPoint(w - 8, h);
    } else if (x > w && y < 0) {
        triangle << QPoint(w, 0) << QPoint(w - 8, 0) << QPoint(w, 8);
    } else {
        // Beyond one edge only, the line from the view centre to the origin gives the spot. In an
        // 800 by 600 view an origin at (1200, 300) crosses the right edge at (800, 300), giving
        // the triangle (800, 300), (792, 296), (792, 304).
        const QPointF centre(w / 2.0, h / 2.0);
        const QPointF target(x, y);
        const QPointF edges[4][2] = {{{0, 0}, {double(w), 0}}, {{0, 0}, {0, double(h)}},
                                     {{0, double(h)}, {double(w), double(h)}}, {{double(w), 0}, {double(w), double(h)}}};
        for (int e = 0; e < 4 && triangle.isEmpty(); ++e) {
            QPointF cross;
            bool onFirst = false;
            bool onSecond = false;
            // The crossing has to lie on both segments; the line extended backwards would
            // otherwise meet the opposite edge as well.
            if (!XGeometricTool::IsLineIntersectByPoint(centre, target, edges[e][0], edges[e][1], cross, onFirst, onSecond, 2)
                || !onFirst || !onSecond)
                continue;
            const int cx = qRound(cross.x());
            const int cy = qRound(cross.y());
            if (e == 0)
                triangle << QPoint(cx, 0) << QPoint(cx - 4, 8) << QPoint(cx + 4, 8);
            else if (e == 1)
                triangle << QPoint(0, cy) << QPoint(8, cy + 4) << QPoint(8, cy - 4);
            else if (e == 2)
                triangle << QPoint(cx, cy) << QPoint(cx + 4, cy - 8) << QPoint(cx - 4, cy - 8);
            else
                triangle << QPoint(cx, cy) << QPoint(cx - 8, cy - 4) << QPoint(cx - 8, cy + 4);
        }
    }
    // An origin barely out of range can round to a pixel inside the view, where no edge is
    // crossed.
    if (triangle.isEmpty())
        return;
    painter.save();
    painter.setPen(Qt::red);
    painter.setBrush(Qt::red);
    painter.drawPolygon(triangle);
    painter.restore();
}

void XOpenGLWidget::DrawOperatingPoint(QPainter& painter)
{
    XOpenglParam* p = GetOpenglParam();
    const int a = p->pointSize / 2;
    painter.save();
    // Kept at 1 or more because the handles are drawn even when the label size is 0, which QFont
    // does not accept.
    painter.setFont(QFont(QStringLiteral("微软雅黑"), qMax(1, p->labelFontSize)));
    const QPen outline = Pen(QColor(190, 190, 190), 1);
    bool first = true;
    for (XBaseEntity* selected : qAsConst(selectedEntityList)) {
        auto* entity = qobject_cast<XOpenglBaseEntity*>(selected);
        if (!entity || IsDeleted(entity))
            continue;
        QVector<XOperationPoint> handles;
        entity->GetOpenglVerticesOperationPointList(p, handles);
        for (const XOperationPoint& h : qAsConst(handles)) {
            const QPoint s = ToScreen(h.point);
            painter.setPen(outline);
            // Handle 0 has its own colour. Handles without the flag are drawn hollow, and
            // BeginPointOperation does not let them be hovered or grabbed.
            painter.setBrush(h.flag ? (h.index == 0 ? p->basePointColor : p->pointColor) : QColor(Qt::transparent));
            painter.drawRect(s.x() - a, s.y() - a, p->pointSize, p->pointSize);
            if (first) {
                painter.setPen(Qt::black);
                painter.drawText(s.x() + a + 5, s.y() + painter.fontMetrics().height(), h.info.GetInfo());
            }
        }
        // Only the first entity that is really drawn gets its handles labelled; skipped ones do
        // not use up the turn.
        first = false;
    }
    painter.setPen(outline);
    painter.setBrush(QColor(255, 0, 0));
    // Painted last so that red covers the normal squares. The positions are those stored in the
    // maps, not ones asked from the entity again.
    for (const auto* map : {&grabbedPointMap, &hoverPointMap}) {
        for (const QMap<int, QVector3D>& handles : *map) {
            for (const QVector3D& point : handles) {
                const QPoint s = ToScreen(point);
                painter.drawRect(s.x() - a, s.y() - a, p->pointSize, p->pointSize);
            }
        }
    }
    painter.restore();
}

void XOpenGLWidget::DrawSelectFrom(QPainter& painter)
{
    if (!isRangeSelecting)
        return;
    const XOpenglParam& p = *GetOpenglParam();
    // Dragging leftwards gives a dashed green rectangle, rightwards or straight down a solid blue
    // one.
    const bool crossing = rangeEnd.x() < rangeStart.x();
    painter.save();
    painter.setPen(Pen(p.selectCursorColor, p.cursorLineWidth, crossing ? Qt::DashLine : Qt::SolidLine));
    painter.setBrush(crossing ? QColor(0, 255, 0, 100) : QColor(0, 0, 255, 100));
    // Width and height carry a sign: from (100, 50) to (40, 90) they are -60 and 40.
    painter.drawRect(rangeStart.x(), rangeStart.y(), rangeEnd.x() - rangeStart.x(), rangeEnd.y() - rangeStart.y());
    painter.restore();
}

// Rebuilds the items from the current state on each call and appends them to the list without
// clearing it.
void XOpenGLWidget::GetAuxiliaryBuffer(QVector<XOpenglVerticesItem*>& items)
{
    XOpenglParam* p = GetOpenglParam();
    if (p->isShowEyeAndCentre) {
        auto* eye = new XOpenglVerticesItem(qav::core::Lines, QColor(255, 0, 0, 255), nullptr);
        eye->AppendVertices(p->eye - QVector3D(200, 0, 0))->AppendVertices(p->eye + QVector3D(200, 0, 0));
        eye->AppendVertices(p->eye - QVector3D(0, 200, 0))->AppendVertices(p->eye + QVector3D(0, 200, 0));
        auto* centre = new XOpenglVerticesItem(qav::core::Lines, QColor(0, 0, 255, 255), nullptr);
        centre->AppendVertices(p->centre - QVector3D(250, 0, 0))->AppendVertices(p->centre + QVector3D(250, 0, 0));
        centre->AppendVertices(p->centre - QVector3D(0, 250, 0))->AppendVertices(p->centre + QVector3D(0, 250, 0));
        items << eye << centre;
    }
    if (!selectedEntityList.isEmpty())
        BeginRectRange(items);
    if (highlightEntity) {
        QVector<XOpenglVerticesItem*> vertices;
        QVector<XOpenglTexturesItem*> textures;
        XInfo info;
        // The flag sits in the parameters shared by the whole widget, so it is raised for this one
        // call only; left on, later entity builds would see it too.
        p->isHighlight = true;
        const bool ok = highlightEntity->GetOpenglVerticesAndTexturesList(p, vertices, textures, info);
        p->isHighlight = false;
        if (ok) {
            items += vertices;
        } else {
            emit SendCommandMsg(info);
            // After a failure the vertices built so far are not handed over, so they are freed
            // here. Textures are freed in both cases, as the highlight uses none.
            qDeleteAll(vertices);
        }
        qDeleteAll(textures);
    }
    // Only in step 2 has BeginMove2D stored the base point of the running move.
    if (state == Move && operationStep == 2) {
        auto* band = new XOpenglVerticesItem(qav::core::Lines, nullptr);
        band->AppendVertices(moveBasePoint)->AppendVertices(p->cursorWorld);
        items.append(band);
    }
}

// Merges the bounds of the selected entities into one box and draws it with open edges, showing
// only the corners.
void XOpenGLWidget::BeginRectRange(QVector<XOpenglVerticesItem*>& items)
{
    QVector<float> box;
    for (XBaseEntity* selected : qAsConst(selectedEntityList)) {
        auto* entity = qobject_cast<XOpenglBaseEntity*>(selected);
        if (!entity || IsDeleted(entity))
            continue;
        QVector<XOpenglVerticesItem*> vertices;
        QVector<XOpenglTexturesItem*> textures;
        XInfo info;
        if (!entity->GetOpenglVerticesAndTexturesList(GetOpenglParam(), vertices, textures, info))
            emit SendCommandMsg(info);
        for (const XOpenglVerticesItem* item : qAsConst(vertices)) {
            const QVector<float> b = item->GetMinAndMax();
            if (b.size() != 6)
                continue;
            // The first bounds are taken whole; starting from zeros would stretch the box to the
            // origin.
            if (box.isEmpty()) {
                box = b;
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                // Entries 0 to 2 are the minima and 3 to 5 the maxima. In x, 0 to 10 merged with
                // -2 to 8 gives -2 to 10.
                box[k] = qMin(box[k], b[k]);
                box[k + 3] = qMax(box[k + 3], b[k + 3]);
            }
        }
        qDeleteAll(vertices);
        qDeleteAll(textures);
    }
    if (box.isEmpty())
        return;
    const float lz = box[2];
    const float hz = box[5];
    const auto face = [&](float z) {
        return QVector<QVector3D>{{box[0], box[1], z}, {box[3], box[1], z}, {box[3], box[4], z}, {box[0], box[4], z}};
    };
    QVector<QVector<QVector3D>> faces{face(lz)};
    // The tolerance is relative: z 1000 and 1000.005 give about 500, which is below 1000, so one
    // face is enough. If one z is 0, the other must be 0 too to count as flat.
    const bool flat = qAbs(lz - hz) * 100000.0f <= qMin(qAbs(lz), qAbs(hz));
    if (!flat)
        faces.append(face(hz));
    auto* item = new XOpenglVerticesItem(qav::core::Lines, nullptr);
    item->SetCreateEntity(nullptr);
    // Draws the first and last tenth of an edge: with length 100, 0 to 10 and 90 to 100.
    // Coinciding corners give no stroke.
    const auto bracket = [item](const QVector3D& a, const QVector3D& b) {
        const double h = double((b - a).length());
        const double l = h / 10.0;
        if (l <= 0)
            return;
        item->AppendVertices(a)->AppendVertices(XGeometricTool::GetPointByLine3D(a, b, l));
        item->AppendVertices(XGeometricTool::GetPointByLine3D(a, b, h - l))->AppendVertices(b);
    };
    for (const QVector<QVector3D>& f : qAsConst(faces)) {
        for (int i = 0; i < 4; ++i)
            bracket(f[i], f[(i + 1) % 4]);
    }
    if (!flat) {
        // Both faces list their corners in the same order, so equal indices are joined by an
        // upright edge.
        for (int j = 0; j < 4; ++j)
            bracket(faces[0][j], faces[1][j]);
    }
    // A box shrunk to a single point yields no strokes, and the unused item is freed instead of
    // handed over.
    if (item->IsEmpty())
        delete item;
    else
        items.append(item);
}

} // namespace qav::ui::custom
