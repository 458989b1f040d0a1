// The window design view's sub window types and polyline conversions. (Being built: the bodies below do nothing yet.)
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"

namespace qav::ui::custom {

void XOpenglEs20Widget::BeginCreateSubWindowType(const QString& polylineId, const QString& windowTypeId, const QString& name,
                                                 const QVector3D& basePoint)
{
    Q_UNUSED(polylineId);
    Q_UNUSED(windowTypeId);
    Q_UNUSED(name);
    Q_UNUSED(basePoint);
}

void XOpenglEs20Widget::BeginPolylineToWt()
{
}

void XOpenglEs20Widget::BeginPolylineToSlab()
{
}

} // namespace qav::ui::custom
