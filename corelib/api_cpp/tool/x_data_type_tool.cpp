// Conversions between Qt types, text and JSON.
#include "api_cpp/tool/x_data_type_tool.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_format_tool.h"
#include <QLocale>
#include <QSet>
#include <QtMath>
#include <algorithm>
#include <limits>

namespace qav::core {

// Converts fonts, colours, numbers, lists, dates and points to and from text, JSON or a sibling
// container. The functions keep no state and can be called in any order; a few build on each
// other, such as the number form of GetStrIndex on its text form. The list parsers do not report
// bad numbers but put 0 in their place, whereas the GetStrIndex forms return false. The
// conversions between variant and text lists also drop duplicates, so their results can be shorter
// than the input.
void XDataTypeTool::FontToJsonObject(QJsonObject& json, const QFont& font)
{
    json.insert(QStringLiteral("family"), font.family());
    // A font sized in pixels reports -1 here; JsonObjectToFont then leaves the size of its target
    // font alone.
    json.insert(QStringLiteral("pointSize"), font.pointSize());
    json.insert(QStringLiteral("weight"), font.weight());
    json.insert(QStringLiteral("strikeOut"), font.strikeOut());
    json.insert(QStringLiteral("underline"), font.underline());
}

// Keys that are missing leave the font as it was passed in, so the caller's font supplies the
// defaults.
void XDataTypeTool::JsonObjectToFont(QFont& font, const QJsonObject& json)
{
    // The stored family is kept even when it is not installed: Qt's font matching picks the face
    // that shows it, and saving writes back what the user chose.
    if (json.contains(QStringLiteral("family")))
        font.setFamily(json.value(QStringLiteral("family")).toString());
    if (json.contains(QStringLiteral("pointSize"))) {
        // QFont refuses sizes below 1; a stored 0 or negative size keeps the font's own size.
        const int size = json.value(QStringLiteral("pointSize")).toInt(0);
        if (size > 0)
            font.setPointSize(size);
        else
            X_LOG_INFO << "字体大小无效：" << size;
    }
    // Limits the weight to 0..99, so 120 becomes 99. A value that is not a number counts as 0.
    if (json.contains(QStringLiteral("weight")))
        font.setWeight(qBound(0, json.value(QStringLiteral("weight")).toInt(0), 99));
    if (json.contains(QStringLiteral("strikeOut")))
        font.setStrikeOut(json.value(QStringLiteral("strikeOut")).toBool(false));
    if (json.contains(QStringLiteral("underline")))
        font.setUnderline(json.value(QStringLiteral("underline")).toBool(false));
}

QString XDataTypeTool::GetRgba(const QColor& color, bool wrap)
{
    // Alpha is written as 0..255 like the colours, not as a fraction: half transparent red is
    // "255,0,0,128".
    const QString text = QStringLiteral("%1,%2,%3,%4").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
    return wrap ? QStringLiteral("rgba(") + text + QLatin1Char(')') : text;
}

QString XDataTypeTool::QtPenStyleToCssStyle(Qt::PenStyle style)
{
    switch (style) {
    case Qt::SolidLine: return QStringLiteral("solid");
    case Qt::DashLine: return QStringLiteral("dashed");
    case Qt::DotLine: return QStringLiteral("dotted");
    // Mixed patterns such as dash-dot also end up here, not just Qt::NoPen.
    default: return QStringLiteral("none");
    }
}

// Takes what lies between the first "(" and the first ")", so the parameters must not contain
// brackets themselves. "f(a, b)" gives "a" and "b". A text without brackets is read as a bare
// parameter list.
QVector<QString> XDataTypeTool::GetParamByFun(const QString& call)
{
    const int open = call.indexOf(QLatin1Char('('));
    const int start = open < 0 ? 0 : open + 1;
    const int close = call.indexOf(QLatin1Char(')'));
    const int end = close < 0 ? call.size() : close;
    QVector<QString> params;
    // Covers "f()" as well, which gives an empty list; splitting the empty text would give one
    // empty parameter.
    if (start >= end)
        return params;
    const QStringList parts = call.mid(start, end - start).split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString& part : parts)
        params.append(part.trimmed());
    return params;
}

// Reads the number between the first occurrence of the key and the next dot or the end of the
// text: "part12.png" with the key "part" gives 12. The value is written in every case, with the
// default when false is returned.
bool XDataTypeTool::GetStrIndex(const QString& text, const QString& key, int& value, int defaultValue)
{
    const int at = text.indexOf(key);
    if (at >= 0) {
        const int from = at + key.size();
        const int dot = text.indexOf(QLatin1Char('.'), at);
        const int to = dot < 0 ? text.size() : dot;
        bool ok = false;
        // With nothing between key and dot, ok stays false and the default applies.
        const int number = to > from ? text.mid(from, to - from).toInt(&ok) : 0;
        if (ok) {
            value = number;
            return true;
        }
    }
    value = defaultValue;
    return false;
}

