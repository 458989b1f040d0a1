// The project cost analysis form: cost rules per item type, pie entries, page counts, the series
// table, and the enterprise's series prices left as they were.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_format_tool.h"
#include "x_print_test_support.h"
#include "x_test_support.h"
#include "ui/print/x_project_cost_analysis_print.h"
#include <QPainter>
#include <QSet>
#include <QtTest>
#include <memory>

using namespace qav::core;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XSeriesEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::produce::XCurrencyCostEntity;
using qav::entity::produce::XProjectCostEntity;
using qav::entity::produce::XProjectUnitPriceEntity;
using qav::ui::custom::XPieChart;
using qav::ui::print::XProjectCostAnalysisPrint;

namespace {

// An enterprise with series and cost items, and a project whose jobs each hold one door/window.
struct XCostProject
{
    // Only the id links the project to the enterprise here; Print() later hands the enterprise
    // itself to the form.
    XCostProject() : project(enterprise.GetId(), QStringLiteral("Harbour")) {}
    // The fixture deletes the plans itself. A form from Print() is given the addresses of the
    // project and the enterprise, so declare the fixture before the form: locals die in reverse
    // order and the form goes first.
    ~XCostProject() { qDeleteAll(plans); }

    // The price is the enterprise's own price per m². A project unit price for the same series id
    // takes precedence over it.
    XSeriesEntity* AddSeries(const QString& name, double price)
    {
        auto* series = new XSeriesEntity(enterprise.GetId(), QString(), name);
        series->SetUnitPrice(price);
        enterprise.GetSeriesList().append(series);
        return series;
    }
    // The type decides how the value reaches a job: XCCE_PROJECT is divided among the jobs,
    // XCCE_ENGINEERING is charged in full to each job, XCCE_AREA is multiplied by the job's m²,
    // and XCCE_PROPORTION is a fraction of the job's contract sum. Names need not be unique.
    XCurrencyCostEntity* AddCost(const QString& name, double value, int type)
    {
        auto* cost = new XCurrencyCostEntity(enterprise.GetId(), name, value, QString(), type);
        enterprise.GetCurrencyCostList().append(cost);
        return cost;
    }
    // A job with `area` m² of the series.
    XEngineeringEntity* AddJob(const QString& name, const QString& seriesId, double area)
    {
        auto* job = new XEngineeringEntity(enterprise.GetId(), project.GetId(), name);
        // The series is referred to by id alone and is not looked up here, so a test can pass an
        // id the enterprise does not have.
        auto* windowType = new XWindowTypeEntity(enterprise.GetId(), seriesId, QStringLiteral("W"), QStringLiteral("C1"));
        windowType->SetIsSymmetric(false); // one piece: the right-hand amount alone
        auto* doorWindow = new XDoorWindowEntity();
        doorWindow->SetWindowTypeEntity(windowType);
        // One piece makes the job's area equal to `area`, so its contract sum is simply `area`
        // times the series price.
        doorWindow->SetRightSymmetricAmound(1);
        doorWindow->SetUnitArea(area);
        job->AppendDoorWindow(doorWindow);
        project.AppendEngineering(job);
        return job;
    }
    // The plan finds its job by id, and its cost is amount times unit price: 4 at 25 add 100 to
    // the job's 物品 entry.
    void AddPlan(const XEngineeringEntity* job, double amount, double unitPrice)
    {
        auto* plan = new XMaterialPlanEntity();
        plan->SetEngineeringId(job->GetId());
        plan->SetAmound(amount);
        plan->SetUnitPrice(unitPrice);
        plans.append(plan);
    }
    // Builds a form and runs its InitData, so jobs, costs, plans and prices must be in the fixture
    // before this call. Each call returns a new form that evaluates the project afresh.
    std::unique_ptr<XProjectCostAnalysisPrint> Print()
    {
        auto print = std::make_unique<XProjectCostAnalysisPrint>(&project, plans);
        print->SetEnterprise(&enterprise);
        XInfo info;
        // A null result means InitData failed; check the pointer before using the form.
        if (!print->InitData(info))
            return nullptr;
        // The printer is a temporary that lives only for this statement. It sets the page
        // geometry, and the tests that draw directly then pass a null printer to Draw.
        print->InitPageParam(qav::test::A4Landscape600().get());
        return print;
    }

