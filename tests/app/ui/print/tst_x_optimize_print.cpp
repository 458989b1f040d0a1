// Tests of the bar optimisation report form on the recording paint device: pages and block starts,
// the start moved off the last rows of a page, the demand text with the ignored angle, and the page
// number.
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "paint/x_recording_paint_device.h"
#include "ui/print/x_optimize_print.h"
#include "x_test_database.h"
#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include "x_print_test_support.h"
#include "x_test_support.h"
#include <QtTest>

using namespace qav::core;
using namespace qav::entity::produce;
using qav::service::ui::XUiConfigService;
using qav::test::XTestDatabase;
using qav::ui::print::XOptimizePrint;

namespace {

// A job of `results` patterns, each one bar holding one piece of the first demand.
XOptimizeEntity* makeJob(int results, const QList<QList<double>>& demands = {{1200, 10, 45, 45}})
{
    auto* job = new XOptimizeEntity(QStringLiteral("E1"), QStringLiteral("框料"), 6000, 4, 200, false, false);
    for (const auto& d : demands)
        job->AppendDemand(new XOptimizeDemandEntity(job->GetId(), int(d[0]), int(d[1]), d[2], d[3]));
    QList<XOptimizeResultEntity*> list;
    for (int i = 0; i < results; ++i) {
        auto* result = new XOptimizeResultEntity(job, nullptr);
        result->SetAmound(i + 1);
        result->AppendSawing(new XOptimizeSawingEntity(job->GetId(), result->GetId(), job->GetDemandList().first()->GetId(), 0));
        list.append(result);
    }
    job->SetResultList(list);
    return job;
}

} // namespace

class TestOptimizePrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("bar_print"), {"XUiConfigEntity", "XOptimizeEntity"}, &why), qPrintable(why));
    }

    void pagesAndStarts_data()
    {
        QTest::addColumn<QList<int>>("results");
        QTest::addColumn<QList<int>>("starts");
        QTest::addColumn<int>("pages");
        QTest::newRow("10 results") << QList<int>{10} << QList<int>{0} << 1;
        QTest::newRow("17 results") << QList<int>{17} << QList<int>{0} << 2;
        QTest::newRow("blocks of 5") << QList<int>{5, 5, 5} << QList<int>{0, 13, 26} << 2;
        // The second block would start at position 20 of the page: its demand cell and picture would
        // run past the page end, so it starts on the next page.
        QTest::newRow("start at position 20") << QList<int>{12, 1} << QList<int>{0, 23} << 2;
        QTest::newRow("start at position 19") << QList<int>{11, 1} << QList<int>{0, 19} << 2;
    }
    void pagesAndStarts()
    {
        QFETCH(QList<int>, results);
        QFETCH(QList<int>, starts);
        QFETCH(int, pages);
        QList<XOptimizeEntity*> jobs;
        for (int n : results)
            jobs.append(makeJob(n));
        XOptimizePrint print(jobs);
        XInfo info;
        QVERIFY(print.InitData(info));
        for (int i = 0; i < jobs.size(); ++i)
            QCOMPARE(print.GetStartRow(jobs[i]), starts[i]);
        QCOMPARE(print.GetSumPage(), pages);

        // Nothing of any page is drawn below the body.
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
        printer.setPageOrientation(QPageLayout::Landscape);
        print.SetMargins(QMarginsF(20, 5, 5, 5));
        print.InitPageParam(&printer);
        for (int page = 1; page <= pages; ++page) {
            XRecordingPaintDevice device(printer.width(), printer.height(), printer.resolution());
            QPainter painter(&device);
            print.Draw(&printer, painter, page);
            painter.end();
            QVERIFY(device.Texts().contains(QStringLiteral("共%1页，第%2页").arg(pages).arg(page)));
            for (const auto& rect : device.rects)
                QVERIFY2(rect.rect.bottom() <= print.GetBodyRect().bottom() + 2, qPrintable(QString::number(rect.rect.bottom())));
            if (page == 1)
                QVERIFY(device.Texts().contains(QStringLiteral("1200*10")));
        }
        // The pages as the preview prints them, kept for looking at.
        if (QLatin1String(QTest::currentDataTag()) == QLatin1String("blocks of 5"))
            QCOMPARE(qav::test::PrintToPdf(print, qav::test::ScreenshotPath(QStringLiteral("bar_jobs.pdf"))), pages);
    }

    void demandText_data()
    {
        QTest::addColumn<int>("ignored");
        QTest::addColumn<double>("begin");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("text");
        QTest::newRow("both ignored") << 45 << 45.0 << 45.0 << QStringLiteral("1200*10");
        QTest::newRow("one shown") << 45 << 90.0 << 45.0 << QStringLiteral("1200<90|>*10");
        QTest::newRow("ignored 90") << 90 << 45.0 << 90.0 << QStringLiteral("1200<45|>*10");
    }
    void demandText()
    {
        QFETCH(int, ignored);
        QFETCH(double, begin);
        QFETCH(double, end);
        QFETCH(QString, text);
        XUiConfigService::GetService().SetVal(244, ignored);
        XOptimizeEntity* job = makeJob(1, {{1200, 10, begin, end}, {850, 2, ignored, ignored}});
        XOptimizePrint print({job});
        XInfo info;
        QVERIFY(print.InitData(info));
        QCOMPARE(print.GetDemandText(job), text + QStringLiteral(", 850*2"));
        XUiConfigService::GetService().SetVal(244, 45);
    }

    void noJobFails()
    {
        XOptimizePrint print({});
        XInfo info;
        QVERIFY(!print.InitData(info));
        QCOMPARE(info.GetInfo(), QStringLiteral("没有找到参数"));
    }

private:
    XTestDatabase db_;
};

int main(int argc, char** argv)
{
    // No OpenGL is drawn: without the GL integration Mesa stays unloaded, whose own allocations
    // LeakSanitizer cannot name once the driver is gone.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestOptimizePrint test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_optimize_print.moc"
