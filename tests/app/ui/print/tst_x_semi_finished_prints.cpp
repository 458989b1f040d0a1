// The semi-finished forms: the material details (merged and separate layouts, page arithmetic,
// material cells and order, captions, drawings rendered once) and the engineering semi-finished
// table (20 lines a page with the total line, processing amounts, totals), with their refusals.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "ui/print/x_semi_finished_material_detials_print.h"
#include "ui/print/x_semi_finished_print.h"
#include "x_application.h"
#include "x_print_test_support.h"
#include "x_test_support.h"
#include "core/x_command_analyzing.h"
#include <QProcess>
#include <QtTest>

using namespace qav::entity;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::print::XSemiFinishedMaterialDetialsPrint;
using qav::ui::print::XSemiFinishedPrint;

namespace {

// The current enterprise with the semi-finished type "框扇" and a bar type; a project whose first
// job holds door/windows D1… each with one good "扇" of that type, and one process drawing per
// door/window in batch "B1". The first good's model carries the bars, 1000 mm, 1001 mm, … long
// (without project materials a listed bar is known by its size).
struct XGoods
{
    // Declared first because the initialisers of project and job below read its id, and members
    // are built in declaration order.
    customer::XEnterpriseEntity enterprise;
    produce::XSemiFinishedTypeEntity* type = new produce::XSemiFinishedTypeEntity(QString(), QStringLiteral("框扇"), QString());
    material::XMaterialTypeEntity* bars =
        new material::XMaterialTypeEntity(QString(), QStringLiteral("型材"), QStringLiteral("型材"), QString(), material::XMT_LINE, Qt::gray);
    customer::XProjectEntity* project = new customer::XProjectEntity(enterprise.GetId(), QStringLiteral("港湾"));
    customer::XEngineeringEntity* job = new customer::XEngineeringEntity(enterprise.GetId(), project->GetId(), QStringLiteral("一期"));
    // Read by a member initialiser, so it holds the global pointer as it was before the
    // constructor body replaces it.
    customer::XEnterpriseEntity* previous = qav::X_APPLICATION.enterprise;
    // Filled by WindowType() in call order. After Add(1, n) it therefore holds two goods: first
    // the door/window's own, without bars, then the process drawing's copy, which carries the n
    // bars.
    QList<produce::XSemiFinishedEntity*> goods; // owned by their window types

    XGoods()
    {
        enterprise.GetSemiFinishedTypeList().append(type);
        enterprise.AppendMaterialType(bars);
        enterprise.AppendProject(project);
        project->AppendEngineering(job);
        qav::X_APPLICATION.enterprise = &enterprise;
    }
    // Puts the global pointer back before the members are destroyed, so it does not outlive
    // `enterprise`. This also happens when a failed QVERIFY or QCOMPARE returns early from a test.
    ~XGoods() { qav::X_APPLICATION.enterprise = previous; }

