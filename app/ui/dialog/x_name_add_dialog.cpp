// The layout and the checked "确定" of the dialogs that store a new record under a typed name.
#include "ui/dialog/x_name_add_dialog.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "x_application.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;

namespace qav::ui::dialog {

XNameAddDialog::XNameAddDialog(const QString& title, QWidget* parent) : XBaseDialog(parent)
{
    setWindowTitle(title);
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
    connect(yesBtn_, &QPushButton::clicked, this, &XNameAddDialog::YesBtnClicked);
    connect(noBtn_, &QPushButton::clicked, this, &XNameAddDialog::NoBtnClicked);
}

XNameAddDialog::~XNameAddDialog() = default;

QString XNameAddDialog::EnterpriseId()
{
    return qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
}

void XNameAddDialog::YesBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    // A name pasted from a spreadsheet cell brings a line break: the field shows, and the record
    // takes, the one line it holds.
    const QString name = qav::ui::custom::XLineEdit::OneLineText(nameEdit_->text());
    nameEdit_->setText(name);
    if (name.size() < 1 || name.size() > 50) {
        messageLabel_->setText(XLanguage::Tr(10019));
        return;
    }
    XInfo found;
    const int taken = FindName(name, found);
    if (taken < 0) {
        // Without the answer the name is not known to be free: nothing is stored.
        messageLabel_->setText(found.GetInfo());
        return;
    }
    if (taken > 0) {
        messageLabel_->setText(XLanguage::Tr(10020));
        return;
    }
    QString id;
    XInfo info;
    if (!Store(name, id, info)) {
        messageLabel_->setText(info.GetInfo());
        return;
    }
    id_ = id;
    name_ = name;
    done(1);
}

void XNameAddDialog::NoBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(0);
}

} // namespace qav::ui::dialog
