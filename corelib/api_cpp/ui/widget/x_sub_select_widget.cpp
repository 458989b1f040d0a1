// Reference to another record, picked in a dialog of the owner's choosing.
#include "api_cpp/ui/widget/x_sub_select_widget.h"
#include "api_cpp/other/x_language.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace qav::ui::custom {

XSubSelectWidget::XSubSelectWidget(const QString& labelText, const QString& title, QWidget* parent)
    : QWidget(parent)
{
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    label_ = new QLabel(labelText, this);
    titleLabel_ = new QLabel(title, this);
    selectButton_ = new QPushButton(qav::core::XLanguage::Tr(23), this);
    layout_->addWidget(label_);
    layout_->addWidget(titleLabel_);
    layout_->addWidget(selectButton_);
    connect(selectButton_, &QPushButton::clicked, this, &XSubSelectWidget::ButtonClicked);
}

XSubSelectWidget::~XSubSelectWidget() = default;

void XSubSelectWidget::SetTitle(const QString& title)
{
    titleLabel_->setText(title);
}

void XSubSelectWidget::ButtonClicked(bool)
{
    emit SendSelectBtnClicked();
}

} // namespace qav::ui::custom
