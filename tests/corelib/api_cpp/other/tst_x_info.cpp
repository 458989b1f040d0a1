// Message record: joining parts and inserted values, part indices, parameters and clearing.
#include "api_cpp/other/x_info.h"
#include <QtTest>

using qav::core::XInfo;
using qav::core::XLanguage;

// Treats the message record as an ordered list of parts whose text is put together only when
// GetInfo is called. Append returns the index of a part, and Insert uses that index to fill the
// part's placeholders. The language is a static setting shared by the whole executable, so it is
// reset around each slot. RunXInfoTests passes the class to QTest.
class TestXInfo : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls init before and cleanup after each slot, even a failed one, so language 1 cannot
    // leak into the next slot or test class.
    void init() { XLanguage::LANGUAGE_TYPE = 0; }
    void cleanup() { XLanguage::LANGUAGE_TYPE = 0; }

    void joinsTextsAndLanguageIds()
    {
        XInfo info;
        info.Append(QStringLiteral("A"));
        // An integer is taken as a language id, not as a number to print: 0 gives the product
        // title.
        info.Append(0);
        info.Append(QStringLiteral("B"));
        QCOMPARE(info.GetInfo(), QStringLiteral("AQAV软件系统B"));
        XLanguage::LANGUAGE_TYPE = 1; // joined at read time, in the language of the moment
        QCOMPARE(info.GetInfo(), QStringLiteral("AQAV Software SystemB"));
    }

    void insertedValuesFollowPositionsNotCallOrder()
    {
        XInfo info;
        const int part = info.Append(QStringLiteral("%1 of %2"));
        // Positions count from 0, so position 1 fills %2 and position 0 fills %1.
        info.Insert(part, 1, QStringLiteral("5"));
        info.Insert(part, 0, QStringLiteral("3"));
        info.Insert(7, 0, QStringLiteral("ignored")); // no part 7
        QCOMPARE(info.GetInfo(), QStringLiteral("3 of 5"));
    }

    // Language ids as parts, as inserted values and through AppendVar, joined in the language of
    // the moment.
    void languageIdsEverywhere()
    {
        XLanguage::LANGUAGE_TYPE = 1;
        QCOMPARE(XInfo(1032).GetInfo(), QStringLiteral("Entity"));
        XInfo info;
        const int part = info.Append(QStringLiteral("%1 / %2"));
        info.Insert(part, 0, 1032);
        info.Insert(part, 1, QStringLiteral("x"));
        // 42 is read as a language id ("Creation time") and "!" as plain text. They become parts 1
        // and 2 after the format part, hence the result 2.
        QCOMPARE(info.AppendVar(QVector<QVariant>{QVariant(42), QVariant(QStringLiteral("!"))}), 2);
        // The double 1.5 adds no text, and the call gives 0 although "?" was appended, so 0 does
        // not identify a part here.
        QCOMPARE(info.AppendList(QList<QVariant>{QVariant(QStringLiteral("?")), QVariant(1.5)}), 0);
        QCOMPARE(info.GetInfo(), QStringLiteral("Entity / xCreation time!?"));
        QCOMPARE(info.AppendVar(QVector<QVariant>{}), 0);
    }

    void partIndices()
    {
        XInfo empty;
        QCOMPARE(empty.Prepend(QStringLiteral("X")), 0);
        XInfo info(QStringLiteral("a"));
        info.Append(QStringLiteral("b"));
        // With parts already present Prepend gives -1, while on an empty record it gives 0.
        QCOMPARE(info.Prepend(QStringLiteral("X")), -1);
        QCOMPARE(info.GetInfo(), QStringLiteral("Xab"));

        XInfo target;
        XInfo none;
        QCOMPARE(target.Append(none), -1);
        QVERIFY(target.GetIsEmpty());
        XInfo three(QStringLiteral("1"));
        three.Append(QStringLiteral("2"));
        three.Append(QStringLiteral("3"));
        target.Append(QStringLiteral("0"));
        // The result is the index of the last part added: one part was there and three follow, so
        // 1 + 3 - 1 = 3.
        QCOMPARE(target.Append(three), 3);
        QCOMPARE(target.GetInfo(), QStringLiteral("0123"));

        QCOMPARE(target.AppendVar(QVariant(2.5)), 0);
        QCOMPARE(target.GetInfo(), QStringLiteral("0123"));
    }

    void wrapAndEmptiness()
    {
        XInfo info;
        // A break at the start of an empty record is dropped. An image path makes the record
        // non-empty, so the second call adds the single break found at the end.
        info.AppendWrap();
        QVERIFY(info.GetIsEmpty());
        info.SetImagePath(QStringLiteral("a.png"));
        QVERIFY(!info.GetIsEmpty());
        info.AppendWrap();
        QCOMPARE(info.GetInfo(), XInfo::LINE_BREAK);
    }

    void parametersSurviveClearInfoButNotClear()
    {
        XInfo info(QStringLiteral("x"), 3);
        QCOMPARE(info.GetColor(), QColor(231, 101, 26));
        info.AppendParam(QStringLiteral("value"), 5);
        info.SetIsFunResult(true);
        // ClearInfo resets the type and the function result flag but keeps the parameters; only
        // Clear removes those too.
        info.ClearInfo();
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetType(), 0);
        QCOMPARE(info.GetParam(QStringLiteral("value")).toInt(), 5);
        info.Clear();
        QVERIFY(!info.GetParam(QStringLiteral("value")).isValid());
        QVERIFY(!info.GetParamByBool(QStringLiteral("value")));
    }

    void crossesQueuedConnections()
    {
        XInfo info;
        QVERIFY(QMetaType::type("qav::core::XInfo") != QMetaType::UnknownType);
        // Queued connections look argument types up by name, so the reference spelling has to lead
        // to the same type id.
        QCOMPARE(QMetaType::type("qav::core::XInfo&"), QMetaType::type("qav::core::XInfo"));
    }
};

int RunXInfoTests(int argc, char** argv)
{
    TestXInfo test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_info.moc"
