// Table widget: Refresh of 20 and 1,000 rows of 10 columns (targets 50 ms and 1.5 s), the widget count
// after 50 refreshes, a keystroke in a cell of a 1,000-row table (target 5 ms) and SearchByPage over
// 1,000 rows (target 100 ms). Prints milliseconds against the targets.
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "x_bench_quick.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <cstdio>

using namespace qav::ui::custom;

namespace {
QList<XTableColumn> Columns()
{
    QList<XTableColumn> columns;
    for (int c = 0; c < 10; ++c)
        columns << XTableColumn(QStringLiteral("C%1").arg(c), QStringLiteral("p%1").arg(c));
    return columns;
}

// Half the cells are editors (text and number), half are labels, as in a typical list.
QList<XTableRow*> Rows(int count)
{
    // Text and number units alternate, so row 3 holds "text 3/2" in column 2 and 3 * 1.5 + 1 = 5.5
    // in column 1. The flag passed as the unit's second argument is true in columns 0 and 1 only.
    QList<XTableRow*> rows;
    for (int r = 0; r < count; ++r) {
        auto* row = new XTableRow(QStringLiteral("id-%1").arg(r), r + 1);
        for (int c = 0; c < 10; ++c) {
            if (c % 2 == 0)
                row->AppendUnit(new XTableUnit(QStringLiteral("text %1/%2").arg(r).arg(c), c == 0));
            else
                row->AppendUnit(new XTableUnit(QVariant(r * 1.5 + c), c == 1));
        }
        rows << row;
    }
    return rows;
}

// The rows are built before the timer starts, so their construction is not part of the figure. The
// returned time covers Refresh and the event processing after it, where posted layout and paint
// work is done.
double RefreshMs(XTableWidget& table, int count)
{
    QList<XTableRow*> rows = Rows(count);
    QElapsedTimer timer;
    timer.start();
    table.Refresh(rows);
    const double refreshed = double(timer.nsecsElapsed()) / 1e6;
    QApplication::processEvents();
    // Small refreshes skip this split, which keeps the loop of 50 refreshes in main from printing
    // a line each.
    if (count >= 125)
        std::printf("  (Refresh itself %.1f ms, the events after it %.1f ms)\n", refreshed,
                    double(timer.nsecsElapsed()) / 1e6 - refreshed);
    return double(timer.nsecsElapsed()) / 1e6;
}

// Widgets released with deleteLater still count as children until their DeferredDelete event is
// delivered, so those events are sent first. The search is recursive and includes hidden widgets,
// but not the root itself.
int LiveWidgets(QWidget* root)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return root->findChildren<QWidget*>().size();
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    XTableWidget table(nullptr, Columns(), true, true, {QStringLiteral("Edit")});
    table.resize(1200, 800);
    table.show();
    std::printf("Refresh 20 rows x 10 columns: %.1f ms (target 50 ms)\n", RefreshMs(table, 20));
    // "scale" prints the growth of Refresh with the page size instead.
    if (argc > 1) {
        // Each size doubles the one before, so a Refresh that is linear in the row count shows
        // times that roughly double.
        for (int n : {125, 250, 500})
            std::printf("Refresh %d rows: %.1f ms\n", n, RefreshMs(table, n));
        return 0;
    }
    const int many = qav::bench::Sized(1000, 100);
    std::printf("Refresh %d rows x 10 columns: %.1f ms (target 1500 ms)\n", many, RefreshMs(table, many));

    // Brings the table back to 20 rows before the first count, so that both counts are taken at
    // the same table size and a difference means widgets left behind.
    RefreshMs(table, 20);
    const int first = LiveWidgets(&table);
    for (int i = 0; i < qav::bench::Sized(50, 2); ++i)
        RefreshMs(table, 20);
    std::printf("widgets after 1 refresh: %d, after 50 more: %d\n", first, LiveWidgets(&table));

    RefreshMs(table, many);
    auto* line = qobject_cast<XLineEdit*>(table.GetRowList().last()->GetUnitList().first()->GetWidget());
    int keys = 0;
    QObject::connect(&table, QOverload<const QString&, const QString&, const QVariant&>::of(&XTableWidget::SendChange),
                     &table, [&keys]() { ++keys; });
    QElapsedTimer timer;
    timer.start();
    // sendEvent returns after the key is handled and no events are processed in between, so the
    // mean leaves out repainting.
    for (int i = 0; i < 100; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(line, &press);
    }
    std::printf("keystroke in the last row of %d: %.3f ms (target 5 ms, %d changes sent)\n", many,
                double(timer.nsecsElapsed()) / 1e6 / 100, keys);

    timer.restart();
    // With 1,000 rows this searches for "text 999/", which stands in the last row only.
    table.SearchByPage(QStringLiteral("text %1/").arg(many - 1));
    std::printf("SearchByPage over %d rows: %.1f ms (target 100 ms)\n", many, double(timer.nsecsElapsed()) / 1e6);
    return 0;
}
