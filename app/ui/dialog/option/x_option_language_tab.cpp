// The language tab of the option dialog's environment page.
#include "ui/dialog/option/x_option_language_tab.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "x_application.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace qav::ui::dialog {

using qav::core::XLanguage;
using qav::ui::custom::XComboBox;

// Offers two languages and applies a choice in one slot: it updates the application object and the
// config service, saves the client file and then asks for a restart. The running dialog isn't
// retranslated here.
XOptionLanguageTab::XOptionLanguageTab(QWidget* parent) : XOptionBaseTab(XLanguage::Tr(143), parent)
{
    auto* layout = new QHBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    languageBox = new XComboBox(this);
    languageBox->addItem(QStringLiteral("中文"), 0);
    languageBox->addItem(QStringLiteral("English"), 1);
    // The stored value is used as an index, while the slot stores the item's data. Each item's
    // data must therefore equal its position, as 0 and 1 do.
    languageBox->setCurrentIndex(uiConfigService->GetIntVal(17));
    form->addRow(new QLabel(XLanguage::Tr(19), this), languageBox);
    connect(languageBox, &XComboBox::SendActivated, this, &XOptionLanguageTab::LanguageCBoxChanged);
}

XOptionLanguageTab::~XOptionLanguageTab() = default;

void XOptionLanguageTab::LanguageCBoxChanged(int index)
{
    Q_UNUSED(index)
    if (sender() != languageBox)
        return;
    const int language = languageBox->currentData().toInt();
    X_APPLICATION.languageType = language;
    uiConfigService->SetVal(17, language);
    // The next start reads the language from the client file before any window opens.
    X_APPLICATION.SaveConfig();
    // Only a request: the option dialog notes it and asks the user after OK.
    emit Restart();
}

} // namespace qav::ui::dialog
