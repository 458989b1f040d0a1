// The sheet optimisation result print: pages and cells of the layouts, the head band, fitting.
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/optimize/x_slab_optimize.h"
#include "paint/x_recording_paint_device.h"
#include "ui/print/x_optimize_slab_print.h"
#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include "x_print_test_support.h"
#include "x_test_support.h"
#include <QtTest>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::optimize::XSlabOptimize;
using qav::ui::print::XOptimizeSlabPrint;

namespace {

// An optimiser whose run gives `layouts` layouts: one piece per sheet, each of its own size.
void RunLayouts(XSlabOptimize& optimize, int layouts, const QSize& sheet = QSize(2200, 1800))
{
    optimize.SetName(QStringLiteral("glass"));
    optimize.SetSourceMaterialSize(sheet);
    for (int i = 0; i < layouts; ++i)
        optimize.AppendDemand(sheet.width() - 10 * i - 1, sheet.height() - 10 * i - 1, 1);
    XInfo info;
    optimize.Begin(info);
}

// The recorded page: texts in device pixels of an A4 landscape page at 600 dpi.
struct Page {
    XRecordingPaintDevice device{7016, 4961, 600};
    QStringList texts;
};

void DrawPage(XOptimizeSlabPrint& form, int page, Page& out)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setFullPage(true);
    form.InitPageParam(&printer);
    QPainter painter(&out.device);
    form.Draw(&printer, painter, page);
    painter.end();
    out.texts = out.device.Texts();
}

QStringList Captions(const QStringList& texts)
{
    QStringList captions;
    for (const QString& text : texts) {
        if (text.startsWith(QStringLiteral("2200*1800*")))
            captions << text;
    }
    return captions;
}

} // namespace

class TestOptimizeSlabPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { XLanguage::LANGUAGE_TYPE = 0; }
    void pagesAndCells_data();
    void pagesAndCells();
    void withoutRunPrintsTheHeadOnly();
    void tallSheetIsFittedByItsHeight();
    void withoutOptimiserNothingIsPrinted();
    void longDemandListStaysInItsCell();
};

void TestOptimizeSlabPrint::pagesAndCells_data()
{
    QTest::addColumn<int>("layouts");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("onPages"); // layouts drawn per page
    QTest::newRow("1") << 1 << 1 << QList<int>{1};
    QTest::newRow("4") << 4 << 1 << QList<int>{4};
    QTest::newRow("5") << 5 << 2 << QList<int>{4, 1};
    QTest::newRow("8") << 8 << 2 << QList<int>{4, 4};
}

// Layouts four a page in grid order; page 2 starts with layout 5 in the top left cell; the head
// band on page 1 holds the demand text, later pages do not.
void TestOptimizeSlabPrint::pagesAndCells()
{
    QFETCH(int, layouts);
    QFETCH(int, pages);
    QFETCH(QList<int>, onPages);
    XSlabOptimize optimize;
    RunLayouts(optimize, layouts);
    QCOMPARE(optimize.GetOptimizeResultMap().GetKeys().size(), layouts);
    XOptimizeSlabPrint form;
    form.SetSlabOptimize(&optimize);
    XInfo info;
    QVERIFY(form.InitData(info));
    QCOMPARE(form.GetSumPage(), pages);
    QVERIFY(form.GetDemandText().startsWith(QStringLiteral("2199*1799*1")));
    for (int p = 1; p <= pages; ++p) {
        Page page;
        DrawPage(form, p, page);
        const QStringList captions = Captions(page.texts);
        QCOMPARE(captions.size(), onPages.at(p - 1));
        const auto& keys = optimize.GetOptimizeResultMap().GetKeys();
        const auto* first = page.device.FindText(captions.first());
        QVERIFY(first);
        const auto* root = keys.at(4 * (p - 1));
        QCOMPARE(captions.first(), QStringLiteral("%1*%2*1").arg(root->GetWidth()).arg(root->GetHeight()));
        // The first caption of the page lies in the top left cell.
        const QRectF body = form.GetBodyRect();
        const double r = body.height() / 23;
        const double gridTop = body.top() + (p == 1 ? 3 * r : r);
        const double cellHeight = (body.height() - (p == 1 ? 4 * r : 2 * r)) / 2;
        QVERIFY(first->position.x() < body.center().x());
        QVERIFY(first->position.y() > gridTop && first->position.y() <= gridTop + cellHeight);
        QCOMPARE(page.texts.contains(form.GetDemandText()), p == 1);
        QCOMPARE(page.texts.contains(XLanguage::Tr(63)), p == 1);
        QVERIFY(page.texts.contains(XLanguage::Tr(597).arg(pages).arg(p)));
        QVERIFY(page.texts.contains(QStringLiteral("glass")));
        QVERIFY(page.texts.contains(QString::number(layouts)));
    }
    // The pages as the preview prints them, kept for looking at.
    QCOMPARE(qav::test::PrintToPdf(form, qav::test::ScreenshotPath(QStringLiteral("sheet_job_%1.pdf").arg(layouts))), pages);
}