    // A window type holding one good of the type (amount text `amount`) whose model has `bars` bars.
    doorwindow::XWindowTypeEntity* WindowType(const QString& goodId, int barCount, const QString& amount, bool symmetric)
    {
        auto* windowType = new doorwindow::XWindowTypeEntity(enterprise.GetId(), QString(), QStringLiteral("W"), QStringLiteral("W"));
        // The outer window type stays asymmetric whatever the caller asks; `symmetric` applies to
        // the good's own model below.
        windowType->SetIsSymmetric(false);
        auto* good = new produce::XSemiFinishedEntity(type->GetId(), windowType->GetId(), QStringLiteral("扇"));
        // The id is given by the caller because the same good is built twice, once for the
        // door/window and once for each drawing of it. An equal id is what ties these separate
        // objects together.
        good->SetId(goodId);
        good->SetSpecsFormulaResult(QStringLiteral("1200*800"));
        // Text and number come from the same argument and so agree. "2.5" gives 2.5, while a text
        // that is not a number would give 0.
        good->SetStrAmound(amount);
        good->SetSumAmound(amount.toDouble());
        auto* model = new doorwindow::XWindowTypeEntity(enterprise.GetId(), QString(), QStringLiteral("M"), QStringLiteral("M"));
        model->SetIsSymmetric(symmetric);
        for (int i = 0; i < barCount; ++i) {
            auto* bar = new doorwindow::XLineMaterialEntity(model->GetId(), bars->GetId(), QStringLiteral("P%1").arg(i + 1, 2, 10, QLatin1Char('0')));
            // Every bar gets its own length, so no two share a size and each is expected as a line
            // of its own. The page tests recognise bars by four digits starting with 10, which
            // covers 1000 to 1099, so at most 100 bars can be counted that way.
            bar->SetLength(1000 + i);
            bar->SetAmound(1);
            bar->SetSort(i);
            model->AppendSub(bar);
        }
        good->SetWindowTypeEntity(model);
        windowType->AppendSemiFinished(good);
        goods << good;
        return windowType;
    }
    // Builds an unattached door/window. Add() appends the result to the job, whereas AddDrawing()
    // hands a second one with the same code to the process drawing.
    doorwindow::XDoorWindowEntity* DoorWindow(const QString& code, doorwindow::XWindowTypeEntity* windowType)
    {
        auto* doorWindow = new doorwindow::XDoorWindowEntity();
        doorWindow->SetCode(code);
        doorWindow->SetPosition(QStringLiteral("一层"));
        doorWindow->SetRightSymmetricAmound(1);
        doorWindow->SetWindowTypeEntity(windowType);
        return doorWindow;
    }
    // `count` door/windows, each with its good and one process drawing of it.
    void Add(int count, int firstBars = 0, bool symmetric = false)
    {
        for (int i = 0; i < count; ++i) {
            // Numbered from the current length of the job's list, before the new entry is
            // appended, so a second call of Add() goes on where the first stopped instead of
            // repeating D1.
            const QString code = QStringLiteral("D%1").arg(job->GetDoorWindowList().size() + 1);
            const QString goodId = QStringLiteral("g-") + code;
            // The job's own copy of the good has no bars and is never symmetric. Both settings go
            // to the drawing's copy below.
            doorwindow::XDoorWindowEntity* doorWindow = DoorWindow(code, WindowType(goodId, 0, QStringLiteral("1"), false));
            job->AppendDoorWindow(doorWindow);
            // Only the first drawing of a call gets the bars, so the material count of a test does
            // not depend on its number of goods. With `count` 0 no good exists and `firstBars` has
            // no effect.
            AddDrawing(doorWindow, goodId, QStringLiteral("图") + code, i == 0 ? firstBars : 0, QStringLiteral("1"), symmetric);
        }
    }
    // The drawing refers to `of` by id but holds its own door/window with its own good, so its
    // amount can differ from the one in the job. Passing a `goodId` that `of` does not have gives
    // a drawing without that good. Each call also creates a new batch object, all of them with the
    // code "B1".
    produce::XProcessDrawEntity* AddDrawing(doorwindow::XDoorWindowEntity* of, const QString& goodId, const QString& name,
                                            int barCount, const QString& amount, bool symmetric = false)
    {
        auto* drawing = new produce::XProcessDrawEntity(enterprise.GetId(), QString(), of->GetId(), name);
        drawing->SetDoorWindowEntity(DoorWindow(of->GetCode(), WindowType(goodId, barCount, amount, symmetric)));
        drawing->SetRightSymmetricAmound(1);
        drawing->SetBatchEntity(new produce::XBatchEntity(enterprise.GetId(), project->GetId(), QStringLiteral("B1")));
        job->AppendProcessDraw(drawing);
        return drawing;
    }
};

// Prints the form as the dispatcher does (A4 landscape PDF in the screenshots folder); its pages by pdfinfo.
int PrintPdf(XSemiFinishedMaterialDetialsPrint& form, int printType, const QString& name)
{
    const QString file = qav::test::ScreenshotPath(name);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    // Coordinates start at the paper's corner instead of the printable area. The tests that paint
    // on a recording device set up their printer the same way.
    printer.setFullPage(true);
    qav::core::XCommandAnalyzing::PaintSemiFinishedPages(form, &printer, printType);
    return qav::test::PdfPageCount(file);
}

// Counts texts, not occurrences: a text with two matches adds 1. The match may start anywhere in a
// text, so the patterns passed in carry their own ^ and $.
int CountMatching(const QStringList& texts, const QString& pattern)
{
    const QRegularExpression expression(pattern);
    int n = 0;
    for (const QString& text : texts)
        n += expression.match(text).hasMatch() ? 1 : 0;
    return n;
}

} // namespace

