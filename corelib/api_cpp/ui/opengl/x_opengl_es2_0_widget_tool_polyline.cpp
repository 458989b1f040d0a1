// The window design view's polyline and separator tools. (Being built: the bodies below do nothing yet.)
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"

namespace qav::ui::custom {

void XOpenglEs20Widget::BeginCreatePolyline(OperationSource source, const QVector3D& point, const QList<QVariant>& values)
{
    Q_UNUSED(source);
    Q_UNUSED(point);
    Q_UNUSED(values);
}

void XOpenglEs20Widget::BeginCreatePostByPolyline(OperationSource source)
{
    Q_UNUSED(source);
}

} // namespace qav::ui::custom
