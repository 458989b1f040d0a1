// Joining and splitting texts.
#include "api_cpp/tool/x_string_tool.h"
#include "api_cpp/tool/x_format_tool.h"
#include <QStringList>

namespace qav::core {

// Joins values or points into one text, cuts marked pieces out of a text, merges lists without
// duplicates and joins two phrases. The functions are independent and keep no state. Values whose
// text is empty are skipped here, so no doubled separators appear: "a", "" and "b" with "-" give
// "a-b".
QString XStringTool::Concatenation(const QVector<QVariant>& values, const QString& separator)
{
    QStringList parts;
    for (const QVariant& value : values) {
        const QString text = value.toString();
        if (!text.isEmpty())
            parts.append(text);
    }
    return parts.join(separator);
}

QString XStringTool::Concatenation(const QVector<QVector4D>& points, const QString& separator)
{
    QStringList parts;
    for (int i = 0; i < points.size(); ++i) {
        const QVector4D& p = points.at(i);
        // The index fills %1 first, so the call with four texts then fills %2 to %5 in one pass.
        // Points are numbered from 0.
        parts.append(QStringLiteral("p%1:x=%2|y=%3|z=%4|w=%5")
                         .arg(i)
                         .arg(XFormatTool::FormatDouble(p.x(), 2), XFormatTool::FormatDouble(p.y(), 2),
                              XFormatTool::FormatDouble(p.z(), 2), XFormatTool::FormatDouble(p.w(), 2)));
    }
    return parts.join(separator);
}

QVector<QString> XStringTool::GetSubVector(const QString& text, const QString& beginMarker, const QString& endMarker,
                                           XInfo& info)
{
    QVector<QString> result;
    // Empty markers have to be refused: two of them would match at `from` without advancing it,
    // and the loop would not end.
    if (text.isEmpty() || beginMarker.isEmpty() || endMarker.isEmpty()) {
        info.Append(10283);
        info.SetIsFunResult(false);
        info.SetWarning();
        return result;
    }
    int from = 0;
    for (;;) {
        const int begin = text.indexOf(beginMarker, from);
        if (begin < 0)
            break;
        const int contentStart = begin + beginMarker.size();
        const int end = text.indexOf(endMarker, contentStart);
        // An opening marker without a closing one ends the search, yet the pieces found so far
        // count as success.
        if (end < 0)
            break;
        result.append(text.mid(contentStart, end - contentStart));
        // Going on behind the end marker means pieces do not nest: "[a[b]c]" gives only "a[b".
        from = end + endMarker.size();
    }
    info.SetIsFunResult(true);
    return result;
}

void XStringTool::MergeList(const QList<QString>& source, QList<QString>& target)
{
    for (const QString& text : source) {
        // Checking against the growing target also drops repeats within `source`.
        if (!text.isEmpty() && !target.contains(text))
            target.append(text);
    }
}

QString XStringTool::JoinWords(const QString& first, const QString& second)
{
    // Qt counts CJK characters as letters too, so the limit 0x2E80, where the CJK blocks begin, is
    // needed to keep them out.
    const auto isWordEnd = [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 0x2E80; };
    if (first.isEmpty() || second.isEmpty() || !isWordEnd(first.back()) || !isWordEnd(second.front()))
        return first + second;
    return first + QLatin1Char(' ') + second;
}

} // namespace qav::core
