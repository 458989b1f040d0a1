// Asks the tempering area and label of a sheet material.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QString>

namespace qav::ui::custom {
class XNumberEditWidget;
class XStringEditWidget;
}

namespace qav::ui::dialog {

// A number from 0.1 to 99999 with one decimal and a text of at most 100 characters, under the given
// captions; "确定" closes with 1, "取消" with 0.
class XTemperingConfigurationDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XTemperingConfigurationDialog(const QString& numLabel, double num, const QString& strLabel, const QString& str);
    ~XTemperingConfigurationDialog() override;

    double GetNumValue() const;
    QString GetStrValue() const;
    qav::ui::custom::XNumberEditWidget* GetNumberEdit() const { return numberEdit_; }
    qav::ui::custom::XStringEditWidget* GetTextEdit() const { return textEdit_; }

public slots:
    void YesBtnClicked(bool checked);
    void NoBtnClicked(bool checked);

private:
    qav::ui::custom::XNumberEditWidget* numberEdit_ = nullptr;
    qav::ui::custom::XStringEditWidget* textEdit_ = nullptr;
};

} // namespace qav::ui::dialog
