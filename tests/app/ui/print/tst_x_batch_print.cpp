// Tests of the production batch form on the recording paint device: the cover on and off, page
// numbers across the document, page clamping, the cutting jobs' form made only when a plan holds a
// job, and a failing drawing form closing the progress.
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "paint/x_recording_paint_device.h"
#include "ui/print/x_batch_print.h"
#include "ui/print/x_optimize_print.h"
#include "ui/print/x_process_draw_print.h"
#include "x_print_test_support.h"
#include "x_process_draw_print_fixture.h"
#include "x_test_database.h"
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace qav::core;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::produce::XOptimizeEntity;
using qav::service::ui::XUiConfigService;
using qav::test::XProcessDrawPrintFixture;
using qav::ui::print::XBatchPrint;

namespace {

QStringList DrawPage(XBatchPrint& print, int page)
{
    auto printer = qav::test::A4Landscape600();
    print.SetMargins(QMarginsF(20, 5, 5, 5));
    print.InitPageParam(printer.get());
    XRecordingPaintDevice device(printer->width(), printer->height(), printer->resolution());
    QPainter painter(&device);
    print.Draw(printer.get(), painter, page);
    painter.end();
    return device.Texts();
}

// A stored-form cutting job of `results` patterns (its rows written to its data text, as loaded).
XOptimizeEntity* NewJob(int results)
{
    auto* job = new XOptimizeEntity(QStringLiteral("E1"), QStringLiteral("框料"), 6000, 4, 200, false, false);
    job->AppendDemand(new qav::entity::produce::XOptimizeDemandEntity(job->GetId(), 1200, 10, 45, 45));
    QList<qav::entity::produce::XOptimizeResultEntity*> list;
    for (int i = 0; i < results; ++i) {
        auto* result = new qav::entity::produce::XOptimizeResultEntity(job, nullptr);
        result->SetAmound(1);
        result->AppendSawing(new qav::entity::produce::XOptimizeSawingEntity(
            job->GetId(), result->GetId(), job->GetDemandList().first()->GetId(), 0));
        list.append(result);
    }
    job->SetResultList(list);
    job->InitListToOptimizeData();
    return job;
}

// A batch of two drawings: D1 of 30 materials (2 pages), D2 of 3 materials named "K…" (1 page).
struct TwoDrawings : XProcessDrawPrintFixture
{
    TwoDrawings()
    {
        AddDrawing(QStringLiteral("D1"), 30);
        AddDrawing(QStringLiteral("D2"), 3, 0, QStringLiteral("K"));
        batch->SetRemark(QStringLiteral("rush order"));
    }
};

} // namespace

class TestBatchPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        XDataRoot::SetPath(root_.path());
        QString why;
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("batch_print"), {"XUiConfigEntity", "XOptimizeEntity"}, &why),
                 qPrintable(why));
        XUiConfigService::GetService().SetVal(250, true);
    }
    void cleanupTestCase()
    {
        XUiConfigService::GetService().SetVal(232, true);
        db_.Close();
        XDataRoot::SetPath(QString());
    }

    // The cover comes first when set; every page names its place in the whole document.
    void coverAndPageNumbers_data()
    {
        QTest::addColumn<bool>("cover");
        QTest::newRow("cover") << true;
        QTest::newRow("no cover") << false;
    }
    void coverAndPageNumbers()
    {
        QFETCH(bool, cover);
        XUiConfigService::GetService().SetVal(232, cover);
        TwoDrawings fixture;
        XBatchPrint print(fixture.batch->GetId(), fixture.project.get());
        XInfo info;
        QVERIFY2(print.InitData(info), qPrintable(info.GetInfo()));
        const int c = cover ? 1 : 0;
        QCOMPARE(print.GetSumPage(), c + 3);
        QCOMPARE(print.GetProcessDrawPrintList().size(), 2);
        QVERIFY(print.GetOptimizePrintList().isEmpty());
        QCOMPARE(print.GetSumAmound(), 4);
        QCOMPARE(print.GetSumArea(), 6.0);
        const int n = c + 3;
        const QString pageText = QStringLiteral("共%1页，第%2页");
        if (cover) {
            const QStringList first = DrawPage(print, 1);
            for (const QString& text : {QStringLiteral("生产批次图集"), QStringLiteral("项目 : P1"), QStringLiteral("批次名称 : B1"),
                                        QStringLiteral("数量 : 4樘"), QStringLiteral("面积 : 6㎡"), QStringLiteral("rush order"),
                                        QStringLiteral("designer1"), pageText.arg(n).arg(1)})
                QVERIFY2(first.contains(text), qPrintable(text + QStringLiteral(" in ") + first.join(QLatin1Char('|'))));
        }
        const QStringList d1 = DrawPage(print, c + 1);
        QVERIFY(d1.contains(pageText.arg(n).arg(c + 1)));
        QVERIFY(d1.contains(QStringLiteral("M001")));
        QVERIFY(!d1.contains(QStringLiteral("生产批次图集")));
        QVERIFY(DrawPage(print, c + 2).contains(pageText.arg(n).arg(c + 2)));
        const QStringList d2 = DrawPage(print, c + 3);
        QVERIFY(d2.contains(pageText.arg(n).arg(n)));
        QVERIFY(d2.contains(QStringLiteral("K001")));
        // Clamping: below 1 the first page, beyond the count the last.
        QCOMPARE(DrawPage(print, 0), DrawPage(print, 1));
        QCOMPARE(DrawPage(print, n + 5), d2);
        XUiConfigService::GetService().SetVal(232, true);
    }

    // Plans without a cutting job add no optimisation form (an empty one would refuse and stop the
    // whole print); a plan with a job adds one whose pages follow the drawings'.
    void optimizeFormOnlyWithJobs()
    {
        TwoDrawings fixture;
        fixture.batch->AppendMaterialPlan(new XMaterialPlanEntity());
        {
            XBatchPrint print(fixture.batch->GetId(), fixture.project.get());
            XInfo info;
            QVERIFY2(print.InitData(info), qPrintable(info.GetInfo()));
            QVERIFY(print.GetOptimizePrintList().isEmpty());
            QCOMPARE(print.GetSumPage(), 4);
        }
        auto* plan = new XMaterialPlanEntity();
        plan->SetOptimizeEntity(NewJob(17)); // two pages
        fixture.batch->AppendMaterialPlan(plan);
        XBatchPrint print(fixture.batch->GetId(), fixture.project.get());
        XInfo info;
        QVERIFY2(print.InitData(info), qPrintable(info.GetInfo()));
        QCOMPARE(print.GetOptimizePrintList().size(), 1);
        QCOMPARE(print.GetOptimizePrintList().first()->GetSumPage(), 2);
        QCOMPARE(print.GetSumPage(), 6);
        const QStringList last = DrawPage(print, 6);
        QVERIFY2(last.contains(QStringLiteral("共6页，第6页")), qPrintable(last.join(QLatin1Char('|'))));
        QVERIFY(DrawPage(print, 5).contains(QStringLiteral("1200*10")));
    }

    // A batch without drawings and plans: the cover alone, or no page (and nothing drawn) without it.
    void emptyBatch()
    {
        XProcessDrawPrintFixture fixture;
        for (bool cover : {true, false}) {
            XUiConfigService::GetService().SetVal(232, cover);
            XBatchPrint print(fixture.batch->GetId(), fixture.project.get());
            XInfo info;
            QVERIFY2(print.InitData(info), qPrintable(info.GetInfo()));
            QCOMPARE(print.GetSumPage(), cover ? 1 : 0);
            const QStringList texts = DrawPage(print, 1);
            QCOMPARE(texts.contains(QStringLiteral("生产批次图集")), cover);
            if (!cover)
                QVERIFY(texts.isEmpty());
        }
        XUiConfigService::GetService().SetVal(232, true);
    }

    // A drawing whose materials cannot be collected fails the batch with its reason and closes the
    // progress with 100.
    void failingDrawingClosesProgress()
    {
        TwoDrawings fixture;
        auto* broken = fixture.AddDrawing(QStringLiteral("D3"), 1);
        fixture.windowTypes.removeLast(); // freed with its instance's link
        broken->GetDoorWindowEntity()->SetWindowTypeEntity(nullptr);
        XBatchPrint print(fixture.batch->GetId(), fixture.project.get());
        QSignalSpy progress(&print, &XBatchPrint::SendInitProgress);
        XInfo info;
        QVERIFY(!print.InitData(info));
        QVERIFY(!info.GetInfo().isEmpty());
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(2).toInt(), 100);
        QCOMPARE(progress.first().at(1).toString(), QStringLiteral("生产批次打印"));
    }

    void unknownBatchFails()
    {
        TwoDrawings fixture;
        XBatchPrint print(XBaseEntity::GetNewId(), fixture.project.get());
        XInfo info;
        QVERIFY(!print.InitData(info));
        QCOMPARE(info.GetInfo(), QStringLiteral("未查询到生产批次信息"));
    }

private:
    QTemporaryDir root_;
    qav::test::XTestDatabase db_;
};

QTEST_MAIN(TestBatchPrint)
#include "tst_x_batch_print.moc"
