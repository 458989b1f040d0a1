// Sign-in to the cloud service centre with the user's phone and a verification code.
#include "ui/dialog/x_login_server_dialog.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "core/x_aes.h"
#include "service/network/x_login_network_service.h"
#include "x_application.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::XInfo;
using qav::core::XLanguage;

namespace {
constexpr int COUNT_DOWN_SECONDS = 60;
constexpr int CODE_LENGTH = 6;

QString CurrentPhone()
{
    return qav::X_APPLICATION.users ? qav::X_APPLICATION.users->GetPhone() : QString();
}
} // namespace

XLoginServerDialog::XLoginServerDialog(QWidget* parent) : XBaseDialog(parent)
{
    setObjectName(QStringLiteral("loginServerDialog"));
    resize(432, 126);
    setWindowTitle(XLanguage::Tr(657));
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &XLoginServerDialog::Timeout);

    auto* layout = new QVBoxLayout(this);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* form = new QFormLayout();
    auto* phoneRow = new QHBoxLayout();
    phoneLabel = new QLabel(CurrentPhone(), this);
    phoneLabel->setObjectName(QStringLiteral("phoneLabel"));
    sendCodeBtn = new QPushButton(XLanguage::Tr(660), this);
    sendCodeBtn->setObjectName(QStringLiteral("sendCodeBtn"));
    phoneRow->addWidget(phoneLabel, 3);
    phoneRow->addWidget(sendCodeBtn, 1);
    form->addRow(XLanguage::Tr(283), phoneRow);
    codeLabel = new QLabel(XLanguage::Tr(656), this);
    // A one-time code: no input history is kept or offered.
    codeEdit = new qav::ui::custom::XLineEdit(this, QString(), QStringLiteral("veriCode"), 1, 9999, false);
    codeEdit->setObjectName(QStringLiteral("codeEdit"));
    form->addRow(codeLabel, codeEdit);
    msgLabel = new QLabel(this);
    msgLabel->setObjectName(QStringLiteral("msgLabel"));
    form->setWidget(6, QFormLayout::FieldRole, msgLabel);
    layout->addLayout(form);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    loginBtn = new QPushButton(XLanguage::Tr(664), this);
    exitBtn = new QPushButton(XLanguage::Tr(663), this);
    completeBtn = new QPushButton(XLanguage::Tr(130), this);
    for (QPushButton* button : {loginBtn, exitBtn, completeBtn})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(sendCodeBtn, &QPushButton::clicked, this, &XLoginServerDialog::SendCode);
    connect(loginBtn, &QPushButton::clicked, this, &XLoginServerDialog::Login);
    connect(exitBtn, &QPushButton::clicked, this, &XLoginServerDialog::ExitServer);
    connect(completeBtn, &QPushButton::clicked, this, &XLoginServerDialog::Complete);
    ShowLoginState(qav::X_APPLICATION.users && qav::X_APPLICATION.users->GetIsLoginServer());
}

XLoginServerDialog::~XLoginServerDialog() = default;

void XLoginServerDialog::ShowLoginState(bool isLoginServer)
{
    msgLabel->setText(isLoginServer ? XLanguage::Tr(658) : QString());
    for (QWidget* widget : std::initializer_list<QWidget*>{sendCodeBtn, codeLabel, codeEdit, loginBtn})
        widget->setVisible(!isLoginServer);
    exitBtn->setVisible(isLoginServer);
}

QString XLoginServerDialog::GetMessage() const
{
    return msgLabel->text();
}

void XLoginServerDialog::SendCode(bool)
{
    sendCodeBtn->setEnabled(false);
    XInfo info;
    if (qav::service::network::XLoginNetworkService::GetService()->SendVeriCode(CurrentPhone(), info)) {
        seconds = COUNT_DOWN_SECONDS;
        timer->start(1000);
        return;
    }
    msgLabel->setText(info.GetInfo());
    sendCodeBtn->setEnabled(true);
}

void XLoginServerDialog::Timeout()
{
    const int shown = seconds--;
    sendCodeBtn->setText(QString::number(shown) + XLanguage::Tr(661));
    if (seconds <= 0) {
        timer->stop();
        sendCodeBtn->setText(XLanguage::Tr(660));
        sendCodeBtn->setEnabled(true);
    }
}

void XLoginServerDialog::Login(bool)
{
    const QString code = codeEdit->text();
    if (code.size() != CODE_LENGTH) {
        msgLabel->setText(XLanguage::Tr(10114));
        return;
    }
    loginBtn->setEnabled(false);
    XInfo info;
    QString serverKey;
    const bool signedIn =
        qav::service::network::XLoginNetworkService::GetService()->Login(CurrentPhone(), code, serverKey, info);
    loginBtn->setEnabled(true);
    if (!signedIn) {
        msgLabel->setText(info.GetInfo());
        return;
    }
    if (!WriteServerKey(qav::core::XAes::EnCode(serverKey)))
        return;
    isRestart = true;
    done(1);
}

void XLoginServerDialog::ExitServer(bool)
{
    if (!WriteServerKey(QString()))
        return;
    isRestart = true;
    done(1);
}

void XLoginServerDialog::Complete(bool)
{
    done(1);
}

bool XLoginServerDialog::WriteServerKey(const QString& encodedKey)
{
    // The restart makes sense only when the row really holds the new key.
    XInfo info;
    bool written = false;
    if (qav::X_APPLICATION.users) {
        auto& service = qav::service::basics::XUsersService::GetService();
        qav::core::XQueryObject query;
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("id"), qav::core::XQPO_EQUAL,
                                                 qav::X_APPLICATION.users->GetId(), true));
        written = service.Update({QStringLiteral("server_key")}, {encodedKey}, query, false, info);
    }
    if (!written)
        msgLabel->setText(info.GetIsEmpty() ? XLanguage::Tr(10173) : info.GetInfo());
    return written;
}

} // namespace qav::ui::dialog
