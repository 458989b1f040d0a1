// The typed services and hand-written queries in network mode, against the stand-in cloud service.
#include "api_cpp/repository/x_hand_query.h"
#include "api_cpp/repository/x_schema_builder.h"
#include "repository/x_test_order_repository.h"
#include "service/x_test_order_line_service.h"
#include "service/x_test_order_service.h"
#include "x_test_cloud_server.h"
#include "x_test_network.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace qav::core;
using qav::test::XCloudMode;
using qav::test::XTestCloudServer;
using qav::test::XTestNetwork;
using qav::test::XTestOrderEntity;
using qav::test::XTestOrderLineEntity;
using qav::test::XTestOrderLineService;
using qav::test::XTestOrderRepository;
using qav::test::XTestOrderService;

class TestServiceNetwork : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<XTestCloudServer> server_;
    std::unique_ptr<XTestNetwork> network_;

    XTestOrderService& orders() { return XTestOrderService::GetService(); }
    int Count(const QString& sql) { return server_->Query(sql).value(0).value(0).toInt(); }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        server_ = std::make_unique<XTestCloudServer>();
        QString why;
        QVERIFY2(server_->Start(dir_->filePath(QStringLiteral("cloud")), false, &why), qPrintable(why));
        for (XBaseEntity* entity : std::initializer_list<XBaseEntity*>{new XTestOrderEntity, new XTestOrderLineEntity}) {
            std::unique_ptr<XBaseEntity> owned(entity);
            for (const QString& sql : XSchemaBuilder::GetCreateTableSql(*owned, XDST_SQLITE))
                QVERIFY2(server_->Exec(sql, &why), qPrintable(why));
        }
        network_ = std::make_unique<XTestNetwork>(server_->GetRootUrl());
        network_->Init();
        QVERIFY(network_->GetIsTestLink());
        XObjectRepository::NETWORK_OR_DATA_SOURCE = true;
        XObjectRepository::X_NETWORK = network_.get();
        XObjectRepository::X_DATA_SOURCE = nullptr;
        server_->ClearRequests();
    }

    void cleanup()
    {
        XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
        XObjectRepository::X_NETWORK = nullptr;
        network_.reset();
        server_.reset();
        dir_.reset();
    }

    void saveListIsOneBatchAndOneSignal()
    {
        QList<QList<QString>> lists;
        int single = 0;
        connect(&orders(), qOverload<const QList<QString>&, const QMetaObject&>(&XObjectService::SendChanged), this,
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
        QCOMPARE(server_->GetRequests(XRemoteSql::UPDATE_PATH).size(), 1);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), 3);
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists.first(), (QList<QString>{saved.list.at(0)->GetId(), saved.list.at(1)->GetId(),
                                                saved.list.at(2)->GetId()}));
        QCOMPARE(single, 0);

        // A batch the service refuses announces nothing and reports the refusal.
        saved.list.first()->SetEntityState(3);
        server_->SetMode(XCloudMode::ResultFalse);
        XInfo refused;
        QVERIFY(!orders().SaveList(saved.list, true, refused));
        QVERIFY(!refused.GetIsFunResult());
        QCOMPARE(lists.size(), 1);
        server_->SetMode(XCloudMode::Normal);
        // Deleted entities are announced with the others.
        QVERIFY(orders().SaveList(saved.list, true, info));
        QCOMPARE(lists.size(), 2);
        QCOMPARE(lists.last().size(), 3);
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order"), 2);
        disconnect(one);

        // Finders read the rows back through the service's replies.
        XPage page(2, 0);
        XQueryObject query;
        query.GetQueryProjections().SetOrder("code");
        XResult<XTestOrderEntity> paged;
        orders().Find(query, page, paged);
        QVERIFY(paged.isResult);
        QCOMPARE(page.GetTotalCount(), 2);
        QCOMPARE(paged.list.size(), 2);
        QCOMPARE(paged.list.first()->GetCode(), QStringLiteral("R1"));
    }

    void handWrittenQueriesGoToTheService()
    {
        QString why;
        QVERIFY2(server_->Exec("INSERT INTO tb_test_order (id,name,code,amount) VALUES "
                               "('00000000-0000-0000-0000-000000000001','a','O''Neil\\x',1),"
                               "('00000000-0000-0000-0000-000000000002','b','O''Neil\\x',2)",
                               &why),
                 qPrintable(why));
        QVERIFY2(server_->Exec("INSERT INTO tb_test_order_line (id,order_id,quantity) VALUES "
                               "('00000000-0000-0000-0000-00000000000a','00000000-0000-0000-0000-000000000001',4)",
                               &why),
                 qPrintable(why));
        XTestOrderRepository& repository = XTestOrderRepository::GetRepository();
        XResult<XTestOrderEntity> joined;
        QList<XTestOrderEntity*> list = repository.GetAllWithLinesByCode(QStringLiteral("O'Neil\\x"));
        joined.SetList(list);
        QCOMPARE(server_->GetRequests(XRemoteSql::LIST_PATH).size(), 1);
        QCOMPARE(joined.list.size(), 2);
        QCOMPARE(joined.list.at(0)->GetId(), QStringLiteral("00000000-0000-0000-0000-000000000001"));
        QCOMPARE(joined.list.at(0)->GetLineList().size(), 1);
        QCOMPARE(joined.list.at(0)->GetLineList().first()->GetQuantity(), 4);
        QCOMPARE(joined.list.at(1)->GetLineList().size(), 0);
        QCOMPARE(joined.list.at(1)->GetCode(), QStringLiteral("O'Neil\\x"));

        QCOMPARE(repository.GetLineCountByOrderIds({QVariant("00000000-0000-0000-0000-000000000002"),
                                                    QVariant("00000000-0000-0000-0000-000000000001")}),
                 (QList<int>{0, 1}));
        QVERIFY(repository.SetAmountByCode(QStringLiteral("O'Neil\\x"), 9));
        QCOMPARE(Count("SELECT COUNT(*) FROM tb_test_order WHERE amount=9"), 2);

        // A refusal reads as no rows, and nothing is signalled.
        QSignalSpy errors(&repository, &XObjectRepository::SendErrorInfo);
        server_->SetMode(XCloudMode::ResultFalse);
        QVERIFY(repository.GetAllWithLinesByCode(QStringLiteral("O'Neil\\x")).isEmpty());
        QCOMPARE(repository.GetLineCountByOrderIds({QVariant("00000000-0000-0000-0000-000000000001")}),
                 QList<int>{0});
        QVERIFY(!repository.SetAmountByCode(QStringLiteral("x"), 1));
        QCOMPARE(errors.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestServiceNetwork)
#include "tst_service_network.moc"
