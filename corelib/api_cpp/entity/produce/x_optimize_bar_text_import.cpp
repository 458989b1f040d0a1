// Reading of pasted bar demand and offcut lines (tab-separated length, amount and cut angles).
#include "api_cpp/entity/produce/x_optimize_bar_text_import.h"
#include <QStringList>

namespace qav::entity::produce {

QList<XOptimizeBarTextRow> ReadOptimizeBarText(const QString& text, double defaultAngle)
{
    QList<XOptimizeBarTextRow> rows;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int l = 0; l < lines.size(); ++l) {
        const QStringList fields = lines.at(l).split(QLatin1Char('\t'));
        if (fields.size() < 2)
            continue;
        bool lengthOk = false;
        bool amoundOk = false;
        const int length = fields.at(0).trimmed().toInt(&lengthOk, 10);
        const int amound = fields.at(1).trimmed().toInt(&amoundOk, 10);
        // Both numbers must parse, which also drops a heading line. Their range is not checked
        // here, so -5 gets through as a length.
        if (!lengthOk || !amoundOk)
            continue;
        XOptimizeBarTextRow row{length, amound, defaultAngle, defaultAngle, l + 1};
        // A field that is present replaces the default even when it does not parse: "22.5" gives
        // 0, not 22.5 or the default.
        if (fields.size() > 2)
            row.beginAngle = fields.at(2).trimmed().toInt(nullptr, 10);
        if (fields.size() > 3)
            row.endAngle = fields.at(3).trimmed().toInt(nullptr, 10);
        rows.append(row);
    }
    return rows;
}

} // namespace qav::entity::produce
