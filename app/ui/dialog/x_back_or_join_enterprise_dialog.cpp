// Choice of the enterprise to work in when the user has none.
#include "ui/dialog/x_back_or_join_enterprise_dialog.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "service/network/x_apply_to_enterprise_network_service.h"
#include "service/network/x_login_network_service.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace qav::ui::dialog {

using qav::core::XInfo;
using qav::core::XLanguage;

// Offers two ways out for a user without an enterprise. Going back picks an entry of the combo
// box, sets isBack and closes with 1; the caller then reads GetSelectedEnterpriseId. Joining sends
// the typed text through the login network service and closes with 0 once the request is filed,
// while a refusal leaves the dialog open with the reason in msgLabel. Cancelling also closes with
// 0.
XBackOrJoinEnterpriseDialog::XBackOrJoinEnterpriseDialog(QWidget* parent) : XBaseDialog(parent)
{
    setObjectName(QStringLiteral("backOrJoinEnterpriseDialog"));
    setMinimumWidth(400);
    setWindowTitle(XLanguage::Tr(18));
    SetHelpType(4);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(XLanguage::Tr({43, 941, 142, 283}), this), 0, 0, 1, 2);
    joinEdit = new QLineEdit(this);
    joinEdit->setObjectName(QStringLiteral("joinEdit"));
    grid->addWidget(joinEdit, 0, 2, 1, 2);
    msgLabel = new QLabel(this);
    msgLabel->setObjectName(QStringLiteral("msgLabel"));
    grid->addWidget(msgLabel, 1, 0, 1, 4);
    enterpriseCombo = new qav::ui::custom::XComboBox(this);
    enterpriseCombo->setObjectName(QStringLiteral("enterpriseCombo"));
    // Added before FillEnterprises so that it stands first and remains as a choice when no joined
    // enterprise can be listed.
    enterpriseCombo->addItem(XLanguage::Tr(957), qav::core::NULL_STRING);
    FillEnterprises();
    grid->addWidget(enterpriseCombo, 2, 0);
    auto* back = new QPushButton(XLanguage::Tr(949), this);
    joinButton = new QPushButton(XLanguage::Tr(945), this);
    auto* cancel = new QPushButton(XLanguage::Tr(16), this);
    grid->addWidget(back, 2, 1);
    grid->addWidget(joinButton, 2, 2);
    grid->addWidget(cancel, 2, 3);
    connect(back, &QPushButton::clicked, this, &XBackOrJoinEnterpriseDialog::BackBtn);
    connect(joinButton, &QPushButton::clicked, this, &XBackOrJoinEnterpriseDialog::JoinBtn);
    connect(cancel, &QPushButton::clicked, this, &XBackOrJoinEnterpriseDialog::CancelBtn);
}

XBackOrJoinEnterpriseDialog::~XBackOrJoinEnterpriseDialog() = default;

// Adds the joined enterprises by looking up their ids. An empty id list or a failed lookup ends
// quietly, with the combo box keeping what it already has.
void XBackOrJoinEnterpriseDialog::FillEnterprises()
{
    const QList<QVariant> ids =
        qav::service::network::XApplyToEnterpriseNetworkService::GetService()->GetJoinEnterpriseIdList();
    if (ids.isEmpty())
        return;
    qav::core::XResult<qav::entity::customer::XEnterpriseEntity> result;
    qav::service::customer::XEnterpriseService::GetService().GetAll(ids, result);
    if (!result.isResult)
        return;
    // The name is shown and the id travels as item data, so two enterprises with the same name
    // stay distinct.
    for (const auto* enterprise : result.list)
        enterpriseCombo->addItem(enterprise->GetName(), enterprise->GetId());
}

QString XBackOrJoinEnterpriseDialog::GetSelectedEnterpriseId() const
{
    return enterpriseCombo->currentData().toString();
}

QString XBackOrJoinEnterpriseDialog::GetMessage() const
{
    return msgLabel->text();
}

void XBackOrJoinEnterpriseDialog::BackBtn(bool)
{
    // Set before done(), so the flag is already right when the caller regains control.
    isBack = true;
    done(1);
}

void XBackOrJoinEnterpriseDialog::JoinBtn(bool)
{
    // Disabled for the duration of the call, so a second click cannot file another request if
    // events are processed meanwhile. It is enabled again whatever the outcome, to allow a retry.
    joinButton->setEnabled(false);
    XInfo info;
    const bool filed =
        qav::service::network::XLoginNetworkService::GetService()->JoinEnterprise(joinEdit->text(), info);
    joinButton->setEnabled(true);
    // On success the extra text 1215 is appended, and the box must be dismissed before the dialog
    // closes.
    if (filed) {
        info.Append(QStringLiteral(","));
        info.Append(1215);
        QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), info.GetInfo(), QMessageBox::Ok, this);
        qav::ui::custom::XModalHook::Exec(&box);
    }
    // Set on success and on failure alike, so GetMessage can still return the outcome after
    // closing.
    msgLabel->setText(info.GetInfo());
    // Result 0 is the same as for CancelBtn; only BackBtn gives 1.
    if (filed)
        done(0);
}

void XBackOrJoinEnterpriseDialog::CancelBtn(bool)
{
    done(0);
}

} // namespace qav::ui::dialog