namespace {
// Always returns false, so that a parser can report the text and fail in one statement.
bool RefuseIndex(const QString& text, XInfo& info)
{
    info.Append(10422);
    info.Append(QLatin1Char(':') + text);
    info.SetWarning();
    X_LOG_WARNING << "字符串中不包含有效的索引值:" << text;
    return false;
}
} // namespace

bool XDataTypeTool::GetStrIndex(const QString& text, QString& first, QString& second, XInfo& info)
{
    // Each search runs only if the one before found its bracket, so a negative close2 stands for
    // any missing bracket.
    const int open1 = text.indexOf(QLatin1Char('['));
    const int close1 = open1 < 0 ? -1 : text.indexOf(QLatin1Char(']'), open1);
    const int open2 = close1 < 0 ? -1 : text.indexOf(QLatin1Char('['), close1);
    const int close2 = open2 < 0 ? -1 : text.indexOf(QLatin1Char(']'), open2);
    // Both indexes must be filled and the pairs must touch: "a[2][5]" passes, while "[2] [5]" and
    // "[][5]" are refused. The outputs are still untouched at this point.
    if (close2 < 0 || close1 == open1 + 1 || close2 == open2 + 1 || open2 != close1 + 1)
        return RefuseIndex(text, info);
    first = text.mid(open1 + 1, close1 - open1 - 1);
    second = text.mid(open2 + 1, close2 - open2 - 1);
    return true;
}

bool XDataTypeTool::GetStrIndex(const QString& text, int& first, int& second, XInfo& info)
{
    QString firstText;
    QString secondText;
    XInfo parseInfo;
    // The QString arguments select the text form of this function, which checks the brackets; only
    // the conversion to numbers is left to do here.
    if (!GetStrIndex(text, firstText, secondText, parseInfo)) {
        info.Append(parseInfo);
        info.SetWarning();
        return false;
    }
    bool okFirst = false;
    bool okSecond = false;
    const int a = firstText.toInt(&okFirst);
    const int b = secondText.toInt(&okSecond);
    if (!okFirst || !okSecond)
        return RefuseIndex(text, info);
    // Assigned only after both numbers are valid, so "[2][x]" does not change the caller's first
    // value.
    first = a;
    second = b;
    return true;
}

QString XDataTypeTool::GetStrMontage(const QString& text, int count)
{
    if (text.isEmpty() || count <= 0)
        return QString();
    return text.repeated(count);
}

