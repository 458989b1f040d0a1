// The report form base at 600 dots per inch: geometry, pens, fonts, page numbers, conversions and
// the text-fitting operations, printed through a PDF printer.
#include "api_cpp/ui/print/x_base_print.h"
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

using namespace qav::core;

namespace {

// A form that opens the protected members of the base to the test.
class XProbePrint : public XBasePrint
{
public:
    // The title has to be set before InitPageParam, because the body rectangle depends on whether
    // there is one.
    explicit XProbePrint(const QString& title) { SetTitle(title); }
    bool InitData(XInfo& info) override
    {
        Q_UNUSED(info);
        // Two pages, so that the print loop in printsThroughAPdfPrinter goes through newPage
        // exactly once.
        SetSumPage(2);
        return true;
    }
    using XBasePrint::DrawTextByRect;
    using XBasePrint::DrawTextByRectAndSetColor;
    using XBasePrint::DrawTextWordWrapByRect;
    using XBasePrint::GetPageNum;
    using XBasePrint::m_boldFont;
    using XBasePrint::m_bigFont;
    using XBasePrint::m_colWidth60;
    using XBasePrint::m_mediumPen;
    using XBasePrint::m_textFont;
    using XBasePrint::m_thickPen;
    using XBasePrint::m_thinPen;
    using XBasePrint::m_titleFont;
    using XBasePrint::ToPixel;
    using XBasePrint::ToPixelByPt;
    using XBasePrint::ToRectPixel;
};

// Has to run before InitPageParam, which takes its geometry from the printer. At 600 dots per inch
// 210 mm is 4960.6 pixels, which the tests expect as 4960; the zero margins make the page
// rectangle cover the whole sheet.
void SetUpA4(QPrinter& printer, const QString& file, QPageLayout::Orientation orientation)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Columns of `image` that hold a pixel of `color`.
QList<int> ColumnsWith(const QImage& image, const QColor& color)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // The colour has to match exactly, so blended edge pixels do not count. Leaving the
            // inner loop at the first hit lists a column once and keeps the list ascending, which
            // the run count in colourMarksSitOnTheirColour relies on.
            if (image.pixelColor(x, y) == color) {
                columns.append(x);
                break;
            }
        }
    }
    return columns;
}

