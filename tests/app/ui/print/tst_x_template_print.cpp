// The template renderer on the recording paint device: fonts and page texts, tables that grow and
// move what stands below them, money cells, pie shares, images, page clamping and hostile JSON.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "ui/print/x_template_print.h"
#include "x_print_test_support.h"
#include "x_test_support.h"
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QImage>
#include <QPixmap>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::test;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;
using qav::ui::print::XTemplatePrint;

namespace {

// A template under construction, printed through a copy as the dispatcher prints it.
struct XPrintJob
{
    // The fresh id matters beyond identity: tests put it into a table's `pagingPtId` so that the
    // template continues on itself.
    XPrintJob() : printTemplate(XBaseEntity::GetNewId(), QStringLiteral("T")) {}

    // Copies the template, binds the copy, fills it and draws `page` on a fresh recording device.
    int Print(XBaseEntity* bound, int page, bool preview = false)
    {
        // The copy is taken on each call, so items added to `printTemplate` between two calls show
        // up in the next print, and binding an entity never touches the template under
        // construction. Entity, preview flag and enterprise are all set before InitData, which
        // does the filling.
        XPrintTemplateEntity* copy = printTemplate.Clone();
        copy->SetBaseEntity(bound);
        renderer = std::make_unique<XTemplatePrint>(copy);
        renderer->SetIsPreview(preview);
        renderer->SetEnterprise(&enterprise);
        XInfo info;
        // -1 keeps a failed fill apart from a print of 0 pages, which is the answer for a null
        // entity. On this path nothing is drawn, so `device` still holds the previous recording,
        // or none at all; callers compare the return value before they read it.
        if (!renderer->InitData(info))
            return -1;
        Draw(page);
        return renderer->GetSumPage();
    }
    // Draws one more page with the renderer left by the last Print, without filling again, so
    // Print must have run first. The old recording is replaced, and pointers obtained from it
    // through FindText must not be used afterwards.
    void Draw(int page)
    {
        device = std::make_unique<XRecordingPaintDevice>(6000, 8000, 600);
        // The painter is a local on a device owned by the job, so it has ended before a test reads
        // the recording and before the next call replaces the device.
        QPainter painter(device.get());
        renderer->Draw(nullptr, painter, page);
    }
    // Horizontal lines between x0 and x1 at height y.
    int HorizontalLinesAt(int y) const
    {
        int count = 0;
        for (const XRecordingPaintDevice::Line& line : device->lines)
            count += qFuzzyCompare(line.line.y1(), double(y)) && qFuzzyCompare(line.line.y2(), double(y)) ? 1 : 0;
        return count;
    }

    XEnterpriseEntity enterprise;
    XPrintTemplateEntity printTemplate;
    std::unique_ptr<XTemplatePrint> renderer;
    std::unique_ptr<XRecordingPaintDevice> device;
};

// One entry of a table's `columns` map. The map is ordered by key, so the order on paper has to
// come from `sort`; `width` is in millimetres like the other template lengths.
QVariantMap Column(const QString& title, double width, int sort, bool hidden = false)
{
    return {{"title", title}, {"width", width}, {"sort", sort}, {"hidden", hidden}};
}

} // namespace

