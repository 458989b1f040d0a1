// The animation data of one window type: its parsed "f_anim" records and the frame rate.
#include "api_cpp/tool/x_animation_function_tool.h"
#include <QtGlobal>

namespace qav::core {

XAnimationFunctionTool::XAnimationFunctionTool(qav::entity::doorwindow::XWindowTypeEntity* windowType, int frameRate)
    : windowType_(windowType)
{
    SetFrame(frameRate);
}

void XAnimationFunctionTool::SetFrame(int frameRate) { frame_ = qBound(MIN_FRAME, frameRate, MAX_FRAME); }

} // namespace qav::core
