// The transparent overlay painted over a GL widget after every frame.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QWidget>

namespace qav::ui::custom {

class XOpenGLWidget;

// A sibling laid over the GL widget that paints its 2-D feedback (origin, handles, selection
// frame, polar line, snap marker) with QPainter, without touching the GL context. Mouse events
// pass through it to the GL widget.
class QAV_CORE_API XOpenglDrawWidget : public QWidget
{
    Q_OBJECT
public:
    XOpenglDrawWidget(XOpenGLWidget* glWidget, QWidget* parent);
    ~XOpenglDrawWidget() override;

public slots:
    void OnDraw();
    void OnResizeGL(const QRect& geometry);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    XOpenGLWidget* glWidget_ = nullptr; // not owned
};

} // namespace qav::ui::custom
