// The section editing tab of the option dialog's view page.
#include "ui/dialog/option/x_option_material_section_tab.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::XLanguage;
using qav::ui::custom::XNumberEditWidget;

// Builds a tab around a single number editor and keeps it tied to setting 600. The constructor
// reads the setting into the editor, and each Changed signal leads to WidgetChanged, which writes
// the new number straight back. There is no apply step, so closing the dialog has nothing left to
// save.
XOptionMaterialSectionTab::XOptionMaterialSectionTab(QWidget* parent) : XOptionBaseTab(XLanguage::Tr(1411), parent)
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    layout->addLayout(left, 0);
    layout->addLayout(right, 0);
    auto* group = new QGroupBox(QStringLiteral("常用参数"), this);
    left->addWidget(group);
    auto* groupLayout = new QVBoxLayout(group);
    dashLengthEdit = new XNumberEditWidget(XLanguage::Tr({35, 74}), 999999, 1, 1, 0.1,
                                           uiConfigService->GetDoubleVal(600), group);
    // Connected after the editor has received its stored value, so filling it in cannot trigger a
    // write.
    connect(dashLengthEdit, &XNumberEditWidget::Changed, this, &XOptionMaterialSectionTab::WidgetChanged);
    groupLayout->addWidget(dashLengthEdit);
    groupLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

XOptionMaterialSectionTab::~XOptionMaterialSectionTab() = default;

// sender() is null when this is called directly rather than through a signal; nothing is stored
// then.
void XOptionMaterialSectionTab::WidgetChanged()
{
    if (sender() == dashLengthEdit)
        uiConfigService->SetVal(600, dashLengthEdit->GetDoubleValue());
}

} // namespace qav::ui::dialog
