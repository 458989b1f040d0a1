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
    // The amount is rounded once, as RoundMoneyHundredths rounds to the cent: 4021.635 gives
    // "4021.64", -0.005 "-0.01", -0.004 "0". NaN and infinity keep the number text ("nan", "inf").
    static QString FormatMoney(double value, int decimals = 2);
    // The one rounding of a money figure held in double to the cent it is shown as: the exact
    // decimal amount, halves away from zero, binary noise not counted as a side of a half (a double
    // a few units of its last place from x.xx5, as 650.75 × 6.18 = 4021.63499999999976 is, counts
    // as x.xx5): 4021.635 gives 402164, -0.005 gives -1, 1.0049 gives 100. A figure derived from
    // shown amounts is computed on these hundredths. False, and `hundredths` untouched, for NaN,
    // infinity or an amount outside 64 bits. Typed and stored money is cut, not rounded: see below.
    static bool RoundMoneyHundredths(double value, qint64& hundredths);
    // The same money text from an amount in hundredths, computed on the integer so no cent is
    // lost: 1234567 gives "12345.67", 750 "7.5", -5 "-0.05", 0 "0".
    static QString FormatMoneyInt64(qint64 hundredths);
    // The one conversion of typed money to hundredths: an exact decimal text (optional sign,
    // digits, optional point and digits; blanks around it allowed), digits past the hundredth cut
    // toward zero: "12.345" gives 1234, "-0.299" gives -29. False, and `hundredths` untouched, for
    // a text that is no number or an amount outside 64 bits.
    static bool ParseMoneyInt64(const QString& text, qint64& hundredths);
    // A money value held as a double in hundredths: rounded to 6 decimals first (so 0.29 stays 29
    // and is not cut to 28), then cut to hundredths: 12.345 gives 1234. False for NaN, infinity or
    // an amount outside 64 bits.
    static bool MoneyInt64FromDouble(double value, qint64& hundredths);
    // The one checked product of an amount and a money value: `amount` units at `unitHundredths`,
    // computed in double as every line's money always was and cut toward zero; a whole amount is
    // multiplied exactly in 64 bits (the same figure below 2^53, to the cent beyond). False, and
    // `hundredths` untouched, when the amount is not finite or the product leaves 64 bits, so that
    // no quantity can turn a line's money or a document's sum into a wrapped, negative figure.
    static bool MultiplyMoney(double amount, qint64 unitHundredths, qint64& hundredths);
    // The same product for a whole count of units (a cost line's int amount), computed exactly in
    // 64 bits as such lines always were, where a double would round a product beyond 2^53.
    static bool MultiplyMoneyCount(qint64 count, qint64 unitHundredths, qint64& hundredths);
    // A running total with one more line of `amount` units at `unitHundredths` (a stored price, or a
    // stock valuation's price per base unit), added in double and cut toward zero, as documents and
    // stock values summing fractional amounts always did; a whole amount at a whole price is added
    // exactly in 64 bits (the same figure below 2^53, to the cent beyond). False, and `sum` untouched, when that
    // line's money or the new total leaves 64 bits.
    static bool AddMoneyProduct(qint64 total, double amount, double unitHundredths, qint64& sum);
    // The same running total with a price held in hundredths (a document line's), which a double
    // would round beyond 2^53 before the product is taken.
    static bool AddMoneyProduct(qint64 total, double amount, qint64 unitHundredths, qint64& sum);
    // The one checked sum of two money values in hundredths. False, and `sum` untouched, when the
    // sum leaves 64 bits.
    static bool AddMoney(qint64 a, qint64 b, qint64& sum);
    // The one set of ranges of a document line's figures wherever they are typed (document tables,
    // the till, cost applications, returns): a quantity 0 to LINE_AMOUNT_TOP, a unit price, a
    // line's money and a document's or a sale's total 0 to LINE_MONEY_TOP yuan. The money top is
    // the 15 digits a table's number cell keeps exactly, the bound the document tables refuse
    // beyond ("超出范围->0~999999999999999").
    static constexpr double LINE_AMOUNT_TOP = 99999999.0;
    static constexpr qint64 LINE_MONEY_TOP = 999999999999999;
    static constexpr qint64 LINE_MONEY_TOP_HUNDREDTHS = LINE_MONEY_TOP * 100;
    // Whether `amount` units at `unitHundredths` make a line's money within that range: the one
    // check of a document line's money (`money` gets it when it does).
    static bool AcceptsLineMoney(double amount, qint64 unitHundredths, qint64& money);
    static bool AcceptsLineMoney(double amount, qint64 unitHundredths);
    // A value quoted in a message, "[value]": at most QUOTE_LIMIT characters of it, a longer one cut
    // and ended with "…", so that a warning about a huge name does not fill the command dock.
    static QString QuoteValue(const QString& value);
    static const int QUOTE_LIMIT = 100;
    // Cut-angle mark of a bar, "<45|>" or "<V|45>"; hidden angles leave their part empty.
    static QString GetLineAngle(const QVector<double>& hiddenAngles, double beginAngle, double endAngle);
};

} // namespace qav::core
