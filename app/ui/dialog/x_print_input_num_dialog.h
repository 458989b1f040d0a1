// Asks how many copies to print.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QString>

namespace qav::ui::custom {
class XNumberEditWidget;
}

namespace qav::ui::dialog {

// A whole number from 1 to 99999 under the given label, starting at the given quantity (raised to 1
// when lower); "确定" closes with 1, "取消" with 0.
class XPrintInputNumDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XPrintInputNumDialog(const QString& label, int num);
    ~XPrintInputNumDialog() override;

    int GetNum() const;
    qav::ui::custom::XNumberEditWidget* GetNumberEdit() const { return numberEdit_; }

public slots:
    void YesBtnClicked(bool checked);
    void NoBtnClicked(bool checked);

private:
    qav::ui::custom::XNumberEditWidget* numberEdit_ = nullptr;
};

} // namespace qav::ui::dialog
