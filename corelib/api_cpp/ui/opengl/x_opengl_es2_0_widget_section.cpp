// The window design view's section preview: a cut line drawn across the window type, and the
// cross-section of every placed material along it as a black-line picture in an image dialog.
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/dialog/x_image_dialog.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QMatrix4x4>
#include <QPainter>
#include <QPixmap>
#include <QVector2D>
#include <algorithm>
#include <cmath>

namespace qav::ui::custom {

using namespace qav::core;

namespace {

// Settings of the preview picture: width and height in pixels, margin in model units.
constexpr int SECTION_WIDTH = 700;
constexpr int SECTION_HEIGHT = 701;
constexpr int SECTION_MARGIN = 702;

struct XSectionSegment
{
    QVector2D from;
    QVector2D to;
};

// The stretch of the cut between two lines square to it: line 1 through the start (q1 -> o), line 2
// through the end (q2 -> u). A negative side value lies outside, beyond that line.
struct XSectionStretch
{
    QVector2D q1, o, q2, u;
};

// Clips a segment to the stretch; false when nothing of it lies inside (or a side is undefined).
// A replaced end is the crossing of the segment's line with the boundary line (2 decimals).
bool ClipToStretch(const XSectionStretch& s, XSectionSegment& seg)
{
    double s1L = 0, s1M = 0, s2L = 0, s2M = 0;
    XInfo info;
    if (!XGeometricTool::GetSide(s.q1, s.o, seg.from, s1L, info, 6)
        || !XGeometricTool::GetSide(s.q1, s.o, seg.to, s1M, info, 6)
        || !XGeometricTool::GetSide(s.q2, s.u, seg.from, s2L, info, 6)
        || !XGeometricTool::GetSide(s.q2, s.u, seg.to, s2M, info, 6))
        return false;
    const XSectionSegment original = seg;
    auto cut = [&original](const QVector2D& p, const QVector2D& q, QVector2D& end) {
        bool onFirst = false;
        bool onSecond = false;
        return XGeometricTool::IsLineIntersect2D(original.from, original.to, p, q, end, onFirst, onSecond, 2);
    };
    if (s1L < 0) {
        if (s1M < 0 || !cut(s.q1, s.o, seg.from))
            return false;
        if (s2M < 0 && !cut(s.q2, s.u, seg.to))
            return false;
    } else if (s2L < 0) {
        if (s2M < 0 || !cut(s.q2, s.u, seg.from))
            return false;
        if (s1M < 0 && !cut(s.q1, s.o, seg.to))
            return false;
    } else if (s1M < 0) {
        if (!cut(s.q1, s.o, seg.to))
            return false;
    } else if (s2M < 0) {
        if (!cut(s.q2, s.u, seg.to))
            return false;
    }
    return true;
}

} // namespace

void XOpenglEs20Widget::BeginSectionPreview(OperationSource source, const QVector3D& p)
{
    if (!windowType)
        return;
    const bool fix = source == MousePress || source == TypedInput;
    const bool move = source == MouseMove || source == MouseMoveShift;
    switch (operationStep) {
    case 0:
        PromptFirstPoint(true);
        operationStep = 1;
        return;
    case 1:
        if (move || fix) {
            sectionStartPoint = p;
            sectionEndPoint = p;
        }
        if (fix) {
            inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10012), XOpenglUserInputWidget::Point);
            XInfo info(XLanguageContentType(10012));
            emit SendCommandMsg(info);
            operationStep = 2;
        } else if (source == Cancel) {
            StateSwitch(Select);
        }
        break;
    case 2:
        if (source == MouseMove) {
            sectionEndPoint = p;
        } else if (source == MouseMoveShift) {
            sectionEndPoint = GetSectionAxisPoint(p);
        } else if (fix) {
            // The line as the cursor left it: a typed or clicked point does not move the end.
            if (XGeometricTool::GetVector3dEqual(sectionStartPoint, sectionEndPoint, 2)) {
                XInfo info(XLanguageContentType(10432));
                emit SendCommandMsg(info);
                break;
            }
            ShowSectionPreview();
            StateSwitch(Select);
        } else if (source == Cancel) {
            StateSwitch(Select);
        }
        break;
    default: break;
    }
    isAuxiliaryBufferDirty = true;
}