QString XDataTypeTool::IntToStringByZeroPadding(int value, int maximum)
{
    // Numbers from the maximum upwards have at least its digits and need no zeros.
    if (value >= maximum)
        return QString::number(value);
    // The maximum sets the number of digits: 7 with a maximum of 120 becomes "007", and -7 becomes
    // "-007", as the sign is not counted.
    const int width = QString::number(maximum).size();
    if (value < 0) // the sign stays in front of the zeros
        return QLatin1Char('-') + QString::number(-qint64(value)).rightJustified(width, QLatin1Char('0'));
    // Widened before the sign changes in the negative case above, because the smallest int has no
    // positive counterpart; here the value is zero or more.
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

QList<double> XDataTypeTool::StrListToDoubleList(const QString& text)
{
    QList<double> values;
    // Empty parts are kept so that positions hold: "1,,x" gives 1, 0, 0. An empty text gives a
    // single 0, not an empty list.
    for (const QString& part : text.split(QLatin1Char(','), Qt::KeepEmptyParts))
        values.append(part.toDouble());
    return values;
}

QVector<double> XDataTypeTool::StrListToDoubleVector(const QString& text)
{
    return StrListToDoubleList(text).toVector();
}

QList<int> XDataTypeTool::StrListToIntList(const QString& text)
{
    QList<int> values;
    // Whole decimal numbers only: "2.5" gives 0, not 2.
    for (const QString& part : text.split(QLatin1Char(','), Qt::KeepEmptyParts))
        values.append(part.toInt(nullptr, 10));
    return values;
}

// Without pairs this is a plain split that keeps empty parts. With pairs, separators inside a pair
// are ordinary text and the pair's characters are dropped: "a,{b,c},d" with "{}" gives "a", "b,c"
// and "d". The separator must then be one character, otherwise nothing is split.
QStringList XDataTypeTool::StrListToStrList(const QString& text, const QString& separator, const QStringList& pairs)
{
    if (pairs.isEmpty())
        return text.split(separator, Qt::KeepEmptyParts);
    QStringList parts;
    QString current;
    bool inStretch = false;
    QChar closing;
    for (const QChar c : text) {
        // Inside a stretch only the closing character counts, so pairs do not nest, and an
        // unclosed stretch runs to the end of the text.
        if (inStretch) {
            if (c == closing)
                inStretch = false;
            else
                current.append(c);
            continue;
        }
        // When several entries open with this character, the last of them applies.
        int opener = -1;
        for (int i = 0; i < pairs.size(); ++i) {
            if (!pairs.at(i).isEmpty() && pairs.at(i).at(0) == c)
                opener = i;
        }
        if (opener >= 0) {
            const QString& pair = pairs.at(opener);
            // An entry of one character opens and closes with the same character, like a quotation
            // mark.
            closing = pair.size() > 1 ? pair.at(1) : pair.at(0);
            inStretch = true;
        } else if (separator.size() == 1 && c == separator.at(0)) {
            parts.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    // An empty last part is left out: "a," gives one part here but two in the plain split. Empty
    // parts in the middle are kept.
    if (!current.isEmpty())
        parts.append(current);
    return parts;
}

QList<QVariant> XDataTypeTool::RemoveRepeat(const QList<QVariant>& list)
{
    QList<QVariant> result;
    for (const QVariant& value : list) {
        // Compares with every value kept so far, so the time grows with the square of the length;
        // the first occurrence stays.
        if (!result.contains(value))
            result.append(value);
    }
    return result;
}

QList<QVariant> XDataTypeTool::StrVectorToVarList(const QVector<QString>& list)
{
    QList<QVariant> result;
    // The set only answers whether a text was seen; the list keeps the order of first occurrence.
    QSet<QString> seen;
    for (const QString& text : list) {
        if (seen.contains(text))
            continue;
        seen.insert(text);
        result.append(text);
    }
    return result;
}

QList<QString> XDataTypeTool::VarListToStrList(const QList<QVariant>& list)
{
    QList<QString> result;
    QSet<QString> seen;
    for (const QVariant& value : list) {
        const QString text = value.toString();
        // Duplicates are judged by their text, so the number 1 and the text "1" become one entry.
        // Indexes into the input do not carry over to the result.
        if (seen.contains(text))
            continue;
        seen.insert(text);
        result.append(text);
    }
    return result;
}

QVector<QString> XDataTypeTool::VarListToStrVector(const QList<QVariant>& list)
{
    return VarListToStrList(list).toVector();
}

QString XDataTypeTool::ToString(const QDate& date)
{
    // The format follows the default locale, so the text is meant for reading and is no stable
    // form for storing.
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString XDataTypeTool::ToString(const QDateTime& dateTime)
{
    // The entity base's null date-time.
    if (dateTime == QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0)))
        return QString();
    return QLocale().toString(dateTime, QLocale::ShortFormat);
}

QString XDataTypeTool::ToString(const QVector2D& point)
{
    return QStringLiteral("x=") + XFormatTool::FormatDouble(point.x(), 2) + QStringLiteral(",y=")
        + XFormatTool::FormatDouble(point.y(), 2);
}

QVector<QVector2D> XDataTypeTool::PointVectorToVector2DVector(const QVector<QPoint>& points)
{
    QVector<QVector2D> result;
    result.reserve(points.size());
    for (const QPoint& point : points)
        result.append(QVector2D(float(point.x()), float(point.y())));
    return result;
}

namespace {
// Truncation toward zero, limited to the int range (a cast of an out-of-range float is undefined).
int TruncateToInt(float value)
{
    // NaN is handled first because limiting cannot bring it into the range, and converting it to
    // int is undefined.
    if (qIsNaN(value))
        return 0;
    // Limited as double, which holds both int limits exactly; as float the upper one would round
    // to 2147483648, just outside the range.
    const double limited = qBound(double(std::numeric_limits<int>::min()), double(value),
                                  double(std::numeric_limits<int>::max()));
    return int(limited);
}
} // namespace

// Fractions are cut off, not rounded: 2.9 becomes 2 and -2.9 becomes -2.
QVector<QPoint> XDataTypeTool::Vector2DVectorToPointVector(const QVector<QVector2D>& points)
{
    QVector<QPoint> result;
    result.reserve(points.size());
    for (const QVector2D& point : points)
        result.append(QPoint(TruncateToInt(point.x()), TruncateToInt(point.y())));
    return result;
}

QList<QVector3D> XDataTypeTool::Vector3DVectorToVector3DList(const QVector<QVector3D>& points)
{
    return QList<QVector3D>(points.cbegin(), points.cend());
}

// Reverses the caller's vector in place, whereas ReverseOrder leaves its input alone and returns a
// copy.
void XDataTypeTool::OverturnVector(QVector<QVector3D>& points)
{
    std::reverse(points.begin(), points.end());
}

QVector<QPoint> XDataTypeTool::ReverseOrder(const QVector<QPoint>& points)
{
    QVector<QPoint> result(points);
    std::reverse(result.begin(), result.end());
    return result;
}

} // namespace qav::core