// Each test builds its own XGoods, so neither goods nor materials carry over from one to the next.
// A slot ending in _data supplies the rows for the slot of the same name, which runs once per row.
class TestSemiFinishedPrints : public QObject
{
    Q_OBJECT
private slots:
    // Expected texts are partly looked up with Tr() and partly written out in Chinese, so the
    // language has to be fixed before the first form is built.
    void initTestCase() { XLanguage::LANGUAGE_TYPE = 0; }

    void mergedPages_data()
    {
        QTest::addColumn<int>("goods");
        QTest::addColumn<int>("materials");
        QTest::addColumn<QList<int>>("drawings");  // captions per page
        QTest::addColumn<QList<int>>("listed");    // materials per page
        // Twelve drawings fill three rows, and 54 − 3 × 18 leaves no room for the list, so all 10
        // materials move to page 2.
        QTest::newRow("12 goods, 10 materials") << 12 << 10 << QList<int>{12, 0} << QList<int>{0, 10};
        // The 13th drawing takes one row of page 2, which leaves 54 − 18 = 36 lines there. The
        // remaining 40 − 36 = 4 materials open page 3.
        QTest::newRow("13 goods, 40 materials") << 13 << 40 << QList<int>{12, 1, 0} << QList<int>{0, 36, 4};
        // Without goods InitData still succeeds and one page is printed, with the title and page
        // number but no drawing or material.
        QTest::newRow("no goods") << 0 << 0 << QList<int>{0} << QList<int>{0};
    }
    // Twelve drawings a page; the list follows the last drawing row on the same page when that
    // page has room (54 − 18 per drawing row), then 54 a page. Repainting gives the same page and
    // renders nothing again.
    void mergedPages()
    {
        QFETCH(int, goods);
        QFETCH(int, materials);
        QFETCH(QList<int>, drawings);
        QFETCH(QList<int>, listed);
        XGoods world;
        world.Add(goods, materials);
        XSemiFinishedMaterialDetialsPrint form(world.project, world.type->GetId(), 0);
        XInfo info;
        QVERIFY(form.InitData(info));
        QCOMPARE(form.GetItemCount(), goods);
        QCOMPARE(form.GetMergedList().size(), materials);
        QCOMPARE(form.GetSumPage(), drawings.size());
        for (int p = 1; p <= drawings.size(); ++p) {
            qav::test::XRecordedPage page(true);
            QPrinter printer(QPrinter::HighResolution);
            printer.setResolution(600);
            printer.setPageOrientation(QPageLayout::Landscape);
            printer.setFullPage(true);
            // The printer only supplies the page geometry here; the painting itself goes to the
            // recording device.
            form.InitPageParam(&printer);
            {
                // The inner block ends the painter before the recorded texts are read.
                QPainter painter(&page.device);
                form.DrawMerge(&printer, painter, p);
            }
            const QStringList texts = page.device.Texts();
            QCOMPARE(CountMatching(texts, QStringLiteral("^D\\d+,1200\\*800,1$")), drawings.at(p - 1));
            // The lookahead rejects longer numbers such as 10000 but lets other text follow the
            // length. Captions do not count, as they begin with D or with the batch code.
            QCOMPARE(CountMatching(texts, QStringLiteral("^10\\d\\d(?!\\d)")), listed.at(p - 1));
            // The total number of pages is filled in first, then the current page.
            QVERIFY(texts.contains(XLanguage::Tr(597).arg(drawings.size()).arg(p)));
            QVERIFY(texts.contains(QStringLiteral("一期框扇物品明细")));
            QVERIFY(texts.contains(QStringLiteral("港湾")));
            // The first drawing of page p is number 12(p − 1) + 1, so page 2 must start with D13.
            // This pins the order of the drawings, not just how many there are.
            if (drawings.at(p - 1) > 0)
                QVERIFY(texts.contains(QStringLiteral("B1,图D%1").arg(12 * (p - 1) + 1)));
            if (listed.at(p - 1) > 0) {
                QVERIFY(texts.contains(XLanguage::Tr(300)));
                QVERIFY(texts.contains(QStringLiteral("1根")));
                QVERIFY(texts.contains(QStringLiteral("型材")));
            }
        }
        const int rendered = form.GetRenderCount();
        // By now every page has been painted once, so each good has been rendered exactly once:
        // 12, 13 and 0 for the three rows.
        QCOMPARE(rendered, std::min(goods, 12 * drawings.size()));
        qav::test::XRecordedPage again(true);
        {
            QPainter painter(&again.device);
            // Page 1 is painted a second time on a fresh device and without a printer. The
            // unchanged count shows that the drawings are kept by the form and not tied to a
            // device.
            form.DrawMerge(nullptr, painter, 1);
        }
        QCOMPARE(form.GetRenderCount(), rendered);
        // Through the dispatcher's page loop into a PDF: the same pages, no drawing rendered again.
        QCOMPARE(PrintPdf(form, 0, QStringLiteral("semi_finished_merged_%1.pdf").arg(goods)), drawings.size());
        QCOMPARE(form.GetRenderCount(), rendered);
    }

