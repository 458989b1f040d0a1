// A frameless pop-up that shows a long tool tip text.
#include "ui/dialog/x_tool_tip_dialog.h"
#include <QHBoxLayout>
#include <QTextEdit>

namespace qav::ui::dialog {

// Holds one text box that fills the whole pop-up without margins. The owner sets the text and
// shows the dialog, and leaving it with the mouse only hides it, so the same object can be reused.
XToolTipDialog::XToolTipDialog(QWidget* parent) : XBaseDialog(parent)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setMouseTracking(true);
    setMinimumWidth(600);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    textEdit_ = new QTextEdit(this);
    layout->addWidget(textEdit_);
}

XToolTipDialog::~XToolTipDialog() = default;

void XToolTipDialog::SetText(const QString& text)
{
    // Set as plain text, so markup in it appears literally.
    textEdit_->setPlainText(text);
}

void XToolTipDialog::leaveEvent(QEvent* event)
{
    XBaseDialog::leaveEvent(event);
    hide();
}

} // namespace qav::ui::dialog
