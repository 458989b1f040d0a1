// Titled check box that edits a boolean.
#include "api_cpp/ui/widget/x_bool_edit_widget.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

namespace qav::ui::custom {

// Puts a label and a check box in one row and lets the box alone hold the value; a click and
// SetValue both reach Changed() through CheckBoxChanged.
XBoolEditWidget::XBoolEditWidget(const QString& title, bool value, QWidget* parent) : QWidget(parent)
{
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    titleLabel_ = new QLabel(title, this);
    checkBox_ = new QCheckBox(this);
    checkBox_->setChecked(value);
    layout_->addWidget(titleLabel_);
    layout_->addWidget(checkBox_);
    // Connected after setChecked, so the initial value sends no Changed().
    connect(checkBox_, &QCheckBox::stateChanged, this, &XBoolEditWidget::CheckBoxChanged);
}

XBoolEditWidget::~XBoolEditWidget() = default;

bool XBoolEditWidget::GetValue() const
{
    return checkBox_->isChecked();
}

void XBoolEditWidget::SetValue(bool value)
{
    // Setting the value the box already has sends nothing.
    checkBox_->setChecked(value);
}

void XBoolEditWidget::CheckBoxChanged(int)
{
    emit Changed();
}

} // namespace qav::ui::custom