// The end on the axis direction from the start nearest to the cursor, at the cursor's distance.
// The angle is compared to 2 decimals, so a cursor at 45 degrees counts as horizontal whatever the
// last bit of the arithmetic says.
QVector3D XOpenglEs20Widget::GetSectionAxisPoint(const QVector3D& p) const
{
    const QVector3D& a = sectionStartPoint;
    const float d = float(XGeometricTool::GetDistance3D(a, p));
    const double angle = XGeometricTool::Round(XGeometricTool::GetAngle(a.toVector2D(), p.toVector2D()), 2);
    if (angle <= 45 || angle >= 315)
        return QVector3D(a.x() + d, a.y(), a.z());
    if (angle < 135)
        return QVector3D(a.x(), a.y() + d, a.z());
    if (angle <= 225)
        return QVector3D(a.x() - d, a.y(), a.z());
    return QVector3D(a.x(), a.y() - d, a.z());
}

bool XOpenglEs20Widget::DrawSectionPreview(QPixmap& pixmap) const
{
    auto& config = qav::service::ui::XUiConfigService::GetService();
    const QSize size = config.GetSize(SECTION_WIDTH, SECTION_HEIGHT);
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    const double margin = config.GetIntVal(SECTION_MARGIN);
    const QVector3D a = sectionStartPoint;
    const QVector3D b = sectionEndPoint;
    QVector<QVector3D> points;
    GetSectionVerticesByMaterial(points, {a, b, QVector3D(a.x(), a.y(), a.z() - 1000)});
    if (points.size() < 2)
        return false;

    // The cut line from the origin along B - A; the depth turns into the x, y plane.
    QMatrix4x4 transform;
    transform.rotate(90, b - a);
    transform.translate(-a);
    XSectionStretch stretch;
    stretch.o = QVector2D(0, 0);
    stretch.u = (b - a).toVector2D();
    const QVector3D o3(stretch.o), u3(stretch.u);
    stretch.q1 = XGeometricTool::GetPointByRotate3D(o3, u3, XCA_Z, 90, 1000).toVector2D();
    stretch.q2 = XGeometricTool::GetPointByRotate3D(u3, o3, XCA_Z, 90, 1000).toVector2D();

    QVector<XSectionSegment> kept;
    bool firstKept = false;
    for (int i = 0; i + 1 < points.size(); i += 2) {
        XSectionSegment seg{transform.map(points.at(i)).toVector2D(), transform.map(points.at(i + 1)).toVector2D()};
        if (!ClipToStretch(stretch, seg))
            continue;
        firstKept = firstKept || i == 0;
        kept.append(seg);
    }
    if (kept.isEmpty())
        return false;

    // The box starts from the first segment when it survived, from A (the origin) otherwise.
    const QVector2D start = firstKept ? kept.first().from : QVector2D(0, 0);
    double minX = start.x(), maxX = start.x(), minY = start.y(), maxY = start.y();
    for (const XSectionSegment& seg : qAsConst(kept)) {
        for (const QVector2D& v : {seg.from, seg.to}) {
            minX = std::min(minX, double(v.x()));
            maxX = std::max(maxX, double(v.x()));
            minY = std::min(minY, double(v.y()));
            maxY = std::max(maxY, double(v.y()));
        }
    }
    const double w = std::min(size.width() / (maxX - minX + 2 * margin), size.height() / (maxY - minY + 2 * margin));
    if (!std::isfinite(w) || w <= 0)
        return false;

    pixmap = QPixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.scale(1, -1);
    painter.translate((margin - minX) * w, -(maxY + margin) * w);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    for (const XSectionSegment& seg : qAsConst(kept))
        painter.drawLine(int(seg.from.x() * w), int(seg.from.y() * w), int(seg.to.x() * w), int(seg.to.y() * w));
    return true;
}

void XOpenglEs20Widget::ShowSectionPreview()
{
    QPixmap pixmap;
    if (!DrawSectionPreview(pixmap))
        return;
    if (!sectionPreviewDialog) {
        sectionPreviewDialog = new qav::ui::dialog::XImageDialog(nullptr, false);
        sectionPreviewDialog->setWindowTitle(XLanguage::Tr(QList<XLanguageContentType>{1412, 790}));
    }
    sectionPreviewDialog->SetPixmap(pixmap);
    sectionPreviewDialog->show();
    sectionPreviewDialog->raise();
}

void XOpenglEs20Widget::AppendSectionPreviewLine(QVector<XOpenglVerticesItem*>& items) const
{
    if (operationStep != 2)
        return;
    auto* line = new XOpenglVerticesItem(Lines, GetOpenglParam()->highlightColor, nullptr);
    line->AppendVertices(sectionStartPoint);
    line->AppendVertices(sectionEndPoint);
    items.append(line);
}

void XOpenglEs20Widget::ReleaseSectionPreview()
{
    delete sectionPreviewDialog;
    sectionPreviewDialog = nullptr;
}

} // namespace qav::ui::custom
