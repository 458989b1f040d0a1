// Change of the default login password after the first login.
#include "ui/dialog/x_password_dialog.h"
#include "api_cpp/network/x_md5.h"
#include "api_cpp/other/x_language.h"
#include "service/network/x_user_network_service.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::XLanguage;

XPasswordDialog::XPasswordDialog(QWidget* parent) : XBaseDialog(parent)
{
    setObjectName(QStringLiteral("passwordDialog"));
    resize(432, 126);
    setWindowTitle(QStringLiteral("修改默认登录密码"));
    auto* layout = new QVBoxLayout(this);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* form = new QFormLayout();
    newPasswordEdit = new QLineEdit(this);
    newPasswordEdit->setObjectName(QStringLiteral("newPasswordEdit"));
    newPasswordEdit->setEchoMode(QLineEdit::Password);
    confirmEdit = new QLineEdit(this);
    confirmEdit->setObjectName(QStringLiteral("confirmEdit"));
    confirmEdit->setEchoMode(QLineEdit::Password);
    form->addRow(XLanguage::Tr(521), newPasswordEdit);
    form->addRow(XLanguage::Tr(943), confirmEdit);
    layout->addLayout(form);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    msgLabel = new QLabel(this);
    msgLabel->setObjectName(QStringLiteral("msgLabel"));
    layout->addWidget(msgLabel);
    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    yesBtn = new QPushButton(QStringLiteral("使用新密码"), this);
    noBtn = new QPushButton(QStringLiteral("不修改，使用默认密码（手机号）"), this);
    buttons->addWidget(yesBtn);
    buttons->addWidget(noBtn);
    layout->addLayout(buttons);
    connect(yesBtn, &QPushButton::clicked, this, &XPasswordDialog::Yes);
    connect(noBtn, &QPushButton::clicked, this, &XPasswordDialog::No);
}

XPasswordDialog::~XPasswordDialog() = default;

QString XPasswordDialog::GetMessage() const
{
    return msgLabel->text();
}

void XPasswordDialog::Yes(bool)
{
    const QString password = newPasswordEdit->text();
    if (password.isEmpty()) {
        msgLabel->setText(QStringLiteral("新密码不能为空!"));
        return;
    }
    if (confirmEdit->text() != password) {
        msgLabel->setText(QStringLiteral("确认密码和新密码不同!"));
        return;
    }
    // One request at a time.
    yesBtn->setEnabled(false);
    qav::core::XInfo info;
    qav::service::network::XUserNetworkService::GetService()->UpdatePasswordByFirstLogin(
        qav::core::XMd5::Md5(password), info);
    yesBtn->setEnabled(true);
    if (info.GetIsFunResult()) {
        done(1);
        return;
    }
    msgLabel->setText(info.GetInfo());
}

void XPasswordDialog::No(bool)
{
    done(1);
}

} // namespace qav::ui::dialog
