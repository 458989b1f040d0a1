// Number and cut-angle texts shown in tables, labels and reports.
#include "api_cpp/tool/x_format_tool.h"
#include <cmath>
#include <limits>
#include <QLocale>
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

namespace {
// The most decimals the money rounding keeps; a form asking for more gets the number text.
constexpr int MONEY_DECIMALS_TOP = 15;

// The digits of `magnitude` (finite, not negative) rounded once at `decimals` places, halves away
// from zero, without the point: the last `decimals` digits are the fraction. The double is read
// as its decimal of fifteen significant digits, the most a double holds exactly, so that the noise
// of a product or a sum a few units of its last place from a half counts as that half
// (650.75 × 6.18 is the double 4021.63499999999976, read 4021.635). Where fifteen digits do not
// reach past the kept place (10^(14 - decimals) and beyond), the shortest decimal that reads back
// as the double stands for it, and its exact value where even that does not reach past the kept
// place (1e15 + 0.25 is exact, its shortest decimal 1000000000000000.2).
QString RoundedMoneyDigits(double magnitude, int decimals)
{
    const QString scientific = QString::number(magnitude, 'e', 14);
    const int exponent = scientific.mid(scientific.indexOf(QLatin1Char('e')) + 1).toInt();
    // Below a tenth of the kept place: no half of it either.
    if (exponent < -decimals - 1)
        return QString(decimals + 1, QLatin1Char('0'));
    const auto places = [](const QString& text) {
        const int point = text.indexOf(QLatin1Char('.'));
        return point < 0 ? 0 : text.size() - point - 1;
    };
    QString text;
    if (14 - exponent > decimals) {
        text = QString::number(magnitude, 'f', 14 - exponent);
    } else {
        text = QString::number(magnitude, 'f', QLocale::FloatingPointShortest);
        if (places(text) <= decimals) {
            int binaryExponent = 0;
            std::frexp(magnitude, &binaryExponent);
            // Every fraction bit of the double as a decimal digit: the text is the exact value.
            text = QString::number(magnitude, 'f', qMax(0, 53 - binaryExponent));
        }
    }
    QString fraction = text.mid(text.size() - places(text)).leftJustified(decimals + 1, QLatin1Char('0'));
    QString digits = text.left(text.size() - places(text)).remove(QLatin1Char('.')) + fraction.left(decimals);
    bool carry = fraction.at(decimals) >= QLatin1Char('5');
    for (int i = digits.size() - 1; carry && i >= 0; --i) {
        carry = digits.at(i) == QLatin1Char('9');
        digits[i] = carry ? QLatin1Char('0') : QChar(digits.at(i).unicode() + 1);
    }
    return carry ? QLatin1Char('1') + digits : digits;
}
} // namespace

bool XFormatTool::RoundMoneyHundredths(double value, qint64& hundredths)
{
    if (!std::isfinite(value))
        return false;
    const bool negative = value < 0;
    // The limit allows the most negative amount, which has no positive counterpart.
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    quint64 magnitude = 0;
    for (const QChar digit : RoundedMoneyDigits(std::fabs(value), 2)) {
        const quint64 next = quint64(digit.unicode() - '0');
        if (magnitude > (limit - next) / 10)
            return false;
        magnitude = magnitude * 10 + next;
    }
    hundredths = negative ? qint64(quint64(0) - magnitude) : qint64(magnitude);
    return true;
}

QString XFormatTool::FormatMoney(double value, int decimals)
{
    decimals = qMax(0, decimals);
    if (!std::isfinite(value) || decimals > MONEY_DECIMALS_TOP) {
        const QString text = FormatDouble(value, decimals);
        return text == QLatin1String("-0") ? QStringLiteral("0") : text;
    }
    const QString digits = RoundedMoneyDigits(std::fabs(value), decimals);
    const int wholeDigits = digits.size() - decimals;
    int first = 0;
    while (first < wholeDigits - 1 && digits.at(first) == QLatin1Char('0'))
        ++first;
    QString text = digits.mid(first, wholeDigits - first);
    QString fraction = digits.right(decimals);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    const bool zero = text == QLatin1String("0");
    return value < 0 && !zero ? QLatin1Char('-') + text : text;
}

bool XFormatTool::ParseMoneyInt64(const QString& text, qint64& hundredths)
{
    const QString trimmed = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed.at(i) == QLatin1Char('-') || trimmed.at(i) == QLatin1Char('+'))) {
        negative = trimmed.at(i) == QLatin1Char('-');
        ++i;
    }
    // The magnitude in hundredths, built digit by digit; the limit allows the most negative amount.
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    quint64 magnitude = 0;
    int digits = 0;
    auto push = [&](int digit) {
        if (magnitude > (limit - quint64(digit)) / 10)
            return false;
        magnitude = magnitude * 10 + quint64(digit);
        return true;
    };
    for (; i < trimmed.size() && trimmed.at(i).isDigit() && trimmed.at(i).unicode() < 128; ++i, ++digits)
        if (!push(trimmed.at(i).unicode() - '0'))
            return false;
    int decimals = 0;
    if (i < trimmed.size() && trimmed.at(i) == QLatin1Char('.')) {
        ++i;
        for (; i < trimmed.size() && trimmed.at(i).isDigit() && trimmed.at(i).unicode() < 128; ++i, ++digits)
            if (decimals < 2) {
                if (!push(trimmed.at(i).unicode() - '0'))
                    return false;
                ++decimals;
            }
    }
    if (digits == 0 || i != trimmed.size())
        return false;
    for (; decimals < 2; ++decimals)
        if (!push(0))
            return false;
    hundredths = negative ? qint64(quint64(0) - magnitude) : qint64(magnitude);
    return true;
}