    // Separate layout: 37 materials fit on the good's page, the 38th needs an overflow page.
    // A second rendering numbers its pages from 1 again.
    void separatePages_data()
    {
        QTest::addColumn<int>("materials");
        QTest::addColumn<int>("pages");
        QTest::newRow("37") << 37 << 1;
        QTest::newRow("38") << 38 << 2;
    }
    void separatePages()
    {
        QFETCH(int, materials);
        QFETCH(int, pages);
        XGoods world;
        world.Add(1, materials);
        XSemiFinishedMaterialDetialsPrint form(world.project, world.type->GetId(), 1);
        XInfo info;
        QVERIFY(form.InitData(info));
        // The last good is the drawing's copy, the one with the bars. The fixture never fills its
        // material list, so the entries must come from the form's preparation.
        QCOMPARE(world.goods.last()->GetMaterialList().size(), materials);
        QCOMPARE(form.GetSumPage(), pages);
        // The same form is painted twice. If its page counter ran on, the second run would show
        // page 3 of 2 and the counts below would fail.
        for (int run = 0; run < 2; ++run) {
            // Without a printer the pages are painted over each other: every page number shows once.
            qav::test::XRecordedPage page(true);
            QPrinter printer(QPrinter::HighResolution);
            printer.setResolution(600);
            printer.setPageOrientation(QPageLayout::Landscape);
            printer.setFullPage(true);
            form.InitPageParam(&printer);
            {
                QPainter painter(&page.device);
                form.DrawSeparate(nullptr, painter);
            }
            const QStringList texts = page.device.Texts();
            for (int p = 1; p <= pages; ++p)
                QCOMPARE(texts.count(XLanguage::Tr(597).arg(pages).arg(p)), 1);
            // Both pages land on one recording, so this is the sum over all pages: a material lost
            // or repeated at the page break would change it.
            QCOMPARE(CountMatching(texts, QStringLiteral("^10\\d\\d(?!\\d)")), materials);
        }
        QCOMPARE(PrintPdf(form, 1, QStringLiteral("semi_finished_separate_%1.pdf").arg(materials)), pages);
    }

