// Calendar pop-up of the date editors.
#include "api_cpp/ui/widget/x_date_select_widget.h"
#include "api_cpp/other/x_language.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qav::ui::custom {

using qav::core::XLanguage;

namespace {
// Calendar pop-up built around currentDate_ and currentTime_, which the spin boxes and the painted
// grid mirror. Changes come in through the setters, a spin box or a click on a day; each path
// updates that state, rebuilds cells_ and asks for a repaint. Painting and hit testing both use
// cells_, so what is drawn is what can be clicked. SyncSpinBoxes writes the state back with
// signals blocked, which keeps the two directions from feeding each other. Only the Yes button
// emits a result; No and leaving the window just hide it.
QSpinBox* NewSpin(QWidget* parent, int minimum, int maximum, int value, bool wrapping)
{
    auto* spin = new QSpinBox(parent);
    spin->setWrapping(wrapping);
    spin->setMinimumWidth(70);
    // The range must come before the value: a new QSpinBox spans 0 to 99 and would cut a year such
    // as 2024 down to 99.
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return spin;
}
} // namespace

XDateSelectWidget::XDateSelectWidget(bool isTime, QWidget* parent)
    : QWidget(parent), isTime_(isTime), currentDate_(QDate::currentDate()), currentTime_(QTime::currentTime())
{
    // Lets the hover effect follow the pointer while no button is held.
    setAttribute(Qt::WA_MouseTracking);
    setWindowFlags(Qt::Popup);
    setMinimumSize(200, 260);
    auto* mainLayout = new QVBoxLayout();
    mainLayout->setContentsMargins(0, 0, 0, 0);

    auto* dateRow = new QHBoxLayout();
    dateRow->setContentsMargins(6, 6, 6, 6);
    dateRow->setAlignment(Qt::AlignTop);
    // The year stops at its limits while the month wraps; stepping from 12 to 1 leaves the year as
    // it is.
    yearSpin_ = NewSpin(this, 1900, 2100, currentDate_.year(), false);
    monthSpin_ = NewSpin(this, 1, 12, currentDate_.month(), true);
    yesButton_ = new QPushButton(XLanguage::Tr(15), this);
    yesButton_->setMaximumWidth(60);
    connect(yesButton_, &QPushButton::clicked, this, &XDateSelectWidget::OnYesBtnClicked);
    noButton_ = new QPushButton(XLanguage::Tr(16), this);
    noButton_->setMaximumWidth(60);
    connect(noButton_, &QPushButton::clicked, this, &XDateSelectWidget::OnNoBtnClicked);
    dateRow->addWidget(yearSpin_);
    dateRow->addWidget(new QLabel(XLanguage::Tr(982), this));
    dateRow->addWidget(monthSpin_);
    dateRow->addWidget(new QLabel(XLanguage::Tr(1276), this));
    dateRow->addItem(new QSpacerItem(24, 12, QSizePolicy::Expanding, QSizePolicy::Minimum));
    dateRow->addWidget(yesButton_);
    dateRow->addWidget(noButton_);
    mainLayout->addLayout(dateRow);

    if (isTime_) {
        // Keeps a strip free below the grid for the time row; LayoutCells and paintEvent both
        // subtract it from the height.
        bottom_ = 32;
        mainLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        auto* timeRow = new QHBoxLayout();
        timeRow->setContentsMargins(6, 6, 6, 6);
        timeRow->setAlignment(Qt::AlignTop);
        hourSpin_ = NewSpin(this, 0, 23, currentTime_.hour(), true);
        minuteSpin_ = NewSpin(this, 0, 59, currentTime_.minute(), true);
        secondSpin_ = NewSpin(this, 0, 59, currentTime_.second(), true);
        timeRow->addWidget(hourSpin_);
        timeRow->addWidget(new QLabel(XLanguage::Tr(1275), this));
        timeRow->addWidget(minuteSpin_);
        timeRow->addWidget(new QLabel(XLanguage::Tr(1277), this));
        timeRow->addWidget(secondSpin_);
        timeRow->addWidget(new QLabel(XLanguage::Tr(661), this));
        timeRow->addItem(new QSpacerItem(24, 12, QSizePolicy::Expanding, QSizePolicy::Minimum));
        mainLayout->addLayout(timeRow);
        // OnDateValueChanged reads all the spin boxes of its variant, so the connections are made
        // only after these exist and hold their first values.
        for (QSpinBox* spin : {hourSpin_, minuteSpin_, secondSpin_})
            connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &XDateSelectWidget::OnDateValueChanged);
    }
    setLayout(mainLayout);
    connect(yearSpin_, QOverload<int>::of(&QSpinBox::valueChanged), this, &XDateSelectWidget::OnDateValueChanged);
    connect(monthSpin_, QOverload<int>::of(&QSpinBox::valueChanged), this, &XDateSelectWidget::OnDateValueChanged);
    hide();
    LayoutCells();
}

