// The project settlement form: pages per job (19 rows on a job's first page, 21 on the next),
// page numbers through all jobs, the job header with its totals, processing-drawing rows grouped
// by size, a job name holding "%remark%", and a project id that names no project.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_language.h"
#include "ui/print/x_project_settlement_print.h"
#include "x_print_test_support.h"
#include "x_test_support.h"
#include <QtTest>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::ui::print::XProjectSettlementPrint;

namespace {

// A door/window of `count` pieces (its window type not symmetric) with its evaluated size and area.
XDoorWindowEntity* DoorWindow(const QString& code, int count, double unitArea, const QString& specs = QStringLiteral("1500*1200"))
{
    auto* windowType = new XWindowTypeEntity(QStringLiteral("e1"), QStringLiteral("s1"), QStringLiteral("W"), code);
    windowType->SetIsSymmetric(false);
    auto* doorWindow = new XDoorWindowEntity();
    doorWindow->SetWindowTypeEntity(windowType);
    doorWindow->SetRightSymmetricAmound(count);
    doorWindow->SetCode(code);
    doorWindow->SetSpecsFormula(specs);
    doorWindow->SetUnitArea(unitArea);
    doorWindow->SetPosition(QStringLiteral("P-") + code);
    return doorWindow;
}

XEngineeringEntity* AddJob(XProjectEntity& project, const QString& name, int doorWindows, const QString& remark = QString())
{
    auto* job = new XEngineeringEntity(QStringLiteral("e1"), project.GetId(), name, remark);
    for (int i = 1; i <= doorWindows; ++i)
        job->AppendDoorWindow(DoorWindow(QStringLiteral("%1-%2").arg(name).arg(i), 1, 1.0));
    project.AppendEngineering(job);
    return job;
}

int Pages(XProjectSettlementPrint& form)
{
    XInfo info;
    return form.InitData(info) ? form.GetSumPage() : -1;
}

} // namespace

class TestProjectSettlementPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { XLanguage::LANGUAGE_TYPE = 0; }

    void pagesOfAJob_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("19") << 19 << 1;
        QTest::newRow("20") << 20 << 2;
        QTest::newRow("40") << 40 << 2;
        QTest::newRow("41") << 41 << 3;
    }
    // Every row is printed once: rows 1…19 on the job's first page, then 21 a page.
    void pagesOfAJob()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        XProjectEntity project(QStringLiteral("e1"), QStringLiteral("Harbour"));
        AddJob(project, QStringLiteral("J"), rows);
        XProjectSettlementPrint form(project.GetId());
        form.SetProjectEntity(true, &project);
        QCOMPARE(Pages(form), pages);
        QStringList printed;
        for (int p = 1; p <= pages; ++p) {
            const auto page = qav::test::RecordPage(form, p);
            for (const QString& text : page->texts)
                if (text.startsWith(QStringLiteral("J-")))
                    printed << text;
            QVERIFY(page->texts.contains(XLanguage::Tr(597).arg(pages).arg(p)));
            QCOMPARE(page->texts.contains(QStringLiteral("摘要")), p == 1);
            QVERIFY(page->texts.contains(QStringLiteral("实例代号")));
        }
        QStringList expected;
        for (int i = 1; i <= rows; ++i)
            expected << QStringLiteral("J-%1").arg(i);
        QCOMPARE(printed, expected);
    }

    // Jobs of 2 and 1 pages: page 3 is the second job's first page, "共3页，第3页"; page 0 draws
    // page 1 and page 9 the last. The header carries name, remark and both totals.
    void pagesThroughAllJobs()
    {
        XProjectEntity project(QStringLiteral("e1"), QStringLiteral("Harbour"));
        AddJob(project, QStringLiteral("North"), 25, QStringLiteral("first phase"));
        XEngineeringEntity* south = AddJob(project, QStringLiteral("South%remark%wing"), 0, QStringLiteral("late"));
        south->AppendDoorWindow(DoorWindow(QStringLiteral("S1"), 2, 1.25));
        south->AppendDoorWindow(DoorWindow(QStringLiteral("S2"), 1, 0.5));
        XProjectSettlementPrint form(project.GetId());
        form.SetProjectEntity(true, &project);
        QCOMPARE(Pages(form), 3);
        QCOMPARE(qav::test::PrintToPdf(form, qav::test::ScreenshotPath(QStringLiteral("project_settlement.pdf"))), 3);
        const auto third = qav::test::RecordPage(form, 3);
        for (const QString& text : {QStringLiteral("共3页，第3页"), QStringLiteral("项目结算表"), QStringLiteral("Harbour"),
                                    QStringLiteral("South%remark%wing"), QStringLiteral("late"), QStringLiteral("3"),
                                    QStringLiteral("总面积(m²)"), QStringLiteral("总樘数(樘)"), QStringLiteral("S1"),
                                    QStringLiteral("1.25"), QStringLiteral("2.5"), QStringLiteral("P-S1")})
            QVERIFY2(third->texts.contains(text), qPrintable(text + QStringLiteral(" in ") + third->texts.join('|')));
        QVERIFY(!third->texts.contains(QStringLiteral("wing")));
        // A remark line starts at the cell's left edge.
        const auto* remark = third->device.FindText(QStringLiteral("late"));
        const QRectF body = form.GetBodyRect();
        QVERIFY(qAbs(remark->position.x() - (body.left() + body.width() * 20 / 272)) < body.width() / 272 * 2);
        QCOMPARE(qav::test::RecordPage(form, 0)->texts, qav::test::RecordPage(form, 1)->texts);
        QCOMPARE(qav::test::RecordPage(form, 9)->texts, third->texts);
        // The second page of the first job: its rows 20…25 after the headings, no header block.
        const auto second = qav::test::RecordPage(form, 2);
        QVERIFY(second->texts.contains(QStringLiteral("North-20")));
        QVERIFY(!second->texts.contains(QStringLiteral("North-19")));
        QVERIFY(!second->texts.contains(QStringLiteral("first phase")));
        QVERIFY(second->texts.contains(QStringLiteral("共3页，第2页")));
    }

    // Processing-drawing mode: drawings A, B, A with counts 2, 1, 3 make rows A 5 (the first A's
    // unit area) and B 1.
    void processDrawingsGroupBySize()
    {
        XProjectEntity project(QStringLiteral("e1"), QStringLiteral("Harbour"));
        XEngineeringEntity* job = AddJob(project, QStringLiteral("J"), 0);
        XDoorWindowEntity* doorWindow = DoorWindow(QStringLiteral("D1"), 6, 2.0);
        job->AppendDoorWindow(doorWindow);
        auto* batch = new qav::entity::produce::XBatchEntity(QStringLiteral("e1"), project.GetId(), QStringLiteral("B1"));
        const QList<QPair<QString, int>> drawings{{"A", 2}, {"B", 1}, {"A", 3}};
        double area = 1.1;
        for (const auto& drawn : drawings) {
            auto* drawing = new qav::entity::produce::XProcessDrawEntity(QStringLiteral("e1"), batch->GetId(),
                                                                         doorWindow->GetId(), drawn.first);
            drawing->SetDoorWindowEntity(DoorWindow(QStringLiteral("D1"), 1, 0));
            drawing->SetRightSymmetricAmound(drawn.second);
            drawing->SetSpecsFormulaResult(drawn.first);
            drawing->SetUnitArea(area);
            area += 1.0;
            batch->AppendProcessDraw(drawing);
        }
        project.AppendBatch(batch);
        XProjectSettlementPrint form(project.GetId());
        form.SetProjectEntity(false, &project);
        QCOMPARE(Pages(form), 1);
        QVERIFY(form.GetUseProcessDrawArea());
        const auto& rows = form.GetJobList().first().rows;
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).value(1).toString(), QStringLiteral("A"));
        QCOMPARE(rows.at(0).value(2).toInt(), 5);
        QCOMPARE(rows.at(0).value(3).toDouble(), 1.1);
        QCOMPARE(rows.at(1).value(1).toString(), QStringLiteral("B"));
        QCOMPARE(rows.at(1).value(2).toInt(), 1);
        const auto page = qav::test::RecordPage(form, 1);
        QVERIFY(page->texts.contains(QStringLiteral("6"))); // count total
        QVERIFY(page->texts.contains(QStringLiteral("7.6"))); // 5 × 1.1 + 1 × 2.1
        QVERIFY(page->texts.contains(QStringLiteral("5.5")));
    }

    // A project without jobs has no pages and draws nothing; an id that names no project stops
    // with "未查询到项目信息".
    void emptyOrUnknownProject()
    {
        XProjectEntity project(QStringLiteral("e1"), QStringLiteral("Harbour"));
        XProjectSettlementPrint form(project.GetId());
        form.SetProjectEntity(true, &project);
        QCOMPARE(Pages(form), 0);
        QVERIFY(qav::test::RecordPage(form, 1)->texts.isEmpty());
        XProjectSettlementPrint unknown{QString()};
        XInfo info;
        QVERIFY(!unknown.InitData(info));
        QCOMPARE(info.GetInfo(), XLanguage::Tr(10073));
    }
};

int RunXProjectSettlementPrintTests(int argc, char** argv)
{
    TestProjectSettlementPrint test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_project_settlement_print.moc"
