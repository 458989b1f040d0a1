// The window design view's section preview. (Being built: the bodies below do nothing yet.)
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"

namespace qav::ui::custom {

void XOpenglEs20Widget::BeginSectionPreview(OperationSource source, const QVector3D& p)
{
    Q_UNUSED(source);
    Q_UNUSED(p);
}

} // namespace qav::ui::custom
