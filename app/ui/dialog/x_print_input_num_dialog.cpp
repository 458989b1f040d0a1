// Asks how many copies to print.
#include "ui/dialog/x_print_input_num_dialog.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using qav::core::XLanguage;

namespace qav::ui::dialog {

XPrintInputNumDialog::XPrintInputNumDialog(const QString& label, int num) : XBaseDialog(nullptr)
{
    setWindowTitle(XLanguage::Tr(1246));
    auto* layout = new QVBoxLayout(this);
    numberEdit_ = new qav::ui::custom::XNumberEditWidget(label, 99999, 1, 0, 1, num, this);
    layout->addWidget(numberEdit_);
    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* yes = new QPushButton(XLanguage::Tr(15), this);
    auto* no = new QPushButton(XLanguage::Tr(16), this);
    connect(yes, &QPushButton::clicked, this, &XPrintInputNumDialog::YesBtnClicked);
    connect(no, &QPushButton::clicked, this, &XPrintInputNumDialog::NoBtnClicked);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    layout->addLayout(buttons);
}

XPrintInputNumDialog::~XPrintInputNumDialog() = default;

int XPrintInputNumDialog::GetNum() const
{
    return int(numberEdit_->GetSpinBox()->value());
}

void XPrintInputNumDialog::YesBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(1);
}

void XPrintInputNumDialog::NoBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(0);
}

} // namespace qav::ui::dialog
