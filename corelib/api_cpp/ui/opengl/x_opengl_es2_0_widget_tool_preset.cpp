// The window design view's parametric outline presets. (Being built: the bodies below do nothing yet.)
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"

namespace qav::ui::custom {

void XOpenglEs20Widget::BeginCreateRectByPolyline()
{
}

void XOpenglEs20Widget::BeginCreateRightTriangleByPolyline()
{
}

void XOpenglEs20Widget::BeginCreateTrapezoidByPolyline()
{
}

void XOpenglEs20Widget::BeginCreateSemicircleByPolyline()
{
}

void XOpenglEs20Widget::BeginCreateCircularByPolyline()
{
}

void XOpenglEs20Widget::BeginCreateCircularSquareByPolyline()
{
}

} // namespace qav::ui::custom
