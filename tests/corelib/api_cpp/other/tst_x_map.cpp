// Ordered map: insertion order, first-occurrence look-ups, independent copies.
#include "api_cpp/other/x_map.h"
#include <QtTest>

using qav::core::XMap;

class TestXMap : public QObject
{
    Q_OBJECT
private slots:
    // Four calls leave three entries: Insert of 3 overwrites the first slot in place, so "C" heads
    // the values, while 2 had no entry yet and goes last.
    void keepsInsertionOrder()
    {
        XMap<int, QString> map;
        map.Append(3, QStringLiteral("c"));
        map.Append(1, QStringLiteral("a"));
        map.Insert(2, QStringLiteral("b")); // a new key goes to the end
        map.Insert(3, QStringLiteral("C")); // an existing key keeps its place
        QCOMPARE(map.GetKeys(), (QList<int>{3, 1, 2}));
        QCOMPARE(map.GetValues(), (QStringList{"C", "a", "b"}));
        QCOMPARE(map.Size(), 3);
    }

    // Append never looks for an existing key, so "k" is stored twice. Insert and Value both stop
    // at the first match: the values 1, 2 become 3, 2, and the second entry can't be reached by
    // its key.
    void duplicateKeysFindTheFirst()
    {
        XMap<QString, int> map;
        map.Append(QStringLiteral("k"), 1);
        map.Append(QStringLiteral("k"), 2);
        QCOMPARE(map.Size(), 2);
        QCOMPARE(map.Value(QStringLiteral("k")), 1);
        map.Insert(QStringLiteral("k"), 3);
        QCOMPARE(map.GetValues(), (QList<int>{3, 2}));
        QVERIFY(map.Contains(QStringLiteral("k")));
        QVERIFY(!map.Contains(QStringLiteral("K")));
        // A missing key yields a default-built value, here 0, which looks the same as a stored 0;
        // only Contains tells them apart.
        QCOMPARE(map.Value(QStringLiteral("missing")), 0);
    }

    void variantKeysCompareAsVariants()
    {
        XMap<QVariant, QVariant> choices;
        choices.Append(1, QStringLiteral("one"));
        choices.Append(QStringLiteral("x"), 42);
        QVERIFY(choices.Contains(QVariant(1)));
        QCOMPARE(choices.Value(QStringLiteral("x")).toInt(), 42);
    }

    void copiesAreIndependent()
    {
        XMap<QString, int> source;
        source.Append(QStringLiteral("a"), 1);
        XMap<QString, int> copy(source);
        copy.Insert(QStringLiteral("a"), 5);
        copy.Append(QStringLiteral("b"), 2);
        QCOMPARE(source.Size(), 1);
        QCOMPARE(source.Value(QStringLiteral("a")), 1);
        XMap<QString, int> assigned;
        assigned.Append(QStringLiteral("z"), 9);
        assigned = copy;
        QCOMPARE(assigned.GetKeys(), (QStringList{"a", "b"}));
        // Self-assignment has to keep both entries; an assignment that emptied the target before
        // copying would leave none.
        assigned = assigned;
        QCOMPARE(assigned.Size(), 2);
        source = assigned;
        // source took b = 2 in the assignment just above, so the 7 written afterwards must stay in
        // assigned alone.
        assigned.Insert(QStringLiteral("b"), 7);
        QCOMPARE(source.Value(QStringLiteral("b")), 2);
        QCOMPARE(source.parent(), nullptr);
    }
};

// Returns what qExec returns, 0 when no test failed, so a caller can use it as an exit status.
int RunXMapTests(int argc, char** argv)
{
    TestXMap test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_map.moc"
