// Number and cut-angle texts shown in tables, labels and reports.
#include "api_cpp/tool/x_format_tool.h"
#include <limits>
#include <QtMath>

namespace qav::core {

QString XFormatTool::FormatDouble(double value, int precision)
{
    // Qt rounds in double here; nothing passes through a 32-bit integer, so large values stay exact.
    QString text = QString::number(value, 'f', qMax(0, precision));
    if (!text.contains(QLatin1Char('.')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString XFormatTool::FormatMoney(double value, int decimals)
{
    const QString text = FormatDouble(value, decimals);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString XFormatTool::FormatMoneyInt64(qint64 hundredths)
{
    // Unsigned magnitude: the most negative amount has no positive counterpart in qint64.
    const quint64 magnitude = hundredths < 0 ? quint64(0) - quint64(hundredths) : quint64(hundredths);
    QString text = QString::number(magnitude / 100);
    const quint64 cents = magnitude % 100;
    if (cents != 0) {
        text += QLatin1Char('.') + QString::number(cents / 10);
        if (cents % 10 != 0)
            text += QString::number(cents % 10);
    }
    return hundredths < 0 ? QLatin1Char('-') + text : text;
}

qint64 XFormatTool::ParseMoneyInt64(const QString& text, bool* ok)
{
    if (ok)
        *ok = false;
    const QString trimmed = text.trimmed();
    int pos = 0;
    const bool negative = trimmed.startsWith(QLatin1Char('-'));
    if (negative || trimmed.startsWith(QLatin1Char('+')))
        ++pos;
    // Built on the magnitude as unsigned so that the most negative amount still fits.
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    quint64 magnitude = 0;
    int decimals = -1; // -1 before the point, then the number of decimals taken
    for (; pos < trimmed.size(); ++pos) {
        const QChar c = trimmed.at(pos);
        if (c == QLatin1Char('.') && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (!c.isDigit() || c.unicode() > '9')
            return 0;
        if (decimals >= 2)
            continue; // past the hundredth: cut
        if (decimals >= 0)
            ++decimals;
        const quint64 digit = quint64(c.unicode() - '0');
        if (magnitude > (limit - digit) / 10)
            return 0;
        magnitude = magnitude * 10 + digit;
    }
    for (int scale = decimals < 0 ? 0 : decimals; scale < 2; ++scale) {
        if (magnitude > limit / 10)
            return 0;
        magnitude *= 10;
    }
    if (ok)
        *ok = true;
    return negative ? qint64(quint64(0) - magnitude) : qint64(magnitude);
}

namespace {
QString AnglePart(const QVector<double>& hiddenAngles, double angle)
{
    if (angle < 0)
        return QStringLiteral("V");
    for (double hidden : hiddenAngles) {
        if (qAbs(angle - hidden) < 0.1)
            return QString();
    }
    return XFormatTool::FormatDouble(angle, 1);
}
} // namespace

QString XFormatTool::GetLineAngle(const QVector<double>& hiddenAngles, double beginAngle, double endAngle)
{
    const QString begin = AnglePart(hiddenAngles, beginAngle);
    const QString end = AnglePart(hiddenAngles, endAngle);
    if (begin.isEmpty() && end.isEmpty())
        return QString();
    return QLatin1Char('<') + begin + QLatin1Char('|') + end + QLatin1Char('>');
}

} // namespace qav::core
