// The login dialog of start-up: cloud sign-in, edition, consent, remembering and skipping.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QString>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace qav::entity::basics {
class XUsersEntity;
}

namespace qav::ui::dialog {

// Signs the user in at the cloud service with a login name and password or with a phone and a
// verification code, or skips to the personal edition on the local database. The edition, the
// modules, the consent and the remembered login live in the application object, which keeps them
// in its encrypted client state file; a remembered login keeps only the password's digest.
class XLoginDialog : public XBaseDialog
{
    Q_OBJECT
public:
    explicit XLoginDialog(QWidget* parent);
    ~XLoginDialog() override;

    // The signed-in user (the caller takes it over), null until a login succeeded and after a skip.
    qav::entity::basics::XUsersEntity* GetUsersEntity();
    // Shows the module labels of the application's module flags.
    void ShowFunctionLabels();

    QString GetMessage() const;

public slots:
    // "登录": a login chosen by the user clears an earlier skip choice and signs in.
    void Yes(bool checked = false);
    // "跳过": with consent, remembers the choice and starts the personal edition.
    void Skip(bool checked = false);
    void Timeout();
    void SendCode(bool checked = false);
    void Config(bool checked = false);

private:
    void BuildWidgets();
    QWidget* BuildForm();
    void Replay();
    void Login(bool skipping);
    bool SignIn();
    qav::entity::basics::XUsersEntity* LoadPersonalUsers(const QMap<QString, QVariant>& reply);
    qav::entity::basics::XUsersEntity* LoadEnterpriseUsers(const QString& usersId);
    void Remember(const QString& secret);
    void ShowMessage(const QString& text);
    void OpenDocument(const QString& anchor);

    qav::entity::basics::XUsersEntity* users = nullptr;
    QString rememberLoginName;
    // The remembered digest, sent as it is while the password field keeps it untouched.
    QString rememberLoginPassword;
    bool isRememberMe = false;
    bool isAgree = false;
    bool isSendCode = false;
    bool isRememberedSecret = false;
    QTimer* timer = nullptr;
    int seconds = 0;

    QLabel* moduleLabels[5] = {};
    QRadioButton* enterpriseRadio = nullptr;
    QRadioButton* personalRadio = nullptr;
    QButtonGroup* editionGroup = nullptr;
    QLineEdit* loginNameEdit = nullptr;
    QLineEdit* passwordEdit = nullptr;
    QPushButton* sendCodeBtn = nullptr;
    QCheckBox* rememberCheck = nullptr;
    QCheckBox* agreeCheck = nullptr;
    QLabel* msgLabel = nullptr;
    QPushButton* configBtn = nullptr;
    QPushButton* privacyBtn = nullptr;
    QPushButton* disclaimerBtn = nullptr;
    QPushButton* loginBtn = nullptr;
    QPushButton* skipBtn = nullptr;
};

} // namespace qav::ui::dialog
