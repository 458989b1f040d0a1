// Combo box with a title label in front of it.
#include "api_cpp/ui/widget/x_combo_box_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include <QHBoxLayout>
#include <QLabel>

namespace qav::ui::custom {

// Puts a title label and an XComboBox side by side in one row without margins; both are child
// widgets, so Qt deletes them together with this one.
XComboBoxWidget::XComboBoxWidget(const QString& title, QWidget* parent) : QWidget(parent)
{
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    titleLabel_ = new QLabel(this);
    layout_->addWidget(titleLabel_);
    // Needs titleLabel_ to exist already, because SetTtitle dereferences it.
    SetTtitle(title);
    comboBox_ = new XComboBox(this);
    layout_->addWidget(comboBox_);
}

XComboBoxWidget::~XComboBoxWidget() = default;

void XComboBoxWidget::SetTtitle(const QString& title)
{
    titleLabel_->setText(title);
    // A hidden label takes no room in the layout, so the combo box then fills the row.
    titleLabel_->setVisible(!title.isEmpty());
}

} // namespace qav::ui::custom
