// Asks the name of a new customer and stores it.
#include "ui/dialog/x_customer_add_dialog.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "x_application.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XCustomerEntity;

namespace qav::ui::dialog {

XCustomerAddDialog::XCustomerAddDialog(QWidget* parent) : XBaseDialog(parent)
{
    setWindowTitle(XLanguage::Tr(390));
    resize(200, 100);
    auto* row = new QHBoxLayout(this);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* column = new QVBoxLayout();
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* form = new QFormLayout();
    nameEdit_ = new QLineEdit(this);
    messageLabel_ = new QLabel(this);
    form->addRow(XLanguage::Tr(45), nameEdit_);
    form->addRow(QString(), messageLabel_);
    column->addLayout(form);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* buttons = new QHBoxLayout();
    yesBtn_ = new QPushButton(XLanguage::Tr(15), this);
    noBtn_ = new QPushButton(XLanguage::Tr(16), this);
    buttons->addWidget(yesBtn_);
    buttons->addWidget(noBtn_);
    column->addLayout(buttons);
    row->addLayout(column);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    connect(yesBtn_, &QPushButton::clicked, this, &XCustomerAddDialog::YesBtnClicked);
    connect(noBtn_, &QPushButton::clicked, this, &XCustomerAddDialog::NoBtnClicked);
}

XCustomerAddDialog::~XCustomerAddDialog() = default;

void XCustomerAddDialog::YesBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    const QString name = nameEdit_->text();
    if (name.size() < 1 || name.size() > 50) {
        messageLabel_->setText(XLanguage::Tr(10019));
        return;
    }
    const QString enterpriseId = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
    auto& service = qav::service::customer::XCustomerService::GetService();
    qav::core::XResult<XCustomerEntity> same;
    service.Get(QStringLiteral("enterprise_id"), QVariant(enterpriseId), QStringLiteral("name"), QVariant(name), same);
    if (!same.isResult) {
        // Without the answer the name is not known to be free: nothing is stored.
        messageLabel_->setText(same.info.GetInfo());
        return;
    }
    if (!same.list.isEmpty()) {
        messageLabel_->setText(XLanguage::Tr(10020));
        return;
    }
    auto customer = std::make_unique<XCustomerEntity>(enterpriseId, name);
    XInfo info;
    if (!service.Save(customer.get(), false, info)) {
        messageLabel_->setText(info.GetInfo());
        return;
    }
    id_ = customer->GetId();
    name_ = customer->GetName();
    done(1);
}

void XCustomerAddDialog::NoBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(0);
}

} // namespace qav::ui::dialog
