// The window design view's context menu actions and draw-mode test pattern. (Being built: the bodies below do nothing yet.)
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"

namespace qav::ui::custom {

void XOpenglEs20Widget::RightTriggered(QAction* action)
{
    Q_UNUSED(action);
}

void XOpenglEs20Widget::TestDrawMode(QVector<XOpenglVerticesItem>& items)
{
    Q_UNUSED(items);
}

} // namespace qav::ui::custom
