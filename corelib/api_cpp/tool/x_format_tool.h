// Number and cut-angle texts shown in tables, labels and reports.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QString>
#include <QVector>

namespace qav::core {

// Static formatting rules whose exact output is part of the system's look.
class QAV_CORE_API XFormatTool
{
public:
    // Fixed-point text with at most `precision` decimals and no trailing zeros: (1.50, 2) gives "1.5".
    static QString FormatDouble(double value, int precision);
    // The one money text of the system: fixed notation, `decimals` (default two) decimals at most,
    // trailing zeros dropped: 12345.67 gives "12345.67", 7.50 "7.5", 0 "0"; never exponent notation.
    static QString FormatMoney(double value, int decimals = 2);
    // The same money text from an amount in hundredths, computed on the integer so no cent is
    // lost: 1234567 gives "12345.67", 750 "7.5", -5 "-0.05", 0 "0".
    static QString FormatMoneyInt64(qint64 hundredths);
    // The one conversion of typed money into hundredths, rounded to the nearest hundredth (0.29 gives
    // 29, never 28; halves away from zero). Not a finite number, or beyond ±99,999,999,999,999.99:
    // 0 with `ok` false.
    static qint64 MoneyInt64FromDouble(double value, bool* ok = nullptr);
    // The same for a typed text, read exactly from its digits (no floating point): an optional sign,
    // digits, an optional point and decimals; the third decimal rounds half away from zero
    // ("12.345" 1235, "12.344" 1234, "12.5" 1250, "19.99" 1999, "-0.29" -29, "." or "" 0).
    // Surrounding spaces are ignored. `ok` (may be null) is false, and the result 0, for any other
    // text or an amount that does not fit in 64 bits.
    static qint64 ParseMoneyInt64(const QString& text, bool* ok = nullptr);
    // Cut-angle mark of a bar, "<45|>" or "<V|45>"; hidden angles leave their part empty.
    static QString GetLineAngle(const QVector<double>& hiddenAngles, double beginAngle, double endAngle);
};

} // namespace qav::core
