// The offcut-coin dialog.
#include "ui/dialog/x_ltb_dialog.h"
#include "ui/dialog/x_coin_dialog_layout.h"
#include "api_cpp/other/x_language.h"
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::XLanguage;

XLtbDialog::XLtbDialog(int ltb, QWidget* parent) : XBaseDialog(parent)
{
    setWindowTitle(XLanguage::Tr(668));
    auto* layout = new QVBoxLayout(this);
    XCoinDialogLayout::AddVerticalSpacer(layout);
    balanceLabel = XCoinDialogLayout::AddBalanceRow(layout, QStringLiteral(":/menubar/ltb120_120.png"), ltb, this);
    layout->addWidget(XCoinDialogLayout::CentredLabel(XLanguage::Tr(10117), this));
    layout->addWidget(XCoinDialogLayout::CentredLabel(XLanguage::Tr(10118), this));
    QPushButton* cancel = XCoinDialogLayout::AddCancelRow(layout, this);
    connect(cancel, &QPushButton::clicked, this, &XLtbDialog::OnCancel);
    XCoinDialogLayout::AddVerticalSpacer(layout);
}

XLtbDialog::~XLtbDialog() = default;

void XLtbDialog::OnCancel(bool checked)
{
    Q_UNUSED(checked)
    done(0);
}

} // namespace qav::ui::dialog
