// The login dialog shown at start when the client is set up for cloud login.
#include "ui/dialog/x_login_dialog.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/other/x_language.h"
#include "x_application.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qav::ui::dialog {

XLoginDialog::XLoginDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("loginDialog"));
    setWindowTitle(qav::core::XLanguage::Tr(0));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(qav::core::XLanguage::Tr(0), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &XLoginDialog::Skip);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

XLoginDialog::~XLoginDialog()
{
    delete users;
}

qav::entity::basics::XUsersEntity* XLoginDialog::GetUsersEntity()
{
    auto* taken = users;
    users = nullptr;
    return taken;
}

void XLoginDialog::Skip()
{
    qav::X_APPLICATION.isOfflineLogin = true;
    delete users;
    users = nullptr;
    accept();
}

} // namespace qav::ui::dialog
