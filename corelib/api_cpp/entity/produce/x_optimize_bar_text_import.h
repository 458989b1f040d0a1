// Reading of pasted bar demand and offcut lines (tab-separated length, amount and cut angles).
#pragma once
#include <QList>
#include <QString>

namespace qav::entity::produce {

struct XOptimizeBarTextRow {
    int length;
    int amound;
    double beginAngle;
    double endAngle;
    int line; // the 1-based line of the text the row was read from
};

// One row per line of at least two tab-separated fields whose first two read as decimal integers
// (white space around them allowed, so a trailing "\r" does no harm). A third and fourth field are
// the begin and end angles; one that is not a whole number gives 0 (the rows' setters clamp it);
// a missing one gives `defaultAngle`. Other lines are skipped.
QList<XOptimizeBarTextRow> ReadOptimizeBarText(const QString& text, double defaultAngle);

} // namespace qav::entity::produce