    // Must stay declared before `project`: members are initialised in declaration order, and the
    // constructor reads the enterprise's id to build the project.
    XEnterpriseEntity enterprise;
    XProjectEntity project;
    QList<XMaterialPlanEntity*> plans; // owned
};

// Page `page` of the form on the recording device.
void DrawPage(XProjectCostAnalysisPrint& print, XRecordingPaintDevice& device, int page)
{
    // The painter ends when the function returns, so the caller reads the device after painting is
    // finished.
    QPainter painter(&device);
    print.Draw(nullptr, painter, page);
}

// "title=value" of every entry of a pie, values with two decimals.
QStringList Entries(const XPieChart* chart)
{
    QStringList entries;
    // Entries keep the chart's order, so comparing the list checks the order as well as the
    // values. A value below half a cent still shows its title, as in "最小=0.00".
    for (const XPieChart::XPieChartData& entry : chart->GetData())
        entries << entry.title + QLatin1Char('=') + QString::number(entry.value, 'f', 2);
    return entries;
}

} // namespace

class TestXProjectCostAnalysisPrint : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row. The language is static state,
    // and the expected texts are the ones of language 0.
    void init() { XLanguage::LANGUAGE_TYPE = 0; }

    void projectCostsAreSpreadOverTheJobs()
    {
        XCostProject fixture;
        XSeriesEntity* series = fixture.AddSeries("S60", 100);
        fixture.AddCost("安装费", 900, XCCE_PROJECT);
        fixture.AddCost("运输费", 50, XCCE_ENGINEERING);
        fixture.AddCost("运输费", 25, XCCE_ENGINEERING); // same name: one entry with the sum
        XCurrencyCostEntity* off = fixture.AddCost("关闭", 70, XCCE_ENGINEERING);
        // The project's own entry for this cost, matched by the cost's id, is switched off below,
        // so 关闭 appears in no pie although the enterprise still lists it.
        fixture.project.GetProjectCostList().append(new XProjectCostEntity(off->GetId(), fixture.project.GetId(), 70));
        fixture.project.GetProjectCostList().last()->SetIsOpen(false);
        // The next two costs straddle the limit for an entry: 0.00005 is dropped, while 0.0001 is
        // kept even though it prints as 0.00.
        fixture.AddCost("极小", 0.00005, XCCE_ENGINEERING);
        fixture.AddCost("最小", 0.0001, XCCE_ENGINEERING);
        fixture.AddCost("面积费", 2, XCCE_AREA);
        fixture.AddCost("比例费", 0.1, XCCE_PROPORTION);
        for (const char* name : {"A", "B", "C"})
            fixture.AddJob(name, series->GetId(), 10);
        fixture.AddPlan(fixture.project.GetEngineeringList().at(0), 4, 25); // 100 of materials in job A

        auto print = fixture.Print();
        QVERIFY(print);
        QCOMPARE(print->GetEngineeringPieCharts().size(), 3);
        // Job A: contract 10 m² x 100 = 1000; costs 100 + 300 + 75 + 0.0001 + 20 + 100.
        QCOMPARE(Entries(print->GetEngineeringPieCharts().at(0)),
                 (QStringList{"物品=100.00", "安装费=300.00", "运输费=75.00", "最小=0.00", "面积费=20.00",
                              "比例费=100.00", "利润=405.00"}));
        // 安装费 stands at index 1 although job C has no plan, so the 物品 entry still comes first when
        // there are no materials.
        QCOMPARE(Entries(print->GetEngineeringPieCharts().at(2)).at(1), QStringLiteral("安装费=300.00"));
        // The project's pie puts the cost items first and 物品 after them, unlike the jobs' pies.
        // Per-job costs are summed over three jobs: 3 x 75 = 225, 3 x 20 = 60, 3 x 100 = 300. The
        // profit is 3000 - 1585.0003, rounded to 1415.00.
        QCOMPARE(Entries(print->GetProjectPieChart()),
                 (QStringList{"安装费=900.00", "运输费=225.00", "最小=0.00", "面积费=60.00", "比例费=300.00",
                              "物品=100.00", "利润=1415.00"}));
        QCOMPARE(print->GetContractTotal(), 3000.0);
        // The total keeps the three shares of 0.0001 that the two-decimal texts hide. The
        // tolerance allows for rounding in the sum of doubles.
        QVERIFY(qAbs(print->GetCostTotal() - 1585.0003) < 1e-9);
        QVERIFY(print->GetCostDetails().startsWith("安装费:900元,运输费:225元,"));
    }

    // Page 1 takes up to four jobs and each later page up to eight, so 13 jobs split into 4 + 8 +
    // 1. Without jobs the statistics page remains.
    void pagesHoldFourThenEightJobs_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("captionsOnLastPage");
        QTest::newRow("0") << 0 << 1 << 0;
        QTest::newRow("4") << 4 << 1 << 4;
        QTest::newRow("5") << 5 << 2 << 1;
        QTest::newRow("12") << 12 << 2 << 8;
        QTest::newRow("13") << 13 << 3 << 1;
    }
    void pagesHoldFourThenEightJobs()
    {
        QFETCH(int, jobs);
        QFETCH(int, pages);
        QFETCH(int, captionsOnLastPage);
        XCostProject fixture;
        XSeriesEntity* series = fixture.AddSeries("S60", 100);
        for (int i = 0; i < jobs; ++i)
            fixture.AddJob(QStringLiteral("J%1").arg(i), series->GetId(), 1);
        auto print = fixture.Print();
        QCOMPARE(print->GetSumPage(), pages);
        if (jobs == 0)
            QCOMPARE(Entries(print->GetProjectPieChart()), (QStringList{"物品=0.00", "利润=0.00"}));
        XRecordingPaintDevice device(7100, 5000, 600);
        QPainter painter(&device);
        // A page number beyond the count draws the last page, so 99 serves every row.
        print->Draw(nullptr, painter, 99); // the last page
        int captions = 0;
        // A job caption starts with the job's name, as in "J0总金额100". Requiring no colon leaves
        // out texts of the "title:value" kind, such as the slice labels.
        for (const QString& text : device.Texts())
            captions += text.startsWith('J') && text.contains(QStringLiteral("总金额")) && !text.contains(':') ? 1 : 0;
        QCOMPARE(captions, captionsOnLastPage);
        if (jobs == 0) {
            // Nothing sold and no area: the rate and the unit cost print 0 instead of dividing by 0.
            XRecordingPaintDevice first(7100, 5000, 600);
            // A device of its own, because the painter above is still active on the other one.
            QPainter firstPainter(&first);
            print->Draw(nullptr, firstPainter, 1);
            QVERIFY2(first.FindText(QStringLiteral("0%")), qPrintable(first.Texts().join('|')));
            QVERIFY(first.FindText(QStringLiteral("0元/㎡")));
            QVERIFY(first.FindText(QStringLiteral("物品:0元,利润:0元")));
        }
    }

    // Each text of the statistics page once and inside its panel: the cost details stay above the
    // rule that halves the page and left of the project chart, and a job's caption is not printed a
    // second time by its chart over the form's own.
    void statisticsPageTextsStayInTheirPanels()
    {
        XCostProject fixture;
        XSeriesEntity* series = fixture.AddSeries("S60", 100);
        // The contract sum is 48.6 x 100 = 4860. The plan below costs 12 x 118 = 1416, which
        // leaves a profit of 3444; the texts searched for further down follow from these.
        XEngineeringEntity* job = fixture.AddJob(QStringLiteral("工程1"), series->GetId(), 48.6);
        fixture.AddPlan(job, 12, 118);
        auto print = fixture.Print();
        QVERIFY(print);
        XRecordingPaintDevice device(7100, 5000, 600);
        DrawPage(*print, device, 1);

        int captions = 0;
        for (const QString& text : device.Texts())
            captions += text.startsWith(QStringLiteral("工程1总金额")) ? 1 : 0;
        QCOMPARE(captions, 1);
        QVERIFY2(device.FindText(QStringLiteral("工程1总金额4860")), qPrintable(device.Texts().join('|')));

        const QRectF& body = print->GetBodyRect();
        // The page is 22 rows high. The details panel runs from row 9 to the rule at row 11, half
        // the height.
        const double r = body.height() / 22;
        const XRecordingPaintDevice::Text* details = device.FindText(QStringLiteral("物品:1416元,利润:3444元"));
        QVERIFY2(details, qPrintable(device.Texts().join('|')));
        // A recorded position is the baseline, so the top of the text is the baseline less the
        // ascent. The metrics take the device to measure at its resolution.
        const double ascent = QFontMetricsF(details->font, &device).ascent();
        QVERIFY2(details->position.y() - ascent >= body.top() + 9 * r - 1, qPrintable(QString::number(details->position.y())));
        QVERIFY2(details->position.y() < body.top() + body.height() / 2,
                 qPrintable(QStringLiteral("baseline %1, rule %2").arg(details->position.y()).arg(body.top() + body.height() / 2)));
        QVERIFY(details->position.x() + details->width <= body.left() + body.width() / 3);
        // The job's chart fills the lower left cell; its slice labels stay inside that cell.
        for (const XRecordingPaintDevice::Text& text : device.texts) {
            // Only texts below the middle rule are checked. With one job, all of them belong to
            // the first of four cells across; the extra pixel allows for rounding.
            if (text.position.y() <= body.top() + body.height() / 2)
                continue;
            QVERIFY2(text.position.x() >= body.left() && text.position.x() + text.width <= body.left() + body.width() / 4 + 1,
                     qPrintable(QStringLiteral("%1 at %2..%3").arg(text.text).arg(text.position.x()).arg(text.position.x() + text.width)));
        }
    }

    // The project's pie and each job's pie colour an item alike, whatever order their entries
    // come in, and every slice label stands outside its pie, clear of every other label.
    void piesShareColoursAndKeepLabelsOffThePie()
    {
        XCostProject fixture;
        XSeriesEntity* series = fixture.AddSeries("S60", 100);
        fixture.AddCost("安装费", 900, XCCE_PROJECT);
        fixture.AddCost("运输费", 50, XCCE_ENGINEERING);
        fixture.AddCost("面积费", 2, XCCE_AREA);
        fixture.AddCost("辅料费", 0.02, XCCE_PROPORTION);
        XEngineeringEntity* first = fixture.AddJob(QStringLiteral("工程1"), series->GetId(), 48.6);
        XEngineeringEntity* second = fixture.AddJob(QStringLiteral("工程2"), series->GetId(), 12.5);
        fixture.AddPlan(first, 12, 118);
        fixture.AddPlan(second, 3, 118);
        auto print = fixture.Print();
        QVERIFY(print);
        XRecordingPaintDevice device(7100, 5000, 600);
        DrawPage(*print, device, 1);

        // The list must follow the drawing order, the project's pie first and then the jobs' pies,
        // because slices are matched to entries purely by position.
        QList<const XPieChart*> charts{print->GetProjectPieChart()};
        for (const XPieChart* chart : print->GetEngineeringPieCharts())
            charts.append(chart);
        QMap<QString, QColor> colours;
        // Runs on through all charts without a reset, since the device records the slices of the
        // whole page in one list.
        int slice = 0;
        for (const XPieChart* chart : charts) {
            // Starts empty for each chart, so labels are compared with the others of the same pie.
            QVector<QRectF> placed;
            for (const XPieChart::XPieChartData& entry : chart->GetData()) {
                QVERIFY(slice < device.pies.size());
                const XRecordingPaintDevice::Pie& pie = device.pies.at(slice++);
                const QColor drawn = pie.brush.color();
                // The first pie to show a title fixes its colour, and each later pie has to match
                // it.
                QVERIFY2(!colours.contains(entry.title) || colours.value(entry.title) == drawn,
                         qPrintable(entry.title + QStringLiteral(": ") + colours.value(entry.title).name()
                                    + QStringLiteral(" and ") + drawn.name()));
                colours.insert(entry.title, drawn);
                // The label of this slice nearest to this pie (the same text may stand by another).
                const QString label = entry.title + QLatin1Char(':') + XFormatTool::FormatDouble(entry.value, 2)
                    + QLatin1Char('(') + XFormatTool::FormatDouble(entry.ratio * 100, 2) + QStringLiteral("%)");
                const XRecordingPaintDevice::Text* text = nullptr;
                // Distance is measured from the start of the text's baseline, which is enough to
                // tell one pie's label from another's.
                for (const XRecordingPaintDevice::Text& candidate : device.texts)
                    if (candidate.text == label
                        && (!text || QLineF(candidate.position, pie.centre).length()
                                         < QLineF(text->position, pie.centre).length()))
                        text = &candidate;
                QVERIFY2(text, qPrintable(label + QStringLiteral(" among ") + device.Texts().join('|')));
                const QFontMetricsF metrics(text->font, &device);
                const QRectF box(text->position.x(), text->position.y() - metrics.ascent(), text->width,
                                 metrics.height());
                const double radius = pie.rect.width() / 2;
                // Clamping the centre into the box gives the box's point nearest to the pie. For a
                // centre at (300, 100) and a box spanning x 500 to 700 and y 80 to 120 that is
                // (500, 100), 200 away, so the radius must be below 200. A centre inside the box
                // gives distance 0 and fails.
                const QPointF nearest(qBound(box.left(), pie.centre.x(), box.right()),
                                      qBound(box.top(), pie.centre.y(), box.bottom()));
                QVERIFY2(QLineF(nearest, pie.centre).length() > radius,
                         qPrintable(label + QStringLiteral(" over its pie")));
                // The box is added only after this loop, so a label is never compared with itself.
                for (const QRectF& other : qAsConst(placed))
                    QVERIFY2(!other.intersects(box), qPrintable(label + QStringLiteral(" over another label")));
                placed.append(box);
            }
        }
        // Every recorded slice was matched to an entry; a surplus slice would mean the positions
        // above had drifted.
        QCOMPARE(slice, device.pies.size());
        // Makes sure there are enough different items for the comparison of colours below to mean
        // something.
        QVERIFY(colours.size() >= 5);
        QSet<QRgb> distinct;
        // Two items sharing a colour collapse into one element, which makes the set smaller than
        // the map.
        for (const QColor& colour : qAsConst(colours))
            distinct.insert(colour.rgb());
        QCOMPARE(distinct.size(), colours.size()); // and different items, different colours

        // Printed to PDF (kept as screenshots/cost_analysis-1.png), its text is searchable: "项目"
        // came out as "项⽬", a Kangxi radical sharing the glyph of 目.
        const QString pdf = qav::test::ScreenshotPath(QStringLiteral("cost_analysis.pdf"));
        QCOMPARE(qav::test::PrintToPdf(*print, pdf), 1);
        // Both tools read the file just written, so printing comes first. The output prefix is the
        // path without its four characters ".pdf".
        qav::test::Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                        pdf, pdf.left(pdf.size() - 4)});
        // The "-" sends the extracted text to standard output, where the helper can return it.
        const QString text = qav::test::Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("项目统计表")), qPrintable(text));
    }

    void seriesPricesOfTheEnterpriseStayAsTheyWere()
    {
        XCostProject fixture;
        XSeriesEntity* series = fixture.AddSeries("S60", 100);
        XEngineeringEntity* job = fixture.AddJob("A", series->GetId(), 2);
        fixture.AddJob("B", QStringLiteral("no-such-series"), 3);
        // This project charges 150 for the series where the enterprise's price is 100.
        fixture.project.GetProjectUnitPriceList().append(
            new XProjectUnitPriceEntity(fixture.project.GetId(), series->GetId(), 150));
        fixture.project.GetProjectUnitPriceList().append(
            new XProjectUnitPriceEntity(fixture.project.GetId(), QStringLiteral("no-such-series"), 80));
        fixture.AddCost("比例费", 0.5, XCCE_PROPORTION);
        auto print = fixture.Print();
        QVERIFY(print);
        // The project's price must stay in the form: the enterprise's entity is shared, and
        // writing 150 into it would alter the price other projects see.
        QCOMPARE(series->GetUnitPrice(), 100.0);
        // The project's price prints; an unknown series gets an empty name and its project price.
        QCOMPARE(print->GetSeriesRows().at(0), (QStringList{"S60", "150", "2", "300"}));
        QCOMPARE(print->GetSeriesRows().at(1), (QStringList{"", "80", "3", "240"}));
        // The total row adds areas and sums, 2 + 3 = 5 and 300 + 240 = 540, and leaves the price
        // empty.
        QCOMPARE(print->GetSeriesRows().at(2), (QStringList{"合计", "", "5", "540"}));
        // Job B sells 3 m² at 80, which is 240. Half goes to 比例费, and 120 remains as profit.
        QCOMPARE(Entries(print->GetEngineeringPieCharts().at(1)), (QStringList{"物品=0.00", "比例费=120.00", "利润=120.00"}));
        Q_UNUSED(job);
        // A second print of the same project shows the same prices: nothing was carried over.
        qDeleteAll(fixture.project.GetProjectUnitPriceList());
        // The list still holds the deleted pointers at this point, so it must be emptied before
        // the next form reads it.
        fixture.project.GetProjectUnitPriceList().clear();
        auto again = fixture.Print();
        // Without a project price the known series falls back to the enterprise's 100, while the
        // unknown one has nothing to fall back on and gets 0.
        QCOMPARE(again->GetSeriesRows().at(0).at(1), QStringLiteral("100"));
        QCOMPARE(again->GetSeriesRows().at(1).at(1), QStringLiteral("0"));
        XRecordingPaintDevice device(7100, 5000, 600);
        QPainter painter(&device);
        again->Draw(nullptr, painter, 1);
        QVERIFY(device.FindText(QStringLiteral("Harbour成本分析")));
        QVERIFY(device.FindText(QStringLiteral("项目统计表")));
    }
};

// Lets a caller run this class with its own arguments; the result is 0 when no test failed.
int RunXProjectCostAnalysisPrintTests(int argc, char** argv)
{
    TestXProjectCostAnalysisPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_project_cost_analysis_print.moc"
