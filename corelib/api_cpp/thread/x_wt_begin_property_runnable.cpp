// The job that evaluates one nested window type while its owner is evaluated.
#include "api_cpp/thread/x_wt_begin_property_runnable.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"

namespace qav {

XWtBeginPropertyRunnable::XWtBeginPropertyRunnable(qav::entity::doorwindow::XWindowTypeEntity* windowType)
    : windowType_(windowType)
{
}

XWtBeginPropertyRunnable::~XWtBeginPropertyRunnable() = default;

void XWtBeginPropertyRunnable::run()
{
    if (windowType_)
        windowType_->BeginProperty(info_);
}

} // namespace qav
