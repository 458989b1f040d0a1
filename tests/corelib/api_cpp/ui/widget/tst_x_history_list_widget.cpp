// Input history: recording, eviction, matching and the shared three-level object.
#include "../x_ui_test_support.h"
#include "api_cpp/ui/widget/x_history_list_widget.h"

using qav::test::HistoryTexts;
using qav::test::ListTexts;
using qav::ui::custom::XHistoryListWidget;

namespace {
// These three keys lead through nested objects, FILE_OBJECT[V][W][P], to the array of entries.
const QString V = QStringLiteral("View");
const QString W = QStringLiteral("Widget");
const QString P = QStringLiteral("name");

// Returns the count of the first entry with this text, or -1 if there is none, so a missing entry
// differs from an unused one with count 0. A missing level converts to an empty object or array
// and also ends in -1.
int UsageCount(const QString& text)
{
    for (const QJsonValue& entry : XHistoryListWidget::FILE_OBJECT[V].toObject()[W].toObject()[P].toArray()) {
        if (entry.toObject()["text"].toString() == text)
            return entry.toObject()["usageCount"].toInt();
    }
    return -1;
}
} // namespace

class TestXHistoryListWidget : public QObject
{
    Q_OBJECT
private slots:
    // FILE_OBJECT is static and outlives the widgets. Qt Test calls init before each test function
    // and each data row, so every one starts with an empty history; without it the entries of one
    // test would change the order and evictions in the next.
    void init() { XHistoryListWidget::FILE_OBJECT = QJsonObject(); }
    void cleanupTestCase() { XHistoryListWidget::FILE_OBJECT = QJsonObject(); }

    void repeatedTextStaysOneEntry()
    {
        XHistoryListWidget list(nullptr, V, W, P);
        list.ModifyHistory(QStringLiteral("a"));
        list.ModifyHistory(QStringLiteral("b"));
        list.ModifyUsageCount(QStringLiteral("a"));
        list.ModifyHistory(QStringLiteral("a")); // neither moves nor resets the count
        list.ModifyHistory(QString());          // empty text records nothing
        // New texts go to the front, so "b" stands before "a", and the second recording of "a"
        // leaves it there.
        QCOMPARE(HistoryTexts(V, W, P), (QStringList{"b", "a"}));
        QCOMPARE(UsageCount(QStringLiteral("a")), 1);
    }

    // After t0 to t9 are recorded the list reads t9 to t0 from the front. The victim has the
    // lowest count, and among equals the one nearest the front goes: with t9, t8 and t7 used once,
    // t6 is the first entry still at 0.
    void eleventhEvictsLeastUsedFrontMostOfEquals_data()
    {
        QTest::addColumn<QStringList>("used");     // entries picked once before the eleventh arrives
        QTest::addColumn<QString>("evicted");
        QTest::newRow("all unused: the newest goes") << QStringList{} << QStringLiteral("t9");
        QTest::newRow("least used wins over newest") << QStringList{"t9", "t8", "t7"} << QStringLiteral("t6");
        QTest::newRow("only one unused") << QStringList{"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"}
                                         << QStringLiteral("t9");
        QTest::newRow("oldest unused") << QStringList{"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9"}
                                       << QStringLiteral("t0");
    }
    void eleventhEvictsLeastUsedFrontMostOfEquals()
    {
        QFETCH(QStringList, used);
        QFETCH(QString, evicted);
        XHistoryListWidget list(nullptr, V, W, P);
        for (int i = 0; i < 10; ++i)
            list.ModifyHistory(QStringLiteral("t%1").arg(i));
        for (const QString& text : used)
            list.ModifyUsageCount(text);
        list.ModifyHistory(QStringLiteral("new"));
        const QStringList texts = HistoryTexts(V, W, P);
        // One entry leaves for the one that enters, so the history never grows past ten here.
        QCOMPARE(texts.size(), 10);
        QCOMPARE(texts.first(), QStringLiteral("new"));
        QVERIFY2(!texts.contains(evicted), qPrintable(texts.join(',')));
    }

    void matchesContainTheTextInAnyCaseAndAreLonger()
    {
        XHistoryListWidget list(nullptr, V, W, P);
        for (const char* text : {"ab", "Abc", "xaby", "b", "a b"})
            list.ModifyHistory(QString::fromLatin1(text));
        // Stored front to back are "a b", "b", "xaby", "Abc", "ab". The exact text "ab" is left
        // out because a match must be longer than the query, and "a b" does not contain it.
        QCOMPARE(list.SelectPartHistory(QStringLiteral("ab")), 2);
        QCOMPARE(ListTexts(&list), (QStringList{"xaby", "Abc"}));
        QCOMPARE(list.SelectPartHistory(QString()), 5); // every non-empty entry
        QCOMPARE(list.SelectPartHistory(QStringLiteral("zz")), 0);
        // A search without matches also empties the rows left by the search before.
        QCOMPARE(list.count(), 0);
    }

    void fieldsWithTheSameKeysShareOneHistory()
    {
        XHistoryListWidget first(nullptr, V, W, P);
        XHistoryListWidget second(nullptr, V, W, P);
        XHistoryListWidget other(nullptr, V, W, QStringLiteral("remark"));
        first.ModifyHistory(QStringLiteral("kept"));
        // The second widget never recorded anything; it reads the shared object when asked, so it
        // shows what the first one stored.
        second.SelectAllHistory();
        QCOMPARE(ListTexts(&second), QStringList{"kept"});
        other.addItem(QStringLiteral("stale"));
        other.SelectAllHistory(); // no level for "remark": the list keeps its rows
        QCOMPARE(ListTexts(&other), QStringList{"stale"});
        // The new key counts from the next query on. This time a level is found, so the old row is
        // replaced.
        other.SetPropertyName(P);
        other.SelectAllHistory();
        QCOMPARE(ListTexts(&other), QStringList{"kept"});
    }

    // Counting a text in an unknown field builds the nested objects down to an empty array, but
    // adds no entry for the text itself.
    void usageCountOfAnUnknownFieldCreatesItsLevels()
    {
        XHistoryListWidget list(nullptr, V, W, P);
        list.ModifyUsageCount(QStringLiteral("x"));
        QVERIFY(XHistoryListWidget::FILE_OBJECT[V].toObject()[W].toObject()[P].isArray());
        QCOMPARE(HistoryTexts(V, W, P), QStringList{});
    }
};

int RunXHistoryListWidgetTests(int argc, char** argv)
{
    TestXHistoryListWidget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_history_list_widget.moc"
