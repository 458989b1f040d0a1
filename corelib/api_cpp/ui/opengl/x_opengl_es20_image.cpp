// Off-screen renderer of a window type into a picture.
#include "api_cpp/ui/opengl/x_opengl_es20_image.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_info.h"
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QScreen>

namespace qav::ui::custom {

using qav::entity::doorwindow::XStraightLineEntity;

XOpenglEs20Image::XOpenglEs20Image(QScreen* screen) : XOpenglFunctions(nullptr), screen(screen) {}

XOpenglEs20Image::~XOpenglEs20Image()
{
    if (context && context->isValid())
        context->doneCurrent();
}

bool XOpenglEs20Image::MakeCurrent(qav::core::XInfo& info)
{
    if (!context) {
        surface = std::make_unique<QOffscreenSurface>(screen);
        surface->create();
        context = std::make_unique<QOpenGLContext>();
        if (screen)
            context->setScreen(screen);
        if (!context->create()) {
            info = qav::core::XInfo(QStringLiteral("XOpenglEs20Image: the OpenGL context cannot be created"));
            info.SetError();
            return false;
        }
    }
    if (!surface->isValid() || !context->makeCurrent(surface.get())) {
        info = qav::core::XInfo(QStringLiteral("XOpenglEs20Image: the off-screen surface cannot be used"));
        info.SetError();
        return false;
    }
    initializeOpenGLFunctions();
    return true;
}

bool XOpenglEs20Image::GetImage(QImage& image, const QSize& size, qav::core::XInfo& info)
{
    if (!windowType) {
        info = qav::core::XInfo(QStringLiteral("XOpenglEs20Image: no window type to draw"));
        info.SetError();
        return false;
    }
    if (size.isEmpty()) {
        info = qav::core::XInfo(QStringLiteral("XOpenglEs20Image: empty picture size"));
        info.SetError();
        return false;
    }
    if (!MakeCurrent(info))
        return false;
    bool drawn = false;
    {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        format.setSamples(0);
        QOpenGLFramebufferObject frame(size, format);
        if (frame.isValid() && frame.bind()) {
            QOpenGLPaintDevice device(size);
            QPainter painter(&device);
            Draw(painter, size);
            painter.end();
            frame.release();
            image = frame.toImage();
            drawn = !image.isNull();
        }
    }
    context->doneCurrent();
    if (!drawn) {
        info = qav::core::XInfo(QStringLiteral("XOpenglEs20Image: the frame buffer cannot be drawn"));
        info.SetError();
    }
    return drawn;
}

// World x to the right and y upwards, fitted with a margin of a twentieth of the picture.
void XOpenglEs20Image::Draw(QPainter& painter, const QSize& size) const
{
    const XOpenglParam* param = GetOpenglParam();
    painter.fillRect(QRect(QPoint(0, 0), size), param->clearColor);
    QList<QLineF> lines;
    QRectF bounds;
    for (qav::core::XBaseEntity* sub : windowType->GetSubList(true, false)) {
        auto* line = qobject_cast<XStraightLineEntity*>(sub);
        if (!line)
            continue;
        const QVector3D a = line->GetBasePoint();
        const QVector3D b = line->GetEndPoint();
        lines.append(QLineF(a.x(), a.y(), b.x(), b.y()));
        const QRectF box = QRectF(lines.last().p1(), lines.last().p2()).normalized();
        bounds = bounds.isNull() ? box : bounds.united(box);
    }
    if (lines.isEmpty())
        return;
    const double margin = qMin(size.width(), size.height()) / 20.0;
    const double extent = qMax(qMax(bounds.width(), bounds.height()), 1e-9);
    const double scale = (qMin(size.width(), size.height()) - 2 * margin) / extent;
    const QPointF centre = bounds.center();
    auto toPicture = [&](const QPointF& p) {
        return QPointF(size.width() / 2.0 + (p.x() - centre.x()) * scale,
                       size.height() / 2.0 - (p.y() - centre.y()) * scale);
    };
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(param->borderColor, param->lineWidth, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& line : lines)
        painter.drawLine(toPicture(line.p1()), toPicture(line.p2()));
}

} // namespace qav::ui::custom
