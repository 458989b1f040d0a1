// The login dialog of start-up: cloud sign-in, edition, consent, remembering and skipping.
#include "ui/dialog/x_login_dialog.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/network/x_md5.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_aes.h"
#include "core/x_network.h"
#include "service/network/x_login_network_service.h"
#include "ui/dialog/x_login_config_dialog.h"
#include "x_application.h"
#include "x_url_opener.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace qav::ui::dialog {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::basics::XUsersEntity;

namespace {
// The module bits in the order of the module labels.
constexpr int MODULE_BITS[5] = {0x01, 0x02, 0x04, 0x10, 0x20};
constexpr int MODULE_TEXTS[5] = {1316, 61, 1200, 1084, 1430};
constexpr int COUNT_DOWN_SECONDS = 60;
} // namespace

XLoginDialog::XLoginDialog(QWidget* parent) : XBaseDialog(parent)
{
    setObjectName(QStringLiteral("loginDialog"));
    setMinimumWidth(400);
    setWindowTitle(XLanguage::Tr({392, 519}));
    SetHelpType(2);
    setWindowIcon(QIcon(QStringLiteral(":/img/smallLogo_512.png")));
    auto& app = qav::X_APPLICATION;
    if (app.isRememberMe) {
        rememberLoginName = app.rememberLoginName;
        rememberLoginPassword = app.rememberLoginPassword;
        isRememberMe = true;
    }
    isAgree = app.isAgreePolicy;
    BuildWidgets();
    if (app.GetClientType() == 1)
        personalRadio->setChecked(true);
    else if (app.GetClientType() == 2)
        enterpriseRadio->setChecked(true);
    ShowFunctionLabels();
    // The edition, and with it the persistence mode, changes at once.
    connect(editionGroup, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
            [this](QAbstractButton* button, bool checked) {
                if (checked)
                    qav::X_APPLICATION.SetClientType(button == enterpriseRadio ? 2 : 1);
            });
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &XLoginDialog::Timeout);
    // A remembered login or an earlier skip is replayed as soon as the dialog runs.
    QTimer::singleShot(0, this, &XLoginDialog::Replay);
}

XLoginDialog::~XLoginDialog()
{
    delete users;
}

