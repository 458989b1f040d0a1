// The typed services in network mode, what the shared service suite built in network mode
// (tst_service_remote) does not check: a list goes to the stand-in cloud service as one batch and is
// announced as one list, deleted entities included.
#include "api_cpp/repository/x_remote_sql.h"
#include "service/x_test_order_service.h"
#include "x_test_cloud_server.h"
#include "x_test_database.h"
#include <QtTest>

using namespace qav::core;
using qav::test::XTestOrderEntity;
using qav::test::XTestOrderService;

// Saves a list of entities through the typed service and compares three views of the outcome: the
// update requests the server received, the rows it holds and the signals the service sent. The
// database is opened in remote mode before each test and closed after it.
class TestServiceNetwork : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;

    XTestOrderService& orders() { return XTestOrderService::GetService(); }
    int Count(const QString& sql) { return db_.GetServer()->Query(sql).value(0).value(0).toInt(); }

private slots:
    void init()
    {
        QString why;
        QVERIFY2(db_.OpenRemote(QStringLiteral("service_network"), {"XTestOrderEntity"}, &why),
                 qPrintable(why));
        // Requests made while opening are dropped here, so a test can compare with an exact count,
        // such as the single update expected for three entities.
        db_.GetServer()->ClearRequests();
    }

    void cleanup() { db_.Close(); }

    void saveListIsOneBatchAndOneSignal()
    {
        QList<QList<QString>> lists;
        int single = 0;
        // SendChanged is overloaded for a list of ids and for one id, so qOverload picks the
        // signature. Listening to both shows which form a save uses.
        QMetaObject::Connection many = connect(&orders(), qOverload<const QList<QString>&, const QMetaObject&>(&XObjectService::SendChanged), this,
                [&lists](const QList<QString>& ids, const QMetaObject&) { lists.append(ids); });
        QMetaObject::Connection one =
            connect(&orders(), qOverload<const QString&, const QMetaObject&>(&XObjectService::SendChanged), this,
                    [&single](const QString&, const QMetaObject&) { ++single; });

        XResult<XTestOrderEntity> saved;
        for (int i = 0; i < 3; ++i) {
            saved.list.append(new XTestOrderEntity(QStringLiteral("remote %1").arg(i)));
            saved.list.last()->SetCode(QStringLiteral("R%1").arg(i));
        }
        XInfo info;
        QVERIFY2(orders().SaveList(saved.list, true, info), qPrintable(info.GetInfo()));
        QCOMPARE(db_.GetServer()->GetRequests(XRemoteSql::UPDATE_PATH).size(), 1);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), 3);
        QCOMPARE(lists.size(), 1);
        // The ids must come in the order of the saved list.
        QCOMPARE(lists.first(), (QList<QString>{saved.list.at(0)->GetId(), saved.list.at(1)->GetId(),
                                                saved.list.at(2)->GetId()}));
        QCOMPARE(single, 0);

        // Deleted entities are announced with the others.
        saved.list.first()->SetEntityState(3);
        // With the first entity in state 3 the same list is saved again: the table falls from 3
        // rows to 2, yet the second signal still carries 3 ids.
        QVERIFY(orders().SaveList(saved.list, true, info));
        QCOMPARE(lists.size(), 2);
        QCOMPARE(lists.last().size(), 3);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), 2);
        // Both lambdas write to locals of this method by reference, so neither may stay connected
        // once it returns.
        disconnect(one);
        disconnect(many);
    }
};

QTEST_GUILESS_MAIN(TestServiceNetwork)
#include "tst_service_network.moc"
