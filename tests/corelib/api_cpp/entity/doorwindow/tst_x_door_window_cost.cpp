// The unit cost analysis of a door/window instance on a small real window type: material prices per
// stock bar, per metre and per m², the four kinds of cost item as the project sets them, the pie
// chart, progress, repeated runs and every reason the analysis stops.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include <QCoreApplication>
#include <QVector4D>
#include <QSignalSpy>
#include <QtTest>

using namespace qav::core;
using namespace qav::entity::customer;
using namespace qav::entity::doorwindow;
using namespace qav::entity::produce;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;

namespace {

// An enterprise with one series (priced 200 per m² in the project), a bar and a sheet material
// chosen for it, and a project with one job holding the analysed instance: a window type of the
// series whose unit area is 1.5 m². A second job with a 3 m² instance makes the project's area
// differ from the job's.
struct World
{
    XEnterpriseEntity enterprise;
    XSeriesEntity* series = new XSeriesEntity();
    XProjectEntity* project = new XProjectEntity(enterprise.GetId(), QStringLiteral("Tower"));
    XEngineeringEntity* job = new XEngineeringEntity(enterprise.GetId(), project->GetId(), QStringLiteral("B1"));
    XDoorWindowEntity* doorWindow = new XDoorWindowEntity();
    XWindowTypeEntity* windowType = new XWindowTypeEntity();
    XProjectMaterialEntity* barChoice = nullptr;
    XProjectMaterialEntity* sheetChoice = nullptr;
    QString types[2];

    World()
    {
        enterprise.AppendSeries(series);
        enterprise.AppendProject(project);
        project->AppendEngineering(job);
        project->SetProjectUnitPriceList({new XProjectUnitPriceEntity(project->GetId(), series->GetId(), 200)});
        for (int kind = 0; kind < 2; ++kind) {
            auto* type = new XMaterialTypeEntity();
            type->SetType(kind);
            types[kind] = type->GetId();
            enterprise.AppendMaterialType(type);
            auto* material = new XMaterialEntity();
            material->SetTypeId(type->GetId());
            enterprise.AppendMaterial(material);
            auto* choice = new XProjectMaterialEntity();
            choice->SetMaterialId(material->GetId());
            choice->SetSeriesId(series->GetId());
            project->AppendProjectMaterial(choice);
            (kind == 0 ? barChoice : sheetChoice) = choice;
        }
        windowType->SetSeriesId(series->GetId());
        windowType->SetIsSymmetric(false);
        doorWindow->SetWindowTypeEntity(windowType);
        doorWindow->SetUnitArea(1.5);
        job->AppendDoorWindow(doorWindow);
        auto* other = new XEngineeringEntity(enterprise.GetId(), project->GetId(), QStringLiteral("B2"));
        auto* big = new XDoorWindowEntity();
        big->SetWindowTypeEntity(new XWindowTypeEntity());
        big->GetWindowTypeEntity()->SetIsSymmetric(false);
        big->SetUnitArea(3);
        other->AppendDoorWindow(big);
        project->AppendEngineering(other);
    }

    XLineMaterialEntity* AddBar(double length, int amount)
    {
        auto* bar = new XLineMaterialEntity(windowType->GetId(), types[0], QStringLiteral("bar"));
        bar->SetLength(length);
        bar->SetAmound(amount);
        windowType->AppendSub(bar);
        return bar;
    }
    // A rectangular pane: its area comes from its outline.
    // A rectangular pane over an outline of length x width, cut to the outline's size unless its
    // own length and width are set.
    XSlabMaterialEntity* AddSheet(double length, double width)
    {
        auto* sheet = new XSlabMaterialEntity(windowType->GetId(), types[1], QStringLiteral("glass"));
        XInfo info;
        sheet->SetPropertyVal(QStringLiteral("pointList"),
                              QVariant::fromValue(QVector<QVector4D>{{0, 0, 0, 0}, {float(length), 0, 0, 0},
                                                                     {float(length), float(width), 0, 0},
                                                                     {0, float(width), 0, 0}}),
                              info);
        windowType->AppendSub(sheet);
        return sheet;
    }
    XCurrencyCostEntity* AddCost(const QString& name, int type, double value)
    {
        auto* cost = new XCurrencyCostEntity(enterprise.GetId(), name, value, QString(), type);
        enterprise.AppendCurrencyCost(cost);
        return cost;
    }
    bool Run(XInfo& info)
    {
        doorWindow->BeginUnitCostAnalysis(info);
        return info.GetIsFunResult();
    }
};

QStringList PieTitles(const XDoorWindowEntity& doorWindow)
{
    QStringList titles;
    for (const auto& slice : doorWindow.GetUcaPieChart())
        titles << slice.title;
    return titles;
}

} // namespace