XDateSelectWidget::~XDateSelectWidget() = default;

QDateTime XDateSelectWidget::GetCurrentDateTime() const
{
    return QDateTime(currentDate_, currentTime_, Qt::LocalTime);
}

XDateSelectWidget& XDateSelectWidget::SetCurrentDate(const QDate& date)
{
    currentDate_ = date;
    SyncSpinBoxes();
    LayoutCells();
    update();
    return *this;
}

XDateSelectWidget& XDateSelectWidget::SetCurrentDateTime(const QDateTime& dateTime)
{
    currentDate_ = dateTime.date();
    currentTime_ = dateTime.time();
    SyncSpinBoxes();
    LayoutCells();
    update();
    return *this;
}

void XDateSelectWidget::SyncSpinBoxes()
{
    // Without the blockers the first setValue would run OnDateValueChanged against a stale month.
    // Going from January 2024 to 15 February 2025, setting the year would turn currentDate_ into
    // 15 January 2025, and February would be lost before the month is written.
    const QSignalBlocker year(yearSpin_), month(monthSpin_);
    yearSpin_->setValue(currentDate_.year());
    monthSpin_->setValue(currentDate_.month());
    if (isTime_) {
        const QSignalBlocker hour(hourSpin_), minute(minuteSpin_), second(secondSpin_);
        hourSpin_->setValue(currentTime_.hour());
        minuteSpin_->setValue(currentTime_.minute());
        secondSpin_->setValue(currentTime_.second());
    }
}

void XDateSelectWidget::LayoutCells()
{
    const double w = width() - left_ - right_;
    const double h = height() - top_ - bottom_ - TEXT_TH;
    // At the minimum size of 200 x 260 the date variant has w = 200 - 6 - 6 = 188 and h = 260 - 32
    // - 6 - 24 = 198, so a cell is about 26.9 wide and 33 high.
    CalcFillDayRect(w / 7, h / 6);
}

void XDateSelectWidget::CalcFillDayRect(double cellWidth, double cellHeight)
{
    // Invalidates references into cells_, so callers must not keep a DayCell reference across a
    // new layout.
    cells_.clear();
    const QDate first(currentDate_.year(), currentDate_.month(), 1);
    const int firstIndex = first.dayOfWeek() - 1; // weeks start on Monday
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            const int index = r * 7 + c;
            DayCell cell;
            cell.rect = QRectF(c * cellWidth + left_, top_ + TEXT_TH + r * cellHeight, cellWidth, cellHeight);
            // If the 1st is a Thursday, firstIndex is 3: index 0 is three days earlier, the Monday
            // of that week, and index 3 is the 1st. Even a 31-day month starting on a Sunday needs
            // just 6 + 31 = 37 of the 42 cells; the rest show neighbouring months.
            cell.date = first.addDays(index - firstIndex);
            cells_.append(cell);
        }
    }
}

QRectF XDateSelectWidget::getBorderRect(const QRectF& rect) const
{
    return rect.adjusted(2, 2, -2, -2);
}

QRectF XDateSelectWidget::getFilledRect(const QRectF& rect) const
{
    // Inset two pixels further than the border rectangle, so the selection's fill stays within the
    // hover frame.
    return rect.adjusted(4, 4, -4, -4);
}

