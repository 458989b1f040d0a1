// Number and cut-angle texts shown in tables, labels and reports.
#include "api_cpp/tool/x_format_tool.h"
#include <limits>
#include <QtMath>
#include <cmath>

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

qint64 XFormatTool::MoneyInt64FromDouble(double value, bool* ok)
{
    // Far inside qint64, so the product below never overflows.
    constexpr double LIMIT = 9999999999999999.0;
    const double scaled = value * 100.0;
    const bool valid = std::isfinite(scaled) && qAbs(scaled) <= LIMIT;
    if (ok)
        *ok = valid;
    if (!valid)
        return 0;
    // The product of a two-decimal amount lies within a few ulps of its whole number; rounding
    // the text of fifteen significant digits first keeps 0.29 at 29 and 1.005 at 101.
    const double nearest = QString::number(scaled, 'g', 15).toDouble();
    return qint64(std::llround(nearest));
}

qint64 XFormatTool::ParseMoneyInt64(const QString& text, bool* ok)
{
    // Read from the digits, never through a binary fraction: an optional sign, digits, an optional
    // point and decimals. The third decimal rounds the hundredths half away from zero; further
    // digits are read and ignored.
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
    int decimals = -1; // -1 before the point, then the number of decimals read
    bool roundUp = false;
    for (; pos < trimmed.size(); ++pos) {
        const QChar c = trimmed.at(pos);
        if (c == QLatin1Char('.') && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (!c.isDigit() || c.unicode() > '9')
            return 0;
        const quint64 digit = quint64(c.unicode() - '0');
        if (decimals >= 2) {
            if (decimals == 2)
                roundUp = digit >= 5;
            ++decimals;
            continue;
        }
        if (decimals >= 0)
            ++decimals;
        if (magnitude > (limit - digit) / 10)
            return 0;
        magnitude = magnitude * 10 + digit;
    }
    for (int scale = decimals < 0 ? 0 : decimals; scale < 2; ++scale) {
        if (magnitude > limit / 10)
            return 0;
        magnitude *= 10;
    }
    if (roundUp) {
        if (magnitude == limit)
            return 0;
        ++magnitude;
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
