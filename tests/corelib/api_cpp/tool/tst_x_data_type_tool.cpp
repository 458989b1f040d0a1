// Conversions of the data-type tool: fonts, colours, index texts, lists and points.
#include "api_cpp/tool/x_data_type_tool.h"
#include "tst_tool_suites.h"
#include <QFontDatabase>
#include <QtTest>

using qav::core::XDataTypeTool;
using qav::core::XInfo;

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once for each row. QFETCH finds
// columns by name and type at run time, so a renamed column or changed type fails during the run,
// not in the build.
class TestDataTypeTool : public QObject
{
    Q_OBJECT
private slots:
    void fontRoundTrip()
    {
        // Takes the first installed family so that the test does not rely on a certain font;
        // "Arial" is used only when the list is empty.
        QFont font(QFontDatabase().families().value(0, QStringLiteral("Arial")), 13);
        font.setWeight(QFont::Bold);
        font.setStrikeOut(true);
        QJsonObject json;
        XDataTypeTool::FontToJsonObject(json, font);
        // QJsonObject returns its keys sorted, so the expected list is alphabetical whatever the
        // order of insertion. Comparing the whole list also fails when a key is added.
        QCOMPARE(json.keys(), (QStringList{"family", "pointSize", "strikeOut", "underline", "weight"}));
        QCOMPARE(json.value("pointSize").toInt(), 13);
        QFont back;
        XDataTypeTool::JsonObjectToFont(back, json);
        QCOMPARE(back.family(), font.family());
        QCOMPARE(back.pointSize(), 13);
        QCOMPARE(back.weight(), int(QFont::Bold));
        QVERIFY(back.strikeOut());
        QVERIFY(!back.underline());
    }

    void fontFromForeignJson()
    {
        // The size and underline are set away from their defaults first. Only so can a value that
        // was overwritten (underline turns false) be told from one left alone (size stays 11).
        QFont font;
        font.setPointSize(11);
        font.setUnderline(true);
        XDataTypeTool::JsonObjectToFont(font, QJsonObject{{"family", "No Such Family 123"}, {"underline", "yes"}});
        // A family that is not installed stays what was stored; Qt's matching picks the shown face.
        QCOMPARE(font.family(), QStringLiteral("No Such Family 123"));
        QVERIFY(!font.underline()); // not a bool: false
        QCOMPARE(font.pointSize(), 11); // absent: unchanged
    }

    void rgbaAndPenStyle()
    {
        // The alpha part is written as 0 to 255, the same scale as the colours, and an opaque
        // colour still gets its 255. The flag only adds the rgba( ) wrapper.
        QCOMPARE(XDataTypeTool::GetRgba(QColor(255, 0, 0), false), QStringLiteral("255,0,0,255"));
        QCOMPARE(XDataTypeTool::GetRgba(QColor(255, 0, 0), true), QStringLiteral("rgba(255,0,0,255)"));
        QCOMPARE(XDataTypeTool::GetRgba(QColor(1, 2, 3, 4), false), QStringLiteral("1,2,3,4"));
        QCOMPARE(XDataTypeTool::QtPenStyleToCssStyle(Qt::SolidLine), QStringLiteral("solid"));
        QCOMPARE(XDataTypeTool::QtPenStyleToCssStyle(Qt::DashLine), QStringLiteral("dashed"));
        QCOMPARE(XDataTypeTool::QtPenStyleToCssStyle(Qt::DotLine), QStringLiteral("dotted"));
        // A dash-dot pen gives the same text as no pen at all, so the pen style cannot be
        // recovered from the text.
        QCOMPARE(XDataTypeTool::QtPenStyleToCssStyle(Qt::DashDotLine), QStringLiteral("none"));
        QCOMPARE(XDataTypeTool::QtPenStyleToCssStyle(Qt::NoPen), QStringLiteral("none"));
    }

