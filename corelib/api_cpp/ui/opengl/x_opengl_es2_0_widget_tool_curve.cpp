// The window design view's curve (bend) and arc tools. (Being built: the bodies below do nothing yet.)
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"

namespace qav::ui::custom {

void XOpenglEs20Widget::BeginCreateCurve(OperationSource source, const QVector3D& p)
{
    Q_UNUSED(source);
    Q_UNUSED(p);
}

void XOpenglEs20Widget::BeginCreateArc(OperationSource source, const QVector3D& p)
{
    Q_UNUSED(source);
    Q_UNUSED(p);
}

} // namespace qav::ui::custom