class TestDoorWindowCost : public QObject
{
    Q_OBJECT

private slots:
    // Material cost of one piece by material kind; a symmetric window type with 1 left and 1 right
    // piece lists the materials twice and halves the sum again.
    void materialCost_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("optimised");
        QTest::addColumn<bool>("symmetric");
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("clearance");
        QTest::newRow("bar priced per stock bar") << 0 << true << false << 31.5 << 0.0;
        QTest::newRow("bar priced per metre") << 0 << false << false << 189.0 << 0.0;
        QTest::newRow("sheet per square metre") << 1 << false << false << 120.0 << 0.0;
        // A pane cut 3 short of its 1000 x 1200 region on every side costs its cut 994 x 1194.
        QTest::newRow("sheet at its cut size") << 1 << false << false << 118.6836 << 3.0;
        QTest::newRow("symmetric 1 + 1") << 0 << false << true << 189.0 << 0.0;
    }
    void materialCost()
    {
        QFETCH(int, kind);
        QFETCH(bool, optimised);
        QFETCH(bool, symmetric);
        QFETCH(double, cost);
        QFETCH(double, clearance);
        World w;
        w.windowType->SetIsSymmetric(symmetric);
        w.doorWindow->SetAmound(symmetric ? 1 : 0).SetRightSymmetricAmound(1);
        if (kind == 0) {
            w.AddBar(1500, 2);
            w.barChoice->SetUnitPrice(60).SetLoss(0.05);
            w.barChoice->SetDefOptimizeLength(6000).SetIsOptimizeLine(optimised);
        } else {
            XSlabMaterialEntity* sheet = w.AddSheet(1000, 1200);
            if (clearance > 0)
                sheet->SetLength(1000 - 2 * clearance).SetWidth(1200 - 2 * clearance);
            w.sheetChoice->SetUnitPrice(100).SetLoss(0);
        }
        XInfo info;
        QVERIFY2(w.Run(info), qPrintable(info.GetInfo()));
        QCOMPARE(w.doorWindow->GetUcaMaterialTable().size(), 1);
        QVERIFY2(qFuzzyCompare(w.doorWindow->GetUcaMaterialCost(), cost),
                 qPrintable(QString::number(w.doorWindow->GetUcaMaterialCost()) + QLatin1Char(' ')
                            + QString::number(w.doorWindow->GetUcaMaterialTable().first()->GetSlabArea())));
        const XMaterialEntity* material = w.doorWindow->GetUcaMaterialTable().first();
        QCOMPARE(material->GetRightAndLeftAmound(), kind == 0 ? 2 * (symmetric ? 2 : 1) : 1);
        QVERIFY(qFuzzyCompare(material->GetCalculationPrice(), cost * (symmetric ? 2 : 1)));
        QVERIFY(qFuzzyCompare(w.doorWindow->GetUnitTotalCost(), cost));
        QCOMPARE(w.doorWindow->GetUnitTotalPrice(), 300.0);
        QVERIFY(qFuzzyCompare(w.doorWindow->GetUcaProfit(), 300.0 - cost));

        // What a print template reads of the material is what the view's row of it says: the
        // figures of one piece, whose amount with loss is the pie's material cost.
        QList<XUnitCostAnalysisMaterialTableRow> rows;
        XMaterialEntity::GetUnitCostAnalysisTableList(w.enterprise.GetMaterialBrandList(), w.enterprise.GetMaterialTypeList(),
                                                      w.doorWindow->GetUcaMaterialTable(), rows,
                                                      w.doorWindow->GetAmoundByWindowType());
        QCOMPARE(rows.size(), 1);
        QVERIFY(qFuzzyCompare(rows.first().moneyWithRate, cost));
        XMaterialEntity* printed = w.doorWindow->GetUcaMaterialTable().first();
        const auto named = [&](const char* name) {
            XInfo asked;
            asked.AppendParam(QStringLiteral("enterprise"), QVariant::fromValue<QObject*>(&w.enterprise));
            printed->GetProperty(QString::fromLatin1(name), asked);
            return asked.GetParamsMap().value(QStringLiteral("value")).toDouble();
        };
        QCOMPARE(named("ucaAmound"), rows.first().amount);
        QCOMPARE(named("ucaPrice"), rows.first().money);
        QCOMPARE(named("ucaSubtotal"), rows.first().moneyWithRate);
    }

    // The four charging units on a 1.5 m² piece: job area 1.5, project area 4.5, unit price 200.
    void costItemKinds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("share");
        QTest::newRow("per m²") << 0 << 10.0 << 15.0 << "5%";
        QTest::newRow("per job") << 1 << 10.0 << 10.0 << "3.33%";
        QTest::newRow("per project") << 2 << 10.0 << 10.0 / 3 << "1.11%";
        QTest::newRow("proportion") << 3 << 0.1 << 30.0 << "10%";
    }
    void costItemKinds()
    {
        QFETCH(int, type);
        QFETCH(double, value);
        QFETCH(double, price);
        QFETCH(QString, share);
        World w;
        XCurrencyCostEntity* item = w.AddCost(QStringLiteral("labour"), type, value);
        XInfo info;
        QVERIFY2(w.Run(info), qPrintable(info.GetInfo()));
        QCOMPARE(w.doorWindow->GetPTotalArea(), 4.5);
        QCOMPARE(w.doorWindow->GetETotalArea(), 1.5);
        QCOMPARE(w.doorWindow->GetPcTable().size(), 1);
        const XProjectCostEntity* row = w.doorWindow->GetPcTable().first();
        QVERIFY(qFuzzyCompare(row->GetCurPrice(), price));
        QCOMPARE(row->GetProportion(), share);
        QCOMPARE(row->GetCurrencyCostId(), item->GetId());
        QCOMPARE(row->GetSeriesId(), type == 0 ? w.series->GetId() : NULL_STRING);
        QVERIFY(row->GetCurrencyCostEntity() && row->GetCurrencyCostEntity() != item);
        QVERIFY(qFuzzyCompare(w.doorWindow->GetUnitTotalCost(), price));
    }

    // The project's rows: a closed one drops its item everywhere, an open one of the series
    // supplies its value, a per-m² row of another series is passed over for the item's own value.
    // The pie reads material, profit, then the items in enterprise order; a second run repeats it.
    void projectRowsAndPie()
    {
        World w;
        XCurrencyCostEntity* closed = w.AddCost(QStringLiteral("closed"), 1, 50);
        XCurrencyCostEntity* overridden = w.AddCost(QStringLiteral("overridden"), 0, 10);
        XCurrencyCostEntity* otherSeries = w.AddCost(QStringLiteral("other series"), 0, 4);
        auto* off = new XProjectCostEntity(closed->GetId(), w.project->GetId(), 50);
        off->SetIsOpen(false);
        w.project->SetProjectCostList({off, new XProjectCostEntity(overridden->GetId(), w.project->GetId(), w.series->GetId(), 20),
                                       new XProjectCostEntity(otherSeries->GetId(), w.project->GetId(), QStringLiteral("s9"), 99)});
        for (int run = 0; run < 2; ++run) {
            XInfo info;
            QVERIFY2(w.Run(info), qPrintable(info.GetInfo()));
            QCOMPARE(PieTitles(*w.doorWindow), (QStringList{XLanguage::Tr(104), XLanguage::Tr(915),
                                                            QStringLiteral("overridden"), QStringLiteral("other series")}));
            QCOMPARE(w.doorWindow->GetPcTable().size(), 2);
            QCOMPARE(w.doorWindow->GetPcTable().at(0)->GetCurPrice(), 30.0);
            QCOMPARE(w.doorWindow->GetPcTable().at(1)->GetCurPrice(), 6.0);
            QCOMPARE(w.doorWindow->GetPcTable().at(1)->GetSeriesId(), w.series->GetId());
            QCOMPARE(w.doorWindow->GetUnitTotalCost(), 36.0);
            QCOMPARE(w.doorWindow->GetUcaProfit(), 264.0);
            QCOMPARE(w.doorWindow->GetUcaPieChart().at(1).value, 264.0);
        }
    }

    // Progress runs from bStep to eStep under the task id; without a task id nothing is sent.
    void progress()
    {
        World w;
        QSignalSpy spy(w.doorWindow, &XDoorWindowEntity::SendInitProgress);
        XInfo info;
        info.AppendParam(QStringLiteral("taskId"), QStringLiteral("T1"));
        info.AppendParam(QStringLiteral("bStep"), 20);
        info.AppendParam(QStringLiteral("eStep"), 80);
        QVERIFY2(w.Run(info), qPrintable(info.GetInfo()));
        QList<int> steps;
        for (const QList<QVariant>& signal : qAsConst(spy)) {
            QCOMPARE(signal.at(0).toString(), QStringLiteral("T1"));
            QCOMPARE(signal.at(1).toString(), QStringLiteral("单实例成本分析"));
            steps << signal.at(2).toInt();
        }
        QCOMPARE(steps, (QList<int>{26, 38, 80}));
        QVERIFY(info.GetParamByBool(QStringLiteral("isPm")));
        spy.clear();
        XInfo quiet;
        QVERIFY(w.Run(quiet));
        QCOMPARE(spy.count(), 0);
    }

    // A piece without area has no selling price: its shares read "0%".
    void zeroSellingPriceShare()
    {
        World w;
        w.doorWindow->SetUnitArea(0);
        w.job->AppendDoorWindow([] {
            auto* other = new XDoorWindowEntity();
            other->SetWindowTypeEntity(new XWindowTypeEntity());
            other->GetWindowTypeEntity()->SetIsSymmetric(false);
            other->SetUnitArea(2);
            return other;
        }());
        w.AddCost(QStringLiteral("labour"), 1, 10);
        XInfo info;
        QVERIFY2(w.Run(info), qPrintable(info.GetInfo()));
        QCOMPARE(w.doorWindow->GetUnitTotalPrice(), 0.0);
        QCOMPARE(w.doorWindow->GetPcTable().first()->GetProportion(), QStringLiteral("0%"));
    }

    // Each reason to stop, with its text and message type; the function result stays false.
    void failures_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::newRow("no project") << 0 << "未配置项目实体" << 0;
        QTest::newRow("no window type") << 1 << "未配置模型实体" << 0;
        QTest::newRow("real quantity 0") << 2 << "当前实例数量小于等于0" << 3;
        QTest::newRow("project area below 0.01") << 3 << "当前项目总面积小于等于0" << 3;
        QTest::newRow("no engineering") << 4 << "未配置工程实体" << 0;
        QTest::newRow("job area 0") << 5 << "当前工程总面积小于等于0" << 3;
        QTest::newRow("no enterprise") << 6 << "未配置企业实体" << 0;
        QTest::newRow("series unknown") << 7 << "未配置系列实体" << 0;
        QTest::newRow("no unit price") << 8 << "当前实例所属系列在项目中未配置价格" << 0;
    }
    void failures()
    {
        QFETCH(int, fault);
        QFETCH(QString, text);
        QFETCH(int, type);
        World w;
        XBatchEntity batch;
        XProcessDrawEntity drawing;
        switch (fault) {
        case 0:
            w.job->SetParentProject(nullptr);
            break;
        case 1:
            w.doorWindow->SetWindowTypeEntity(nullptr);
            break;
        case 2:
            w.doorWindow->SetRightSymmetricAmound(0);
            break;
        case 3:
            w.project->GetEngineeringList().last()->GetDoorWindowList().first()->SetUnitArea(0);
            w.doorWindow->SetUnitArea(0.005);
            break;
        case 4:
            // The project comes through a process drawing of a batch; no job is linked.
            batch.SetParentProject(w.project);
            drawing.SetParentBatch(&batch);
            w.doorWindow->SetParentEngineering(nullptr);
            w.doorWindow->SetParentProcessDraw(&drawing);
            break;
        case 5:
            w.doorWindow->SetUnitArea(0);
            break;
        case 6:
            w.project->SetEnterpriseEntity(nullptr);
            break;
        case 7:
            w.windowType->SetSeriesId(QStringLiteral("s9"));
            break;
        case 8:
            // Neither a project price nor a price of the series itself.
            w.project->SetProjectUnitPriceList({});
            w.series->SetUnitPrice(0);
            break;
        }
        XInfo info;
        info.AppendParam(QStringLiteral("taskId"), QStringLiteral("T1"));
        QVERIFY(!w.Run(info));
        QCOMPARE(info.GetInfo(), text);
        QCOMPARE(int(info.GetType()), type);
        w.doorWindow->SetParentProcessDraw(nullptr);
        // The job's list still owns the instance; put the job back where the test took it away.
        w.job->SetParentProject(w.project);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestDoorWindowCost test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_door_window_cost.moc"
