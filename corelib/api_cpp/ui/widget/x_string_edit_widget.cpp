// Titled typed line edit.
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include <QHBoxLayout>
#include <QLabel>

namespace qav::ui::custom {

XStringEditWidget::XStringEditWidget(const QString& title, const QString& propertyName, const QVariant& value,
                                     const QVariant& bottom, const QVariant& top, QWidget* parent)
    : QWidget(parent)
{
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    titleLabel_ = new QLabel(title, this);
    layout_->addWidget(titleLabel_);
    lineEdit_ = new XLineEdit(this, value, propertyName, bottom, top, false);
    layout_->addWidget(lineEdit_);
    connect(lineEdit_, &XLineEdit::TextEdited, this, &XStringEditWidget::TextEdited);
    connect(lineEdit_, &QLineEdit::textChanged, this, &XStringEditWidget::SendTextChanged);
}

XStringEditWidget::~XStringEditWidget() = default;

QString XStringEditWidget::GetValue() const
{
    return lineEdit_->GetValue().toString();
}

void XStringEditWidget::SetValue(const QVariant& value)
{
    lineEdit_->SetValue(value);
}

QString XStringEditWidget::GetPropertyName() const
{
    return lineEdit_->GetPropertyName();
}

void XStringEditWidget::SetReadOnly()
{
    lineEdit_->setReadOnly(true);
    lineEdit_->setFocusPolicy(Qt::NoFocus);
    lineEdit_->SetIsMultEdit(false);
}

void XStringEditWidget::TextEdited(const QVariant& value)
{
    emit Changed();
    emit SendTextEdited(value);
}

} // namespace qav::ui::custom
