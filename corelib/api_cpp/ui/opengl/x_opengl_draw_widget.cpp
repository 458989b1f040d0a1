// The transparent overlay painted over a GL widget after every frame.
#include "api_cpp/ui/opengl/x_opengl_draw_widget.h"
#include "api_cpp/ui/opengl/x_opengl_widget.h"
#include <QPainter>

namespace qav::ui::custom {

XOpenglDrawWidget::XOpenglDrawWidget(XOpenGLWidget* glWidget, QWidget* parent) : QWidget(parent), glWidget_(glWidget)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(glWidget, &XOpenGLWidget::SendDraw, this, &XOpenglDrawWidget::OnDraw);
    connect(glWidget, &XOpenGLWidget::SendResizeGL, this, &XOpenglDrawWidget::OnResizeGL);
}

XOpenglDrawWidget::~XOpenglDrawWidget() = default;

void XOpenglDrawWidget::OnDraw() { update(); }

void XOpenglDrawWidget::OnResizeGL(const QRect& geometry)
{
    setGeometry(geometry);
    // Laid over the GL widget inside their common parent; a GL widget without a parent keeps
    // its overlay hidden rather than opening it as a window of its own.
    if (parentWidget())
        show();
    raise();
}

void XOpenglDrawWidget::paintEvent(QPaintEvent*)
{
    if (!glWidget_)
        return;
    QPainter painter(this);
    glWidget_->UpdatePainter(painter, size());
}

} // namespace qav::ui::custom
