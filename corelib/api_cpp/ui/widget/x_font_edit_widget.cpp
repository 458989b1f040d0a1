// Titled button that names a font and edits it.
#include "api_cpp/ui/widget/x_font_edit_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace qav::ui::custom {

XFontEditWidget::XFontEditWidget(const QString& title, const QFont& font, QWidget* parent)
    : QWidget(parent), font_(font)
{
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    if (!title.isEmpty()) {
        titleLabel_ = new QLabel(title, this);
        layout_->addWidget(titleLabel_);
    }
    button_ = new QPushButton(this);
    layout_->addWidget(button_);
    UpdateBtnFont();
    connect(button_, &QPushButton::clicked, this, &XFontEditWidget::ButtonClicked);
}

XFontEditWidget::~XFontEditWidget() = default;

bool XFontEditWidget::GetIsEdit() const
{
    return button_->isEnabled();
}

XFontEditWidget& XFontEditWidget::SetIsEdit(bool isEdit)
{
    button_->setEnabled(isEdit);
    return *this;
}

XFontEditWidget& XFontEditWidget::AppendParam(const QString& key, const QVariant& value)
{
    paramMap_.insert(key, value);
    return *this;
}

void XFontEditWidget::UpdateBtnFont()
{
    // Family and style of the edited font at the button's own size.
    QFont shown = font_;
    shown.setPointSizeF(button_->font().pointSizeF());
    button_->setFont(shown);
    button_->setText(font_.family() + QLatin1Char('(') + QString::number(font_.pointSize()) + QLatin1Char(')'));
}

void XFontEditWidget::ButtonClicked(bool)
{
    bool ok = false;
    font_ = XModalHook::GetFont(&ok, font_, this, QString());
    if (ok) {
        UpdateBtnFont();
        emit Changed();
    }
}

} // namespace qav::ui::custom
