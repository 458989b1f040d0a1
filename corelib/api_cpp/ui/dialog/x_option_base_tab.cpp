// One tab of settings in the option dialog.
#include "api_cpp/ui/dialog/x_option_base_tab.h"
#include "api_cpp/service/ui/x_ui_config_service.h"

namespace qav::ui::dialog {

namespace {
// The two overloads let the constructor store a plain pointer whether GetService() returns a
// pointer or a reference; the compiler picks the fitting one.
template <typename T>
T* AsPointer(T* service)
{
    return service;
}
template <typename T>
T* AsPointer(T& service)
{
    return &service;
}
} // namespace

XOptionBaseTab::XOptionBaseTab(const QString& title, QWidget* parent)
    : QWidget(parent), uiConfigService(AsPointer(qav::service::ui::XUiConfigService::GetService())), title_(title)
{
}

XOptionBaseTab::~XOptionBaseTab() = default;

// Does nothing by default, so a tab that does not override it adds no work when its page is saved.
void XOptionBaseTab::Save() {}

} // namespace qav::ui::dialog
