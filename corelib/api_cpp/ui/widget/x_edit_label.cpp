// Label that turns into an input field on a double-click.
#include "api_cpp/ui/widget/x_edit_label.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace qav::ui::custom {

using qav::core::XLanguage;

// Stacks a word-wrapped label and, if editable, a hidden XLineEdit in one layout and shows one of
// them at a time. A double-click swaps the label for the field, and a commit or Escape swaps it
// back. The label holds the valid text: GetText reads it, and the field is loaded from it each
// time editing starts. Without the edit option lineEdit_ stays null, so code reachable in both
// modes has to check it.
XEditLabel::XEditLabel(const QString& text, QWidget* parent, bool isEdit) : QWidget(parent), isEdit_(isEdit)
{
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    label_ = new QLabel(this);
    label_->setAttribute(Qt::WA_MouseTracking);
    label_->installEventFilter(this);
    label_->setWordWrap(true);
    label_->setText(text);
    layout_->addWidget(label_);
    if (isEdit_) {
        lineEdit_ = new XLineEdit(this, QVariant(text), QStringLiteral("name"), 1, 50, false);
        lineEdit_->setAttribute(Qt::WA_MouseTracking);
        lineEdit_->installEventFilter(this);
        lineEdit_->SetIsMultEdit(false);
        lineEdit_->hide();
        layout_->addWidget(lineEdit_);
        connect(lineEdit_, &XLineEdit::TextEdited, this, &XEditLabel::LineEditChanged);
        connect(lineEdit_, &XLineEdit::SendEsc, this, &XEditLabel::LineEditEsc);
    }
}

XEditLabel::XEditLabel(QWidget* parent, bool isEdit) : XEditLabel(QString(), parent, isEdit) {}

XEditLabel::~XEditLabel() = default;

QString XEditLabel::GetText() const
{
    return label_->text();
}

void XEditLabel::SetText(const QString& text)
{
    // Changes only the label and emits nothing; SendLabelChanged is kept for edits made in the
    // field.
    label_->setText(text);
}

Qt::Alignment XEditLabel::GetAlignment() const
{
    return label_->alignment();
}

void XEditLabel::SetAlignment(Qt::Alignment alignment)
{
    label_->setAlignment(alignment);
}

void XEditLabel::SetMouseEvent(bool on)
{
    label_->setAttribute(Qt::WA_MouseTracking, on);
    if (lineEdit_)
        lineEdit_->setAttribute(Qt::WA_MouseTracking, on);
    setAttribute(Qt::WA_MouseTracking, on);
}

void XEditLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    // The isHidden test keeps a further double-click during editing from overwriting what has been
    // typed.
    if (lineEdit_ && lineEdit_->isHidden()) {
        label_->hide();
        lineEdit_->show();
        // Reloaded each time, since SetText may have changed the label after the field was built,
        // and an abandoned edit may have left old text in it.
        lineEdit_->setText(label_->text());
        lineEdit_->selectAll();
        lineEdit_->setFocus(Qt::OtherFocusReason);
    }
    if (!isEdit_ && !label_->text().isEmpty())
        ShowFullText(label_->text(), this);
}

void XEditLabel::ShowFullText(const QString& text, QWidget* parent)
{
    // Created without standard buttons, so the one added below is the only button and takes its
    // caption from XLanguage.
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(92), text, QMessageBox::NoButton, parent);
    box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    XModalHook::Exec(&box);
}

void XEditLabel::LineEditChanged(const QVariant& value)
{
    lineEdit_->hide();
    label_->show();
    // The label is updated before the signal goes out, so a receiver calling GetText already sees
    // the new text.
    label_->setText(value.toString());
    emit SendLabelChanged(value.toString());
}

void XEditLabel::LineEditEsc()
{
    // Abandoned: hiding the field ends its editing, which must not commit the typed text.
    lineEdit_->CancelEdit();
    lineEdit_->hide();
    label_->show();
}

bool XEditLabel::eventFilter(QObject* watched, QEvent* event)
{
    // Reports label and field moves in the coordinates of the child that received them, and lets
    // the event pass on.
    if (event->type() == QEvent::MouseMove)
        emit SendMouseMove(static_cast<QMouseEvent*>(event)->pos());
    return QWidget::eventFilter(watched, event);
}

} // namespace qav::ui::custom
