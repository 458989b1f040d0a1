// The customer and project views on SQLite: page changes of the customer list over 100,000
// customers (time and statements of each), and the project statistics over 4,000 door/windows of
// 40 window types against the same 4,000 evaluations made directly. Prints the figures; never
// fails on them. Run under an X display or with QT_QPA_PLATFORM=offscreen.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/customer/x_customer_view.h"
#include "ui/view/project/x_create_project_view.h"
#include "x_application.h"
#include "x_bench_quick.h"
#include "x_test_database.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

using qav::core::XInfo;

namespace {

// The seeded rows, both views and the enterprise object in main use this one id, so the data
// belongs to the enterprise the views are set to.
const QString ENTERPRISE = QStringLiteral("e1");

// 100,000 customers written by plain multi-row inserts (the set-up is not what is measured).
bool SeedCustomers(const qav::test::XTestDatabase& db, int count)
{
    // One transaction spans all batches, so SQLite does not commit after each insert.
    db.Exec(QStringLiteral("BEGIN"));
    for (int start = 0; start < count; start += 500) {
        // One statement carries up to 500 rows; the last batch stops at count. The creation time
        // is i read as seconds of the day: i = 3725 gives 01:02:05. The hour wraps at 24, so i =
        // 86400 has the same time as i = 0, and customers beyond that repeat earlier times.
        QStringList rows;
        for (int i = start; i < std::min(count, start + 500); ++i)
            rows << QStringLiteral("('%1','2026-01-01 %2:%3:%4','c%5','%6','','','','','Null|*&Null')")
                        .arg(qav::core::XBaseEntity::GetNewId())
                        .arg(i / 3600 % 24, 2, 10, QLatin1Char('0'))
                        .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                        .arg(i % 60, 2, 10, QLatin1Char('0'))
                        .arg(i)
                        .arg(ENTERPRISE);
        // The column list follows the order of the values in the row template above; a change to
        // one needs the same change in the other.
        if (!db.Exec(QStringLiteral("INSERT INTO tb_customer (id, createtime, name, enterprise_id, address, contacts, "
                                    "contacts_info, remark, jxcClassify_id) VALUES ")
                     + rows.join(QLatin1Char(','))))
            return false;
    }
    return db.Exec(QStringLiteral("COMMIT"));
}

bool PagingBenchmark(const qav::test::XTestDatabase& db)
{
    const int count = qav::bench::Sized(100000, 500);
    if (!SeedCustomers(db, count)) {
        std::printf("customer paging: seeding failed\n");
        return false;
    }
    // The enterprise is set before InitUiAndData. The opening time covers that call alone, not the
    // construction of the view.
    qav::ui::view::XCustomerView view(nullptr);
    view.SetEnterpriseId(ENTERPRISE);
    XInfo info;
    QElapsedTimer timer;
    timer.start();
    view.InitUiAndData(info);
    std::printf("customer view, %d customers: open %lld ms (%d read ahead)\n", count, timer.elapsed(),
                int(view.GetCustomers().size()));
    qav::core::XPage& page = view.GetTable()->GetPage();
    // Rounds up so that a partly filled last page counts: 500 customers at 30 a page give 529 / 30
    // = 17 pages.
    const int pages = (count + page.GetNumPerPage() - 1) / page.GetNumPerPage();
    // The fixed seed gives the same sequence of pages on every run, which keeps runs comparable.
    std::mt19937 rng(7);
    QList<qint64> times;
    int maxStatements = 0;
    for (int i = 0; i < qav::bench::Sized(40, 4); ++i) {
        // Half the visits go to pages already read, as a user pages back and forth.
        const int target = i % 2 ? 1 + int(rng() % 3) : 1 + int(rng() % pages);
        // Only the page number is set here; the work happens in Paging, which is what the timer
        // covers. The counter is created anew for each visit, so its count belongs to one page
        // change.
        page.SetPageNum(target);
        qav::test::XStatementCounter statements;
        timer.restart();
        view.Paging();
        times << timer.elapsed();
        maxStatements = std::max(maxStatements, statements.GetCount());
    }
    // Sorting puts the median in the middle and the maximum at the end. With 40 visits the median
    // is element 20, the upper of the two middle values.
    std::sort(times.begin(), times.end());
    std::printf("customer page change: median %lld ms, max %lld ms (limit 200 ms), at most %d statements\n",
                times.at(times.size() / 2), times.last(), maxStatements);
    return true;
}

bool StatisticsBenchmark()
{
    const int types = qav::bench::Sized(40, 4), doorWindows = qav::bench::Sized(4000, 40);
    QString projectId;
    {
        // All seeding runs in this guard's scope, which closes before the project is read back.
        // After a failed save, stored stays false and the && chains skip the remaining saves.
        qav::core::XTransactionGuard guard;
        auto* project = new qav::entity::customer::XProjectEntity(ENTERPRISE, QStringLiteral("big"));
        projectId = project->GetId();
        XInfo info;
        bool stored = project->Save(info);
        delete project;
        QStringList typeIds;
        for (int t = 0; t < types; ++t) {
            qav::entity::doorwindow::XWindowTypeEntity windowType(ENTERPRISE, QString(), QStringLiteral("W%1").arg(t),
                                                                  QStringLiteral("C%1").arg(t));
            // Gives each window type a formula of its own, from 1.5*1 for the first to 1.5*40 for
            // the last.
            windowType.setProperty("area_formula", QStringLiteral("1.5*%1").arg(t + 1));
            stored = stored && windowType.Save(info);
            typeIds << windowType.GetId();
        }
        for (int j = 0; j < 10; ++j) {
            qav::entity::customer::XEngineeringEntity job(ENTERPRISE, projectId, QStringLiteral("E%1").arg(j));
            stored = stored && job.Save(info);
            // The door/windows are split evenly over the ten jobs, 400 each in a full run.
            for (int i = 0; i < doorWindows / 10; ++i) {
                qav::entity::doorwindow::XDoorWindowEntity doorWindow;
                // The window types are dealt out in turn: job 1, door/window 5 takes type 405 % 40
                // = 5. In a full run each type serves 100 door/windows.
                for (const auto& column : QList<QPair<const char*, QVariant>>{
                         {"enterprise_id", ENTERPRISE}, {"engineering_id", job.GetId()},
                         {"window_type_id", typeIds.at((j * 400 + i) % types)}, {"right_symmetric_amound", 1}})
                    doorWindow.setProperty(column.first, column.second);
                stored = stored && doorWindow.Save(info);
            }
        }
        // Commit is called only if every save succeeded, because || stops at the first true
        // operand.
        if (!stored || !guard.Commit()) {
            std::printf("project statistics: seeding failed: %s\n", qPrintable(info.GetInfo()));
            return false;
        }
    }
    auto& projects = qav::service::customer::XProjectService::GetService();
    qav::ui::view::XCreateProjectView view(projects.Get(projectId), nullptr);
    view.SetEnterpriseId(ENTERPRISE);
    XInfo info;
    // Opening the view happens before the timer starts, so the figure covers the statistics alone.
    view.InitUiAndData(info);
    QElapsedTimer timer;
    timer.start();
    // Calls the button's handler directly. The elapsed time is read as soon as it returns, so work
    // left to the event loop is not counted.
    view.BeginStatisticsBtnClicked();
    const qint64 statistics = timer.elapsed();

    // The same load, then the 4,000 evaluations directly.
    std::unique_ptr<qav::entity::customer::XProjectEntity> loaded(projects.Get(projectId));
    // The project is read again as an object separate from the one given to the view, and gets its
    // enterprise before its contents are loaded.
    loaded->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
    timer.restart();
    projects.QueryParam({loaded.get()}, qav::core::XBeanTool::InitLoadMap({"b", "pd", "pdp", "dw", "dwpv", "dwppv", "rms",
                                                                          "ams", "wt", "wtp", "pel", "subWt", "e", "edw"}));
    const qint64 load = timer.elapsed();
    // Restarted so that load and evaluation are measured apart; their sum is what the statistics
    // time is compared with.
    timer.restart();
    int evaluated = 0;
    for (const auto* job : loaded->GetEngineeringList())
        for (auto* doorWindow : job->GetDoorWindowList()) {
            // BeginProperty is called once per door/window, not once per window type, so a full
            // run makes 4,000 calls for 40 types. The result is not read afterwards; the loop only
            // measures time.
            XInfo result;
            result.SetIsFunResult(true);
            doorWindow->GetWindowTypeEntity()->BeginProperty(result);
            ++evaluated;
        }
    const qint64 direct = timer.elapsed();
    // With 1,100 ms for the statistics, 400 ms for the load and 600 ms for the evaluations the
    // ratio is 1.10. The times are whole milliseconds and can both be 0 in a reduced run, so the
    // division is guarded and 0.00 is printed instead.
    std::printf("project statistics, %d door/windows of %d window types: %lld ms; the same load %lld ms + %d direct "
                "evaluations %lld ms; ratio %.2f (limit 1.2)\n",
                doorWindows, types, statistics, load, evaluated, direct,
                load + direct > 0 ? double(statistics) / double(load + direct) : 0.0);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when it is constructed.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    qav::entity::customer::XEnterpriseEntity enterprise;
    enterprise.SetId(ENTERPRISE);
    // The application global points to an object on this stack frame. StatisticsBenchmark reads
    // it, so it is set before the benchmarks run.
    qav::X_APPLICATION.enterprise = &enterprise;
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_customer_views"),
                 {"XCustomerEntity", "XProjectEntity", "XJxcClassifyEntity", "XCollectionEntity", "XEngineeringEntity",
                  "XDoorWindowEntity", "XWindowTypeEntity", "XWindowTypeParamEntity", "XBatchEntity", "XProcessDrawEntity",
                  "XProcessDrawParamValueEntity", "XDoorWindowParamValueEntity", "XDoorWindowProposeParamValueEntity",
                  "XRepeatMaterialSelectEntity", "XAloneMaterialSelectEntity", "XSubWindowTypeEntity", "XUiConfigEntity",
                  "XLineMaterialEntity", "XSlabMaterialEntity", "XPartsMaterialEntity", "XGlueMaterialEntity",
                  "XPolylineEntity", "XPolylinePointEntity", "XPolylineSepEntity", "XSemiFinishedEntity", "XArcEntity",
                  "XCurveEntity", "XFlatOpeningFanEntity", "XRectangularEntity", "XStraightLineEntity", "XTagAngleEntity",
                  "XTagLineEntity", "XTagRadiusEntity"},
                 &why)) {
        std::printf("database: %s\n", qPrintable(why));
        return 1;
    }
    // The statistics run only if the paging benchmark could seed its data. Slow figures do not
    // change the exit code; a failure to seed does.
    const bool ran = PagingBenchmark(db) && StatisticsBenchmark();
    // Cleared before the enterprise goes out of scope, so the global does not keep a dangling
    // pointer.
    qav::X_APPLICATION.enterprise = nullptr;
    return ran ? 0 : 1;
}
