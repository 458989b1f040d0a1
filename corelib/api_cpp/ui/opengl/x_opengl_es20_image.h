// Off-screen renderer of a window type into a picture.
#pragma once
#include "api_cpp/ui/opengl/x_opengl_functions.h"
#include <QImage>
#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QScreen;

namespace qav::core {
class XInfo;
}
namespace qav::entity::doorwindow {
class XWindowTypeEntity;
}

namespace qav::ui::custom {

// Draws a window type into a frame buffer of an off-screen OpenGL context and hands back the
// picture. So far it draws the window type's straight lines, fitted into the picture with a margin,
// in the border colour and default line width of its view parameters on their clear colour.
class QAV_CORE_API XOpenglEs20Image : public XOpenglFunctions
{
public:
    // The context is made for the given screen; null is the default screen.
    explicit XOpenglEs20Image(QScreen* screen = nullptr);
    ~XOpenglEs20Image() override;

    // Only the pointer is kept; the caller keeps the window type alive while drawing.
    void SetWindowTypeEntity(qav::entity::doorwindow::XWindowTypeEntity* entity) { windowType = entity; }
    // False, with the reason in `info`, when there is no window type or the drawing fails.
    bool GetImage(QImage& image, const QSize& size, qav::core::XInfo& info);

private:
    bool MakeCurrent(qav::core::XInfo& info);
    void Draw(QPainter& painter, const QSize& size) const;

    QScreen* screen = nullptr;
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    qav::entity::doorwindow::XWindowTypeEntity* windowType = nullptr; // not owned
};

} // namespace qav::ui::custom
