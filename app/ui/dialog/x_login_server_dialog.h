// Sign-in to the cloud service centre with the user's phone and a verification code.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"

class QLabel;
class QPushButton;
class QTimer;

namespace qav::ui::custom {
class XLineEdit;
}

namespace qav::ui::dialog {

// Signs the current user in to the service centre (the server key is stored encoded in the
// user's row) or out (the key is emptied); either asks for a restart, which the dispatcher
// carries out, and only once the row was really written.
class XLoginServerDialog : public XBaseDialog
{
    Q_OBJECT
public:
    explicit XLoginServerDialog(QWidget* parent);
    ~XLoginServerDialog() override;

    bool GetIsRestart() const { return isRestart; }
    QString GetMessage() const;

public slots:
    void SendCode(bool checked = false);
    void Login(bool checked = false);
    void ExitServer(bool checked = false);
    void Complete(bool checked = false);
    void Timeout();

private:
    void ShowLoginState(bool isLoginServer);
    bool WriteServerKey(const QString& encodedKey);

    QTimer* timer = nullptr;
    int seconds = 0;
    bool isRestart = false;
    QLabel* phoneLabel = nullptr;
    QPushButton* sendCodeBtn = nullptr;
    QLabel* codeLabel = nullptr;
    qav::ui::custom::XLineEdit* codeEdit = nullptr;
    QLabel* msgLabel = nullptr;
    QPushButton* loginBtn = nullptr;
    QPushButton* exitBtn = nullptr;
    QPushButton* completeBtn = nullptr;
};

} // namespace qav::ui::dialog
