// The question form.
#pragma once
#include "api_cpp/other/x_info.h"
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QString>

namespace qav::ui::custom {
class XLineEdit;
class XTextEdit;
}

namespace qav::ui::dialog {

// Sends a question or remark with contact details to the cloud service; the service's answer is
// left in GetInfo for the dispatcher to show.
class XSubmitQuestionsDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSubmitQuestionsDialog(QString enterpriseName, QString usersName, QWidget* parent);
    ~XSubmitQuestionsDialog() override;

    qav::core::XInfo& GetInfo() { return info; }
    qav::ui::custom::XTextEdit* GetContentEdit() const { return contentEdit; }
    qav::ui::custom::XLineEdit* GetContactEdit() const { return contactEdit; }

public slots:
    void Yes(bool checked);
    void No(bool checked);

private:
    qav::core::XInfo info;
    QString enterpriseName;
    QString usersName;
    qav::ui::custom::XTextEdit* contentEdit = nullptr;
    qav::ui::custom::XLineEdit* contactEdit = nullptr;
};

} // namespace qav::ui::dialog
