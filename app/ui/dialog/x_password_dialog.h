// Change of the default login password after the first login.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qav::ui::dialog {

// Offers an account that the cloud service has just created to replace its default password (the
// phone number); the new password goes to the service as its MD5 digest.
class XPasswordDialog : public XBaseDialog
{
    Q_OBJECT
public:
    explicit XPasswordDialog(QWidget* parent);
    ~XPasswordDialog() override;

    QString GetMessage() const;

public slots:
    void Yes(bool checked = false);
    void No(bool checked = false);

private:
    QLineEdit* newPasswordEdit = nullptr;
    QLineEdit* confirmEdit = nullptr;
    QLabel* msgLabel = nullptr;
    QPushButton* yesBtn = nullptr;
    QPushButton* noBtn = nullptr;
};

} // namespace qav::ui::dialog
