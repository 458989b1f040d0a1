// Base of the dedicated worker threads of the views.
#include "api_cpp/thread/x_base_thread.h"
#include "api_cpp/service/ui/x_ui_config_service.h"

namespace qav::thread {

XBaseThread::XBaseThread(QObject* parent)
    : QThread(parent), uiConfigService_(&qav::service::ui::XUiConfigService::GetService())
{
}

XBaseThread::~XBaseThread() = default;

bool XBaseThread::InitData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    return false;
}

bool XBaseThread::SaveData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    return false;
}

} // namespace qav::thread