    // Parts are trimmed, and a text without brackets is read as the bare parameter list. An empty
    // part between commas keeps its place, so in f(a,,b) the b stays at index 2, while f_x() gives
    // no parameters instead of one empty one.
    void paramByFun_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("call") << "f_sin( a , b )" << QStringList{"a", "b"};
        QTest::newRow("no brackets") << " x ,y" << QStringList{"x", "y"};
        QTest::newRow("empty call") << "f_x()" << QStringList{};
        QTest::newRow("empty parts kept") << "f(a,,b)" << QStringList{"a", "", "b"};
        QTest::newRow("close before open") << ")f(" << QStringList{};
    }
    void paramByFun()
    {
        QFETCH(QString, call);
        QFETCH(QStringList, expected);
        QCOMPARE(QStringList(XDataTypeTool::GetParamByFun(call).toList()), expected);
    }

    // The number is read from behind the key up to a dot or the end of the text: w12.5 gives 12,
    // and aw7 gives 7 because the key need not come first.
    void strIndexByKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("value");
        QTest::newRow("w12.5") << "w12.5" << true << 12;
        QTest::newRow("key only") << "h" << false << -1;
        QTest::newRow("not a number") << "wx.1" << false << -1;
        QTest::newRow("to the end") << "aw7" << true << 7;
        QTest::newRow("absent") << "abc" << false << -1;
    }
    void strIndexByKey()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(int, value);
        // Starts at 99, a value no row expects, so an output left unwritten would show. On failure
        // the output must hold the default passed as last argument, here -1.
        int out = 99;
        QCOMPARE(XDataTypeTool::GetStrIndex(text, QStringLiteral("w"), out, -1), found);
        QCOMPARE(out, value);
    }

    // The two bracket groups must touch: a[10][-4] is accepted with its prefix ignored, but a
    // space between the groups makes the text invalid.
    void doubleIndex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("[2][3]") << "[2][3]" << true << 2 << 3;
        QTest::newRow("prefix") << "a[10][-4]" << true << 10 << -4;
        QTest::newRow("gap") << "[2] [3]" << false << 0 << 0;
        QTest::newRow("empty first") << "[][3]" << false << 0 << 0;
        QTest::newRow("missing bracket") << "[2][3" << false << 0 << 0;
        QTest::newRow("not integers") << "[a][3]" << false << 0 << 0;
    }
    void doubleIndex()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, first);
        QFETCH(int, second);
        XInfo info;
        int a = 0, b = 0;
        QCOMPARE(XDataTypeTool::GetStrIndex(text, a, b, info), ok);
        // The expected numbers count only for rows that succeed; the zeros in the failing rows are
        // fillers, and the outputs are not checked there. A success must leave the info empty.
        if (ok) {
            QCOMPARE(a, first);
            QCOMPARE(b, second);
            QVERIFY(info.GetIsEmpty());
        } else {
            QCOMPARE(info.GetType(), 3);
            QCOMPARE(info.GetInfo(), qav::core::XLanguage::Tr(10422) + ":" + text);
        }
    }

    // The overload with text outputs takes whatever stands between the brackets, inner spaces
    // included, and needs no integers.
    void textIndexKeepsTheParts()
    {
        XInfo info;
        QString a, b;
        QVERIFY(XDataTypeTool::GetStrIndex(QStringLiteral("[x][y z]"), a, b, info));
        QCOMPARE(a, QStringLiteral("x"));
        QCOMPARE(b, QStringLiteral("y z"));
    }

    void montageAndPadding()
    {
        QCOMPARE(XDataTypeTool::GetStrMontage("ab", 3), QStringLiteral("ababab"));
        QCOMPARE(XDataTypeTool::GetStrMontage("", 3), QString());
        QCOMPARE(XDataTypeTool::GetStrMontage("ab", 0), QString());
        // The second argument sets the width by its count of digits: 100 has three, so 7 becomes
        // 007.
        QCOMPARE(XDataTypeTool::IntToStringByZeroPadding(7, 100), QStringLiteral("007"));
        QCOMPARE(XDataTypeTool::IntToStringByZeroPadding(42, 100), QStringLiteral("042"));
        QCOMPARE(XDataTypeTool::IntToStringByZeroPadding(100, 100), QStringLiteral("100"));
        // A number longer than that width is not cut: 5 asks for one digit, yet 12 stays 12. The
        // minus sign is not counted in the width, so -5 becomes -005.
        QCOMPARE(XDataTypeTool::IntToStringByZeroPadding(12, 5), QStringLiteral("12"));
        QCOMPARE(XDataTypeTool::IntToStringByZeroPadding(-5, 100), QStringLiteral("-005"));
    }

    // An empty or unreadable item becomes 0 and keeps its position. The empty text counts as one
    // empty item, so the result is a list holding one 0, not an empty list.
    void numberLists()
    {
        QCOMPARE(XDataTypeTool::StrListToIntList("1,,x,4"), (QList<int>{1, 0, 0, 4}));
        QCOMPARE(XDataTypeTool::StrListToIntList(""), (QList<int>{0}));
        QCOMPARE(XDataTypeTool::StrListToDoubleList("1.5,,-2"), (QList<double>{1.5, 0, -2}));
        QCOMPARE(XDataTypeTool::StrListToDoubleVector("0.25"), (QVector<double>{0.25}));
    }

    // A separator inside a pair does not split, and the pair's own characters are dropped:
    // a,(b,c),d gives a, then b,c, then d. Giving pairs also changes the end of the result, since
    // a trailing empty item is dropped with them and kept without. A pair of one character both
    // opens and closes.
    void splitWithPairs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("protected comma") << "a,(b,c),d" << "," << QStringList{"()"} << QStringList{"a", "b,c", "d"};
        QTest::newRow("no trailing empty") << "a,b," << "," << QStringList{"()"} << QStringList{"a", "b"};
        QTest::newRow("no pairs keeps empty") << "a,b," << "," << QStringList{} << QStringList{"a", "b", ""};
        QTest::newRow("inner empty kept") << "a,,b" << "," << QStringList{"()"} << QStringList{"a", "", "b"};
        QTest::newRow("one-char pair") << "'x,y',z" << "," << QStringList{"'"} << QStringList{"x,y", "z"};
        QTest::newRow("long separator never matches") << "a;;b" << ";;" << QStringList{"()"} << QStringList{"a;;b"};
    }
    void splitWithPairs()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QStringList, pairs);
        QFETCH(QStringList, expected);
        QCOMPARE(XDataTypeTool::StrListToStrList(text, separator, pairs), expected);
    }

    void repeatsRemoved()
    {
        // QVariant equality converts: the integer 1 and the text 1 are one value.
        QCOMPARE(XDataTypeTool::RemoveRepeat({1, "1", 1, 2}), (QList<QVariant>{1, 2}));
        // The first of equal values stays where it was, so the result follows the order of first
        // appearance and is not sorted.
        QCOMPARE(XDataTypeTool::RemoveRepeat({"b", 3.5, "a", "b", 3.5}), (QList<QVariant>{"b", 3.5, "a"}));
        // These conversions drop repeats as well, so the result can be shorter than the input and
        // its indexes need not match: three values give two texts here.
        QCOMPARE(XDataTypeTool::VarListToStrList({1, "1", 2}), (QList<QString>{"1", "2"}));
        QCOMPARE(XDataTypeTool::VarListToStrVector({"b", "a", "b"}), (QVector<QString>{"b", "a"}));
        QCOMPARE(XDataTypeTool::StrVectorToVarList({"x", "y", "x"}), (QList<QVariant>{"x", "y"}));
    }

    void datesAndPoints()
    {
        // Midnight of 1 January 1970 in local time stands for no date and gives an empty text.
        QVERIFY(XDataTypeTool::ToString(QDateTime(QDate(1970, 1, 1), QTime(0, 0))).isEmpty());
        const QDateTime moment(QDate(2024, 3, 5), QTime(8, 30));
        // The expected text is built with the default locale too, so the test holds whatever
        // locale the machine uses.
        QCOMPARE(XDataTypeTool::ToString(moment), QLocale().toString(moment, QLocale::ShortFormat));
        QCOMPARE(XDataTypeTool::ToString(QDate(2024, 3, 5)), QLocale().toString(QDate(2024, 3, 5), QLocale::ShortFormat));
        QCOMPARE(XDataTypeTool::ToString(QVector2D(1.5f, -2)), QStringLiteral("x=1.5,y=-2"));
        // Coordinates are cut toward zero, not rounded: 1.9 gives 1 and -1.9 gives -1. One beyond
        // the int range is held at the limit, as a plain cast of 1e20 would be undefined in C++.
        QCOMPARE(XDataTypeTool::Vector2DVectorToPointVector({QVector2D(1.9f, -1.9f), QVector2D(1e20f, 0)}),
                 (QVector<QPoint>{QPoint(1, -1), QPoint(std::numeric_limits<int>::max(), 0)}));
        QCOMPARE(XDataTypeTool::PointVectorToVector2DVector({QPoint(3, -4)}), (QVector<QVector2D>{QVector2D(3, -4)}));
        QCOMPARE(XDataTypeTool::ReverseOrder({QPoint(1, 1), QPoint(2, 2)}), (QVector<QPoint>{QPoint(2, 2), QPoint(1, 1)}));
        QVector<QVector3D> points{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
        // Reverses the vector in place, unlike ReverseOrder, which returns its result. The last
        // check relies on this: the point with x = 1 was first and is now at the end.
        XDataTypeTool::OverturnVector(points);
        QCOMPARE(points.first(), QVector3D(3, 0, 0));
        QCOMPARE(XDataTypeTool::Vector3DVectorToVector3DList(points).last(), QVector3D(1, 0, 0));
    }
};

// Lets the main build the suite without seeing the class, which exists only in this source file.
// The caller owns the returned object.
QObject* NewDataTypeToolTest() { return new TestDataTypeTool; }
#include "tst_x_data_type_tool.moc"
