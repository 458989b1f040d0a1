// Reading of pasted sheet demand and offcut lines (tab-separated width, height, amount).
#pragma once
#include <QList>
#include <QString>

namespace qav::entity::produce {

struct XOptimizeSlabTextRow {
    int width;
    int height;
    int amound;
    int line; // the 1-based line of the text the row was read from
};

// One row per line of at least three tab-separated fields whose first three read as decimal
// integers (white space around them allowed, a line's trailing "\r" included); other lines are
// skipped, further fields ignored.
QList<XOptimizeSlabTextRow> ReadOptimizeSlabText(const QString& text);

} // namespace qav::entity::produce