    // Material cells: an irregular sheet reads "见板材计划"; a material whose type the enterprise
    // does not know sorts last with empty count and type cells; a symmetric counted material
    // prints its count once.
    void materialCellsAndOrder()
    {
        XGoods world;
        auto* counted = new material::XMaterialTypeEntity(QString(), QStringLiteral("五金"), QStringLiteral("五金"), QString(),
                                                          material::XMT_COUNT, Qt::gray);
        auto* sheets = new material::XMaterialTypeEntity(QString(), QStringLiteral("玻璃"), QStringLiteral("玻璃"), QString(),
                                                         material::XMT_SLAB, Qt::gray);
        world.enterprise.AppendMaterialType(counted);
        world.enterprise.AppendMaterialType(sheets);
        // The type id "none" is not in the enterprise's list, so looking up this material's type
        // finds nothing.
        material::XMaterialEntity unknown(QString(), QStringLiteral("none"));
        unknown.SetName(QStringLiteral("X"));
        material::XMaterialEntity hinge(QString(), counted->GetId());
        hinge.SetName(QStringLiteral("H"));
        // Two pieces on each side make 2 + 2 = 4, and the count cell must read "4个" as a single
        // figure.
        hinge.SetIsSymmetric(true);
        hinge.SetRightAmound(2);
        hinge.SetLeftAmound(2);
        material::XMaterialEntity glass(QString(), sheets->GetId());
        glass.SetName(QStringLiteral("G"));
        glass.SetIsIrregular(true);
        glass.SetRightAmound(1);
        material::XMaterialEntity bar(QString(), world.bars->GetId());
        bar.SetName(QStringLiteral("B"));
        bar.SetRightAmound(3);
        // The start order is exactly the reverse of the expected one, so a sort that does nothing
        // cannot pass. The list only points to the local objects above.
        QList<material::XMaterialEntity*> list{&unknown, &hinge, &glass, &bar};
        XSemiFinishedMaterialDetialsPrint::SortMaterials(list);
        // Bars, sheets, counted goods, then unknown. The types were appended as bars, counted,
        // sheets, so the result does not simply follow the enterprise's list.
        QCOMPARE(list, (QList<material::XMaterialEntity*>{&bar, &glass, &hinge, &unknown}));
        // Cell 2 is the size, cell 3 the count and cell 4 the type. value() returns an empty
        // string for a missing cell, so a short list fails the comparison instead of stopping the
        // program.
        QCOMPARE(XSemiFinishedMaterialDetialsPrint::MaterialCells(&glass).value(2), QStringLiteral("见板材计划"));
        QCOMPARE(XSemiFinishedMaterialDetialsPrint::MaterialCells(&glass).value(3), QStringLiteral("1块"));
        QCOMPARE(XSemiFinishedMaterialDetialsPrint::MaterialCells(&hinge).value(3), QStringLiteral("4个"));
        // Comparing everything from cell 3 on also fixes the row at five cells.
        QCOMPARE(XSemiFinishedMaterialDetialsPrint::MaterialCells(&bar).mid(3), (QStringList{"3根", "型材"}));
        // The two cells are present but empty, so the row keeps its five columns even when the
        // type is unknown.
        QCOMPARE(XSemiFinishedMaterialDetialsPrint::MaterialCells(&unknown).mid(3), (QStringList{QString(), QString()}));
    }

