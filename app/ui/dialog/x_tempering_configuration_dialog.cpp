// Asks the tempering area and label of a sheet material.
#include "ui/dialog/x_tempering_configuration_dialog.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using qav::core::XLanguage;

namespace qav::ui::dialog {

// Shows a number field and a text field under captions chosen by the caller, prefilled with the
// given values. The dialog has no parent, so no parent widget deletes it. The buttons only set the
// result code, and the caller then reads both values straight from the widgets.
XTemperingConfigurationDialog::XTemperingConfigurationDialog(const QString& numLabel, double num,
                                                             const QString& strLabel, const QString& str)
    : XBaseDialog(nullptr)
{
    setWindowTitle(XLanguage::Tr(1247));
    auto* layout = new QVBoxLayout(this);
    numberEdit_ = new qav::ui::custom::XNumberEditWidget(numLabel, 99999, 0.1, 1, 0.1, num, this);
    textEdit_ = new qav::ui::custom::XStringEditWidget(strLabel, QStringLiteral("tempering_label"), str, 0, 100, this);
    // Stops typing at 100 characters and also cuts a longer initial text to its first 100.
    textEdit_->GetLineEdit()->setMaxLength(100);
    layout->addWidget(numberEdit_);
    layout->addWidget(textEdit_);
    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* yes = new QPushButton(XLanguage::Tr(15), this);
    auto* no = new QPushButton(XLanguage::Tr(16), this);
    connect(yes, &QPushButton::clicked, this, &XTemperingConfigurationDialog::YesBtnClicked);
    connect(no, &QPushButton::clicked, this, &XTemperingConfigurationDialog::NoBtnClicked);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    layout->addLayout(buttons);
}

XTemperingConfigurationDialog::~XTemperingConfigurationDialog() = default;

// Reads the live spin box, so it must be called while the dialog object still exists; closing
// alone keeps the value.
double XTemperingConfigurationDialog::GetNumValue() const
{
    return numberEdit_->GetSpinBox()->value();
}

QString XTemperingConfigurationDialog::GetStrValue() const
{
    return textEdit_->GetLineEdit()->text();
}

void XTemperingConfigurationDialog::YesBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(1);
}

// Does not restore the initial values: after a cancel both getters still return what was typed, so
// the caller must check the result code before using them.
void XTemperingConfigurationDialog::NoBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(0);
}

} // namespace qav::ui::dialog
