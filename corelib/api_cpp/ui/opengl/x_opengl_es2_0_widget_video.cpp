// The window design view's animation frames and video export. (Being built: the bodies below do nothing yet.)
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"

namespace qav::ui::custom {

void XOpenglEs20Widget::RefreshAnimationFrame()
{
}

void XOpenglEs20Widget::OnErrorOccurredByAnimationVideoProcess(QProcess::ProcessError error)
{
    Q_UNUSED(error);
}

} // namespace qav::ui::custom
