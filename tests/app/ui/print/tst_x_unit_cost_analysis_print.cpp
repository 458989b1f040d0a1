// The unit cost analysis form on a door/window whose analysis ran on a small real window type:
// pages from the analysis's own cost entries, the cost box and pie, the material table's decimals
// on page 1 and later, a price of 0, and a door/window that is not in the project.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/other/x_language.h"
#include "ui/print/x_unit_cost_analysis_print.h"
#include "x_print_test_support.h"
#include "x_test_support.h"
#include <QtTest>

using namespace qav::entity::customer;
using namespace qav::entity::doorwindow;
using namespace qav::entity::produce;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::print::XUnitCostAnalysisPrint;

namespace {

// An enterprise with a series priced `price` per m² in the project, one job with the analysed
// 1.5 m² door/window, `materials` bar materials of their own types (each 1 m bar at 1 a metre),
// and `costs` general cost items of 10 per m².
struct XCostWorld
{
    XEnterpriseEntity enterprise;
    XSeriesEntity* series = new XSeriesEntity(QString(), QString(), QStringLiteral("S60"));
    XProjectEntity* project = new XProjectEntity(enterprise.GetId(), QStringLiteral("Tower"));
    XEngineeringEntity* job = new XEngineeringEntity(enterprise.GetId(), project->GetId(), QStringLiteral("B1"));
    XDoorWindowEntity* doorWindow = new XDoorWindowEntity();
    XWindowTypeEntity* windowType = new XWindowTypeEntity();

    XCostWorld(int materials, int costs, double price = 200, double barPrice = 1.0)
    {
        enterprise.AppendSeries(series);
        enterprise.AppendProject(project);
        project->AppendEngineering(job);
        project->SetProjectUnitPriceList({new XProjectUnitPriceEntity(project->GetId(), series->GetId(), price)});
        windowType->SetSeriesId(series->GetId());
        windowType->SetIsSymmetric(false);
        windowType->SetName(QStringLiteral("Casement"));
        doorWindow->SetWindowTypeEntity(windowType);
        doorWindow->SetUnitArea(1.5);
        doorWindow->SetRightSymmetricAmound(1);
        doorWindow->SetCode(QStringLiteral("C-01"));
        job->AppendDoorWindow(doorWindow);
        for (int i = 0; i < materials; ++i) {
            auto* type = new XMaterialTypeEntity();
            type->SetType(0);
            enterprise.AppendMaterialType(type);
            auto* material = new XMaterialEntity();
            material->SetTypeId(type->GetId());
            material->SetName(QStringLiteral("M%1").arg(i + 1));
            enterprise.AppendMaterial(material);
            auto* choice = new XProjectMaterialEntity();
            choice->SetMaterialId(material->GetId());
            choice->SetSeriesId(series->GetId());
            choice->SetUnitPrice(barPrice).SetLoss(0.05);
            project->AppendProjectMaterial(choice);
            auto* bar = new XLineMaterialEntity(windowType->GetId(), type->GetId(), QStringLiteral("bar"));
            bar->SetLength(1000);
            bar->SetAmound(1);
            windowType->AppendSub(bar);
        }
        for (int i = 0; i < costs; ++i)
            enterprise.AppendCurrencyCost(
                new XCurrencyCostEntity(enterprise.GetId(), QStringLiteral("cost%1").arg(i + 1), 10, QString(), 0));
    }
    bool Analyse()
    {
        XInfo info;
        doorWindow->BeginUnitCostAnalysis(info);
        return info.GetIsFunResult();
    }
};

} // namespace

class TestUnitCostAnalysisPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { XLanguage::LANGUAGE_TYPE = 0; }

    void pages_data()
    {
        QTest::addColumn<int>("materials");
        QTest::addColumn<int>("pages");
        QTest::newRow("15") << 15 << 1;
        QTest::newRow("16") << 16 << 2;
        QTest::newRow("37") << 37 << 2;
        QTest::newRow("38") << 38 << 3;
    }
    // Three cost entries: a box of 7 rows and 15 materials on page 1, 22 on each further page;
    // every material is printed once.
    void pages()
    {
        QFETCH(int, materials);
        QFETCH(int, pages);
        XCostWorld world(materials, 3);
        QVERIFY(world.Analyse());
        QCOMPARE(world.doorWindow->GetPcTable().size(), 3);
        XUnitCostAnalysisPrint form(world.doorWindow->GetId(), world.project);
        XInfo info;
        QVERIFY(form.InitData(info));
        QCOMPARE(form.GetCostBoxRows(), 7);
        QCOMPARE(form.GetFirstPageRows(), 15);
        QCOMPARE(form.GetMaterialRows().size(), materials);
        QCOMPARE(form.GetSumPage(), pages);
        QStringList printed;
        for (int p = 1; p <= pages; ++p) {
            const auto page = qav::test::RecordPage(form, p);
            for (const QString& text : page->texts)
                if (QRegularExpression(QStringLiteral("^M\\d+$")).match(text).hasMatch())
                    printed << text;
            QVERIFY(page->texts.contains(XLanguage::Tr(632)));
        }
        printed.sort();
        QStringList expected;
        for (int i = 1; i <= materials; ++i)
            expected << QStringLiteral("M%1").arg(i);
        expected.sort();
        QCOMPARE(printed, expected);
    }

    // Page 1: title, caption with the prices as money, master data, the cost box (profit,
    // materials, costs, total) with shares, and a pie of five slices; the amount of a material has
    // four decimals on page 1 and two later, the unit price four everywhere.
    void firstPageAndDecimals()
    {
        XCostWorld world(16, 3, 200, 12.34567);
        QVERIFY(world.Analyse());
        XUnitCostAnalysisPrint form(world.doorWindow->GetId(), world.project);
        XInfo info;
        QVERIFY(form.InitData(info));
        QCOMPARE(form.GetCaption(), QStringLiteral(" S60 Casement 200元/㎡  300元/樘"));
        QCOMPARE(qav::test::PrintToPdf(form, qav::test::ScreenshotPath(QStringLiteral("unit_cost_analysis.pdf"))), 2);
        const auto page = qav::test::RecordPage(form, 1);
        for (const QString& text : {QStringLiteral("实例成本分析表"), QStringLiteral("Tower"), QStringLiteral("B1"),
                                    QStringLiteral("C-01"), QStringLiteral("1.5㎡"), QStringLiteral("利润"),
                                    QStringLiteral("物品"), QStringLiteral("cost1"), QStringLiteral("10元/㎡"),
                                    QStringLiteral("15"), QStringLiteral("5%"), QStringLiteral("合计"), QStringLiteral("300"),
                                    QStringLiteral("12.3457"), QStringLiteral("2.0576"), QStringLiteral("0.05"),
                                    QStringLiteral("2.16")})
            QVERIFY2(page->texts.contains(text), qPrintable(text + QStringLiteral(" in ") + page->texts.join('|')));
        QCOMPARE(page->device.pies.size(), 5);
        // The instance's picture, rendered at the thumbnail size, keeps its proportions in the
        // 5 : 4 frame at the top left.
        QCOMPARE(page->device.pixmaps.size(), 1);
        const auto& picture = page->device.pixmaps.first();
        QVERIFY(!picture.size.isEmpty());
        QVERIFY2(qAbs(picture.target.width() / picture.target.height() - double(picture.size.width()) / picture.size.height())
                     < 0.001,
                 qPrintable(QStringLiteral("%1 x %2").arg(picture.target.width()).arg(picture.target.height())));
        const auto later = qav::test::RecordPage(form, 2);
        // A sixth of a 6000 mm stock bar at 12.34567: 2.0576 on page 1, 2.06 later.
        QVERIFY2(later->texts.contains(QStringLiteral("2.06")), qPrintable(later->texts.join('|')));
        QVERIFY(!later->texts.contains(QStringLiteral("2.0576")));
        QVERIFY(later->device.pies.isEmpty());
    }

    // A price of 0 leaves the shares empty (no "nan%") and draws no pie.
    void zeroPrice()
    {
        XCostWorld world(2, 1);
        world.doorWindow->SetUnitArea(0);
        auto* other = new XDoorWindowEntity();
        other->SetWindowTypeEntity(new XWindowTypeEntity());
        other->GetWindowTypeEntity()->SetIsSymmetric(false);
        other->SetUnitArea(2);
        world.job->AppendDoorWindow(other);
        QVERIFY(world.Analyse());
        QCOMPARE(world.doorWindow->GetUnitTotalPrice(), 0.0);
        XUnitCostAnalysisPrint form(world.doorWindow->GetId(), world.project);
        XInfo info;
        QVERIFY(form.InitData(info));
        const auto page = qav::test::RecordPage(form, 1);
        QVERIFY(page->device.pies.isEmpty());
        for (const QString& text : page->texts)
            QVERIFY2(!text.contains(QStringLiteral("nan")) && !text.contains(QStringLiteral("inf")), qPrintable(text));
        QVERIFY(page->texts.contains(QStringLiteral("合计")));
    }

    // Twenty cost entries: the box takes the page's rows, the budget stays 0 and every material
    // goes to the following pages. A door/window outside the project stops with 10169.
    void manyCostsAndUnknownDoorWindow()
    {
        XCostWorld world(3, 20);
        QVERIFY(world.Analyse());
        XUnitCostAnalysisPrint form(world.doorWindow->GetId(), world.project);
        XInfo info;
        QVERIFY(form.InitData(info));
        QCOMPARE(form.GetFirstPageRows(), 0);
        QCOMPARE(form.GetSumPage(), 2);
        QVERIFY(qav::test::RecordPage(form, 2)->texts.contains(QStringLiteral("M3")));
        XUnitCostAnalysisPrint unknown(QStringLiteral("none"), world.project);
        XInfo refused;
        QVERIFY(!unknown.InitData(refused));
        QCOMPARE(refused.GetInfo(), XLanguage::Tr(10169));
    }
};

int RunXUnitCostAnalysisPrintTests(int argc, char** argv)
{
    TestUnitCostAnalysisPrint test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_unit_cost_analysis_print.moc"
