// Saving bar jobs on a real database (built once for SQLite, once for the MariaDB test server):
// the rows travel in optimize_data, the outcome is the database's, and a stored text that cannot
// be read is never overwritten.
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "x_test_database.h"
#include <QRegularExpression>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::produce;
using qav::service::produce::XOptimizeService;
using qav::test::XTestDatabase;

class TestXOptimizeEntitySave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString why;
#ifdef QAV_TEST_MYSQL
        QVERIFY2(db_.Open(XDST_MYSQL, QStringLiteral("bar"), {"XOptimizeEntity"}, &why), qPrintable(why));
#else
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("bar"), {"XOptimizeEntity"}, &why), qPrintable(why));
#endif
    }

    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    // A job is stored with its rows as text and comes back with the same rows.
    void saveAndLoad()
    {
        XOptimizeEntity job(QStringLiteral("E1"), QStringLiteral("frames"), 6500, 3, 150, true, false);
        job.SetBatchId(QStringLiteral("batch-1"));
        job.AppendDemand(1470, 2, 45, 45);
        job.AppendOddments(new XOptimizeOddmentsEntity(NULL_STRING, 2500, 1));
        auto* result = new XOptimizeResultEntity(&job, nullptr);
        result->SetAmound(2);
        result->AppendSawing(new XOptimizeSawingEntity(job.GetId(), QString(), job.GetDemandList().first()->GetId(), 0));
        job.SetResultList({result});
        XInfo info;
        QVERIFY2(job.Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(db_.Scalar("SELECT optimize_data FROM tb_optimize WHERE id='" + job.GetId() + "'").toString(),
                 job.GetOptimizeData());
        QCOMPARE(db_.Scalar("SELECT batch_id FROM tb_optimize").toString(), QStringLiteral("batch-1"));

        std::unique_ptr<XOptimizeEntity> loaded(XOptimizeService::GetService().Get(job.GetId()));
        QVERIFY(loaded);
        loaded->InitOptimizeDataToList();
        QCOMPARE(loaded->GetSourceMaterialLength(), 6500);
        QCOMPARE(loaded->GetDemandList().size(), 1);
        QCOMPARE(loaded->GetResultList().first()->GetSawingList().first()->GetDemandId(),
                 loaded->GetDemandList().first()->GetId());
        QCOMPARE(loaded->GetOptimizeRate(), job.GetOptimizeRate());
    }

    // Unreadable stored text: the rows are gone in memory, but a save writes nothing and fails,
    // so the stored text (and with it the results) survives for repair.
    void unreadableTextSurvivesSave()
    {
        XOptimizeEntity job;
        job.AppendDemand(1470, 2, 45, 45);
        XInfo info;
        QVERIFY2(job.Save(info), qPrintable(info.GetInfo()));
        const QString broken = QStringLiteral("{\"demandList\":[{\"length\":14");
        QVERIFY(db_.Exec("UPDATE tb_optimize SET optimize_data='" + broken + "'"));

        std::unique_ptr<XOptimizeEntity> loaded(XOptimizeService::GetService().Get(job.GetId()));
        QVERIFY(loaded);
        loaded->SetEntityState(2);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("解析json出现错误")));
        loaded->InitOptimizeDataToList();
        loaded->SetName(QStringLiteral("edited"));
        XInfo refused;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("线材优化数据无法解析")));
        QVERIFY(!loaded->Save(refused));
        QVERIFY(!refused.GetInfo().isEmpty());
        QCOMPARE(db_.Scalar("SELECT optimize_data FROM tb_optimize").toString(), broken);
        QCOMPARE(db_.Scalar("SELECT name FROM tb_optimize").toString(), QString());

        // Rows set again: the job saves, and the stored text is the new one.
        loaded->SetDemandList(XOptimizeDemandEntity::GetDemandByText("800\t4"));
        XInfo saved;
        QVERIFY2(loaded->Save(saved), qPrintable(saved.GetInfo()));
        QVERIFY(db_.Scalar("SELECT optimize_data FROM tb_optimize").toString().contains("\"length\":800"));
    }

    // The database's outcome is reported: a failed write is a failed save.
    void failedWriteIsReported()
    {
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_optimize")));
        XOptimizeEntity job;
        XInfo info;
        QVERIFY(!job.Save(info));
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(!info.GetInfo().isEmpty());
    }

private:
    XTestDatabase db_;
};

QTEST_GUILESS_MAIN(TestXOptimizeEntitySave)
#include "tst_x_optimize_entity_save.moc"
