// The user centre.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QTimer>

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace qav::service::basics {
class XUsersService;
}
namespace qav::service::customer {
class XEnterpriseService;
}
namespace qav::service::network {
class XLoginNetworkService;
class XUserNetworkService;
}
namespace qav::ui::custom {
class XLineEdit;
class XTabWidget;
}

namespace qav::ui::dialog {

// The signed-in user's account, enterprises and privileges in one window: name, login name and
// password change on the cloud service (a new password confirmed by a verification code), and the
// switch between service-centre login and the personal edition, which takes a restart.
class XUserCenterDialog : public XBaseDialog
{
    Q_OBJECT
public:
    explicit XUserCenterDialog(QWidget* parent);
    ~XUserCenterDialog() override;

    bool GetIsRestart() const { return isRestart; }

    // Widgets for the tests and for the owner.
    qav::ui::custom::XTabWidget* GetTabWidget() const { return tabWidget; }
    qav::ui::custom::XLineEdit* GetNameEdit() const { return nameEdit; }
    qav::ui::custom::XLineEdit* GetLoginNameEdit() const { return loginNameEdit; }
    qav::ui::custom::XLineEdit* GetPhoneEdit() const { return phoneEdit; }
    qav::ui::custom::XLineEdit* GetVeriCodeEdit() const { return veriCodeEdit; }
    qav::ui::custom::XLineEdit* GetNewPasswordEdit() const { return newPasswordEdit; }
    QPushButton* GetSendCodeButton() const { return sendCodeButton; }
    QPushButton* GetYesButton() const { return yesButton; }
    QPushButton* GetNoButton() const { return noButton; }
    QPushButton* GetLoginServerButton() const { return loginServerButton; }
    QPushButton* GetExitServerButton() const { return exitServerButton; }
    QLabel* GetHintLabel() const { return hintLabel; }
    const QList<QWidget*>& GetAccountWidgets() const { return accountWidgets; }
    QGridLayout* GetPrivilegesGrid() const { return privilegesGrid; }
    QWidget* GetEnterpriseTab() const { return enterpriseTab; }

public slots:
    void Yes(bool checked);
    void No(bool checked);
    void SendCode(bool checked);
    void Timeout();
    void OnLoginServer(bool checked);
    void OnExitServer(bool checked);

private:
    QString GetCreatedEnterpriseName() const;
    QString GetAdministratorName() const;
    QWidget* BuildInfoTab();
    QWidget* BuildEnterpriseTab();
    QWidget* BuildPrivilegesTab();
    void ApplyServerState();
    void ShowHint(const QString& text);
    // The restart question with `text`; true when the user chose "确定".
    static bool AskRestart(const QString& text);

    qav::service::basics::XUsersService* usersService;
    qav::service::customer::XEnterpriseService* enterpriseService;
    qav::service::network::XLoginNetworkService* loginNetworkService;
    qav::service::network::XUserNetworkService* userNetworkService;

    qav::ui::custom::XTabWidget* tabWidget = nullptr;
    qav::ui::custom::XLineEdit* nameEdit = nullptr;
    qav::ui::custom::XLineEdit* loginNameEdit = nullptr;
    qav::ui::custom::XLineEdit* phoneEdit = nullptr;
    qav::ui::custom::XLineEdit* veriCodeEdit = nullptr;
    qav::ui::custom::XLineEdit* newPasswordEdit = nullptr;
    QPushButton* sendCodeButton = nullptr;
    QPushButton* yesButton = nullptr;
    QPushButton* noButton = nullptr;
    QPushButton* loginServerButton = nullptr;
    QPushButton* exitServerButton = nullptr;
    QLabel* hintLabel = nullptr;
    QList<QWidget*> accountWidgets;
    QGridLayout* privilegesGrid = nullptr;
    QWidget* enterpriseTab = nullptr;

    QTimer timer;
    int remainingSeconds = 0;
    bool isRestart = false;
};

} // namespace qav::ui::dialog
