// Date or date-time edit with a calendar button.
#include "api_cpp/ui/widget/x_date_or_datetime_edit_widget.h"
#include "api_cpp/ui/widget/x_date_select_widget.h"
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QToolButton>

namespace qav::ui::custom {

// Wraps a QDateEdit or a QDateTimeEdit, chosen once at construction, next to a button that opens a
// calendar pop-up. A click copies the edit's value into the pop-up, the pop-up's answer is written
// back to the edit, and the edit's own change signal is what finally reaches the outside. The edit
// holds the value; no second copy is kept here. Both pop-ups are static and shared by all editors,
// so each opening has to replace the previous editor's connection.
XDateSelectWidget* XDateOrDatetimeEditWidget::DateSelectWidget = nullptr;
XDateSelectWidget* XDateOrDatetimeEditWidget::DateTimeSelectWidget = nullptr;

XDateOrDatetimeEditWidget::XDateOrDatetimeEditWidget(bool isDate, QWidget* parent)
    : QWidget(parent), isDate_(isDate)
{
    // Top-level pop-ups without parent; they live as long as the process.
    if (!DateSelectWidget)
        DateSelectWidget = new XDateSelectWidget(false, nullptr);
    if (!DateTimeSelectWidget)
        DateTimeSelectWidget = new XDateSelectWidget(true, nullptr);
    layout_ = new QHBoxLayout();
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    setLayout(layout_);
    button_ = new QToolButton(this);
    connect(button_, &QToolButton::clicked, this, &XDateOrDatetimeEditWidget::OnBtnClicked);
    if (isDate_) {
        dateEdit_ = new QDateEdit(QDate::currentDate(), this);
        // Connected after the edit got its initial value, so the current date set at construction
        // is not reported as a change.
        connect(dateEdit_, &QDateEdit::dateChanged, this, &XDateOrDatetimeEditWidget::OnDateChanged);
        layout_->addWidget(dateEdit_);
        button_->setIcon(QIcon(QStringLiteral(":/tools/DateSelect256_256.png")));
        dateEdit_->installEventFilter(this);
    } else {
        dateTimeEdit_ = new QDateTimeEdit(QDateTime::currentDateTime(), this);
        connect(dateTimeEdit_, &QDateTimeEdit::dateTimeChanged, this, &XDateOrDatetimeEditWidget::OnDateTimeChanged);
        layout_->addWidget(dateTimeEdit_);
        button_->setIcon(QIcon(QStringLiteral(":/tools/DateTimeSelect256_256.png")));
        dateTimeEdit_->installEventFilter(this);
    }
    layout_->addWidget(button_);
    // Watches its own parts, so that a table under it can follow the pointer.
    button_->installEventFilter(this);
}

XDateOrDatetimeEditWidget::~XDateOrDatetimeEditWidget() = default;

QDate XDateOrDatetimeEditWidget::GetCurrentDate() const
{
    // In date-time mode dateEdit_ stays null and the result is an invalid QDate;
    // GetCurrentDateTime mirrors this in date mode.
    return dateEdit_ ? dateEdit_->date() : QDate();
}

XDateOrDatetimeEditWidget& XDateOrDatetimeEditWidget::SetCurrentDate(const QDate& date)
{
    // Ignored in date-time mode. A date that differs from the present one also triggers
    // SendDateChanged, as if the user had typed it.
    if (dateEdit_)
        dateEdit_->setDate(date);
    return *this;
}

QDateTime XDateOrDatetimeEditWidget::GetCurrentDateTime() const
{
    return dateTimeEdit_ ? dateTimeEdit_->dateTime() : QDateTime();
}

XDateOrDatetimeEditWidget& XDateOrDatetimeEditWidget::SetCurrentDateTime(const QDateTime& dateTime)
{
    if (dateTimeEdit_)
        dateTimeEdit_->setDateTime(dateTime);
    return *this;
}

void XDateOrDatetimeEditWidget::SetMouseEvent(bool on)
{
    // Without tracking, Qt delivers mouse moves only while a button is held, and SendMouseMove
    // would stay silent on plain hovering.
    if (dateEdit_)
        dateEdit_->setAttribute(Qt::WA_MouseTracking, on);
    if (dateTimeEdit_)
        dateTimeEdit_->setAttribute(Qt::WA_MouseTracking, on);
    button_->setAttribute(Qt::WA_MouseTracking, on);
    setAttribute(Qt::WA_MouseTracking, on);
}

void XDateOrDatetimeEditWidget::OnDateChanged(const QDate& date)
{
    emit SendDateChanged(date);
}

void XDateOrDatetimeEditWidget::OnDateTimeChanged(const QDateTime& dateTime)
{
    emit SendDateTimeChanged(dateTime);
}

void XDateOrDatetimeEditWidget::OnBtnClicked(bool)
{
    XDateSelectWidget* popup = isDate_ ? DateSelectWidget : DateTimeSelectWidget;
    // Only the editor that opened the pop-up last hears its answer.
    QObject::disconnect(popup, nullptr, nullptr, nullptr);
    if (isDate_) {
        // Loaded before the pop-up is shown; its setters emit no result, so nothing echoes back
        // into the edit.
        popup->SetCurrentDate(dateEdit_->date());
        // With this as context object Qt drops the connection when the editor is destroyed, which
        // matters because the pop-up outlives it.
        connect(popup, &XDateSelectWidget::SendDateChanged, this,
                [this](const QDate& date) { dateEdit_->setDate(date); });
    } else {
        popup->SetCurrentDateTime(dateTimeEdit_->dateTime());
        connect(popup, &XDateSelectWidget::SendDateTimeChanged, this,
                [this](const QDateTime& dateTime) { dateTimeEdit_->setDateTime(dateTime); });
    }
    // The pop-up's corner lands on the button's corner, so after a mouse click the pointer starts
    // inside the pop-up, which hides itself once the pointer leaves.
    popup->move(button_->mapToGlobal(QPoint(0, 0)));
    popup->show();
}

bool XDateOrDatetimeEditWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The position is relative to the watched edit or button, not to this widget. The event is not
    // consumed, so the child still handles it.
    if (event->type() == QEvent::MouseMove)
        emit SendMouseMove(static_cast<QMouseEvent*>(event)->pos());
    return QWidget::eventFilter(watched, event);
}

} // namespace qav::ui::custom