void TestOptimizeSlabPrint::withoutRunPrintsTheHeadOnly()
{
    XSlabOptimize optimize;
    XOptimizeSlabPrint form;
    form.SetSlabOptimize(&optimize);
    XInfo info;
    QVERIFY(form.InitData(info));
    QCOMPARE(form.GetSumPage(), 1);
    Page page;
    DrawPage(form, 1, page);
    QVERIFY(Captions(page.texts).isEmpty());
    QVERIFY(page.texts.contains(XLanguage::Tr(45)));
    QVERIFY(page.texts.contains(QStringLiteral("0.00%")));
    QVERIFY(form.GetDemandText().isEmpty());
}

// A tall sheet's picture takes the cell's height less a row at each end: its caption sits in the
// cell's last row.
void TestOptimizeSlabPrint::tallSheetIsFittedByItsHeight()
{
    XSlabOptimize optimize;
    RunLayouts(optimize, 1, QSize(1000, 3000));
    XOptimizeSlabPrint form;
    form.SetSlabOptimize(&optimize);
    XInfo info;
    QVERIFY(form.InitData(info));
    Page page;
    DrawPage(form, 1, page);
    const auto* caption = page.device.FindText(QStringLiteral("1000*3000*1"));
    QVERIFY(caption);
    const QRectF body = form.GetBodyRect();
    const double r = body.height() / 23;
    const double cellHeight = (body.height() - 4 * r) / 2;
    const double cellBottom = body.top() + 3 * r + cellHeight;
    QVERIFY2(caption->position.y() > cellBottom - r && caption->position.y() <= cellBottom,
             qPrintable(QStringLiteral("%1 against %2").arg(caption->position.y()).arg(cellBottom)));
    // Centred across the cell: the caption's middle is the cell's middle.
    const double middle = caption->position.x() + caption->width / 2;
    QVERIFY(qAbs(middle - (body.left() + body.width() / 4)) < r);
}

void TestOptimizeSlabPrint::withoutOptimiserNothingIsPrinted()
{
    XOptimizeSlabPrint form;
    XInfo info;
    QVERIFY(!form.InitData(info));
    QCOMPARE(info.GetInfo(), XLanguage::Tr(10064));
}

int main(int argc, char** argv)
{
    // The forms paint without OpenGL: keeping the GL driver out keeps its unloaded allocations out
    // of the leak report.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestOptimizeSlabPrint test;
    return QTest::qExec(&test, argc, argv);
}
// Forty demands: the demand text wraps and shrinks inside its cell (below the head row, above the
// rule over the pictures, right of the caption column) instead of running into the pictures.
void TestOptimizeSlabPrint::longDemandListStaysInItsCell()
{
    XSlabOptimize optimize;
    RunLayouts(optimize, 40);
    XOptimizeSlabPrint form;
    form.SetSlabOptimize(&optimize);
    XInfo info;
    QVERIFY(form.InitData(info));
    Page page;
    DrawPage(form, 1, page);
    const QRectF body = form.GetBodyRect();
    const double u = body.width() / 272;
    const double r = body.height() / 23;
    int lines = 0;
    for (const XRecordingPaintDevice::Text& text : page.device.texts) {
        if (!text.text.contains(QStringLiteral("*1,")))
            continue;
        ++lines;
        const double descent = QFontMetricsF(text.font, &page.device).descent();
        QVERIFY2(text.position.y() + descent <= body.top() + 3 * r && text.position.y() > body.top() + r,
                 qPrintable(QStringLiteral("%1 at %2").arg(text.text.left(20)).arg(text.position.y())));
        QVERIFY(text.position.x() > body.left() + 20 * u);
    }
    QVERIFY(lines >= 2);
}

#include "tst_x_optimize_slab_print.moc"