void XLoginDialog::BuildWidgets()
{
    auto* grid = new QGridLayout(this);
    auto* head = new QHBoxLayout();
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logoLabel"));
    logo->setPixmap(QPixmap(QStringLiteral(":/img/transverseLogo2.png"))
                        .scaled(300, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    head->addWidget(logo);
    auto* modules = new QVBoxLayout();
    modules->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    for (int i = 0; i < 5; ++i) {
        moduleLabels[i] = new QLabel(XLanguage::Tr(MODULE_TEXTS[i]), this);
        moduleLabels[i]->setObjectName(QStringLiteral("moduleLabel%1").arg(MODULE_BITS[i]));
        modules->addWidget(moduleLabels[i]);
    }
    head->addLayout(modules);
    grid->addLayout(head, 0, 0, 1, 5);
    grid->addWidget(BuildForm(), 1, 0, 1, 5);

    configBtn = new QPushButton(XLanguage::Tr(334), this);
    privacyBtn = new QPushButton(XLanguage::Tr(811), this);
    disclaimerBtn = new QPushButton(XLanguage::Tr(812), this);
    loginBtn = new QPushButton(XLanguage::Tr(519), this);
    skipBtn = new QPushButton(XLanguage::Tr(128), this);
    loginBtn->setDefault(true);
    int column = 0;
    for (QPushButton* button : {configBtn, privacyBtn, disclaimerBtn, loginBtn, skipBtn})
        grid->addWidget(button, 7, column++);
    connect(configBtn, &QPushButton::clicked, this, &XLoginDialog::Config);
    connect(privacyBtn, &QPushButton::clicked, this,
            [this] { OpenDocument(QStringLiteral("#PrivacyId")); });
    connect(disclaimerBtn, &QPushButton::clicked, this,
            [this] { OpenDocument(QStringLiteral("#ExemptionId")); });
    connect(loginBtn, &QPushButton::clicked, this, &XLoginDialog::Yes);
    connect(skipBtn, &QPushButton::clicked, this, &XLoginDialog::Skip);
}

QWidget* XLoginDialog::BuildForm()
{
    auto* form = new QWidget(this);
    auto* grid = new QGridLayout(form);
    enterpriseRadio = new QRadioButton(XLanguage::Tr(1212), form);
    personalRadio = new QRadioButton(XLanguage::Tr(1211), form);
    editionGroup = new QButtonGroup(form);
    editionGroup->setExclusive(true);
    editionGroup->addButton(enterpriseRadio);
    editionGroup->addButton(personalRadio);
    grid->addWidget(enterpriseRadio, 0, 0);
    grid->addWidget(personalRadio, 0, 1);

    grid->addWidget(new QLabel(XLanguage::Tr({147, 941, 283}), form), 1, 0);
    loginNameEdit = new QLineEdit(rememberLoginName, form);
    loginNameEdit->setObjectName(QStringLiteral("loginNameEdit"));
    grid->addWidget(loginNameEdit, 1, 1, 1, 2);

    grid->addWidget(new QLabel(XLanguage::Tr({148, 941, 656}), form), 2, 0);
    auto* secretRow = new QWidget(form);
    auto* secretBox = new QHBoxLayout(secretRow);
    secretBox->setContentsMargins(0, 0, 0, 0);
    passwordEdit = new QLineEdit(secretRow);
    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    // The remembered digest stands in for the password until the user types another.
    passwordEdit->setText(rememberLoginPassword);
    isRememberedSecret = !rememberLoginPassword.isEmpty();
    connect(passwordEdit, &QLineEdit::textEdited, this, [this] { isRememberedSecret = false; });
    sendCodeBtn = new QPushButton(XLanguage::Tr(660), secretRow);
    sendCodeBtn->setObjectName(QStringLiteral("sendCodeBtn"));
    secretBox->addWidget(passwordEdit, 4);
    secretBox->addWidget(sendCodeBtn, 1);
    connect(sendCodeBtn, &QPushButton::clicked, this, &XLoginDialog::SendCode);
    grid->addWidget(secretRow, 2, 1, 1, 2);

    rememberCheck = new QCheckBox(QStringLiteral("记住我"), form);
    rememberCheck->setChecked(isRememberMe);
    grid->addWidget(rememberCheck, 3, 1, 1, 2);
    agreeCheck = new QCheckBox(XLanguage::Tr(1381) + QLatin1Char(':') + XLanguage::Tr(811) + QLatin1Char('/')
                                   + XLanguage::Tr(812),
                               form);
    agreeCheck->setChecked(isAgree);
    grid->addWidget(agreeCheck, 4, 1, 1, 2);

    msgLabel = new QLabel(form);
    msgLabel->setObjectName(QStringLiteral("msgLabel"));
    msgLabel->setWordWrap(true);
    QPalette palette = msgLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    msgLabel->setPalette(palette);
    grid->addWidget(msgLabel, 5, 0, 1, 3);
    return form;
}

qav::entity::basics::XUsersEntity* XLoginDialog::GetUsersEntity()
{
    auto* taken = users;
    users = nullptr;
    return taken;
}

void XLoginDialog::ShowFunctionLabels()
{
    for (int i = 0; i < 5; ++i)
        moduleLabels[i]->setVisible((qav::X_APPLICATION.moduleFlags & MODULE_BITS[i]) != 0);
}

QString XLoginDialog::GetMessage() const
{
    return msgLabel->text();
}

void XLoginDialog::ShowMessage(const QString& text)
{
    msgLabel->setText(text);
}

void XLoginDialog::OpenDocument(const QString& anchor)
{
    const QString root = qav::X_APPLICATION.network ? qav::X_APPLICATION.network->GetRootUrl() : qav::core::ROOT_URL;
    qav::XUrlOpener::Open(QUrl(root + QStringLiteral("/community/website/document/privacy_and_disclaimer") + anchor));
}

void XLoginDialog::Replay()
{
    const auto& app = qav::X_APPLICATION;
    // Only a remembered password login is replayed; a code is good for one login only.
    if (app.isOfflineLogin)
        Login(true);
    else if (app.isRememberMe && !app.rememberLoginPassword.isEmpty())
        Login(false);
}

void XLoginDialog::Yes(bool)
{
    qav::X_APPLICATION.isOfflineLogin = false;
    Login(false);
}

void XLoginDialog::Skip(bool)
{
    // The skip is remembered only once consent is given, so that it cannot stick without it.
    if (!agreeCheck->isChecked()) {
        ShowMessage(XLanguage::Tr(10166));
        return;
    }
    qav::X_APPLICATION.isOfflineLogin = true;
    Login(true);
}

void XLoginDialog::Login(bool skipping)
{
    auto& app = qav::X_APPLICATION;
    if (!agreeCheck->isChecked()) {
        ShowMessage(XLanguage::Tr(10166));
        return;
    }
    app.isAgreePolicy = true;
    if (!XLoginConfigDialog::IS_INVENTORY_OFFERED)
        app.moduleFlags &= ~0x10;
    if (!XLoginConfigDialog::IS_SITE_OFFERED)
        app.moduleFlags &= ~0x20;
    if (skipping) {
        done(1);
        return;
    }
    // One request at a time: the button stays disabled while the request waits.
    loginBtn->setEnabled(false);
    const bool signedIn = SignIn();
    loginBtn->setEnabled(true);
    if (signedIn) {
        X_LOG_INFO << "登录成功";
        done(1);
    }
}

bool XLoginDialog::SignIn()
{
    auto& app = qav::X_APPLICATION;
    if (!app.network || !app.network->GetIsTestLink()) {
        ShowMessage(XLanguage::Tr(648));
        return false;
    }
    app.network->AppendDefUrlParam(QStringLiteral("clientType"), QString::number(app.GetClientType()));
    const QString loginName = loginNameEdit->text();
    QString secret = passwordEdit->text();
    if (!isSendCode && !isRememberedSecret)
        secret = qav::core::XMd5::Md5(secret);
    XInfo info;
    const QMap<QString, QVariant> reply =
        qav::service::network::XLoginNetworkService::GetService()->LoginByNetwork(loginName, secret, info);
    if (!reply.value(QStringLiteral("result")).toBool()) {
        ShowMessage(info.GetInfo());
        X_LOG_INFO << "登录失败";
        return false;
    }
    const QString usersId = reply.value(QStringLiteral("usersId")).toString();
    XUsersEntity* found = nullptr;
    if (app.GetClientType() == 1) {
        X_LOG_INFO << "开始登录个人版客户端";
        found = LoadPersonalUsers(reply);
        app.cloudUsersId = usersId;
        app.network->AppendDefUrlParam(QStringLiteral("usersId"), usersId);
    } else if (app.GetClientType() == 2) {
        X_LOG_INFO << "开始登录企业版客户端";
        app.cloudUsersId = usersId;
        app.network->AppendDefUrlParam(QStringLiteral("usersId"), usersId);
        found = LoadEnterpriseUsers(usersId);
    }
    if (!found) {
        ShowMessage(XInfo(10173).GetInfo());
        X_LOG_INFO << "登录失败";
        return false;
    }
    delete users;
    users = found;
    Remember(secret);
    return true;
}

XUsersEntity* XLoginDialog::LoadPersonalUsers(const QMap<QString, QVariant>& reply)
{
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprise(
        qav::service::customer::XEnterpriseService::GetService().Get());
    if (!enterprise)
        return nullptr;
    XUsersEntity* found = qav::service::basics::XUsersService::GetService().Get(enterprise->GetCreateUsersId());
    if (!found)
        return nullptr;
    found->SetServerKey(qav::core::XAes::EnCode(reply.value(QStringLiteral("serverKey")).toString()));
    found->SetPhone(reply.value(QStringLiteral("phone")).toString());
    found->SetLoginName(reply.value(QStringLiteral("loginName")).toString());
    return found;
}

XUsersEntity* XLoginDialog::LoadEnterpriseUsers(const QString& usersId)
{
    XUsersEntity* found = qav::service::basics::XUsersService::GetService().GetByPropertyE(
        usersId, {QStringLiteral("login_name"), QStringLiteral("login_password")});
    if (found)
        found->SetServerKey(qav::core::XAes::EnCode(found->GetServerKey()));
    return found;
}

void XLoginDialog::Remember(const QString& secret)
{
    auto& app = qav::X_APPLICATION;
    if (rememberCheck->isChecked()) {
        if (!app.isRememberMe)
            app.rememberTime = QDateTime::currentSecsSinceEpoch();
        app.isRememberMe = true;
        app.rememberLoginName = loginNameEdit->text();
        // Only the digest of a password is kept; a verification code is not kept at all.
        app.rememberLoginPassword = isSendCode ? QString() : secret;
    } else {
        app.rememberLoginName.clear();
        app.rememberLoginPassword.clear();
        app.isRememberMe = false;
        app.isAgreePolicy = false;
        app.rememberTime = 0;
    }
}

void XLoginDialog::SendCode(bool)
{
    const QString phone = loginNameEdit->text();
    if (phone.isEmpty()) {
        ShowMessage(XLanguage::Tr(10245));
        return;
    }
    // Disabled before the request: clicks while it waits send no second code.
    sendCodeBtn->setEnabled(false);
    XInfo info;
    const bool sent = qav::service::network::XLoginNetworkService::GetService()->SendVeriCode(phone, info);
    if (info.GetParamsMap().contains(QStringLiteral("isFirst")) && !qav::X_APPLICATION.GetIsFirst())
        qav::X_APPLICATION.SetIsFirst(info.GetParamByBool(QStringLiteral("isFirst")));
    if (sent) {
        seconds = COUNT_DOWN_SECONDS;
        timer->start(1000);
        isSendCode = true;
    } else {
        sendCodeBtn->setEnabled(true);
    }
    ShowMessage(info.GetInfo());
}

void XLoginDialog::Timeout()
{
    const int shown = seconds--;
    sendCodeBtn->setText(QString::number(shown) + XLanguage::Tr(661));
    if (seconds <= 0) {
        timer->stop();
        sendCodeBtn->setText(XLanguage::Tr(660));
        sendCodeBtn->setEnabled(true);
    }
}

void XLoginDialog::Config(bool)
{
    XLoginConfigDialog dialog(qav::X_APPLICATION.network, nullptr);
    qav::ui::custom::XModalHook::Exec(&dialog);
    ShowFunctionLabels();
}

} // namespace qav::ui::dialog