bool XFormatTool::MoneyInt64FromDouble(double value, qint64& hundredths)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e17)
        return false;
    return ParseMoneyInt64(QString::number(value, 'f', 6), hundredths);
}

namespace {
// A money figure computed in double, cut toward zero into hundredths. 2^63 is exact in double;
// every double below it and at or above -2^63 converts without overflow (the cast alone is
// undefined outside that range).
bool CutMoney(double value, qint64& hundredths)
{
    const double limit = 9223372036854775808.0;
    if (!std::isfinite(value) || value >= limit || value < -limit)
        return false;
    hundredths = qint64(value);
    return true;
}

// The product of a whole amount and a money value, exact in 64 bits: a double rounds such a product
// beyond 2^53 hundredths (about 90 trillion yuan, within a line's money range), while below 2^53
// both give the same figure. False when the amount is no whole number of 64 bits, for the double
// product to decide; `overflow` set when the exact product leaves 64 bits.
bool WholeProduct(double amount, qint64 unit, qint64& product, bool& overflow)
{
    overflow = false;
    if (!(std::fabs(amount) < 9223372036854775808.0) || std::trunc(amount) != amount)
        return false;
    overflow = __builtin_mul_overflow(qint64(amount), unit, &product);
    return true;
}
} // namespace

bool XFormatTool::MultiplyMoney(double amount, qint64 unitHundredths, qint64& hundredths)
{
    qint64 product = 0;
    bool overflow = false;
    if (WholeProduct(amount, unitHundredths, product, overflow)) {
        if (overflow)
            return false;
        hundredths = product;
        return true;
    }
    return CutMoney(amount * double(unitHundredths), hundredths);
}

bool XFormatTool::AcceptsLineMoney(double amount, qint64 unitHundredths, qint64& money)
{
    qint64 product = 0;
    if (!MultiplyMoney(amount, unitHundredths, product) || product > LINE_MONEY_TOP_HUNDREDTHS)
        return false;
    money = product;
    return true;
}

bool XFormatTool::AcceptsLineMoney(double amount, qint64 unitHundredths)
{
    qint64 money = 0;
    return AcceptsLineMoney(amount, unitHundredths, money);
}

bool XFormatTool::MultiplyMoneyCount(qint64 count, qint64 unitHundredths, qint64& hundredths)
{
    qint64 result = 0;
    if (__builtin_mul_overflow(count, unitHundredths, &result))
        return false;
    hundredths = result;
    return true;
}

bool XFormatTool::AddMoneyProduct(qint64 total, double amount, double unitHundredths, qint64& sum)
{
    // A whole price (a stored one; a stock valuation's price per base unit may have a fraction).
    qint64 whole = 0;
    bool overflow = false;
    if (std::fabs(unitHundredths) < 9223372036854775808.0 && std::trunc(unitHundredths) == unitHundredths
        && WholeProduct(amount, qint64(unitHundredths), whole, overflow))
        return !overflow && AddMoney(total, whole, sum);
    const double line = amount * unitHundredths;
    qint64 cut = 0;
    if (!CutMoney(line, cut))
        return false;
    return CutMoney(double(total) + line, sum);
}

bool XFormatTool::AddMoneyProduct(qint64 total, double amount, qint64 unitHundredths, qint64& sum)
{
    qint64 whole = 0;
    bool overflow = false;
    if (WholeProduct(amount, unitHundredths, whole, overflow))
        return !overflow && AddMoney(total, whole, sum);
    return AddMoneyProduct(total, amount, double(unitHundredths), sum);
}

bool XFormatTool::AddMoney(qint64 a, qint64 b, qint64& sum)
{
    qint64 result = 0;
    if (__builtin_add_overflow(a, b, &result))
        return false;
    sum = result;
    return true;
}

QString XFormatTool::QuoteValue(const QString& value)
{
    if (value.size() <= QUOTE_LIMIT)
        return QLatin1Char('[') + value + QLatin1Char(']');
    // A surrogate pair is not split at the cut.
    int cut = QUOTE_LIMIT;
    if (value.at(cut - 1).isHighSurrogate())
        --cut;
    return QLatin1Char('[') + value.left(cut) + QChar(0x2026) + QLatin1Char(']');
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
