// Calendar pop-up of the date editors.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QDate>
#include <QDateTime>
#include <QRectF>
#include <QTime>
#include <QVarLengthArray>
#include <QWidget>

class QPainter;
class QPushButton;
class QSpinBox;

namespace qav::ui::custom {

// A six-week month grid painted by the widget, year and month spin boxes (and hour, minute and
// second in the date-time variant), Yes and No. A click on a day only moves the selection; Yes
// reports the result and hides the pop-up.
class QAV_CORE_API XDateSelectWidget : public QWidget
{
    Q_OBJECT
public:
    struct DayCell
    {
        QRectF rect;
        QDate date;
    };
    static const int TEXT_TH = 24; // height of the weekday header band
    static const int CELL_COUNT = 42;

    XDateSelectWidget(bool isTime, QWidget* parent = nullptr);
    ~XDateSelectWidget() override;

    QDate GetCurrentDate() const { return currentDate_; }
    QDateTime GetCurrentDateTime() const;
    XDateSelectWidget& SetCurrentDate(const QDate& date);
    XDateSelectWidget& SetCurrentDateTime(const QDateTime& dateTime);

    // The 42 day cells as last laid out (row by row, Monday first).
    const QVarLengthArray<DayCell, CELL_COUNT>& GetDayCells() const { return cells_; }
    QSpinBox* GetYearSpinBox() const { return yearSpin_; }
    QSpinBox* GetMonthSpinBox() const { return monthSpin_; }
    QSpinBox* GetHourSpinBox() const { return hourSpin_; }
    QPushButton* GetYesButton() const { return yesButton_; }
    QPushButton* GetNoButton() const { return noButton_; }

signals:
    void SendDateChanged(const QDate& date);
    void SendDateTimeChanged(const QDateTime& dateTime);

private slots:
    void OnDateValueChanged();
    void OnYesBtnClicked(bool checked = false);
    void OnNoBtnClicked(bool checked = false);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CalcFillDayRect(double cellWidth, double cellHeight);
    void DrawHoverEffect(QPainter* painter);
    QRectF getBorderRect(const QRectF& rect) const;
    QRectF getFilledRect(const QRectF& rect) const;
    // Lays the cells out for the current size and date, so that they are right before any paint.
    void LayoutCells();
    // Brings the spin boxes to the current date and time without their signals.
    void SyncSpinBoxes();

    int left_ = 6;
    int top_ = 32;
    int right_ = 6;
    int bottom_ = 6;
    bool isTime_;
    QDate currentDate_;
    QTime currentTime_;
    QPoint hoverPoint_;
    QPoint pressPoint_;
    QVarLengthArray<DayCell, CELL_COUNT> cells_;
    QSpinBox* yearSpin_ = nullptr;
    QSpinBox* monthSpin_ = nullptr;
    QSpinBox* hourSpin_ = nullptr;
    QSpinBox* minuteSpin_ = nullptr;
    QSpinBox* secondSpin_ = nullptr;
    QPushButton* yesButton_ = nullptr;
    QPushButton* noButton_ = nullptr;
};

} // namespace qav::ui::custom