// Horizontal extent of the non-white pixels.
int InkWidth(const QImage& image)
{
    // -1 stands for "no ink yet", since column 0 is a valid first column.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    // Both ends count: ink from column 3 to column 7 gives 5, gaps between letters included. A
    // blank image gives 0.
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

// The private slots are the tests, and a slot ending in _data supplies the rows for the slot of
// the same name. The temporary directory is shared by all of them, so every PDF has its own file
// name; it is removed together with the test object.
class TestXBasePrint : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // QtTest calls this before each test and each data row. The language is a static setting, and
    // the page number text compared below depends on it.
    void init() { XLanguage::LANGUAGE_TYPE = 0; }

    void pageGeometryAt600Dpi_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<QRectF>("page");
        QTest::addColumn<QRectF>("body");
        // The title takes 7015 * 0.075 = 526.125 pixels, and the body starts right below it. Its
        // height is 7015 - 526.125 - 17 = 6471.875, and its width is 4960 - 35 = 4925, where 35 is
        // also the width of the thick pen checked further down.
        QTest::newRow("portrait with title") << "Batch" << int(QPageLayout::Portrait) << QSizeF(210, 297)
                                             << QRectF(0, 0, 4960, 7015) << QRectF(17, 526.125, 4925, 6471.875);
        // Without a title the body starts 17 pixels from the top and loses 35 pixels in both
        // directions: 4960 - 35 = 4925 and 7015 - 35 = 6980.
        QTest::newRow("portrait without title") << "" << int(QPageLayout::Portrait) << QSizeF(210, 297)
                                                << QRectF(0, 0, 4960, 7015) << QRectF(17, 17, 4925, 6980);
        QTest::newRow("landscape") << "" << int(QPageLayout::Landscape) << QSizeF(297, 210)
                                   << QRectF(0, 0, 7015, 4960) << QRectF(17, 17, 6980, 4925);
    }
    void pageGeometryAt600Dpi()
    {
        QFETCH(QString, title);
        QFETCH(int, orientation);
        QFETCH(QSizeF, paper);
        QFETCH(QRectF, page);
        QFETCH(QRectF, body);
        QPrinter printer(QPrinter::HighResolution);
        SetUpA4(printer, dir_.filePath("geometry.pdf"), QPageLayout::Orientation(orientation));
        XProbePrint form(title);
        form.InitPageParam(&printer);
        QCOMPARE(form.GetDpi(), 600.0);
        QCOMPARE(form.GetPaperSize(), paper);
        QCOMPARE(form.GetPageRect(), page);
        // The title rectangle is 7.5 % of the page height even for a form whose title is empty; an
        // empty title changes the body alone.
        QCOMPARE(form.GetTitleRect(), QRectF(page.x(), page.y(), page.width(), page.height() * 0.075));
        QCOMPARE(form.GetBodyRect(), body);
        // Column widths are shares of the body width out of 136, so in portrait this one is 4925 *
        // 60 / 136, about 2172.8 pixels.
        QCOMPARE(form.m_colWidth60, body.width() * 60 / 136);
    }

    void marginsShrinkThePage()
    {
        QPrinter printer(QPrinter::HighResolution);
        SetUpA4(printer, dir_.filePath("margins.pdf"), QPageLayout::Portrait);
        XProbePrint form{QString()};
        form.SetMargins(QMarginsF(10, 20, 10, 20));
        form.InitPageParam(&printer);
        // The expected numbers come from millimetres cut to whole pixels: 10 mm is 236.2, 190 mm
        // is 4488.2 and 257 mm is 6070.9. Subtracting two cut margins from the cut page height
        // would give 7015 - 944 = 6071 instead.
        QCOMPARE(form.GetPageRect(), QRectF(236, 472, 4488, 6070));
    }

    void pensFontsAndConversions()
    {
        // InitPageParam is not called here: pens, fonts and conversions have to be usable for 600
        // dots per inch right after construction.
        XProbePrint form{QString()};
        QCOMPARE(form.m_thickPen.width(), 35);
        QCOMPARE(form.m_mediumPen.width(), 23);
        QCOMPARE(form.m_thinPen.width(), 11);
        QCOMPARE(form.m_thickPen.capStyle(), Qt::RoundCap);
        QCOMPARE(form.m_bigFont.pixelSize(), 425);
        QCOMPARE(form.m_titleFont.pixelSize(), 236);
        QCOMPARE(form.m_textFont.pixelSize(), 94);
        QCOMPARE(form.m_boldFont.pixelSize(), 94);
        // 75 is QFont::Bold on the weight scale of Qt 5.
        QCOMPARE(form.m_boldFont.weight(), 75);
        QCOMPARE(form.ToPixel(25.4), 600);
        // Millimetres are cut, not rounded: 1 mm is 23.6 pixels and gives 23.
        QCOMPARE(form.ToPixel(1), 23);
        // Points go the other way: 10 pt is 83.3 pixels and gives 84.
        QCOMPARE(form.ToPixelByPt(10), 84);
        // Each of the four values is converted by itself: 1 mm to 23, 2 mm (47.2) to 47, 25.4 mm
        // to 600 and 0.1 mm (2.4) to 2.
        QCOMPARE(form.ToRectPixel(1, 2, 25.4, 0.1), QRect(23, 47, 600, 2));
        QCOMPARE(form.GetPageNum(5, 2), QStringLiteral("共5页,第2页"));
        form.SetBatchSumPageAndCurPage(9, 4);
        QCOMPARE(form.GetBatchNextCurPage(), 4);
    }

    void printsThroughAPdfPrinter()
    {
        const QString file = dir_.filePath("form.pdf");
        QPrinter printer(QPrinter::HighResolution);
        SetUpA4(printer, file, QPageLayout::Portrait);
        XProbePrint form(QStringLiteral("Batch"));
        XInfo info;
        // Sets the page total that the loop below reads through GetSumPage.
        QVERIFY(form.InitData(info));
        QPainter painter(&printer);
        form.InitPageParam(&printer);
        for (int page = 1; page <= form.GetSumPage(); ++page) {
            // A new page is started between pages but not before the first, since the painter
            // already begins on one; otherwise the file would hold three pages.
            if (page > 1)
                printer.newPage();
            form.Draw(&printer, painter, page);
        }
        // Ending the painter completes the PDF, so this has to come before the file is read.
        QVERIFY(painter.end());
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Counts the page objects in the raw file. The line break in the pattern keeps the page
        // tree's "/Type /Pages" entry from being counted too.
        QCOMPARE(pdf.readAll().count("/Type /Page\n"), 2);
    }

    void textIsFittedIntoItsRectangle()
    {
        XProbePrint form{QString()};
        QImage image(400, 100, QImage::Format_RGB32);
        const QString text = QStringLiteral("MMMMMMMMMM");
        QFont font;
        font.setPixelSize(20);
        // The font is set in pixels, so this width holds for the image whatever the screen
        // resolution is.
        const int natural = QFontMetrics(font).horizontalAdvance(text);
        bool fontKept = true;
        const auto draw = [&](double width) {
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            form.DrawTextByRect(painter, QRectF(0, 0, width, 100), text, Qt::AlignLeft | Qt::AlignVCenter);
            // Gathered over all calls and checked once at the end, so a single call that leaves a
            // changed font behind fails the test.
            fontKept = fontKept && painter.font().pixelSize() == 20; // the painter's font is given back
            painter.end();
            return InkWidth(image);
        };
        const int wide = draw(natural + 50);
        // The ink is a little narrower than the advance width, because the first and last letters
        // have side bearings; hence the lower bound of 85 %.
        QVERIFY2(wide > natural * 0.85 && wide <= natural, qPrintable(QString::number(wide))); // fits: unscaled
        // Twice as wide as its rectangle: drawn at 45 % of the size, inside the rectangle.
        const int half = draw(natural / 2.0);
        // 45 % of the 20 pixel font is 9 pixels; the bounds leave room for the rounding of glyph
        // widths at that size.
        QVERIFY2(half > wide * 0.40 && half < wide * 0.5, qPrintable(QString::number(half)));
        // So narrow that the scaled size would round to 0 pixels: the font stays at 1 pixel.
        const int tiny = draw(2.0);
        // One pixel out of 20 is about 5 % of the natural width, well below the tenth allowed. The
        // comparison is with the natural width because text at 1 pixel may still be wider than the
        // 2 pixel rectangle.
        QVERIFY2(tiny < natural / 10, qPrintable(QString::number(tiny)));
        QVERIFY(fontKept);
        // A rectangle without room draws nothing and never divides by its zero width.
        for (const QRectF& empty : {QRectF(0, 0, 0, 100), QRectF(0, 0, 100, 0)}) {
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            form.DrawTextByRect(painter, empty, text, Qt::AlignLeft);
            form.DrawTextWordWrapByRect(painter, empty, text);
            form.DrawTextByRectAndSetColor(painter, empty, QStringLiteral("a:#ff0000"));
            painter.end();
            QCOMPARE(InkWidth(image), 0);
        }
    }

    void wrappedTextShrinksToFitItsHeight()
    {
        XProbePrint form{QString()};
        QImage image(200, 200, QImage::Format_RGB32);
        QFont font;
        // Set in points on purpose: pointSize() returns -1 for a font sized in pixels, so the
        // check below also notices a font given back in the wrong unit.
        font.setPointSize(12);
        const QString words = QStringLiteral("frame sash glass bead gasket hinge handle lock sill mullion");
        bool fontKept = true;
        const auto inkRows = [&](const QRectF& rect, const QString& text) {
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            form.DrawTextWordWrapByRect(painter, rect, text);
            fontKept = fontKept && painter.font().pointSize() == 12;
            painter.end();
            // First and last row with ink, both inclusive; -1 for both means that nothing was
            // drawn.
            int top = -1, bottom = -1;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y) != QColor(Qt::white)) {
                        if (top < 0)
                            top = y;
                        bottom = y;
                        break;
                    }
                }
            }
            return qMakePair(top, bottom);
        };
        // Several lines with room to spare stay inside the rectangle.
        const auto roomy = inkRows(QRectF(0, 0, 120, 200), words);
        QVERIFY(roomy.first >= 0 && roomy.second < 200);
        // Too low for its lines: the font shrinks so the text stays within the 40 pixels.
        const auto low = inkRows(QRectF(0, 0, 120, 40), words);
        QVERIFY(low.first >= 0);
        // The image is 200 pixels high, so lines running out of the 40 pixel rectangle would still
        // be drawn and show up here.
        QVERIFY2(low.second < 40, qPrintable(QString::number(low.second)));
        // One line is centred, not wrapped.
        const auto single = inkRows(QRectF(0, 0, 200, 200), QStringLiteral("sash"));
        // The middle of the rectangle is row 100, and a line of 12 pt text has to lie within 20
        // rows of it on either side.
        QVERIFY(single.first > 80 && single.second < 120);
        QVERIFY(fontKept);
    }

    void colourMarksSitOnTheirColour()
    {
        XProbePrint form{QString()};
        QImage image(600, 60, QImage::Format_RGB32);
        bool penKept = true;
        QFont font;
        font.setPixelSize(20);
        const auto draw = [&](const QString& text) {
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            form.DrawTextByRectAndSetColor(painter, QRectF(0, 0, 600, 60), text);
            // Read while the painter is still active; it ends when the lambda returns, before the
            // image is examined.
            penKept = penKept && painter.pen().color() == QColor(Qt::black);
        };
        // The part after the colon names the colour of the box drawn behind it.
        draw(QStringLiteral("颜色:#ff0000"));
        const QList<int> red = ColumnsWith(image, Qt::red);
        QVERIFY(red.size() > 20);
        // Inverting #ff0000 channel by channel gives #00ffff, which keeps the mark readable on its
        // own colour.
        QVERIFY(!ColumnsWith(image, QColor(0, 255, 255)).isEmpty()); // the mark itself in the inverse colour
        // The middle of the rectangle is column 300. In centred text the box begins less than its
        // own width before it, while text at the left edge would put the box far to the left.
        QVERIFY(red.first() > 300 - red.size()); // centred with the text, not at the left edge

        draw(QStringLiteral("a:b:#ff0000")); // three parts: no mark
        QVERIFY(ColumnsWith(image, Qt::red).isEmpty());

        draw(QStringLiteral("边:#ff0000,面:#ff0000")); // twice: boxed at both places
        const QList<int> twice = ColumnsWith(image, Qt::red);
        int runs = 0;
        // A run starts at the first column or wherever a column does not follow its predecessor:
        // 10, 11, 12, 40, 41 gives 2. Letters over a box do not split it as long as some red pixel
        // is left in their columns.
        for (int i = 0; i < twice.size(); ++i)
            runs += (i == 0 || twice.at(i) != twice.at(i - 1) + 1) ? 1 : 0;
        QCOMPARE(runs, 2);
        QVERIFY(penKept);
    }
};

int RunXBasePrintTests(int argc, char** argv)
{
    // One object runs all the slots, and qExec returns the number of failed tests, which the
    // caller adds up.
    TestXBasePrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_base_print.moc"
