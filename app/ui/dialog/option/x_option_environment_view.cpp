// The environment page of the option dialog: basic settings of the program.
#include "ui/dialog/option/x_option_environment_view.h"
#include "api_cpp/other/x_language.h"
#include "ui/dialog/option/x_option_basic_tab.h"
#include "ui/dialog/option/x_option_batch_optimize_tab.h"
#include "ui/dialog/option/x_option_language_tab.h"
#include "x_application.h"

namespace qav::ui::dialog {

// Creates the basic and language tabs, adds the batch optimisation tab when bit 0x2 of the module
// flags is set, and passes each through Add so the tabs list follows tab order. Flags 0x1 give two
// tabs, 0x3 give three.
XOptionEnvironmentView::XOptionEnvironmentView(QWidget* parent) : XOptionBaseView(parent)
{
    SetTitle(qav::core::XLanguage::Tr(14));
    Add(new XOptionBasicTab(nullptr));
    Add(new XOptionLanguageTab(nullptr));
    if (X_APPLICATION.moduleFlags & 0x2)
        Add(new XOptionBatchOptimizeTab(nullptr));
}

XOptionEnvironmentView::~XOptionEnvironmentView() = default;

void XOptionEnvironmentView::Add(XOptionBaseTab* tab)
{
    AddTab(tab);
    tabs << tab;
}

} // namespace qav::ui::dialog
