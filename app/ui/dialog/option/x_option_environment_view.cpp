// The environment page of the option dialog: basic settings of the program.
#include "ui/dialog/option/x_option_environment_view.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/dialog/x_option_base_tab.h"

namespace qav::ui::dialog {

XOptionEnvironmentView::XOptionEnvironmentView(QWidget* parent) : XOptionBaseView(parent)
{
    SetTitle(qav::core::XLanguage::Tr(14));
}

XOptionEnvironmentView::~XOptionEnvironmentView() = default;

void XOptionEnvironmentView::Add(XOptionBaseTab* tab)
{
    AddTab(tab);
    tabs << tab;
}

} // namespace qav::ui::dialog
