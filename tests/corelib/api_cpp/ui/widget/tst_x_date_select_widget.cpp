// Date pop-up grid, month changes, clicks, and the date editors that share the two pop-ups.
#include "../x_ui_test_support.h"
#include "api_cpp/ui/widget/x_date_or_datetime_edit_widget.h"
#include "api_cpp/ui/widget/x_date_select_widget.h"
#include <QDateEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

using qav::ui::custom::XDateOrDatetimeEditWidget;
using qav::ui::custom::XDateSelectWidget;

namespace {
// Gives the middle of a grid cell in whole pixels, the form QTest's mouse functions take. The cell
// list is read anew at each call, so the point fits the month shown at that moment. Valid indexes
// run from 0 to 41.
QPoint CellCentre(const XDateSelectWidget& popup, int index)
{
    return popup.GetDayCells().at(index).rect.center().toPoint();
}
} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot ending in _data feeds
// rows to the slot of the same name. Most slots build a pop-up of their own;
// onlyTheLastOpenerChanges works on the static one that the editors share, so dates set there
// outlive the slot.
class TestXDateSelectWidget : public QObject
{
    Q_OBJECT
private slots:
    void gridStartsOnMonday_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QDate>("date");
        // 1 March 2021 is a Monday, 1 August 2021 a Sunday.
        QTest::newRow("March cell 0") << QDate(2021, 3, 15) << 0 << QDate(2021, 3, 1);
        QTest::newRow("March cell 30") << QDate(2021, 3, 15) << 30 << QDate(2021, 3, 31);
        // March fills cells 0 to 30, so the tail of the grid runs from 1 April in cell 31 to 11
        // April in cell 41.
        QTest::newRow("March cell 31") << QDate(2021, 3, 15) << 31 << QDate(2021, 4, 1);
        QTest::newRow("March cell 41") << QDate(2021, 3, 15) << 41 << QDate(2021, 4, 11);
        // A Sunday belongs in the last column, so 1 August lands in cell 6 and the six cells
        // before it hold 26 to 31 July.
        QTest::newRow("August cell 0") << QDate(2021, 8, 2) << 0 << QDate(2021, 7, 26);
        QTest::newRow("August cell 5") << QDate(2021, 8, 2) << 5 << QDate(2021, 7, 31);
        QTest::newRow("August cell 6") << QDate(2021, 8, 2) << 6 << QDate(2021, 8, 1);
    }
    void gridStartsOnMonday()
    {
        QFETCH(QDate, month);
        QFETCH(int, cell);
        QFETCH(QDate, date);
        XDateSelectWidget popup(false);
        popup.SetCurrentDate(month);
        // The size is fixed at six weeks of seven days, however many the month needs. It is
        // checked first because at(41) asserts on a shorter list.
        QCOMPARE(popup.GetDayCells().size(), 42);
        QCOMPARE(popup.GetDayCells().at(cell).date, date);
    }

    // The day is cut to the length of the new month, and the cut day is what the next change
    // starts from: 31 January becomes 28 February and then 28 April, not 30 April.
    void monthChangeKeepsTheDayWithinTheMonth()
    {
        XDateSelectWidget popup(false);
        popup.SetCurrentDate(QDate(2021, 1, 31));
        QCOMPARE(popup.GetMonthSpinBox()->value(), 1);
        popup.GetMonthSpinBox()->setValue(2);
        QCOMPARE(popup.GetCurrentDate(), QDate(2021, 2, 28));
        popup.GetMonthSpinBox()->setValue(4);
        QCOMPARE(popup.GetCurrentDate(), QDate(2021, 4, 28));
        // In a leap year the same step from 31 January has to stop at 29 February.
        popup.SetCurrentDate(QDate(2024, 1, 31));
        popup.GetMonthSpinBox()->setValue(2);
        QCOMPARE(popup.GetCurrentDate(), QDate(2024, 2, 29));
        popup.SetCurrentDate(QDate(2021, 12, 5));
        QTest::keyClick(popup.GetMonthSpinBox(), Qt::Key_Up); // wraps to January of the same year
        QCOMPARE(popup.GetCurrentDate(), QDate(2021, 1, 5));
    }

    void clicksMoveTheSelectionAndYesReportsIt()
    {
        XDateSelectWidget popup(false);
        popup.resize(280, 300);
        popup.SetCurrentDate(QDate(2021, 3, 15));
        QSignalSpy dateChanged(&popup, &XDateSelectWidget::SendDateChanged);
        QSignalSpy dateTimeChanged(&popup, &XDateSelectWidget::SendDateTimeChanged);
        // A press and a release in different cells are no click. Cells 3 and 4 are 4 and 5 March,
        // and neither may replace the 15th.
        QTest::mousePress(&popup, Qt::LeftButton, {}, CellCentre(popup, 3));
        QTest::mouseRelease(&popup, Qt::LeftButton, {}, CellCentre(popup, 4)); // released elsewhere
        QCOMPARE(popup.GetCurrentDate(), QDate(2021, 3, 15));
        // Cell 33 lies two past cell 31, which is 1 April. Clicking a day outside the shown month
        // selects it and also moves the month box and the grid to its month.
        QTest::mouseClick(&popup, Qt::LeftButton, {}, CellCentre(popup, 33)); // grey 3 April
        QCOMPARE(popup.GetCurrentDate(), QDate(2021, 4, 3));
        QCOMPARE(popup.GetMonthSpinBox()->value(), 4);
        // 1 April 2021 is a Thursday, the fourth column, hence cell 3.
        QCOMPARE(popup.GetDayCells().at(3).date, QDate(2021, 4, 1)); // the grid shows April now
        // Picking a day stays inside the pop-up until the Yes button is pressed.
        QCOMPARE(dateChanged.count(), 0);
        // The pop-up has to be visible before Yes is clicked, otherwise the check that it closed
        // would hold for a widget never shown.
        popup.show();
        QTest::mouseClick(popup.GetYesButton(), Qt::LeftButton);
        QCOMPARE(dateChanged.count(), 1);
        QCOMPARE(dateChanged.at(0).at(0).toDate(), QDate(2021, 4, 3));
        QCOMPARE(dateTimeChanged.count(), 0);
        QVERIFY(!popup.isVisible());
    }

    void leavingClosesWithoutAnswer()
    {
        XDateSelectWidget popup(false);
        QSignalSpy dateChanged(&popup, &XDateSelectWidget::SendDateChanged);
        popup.show();
        // A day is picked first, so the missing signal shows that the pick is dropped and not
        // merely that nothing was chosen.
        QTest::mouseClick(&popup, Qt::LeftButton, {}, CellCentre(popup, 10));
        QEvent leave(QEvent::Leave);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack and the result can be checked on the next line.
        QApplication::sendEvent(&popup, &leave);
        QVERIFY(!popup.isVisible());
        QCOMPARE(dateChanged.count(), 0);
    }

    void dateTimeYesSendsOnlyTheDateTime()
    {
        XDateSelectWidget popup(true);
        popup.SetCurrentDateTime(QDateTime(QDate(2021, 5, 6), QTime(7, 8, 9)));
        QCOMPARE(popup.GetHourSpinBox()->value(), 7);
        // Only the hour is edited; minute 8 and second 9 have no change here and must come back
        // unchanged in the answer.
        popup.GetHourSpinBox()->setValue(23);
        QSignalSpy dateChanged(&popup, &XDateSelectWidget::SendDateChanged);
        QSignalSpy dateTimeChanged(&popup, &XDateSelectWidget::SendDateTimeChanged);
        QTest::mouseClick(popup.GetYesButton(), Qt::LeftButton);
        QCOMPARE(dateChanged.count(), 0);
        QCOMPARE(dateTimeChanged.count(), 1);
        QCOMPARE(dateTimeChanged.at(0).at(0).toDateTime(), QDateTime(QDate(2021, 5, 6), QTime(23, 8, 9)));
    }

    // The pop-up is shared: only the editor that opened it last takes its answer.
    void onlyTheLastOpenerChanges()
    {
        // The flag reads the other way round from the pop-up's: true here gives an editor that
        // uses the date pop-up, while true for XDateSelectWidget gives one with a time.
        XDateOrDatetimeEditWidget first(true);
        XDateOrDatetimeEditWidget second(true);
        first.SetCurrentDate(QDate(2020, 1, 1));
        second.SetCurrentDate(QDate(2020, 2, 2));
        // The spies start after the initial dates are set, so those changes are not counted.
        QSignalSpy firstChanged(&first, &XDateOrDatetimeEditWidget::SendDateChanged);
        QSignalSpy secondChanged(&second, &XDateOrDatetimeEditWidget::SendDateChanged);
        XDateSelectWidget* popup = XDateOrDatetimeEditWidget::DateSelectWidget;
        QVERIFY(popup);
        QCOMPARE(XDateOrDatetimeEditWidget::DateTimeSelectWidget->GetHourSpinBox() != nullptr, true);
        QTest::mouseClick(first.GetButton(), Qt::LeftButton);
        QCOMPARE(popup->GetCurrentDate(), QDate(2020, 1, 1));
        // Each opening loads the opener's own date into the shared pop-up and makes that editor
        // the receiver. The second click replaces the first editor although its pop-up was never
        // answered.
        QTest::mouseClick(second.GetButton(), Qt::LeftButton);
        QCOMPARE(popup->GetCurrentDate(), QDate(2020, 2, 2));
        QVERIFY(popup->isVisible());
        // Setting the date on the pop-up stands in for clicking a cell; the editor hears of it
        // only through Yes.
        popup->SetCurrentDate(QDate(2020, 2, 20));
        QTest::mouseClick(popup->GetYesButton(), Qt::LeftButton);
        QCOMPARE(second.GetCurrentDate(), QDate(2020, 2, 20));
        QCOMPARE(secondChanged.count(), 1);
        QCOMPARE(first.GetCurrentDate(), QDate(2020, 1, 1));
        QCOMPARE(firstChanged.count(), 0);
        second.SetCurrentDate(QDate(2020, 2, 20)); // the date it shows already: nothing reported
        QCOMPARE(secondChanged.count(), 1);
    }

    void dateEditorForwardsMouseMovesOverItsParts()
    {
        XDateOrDatetimeEditWidget editor(false);
        QVERIFY(editor.GetDateTimeEdit() && !editor.GetDateEdit());
        editor.SetMouseEvent(true);
        // Without mouse tracking Qt sends moves only while a button is held. This is checked
        // separately because sendEvent below delivers the move whether tracking is on or not.
        QVERIFY(editor.GetButton()->hasMouseTracking());
        QSignalSpy moved(&editor, &XDateOrDatetimeEditWidget::SendMouseMove);
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 4), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(editor.GetButton(), &move);
        QApplication::sendEvent(editor.GetDateTimeEdit(), &move);
        QCOMPARE(moved.count(), 2);
        // The first signal comes from the button and carries the position just as the button
        // received it.
        QCOMPARE(moved.at(0).at(0).toPoint(), QPoint(3, 4));
    }
};

// Returns qExec's result, which is 0 when all tests passed and otherwise tells of failures.
int RunXDateSelectWidgetTests(int argc, char** argv)
{
    TestXDateSelectWidget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_date_select_widget.moc"