void XDateSelectWidget::paintEvent(QPaintEvent*)
{
    SyncSpinBoxes();
    QPainter painter(this);
    const double w = width() - left_ - right_;
    const double h = height() - top_ - bottom_ - TEXT_TH;
    painter.fillRect(QRectF(left_, top_, w, TEXT_TH), QColor(54, 79, 107));
    painter.fillRect(QRectF(left_, top_ + TEXT_TH, w, h), QColor(232, 232, 232));
    static const char16_t* const WEEKDAYS[] = {u"一", u"二", u"三", u"四", u"五", u"六", u"日"};
    painter.setPen(Qt::white);
    for (int i = 0; i < 7; ++i) {
        painter.drawText(QRectF(left_ + i * w / 7, top_, w / 7, TEXT_TH), Qt::AlignCenter,
                         QString::fromUtf16(WEEKDAYS[i]));
    }
    // Must use the same measures as LayoutCells, or clicks would be tested against other
    // rectangles than those drawn.
    CalcFillDayRect(w / 7, h / 6);
    // The point (0, 0) stands for "no pointer"; it lies outside the grid, so no cell loses its
    // hover effect by this.
    if (hoverPoint_ != QPoint(0, 0))
        DrawHoverEffect(&painter);
    for (const DayCell& cell : cells_) {
        // The year need not be compared, as 42 consecutive days cannot hold the same day and month
        // twice. Filling comes before the numbers are drawn, so the text stays on top.
        if (cell.date.month() == currentDate_.month() && cell.date.day() == currentDate_.day()) {
            painter.fillRect(getFilledRect(cell.rect), QColor(252, 81, 133));
            break;
        }
    }
    for (const DayCell& cell : cells_) {
        painter.setPen(cell.date.month() == currentDate_.month() ? Qt::black : Qt::gray);
        painter.drawText(cell.rect, Qt::AlignCenter, QString::number(cell.date.day()));
    }
}

void XDateSelectWidget::DrawHoverEffect(QPainter* painter)
{
    // Used as the pen's brush, the gradient makes cell borders glow near the pointer and fade to
    // fully transparent 100 pixels away.
    QRadialGradient gradient(hoverPoint_, 100, hoverPoint_, 0);
    gradient.setColorAt(0, QColor(255, 255, 255, 173));
    gradient.setColorAt(1, QColor(255, 255, 255, 0));
    painter->setPen(QPen(QBrush(gradient), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    for (const DayCell& cell : cells_)
        painter->drawRect(getBorderRect(cell.rect));
    for (const DayCell& cell : cells_) {
        if (cell.rect.contains(hoverPoint_)) {
            // Drawn last, so the solid white frame of the cell under the pointer covers its faded
            // one.
            painter->setPen(QPen(QBrush(Qt::white), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter->drawRect(getBorderRect(cell.rect));
            break;
        }
    }
}

void XDateSelectWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutCells();
}

void XDateSelectWidget::mouseMoveEvent(QMouseEvent* event)
{
    hoverPoint_ = event->pos();
    update();
}

void XDateSelectWidget::mousePressEvent(QMouseEvent* event)
{
    pressPoint_ = event->pos();
}

void XDateSelectWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A press and release at different points count as a drag and select nothing.
    if (event->pos() != pressPoint_)
        return;
    for (const DayCell& cell : cells_) {
        if (cell.rect.contains(pressPoint_)) {
            // Copied before LayoutCells clears cells_; after that the cell reference is dead,
            // hence the return instead of going on with the loop.
            currentDate_ = cell.date; // a grey day switches the grid to its month
            SyncSpinBoxes();
            LayoutCells();
            update();
            return;
        }
    }
}

void XDateSelectWidget::enterEvent(QEvent*) {}

void XDateSelectWidget::leaveEvent(QEvent*)
{
    // Clears the hover mark, so the next opening does not glow where the pointer left.
    hoverPoint_ = QPoint(0, 0);
    update();
    hide();
}

void XDateSelectWidget::OnDateValueChanged()
{
    const QDate first(yearSpin_->value(), monthSpin_->value(), 1);
    // The day is capped to the new month: 31 January moved to February 2023 gives min(31, 28) - 1
    // = 27 days after the 1st, the 28th. The cap sticks, so moving on to March keeps 28.
    currentDate_ = first.addDays(qMin(currentDate_.day(), first.daysInMonth()) - 1);
    if (isTime_)
        currentTime_ = QTime(hourSpin_->value(), minuteSpin_->value(), secondSpin_->value(), 0);
    LayoutCells();
    update();
}

void XDateSelectWidget::OnYesBtnClicked(bool)
{
    // The variant decides which signal is sent, and an editor must listen to the one that matches.
    // The other signal is not emitted.
    if (isTime_)
        emit SendDateTimeChanged(GetCurrentDateTime());
    else
        emit SendDateChanged(currentDate_);
    hide();
}

void XDateSelectWidget::OnNoBtnClicked(bool)
{
    hide();
}

} // namespace qav::ui::custom