    // A symmetric good: both copies side by side, the mirrored one left, 5 white pixel columns
    // between them; drawn once however often the page is painted.
    void symmetricGoodDrawing()
    {
        XGoods world;
        world.Add(1, 3, true);
        XSemiFinishedMaterialDetialsPrint form(world.project, world.type->GetId(), 0);
        XInfo info;
        QVERIFY(form.InitData(info));
        const QImage image = form.Drawing(0);
        // A null image means nothing could be rendered, so the pixel checks are skipped, not
        // failed.
        if (image.isNull())
            QSKIP("no OpenGL context: the drawing is left out, the captions still print");
        QCOMPARE(image.size(), QSize(340, 272));
        image.save(qav::test::ScreenshotPath(QStringLiteral("semi_finished_symmetric_good.png")));
        // Counts the pixels of columns `from` up to but not including `to` that are darker than
        // gray 250. Nearly white pixels, such as faint smoothing at an edge, do not count as ink.
        const auto inked = [&image](int from, int to) {
            int n = 0;
            for (int x = from; x < to; ++x)
                for (int y = 0; y < image.height(); ++y)
                    n += qGray(image.pixel(x, y)) < 250 ? 1 : 0;
            return n;
        };
        QVERIFY(inked(0, 167) > 0);
        QVERIFY(inked(172, 339) > 0);
        // Columns 167 to 171 are the gap of five. Any ink here would mean that the two copies
        // touch or have moved.
        QCOMPARE(inked(167, 172), 0);
        QCOMPARE(form.GetRenderCount(), 1);
        form.Drawing(0);
        QCOMPARE(form.GetRenderCount(), 1);
    }

    // No engineering job: 10074; a type the enterprise does not know: 10064. Both forms.
    void refusals()
    {
        XGoods world;
        // This project has no job while the type passed with it is known, so the missing job is
        // the only reason left for the refusal.
        customer::XProjectEntity empty(world.enterprise.GetId(), QStringLiteral("空"));
        {
            XSemiFinishedMaterialDetialsPrint form(&empty, world.type->GetId(), 0);
            XInfo info;
            QVERIFY(!form.InitData(info));
            QCOMPARE(info.GetInfo(), XLanguage::Tr(10074));
            XSemiFinishedPrint table(QString(), world.type->GetId());
            // The table form takes its project through this setter, not the constructor, so it has
            // to be called before InitData().
            table.SetProjectEntity(&empty);
            XInfo refused;
            QVERIFY(!table.InitData(refused));
            QCOMPARE(refused.GetInfo(), XLanguage::Tr(10074));
        }
        // Now the project has a job and only the type id is wrong. No goods were added either, yet
        // the message must name the type.
        XSemiFinishedMaterialDetialsPrint form(world.project, QStringLiteral("unknown"), 0);
        XInfo info;
        QVERIFY(!form.InitData(info));
        QCOMPARE(info.GetInfo(), XLanguage::Tr(10064));
        XSemiFinishedPrint table(QString(), QStringLiteral("unknown"));
        table.SetProjectEntity(world.project);
        // A separate XInfo for each form, so that a message left by the first cannot satisfy the
        // check on the second.
        XInfo refused;
        QVERIFY(!table.InitData(refused));
        QCOMPARE(refused.GetInfo(), XLanguage::Tr(10064));
    }

