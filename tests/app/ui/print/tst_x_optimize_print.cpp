// Tests of the bar optimisation report form on the recording paint device: pages and block starts,
// the start moved off the last rows of a page, the demand text with the ignored angle, and the page
// number.
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "paint/x_recording_paint_device.h"
#include "tool/optimize/x_line_optimize.h"
#include "ui/print/x_optimize_print.h"
#include "x_material_picture_fixture.h"
#include "x_test_database.h"
#include <QDir>
#include <QImage>
#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include "x_print_test_support.h"
#include "x_test_support.h"
#include <QtTest>
#include <memory>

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

// The preview's printer for command 210: a PDF, landscape, the default margins of the form.
void laidOutAsForCommand210(XOptimizePrint& print, QPrinter& printer, const QString& pdf)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageOrientation(QPageLayout::Landscape);
    print.SetMargins(QMarginsF(20, 5, 5, 5));
    print.InitPageParam(&printer);
}

// Page `page` of `print` drawn for `printer` onto a recording device.
std::unique_ptr<XRecordingPaintDevice> recordPage(XOptimizePrint& print, QPrinter& printer, int page)
{
    auto device = std::make_unique<XRecordingPaintDevice>(printer.width(), printer.height(), printer.resolution());
    QPainter painter(device.get());
    print.Draw(&printer, painter, page);
    painter.end();
    return device;
}

} // namespace

class TestOptimizePrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("bar_print"), {"XUiConfigEntity", "XOptimizeEntity", "XMaterialImageEntity", "XMaterialEntity"}, &why), qPrintable(why));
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
        laidOutAsForCommand210(print, printer, dir.filePath(QStringLiteral("out.pdf")));
        for (int page = 1; page <= pages; ++page) {
            const auto device = recordPage(print, printer, page);
            QVERIFY(device->Texts().contains(QStringLiteral("共%1页，第%2页").arg(pages).arg(page)));
            for (const auto& rect : device->rects)
                QVERIFY2(rect.rect.bottom() <= print.GetBodyRect().bottom() + 2, qPrintable(QString::number(rect.rect.bottom())));
            if (page == 1)
                QVERIFY(device->Texts().contains(QStringLiteral("1200*10")));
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

    // The job's material has a 400 × 200 picture: it fills, with its proportions, the square of four
    // rows at the right end of the header, inset by the cell inset, and the header cells beside it
    // end where the square begins. Without a picture the cells run to the right edge.
    void materialPictureInTheHeader()
    {
        qav::test::XMaterialPictureFixture picture;
        QVERIFY(picture.Create(400, 200, Qt::darkGreen));
        XOptimizeEntity* job = makeJob(3);
        job->SetMaterialId(picture.GetMaterialId());
        XOptimizeEntity* plain = makeJob(2);
        XOptimizePrint print({job, plain});
        XInfo info;
        QVERIFY(print.InitData(info));
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        laidOutAsForCommand210(print, printer, dir.filePath(QStringLiteral("out.pdf")));
        const auto device = recordPage(print, printer, 1);
        const QRectF body = print.GetBodyRect();
        const double w = body.width();
        const double h = body.height() / 23;
        const double inset = w / 272;
        QCOMPARE(device->pixmaps.size(), 1 + 5); // the material picture and the five sawing pictures
        const auto& drawn = device->pixmaps.first();
        const QRectF square(body.right() - 4 * h + inset, body.top() + inset, 4 * h - 2 * inset, 4 * h - 2 * inset);
        QVERIFY2(qAbs(drawn.target.width() - square.width()) < 1 && qAbs(drawn.target.height() - square.width() / 2) < 1,
                 qPrintable(QStringLiteral("%1x%2").arg(drawn.target.width()).arg(drawn.target.height())));
        QVERIFY(qAbs(drawn.target.center().x() - square.center().x()) < 1 && qAbs(drawn.target.center().y() - square.center().y()) < 1);
        QCOMPARE(drawn.size, QSize(400, 200));
        // The demand cells: 252/272 of the width, less the square where the picture is.
        QList<double> demandWidths;
        for (const auto& rect : device->rects)
            if (qAbs(rect.rect.left() - (body.left() + 20 * inset)) < 1 && qAbs(rect.rect.height() - 2 * h) < 1)
                demandWidths << rect.rect.width();
        QCOMPARE(demandWidths.size(), 2);
        QVERIFY2(qAbs(demandWidths.at(0) - (252 * inset - 4 * h)) < 1, qPrintable(QString::number(demandWidths.at(0))));
        QVERIFY2(qAbs(demandWidths.at(1) - 252 * inset) < 1, qPrintable(QString::number(demandWidths.at(1))));
        // Nothing of the first header but the picture lies in its square.
        for (const auto& rect : device->rects)
            if (rect.rect.top() < body.top() + 4 * h - 1 && rect.rect.width() < w - 1)
                QVERIFY2(rect.rect.right() <= body.right() - 4 * h + 1, qPrintable(QString::number(rect.rect.right())));

        // The page as printed, kept to look at.
        const QSizeF paper = printer.paperRect(QPrinter::DevicePixel).size();
        QImage page(int(paper.width() / 4), int(paper.height() / 4), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter onPage(&page);
        onPage.scale(0.25, 0.25);
        print.Draw(&printer, onPage, 1);
        onPage.end();
        QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("screenshots"));
        QVERIFY(page.save(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/optimize_print_material.png")));
    }

    // The 尾料 column prints each bar's offcut as the views show it: what the pieces and their
    // kerfs leave of the bar, 0 where the last kerf runs past the bar's end.
    void offcutsAddUp_data()
    {
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<QString>("offcut");
        QTest::newRow("last kerf 4 past the end") << QList<int>{993, 972, 969, 965, 849, 840, 388} << QStringLiteral("0");
        QTest::newRow("room after the last kerf") << QList<int>{2000, 1500} << QStringLiteral("2492");
    }
    void offcutsAddUp()
    {
        QFETCH(QList<int>, lengths);
        QFETCH(QString, offcut);
        auto* job = new XOptimizeEntity(QStringLiteral("E1"), QStringLiteral("框料"), 6000, 4, 200, false, true);
        for (int length : lengths)
            job->AppendDemand(new XOptimizeDemandEntity(job->GetId(), length, 1, 90, 90));
        qav::core::optimize::XLineOptimize().Begin(job);
        QCOMPARE(job->GetResultList().size(), 1);
        XOptimizePrint print({job});
        XInfo info;
        QVERIFY(print.InitData(info));
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        laidOutAsForCommand210(print, printer, dir.filePath(QStringLiteral("out.pdf")));
        // The headings, then the bar's row: number, amount, stock length and offcut.
        const QStringList texts = recordPage(print, printer, 1)->Texts();
        const int heading = texts.indexOf(XLanguage::Tr(64));
        QVERIFY(heading >= 0);
        QCOMPARE(texts.mid(heading + 1, 4), (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("6000"), offcut}));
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
