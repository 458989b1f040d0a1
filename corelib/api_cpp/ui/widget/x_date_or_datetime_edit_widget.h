// Date or date-time edit with a calendar button.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QDate>
#include <QDateTime>
#include <QWidget>

class QDateEdit;
class QDateTimeEdit;
class QHBoxLayout;
class QToolButton;

namespace qav::ui::custom {

class XDateSelectWidget;

// Edits a date (date mode) or a date-time; the calendar button opens the process-wide pop-up of
// its mode, which then answers only the editor that opened it last. Every change of the value is
// reported once. Mouse moves over the edit and the button are forwarded.
class QAV_CORE_API XDateOrDatetimeEditWidget : public QWidget
{
    Q_OBJECT
public:
    XDateOrDatetimeEditWidget(bool isDate, QWidget* parent = nullptr);
    ~XDateOrDatetimeEditWidget() override;

    QDate GetCurrentDate() const;
    XDateOrDatetimeEditWidget& SetCurrentDate(const QDate& date);
    QDateTime GetCurrentDateTime() const;
    XDateOrDatetimeEditWidget& SetCurrentDateTime(const QDateTime& dateTime);
    bool GetDateOrDatetime() const { return isDate_; }
    void SetMouseEvent(bool on);
    QToolButton* GetButton() const { return button_; }
    QDateEdit* GetDateEdit() const { return dateEdit_; }
    QDateTimeEdit* GetDateTimeEdit() const { return dateTimeEdit_; }

    // The shared pop-ups, created by the first date editor and kept until the process ends.
    static XDateSelectWidget* DateSelectWidget;
    static XDateSelectWidget* DateTimeSelectWidget;

signals:
    void SendDateChanged(const QDate& date);
    void SendDateTimeChanged(const QDateTime& dateTime);
    void SendMouseMove(const QPoint& pos);

private slots:
    void OnDateChanged(const QDate& date);
    void OnDateTimeChanged(const QDateTime& dateTime);
    void OnBtnClicked(bool checked = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* layout_;
    QDateEdit* dateEdit_ = nullptr;
    QDateTimeEdit* dateTimeEdit_ = nullptr;
    QToolButton* button_;
    bool isDate_;
};

} // namespace qav::ui::custom
