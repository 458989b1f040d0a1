// The about box.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"

class QLabel;

namespace qav::ui::dialog {

// Shows the logo, the product line, the program version, the maker and the rights notice.
class XAboutDialog : public XBaseDialog
{
    Q_OBJECT
public:
    explicit XAboutDialog(QWidget* parent);
    ~XAboutDialog() override;

    QLabel* GetVersionLabel() const { return versionLabel; }

public slots:
    void Yes(bool checked);

private:
    QLabel* versionLabel = nullptr;
};

} // namespace qav::ui::dialog
