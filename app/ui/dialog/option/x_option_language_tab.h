// The language tab of the option dialog's environment page.
#pragma once
#include "api_cpp/ui/dialog/x_option_base_tab.h"

namespace qav::ui::custom {
class XComboBox;
}

namespace qav::ui::dialog {

// Chooses the user's language; the choice is stored and written to the client file at once and
// takes effect after a restart.
class XOptionLanguageTab : public XOptionBaseTab
{
    Q_OBJECT
public:
    explicit XOptionLanguageTab(QWidget* parent);
    ~XOptionLanguageTab() override;

    qav::ui::custom::XComboBox* GetLanguageBox() const { return languageBox; }

public slots:
    void LanguageCBoxChanged(int index);

private:
    qav::ui::custom::XComboBox* languageBox = nullptr;
};

} // namespace qav::ui::dialog
