// Titled colour button that edits a colour.
#include "api_cpp/ui/widget/x_color_edit_widget.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace qav::ui::custom {

namespace {
// Shows a colour as a button's background and, on a click, reports it and lets the user replace it
// through a dialog. The colour is held in color_ and the button's style sheet is derived from it,
// so each change to color_ needs a Restyle after it. An event filter on the button, the title and
// the widget itself turns their mouse moves into one signal.
QString Rgba(const QColor& c)
{
    return QStringLiteral("rgba(%1,%2,%3,%4);").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}
} // namespace

XColorEditWidget::XColorEditWidget(const QString& title, const QColor& color, bool isAlpha, QWidget* parent)
    : QWidget(parent), isAlpha_(isAlpha), color_(color)
{
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    // An empty title leaves titleLabel_ null, which GetTitleLabel then returns.
    if (!title.isEmpty()) {
        titleLabel_ = new QLabel(title, this);
        titleLabel_->installEventFilter(this);
        layout_->addWidget(titleLabel_, 2);
    }
    button_ = new QPushButton(QStringLiteral("..."), this);
    QFont font = button_->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, -3);
    button_->setFont(font);
    button_->setStyleSheet(QStringLiteral("font-size: 15px;border:1px solid;padding:2px 4px;background-color:")
                           + Rgba(color_));
    button_->setFixedWidth(30);
    connect(button_, &QPushButton::clicked, this, &XColorEditWidget::ButtonClicked);
    button_->installEventFilter(this);
    layout_->addWidget(button_, 1);
    installEventFilter(this);
}

XColorEditWidget::~XColorEditWidget() = default;

void XColorEditWidget::Restyle()
{
    button_->setStyleSheet(QStringLiteral("border:1px solid;padding:2px 4px;background-color:") + Rgba(color_));
}

XColorEditWidget& XColorEditWidget::SetColor(const QColor& color)
{
    color_ = color;
    Restyle();
    return *this;
}

XColorEditWidget& XColorEditWidget::SetIsEdit(bool isEdit)
{
    isEdit_ = isEdit;
    button_->setText(isEdit ? QStringLiteral("...") : QString());
    return *this;
}

XColorEditWidget& XColorEditWidget::AppendParam(const QString& key, const QVariant& value)
{
    paramMap_.insert(key, value);
    return *this;
}

void XColorEditWidget::SetMouseEvent(bool on)
{
    // Without tracking, Qt delivers mouse moves only while a mouse button is held down, so
    // SendMouseMove would stay silent on plain hovering.
    if (titleLabel_)
        titleLabel_->setAttribute(Qt::WA_MouseTracking, on);
    button_->setAttribute(Qt::WA_MouseTracking, on);
    setAttribute(Qt::WA_MouseTracking, on);
}

void XColorEditWidget::isHideBtn(bool hide)
{
    if (hide)
        button_->hide();
}

void XColorEditWidget::ButtonClicked(bool)
{
    // Reported before the isEdit_ test, so a read-only button still tells its code; opaque red
    // gives #ffff0000, alpha first. The signal takes a non-const reference, hence the named local.
    qav::core::XInfo info(QStringLiteral("ARGB色号:") + color_.name(QColor::HexArgb));
    emit SendInfo(info);
    if (!isEdit_)
        return;
    const QColor chosen = XModalHook::GetColor(
        color_, this, qav::core::XLanguage::Tr(40),
        isAlpha_ ? QColorDialog::ShowAlphaChannel : QColorDialog::ColorDialogOptions());
    // An invalid result keeps the old colour and sends no Changed.
    if (!chosen.isValid())
        return;
    color_ = chosen;
    Restyle();
    emit Changed();
}

bool XColorEditWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The position is relative to the watched widget, so the same spot gives different values over
    // the title and the button. The event is not consumed here.
    if (event->type() == QEvent::MouseMove)
        emit SendMouseMove(static_cast<QMouseEvent*>(event)->pos());
    return QWidget::eventFilter(watched, event);
}

} // namespace qav::ui::custom
