// The window design view's dimension tag tools. (Being built: the bodies below do nothing yet.)
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"

namespace qav::ui::custom {

void XOpenglEs20Widget::BeginCreateTagLine(OperationSource source, const QVector3D& p)
{
    Q_UNUSED(source);
    Q_UNUSED(p);
}

void XOpenglEs20Widget::BeginCreateTagAngleAndArcLength(OperationSource source, const QVector3D& p)
{
    Q_UNUSED(source);
    Q_UNUSED(p);
}

void XOpenglEs20Widget::BeginCreateTagRadius(OperationSource source, const QVector3D& p)
{
    Q_UNUSED(source);
    Q_UNUSED(p);
}

} // namespace qav::ui::custom
