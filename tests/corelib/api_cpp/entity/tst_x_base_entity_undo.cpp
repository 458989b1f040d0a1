// Entity undo and redo: recording edits, giving up and redoing creation, edits and deletion.
#include "api_cpp/entity/x_base_entity.h"
#include "entity/x_test_order_entity.h"
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using qav::core::XBaseEntity;
using qav::test::XTestOrderEntity;

namespace {
// One step of a scripted editor session on an order: an operation type, "x=<n>" to set the amount,
// "c=<text>" to set the code, "undo" or "redo" (the result is compared with `expect`).
struct Step
{
    QString action;
    int expect = 0;
};

// Runs the steps and returns the amount, code and state after each, as "amount/code/state".
QStringList Run(XTestOrderEntity& order, const QVector<Step>& steps, QStringList& results)
{
    QStringList trace;
    for (const Step& step : steps) {
        if (step.action == QLatin1String("undo"))
            results << QString::number(order.GiveUp());
        else if (step.action == QLatin1String("redo"))
            results << QString::number(order.Redo());
        else if (step.action.startsWith(QLatin1String("x=")))
            order.SetAmount(step.action.mid(2).toInt());
        else if (step.action.startsWith(QLatin1String("c=")))
            order.SetCode(step.action.mid(2));
        else
            order.AddGiveUpAndRedo(step.action.toInt());
        trace << QStringLiteral("%1/%2/%3").arg(order.GetAmount()).arg(order.GetCode()).arg(order.GetEntityState());
    }
    return trace;
}
} // namespace

class TestXBaseEntityUndo : public QObject
{
    Q_OBJECT
private slots:
    // Each row: a session (comma-separated actions), the results of the undo/redo actions in order,
    // and the amount/code/state after the last action.
    void sequences_data()
    {
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("results");
        QTest::addColumn<QString>("final");
        QTest::newRow("fresh entity") << "undo,redo" << "0,0" << "1/A/2";
        QTest::newRow("edit 1 to 2 to 3, undo, redo") << "2,x=2,x=3,3,undo" << "2" << "1/A/1";
        QTest::newRow("edit then redo") << "2,x=2,x=3,3,undo,redo" << "2,2" << "3/A/1";
        QTest::newRow("one drag folds into one record") << "2,x=5,2,c=B,x=6,3,undo" << "2" << "1/A/1";
        QTest::newRow("two drags, two records") << "2,x=5,3,2,c=B,x=6,3,undo" << "2" << "5/A/1";
        QTest::newRow("two drags, both given up") << "2,x=5,3,2,c=B,x=6,3,undo,undo" << "2,2" << "1/A/1";
        QTest::newRow("nothing before the first record") << "2,x=5,3,undo,undo" << "2,0" << "1/A/1";
        QTest::newRow("nothing after the last record") << "2,x=5,3,undo,redo,redo" << "2,2,0" << "5/A/1";
        QTest::newRow("new record drops what was given up") << "2,x=5,3,undo,4,redo" << "2,0" << "1/A/1";
        QTest::newRow("undo deletion, then the edit") << "2,x=5,3,4,undo,undo" << "4,2" << "1/A/1";
        QTest::newRow("redo both") << "2,x=5,3,4,undo,undo,redo,redo" << "4,2,2,4" << "5/A/3";
        QTest::newRow("unsupported type changes nothing") << "2,x=5,3,7,0,undo" << "2" << "1/A/1";
        QTest::newRow("setter while not recording") << "2,x=5,3,x=9,undo" << "2" << "1/A/1";
    }

