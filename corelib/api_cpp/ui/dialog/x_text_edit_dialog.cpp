// Dialog that edits a longer text in a multi-line field.
#include "api_cpp/ui/dialog/x_text_edit_dialog.h"
#include "api_cpp/other/x_language.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::XLanguage;

// Puts a plain-text field beside a column of three buttons and reports how the dialog ended
// through its result code. A caller passes the text to SetValue, runs the dialog and takes
// GetValue when the result is 1; Cancel ends with 0 but leaves the edited text in the field. Reset
// returns to the text of the last SetValue and keeps the dialog open.
XTextEditDialog::XTextEditDialog(QWidget* parent) : XBaseDialog(parent)
{
    resize(800, 100);
    setWindowTitle(XLanguage::Tr(170));
    mainLayout_ = new QHBoxLayout(this);
    textEdit_ = new QTextEdit(this);
    textEdit_->setAcceptRichText(false);
    mainLayout_->addWidget(textEdit_);
    buttonLayout_ = new QVBoxLayout();
    mainLayout_->addLayout(buttonLayout_);
    saveButton_ = new QPushButton(XLanguage::Tr(41), this);
    resetButton_ = new QPushButton(XLanguage::Tr(151), this);
    cancelButton_ = new QPushButton(XLanguage::Tr(16), this);
    connect(saveButton_, &QPushButton::clicked, this, &XTextEditDialog::Save);
    connect(resetButton_, &QPushButton::clicked, this, &XTextEditDialog::Reset);
    connect(cancelButton_, &QPushButton::clicked, this, &XTextEditDialog::Cancel);
    buttonLayout_->addWidget(saveButton_);
    buttonLayout_->addWidget(resetButton_);
    buttonLayout_->addWidget(cancelButton_);
    spacer_ = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    // The expanding spacer takes the spare height and so keeps the buttons at the top; the layout
    // owns it.
    buttonLayout_->addItem(spacer_);
}

XTextEditDialog::~XTextEditDialog() = default;

void XTextEditDialog::SetValue(const QString& text)
{
    initialText_ = text;
    textEdit_->setPlainText(text);
}

QString XTextEditDialog::GetValue() const
{
    return textEdit_->toPlainText();
}

void XTextEditDialog::Save(bool)
{
    done(1);
}

void XTextEditDialog::Reset(bool)
{
    // setPlainText also clears the undo history, so the user cannot undo a reset.
    textEdit_->setPlainText(initialText_);
}

void XTextEditDialog::Cancel(bool)
{
    done(0);
}

} // namespace qav::ui::dialog
