// Slots for distinct ids: numbered in first-occurrence order, found again, absent ids not found.
#include "api_cpp/other/x_id_slots.h"
#include <QHash>
#include <QtTest>

using qav::core::XIdSlots;

class TestXIdSlots : public QObject
{
    Q_OBJECT

private slots:
    void repeatedIdsShareTheirFirstSlot()
    {
        const QList<QString> ids{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"), QString(),
                                 QStringLiteral(""), QStringLiteral("a"), QStringLiteral("c")};
        QVector<const QString*> given;
        for (const QString& id : ids)
            given << &id;
        XIdSlots index;
        QCOMPARE(index.Find(QStringLiteral("a")), -1);
        // The null and the empty text are the same id, as they are equal texts.
        QCOMPARE(index.Assign(given), (QVector<int>{0, 1, 0, 2, 2, 1, 3}));
        QCOMPARE(index.Size(), 4);
        QCOMPARE(index.Find(QStringLiteral("b")), 0);
        QCOMPARE(index.Find(QStringLiteral("c")), 3);
        QCOMPARE(index.Find(QString()), 2);
        QCOMPARE(index.Find(QStringLiteral("d")), -1);
        QCOMPARE(index.Find(QStringLiteral("bb")), -1);
    }

    // Many ids over several calls (the table grows and keeps what it held), each found at the slot
    // a plain hash of first occurrences gives; ids never given are not found.
    void manyIdsAgreeWithAHash()
    {
        QList<QString> ids;
        for (int i = 0; i < 50000; ++i)
            ids << QStringLiteral("line-%1").arg((i * 7919) % 30011);
        XIdSlots index;
        QHash<QString, int> expected;
        QVector<int> assigned;
        for (int from = 0; from < ids.size(); from += 20000) {
            QVector<const QString*> given;
            for (int i = from; i < qMin(ids.size(), from + 20000); ++i)
                given << &ids.at(i);
            assigned << index.Assign(given);
        }
        for (int i = 0; i < ids.size(); ++i) {
            if (!expected.contains(ids.at(i)))
                expected.insert(ids.at(i), expected.size());
            QCOMPARE(assigned.at(i), expected.value(ids.at(i)));
        }
        QCOMPARE(index.Size(), expected.size());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(index.Find(it.key()), it.value());
        for (int i = 30011; i < 31000; ++i)
            QCOMPARE(index.Find(QStringLiteral("line-%1").arg(i)), -1);
    }
};

QTEST_GUILESS_MAIN(TestXIdSlots)
#include "tst_x_id_slots.moc"
