// Reading of pasted sheet demand and offcut lines (tab-separated width, height, amount).
#include "api_cpp/entity/produce/x_optimize_slab_text_import.h"
#include <QStringList>

namespace qav::entity::produce {

// Splits the text into lines and tabs and turns each line that parses into a size row, counting
// skipped lines too so that the line numbers match the text.
QList<XOptimizeSlabTextRow> ReadOptimizeSlabText(const QString& text)
{
    QList<XOptimizeSlabTextRow> rows;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int l = 0; l < lines.size(); ++l) {
        const QStringList fields = lines.at(l).split(QLatin1Char('\t'));
        if (fields.size() < 3)
            continue;
        int values[3] = {0, 0, 0};
        bool ok = true;
        // A field that is no number or does not fit an int clears ok and ends the loop, so
        // "1200\t800\tx" yields no row.
        for (int i = 0; i < 3 && ok; ++i)
            values[i] = fields.at(i).trimmed().toInt(&ok, 10);
        if (ok)
            rows.append({values[0], values[1], values[2], l + 1});
    }
    return rows;
}

} // namespace qav::entity::produce
