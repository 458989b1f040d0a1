// Layouts of table cells made in bulk, set without posting a layout request.
#pragma once

class QHBoxLayout;
class QLayout;
class QWidget;

namespace qav::ui::custom {

// A layout set on its widget first posts a QEvent::LayoutRequest to that widget with its first
// item. The widget already waits for its polish request, so Qt compares the new event with every
// event posted so far, and a table that builds a few cell widgets per row spends time growing
// with the square of its rows there. A layout filled while it has no widget posts nothing; set it
// last (and activate it) and the cell is laid out just the same, at once.
class XCellLayout {
public:
    // A row without margins and without a widget: fill it, then hand it to Set.
    static QHBoxLayout* Row();
    // Sets the filled layout on the widget (whose children its widgets must already be) and lays
    // the widget out; with activate false the layout is laid out when the widget is shown.
    static void Set(QWidget* widget, QLayout* layout, bool activate = true);
    // A push button handles the polish request Qt posts for every new widget by asking its cell for
    // a new layout, long after the cell was laid out when it was shown; with thousands of rows that
    // request, too, is compared with every posted event. A button of a cell built here drops that
    // request once it is polished (the cell's showing polishes it), which changes nothing else.
    static void DropLatePolishRequest(QWidget* button);
};

} // namespace qav::ui::custom