    void tablePages_data()
    {
        QTest::addColumn<int>("goods");
        QTest::addColumn<int>("pages");
        QTest::newRow("19") << 19 << 1;
        // The total takes one of the 20 lines: 19 goods make 20 lines and fit, 20 goods make 21
        // and need a second page.
        QTest::newRow("20") << 20 << 2;
    }
    // 19 goods and the total line fill one page; with 20 the total line opens page 2.
    void tablePages()
    {
        QFETCH(int, goods);
        QFETCH(int, pages);
        XGoods world;
        world.Add(goods);
        XSemiFinishedPrint form(QString(), world.type->GetId());
        form.SetProjectEntity(world.project);
        XInfo info;
        QVERIFY(form.InitData(info));
        QCOMPARE(form.GetRowCount(), goods + 1);
        QCOMPARE(form.GetSumPage(), pages);
        QCOMPARE(qav::test::PrintToPdf(form, qav::test::ScreenshotPath(QStringLiteral("semi_finished_table_%1.pdf").arg(goods))),
                 pages);
        const auto last = qav::test::RecordPage(form, pages);
        QVERIFY(last->texts.contains(QStringLiteral("合计")));
        // Every good has the amount 1, so the total equals the number of goods.
        QVERIFY(last->texts.contains(QString::number(goods)));
        QVERIFY(last->texts.contains(XLanguage::Tr(597).arg(pages).arg(pages)));
        // With two pages the last one holds the total line alone, so no good may appear on it.
        QCOMPARE(CountMatching(last->texts, QStringLiteral("^D\\d+-扇$")), pages == 1 ? goods : 0);
        const auto* total = last->device.FindText(QStringLiteral("合计"));
        const QRectF body = form.GetBodyRect();
        // The body is divided into 23 lines, and the first two lie above the goods. After k goods
        // the total must sit in the line from 2 + k to 3 + k: between 21h and 22h for 19 goods,
        // between 2h and 3h at the top of page 2.
        const double h = body.height() / 23;
        const int k = pages == 1 ? goods : 0;
        QVERIFY(total->position.y() > body.top() + (2 + k) * h && total->position.y() < body.top() + (3 + k) * h);
    }

    // A good found in two drawings of its door/window shows both amounts; a drawing without the
    // good an empty one; totals in their shortest form.
    void tableProcessingAmounts()
    {
        XGoods world;
        auto* windowType = world.WindowType(QStringLiteral("g1"), 0, QStringLiteral("2.5"), false);
        doorwindow::XDoorWindowEntity* doorWindow = world.DoorWindow(QStringLiteral("C7"), windowType);
        world.job->AppendDoorWindow(doorWindow);
        world.AddDrawing(doorWindow, QStringLiteral("g1"), QStringLiteral("图1"), 0, QStringLiteral("2"));
        world.AddDrawing(doorWindow, QStringLiteral("g1"), QStringLiteral("图2"), 0, QStringLiteral("1"));
        // This drawing belongs to the same door/window but holds a good with another id.
        world.AddDrawing(doorWindow, QStringLiteral("other"), QStringLiteral("图3"), 0, QStringLiteral("9"));
        XSemiFinishedPrint form(QString(), world.type->GetId());
        form.SetProjectEntity(world.project);
        XInfo info;
        QVERIFY(form.InitData(info));
        // The amounts of the three drawings are joined by commas: "2", "1" and an empty one for
        // the drawing without this good, which explains the trailing comma.
        QCOMPARE(form.RowCells(0), (QStringList{"1", "C7-扇", "1200*800", "2.5", "2,1,", "一层"}));
        QCOMPARE(form.GetEngineeringQuantity(), 2.5);
        // The total is 2 + 1 + 9 = 12. The 9 of the other good is included although the row above
        // shows no amount for it.
        QCOMPARE(form.GetProcessingQuantity(), 12.0);
        const auto page = qav::test::RecordPage(form, 1);
        // The totals must be drawn as "2.5" and "12", without trailing zeros. A failure lists all
        // texts of the page.
        for (const QString& text : {QStringLiteral("一期框扇统计表"), QStringLiteral("港湾"), QStringLiteral("一期"),
                                    QStringLiteral("半成品名称"), QStringLiteral("加工数量"), QStringLiteral("2,1,"),
                                    QStringLiteral("2.5"), QStringLiteral("12")})
            QVERIFY2(page->texts.contains(text), qPrintable(text + QStringLiteral(" in ") + page->texts.join('|')));
    }
};

// Called by a runner that owns main(). No application object is created here, so one must already
// exist, as painting and printing in Qt depend on it. The result is 0 when every test passes and
// otherwise the number of failures.
int RunXSemiFinishedPrintsTests(int argc, char** argv)
{
    TestSemiFinishedPrints test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_semi_finished_prints.moc"