// Qt Test runs the private slots as test functions; a slot ending in `_data` supplies the rows for
// the slot of the same name, which then runs once for each row. Every test builds its own entities
// and job, so none depends on what another left behind. Templates are laid out in millimetres
// while the recording is in pixels, and Px converts between the two.
class TestXTemplatePrint : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The language is a global,
    // and the page number and "not configured" texts expected below are the Chinese ones, so it is
    // set again each time.
    void init() { XLanguage::LANGUAGE_TYPE = 0; }

    void textBoxesPrintFontsContentAndPageNumbers()
    {
        XPrintJob job;
        XTestPrintedEntity printed(3);
        // One row a page, continued on the template itself: three pages.
        AddItem(job.printTemplate, 2, "rows", {{"x", 10}, {"y", 100}, {"width", 100}, {"height", 20}, {"rows", 1},
                                               {"headerHeight", 8}, {"rowHeight", 5}, {"pagingPtId", job.printTemplate.GetId()}});
        const QVariantMap font{{"family", "Noto Sans CJK SC"}, {"pointSize", 9}};
        // No bound property and no content: the page number flag alone produces this box's text.
        AddItem(job.printTemplate, 1, QString(), {{"x", 10}, {"y", 10}, {"width", 150}, {"height", 15}, {"font", font},
                                                  {"pageNumber", true}});
        AddItem(job.printTemplate, 1, "no_such_property_either", {{"x", 10}, {"y", 40}, {"width", 150}, {"height", 15}},
                "design");
        AddItem(job.printTemplate, 1, QString(), {{"x", 10}, {"y", 60}, {"width", 150}, {"height", 15}}, "static text");
        // The continuation id is looked up among the enterprise's templates, so a copy has to
        // stand there. Clone takes the items as they are now; an item added after this line would
        // be absent from the continuation pages.
        job.enterprise.GetPrintTemplateList().append(job.printTemplate.Clone());

        // Print returns the number of pages, not the page drawn: three entities at one row a page
        // give 3, while page 2 is what the device recorded.
        QCOMPARE(job.Print(&printed, 2), 3);
        const XRecordingPaintDevice::Text* number = job.device->FindText(QStringLiteral("共3页，第2页"));
        QVERIFY2(number, qPrintable(job.device->Texts().join('|')));
        // 9 points on the 600 dpi device: 9 * 600 / 72 = 75 pixels. `number` points into the
        // current recording, so it is read before the next Print replaces it.
        QCOMPARE(number->font.pixelSize(), 75);
        QVERIFY(job.device->FindText(QStringLiteral("static text")));
        // A bound text the entity cannot answer prints the fill's "not configured" text.
        QVERIFY(job.device->FindText(QStringLiteral("未配置")));
        // In preview nothing is filled: one page, and the design text shows.
        QCOMPARE(job.Print(&printed, 1, true), 1);
        QVERIFY2(job.device->FindText(QStringLiteral("design")), qPrintable(job.device->Texts().join('|')));
        QVERIFY(job.device->FindText(QStringLiteral("共1页，第1页")));
    }

    // A bound decimal prints with at most two decimals, not in its shortest round-trip form.
    void boundDecimalsPrintAsNumbers()
    {
        XPrintJob job;
        XTestPrintedEntity printed;
        printed.values.insert(QStringLiteral("area"), 0.1 + 8.0); // 8.100000000000001 as a double
        // 0.666... must be rounded up to 0.67, not cut to 0.66.
        printed.values.insert(QStringLiteral("rate"), 2.0 / 3.0);
        AddItem(job.printTemplate, 1, "area", {{"x", 10}, {"y", 10}, {"width", 150}, {"height", 15}});
        AddItem(job.printTemplate, 1, "rate", {{"x", 10}, {"y", 30}, {"width", 150}, {"height", 15}});
        QCOMPARE(job.Print(&printed, 1), 1);
        // The whole list is compared, so no further text may be printed. Two decimals are a limit
        // and not a fixed width: "8.1" gets no trailing zero.
        QCOMPARE(job.device->Texts(), (QStringList{"8.1", "0.67"}));
    }

    // The custom bar job printed with its default layout, as 工具 → 线材优化 → 打印 prints it: every
    // row's cutting plan as a picture in its cell, the job's material by name, and the signature row
    // with each caption once.
    void customBarJobPrintsItsPlansAndMaterial()
    {
        using namespace qav::entity::produce;
        XEnterpriseEntity enterprise;
        auto* material = new qav::entity::material::XMaterialEntity(enterprise.GetId(), QString());
        material->SetName(QStringLiteral("六零框料"));
        // The job stores just the material's id; the name on the print can only be found through
        // the enterprise's list, which is why the form is given this enterprise.
        enterprise.GetMaterialList().append(material);
        XOptimizeEntity job(enterprise.GetId(), QStringLiteral("自定义下料"), 6000, 4, 200, false, false);
        job.SetMaterialId(material->GetId());
        job.SetLineWidth(60);
        // The demands come before the results, because the sawings below take their ids from
        // GetDemandList().
        job.AppendDemand(new XOptimizeDemandEntity(job.GetId(), 1450, 8, 45, 45));
        job.AppendDemand(new XOptimizeDemandEntity(job.GetId(), 980, 6, 90, 90));
        QList<XOptimizeResultEntity*> results;
        // Three different plans: result k holds k + 1 pieces, and k % 2 alternates the demand.
        // That makes one piece of the first demand, two of the second and three of the first.
        for (int k = 0; k < 3; ++k) {
            auto* result = new XOptimizeResultEntity(&job, nullptr);
            result->SetAmound(k + 1);
            for (int piece = 0; piece <= k; ++piece)
                result->AppendSawing(new XOptimizeSawingEntity(job.GetId(), result->GetId(),
                                                               job.GetDemandList().at(k % 2)->GetId(), piece));
            results.append(result);
        }
        job.SetResultList(results);
        // Checks the picture at its source, so that an image missing from the PDF points at the
        // printing and not at the plan's drawing.
        QVERIFY(!job.GetResultList().first()->GetSawingPixmap(40).isNull());

        // An empty template id asks for the default layout, here that of type 10, bound to the
        // job.
        XTemplatePrint form(XTemplatePrint::CreateBoundTemplate(&enterprise, QString(), 10, &job));
        form.SetEnterprise(&enterprise);
        XInfo info;
        QVERIFY(form.InitData(info));
        QCOMPARE(form.GetSumPage(), 1);
        const QString pdf = ScreenshotPath(QStringLiteral("custom_bar_job.pdf"));
        QCOMPARE(PrintToPdf(form, pdf), 1);

        // Read as it is: the text layer holds the characters printed (no radical like "⽅" for "方").
        const QString text = Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("六零框料")), qPrintable(text));
        // This is the text a bound field prints when its entity has no answer for it, so its
        // absence shows that the default layout binds no text to a property the job lacks.
        QVERIFY2(!text.contains(QStringLiteral("未配置")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("下料方案")), qPrintable(text));
        // An exact count, since a caption printed both as a label and as a cell's text would still
        // satisfy contains().
        for (const QString& caption : {QStringLiteral("设计"), QStringLiteral("制图"), QStringLiteral("审核"), QStringLiteral("审批")})
            QVERIFY2(text.count(caption) == 1, qPrintable(caption + QStringLiteral(" in ") + text));
        // One picture per result row, each wider than high (a bar).
        const QStringList images = Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                       .mid(2);
        QCOMPARE(images.size(), results.size());
        for (const QString& line : images) {
            // The listing is padded into columns, which simplified() reduces to single blanks. The
            // fields start page, num, type, width, height, so 3 and 4 are the picture's size in
            // pixels. The size check comes first because at() must not run past a short line.
            const QStringList fields = line.simplified().split(QLatin1Char(' '));
            QVERIFY2(fields.size() > 4 && fields.at(3).toInt() > fields.at(4).toInt(), qPrintable(line));
        }
    }

    // An engineering job's door/window table printed with its default layout: the job's total area
    // of three 2.7 m² windows is a sum with binary noise; the print shows 8.1.
    void doorWindowTableLayoutPrintsTheAreaAsANumber()
    {
        XEnterpriseEntity enterprise;
        qav::entity::customer::XProjectEntity project(enterprise.GetId(), QStringLiteral("滨江花园"));
        auto* job = new qav::entity::customer::XEngineeringEntity(enterprise.GetId(), project.GetId(), QStringLiteral("一期"));
        // The area is spread over three windows on purpose: 2.7 + 2.7 + 2.7 in doubles ends
        // slightly above 8.1, whereas one window of 8.1 would have nothing to round.
        for (int k = 1; k <= 3; ++k) {
            auto* windowType = new qav::entity::doorwindow::XWindowTypeEntity(enterprise.GetId(), QString(),
                                                                             QStringLiteral("平开窗"), QStringLiteral("C1"));
            windowType->SetIsSymmetric(false);
            auto* doorWindow = new qav::entity::doorwindow::XDoorWindowEntity();
            doorWindow->SetWindowTypeEntity(windowType);
            doorWindow->SetCode(QStringLiteral("C%1").arg(k));
            doorWindow->SetRightSymmetricAmound(1);
            doorWindow->SetUnitArea(2.7);
            doorWindow->SetSpecsFormula(QStringLiteral("1800*1500"));
            job->AppendDoorWindow(doorWindow);
        }
        project.AppendEngineering(job);
        // A precondition of the test: if the sum came out as exactly 8.1, the checks on the
        // printed text would pass without any rounding.
        QVERIFY(job->GetDoorWindowArea() != 8.1); // the noise this print must not show

        XPrintTemplateEntity* layout = XTemplatePrint::CreateBoundTemplate(&enterprise, QString(), 3, job);
        // Read from the layout before it goes to the form, because PrintToPdf has to be told the
        // page direction separately.
        const bool landscape = layout->GetPrintDirectionToEnum() == QPageLayout::Landscape; // as the dispatcher sets it
        XTemplatePrint form(layout);
        form.SetEnterprise(&enterprise);
        XInfo info;
        QVERIFY(form.InitData(info));
        const QString pdf = ScreenshotPath(QStringLiteral("door_window_list_default.pdf"));
        QVERIFY(PrintToPdf(form, pdf, landscape) >= 1);
        // `-layout` keeps the words of a table row together on one line, as they stand on the
        // page.
        const QString text = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The word boundaries keep 18.1 or 8.10000 from passing as 8.1.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b8\\.1\\b"))), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("8.10000")), qPrintable(text));
        // C3 is the last of the three windows, so finding it shows that the table was filled to
        // its end.
        QVERIFY2(text.contains(QStringLiteral("C3")), qPrintable(text));
    }

    void autoRowTablesMoveWhatStandsBelow_data()
    {
        QTest::addColumn<int>("entities");
        QTest::addColumn<int>("lineY");
        // The table is stored 30 mm high and needs 8 + 7 * 5 = 43 mm, so the line at 60 mm goes
        // down by 13 mm. In whole pixels the parts are rounded singly: 1417 for the line, 520 less
        // for header against stored height, 7 * 118 = 826 more for the rows, which makes 1723.
        QTest::newRow("7 entities") << 7 << 1723;
        // With no rows just the 8 mm header is left, 22 mm less than stored, so the line moves up:
        // 1417 - 520 = 897.
        QTest::newRow("none") << 0 << 897;
        // As many entities as stored `rows` means no change. The line stays at 60 mm although
        // header and rows need 8 + 3 * 5 = 23 mm of the 30 stored: the spare 7 mm are kept.
        QTest::newRow("3 entities, as stored") << 3 << Px(60);
    }
    void autoRowTablesMoveWhatStandsBelow()
    {
        QFETCH(int, entities);
        QFETCH(int, lineY);
        XPrintJob job;
        XTestPrintedEntity printed(entities);
        // The line precedes the table in the item list, so the move has to reach items listed
        // before the table that causes it, going by position on the page. Its red tells it from
        // the table's rules, which are given no colour.
        AddItem(job.printTemplate, 0, QString(), {{"x", 10}, {"y", 60}, {"endX", 150}, {"endY", 60}, {"lineSize", 0.5},
                                                  {"lineStyle", 1}, {"lineColor", "#ff0000"}});
        AddItem(job.printTemplate, 2, "rows", {{"x", 10}, {"y", 20}, {"width", 100}, {"height", 30}, {"headerHeight", 8},
                                               {"rowHeight", 5}, {"rows", 3}, {"autoRow", true}, {"gridlineWidth", 0.3},
                                               {"gridlineStyle", 1},
                                               {"columns", QVariantMap{{"name", Column("Name", 50, 0)}}}});
        // One page in all three cases: an auto-row table grows instead of paging, and an empty
        // list still prints its page.
        QCOMPARE(job.Print(&printed, 1), 1);
        bool found = false;
        for (const XRecordingPaintDevice::Line& line : job.device->lines) {
            if (line.pen.color() == QColor("#ff0000")) {
                QCOMPARE(int(line.line.y1()), lineY);
                QCOMPARE(int(line.line.y2()), lineY);
                found = true;
            }
        }
        // Without this flag a print that lost the red line would pass, as the comparisons in the
        // loop would never run.
        QVERIFY(found);
        // One rule per printed row, none for rows that have no entity.
        for (int r = 0; r < 8; ++r)
            QCOMPARE(job.HorizontalLinesAt(Px(20) + Px(8) + Px(5) * r), r < entities ? 1 : 0);
    }

    // Without `autoRow` the table keeps its stored shape: all five rows are ruled although two
    // entities exist, and the other three stay blank.
    void fixedRowsAreRuledAndHiddenColumnsTakeNoRoom()
    {
        XPrintJob job;
        XTestPrintedEntity printed(2);
        static_cast<XTestPrintedEntity*>(printed.rows.at(0))->values.insert("code", "A-1");
        static_cast<XTestPrintedEntity*>(printed.rows.at(1))->values.insert("code", "B-2");
        // The hidden column sorts first, so if it took any room "Code" would start 30 mm further
        // right.
        const QVariantMap columns{{"secret", Column("Hidden", 30, 0, true)}, {"code", Column("Code", 40, 1)},
                                  {"name", Column("Name", 50, 2)}};
        // The box fits exactly what is shown: 40 + 50 mm for the two visible columns, and 8 + 5 *
        // 5 = 33 mm for header and rows.
        AddItem(job.printTemplate, 2, "rows", {{"x", 10}, {"y", 20}, {"width", 90}, {"height", 33}, {"headerHeight", 8},
                                               {"rowHeight", 5}, {"rows", 5}, {"gridlineWidth", 0.3}, {"gridlineStyle", 1},
                                               {"columns", columns}});
        QCOMPARE(job.Print(&printed, 1), 1);
        for (int r = 0; r < 5; ++r)
            QCOMPARE(job.HorizontalLinesAt(Px(20) + Px(8) + Px(5) * r), 1);
        // Vertical rules: at the left edge (the first shown column is not the first key) and after "Code".
        QList<int> verticals;
        for (const XRecordingPaintDevice::Line& line : job.device->lines) {
            if (line.line.x1() == line.line.x2())
                verticals << int(line.line.x1());
        }
        // Sorted because the places of the rules matter here, not the order in which they were
        // drawn.
        std::sort(verticals.begin(), verticals.end());
        QCOMPARE(verticals, (QList<int>{Px(10), Px(10) + Px(40)}));
        QStringList texts = job.device->Texts();
        // Header first, then row by row, with no "Hidden" among the captions. "1" and "2" are the
        // names the test rows answer with by themselves; just the codes were put in above.
        QCOMPARE(texts, (QStringList{"Code", "Name", "A-1", "1", "B-2", "2"}));
        const XRecordingPaintDevice::Text* header = job.device->FindText("Code");
        QVERIFY(header->position.x() >= Px(10) && header->position.x() < Px(50));
    }

    void cellsPrintMoneyDatesAndDecimals_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("printed");
        // A key ending in `_int64` holds hundredths: 12345 prints as 123.45.
        QTest::newRow("money") << "money_int64" << QVariant(qint64(12345)) << "123.45";
        // Large enough that a default number format with six significant digits would turn it into
        // an exponent, 1.23457e+06.
        QTest::newRow("money in millions") << "money_int64" << QVariant(qint64(123456789)) << "1234567.89";
        // 2147483653 is 6 above the largest 32-bit signed integer, so a detour through int would
        // print a wrong, negative amount.
        QTest::newRow("money beyond 32 bits") << "money_int64" << QVariant(qint64(2147483653)) << "21474836.53";
        // The same key rule applies when the value arrives as a plain int: 250 / 100 is 2.5, with
        // no padding to 2.50.
        QTest::newRow("money held as int") << "paid_int64" << QVariant(int(250)) << "2.5";
        QTest::newRow("double") << "rate" << QVariant(2.50) << "2.5";
        QTest::newRow("double rounded") << "rate" << QVariant(1.23456) << "1.23";
        // The time of day, 14:07, is dropped from the cell.
        QTest::newRow("createtime") << "createtime" << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 7))) << "2024-03-05";
        QTest::newRow("text") << "remark" << QVariant("as stored") << "as stored";
    }
    void cellsPrintMoneyDatesAndDecimals()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, printed);
        XPrintJob job;
        XTestPrintedEntity entity(1);
        // `rows` holds base entity pointers; the cast reaches the map from which a test row
        // answers its properties.
        static_cast<XTestPrintedEntity*>(entity.rows.first())->values.insert(key, value);
        AddItem(job.printTemplate, 2, "rows", {{"x", 0}, {"y", 0}, {"width", 200}, {"height", 20}, {"headerHeight", 8},
                                               {"rowHeight", 8}, {"rows", 1},
                                               {"columns", QVariantMap{{key, Column("H", 150, 0)}}}});
        QCOMPARE(job.Print(&entity, 1), 1);
        QCOMPARE(job.device->Texts(), (QStringList{"H", printed}));
    }

    void pieSharesFollowTheValues_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QVariantList>("scales");
        QTest::addColumn<QVariantList>("spans");
        // The shares come from the values: 1 of 4 is 90 degrees, 2 of 4 is 180. The stored scales
        // contradict them deliberately, as they would give 216, 72 and 72.
        QTest::newRow("1, 1, 2") << QVariantList{1, 1, 2} << QVariantList{0.6, 0.2, 0.2} << QVariantList{90, 90, 180};
        // A total of 0 cannot be divided by, so the stored scales are used: 0.5, 0.3 and 0.2 of
        // 360 degrees are 180, 108 and 72.
        QTest::newRow("all zero keeps the stored shares")
            << QVariantList{0, 0, 0} << QVariantList{0.5, 0.3, 0.2} << QVariantList{180, 108, 72};
    }
    void pieSharesFollowTheValues()
    {
        QFETCH(QVariantList, values);
        QFETCH(QVariantList, scales);
        QFETCH(QVariantList, spans);
        XPrintJob job;
        XTestPrintedEntity entity;
        QVariantMap slices;
        for (int i = 0; i < values.size(); ++i)
            slices.insert(QStringLiteral("s%1").arg(i), QVariantMap{{"value", values.at(i)}, {"scale", scales.at(i)},
                                                                    {"color", "#00ff00"}, {"sort", i}});
        AddItem(job.printTemplate, 5, QString(), {{"x", 10}, {"y", 10}, {"width", 120}, {"height", 100},
                                                  {"pieChartData", slices}, {"isDrawPercentage", true}});
        QCOMPARE(job.Print(&entity, 1), 1);
        // Compared before the loop, which indexes the recorded pies by the expected count.
        QCOMPARE(job.device->pies.size(), spans.size());
        for (int i = 0; i < spans.size(); ++i)
            QVERIFY2(qAbs(job.device->pies.at(i).spanDegrees - spans.at(i).toDouble()) < 0.5,
                     qPrintable(QString::number(job.device->pies.at(i).spanDegrees)));
    }

    // Every picture keeps its aspect ratio, as large as its box allows and centred in it: the
    // 40 x 30 photo in a 50 x 25 mm box fills its height, the 16 x 8 cell pictures their width.
    void imagesAreFittedAndCentredInTheirBoxes()
    {
        XPrintJob job;
        XTestPrintedEntity entity(2);
        // One picture is held as a QPixmap and the others as QImage, so both kinds of value have
        // to be printable.
        entity.values.insert("photo", QPixmap(40, 30));
        for (XBaseEntity* row : entity.rows)
            static_cast<XTestPrintedEntity*>(row)->values.insert("pictureimg", QImage(16, 8, QImage::Format_RGB32));
        AddItem(job.printTemplate, 6, "photo", {{"x", 10}, {"y", 20}, {"width", 50}, {"height", 25}});
        AddItem(job.printTemplate, 3, "rows", {{"x", 0}, {"y", 100}, {"width", 100}, {"height", 40}, {"rowCount", 1},
                                               {"colCount", 2},
                                               {"rows", QVariantMap{{"pictureimg", QVariantMap{{"sort", 0}}},
                                                                    {"name", QVariantMap{{"sort", 1}}}}}});
        QCOMPARE(job.Print(&entity, 1), 1);
        // One photo and two cells, recorded in the order of the items; the indexes below rely on
        // that.
        QCOMPARE(job.device->pixmaps.size(), 3);
        const auto near = [](const QRectF& a, const QRectF& b) {
            return qAbs(a.left() - b.left()) < 0.01 && qAbs(a.top() - b.top()) < 0.01 && qAbs(a.width() - b.width()) < 0.01
                && qAbs(a.height() - b.height()) < 0.01;
        };
        const auto text = [](const QRectF& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
        };
        // The height is the limit: 25 * 40 / 30 is about 33.3 mm, which fits into the 50 mm width.
        // The remaining 16.7 mm are split evenly between left and right.
        const double photoWidth = Px(25) * 40.0 / 30.0;
        const QRectF photo(Px(10) + (Px(50) - photoWidth) / 2, Px(20), photoWidth, Px(25));
        QVERIFY2(near(job.device->pixmaps.at(0).target, photo), qPrintable(text(job.device->pixmaps.at(0).target)));
        // `size` is that of the picture handed to the device, not of its target: the picture goes
        // over in its own pixels and is not resampled first.
        QCOMPARE(job.device->pixmaps.at(0).size, QSize(40, 30));
        // Image-table cells: the picture's box is the cell less one text line; the name under it.
        const int cellWidth = Px(100) / 2;
        // A cell is 50 mm wide, and 40 mm high less 5.29 mm for the name. Here the width is the
        // limit: 50 * 8 / 16 = 25 mm of height fits into 34.71 mm, and the rest is split above and
        // below.
        const int boxHeight = int(Px(40) - Px(5.29));
        const double pictureHeight = cellWidth * 8.0 / 16.0;
        const double top = Px(100) + (boxHeight - pictureHeight) / 2;
        QVERIFY2(near(job.device->pixmaps.at(1).target, QRectF(0, top, cellWidth, pictureHeight)),
                 qPrintable(text(job.device->pixmaps.at(1).target)));
        QVERIFY2(near(job.device->pixmaps.at(2).target, QRectF(cellWidth, top, cellWidth, pictureHeight)),
                 qPrintable(text(job.device->pixmaps.at(2).target)));
        QCOMPARE(job.device->pixmaps.at(2).size, QSize(16, 8));
        QVERIFY(job.device->FindText("2"));
    }

    void pagesAreClampedAndNeedABoundEntity()
    {
        XPrintJob job;
        XTestPrintedEntity printed(2);
        AddItem(job.printTemplate, 2, "rows", {{"x", 10}, {"y", 100}, {"width", 100}, {"height", 20}, {"rows", 1},
                                               {"headerHeight", 8}, {"rowHeight", 5},
                                               {"columns", QVariantMap{{"name", Column("N", 50, 0)}}},
                                               {"pagingPtId", job.printTemplate.GetId()}});
        job.enterprise.GetPrintTemplateList().append(job.printTemplate.Clone());
        // Page 0 is taken as the first page. Two entities at one row a page make 2 pages.
        QCOMPARE(job.Print(&printed, 0), 2);
        QCOMPARE(job.device->Texts(), (QStringList{"N", "1"}));
        // Beyond the end the last page is drawn. This reuses the renderer filled by the Print
        // above.
        job.Draw(99);
        QCOMPARE(job.device->Texts(), (QStringList{"N", "2"}));
        // Without an entity the fill still succeeds, hence 0 and not -1, and drawing page 1 then
        // leaves the device empty.
        QCOMPARE(job.Print(nullptr, 1), 0);
        QVERIFY(job.device->texts.isEmpty() && job.device->lines.isEmpty() && job.device->rects.isEmpty());
    }

    // Items marked deleted stay in a template until its next save (the designer's 恢复默认 and its
    // canvas deletions leave them there): they print nowhere, in a print or a preview, on the first
    // page or a continuation, and a deleted table takes no rows from a live one bound to the same
    // list, so it adds no page.
    void itemsMarkedDeletedPrintNowhere()
    {
        XPrintJob job;
        XTestPrintedEntity printed(3);
        const QString self = job.printTemplate.GetId();
        // The deleted table stands before the live one and is bound to the same list, so if it
        // still took rows it would swallow entity 1 and "Kept" would start at 2.
        AddItem(job.printTemplate, 2, "rows", {{"x", 10}, {"y", 20}, {"width", 100}, {"height", 20}, {"rows", 1},
                                               {"headerHeight", 8}, {"rowHeight", 5}, {"pagingPtId", self},
                                               {"columns", QVariantMap{{"name", Column("Gone", 50, 0)}}}})
            ->SetEntityDel();
        AddItem(job.printTemplate, 1, QString(), {{"x", 10}, {"y", 10}, {"width", 80}, {"height", 8}}, "gone text")
            ->SetEntityDel();
        AddItem(job.printTemplate, 1, QString(), {{"x", 10}, {"y", 40}, {"width", 80}, {"height", 8}}, "kept text");
        AddItem(job.printTemplate, 2, "rows", {{"x", 10}, {"y", 60}, {"width", 100}, {"height", 40}, {"rows", 5},
                                               {"headerHeight", 8}, {"rowHeight", 5}, {"pagingPtId", self},
                                               {"columns", QVariantMap{{"name", Column("Kept", 50, 0)}}}});
        // The enterprise's copy continues the pages, deleted items and all.
        job.enterprise.GetPrintTemplateList().append(job.printTemplate.Clone());
        QCOMPARE(job.Print(&printed, 1), 1);
        QCOMPARE(job.device->Texts(), (QStringList{"kept text", "Kept", "1", "2", "3"}));
        QCOMPARE(job.Print(&printed, 1, true), 1);
        // A preview is not filled, so the live table shows its header and no rows.
        QCOMPARE(job.device->Texts(), (QStringList{"kept text", "Kept"}));

        // A continuation page leaves out the items deleted on its template, too.
        XTestPrintedEntity more(7);
        // Five rows fit on the first page, which leaves 6 and 7 for the second. That page is drawn
        // from the enterprise's copy, whose deleted items must be skipped as well.
        QCOMPARE(job.Print(&more, 2), 2);
        QCOMPARE(job.device->Texts(), (QStringList{"kept text", "Kept", "6", "7"}));
    }

    void printCommandCopiesTheStoredTemplateOrTheDefaultLayout()
    {
        XEnterpriseEntity enterprise;
        auto* stored = new XPrintTemplateEntity(enterprise.GetId(), QStringLiteral("stored"));
        stored->SetType(7);
        AddItem(*stored, 1, QString(), {{"x", 10}, {"y", 10}, {"width", 80}, {"height", 10}}, "stored text");
        enterprise.GetPrintTemplateList().append(stored);
        qav::entity::produce::XProcessDrawEntity drawing;

        std::unique_ptr<XPrintTemplateEntity> copy(
            XTemplatePrint::CreateBoundTemplate(&enterprise, stored->GetId(), 7, &drawing));
        // The result is a separate object under the same id, and its items are copied too. Binding
        // or filling it therefore leaves the stored template alone.
        QVERIFY(copy.get() != stored);
        QCOMPARE(copy->GetId(), stored->GetId());
        QCOMPARE(copy->GetBaseEntity(), &drawing);
        QCOMPARE(copy->GetItemList().size(), 1);
        QCOMPARE(copy->GetItemList().first()->GetContent(), QStringLiteral("stored text"));
        QVERIFY(copy->GetItemList().first() != stored->GetItemList().first());

        // No such template (or none chosen): the drawing's default layout, of the asked type.
        for (const QString& id : {QString(), XBaseEntity::GetNewId()}) {
            std::unique_ptr<XPrintTemplateEntity> made(XTemplatePrint::CreateBoundTemplate(&enterprise, id, 7, &drawing));
            QCOMPARE(made->GetType(), 7);
            QCOMPARE(made->GetBaseEntity(), &drawing);
            // The stored template has a single item, so more than one shows that the layout was
            // built and not copied from it.
            QVERIFY(made->GetItemList().size() > 1);
            QCOMPARE(made->GetPrintDirectionToEnum(), QPageLayout::Landscape);
        }
        // Asking for a layout has no side effect: no default is added to the enterprise's list,
        // and the stored template keeps its one item.
        QCOMPARE(enterprise.GetPrintTemplateList().size(), 1);
        QCOMPARE(stored->GetItemList().size(), 1);
    }

    void hostileItemJsonDrawsBounded_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("json");
        // An upper limit for the recorded lines, not an exact count.
        QTest::addColumn<int>("maxLines");
        // Cell sizes are box size divided by count, so a count of 0 must be caught before the
        // division.
        QTest::newRow("image table colCount 0") << 3 << R"({"rowCount":{"value":2},"colCount":{"value":0},"width":{"value":50},"height":{"value":50},"gridlineWidth":{"value":1},"gridlineStyle":{"value":1}})" << 0;
        QTest::newRow("image table rowCount 0") << 3 << R"({"rowCount":{"value":0},"colCount":{"value":3},"width":{"value":50},"height":{"value":50},"borderWidth":{"value":1},"borderStyle":{"value":1}})" << 0;
        QTest::newRow("image table counts negative") << 3 << R"({"rowCount":{"value":-4},"colCount":{"value":-4}})" << 0;
        // 65536 * 65536 is 2^32, which becomes 0 in 32 bits, so a limit on the product alone would
        // let it through. The 2 * 999 allowed lines are the inner rules of a 1000 by 1000 grid.
        QTest::newRow("image table counts whose product wraps") << 3 << R"({"rowCount":{"value":65536},"colCount":{"value":65536},"width":{"value":100},"height":{"value":100},"gridlineWidth":{"value":0.1},"gridlineStyle":{"value":1}})" << 2 * 999;
        // 3000000000 does not fit into a signed 32-bit int, so the count has to be limited however
        // it is read.
        QTest::newRow("table rows in the billions") << 2 << R"({"rows":{"value":3000000000},"rowHeight":{"value":1},"width":{"value":100},"gridlineWidth":{"value":0.1},"gridlineStyle":{"value":1}})" << 1000;
        // Type -1 puts one item of every type from 0 to 6 into the same template; the limit of 8
        // lines covers all of them together.
        QTest::newRow("missing keys, every type") << -1 << "{}" << 8;
        QTest::newRow("negative sizes") << 2 << R"({"width":{"value":-50},"height":{"value":-9},"headerHeight":{"value":-8},"rowHeight":{"value":-5},"rows":{"value":3},"borderWidth":{"value":-2},"gridlineWidth":{"value":-1}})" << 0;
        // Converting a double this large to int is undefined in C++, so such lengths have to be
        // limited before they become pixels.
        QTest::newRow("lengths beyond any page") << 0 << R"({"x":{"value":1e308},"y":{"value":-1e308},"endX":{"value":1e300},"lineSize":{"value":1e300}})" << 1;
        QTest::newRow("colours and fonts that do not parse") << 1 << R"({"width":{"value":50},"height":{"value":10},"fontColor":{"value":"not a colour"},"backgroundColor":{"value":7},"borderColor":{"value":[1]},"borderWidth":{"value":1},"borderStyle":{"value":42},"font":{"value":{"family":5,"pointSize":1e9,"weight":-3}}})" << 0;
        // Text where numbers belong, and a slice that is no object at all.
        QTest::newRow("pie with junk slices") << 5 << R"({"width":{"value":50},"height":{"value":50},"pieChartData":{"value":{"a":{"value":"x","scale":"y","color":3},"b":7}}})" << 20;
        QTest::newRow("table columns of junk") << 2 << R"({"width":{"value":50},"height":{"value":30},"rows":{"value":1},"columns":{"value":{"a":5,"b":{"width":"wide","hidden":"no"}}}})" << 0;
    }
    void hostileItemJsonDrawsBounded()
    {
        QFETCH(int, type);
        QFETCH(QString, json);
        QFETCH(int, maxLines);
        XPrintJob job;
        XTestPrintedEntity printed(3);
        for (int t = 0; t <= 6; ++t) {
            if (type >= 0 && t != type)
                continue;
            auto* item = new XPrintWidgetEntity("rows", QString(), QStringLiteral("x"), t);
            // The JSON goes in as raw text instead of through AddItem, so that wrong types and
            // missing keys reach the parser as written.
            item->SetPropertyText(json);
            job.printTemplate.AppendItem(item);
        }
        // Measured apart from the line count, because a loop over a huge count can run for ages
        // and still draw little.
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(job.Print(&printed, 1), 1);
        QVERIFY2(timer.elapsed() < 10000, "a hostile count kept the renderer busy");
        QVERIFY2(job.device->lines.size() <= maxLines, qPrintable(QString::number(job.device->lines.size())));
    }
};

// Returns qExec's result, 0 when every test passed, so a caller can add up several suites.
int RunXTemplatePrintTests(int argc, char** argv)
{
    TestXTemplatePrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_template_print.moc"