    void sequences()
    {
        QFETCH(QString, session);
        QFETCH(QString, results);
        QFETCH(QString, final);
        XTestOrderEntity order;
        order.SetAmount(1);
        order.SetCode(QStringLiteral("A"));
        order.SetEntityState(2);
        QVector<Step> steps;
        for (const QString& action : session.split(QLatin1Char(',')))
            steps.append({action, 0});
        QStringList got;
        for (const QString& type : {QStringLiteral("7"), QStringLiteral("0")}) {
            if (session.split(QLatin1Char(',')).contains(type))
                QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("不支持的操作类型：%1$").arg(type)));
        }
        const QStringList trace = Run(order, steps, got);
        QCOMPARE(got.join(QLatin1Char(',')), results);
        QCOMPARE(trace.last(), final);
    }

    void creationIsGivenUpAndRedone()
    {
        XTestOrderEntity order;
        order.AddGiveUpAndRedo(1);
        const QString id = order.GetId();
        QCOMPARE(order.GiveUp(), 1);
        QCOMPARE(order.GetEntityState(), 4);
        QCOMPARE(order.Redo(), 1);
        QCOMPARE(order.GetEntityState(), 0);
        QVERIFY(order.GetId() != id);
        QCOMPARE(order.Redo(), 0);
    }

    void editRecordKeepsFirstOldAndLastNewValue()
    {
        XTestOrderEntity order;
        order.SetAmount(1);
        order.SetEntityState(2);
        order.AddGiveUpAndRedo(2);
        order.SetAmount(2);
        order.SetPrice(1.5);
        order.SetAmount(3);
        order.AddGiveUpAndRedo(3);
        QSignalSpy spy(&order, &XBaseEntity::SendChanged);
        QCOMPARE(order.GiveUp(), 2);
        QCOMPARE(order.GetAmount(), 1);
        QCOMPARE(order.GetPrice(), 0.0);
        // Written back in the order of first change, through the setters.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("amount"));
        QCOMPARE(spy.at(1).at(1).toString(), QStringLiteral("price"));
        QCOMPARE(order.GetUpdatePropertyNameVector(), (QVector<QString>{QStringLiteral("amount"), QStringLiteral("price")}));
        QCOMPARE(order.Redo(), 2);
        QCOMPARE(order.GetAmount(), 3);
        QCOMPARE(order.GetPrice(), 1.5);
    }

    void nonColumnsAndMismatchAreNotRecorded()
    {
        XTestOrderEntity order;
        order.AddGiveUpAndRedo(2);
        order.SetLineCount(4); // not a column: nothing recorded
        order.AddGiveUpAndRedo(3);
        order.AddGiveUpAndRedo(1);
        order.AddGiveUpAndRedo(2);
        order.AddGiveUpAndRedo(1); // recording still on, last record is a creation
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("编辑前后操作不匹配$")));
        order.SetAmount(8);
        QCOMPARE(order.GetAmount(), 8); // the change itself happens
        QCOMPARE(order.GiveUp(), 1);
        QCOMPARE(order.GiveUp(), 2); // the empty edit record
        QCOMPARE(order.GetAmount(), 8);
        QCOMPARE(order.GiveUp(), 1);
        QCOMPARE(order.GiveUp(), 2);
        QCOMPARE(order.GetLineCount(), 4);
        QCOMPARE(order.GiveUp(), 0);
    }

    // An undo while an edit is still open must not write the restored values into the record it
    // replays: the edit is closed first, so redo still restores the edited values.
    void undoDuringOpenEditKeepsTheRecord()
    {
        XTestOrderEntity order;
        order.SetAmount(1);
        order.AddGiveUpAndRedo(2);
        order.SetAmount(5);
        QCOMPARE(order.GiveUp(), 2);
        QCOMPARE(order.GetAmount(), 1);
        order.SetAmount(1); // not recorded: the edit was closed by the undo
        QCOMPARE(order.Redo(), 2);
        QCOMPARE(order.GetAmount(), 5);
        QCOMPARE(order.GiveUp(), 2);
        QCOMPARE(order.GetAmount(), 1);
    }

    // The history holds values only: it stays valid however the entity is edited or copied.
    void copiesStartWithoutHistory()
    {
        auto order = std::make_unique<XTestOrderEntity>();
        order->AddGiveUpAndRedo(2);
        order->SetAmount(3);
        order->AddGiveUpAndRedo(3);
        const std::unique_ptr<XTestOrderEntity> copy(order->Clone());
        order.reset();
        QCOMPARE(copy->GiveUp(), 0);
        QCOMPARE(copy->GetAmount(), 3);
    }
};

int RunXBaseEntityUndoTests(int argc, char** argv)
{
    TestXBaseEntityUndo test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_base_entity_undo.moc"
