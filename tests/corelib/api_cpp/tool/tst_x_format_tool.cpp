// Number and angle texts, and the text joining of the string tool.
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_string_tool.h"
#include "tst_tool_suites.h"
#include <QtTest>
#include <limits>

using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XStringTool;

// Pins down how numbers, money, angles and lists become text, and how money is computed in whole
// hundredths held in 64 bits. Nearly all tests come in pairs: the _data slot names the columns and
// fills the rows, and its partner fetches them by the same names, once per row. Functions that can
// refuse return a bool and write through a reference; the tests preset that target with a marker
// value, and rows with ok false expect to find it unchanged. No state passes from one test to
// another.
class TestFormatTool : public QObject
{
    Q_OBJECT
private slots:
    void formatDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1.50") << 1.50 << 2 << "1.5";
        QTest::newRow("2.0") << 2.0 << 2 << "2";
        QTest::newRow("10.0") << 10.0 << 1 << "10";
        // Without decimals there is no point in the text, so the zeros belong to the number and
        // must stay; stripping them blindly would leave "1".
        QTest::newRow("100 no decimals") << 100.0 << 0 << "100";
        QTest::newRow("pi") << 3.14159 << 2 << "3.14";
        QTest::newRow("0.10") << 0.10 << 2 << "0.1";
        // Zeros are dropped only behind the point: "120.00" becomes "120" and not "12".
        QTest::newRow("120") << 120.0 << 2 << "120";
        QTest::newRow("5") << 5.0 << 0 << "5";
        // Rounding comes before the zeros are dropped: 2.996 gives 3.00 and then "3".
        QTest::newRow("rounds up") << 2.996 << 2 << "3";
        QTest::newRow("negative") << -12.340 << 3 << "-12.34";
        // Beyond the 32-bit range: no integer overflow on the way.
        QTest::newRow("3e9") << 3000000000.26 << 1 << "3000000000.3";
        QTest::newRow("1e15") << 1e15 << 2 << "1000000000000000";
        // The value is -5000000000000.75, so rounding to a whole number moves it away from zero to
        // ...001.
        QTest::newRow("-5e12") << -5e12 - 0.75 << 0 << "-5000000000001";
    }
    void formatDouble()
    {
        QFETCH(double, value);
        QFETCH(int, precision);
        QFETCH(QString, expected);
        QCOMPARE(XFormatTool::FormatDouble(value, precision), expected);
    }

    void money_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cents") << 12345.67 << "12345.67";
        QTest::newRow("trailing zero") << 7.50 << "7.5";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("millions, no exponent") << 2500000.0 << "2500000";
        QTest::newRow("rounds to cents") << 1234567.891 << "1234567.89";
        // Rounding gives zero, and the sign of the tiny amount must not survive as "-0".
        QTest::newRow("below a cent is no negative zero") << -0.001 << "0";
    }
    void money()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(XFormatTool::FormatMoney(value), expected);
    }

    // Money figures computed in double, rounded once to the cent with halves away from zero: the
    // hundredths and the text agree, whichever side of the half binary arithmetic left the double.
    void moneyHalfCents_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("hundredths");
        QTest::addColumn<QString>("text");
        // In decimal this is 4021.635, a half cent. The rows that subtract from it, add back to it
        // or negate it all start from this same inexact double.
        const double contract = 650.75 * 6.18;
        // Products and sums that land just below x.xx5.
        QTest::newRow("650.75 × 6.18 = 4021.63499…") << contract << true << qint64(402164) << "4021.64";
        QTest::newRow("650.75 × (4.5 + 1.68)") << 650.75 * (4.5 + 1.68) << true << qint64(402164) << "4021.64";
        QTest::newRow("333.33 × 4.5 = 1499.98499…") << 333.33 * 4.5 << true << qint64(149999) << "1499.99";
        QTest::newRow("123.45 × 4.5 = 555.52499…") << 123.45 * 4.5 << true << qint64(55553) << "555.53";
        QTest::newRow("2.3 × 1.15 = 2.64499…96") << 2.3 * 1.15 << true << qint64(265) << "2.65";
        QTest::newRow("0.145 + 0.1 = 0.24499…") << 0.145 + 0.1 << true << qint64(25) << "0.25";
        QTest::newRow("1.005 typed") << 1.005 << true << qint64(101) << "1.01";
        // … and just above it.
        QTest::newRow("4021.635 − 1500.55 = 2521.08500…04") << contract - 1500.55 << true << qint64(252109) << "2521.09";
        // Takes 1500.55 away and adds it again: the way there and back leaves the double on the
        // other side of the half, but the cents must be those of the first row.
        QTest::newRow("1500.55 + 2521.085 = 4021.63500…02")
            << 1500.55 + (contract - 1500.55) << true << qint64(402164) << "4021.64";
        QTest::newRow("0.335 × 3 = 1.00500…01") << 0.335 * 3 << true << qint64(101) << "1.01";
        QTest::newRow("0.285 + 0.1 = 0.38500…01") << 0.285 + 0.1 << true << qint64(39) << "0.39";
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << true << qint64(30) << "0.3";
        QTest::newRow("1500.55 + 2521.09 = 4021.64000…03") << 1500.55 + 2521.09 << true << qint64(402164) << "4021.64";
        // Exact halves in binary go away from zero too, not to the even cent.
        QTest::newRow("0.125") << 0.125 << true << qint64(13) << "0.13";
        QTest::newRow("0.375") << 0.375 << true << qint64(38) << "0.38";
        QTest::newRow("0.005") << 0.005 << true << qint64(1) << "0.01";
        // Beside a half for real: x.xx49 and x.xx51 are no halves.
        QTest::newRow("1.0049") << 1.0049 << true << qint64(100) << "1";
        QTest::newRow("1.0051") << 1.0051 << true << qint64(101) << "1.01";
        QTest::newRow("4021.6349") << 4021.6349 << true << qint64(402163) << "4021.63";
        QTest::newRow("4021.634999") << 4021.634999 << true << qint64(402163) << "4021.63";
        QTest::newRow("0.0049") << 0.0049 << true << qint64(0) << "0";
        QTest::newRow("below a thousandth") << 0.00049 << true << qint64(0) << "0";
        // Negative amounts mirror the positive ones; what rounds to 0 shows no sign.
        QTest::newRow("−650.75 × 6.18") << -contract << true << qint64(-402164) << "-4021.64";
        QTest::newRow("−2.675") << -2.675 << true << qint64(-268) << "-2.68";
        // The half goes away from zero on the negative side as well, to -1 hundredth, while -0.004
        // in the next row is nearer to 0 and loses its sign.
        QTest::newRow("−0.005") << -0.005 << true << qint64(-1) << "-0.01";
        QTest::newRow("−0.004") << -0.004 << true << qint64(0) << "0";
        QTest::newRow("zero") << 0.0 << true << qint64(0) << "0";
        QTest::newRow("negative zero") << -0.0 << true << qint64(0) << "0";
        // Large contracts: fifteen digits still reach the half cent below 10^12; beyond, the
        // shortest decimal of the double decides, or its exact value where that has no more
        // decimals than the cents, a binary half going away from zero.
        QTest::newRow("1e11 + 0.005") << 1e11 + 0.005 << true << qint64(10000000000001) << "100000000000.01";
        // Twelve digits before the point and three after make fifteen, just enough to see the
        // half, so .345 becomes .35.
        QTest::newRow("123456789012.345") << 123456789012.345 << true << qint64(12345678901235) << "123456789012.35";
        // The half cent carries through every nine, and the result has one digit more before the
        // point than the input.
        QTest::newRow("999999999999.995") << 999999999999.995 << true << qint64(100000000000000) << "1000000000000";
        QTest::newRow("1234567890123.125 exact") << 1234567890123.125 << true << qint64(123456789012313)
                                                 << "1234567890123.13";
        // Hundredths turned into a double by a factor of 0.01 must come back as the same
        // hundredths, although the product need not be the exact decimal.
        QTest::newRow("1234567890123.12 stored") << 123456789012312 * 0.01 << true << qint64(123456789012312)
                                                 << "1234567890123.12";
        // Doubles near 5e12 lie 1/1024 apart, so the nearest one ends in about .00488, below the
        // half. Its shortest decimal still reads .005, and that is what rounds to .01.
        QTest::newRow("−5e12 − 0.005, the double nearest the half") << -5e12 - 0.005 << true << qint64(-500000000000001)
                                                                   << "-5000000000000.01";
        QTest::newRow("5e12 + 0.0039") << 5e12 + 0.0039 << true << qint64(500000000000000) << "5000000000000";
        // Doubles lie 0.125 apart here, so the shortest decimal that names this one ends in .2.
        // Going by it would lose five cents; the exact value .25 has to be used.
        QTest::newRow("1e15 + 0.25 exact") << 1e15 + 0.25 << true << qint64(100000000000000025) << "1000000000000000.25";
        // The exact value ends in .125, a true half, and goes up to .13; the shortest decimal,
        // ending in .1, would have hidden it.
        QTest::newRow("1e15 + 0.125 exact half") << 1e15 + 0.125 << true << qint64(100000000000000013)
                                                 << "1000000000000000.13";
        // 9e18 hundredths still fit below the 64-bit limit of about 9.22e18; 1e17 in the next row
        // would need 1e19.
        QTest::newRow("9e16") << 9e16 << true << qint64(9000000000000000000) << "90000000000000000";
        // Outside 64 bits of hundredths: no hundredths; the text is the whole amount still.
        QTest::newRow("1e17") << 1e17 << false << qint64(-7) << "100000000000000000";
        QTest::newRow("−1e300") << -1e300 << false << qint64(-7) << QString::number(-1e300, 'f', 0);
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false << qint64(-7) << "nan";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << qint64(-7) << "inf";
    }
    void moneyHalfCents()
    {
        QFETCH(double, value);
        QFETCH(bool, ok);
        QFETCH(qint64, hundredths);
        QFETCH(QString, text);
        // A marker that no accepted row expects, so a refused call that wrote to its target would
        // be noticed.
        qint64 rounded = -7;
        QCOMPARE(XFormatTool::RoundMoneyHundredths(value, rounded), ok);
        QCOMPARE(rounded, hundredths);
        QCOMPARE(XFormatTool::FormatMoney(value), text);
        // Where hundredths exist, printing them must give the same text as printing the double, so
        // both ways of showing an amount agree.
        if (ok)
            QCOMPARE(XFormatTool::FormatMoneyInt64(rounded), text);
    }

    // Other numbers of decimals round the same way (unit prices, amounts of a form's setting).
    void moneyDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("2.5 whole") << 2.5 << 0 << "3";
        QTest::newRow("−2.5 whole") << -2.5 << 0 << "-3";
        QTest::newRow("−0.4 whole") << -0.4 << 0 << "0";
        // The carry adds a digit in front, and the final zero of 10 stands before the point, so it
        // is kept.
        QTest::newRow("9.5 whole carries") << 9.5 << 0 << "10";
        // A negative number of decimals is taken as 0, which makes 2.5 round to 3 as in the first
        // row.
        QTest::newRow("no decimals below 0 asked") << 2.5 << -1 << "3";
        QTest::newRow("12.34565 at 4") << 12.34565 << 4 << "12.3457";
        QTest::newRow("1.0000005 at 6") << 1.0000005 << 6 << "1.000001";
        QTest::newRow("0.0000005 at 6") << 0.0000005 << 6 << "0.000001";
        // Rounds to 1.0000000 at seven decimals, and then the zeros and the point go.
        QTest::newRow("0.99999995 at 7 carries") << 0.99999995 << 7 << "1";
        QTest::newRow("456.785 at 3") << 456.785 << 3 << "456.785";
        // The literal is no double: it becomes ...992 before the call. Scaled by 10^6 the value
        // would be about 9e21, beyond 64 bits, yet the text must show each digit.
        QTest::newRow("2^53 at 6, exact") << 9007199254740993.0 << 6 << "9007199254740992";
        QTest::newRow("0.1 at 15") << 0.1 << 15 << "0.1";
        // Past fifteen decimals the half-cent care ends, and the digits of the binary value show
        // through.
        QTest::newRow("more than 15 is the number text") << 0.1 << 17 << "0.10000000000000001";
    }
    void moneyDecimals()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(XFormatTool::FormatMoney(value, decimals), text);
    }

    // Typed money: exact decimal text, digits past the hundredth cut toward zero; texts that are
    // no number and amounts outside 64 bits refused (the target keeps its value).
    void parseMoney_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("cut, not rounded") << "12.345" << true << qint64(1234);
        // Going through a double would fail here: 0.29 * 100 is 28.999999999999996, which cut
        // toward zero gives 28.
        QTest::newRow("0.29 exact") << "0.29" << true << qint64(29);
        QTest::newRow("negative cut toward zero") << "-0.299" << true << qint64(-29);
        QTest::newRow("blanks and plus") << " +7.5 " << true << qint64(750);
        QTest::newRow("point first") << ".05" << true << qint64(5);
        QTest::newRow("largest") << "92233720368547758.07" << true << std::numeric_limits<qint64>::max();
        // The lowest value has a magnitude one greater than the highest, so it cannot be built as
        // a positive qint64 and negated afterwards. The same digits without the minus are refused
        // in the next row.
        QTest::newRow("smallest") << "-92233720368547758.08" << true << std::numeric_limits<qint64>::min();
        QTest::newRow("one past largest") << "92233720368547758.08" << false << qint64(-1);
        QTest::newRow("empty") << "" << false << qint64(-1);
        QTest::newRow("letters") << "12a" << false << qint64(-1);
        QTest::newRow("exponent") << "1e3" << false << qint64(-1);
        // A point may lead or stand between digits, but at least one digit is needed.
        QTest::newRow("only a point") << "." << false << qint64(-1);
        QTest::newRow("two points") << "1.2.3" << false << qint64(-1);
    }
    void parseMoney()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, expected);
        qint64 hundredths = -1;
        QCOMPARE(XFormatTool::ParseMoneyInt64(text, hundredths), ok);
        QCOMPARE(hundredths, expected);
    }
    void moneyFromDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("expected");
        // The cut must work on the decimal the double stands for; multiplying by 100 and cutting
        // would yield 28.
        QTest::newRow("0.29 is not 28") << 0.29 << true << qint64(29);
        QTest::newRow("12.345 cut") << 12.345 << true << qint64(1234);
        // This conversion cuts where RoundMoneyHundredths rounds: 1.005 gives 100 here and 101
        // there, and -2.675 gives -267 against -268. Swapping the two functions changes amounts by
        // a cent.
        QTest::newRow("1.005 cut") << 1.005 << true << qint64(100);
        QTest::newRow("negative") << -2.675 << true << qint64(-267);
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false << qint64(-1);
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << qint64(-1);
        QTest::newRow("beyond 64 bits") << 1e18 << false << qint64(-1);
    }
    void moneyFromDouble()
    {
        QFETCH(double, value);
        QFETCH(bool, ok);
        QFETCH(qint64, expected);
        qint64 hundredths = -1;
        QCOMPARE(XFormatTool::MoneyInt64FromDouble(value, hundredths), ok);
        QCOMPARE(hundredths, expected);
    }
    // Amount × money and sums at and beyond the 64-bit range: a refused result leaves the target
    // as it was, so no caller can store a wrapped figure.
    void checkedMoney_data()
    {
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        QTest::addColumn<double>("amount");
        QTest::addColumn<qint64>("unit");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("plain") << 3.0 << qint64(2000) << true << qint64(6000);
        // 1.5 * 333 is 499.5, cut to 499; the negative row gives -499, not -500, so both signs
        // mirror each other.
        QTest::newRow("fraction cut toward zero") << 1.5 << qint64(333) << true << qint64(499);
        QTest::newRow("negative cut toward zero") << -1.5 << qint64(333) << true << qint64(-499);
        QTest::newRow("zero amount") << 0.0 << max << true << qint64(0);
        QTest::newRow("largest below 2^63") << 1.0 << qint64(1) << true << qint64(1);
        // Doubles of this size lie 16 apart and the nearest one ends in 904, so a product formed
        // in double could not return this figure.
        QTest::newRow("whole amount exact beyond 2^53") << 1.0 << qint64(99999999999999900) << true
                                                        << qint64(99999999999999900);
        QTest::newRow("whole amount over the top") << 3.0 << max / 2 << false << qint64(-1);
        QTest::newRow("20 digits") << 99999999999999999999.0 << qint64(2000) << false << qint64(-1);
        // 1e16 * 2000 is 2e19, above the limit of about 9.22e18, though both factors fit on their
        // own.
        QTest::newRow("17 digits") << 10000000000000000.0 << qint64(2000) << false << qint64(-1);
        // The limit is not symmetric: 2^63 is one more than the largest qint64 and is refused,
        // while -2^63 in the next row is exactly the smallest and accepted.
        QTest::newRow("2^63 exactly") << 9223372036854775808.0 << qint64(1) << false << qint64(-1);
        QTest::newRow("-2^63 fits") << -9223372036854775808.0 << qint64(1) << true << min;
        QTest::newRow("below -2^63") << -2.0 << max << false << qint64(-1);
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << qint64(1) << false << qint64(-1);
        // Infinity times zero is not a number, so a unit of 0 must not be a shortcut to the result
        // 0.
        QTest::newRow("infinity times 0") << std::numeric_limits<double>::infinity() << qint64(0) << false
                                           << qint64(-1);
    }
    void checkedMoney()
    {
        QFETCH(double, amount);
        QFETCH(qint64, unit);
        QFETCH(bool, ok);
        QFETCH(qint64, expected);
        qint64 hundredths = -1;
        QCOMPARE(XFormatTool::MultiplyMoney(amount, unit, hundredths), ok);
        QCOMPARE(hundredths, expected);
    }
    void checkedSum_data()
    {
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("plain") << qint64(150) << qint64(-50) << true << qint64(100);
        QTest::newRow("at the top") << max - 1 << qint64(1) << true << max;
        // Signed overflow is undefined in C++, so a wrapped sum cannot be relied on to reveal the
        // excess. The rows on either limit make sure that the check does not refuse one unit too
        // early.
        QTest::newRow("over the top") << max << qint64(1) << false << qint64(-1);
        QTest::newRow("at the bottom") << min + 1 << qint64(-1) << true << min;
        QTest::newRow("under the bottom") << min << qint64(-1) << false << qint64(-1);
    }
    void checkedSum()
    {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(bool, ok);
        QFETCH(qint64, expected);
        qint64 sum = -1;
        QCOMPARE(XFormatTool::AddMoney(a, b, sum), ok);
        QCOMPARE(sum, expected);
    }
    // A whole count of units is multiplied exactly, where a double would round beyond 2^53.
    void checkedCountProduct_data()
    {
        const qint64 max = std::numeric_limits<qint64>::max();
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("unit");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("plain") << qint64(3) << qint64(1250) << true << qint64(3750);
        QTest::newRow("exact beyond 2^53") << qint64(3) << qint64(3000000000000001) << true << qint64(9000000000000003);
        QTest::newRow("at the top") << qint64(1) << max << true << max;
        // max / 2 + 1 is 2^62, and twice that is 2^63, the first value that no longer fits.
        QTest::newRow("over the top") << qint64(2) << max / 2 + 1 << false << qint64(-1);
        // About 1.07e19: a count at the 32-bit maximum is enough to pass the 64-bit limit when the
        // price is high.
        QTest::newRow("int amount times a big price") << qint64(2147483647) << qint64(5000000000) << false << qint64(-1);
    }
    void checkedCountProduct()
    {
        QFETCH(qint64, count);
        QFETCH(qint64, unit);
        QFETCH(bool, ok);
        QFETCH(qint64, expected);
        qint64 hundredths = -1;
        QCOMPARE(XFormatTool::MultiplyMoneyCount(count, unit, hundredths), ok);
        QCOMPARE(hundredths, expected);
    }
    // A running total adds each line in double and cuts the sum toward zero, as documents always
    // summed: 10 + (-0.5) is 9, not 10 + 0. A line or a total beyond 64 bits is refused.
    void checkedRunningTotal_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("unit");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("expected");
        // 1.5 * 999 is 1498.5, the sum is 4498.5, and the cut leaves 4498.
        QTest::newRow("fraction") << qint64(3000) << 1.5 << 999.0 << true << qint64(4498);
        QTest::newRow("cut after the sum") << qint64(10) << -0.5 << 1.0 << true << qint64(9);
        // The largest double below 2^63 is 2^63 - 1024. The next one up is 2^63 itself, so a range
        // check in double has to exclude that value.
        QTest::newRow("largest double below 2^63") << qint64(0) << 1.0 << 9223372036854774784.0 << true
                                                   << qint64(9223372036854774784);
        QTest::newRow("whole line exact beyond 2^53") << qint64(99999999999999650) << 1.0 << 250.0 << true
                                                      << qint64(99999999999999900);
        QTest::newRow("total over the top") << qint64(6000000000000000000) << 1.0 << 6e18 << false << qint64(-1);
        // The line is checked by itself: -9e18 + 1e19 would be 1e18 and fit, but the line's 1e19
        // does not, so the call is refused.
        QTest::newRow("line over the top, total back in range") << qint64(-9000000000000000000) << 1.0 << 1e19
                                                                << false << qint64(-1);
        QTest::newRow("20-digit amount") << qint64(0) << 99999999999999999999.0 << 2000.0 << false << qint64(-1);
    }
    void checkedRunningTotal()
    {
        QFETCH(qint64, total);
        QFETCH(double, amount);
        QFETCH(double, unit);
        QFETCH(bool, ok);
        QFETCH(qint64, expected);
        qint64 sum = -1;
        QCOMPARE(XFormatTool::AddMoneyProduct(total, amount, unit, sum), ok);
        QCOMPARE(sum, expected);
    }
    // A stored price in hundredths keeps every cent in the product: as a double it would be
    // rounded beyond 2^53 (99999999999999900 becomes ...904) before a whole amount multiplies it.
    void runningTotalOfAStoredPrice()
    {
        const qint64 max = std::numeric_limits<qint64>::max();
        qint64 sum = -1;
        // The qint64 price selects another overload than the double prices in the table above;
        // casting it to double would lose the last digits before the call.
        QVERIFY(XFormatTool::AddMoneyProduct(qint64(0), 1.0, qint64(99999999999999900), sum));
        QCOMPARE(sum, qint64(99999999999999900));
        QVERIFY(XFormatTool::AddMoneyProduct(qint64(10), -0.5, qint64(1), sum));
        QCOMPARE(sum, qint64(9));
        // The accepted call left 9 in the target, so the marker is set again. It then has to
        // survive two refusals: a line of 2^63, and a total one above the maximum.
        sum = -1;
        QVERIFY(!XFormatTool::AddMoneyProduct(qint64(0), 2.0, max / 2 + 1, sum));
        QVERIFY(!XFormatTool::AddMoneyProduct(max, 1.0, qint64(1), sum));
        QCOMPARE(sum, qint64(-1));
    }

    void lineAngle_data()
    {
        QTest::addColumn<double>("begin");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("expected");
        // An angle equal to one in the list given to GetLineAngle, here 90, is left out, but its
        // side of the bar stays, so the reader sees which end the 45 belongs to.
        QTest::newRow("45 90") << 45.0 << 90.0 << "<45|>";
        // With both ends left out the text is empty and no bare "<|>" remains.
        QTest::newRow("90 90") << 90.0 << 90.0 << "";
        // A negative angle is shown as V, whatever its size.
        QTest::newRow("-1 45") << -1.0 << 45.0 << "<V|45>";
        // Matching has a tolerance: 89.95 is 0.05 from 90 and hidden, while 89.8 in the next row
        // is 0.2 away and shown.
        QTest::newRow("near 90 hidden") << 89.95 << 30.0 << "<|30>";
        QTest::newRow("0.2 away shows") << 89.8 << 22.5 << "<89.8|22.5>";
        QTest::newRow("both V") << -1.0 << -2.0 << "<V|V>";
    }
    void lineAngle()
    {
        QFETCH(double, begin);
        QFETCH(double, end);
        QFETCH(QString, expected);
        QCOMPARE(XFormatTool::GetLineAngle({90}, begin, end), expected);
    }

    void concatenation()
    {
        // Empty texts are skipped together with their separator, so "a//b" cannot arise. The
        // invalid QVariant in the next check is treated the same way.
        QCOMPARE(XStringTool::Concatenation(QVector<QVariant>{"a", "", "b"}, "/"), QStringLiteral("a/b"));
        QCOMPARE(XStringTool::Concatenation(QVector<QVariant>{1, 2.5, QVariant()}, ", "), QStringLiteral("1, 2.5"));
        QCOMPARE(XStringTool::Concatenation(QVector<QVector4D>{{1, 2.5f, 0, 1}}, ";"),
                 QStringLiteral("p0:x=1|y=2.5|z=0|w=1"));
        // Points are numbered from 0 and their parts rounded to two decimals, so 0.126 reads 0.13.
        QCOMPARE(XStringTool::Concatenation(QVector<QVector4D>{{1, 2, 3, 4}, {0.126f, -1, 0, 0}}, ";"),
                 QStringLiteral("p0:x=1|y=2|z=3|w=4;p1:x=0.13|y=-1|z=0|w=0"));
    }

    void subVector_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("two") << "a{1}b{2}" << "{" << "}" << QStringList{"1", "2"};
        // The last begin marker has no end, so the 2 behind it is dropped without spoiling the
        // part already found.
        QTest::newRow("last begin without end") << "{1}x{2" << "{" << "}" << QStringList{"1"};
        // Two markers with nothing between them give an empty part, not no part, so the list keeps
        // one entry per pair.
        QTest::newRow("long markers") << "<<a>>--<<>>" << "<<" << ">>" << QStringList{"a", ""};
        QTest::newRow("none") << "abc" << "{" << "}" << QStringList{};
    }
    void subVector()
    {
        QFETCH(QString, text);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QStringList, expected);
        XInfo info;
        const QVector<QString> parts = XStringTool::GetSubVector(text, begin, end, info);
        QCOMPARE(QStringList(parts.toList()), expected);
        // Finding nothing is a success too: the row "none" returns an empty list with the result
        // still true.
        QVERIFY(info.GetIsFunResult());
    }

    void subVectorRefusesMissingParameters()
    {
        for (const QStringList& args : {QStringList{"", "{", "}"}, QStringList{"a", "", "}"}, QStringList{"a", "{", ""}}) {
            XInfo info;
            // Set to true beforehand, so the false checked below must have been written by the
            // refusal and cannot be a leftover default.
            info.SetIsFunResult(true);
            QVERIFY(XStringTool::GetSubVector(args[0], args[1], args[2], info).isEmpty());
            QVERIFY(!info.GetIsFunResult());
            QCOMPARE(info.GetType(), 3);
            QCOMPARE(info.GetInfo(), qav::core::XLanguage::Tr(10283));
        }
    }

    void mergeList()
    {
        QList<QString> target{"a"};
        // New entries go to the end in their given order. The blank is skipped, "a" is already in
        // the target, and the second "b" meets the one just added, so duplicates within the added
        // list are caught as well.
        XStringTool::MergeList({"b", "", "a", "c", "b"}, target);
        QCOMPARE(target, (QList<QString>{"a", "b", "c"}));
    }
};

// Hands the suite out to code that cannot see the class. It is created without a parent, so the
// caller has to delete it.
QObject* NewFormatToolTest() { return new TestFormatTool; }
#include "tst_x_format_tool.moc"
