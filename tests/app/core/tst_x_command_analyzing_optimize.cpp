// Tests of the dispatcher's bar optimisation jobs in a real main window with real pools, on SQLite
// and on MariaDB: a stored window type places bars of two or three materials on an instance (and
// on a batch's drawing of it); the jobs turn them into optimisation records, optimise them on
// worker threads and store records and plan rows.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_table_changes.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_param_value_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_line_material_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_slab_material_service.h"
#include "api_cpp/service/doorwindow/x_window_type_param_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/produce/x_project_material_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/view/material/x_material_plan_view.h"
#include "ui/view/produce/x_optimize_view.h"
#include "ui/view/produce/x_project_cost_analysis_view.h"
#include "ui/view/produce/x_sheet_plan_view.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "x_dispatcher_test_support.h"
#include "x_full_disk.h"
#include "x_main_window_driver.h"
#include "x_test_cut.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_seed.h"
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <type_traits>

using qav::core::XCommandAnalyzing;
using qav::core::XInfo;
using qav::core::XLanguage;
using namespace qav::service;

namespace {

using qav::test::Add;

const QString BUSY = QStringLiteral("请等待生成物品计划完成，再继续操作!");
const QString SAVE_TITLE = QStringLiteral("保存工程物品计划");

// How the project chooses the bars: elongation range, threshold, and price per 6000 bar.
struct Choice
{
    double threshold = 0.0;
    int minElongate = 5000;
    int maxElongate = 7000;
};

} // namespace

class TstXCommandAnalyzingOptimize : public QObject
{
    Q_OBJECT

    // The SQLite database lies on a small disk of its own where the test may mount one (as root);
    // the disk goes after the database.
    qav::test::XFullDisk disk_;
    bool onSmallDisk_ = false;
    qav::test::XTestDatabase db_;
    QTemporaryDir root_;
    std::unique_ptr<qav::ui::XMainWindow> window_;
    XCommandAnalyzing* dispatcher_ = nullptr;
    QStringList types_;
    QStringList materials_;
    QMap<QString, QString> ids_;
    QString glassType_;

    QString Run(qav::core::XCommandOrigin origin, qav::core::XCommandType type, const QVariantMap& params = {})
    {
        qav::test::WaitPastCommandBuffer();
        return RunNow(origin, type, params);
    }
    // Without processing events first: queued completion handlers cannot run in between.
    QString RunNow(qav::core::XCommandOrigin origin, qav::core::XCommandType type, const QVariantMap& params = {})
    {
        return qav::test::RunCommandNow(dispatcher_, origin, type, params);
    }
    static void Grant(qav::core::XCommandType type) { qav::test::GrantCommand(type); }
    int Rows(const QString& table, const QString& where = QString()) const
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table
                          + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
            .toInt();
    }
    int PlanRows(const QString& where) const { return Rows(QStringLiteral("tb_material_plan"), where); }
    int Records(const QString& where = QString()) const
    {
        return Rows(produce::XOptimizeService::GetService().GetTableName(), where);
    }
    bool IsPlanViewOpen() const
    {
        for (auto* view : window_->GetViewDockwidget()->GetViewList())
            if (qobject_cast<qav::ui::view::XMaterialPlanView*>(view))
                return true;
        return false;
    }
    void CloseViews() { qav::test::CloseAddedViews(window_.get()); }
    // The program closed and started again on the same data root: a new main window and
    // dispatcher, nothing of the earlier window's commands or views kept.
    bool Restart()
    {
        CloseViews();
        window_.reset();
        qav::test::WaitPastCommandBuffer();
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        if (!window_->Init())
            return false;
        dispatcher_ = window_->GetCommandAnalyzing();
        window_->show();
        return dispatcher_ && QTest::qWaitForWindowExposed(window_.get());
    }
    // The command `kind` makes its plan: 104 the job's, 7 the cost analysis (the job's again), 217
    // the batch's; done once its plan is stored.
    bool MakePlan(int kind)
    {
        if (kind == 7)
            return RunCostAnalysis();
        const QVariantMap params{{"curEntityId", ids_[kind == 217 ? "batch" : "job"]}};
        return Run(1, kind, params).isEmpty() && QTest::qWaitFor([this] { return IsPlanViewOpen(); }, 20000);
    }
    // The open plan views, and the texts of every cell of the first one's table, row by row.
    QList<qav::ui::view::XMaterialPlanView*> PlanViews() const
    {
        QList<qav::ui::view::XMaterialPlanView*> views;
        for (auto* view : window_->GetViewDockwidget()->GetViewList())
            if (auto* plan = qobject_cast<qav::ui::view::XMaterialPlanView*>(view))
                views << plan;
        return views;
    }
    QStringList PlanTexts() const
    {
        const auto views = PlanViews();
        if (views.isEmpty() || !views.first()->GetTable())
            return {};
        auto* grid = views.first()->GetTable()->GetTableWidget();
        QStringList rows;
        for (int row = 0; row < grid->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid->columnCount(); ++column) {
                if (const QTableWidgetItem* item = grid->item(row, column))
                    cells << item->text();
                else if (QWidget* cell = grid->cellWidget(row, column))
                    for (const QLabel* label : cell->findChildren<QLabel*>())
                        cells << label->text();
            }
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // The database refuses every `statement` (INSERT or DELETE) on `table`, or no longer. SQLite
    // raises `how`: ABORT refuses the statement, ROLLBACK ends the whole transaction as a full
    // disk may.
    bool Refuse(const QString& statement, const QString& table, bool refuse, const QString& how = QStringLiteral("ABORT"))
    {
        const QString trigger = QStringLiteral("refuse_") + statement.toLower();
        if (!refuse)
            return db_.Exec(QStringLiteral("DROP TRIGGER ") + trigger);
        if (db_.GetIsMySql())
            return db_.Exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW "
                                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'")
                                .arg(trigger, statement, table));
        return db_.Exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(%4, 'refused'); END")
                            .arg(trigger, statement, table, how));
    }
    bool RefuseInserts(const QString& table, bool refuse) { return Refuse(QStringLiteral("INSERT"), table, refuse); }

    // Project "P" with job "J" (instance C1, 2 right-hand copies) and batch "B" (a drawing of C1,
    // 1 left and 2 right-hand). Its window type places three bars of each of the first `count`
    // materials: 1000.5, 1500 and 2200 mm. Each material is chosen at unit price 100 per 6000 bar.
    void Seed(int count, const Choice& choice)
    {
        ids_.clear();
        const QString series = Add(doorwindow::XSeriesService::GetService(), {{"enterprise_id", "e1"}, {"name", "S"}});
        const QString windowType = Add(doorwindow::XWindowTypeService::GetService(),
                                       {{"enterprise_id", "e1"}, {"series_id", series}, {"name", "W"}});
        ids_["project"] = Add(customer::XProjectService::GetService(), {{"enterprise_id", "e1"}, {"name", "P"}});
        for (int k = 0; k < count; ++k) {
            Add(produce::XProjectMaterialService::GetService(),
                {{"project_id", ids_["project"]}, {"material_id", materials_[k]}, {"series_id", series},
                 {"is_enable", true}, {"is_optimize_line", true}, {"def_optimize_length", 6000}, {"unit_price", 100},
                 {"optimize_threshold", choice.threshold}, {"optimize_min_elongate", choice.minElongate},
                 {"optimize_max_elongate", choice.maxElongate}});
            for (double length : {1000.5, 1500.0, 2200.0})
                Add(doorwindow::XLineMaterialService::GetService(),
                    {{"window_type_id", windowType}, {"material_type_id", types_[k]}, {"length", length},
                     {"amound", 1}, {"endpoint_type", 1}});
        }
        ids_["job"] = Add(customer::XEngineeringService::GetService(),
                          {{"enterprise_id", "e1"}, {"project_id", ids_["project"]}, {"name", "J"}, {"sort", 1}});
        const QString instance = Add(doorwindow::XDoorWindowService::GetService(),
                                     {{"enterprise_id", "e1"}, {"engineering_id", ids_["job"]},
                                      {"window_type_id", windowType}, {"code", "C1"}, {"name", "C1"},
                                      {"amound", 0}, {"right_symmetric_amound", 2}});
        ids_["batch"] = Add(produce::XBatchService::GetService(),
                            {{"enterprise_id", "e1"}, {"project_id", ids_["project"]}, {"name", "B"}, {"sort", 1}});
        Add(produce::XProcessDrawService::GetService(),
            {{"enterprise_id", "e1"}, {"batch_id", ids_["batch"]}, {"door_window_id", instance}, {"name", "D"},
             {"amound", 1}, {"right_symmetric_amound", 2}});
    }
    // Beside Seed's bars: window type "WG" of parameters W and H whose glass "G" (two panes, one
    // each side of a divider) is W/2-106 by H-126, the project's glass "mg" for it, and in job "J"
    // instances "G1" (W 1500) and "G2" (W 1800), 1500 high, one right-hand piece each: panes 644*1374 × 2 and
    // 794*1374 × 2. ids_ "wg", "g1", "g2", "w" (the parameter W).
    void SeedGlass()
    {
        const QString series = db_.Scalar(QStringLiteral("SELECT id FROM tb_series WHERE name='S'")).toString();
        qav::entity::doorwindow::XWindowTypeEntity formulas;
        formulas.AppendFormula(QStringLiteral("G.length=W/2-106"), false, 1);
        formulas.AppendFormula(QStringLiteral("G.width=H-126"), false, 2);
        formulas.InitListToFormula();
        ids_["wg"] = Add(doorwindow::XWindowTypeService::GetService(),
                         {{"enterprise_id", "e1"}, {"series_id", series}, {"name", "WG"}, {"formula", formulas.GetFormula()}});
        ids_["w"] = Add(doorwindow::XWindowTypeParamService::GetService(),
                        {{"window_type_id", ids_["wg"]}, {"name", "W"}, {"def_val", 1500.0}});
        const QString h = Add(doorwindow::XWindowTypeParamService::GetService(),
                              {{"window_type_id", ids_["wg"]}, {"name", "H"}, {"def_val", 1500.0}});
        Add(doorwindow::XSlabMaterialService::GetService(),
            {{"window_type_id", ids_["wg"]}, {"material_type_id", glassType_}, {"name", "G"}, {"amound", 2}});
        Add(produce::XProjectMaterialService::GetService(),
            {{"project_id", ids_["project"]}, {"material_id", QStringLiteral("mg")}, {"series_id", series},
             {"is_enable", true}, {"unit_price", 95}});
        int sort = 1;
        for (const auto& [code, width] : {std::pair<QString, double>{"G1", 1500}, {"G2", 1800}}) {
            const QString instance = Add(doorwindow::XDoorWindowService::GetService(),
                                         {{"enterprise_id", "e1"}, {"engineering_id", ids_["job"]},
                                          {"window_type_id", ids_["wg"]}, {"code", code}, {"name", code},
                                          {"amound", 0}, {"right_symmetric_amound", 1}, {"sort", ++sort}});
            ids_[code.toLower()] = instance;
            XInfo stored;
            qav::entity::doorwindow::XDoorWindowParamValueEntity w(instance, ids_["w"], width);
            qav::entity::doorwindow::XDoorWindowParamValueEntity high(instance, h, 1500);
            QVERIFY2(w.Save(stored) && high.Save(stored), qPrintable(stored.GetInfo()));
        }
    }
    qav::ui::view::XSheetPlanView* SheetPlan() const
    {
        for (auto* view : window_->GetViewDockwidget()->GetViewList())
            if (auto* plan = qobject_cast<qav::ui::view::XSheetPlanView*>(view))
                return plan;
        return nullptr;
    }
    // The pieces of the open sheet plan as "length*width×count", sorted.
    QStringList SheetPieces() const
    {
        QStringList pieces;
        if (auto* plan = SheetPlan())
            for (const auto* piece : plan->GetPieces())
                pieces << QStringLiteral("%1*%2×%3").arg(piece->GetLength()).arg(piece->GetWidth()).arg(piece->GetRightAmound());
        pieces.sort();
        return pieces;
    }
    // The job's plan row of the glass: 操作 → 板材明细, until the sheet plan is in front; the plan
    // is made (生成物品计划) first when no plan view is open.
    bool OpenSheetPlanFromThePlan()
    {
        if (!IsPlanViewOpen()
            && (!Run(1, 104, JobParams()).isEmpty() || !QTest::qWaitFor([this] { return IsPlanViewOpen(); }, 20000)))
            return false;
        const QString line = db_.Scalar(QStringLiteral("SELECT id FROM tb_material_plan WHERE engineering_id='%1' "
                                                       "AND material_id='mg'")
                                            .arg(ids_["job"]))
                                 .toString();
        if (line.isEmpty() || PlanViews().isEmpty())
            return false;
        qav::test::WaitPastCommandBuffer();
        emit PlanViews().first()->GetTable()->OperationBtnClicked(XLanguage::Tr(599), {line});
        return QTest::qWaitFor([this] {
            return qobject_cast<qav::ui::view::XSheetPlanView*>(window_->GetViewDockwidget()->GetCurrentView());
        });
    }
    // Clicks the tab of `view` as a user does, then lets the raise settle.
    void ClickTab(qav::ui::view::XBaseView* view)
    {
        auto* views = window_->GetViewDockwidget();
        QTabBar* bar = views->GetTabWidget()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(views->GetViewIndex(view)).center());
        for (int k = 0; k < 5; ++k) {
            bool fired = false;
            QTimer::singleShot(0, this, [&fired] { fired = true; });
            QTRY_VERIFY_WITH_TIMEOUT(fired, 1000);
        }
    }
    // The stored demand of every sheet job, "length x width * count", sorted.
    QStringList SlabDemands() const
    {
        QStringList rows;
        QSqlQuery query(Database());
        if (!query.exec(QStringLiteral("SELECT width, height, amound FROM tb_optimize_slab_demand")))
            return {query.lastError().text()};
        while (query.next())
            rows << QStringLiteral("%1x%2*%3").arg(query.value(0).toInt()).arg(query.value(1).toInt()).arg(query.value(2).toInt());
        rows.sort();
        return rows;
    }
    // The plan view (opened as the tree opens it, command 105, when none is open), or the view a
    // row of it opens: 板材明细 of the glass (door 1) or 优化单 of the bar K0 (door 2).
    qav::ui::view::XBaseView* OpenPlanDoor(int door)
    {
        if (!IsPlanViewOpen()) {
            Run(1, 105, JobParams());
            if (!QTest::qWaitFor([this] { return IsPlanViewOpen(); }, 20000))
                return nullptr;
        }
        if (door == 0)
            return PlanViews().first();
        const QString line = db_.Scalar(QStringLiteral("SELECT id FROM tb_material_plan WHERE engineering_id='%1' "
                                                       "AND material_id='%2'")
                                            .arg(ids_["job"], door == 1 ? QStringLiteral("mg") : QStringLiteral("m0")))
                                 .toString();
        if (line.isEmpty())
            return nullptr;
        qav::test::WaitPastCommandBuffer();
        emit PlanViews().first()->GetTable()->OperationBtnClicked(XLanguage::Tr(door == 1 ? 599 : 155), {line});
        const QMetaObject& shown = door == 1 ? qav::ui::view::XSheetPlanView::staticMetaObject
                                             : qav::ui::view::XOptimizeView::staticMetaObject;
        auto* views = window_->GetViewDockwidget();
        if (!QTest::qWaitFor([&] { return views->GetCurrentView() && views->GetCurrentView()->metaObject() == &shown; }))
            return nullptr;
        return views->GetCurrentView();
    }
    // The line a plan view shows above its figures; empty while it is hidden.
    static QString AgeNotice(const qav::ui::view::XBaseView* view)
    {
        const auto* notice = view ? view->findChild<QLabel*>(QStringLiteral("planAgeNotice")) : nullptr;
        return notice && notice->isVisible() ? notice->text() : QString();
    }
    // Instance `key` stored as its view stores it (the instance with its values, one save), its W
    // set to `width` first unless it is 0.
    bool SaveInstance(const QString& key, double width)
    {
        auto& instances = doorwindow::XDoorWindowService::GetService();
        std::unique_ptr<qav::entity::doorwindow::XDoorWindowEntity> instance(instances.Get(ids_[key]));
        if (!instance)
            return false;
        instances.QueryParam({instance.get()}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("dwpv")}));
        for (auto* value : instance->GetDoorWindowParamValueList())
            if (width > 0 && value->GetWindowTypeParamId() == ids_["w"])
                value->SetValue(width);
        XInfo saved;
        if (!instance->Save(saved))
            qWarning() << saved.GetInfo();
        return saved.GetIsFunResult();
    }
    QString JobWhere() const { return QStringLiteral("engineering_id='%1' AND is_optimize_line=1").arg(ids_["job"]); }
    QVariantMap JobParams() const { return {{"curEntityId", ids_["job"]}}; }
    qav::ui::view::XProjectCostAnalysisView* CostAnalysis() const
    {
        for (auto* view : window_->GetViewDockwidget()->GetViewList())
            if (auto* analysis = qobject_cast<qav::ui::view::XProjectCostAnalysisView*>(view))
                return analysis;
        return nullptr;
    }
    // The project cost analysis (7) on the project, until it has stored its plan.
    bool RunCostAnalysis()
    {
        if (!Run(1, 7, {{"curEntityId", ids_["project"]}}).isEmpty() || !CostAnalysis())
            return false;
        return QTest::qWaitFor([this] { return CostAnalysis()->GetIsComplete(); }, 60000)
               && CostAnalysis()->GetIsPlanStored();
    }
    static QSqlDatabase Database()
    {
        return QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName());
    }
    // The job's stored plan: every line, and every bar record with its plan line's material, stock
    // length, variable-length flag and cut (rows without their ids), sorted.
    QStringList StoredPlan() const
    {
        QStringList rows;
        QSqlQuery lines(Database());
        if (!lines.exec(QStringLiteral("SELECT material_id, length, width, amound, unit_price, is_optimize_line, remark "
                                       "FROM tb_material_plan WHERE engineering_id='%1'")
                            .arg(ids_["job"])))
            return {lines.lastError().text()};
        while (lines.next()) {
            QStringList cells;
            for (int i = 0; i < 7; ++i)
                cells << lines.value(i).toString();
            rows << cells.join(QLatin1Char('|'));
        }
        QSqlQuery jobs(Database());
        if (!jobs.exec(QStringLiteral("SELECT p.material_id, o.name, o.source_material_length, o.is_elongate, "
                                      "o.min_elongate, o.max_elongate, o.kerf_width, o.optimize_data FROM tb_optimize o "
                                      "JOIN tb_material_plan p ON o.material_plan_id=p.id WHERE p.engineering_id='%1'")
                           .arg(ids_["job"])))
            return {jobs.lastError().text()};
        while (jobs.next()) {
            QStringList cells;
            for (int i = 0; i < 7; ++i)
                cells << jobs.value(i).toString();
            cells << qav::test::StoredCutText(jobs.value(7).toString());
            rows << cells.join(QLatin1Char('|'));
        }
        rows.sort();
        return rows;
    }

    // The stored plan of the owner (`column` engineering_id or batch_id): each line and each cutting
    // list of its lines by id, sorted; and, last, the number of cutting lists of a plan that name
    // no stored line.
    QStringList PlanById(const QString& column, const QString& owner) const
    {
        QStringList rows;
        QSqlQuery query(Database());
        if (!query.exec(QStringLiteral("SELECT 'line', id, material_id FROM tb_material_plan WHERE %1='%2' UNION ALL "
                                       "SELECT 'list', o.id, o.material_plan_id FROM tb_optimize o JOIN tb_material_plan p "
                                       "ON o.material_plan_id=p.id WHERE p.%1='%2'")
                            .arg(column, owner)))
            return {query.lastError().text()};
        while (query.next())
            rows << QStringLiteral("%1 %2 %3").arg(query.value(0).toString(), query.value(1).toString(),
                                                   query.value(2).toString());
        rows.sort();
        rows << QStringLiteral("orphans %1").arg(Records(QStringLiteral("material_plan_id NOT IN (SELECT id FROM "
                                                                        "tb_material_plan)")));
        return rows;
    }
    // The lines of the command dock from the first that starts with `text` on; empty when none does.
    QStringList DockLinesFrom(const QString& text) const
    {
        const QVector<QString>& lines = window_->GetCommandDockwidget()->GetMsgList();
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].contains(QStringLiteral("'>") + text))
                return QStringList(lines.begin() + i, lines.end());
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<qav::core::XCommandOrigin>("qav::core::XCommandOrigin");
        qRegisterMetaType<qav::core::XCommandType>("qav::core::XCommandType");
        qRegisterMetaType<qav::core::XTreeRefreshType>("qav::core::XTreeRefreshType");
        QVERIFY(root_.isValid());
        qav::core::XDataRoot::SetPath(root_.path());
        QString why;
#ifdef QAV_TEST_MYSQL
        const qav::core::XDataSourceType type = qav::core::XDST_MYSQL;
#else
        const qav::core::XDataSourceType type = qav::core::XDST_SQLITE;
        QString notMounted;
        onSmallDisk_ = disk_.Mount(QStringLiteral("32m"), &notMounted);
        if (onSmallDisk_)
            db_.SetSqliteFolder(disk_.GetPath());
#endif
        const bool opened = db_.Open(type, QStringLiteral("dispatcheroptimize"),
                                     {"XUiConfigEntity", "XLatelyEntity", "XSystemLogEntity", "XUsersLogEntity", "XTaskFlowEntity",
                                      "XEnterpriseEntity", "XUsersEntity", "XSeriesEntity", "XWindowTypeEntity",
                                      "XWindowTypeParamEntity", "XSemiFinishedEntity", "XPolylineEntity", "XPolylinePointEntity",
                                      "XPolylineSepEntity", "XTagLineEntity", "XTagAngleEntity", "XTagRadiusEntity",
                                      "XLineMaterialEntity", "XSlabMaterialEntity", "XPartsMaterialEntity", "XGlueMaterialEntity",
                                      "XCurveEntity", "XSubWindowTypeEntity", "XStraightLineEntity", "XArcEntity",
                                      "XRectangularEntity", "XFlatOpeningFanEntity", "XProjectEntity", "XEngineeringEntity",
                                      "XDoorWindowEntity", "XDoorWindowParamValueEntity", "XDoorWindowProposeParamValueEntity",
                                      "XProjectUnitPriceEntity", "XProjectCostEntity",
                                      "XRepeatMaterialSelectEntity", "XAloneMaterialSelectEntity", "XDoorWindowImgEntity",
                                      "XProjectMaterialEntity", "XProjectParamEntity", "XMaterialPlanEntity", "XOptimizeEntity",
                                      "XBatchEntity", "XProcessDrawEntity", "XProcessDrawParamValueEntity",
                                      "XProcessDrawImgEntity", "XPrintTemplateEntity", "XPrintWidgetEntity", "XCustomerEntity",
                                      "XMaterialEntity", "XMaterialTypeEntity", "XCollectionEntity", "XWindowTypeDrawEntity",
                                      "XOptimizeSlabEntity", "XOptimizeSlabDemandEntity", "XOptimizeSlabOddmentsEntity",
                                      "XApplyCostEntity", "XApplyCostItemEntity", "XInStorageEntity", "XInStorageItemEntity",
                                      "XOutStorageEntity", "XOutStorageItemEntity"},
                                     &why);
        QVERIFY2(opened, qPrintable(why));
        XLanguage::LANGUAGE_TYPE = 0;
        qav::XApplication& app = qav::X_APPLICATION;
        app.users = new qav::entity::basics::XUsersEntity(QStringLiteral("u1"), QStringLiteral("user"));
        app.enterprise = new qav::entity::customer::XEnterpriseEntity(QStringLiteral("u1"), QStringLiteral("E"));
        app.enterprise->SetId(QStringLiteral("e1"));
        // Three bar materials of three bar types; ids in ascending order.
        for (int k = 0; k < 3; ++k) {
            auto* type = new qav::entity::material::XMaterialTypeEntity(
                QStringLiteral("e1"), QStringLiteral("型材%1").arg(k), QStringLiteral("T%1").arg(k), QString(),
                qav::entity::material::XMT_LINE, Qt::gray);
            app.enterprise->AppendMaterialType(type);
            types_ << type->GetId();
            auto* material = new qav::entity::material::XMaterialEntity(QStringLiteral("e1"), type->GetId());
            material->SetId(QStringLiteral("m%1").arg(k));
            material->SetName(QStringLiteral("框%1").arg(k));
            material->SetCode(QStringLiteral("K%1").arg(k));
            app.enterprise->AppendMaterial(material);
            materials_ << material->GetId();
        }
        // The glass of the sheet plans, and its sheet type.
        auto* glass = new qav::entity::material::XMaterialTypeEntity(QStringLiteral("e1"), QStringLiteral("玻璃"),
                                                                     QStringLiteral("BL"), QString(),
                                                                     qav::entity::material::XMT_SLAB, Qt::cyan);
        app.enterprise->AppendMaterialType(glass);
        glassType_ = glass->GetId();
        auto* pane = new qav::entity::material::XMaterialEntity(QStringLiteral("e1"), glassType_);
        pane->SetId(QStringLiteral("mg"));
        pane->SetName(QStringLiteral("白玻"));
        pane->SetCode(QStringLiteral("BL5"));
        app.enterprise->AppendMaterial(pane);
        app.moduleFlags = 0x1 | 0x10;
        app.clientType = 2;
        for (int type : {7, 104, 105, 204, 205, 214, 216, 217, 10029})
            Grant(type);
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        dispatcher_ = window_->GetCommandAnalyzing();
        QVERIFY(dispatcher_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanupTestCase()
    {
        window_.reset();
        qav::test::ReleaseSignedIn();
    }
    void init()
    {
        CloseViews();
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    // 104 on a job with two materials of three bars each: one record per material with its three
    // demands, a plan row per record at 6000 with the bars used and the unit price, the record
    // linked to its row, then the material plan view. A second 104 before the queued handler ran
    // only gets the busy text; the first run still completes.
    void EngineeringRunCompletesAndGuardsItsRecords()
    {
        Seed(2, Choice{});
        QCOMPARE(Run(1, 104, JobParams()), QString());
        QCOMPARE(RunNow(0, 104, JobParams()), BUSY);
        QTRY_VERIFY_WITH_TIMEOUT(IsPlanViewOpen(), 20000);
        QCOMPARE(PlanRows(JobWhere()), 2);
        QCOMPARE(PlanRows(JobWhere() + QStringLiteral(" AND length=6000 AND unit_price=100 AND amound>0")), 2);
        QCOMPARE(Records(QStringLiteral("material_plan_id IN (SELECT id FROM tb_material_plan)")), 2);
        for (int k = 0; k < 2; ++k) {
            std::unique_ptr<qav::entity::produce::XOptimizeEntity> record(produce::XOptimizeService::GetService().Get(
                QStringLiteral("name"), QStringLiteral("框%1(K%1)优化下料单").arg(k)));
            QVERIFY(record);
            record->InitOptimizeDataToList();
            QStringList demands;
            for (const auto* demand : record->GetDemandList())
                demands << QStringLiteral("%1x%2").arg(demand->GetLength()).arg(demand->GetAmound());
            demands.sort();
            // 1000.5 rounds half away from zero; two right-hand copies each.
            QCOMPARE(demands, (QStringList{"1001x2", "1500x2", "2200x2"}));
            QVERIFY(!record->GetResultList().isEmpty());
        }
        // Not busy any more: a new run replaces the plan rows.
        CloseViews();
        QCOMPARE(Run(1, 104, JobParams()), QString());
        QTRY_VERIFY_WITH_TIMEOUT(IsPlanViewOpen(), 20000);
        QCOMPARE(PlanRows(JobWhere()), 2);
    }

    // 104 again while the job's plan view is open: the one plan view shows the new plan (here at
    // the new unit price), not the plan it was opened with.
    void NewPlanShowsInTheOpenPlanView()
    {
        Seed(1, Choice{});
        QCOMPARE(Run(1, 104, JobParams()), QString());
        QTRY_VERIFY_WITH_TIMEOUT(IsPlanViewOpen(), 20000);
        // Name (bar length), code, bars, unit, unit price, subtotal, remark.
        QTRY_COMPARE(PlanTexts().value(0), QStringLiteral("框0(6000)|K0|2|根|100|200|"));
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_project_material SET unit_price=250")));
        QCOMPARE(Run(1, 104, JobParams()), QString());
        QTRY_COMPARE_WITH_TIMEOUT(PlanTexts().value(0), QStringLiteral("框0(6000)|K0|2|根|250|500|"), 20000);
        QCOMPARE(PlanViews().size(), 1);
        QCOMPARE(window_->GetViewDockwidget()->GetCurrentView(), PlanViews().first());
        QCOMPARE(PlanRows(JobWhere() + QStringLiteral(" AND unit_price=250")), 1);
        window_->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/plan_view_after_second_plan.png"));
    }

    // Every record under its threshold: each is cut again over the variable lengths on its worker
    // before the one save handler runs; the dock names each record cut again, the rows come with the
    // longer bar and the scaled price. With three records the save handler reports 5, 31, 58, 100.
    void RecutBelowThresholdScalesThePrice()
    {
        Seed(3, Choice{1.0, 6600, 6600});
        auto* dock = window_->GetCommandDockwidget();
        dock->ClearMsg();
        QSignalSpy progress(dispatcher_, &XCommandAnalyzing::SendInitProgress);
        QCOMPARE(Run(1, 104, JobParams()), QString());
        QCOMPARE(RunNow(0, 104, JobParams()), BUSY);
        QTRY_VERIFY_WITH_TIMEOUT(IsPlanViewOpen(), 20000);
        QCOMPARE(PlanRows(JobWhere()), 3);
        QCOMPARE(PlanRows(JobWhere() + QStringLiteral(" AND length=6600 AND ABS(unit_price-110)<0.000001")), 3);
        QCOMPARE(Records(QStringLiteral("is_elongate=1 AND source_material_length=6600")), 3);
        for (int k = 0; k < 3; ++k)
            QVERIFY2(dock->GetMsgText().contains(XLanguage::Tr(10426) + QStringLiteral(":框%1(K%1)").arg(k)),
                     qPrintable(dock->GetMsgText()));
        QMap<QString, QList<int>> tasks;
        for (const QList<QVariant>& call : progress)
            if (call[1].toString() == SAVE_TITLE)
                tasks[call[0].toString()] << call[2].toInt();
        QCOMPARE(tasks.size(), 1);
        QCOMPARE(tasks.first(), (QList<int>{5, 5, 31, 58, 100}));
        CloseViews();
        QVERIFY(!Run(1, 104, JobParams()).contains(BUSY));
        QTRY_VERIFY_WITH_TIMEOUT(IsPlanViewOpen(), 20000);
    }

    // Every command that cuts a plan's bars cuts the same demands by the same rule: 104 (the job's
    // plan), 7 (the project cost analysis, which regenerates that plan), 217 (the batch's plan) and
    // 204 (the batch's cutting lists). Without a threshold every record stays at 6000 at the bar's
    // price; with every cut below its threshold each is cut again at 6600, priced 110.
    void EveryCommandCutsByOneRule_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<int>("stock");
        for (int command : {104, 7, 217, 204}) {
            QTest::addRow("%d at 6000", command) << command << 0.0 << 6000;
            QTest::addRow("%d cut again", command) << command << 1.0 << 6600;
        }
    }
    void EveryCommandCutsByOneRule()
    {
        QFETCH(int, command);
        QFETCH(double, threshold);
        QFETCH(int, stock);
        Seed(2, Choice{threshold, 6600, 6600});
        QString where = QStringLiteral("material_plan_id IN (SELECT id FROM tb_material_plan WHERE is_optimize_line=1)");
        switch (command) {
        case 104:
            QCOMPARE(Run(1, 104, JobParams()), QString());
            QTRY_VERIFY_WITH_TIMEOUT(IsPlanViewOpen(), 20000);
            break;
        case 7:
            QVERIFY(RunCostAnalysis());
            break;
        case 217:
            QCOMPARE(Run(1, 217, {{"curEntityId", ids_["batch"]}}), QString());
            break;
        default:
            where = QStringLiteral("batch_id='%1'").arg(ids_["batch"]);
            QCOMPARE(Run(1, 204, {{"curEntityId", ids_["batch"]}}), QString());
            QTRY_COMPARE_WITH_TIMEOUT(Records(where), 2, 20000);
            qav::test::WaitPastCommandBuffer();
            break;
        }
        QCOMPARE(Records(where), 2);
        const QString cut = QStringLiteral(" AND source_material_length=%1 AND is_elongate=%2").arg(stock).arg(stock != 6000);
        QCOMPARE(Records(where + cut), 2);
        if (command != 204)
            QCOMPARE(PlanRows(QStringLiteral("is_optimize_line=1 AND length=%1 AND ABS(unit_price-%2)<0.000001")
                                  .arg(stock)
                                  .arg(100.0 * stock / 6000)),
                     2);
    }

    // The cost analysis after 104 regenerates the job's plan into what 104 stored: the same lines
    // and the same cuts, also for the bars cut again below the threshold over 5000 to 7000; its
    // material cost is the plan's total.
    void CostAnalysisKeepsTheStoredPlan()
    {
        Seed(2, Choice{0.95, 5000, 7000});
        QCOMPARE(Run(1, 104, JobParams()), QString());
        QTRY_VERIFY_WITH_TIMEOUT(IsPlanViewOpen(), 20000);
        qav::test::WaitPastCommandBuffer();
        const QStringList stored = StoredPlan();
        QCOMPARE(stored.size(), 4);
        QCOMPARE(Records(QStringLiteral("is_elongate=1")), 2);
        const double total =
            db_.Scalar(QStringLiteral("SELECT SUM(unit_price*amound) FROM tb_material_plan WHERE engineering_id='%1'")
                           .arg(ids_["job"]))
                .toDouble();
        QVERIFY(RunCostAnalysis());
        QCOMPARE(StoredPlan(), stored);
        double materials = 0;
        for (const auto* line : CostAnalysis()->GetMaterialPlanList())
            materials += line->GetUnitPrice() * line->GetAmound();
        QVERIFY2(qAbs(materials - total) < 1e-6, qPrintable(QStringLiteral("%1 %2").arg(materials).arg(total)));
    }

    // The plan row's 优化单 opens its cutting list; the project cost analysis then stores the job's
    // bar records again under new ids. The cutting list's tab clicked, its record is gone: the view
    // is asked for once, kept as it is and said once in the command dock, and the window answers.
    void RaisedCuttingListOfAReplacedRecordIsAskedForOnce()
    {
        Seed(1, Choice{});
        QCOMPARE(Run(1, 104, JobParams()), QString());
        QTRY_VERIFY_WITH_TIMEOUT(IsPlanViewOpen(), 20000);
        qav::test::WaitPastCommandBuffer();
        const QString line = db_.Scalar(QStringLiteral("SELECT id FROM tb_material_plan WHERE ") + JobWhere()).toString();
        const QString record = db_.Scalar(QStringLiteral("SELECT id FROM tb_optimize WHERE material_plan_id='%1'").arg(line)).toString();
        QVERIFY(!record.isEmpty());
        auto* views = window_->GetViewDockwidget();
        emit PlanViews().first()->GetTable()->OperationBtnClicked(XLanguage::Tr(155), {line});
        QTRY_VERIFY(qobject_cast<qav::ui::view::XOptimizeView*>(views->GetCurrentView()));
        auto* cutting = views->GetCurrentView();
        QCOMPARE(cutting->GetEntityId(), record);
        QVERIFY(RunCostAnalysis());
        QCOMPARE(Records(QStringLiteral("id='%1'").arg(record)), 0);
        QCOMPARE(Records(), 1);
        qav::test::WaitPastCommandBuffer();
        auto* dock = window_->GetCommandDockwidget();
        dock->ClearMsg();
        QSignalSpy commands(views, &qav::ui::dockwidget::XViewDockwidget::SendCommand);
        QTabBar* bar = views->GetTabWidget()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(views->GetViewIndex(cutting)).center());
        // The event loop answers: zero timers keep firing in time while the raise settles.
        for (int k = 0; k < 20; ++k) {
            bool fired = false;
            QTimer::singleShot(0, this, [&fired] { fired = true; });
            QTRY_VERIFY_WITH_TIMEOUT(fired, 1000);
            QTest::qWait(50);
        }
        const auto reopens = std::count_if(commands.cbegin(), commands.cend(), [](const QList<QVariant>& call) {
            return call.at(2).toMap().value(qav::ui::dockwidget::XViewDockwidget::REOPEN_PARAM).toBool();
        });
        QCOMPARE(int(reopens), 1);
        QCOMPARE(views->GetCurrentView(), cutting);
        const QString said = XLanguage::Tr(30050).arg(cutting->GetTitle());
        QCOMPARE(dock->GetMsgText().count(said), 1);
    }

    // The plan's glass row opens the job's sheet plan; G1's W changed to 1700 and saved, and the
    // project cost analysis run. The sheet plan's tab clicked: it is opened afresh through its own
    // command and lists the new panes, and its 优化 stores their demand.
    void RaisedSheetPlanShowsAndOptimisesTheChangedSizes()
    {
        Seed(1, Choice{});
        SeedGlass();
        QVERIFY(OpenSheetPlanFromThePlan());
        QCOMPARE(SheetPieces(), (QStringList{QStringLiteral("644*1374×2"), QStringLiteral("794*1374×2")}));
        const QPointer<qav::ui::view::XSheetPlanView> opened = SheetPlan();

        // G1's W saved as its instance view saves it, from another view than the sheet plan (the
        // instance view's picture needs an OpenGL context this test runs without).
        ClickTab(PlanViews().first());
        std::unique_ptr<qav::entity::doorwindow::XDoorWindowParamValueEntity> w(
            doorwindow::XDoorWindowParamValueService::GetService().Get(
                QStringLiteral("door_window_id"), QVariant(ids_["g1"]), QStringLiteral("window_type_param_id"),
                QVariant(ids_["w"])));
        QVERIFY(w);
        w->SetValue(1700);
        XInfo saved;
        QVERIFY2(w->Save(saved), qPrintable(saved.GetInfo()));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT value FROM tb_door_window_param_value WHERE door_window_id='%1' "
                                           "AND window_type_param_id='%2'")
                                .arg(ids_["g1"], ids_["w"]))
                     .toDouble(),
                 1700.0);
        QVERIFY(RunCostAnalysis());

        auto* dock = window_->GetCommandDockwidget();
        dock->ClearMsg();
        qav::test::WaitPastCommandBuffer();
        ClickTab(opened);
        QTRY_VERIFY(!opened);
        QVERIFY(SheetPlan());
        QCOMPARE(window_->GetViewDockwidget()->GetCurrentView(), SheetPlan());
        QCOMPARE(SheetPieces(), (QStringList{QStringLiteral("744*1374×2"), QStringLiteral("794*1374×2")}));
        QVERIFY2(!dock->GetMsgText().contains(XLanguage::Tr(10074)), qPrintable(dock->GetMsgText()));
        QVERIFY(!dock->GetMsgText().contains(XLanguage::Tr(30050).arg(SheetPlan()->GetTitle())));

        QTest::mouseClick(qav::test::DockButton(*window_, XLanguage::Tr(819)), Qt::LeftButton);
        QTRY_COMPARE(SlabDemands(), (QStringList{QStringLiteral("744x1374*2"), QStringLiteral("794x1374*2")}));
        QCOMPARE(Rows(QStringLiteral("tb_optimize_slab")), 1);
    }

    // The job's plan and the views opened from it (板材明细 of the glass, 优化单 of a bar) say when
    // an instance or its window type was changed after the plan: the plan is older, the changed
    // instances named, 生成物品计划 makes it anew. A plan that matches its instances (just made, or
    // an instance saved unchanged) says nothing. A plan no view has seen since it was stored (here
    // by the cost analysis; so is every plan after a restart) cannot tell which instance changed.
    void PlanViewsSayWhenInstancesChangedAfterThePlan_data()
    {
        QTest::addColumn<int>("door");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("named");
        const QStringList doors{"plan", "sheet details", "cutting list"};
        for (int door = 0; door < 3; ++door) {
            QTest::addRow("%s, G1's size", qPrintable(doors[door])) << door << "size" << QStringList{"G1"};
            QTest::addRow("%s, WG's glass", qPrintable(doors[door])) << door << "window type" << QStringList{"G1", "G2"};
        }
        QTest::addRow("plan, G1's size after the cost analysis") << 0 << "size after 7" << QStringList{};
    }
    void PlanViewsSayWhenInstancesChangedAfterThePlan()
    {
        QFETCH(int, door);
        QFETCH(QString, change);
        QFETCH(QStringList, named);
        Seed(1, Choice{});
        SeedGlass();
        QCOMPARE(Run(1, 104, JobParams()), QString());
        QTRY_VERIFY_WITH_TIMEOUT(IsPlanViewOpen(), 20000);
        QCOMPARE(AgeNotice(OpenPlanDoor(door)), QString());

        if (change == QLatin1String("window type")) {
            auto& glass = doorwindow::XSlabMaterialService::GetService();
            std::unique_ptr<qav::entity::doorwindow::XSlabMaterialEntity> panes(
                glass.Get(QStringLiteral("window_type_id"), QVariant(ids_["wg"])));
            QVERIFY(panes);
            panes->SetAmound(3);
            XInfo saved;
            QVERIFY2(glass.Save(panes.get(), false, saved), qPrintable(saved.GetInfo()));
        } else {
            if (change == QLatin1String("size after 7")) {
                CloseViews();
                QVERIFY(RunCostAnalysis());
            }
            QVERIFY(SaveInstance(QStringLiteral("g1"), 1700));
        }
        CloseViews();
        const QString said = AgeNotice(OpenPlanDoor(door));
        QVERIFY2(said.startsWith(XLanguage::Tr(604) + QStringLiteral("早于实例：")
                                 + (named.isEmpty() ? QStringLiteral("有实例或模型") : QStringLiteral("实例"))),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("“") + XLanguage::Tr(602) + QStringLiteral("”")), qPrintable(said));
        for (const QString& code : {QStringLiteral("C1"), QStringLiteral("G1"), QStringLiteral("G2")})
            QVERIFY2(said.contains(code) == named.contains(code), qPrintable(code + QStringLiteral(": ") + said));
        window_->grab().save(QCoreApplication::applicationDirPath()
                             + QStringLiteral("/plan_age_notice_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));

        // 生成物品计划 makes the plan anew: nothing to say, also after an instance saved unchanged.
        CloseViews();
        QCOMPARE(Run(1, 104, JobParams()), QString());
        QTRY_VERIFY_WITH_TIMEOUT(IsPlanViewOpen(), 20000);
        QCOMPARE(AgeNotice(OpenPlanDoor(door)), QString());
        QVERIFY(SaveInstance(QStringLiteral("g2"), 0));
        CloseViews();
        QCOMPARE(AgeNotice(OpenPlanDoor(door)), QString());
    }

    // A sheet plan whose project is taken away: raised, its command brings no view, so it is kept as
    // it was with the sign; its 优化 then stores nothing and says what changed and how to refresh.
    // The project back, 板材明细 on the plan opens the kept sheet plan afresh instead of raising it.
    void SheetPlanOfAMissingProjectOptimisesNothing()
    {
        Seed(1, Choice{});
        SeedGlass();
        QVERIFY(OpenSheetPlanFromThePlan());
        auto* plan = SheetPlan();
        ClickTab(PlanViews().first());
        // The project's id changed by another program, announced as the data source announces a write.
        const auto write = [this](const QString& sql) {
            QVERIFY(db_.Exec(sql));
            qav::core::XTableChanges::NoteStatement(sql);
        };
        write(QStringLiteral("UPDATE tb_project SET id='away' WHERE id='%1'").arg(ids_["project"]));
        auto* dock = window_->GetCommandDockwidget();
        dock->ClearMsg();
        qav::test::WaitPastCommandBuffer();
        ClickTab(plan);
        QTRY_VERIFY(dock->GetMsgText().contains(XLanguage::Tr(30050).arg(plan->GetTitle())));
        QCOMPARE(window_->GetViewDockwidget()->GetCurrentView(), plan);

        QTest::mouseClick(qav::test::DockButton(*window_, XLanguage::Tr(819)), Qt::LeftButton);
        QVERIFY2(dock->GetMsgText().contains(XLanguage::Tr(30052).arg(plan->GetTitle(), QStringLiteral("tb_project"),
                                                                      XLanguage::Tr(819))),
                 qPrintable(dock->GetMsgText()));
        QCOMPARE(Rows(QStringLiteral("tb_optimize_slab")), 0);
        QCOMPARE(Rows(QStringLiteral("tb_optimize_slab_demand")), 0);

        write(QStringLiteral("UPDATE tb_project SET id='%1' WHERE id='away'").arg(ids_["project"]));
        const QPointer<qav::ui::view::XSheetPlanView> kept = plan;
        dock->ClearMsg();
        QVERIFY(OpenSheetPlanFromThePlan());
        QTRY_VERIFY(!kept);
        QCOMPARE(window_->GetViewDockwidget()->GetCurrentView(), SheetPlan());
        QVERIFY2(!dock->GetMsgText().contains(XLanguage::Tr(489)), qPrintable(dock->GetMsgText()));
        QVERIFY(window_->GetViewDockwidget()->GetTabWidget()->tabToolTip(
                    window_->GetViewDockwidget()->GetCurrentIndex()).isEmpty());
        QTest::mouseClick(qav::test::DockButton(*window_, XLanguage::Tr(819)), Qt::LeftButton);
        QTRY_COMPARE(SlabDemands(), (QStringList{QStringLiteral("644x1374*2"), QStringLiteral("794x1374*2")}));
    }

    // A plan made again takes the cutting jobs of the lines it replaces with it, whichever command
    // made the earlier plan or makes the new one, in one run of the program or after a restart:
    // only the current lines' jobs stay stored, each naming a stored line.
    void ReplacedPlanTakesItsCuttingJobs_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<int>("again");
        for (bool restart : {false, true}) {
            const char* when = restart ? "after a restart" : "in one run";
            QTest::addRow("104 then 104 %s", when) << 104 << restart << 104;
            QTest::addRow("cost analysis then 104 %s", when) << 7 << restart << 104;
            QTest::addRow("104 then cost analysis %s", when) << 104 << restart << 7;
            QTest::addRow("217 then 217 %s", when) << 217 << restart << 217;
        }
    }
    void ReplacedPlanTakesItsCuttingJobs()
    {
        QFETCH(int, first);
        QFETCH(bool, restart);
        QFETCH(int, again);
        Seed(2, Choice{});
        QVERIFY(MakePlan(first));
        qav::test::WaitPastCommandBuffer();
        QCOMPARE(Records(), 2);
        const QString earlier = db_.Scalar(QStringLiteral("SELECT MIN(id) FROM tb_optimize")).toString();
        CloseViews();
        if (restart)
            QVERIFY(Restart());
        QVERIFY(MakePlan(again));
        qav::test::WaitPastCommandBuffer();
        QCOMPARE(Records(QStringLiteral("material_plan_id NOT IN (SELECT id FROM tb_material_plan)")), 0);
        QCOMPARE(Records(QStringLiteral("id='%1'").arg(earlier)), 0);
        QCOMPARE(Records(), 2);
        QCOMPARE(PlanRows(QStringLiteral("is_optimize_line=1")), 2);
    }

    // The old lines cannot be removed: the jobs removed before them come back with the rollback, so
    // the old plan stays whole with its cutting jobs, whichever command made the new plan.
    void RefusedReplacementKeepsTheOldPlanWithItsJobs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("104") << 104;
        QTest::newRow("cost analysis") << 7;
        QTest::newRow("217") << 217;
    }
    void RefusedReplacementKeepsTheOldPlanWithItsJobs()
    {
        QFETCH(int, kind);
        Seed(2, Choice{});
        QVERIFY(MakePlan(kind));
        qav::test::WaitPastCommandBuffer();
        CloseViews();
        const QString jobs = QStringLiteral("material_plan_id IN (SELECT id FROM tb_material_plan)");
        QCOMPARE(Records(jobs), 2);
        const QString earlier = db_.Scalar(QStringLiteral("SELECT MIN(id) FROM tb_optimize")).toString();
        const QString line = db_.Scalar(QStringLiteral("SELECT MIN(id) FROM tb_material_plan")).toString();
        QVERIFY(Refuse(QStringLiteral("DELETE"), QStringLiteral("tb_material_plan"), true));
        QVERIFY(!MakePlan(kind));
        qav::test::WaitPastCommandBuffer();
        QVERIFY(Refuse(QStringLiteral("DELETE"), QString(), false));
        QCOMPARE(Records(), 2);
        QCOMPARE(Records(jobs), 2);
        QCOMPARE(Records(QStringLiteral("id='%1'").arg(earlier)), 1);
        QCOMPARE(PlanRows(QStringLiteral("id='%1'").arg(line)), 1);
        QCOMPARE(PlanRows(QStringLiteral("is_optimize_line=1")), 2);
    }

    // A plan is stored whole after its bars are cut, or not at all. The job's plan (104), the
    // batch's (217) or the cost analysis's (7) is made again over a stored plan of a glass line
    // and two bar lines with their cutting lists, and the database refuses the new cutting lists
    // (or SQLite ends the transaction at the first, as on a full disk): the old plan stays whole
    // (the same lines and lists, each list naming a stored line), no line of the new plan is
    // stored, and the dock says in red that the plan was kept and which list was refused. Once the
    // database takes them again, the new plan comes whole.
    void RefusedCuttingListsKeepTheOldPlanWhole_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("how");
        for (int kind : {104, 217, 7}) {
            QTest::addRow("%d, cutting lists refused", kind) << kind << "ABORT";
#ifndef QAV_TEST_MYSQL
            QTest::addRow("%d, transaction ended", kind) << kind << "ROLLBACK";
#endif
        }
    }
    void RefusedCuttingListsKeepTheOldPlanWhole()
    {
        QFETCH(int, kind);
        QFETCH(QString, how);
        Seed(2, Choice{});
        SeedGlass();
        // The batch builds one glass window too.
        Add(produce::XProcessDrawService::GetService(),
            {{"enterprise_id", "e1"}, {"batch_id", ids_["batch"]}, {"door_window_id", ids_["g1"]}, {"name", "DG"},
             {"amound", 0}, {"right_symmetric_amound", 1}});
        const QString column = kind == 217 ? QStringLiteral("batch_id") : QStringLiteral("engineering_id");
        const QString owner = ids_[kind == 217 ? "batch" : "job"];
        QVERIFY(MakePlan(kind));
        qav::test::WaitPastCommandBuffer();
        CloseViews();
        const QStringList old = PlanById(column, owner);
        QCOMPARE(old.filter(QStringLiteral("line ")).size(), 3);
        QCOMPARE(old.filter(QStringLiteral(" mg")).size(), 1);
        QCOMPARE(old.filter(QStringLiteral("list ")).size(), 2);
        QCOMPARE(old.last(), QStringLiteral("orphans 0"));
        const int lines = Rows(QStringLiteral("tb_material_plan"));

        auto* dock = window_->GetCommandDockwidget();
        dock->ClearMsg();
        QVERIFY(Refuse(QStringLiteral("INSERT"), QStringLiteral("tb_optimize"), true, how));
        const QString kept = kind == 217 ? QStringLiteral("保存生产批次物品计划失败，原计划保留：")
                                         : QStringLiteral("保存工程物品计划失败，原计划保留：");
        qav::test::WaitPastCommandBuffer();
        // The run ends: 217 waits for its cutting, 104's save handler ends its task, the cost
        // analysis completes.
        QSignalSpy progress(dispatcher_, &XCommandAnalyzing::SendInitProgress);
        window_->OnCommand(1, kind, {{"curEntityId", ids_[kind == 217 ? "batch" : kind == 7 ? "project" : "job"]}});
        if (kind == 104)
            QTRY_VERIFY_WITH_TIMEOUT(std::any_of(progress.cbegin(), progress.cend(),
                                                 [](const QList<QVariant>& call) {
                                                     return call[1].toString() == SAVE_TITLE && call[2].toInt() == 100;
                                                 }),
                                     20000);
        if (kind == 7) {
            QTRY_VERIFY_WITH_TIMEOUT(CostAnalysis() && CostAnalysis()->GetIsComplete(), 60000);
            QVERIFY(!CostAnalysis()->GetIsPlanStored());
        }
        qav::test::WaitPastCommandBuffer();
        QVERIFY(Refuse(QStringLiteral("INSERT"), QString(), false));
        QCOMPARE(PlanById(column, owner), old);
        QCOMPARE(Rows(QStringLiteral("tb_material_plan")), lines);
        QVERIFY(!IsPlanViewOpen());
        XInfo error;
        error.SetError();
        const QString red = QStringLiteral("<font color='%1'>").arg(error.GetColor().name());
        const QStringList said = DockLinesFrom(kept);
        QVERIFY2(said.size() >= 2 && said[0] == red + kept + QStringLiteral("</font>") && said[1].startsWith(red)
                     && said[1].contains(QStringLiteral("优化下料单")) && said[1].contains(QStringLiteral("refused")),
                 qPrintable(said.join(QLatin1Char('\n'))));
        QVERIFY(!dock->GetMsgText().contains(XLanguage::Tr({41, 130})));

        CloseViews();
        QVERIFY(MakePlan(kind));
        qav::test::WaitPastCommandBuffer();
        const QStringList made = PlanById(column, owner);
        QCOMPARE(made.filter(QStringLiteral("line ")).size(), 3);
        QCOMPARE(made.filter(QStringLiteral("list ")).size(), 2);
        QCOMPARE(made.last(), QStringLiteral("orphans 0"));
        for (const QString& row : old.mid(0, old.size() - 1))
            QVERIFY2(!made.contains(row), qPrintable(row));
    }

    // The batch's plan (217) made again on a nearly full disk over the plan it made while the disk
    // had room: at every free size, up to where the new plan fits, the batch's stored plan is the
    // old one, whole, and the command says in red that it was kept because the disk is full; or
    // it is the new one, whole (a glass line, two bar lines and their two cutting lists, each
    // naming a stored line), and its view opens. The sizes meet the edges where a part of the
    // plan, and the whole plan, start to fit.
    void BatchPlanOnANearlyFullDiskIsOldOrNewWhole()
    {
        if (!onSmallDisk_)
            QSKIP("the database needs a small disk of its own, which only root may mount");
        Seed(2, Choice{});
        SeedGlass();
        Add(produce::XProcessDrawService::GetService(),
            {{"enterprise_id", "e1"}, {"batch_id", ids_["batch"]}, {"door_window_id", ids_["g1"]}, {"name", "DG"},
             {"amound", 0}, {"right_symmetric_amound", 1}});
        QVERIFY(MakePlan(217));
        qav::test::WaitPastCommandBuffer();
        CloseViews();
        const QString batch = ids_["batch"];
        const QStringList old = PlanById(QStringLiteral("batch_id"), batch);
        QCOMPARE(old.size(), 6);
        const QString kept = QStringLiteral("保存生产批次物品计划失败，原计划保留：");
        const QString full = XLanguage::Tr(30002);
        bool fitted = false;
        for (qint64 kb : {0, 16, 32, 48, 64, 96, 128, 192, 256, 512}) {
            qav::test::WaitPastCommandBuffer();
            QVERIFY(disk_.Fill(&db_));
            QVERIFY(disk_.Free(kb * 1024));
            XInfo info;
            dispatcher_->Begin(1, 217, {{"curEntityId", batch}}, info);
            QVERIFY(disk_.Free());
            const QStringList plan = PlanById(QStringLiteral("batch_id"), batch);
            const QString at = QStringLiteral("%1 KB free: %2; said %3").arg(kb).arg(plan.join(QStringLiteral(", ")),
                                                                                     info.GetInfo());
            if (plan == old) {
                QVERIFY2(info.GetType() == 1 && info.GetInfo().startsWith(kept) && info.GetInfo().contains(full),
                         qPrintable(at));
                QVERIFY2(!IsPlanViewOpen(), qPrintable(at));
                continue;
            }
            QVERIFY2(plan.filter(QStringLiteral("line ")).size() == 3 && plan.filter(QStringLiteral("list ")).size() == 2
                         && plan.last() == QStringLiteral("orphans 0"),
                     qPrintable(at));
            for (const QString& row : old.mid(0, old.size() - 1))
                QVERIFY2(!plan.contains(row), qPrintable(at));
            QVERIFY2(!info.GetInfo().contains(kept), qPrintable(at));
            QTRY_VERIFY(IsPlanViewOpen());
            qInfo().noquote() << "the batch's plan fits with" << kb << "KB free";
            fitted = true;
            break;
        }
        QVERIFY(fitted);
    }

    // After a restart the plan's 优化单 is opened, the user goes back to the plan, a bar of the
    // window type is shortened and 生成物品计划 run again: the cutting list's job went with its
    // plan line, so its tab clicked says the record is gone instead of showing the old cut; opened
    // from the new plan, 优化单 shows the new job.
    void CuttingListOfAReplacedPlanIsGoneAfterARestart()
    {
        Seed(1, Choice{});
        QVERIFY(MakePlan(104));
        QVERIFY(Restart());
        auto* cutting = OpenPlanDoor(2);
        QVERIFY(cutting);
        const QString record = cutting->GetEntityId();
        QCOMPARE(Records(QStringLiteral("id='%1'").arg(record)), 1);
        ClickTab(PlanViews().first());
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_line_material SET length=1800 WHERE length=2200")));
        QCOMPARE(Run(1, 104, JobParams()), QString());
        QTRY_VERIFY_WITH_TIMEOUT(Records(QStringLiteral("id='%1'").arg(record)) == 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(IsPlanViewOpen(), 20000);
        qav::test::WaitPastCommandBuffer();
        QCOMPARE(Records(), 1);
        auto* views = window_->GetViewDockwidget();
        auto* dock = window_->GetCommandDockwidget();
        dock->ClearMsg();
        ClickTab(cutting);
        const QString said = XLanguage::Tr(30050).arg(cutting->GetTitle());
        QTRY_VERIFY2(dock->GetMsgText().contains(said), qPrintable(dock->GetMsgText()));
        QCOMPARE(views->GetCurrentView(), cutting);
        QCOMPARE(views->GetTabWidget()->tabToolTip(views->GetViewIndex(cutting)), said);
        window_->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/cutting_list_of_replaced_plan.png"));

        ClickTab(PlanViews().first());
        auto* fresh = OpenPlanDoor(2);
        QVERIFY(fresh && fresh != cutting);
        QCOMPARE(fresh->GetEntityId(), db_.Scalar(QStringLiteral("SELECT id FROM tb_optimize")).toString());
    }

    // A record that cannot be stored: the handler's transaction takes back the plan rows it wrote,
    // the dock names the record, no view opens and the command is free again.
    void FailingRecordSaveRollsBack()
    {
        Seed(2, Choice{});
        QVERIFY(RefuseInserts(produce::XOptimizeService::GetService().GetTableName(), true));
        auto* dock = window_->GetCommandDockwidget();
        dock->ClearMsg();
        QSignalSpy progress(dispatcher_, &XCommandAnalyzing::SendInitProgress);
        QCOMPARE(Run(1, 104, JobParams()), QString());
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(progress.cbegin(), progress.cend(),
                                             [](const QList<QVariant>& call) {
                                                 return call[1].toString() == SAVE_TITLE && call[2].toInt() == 100;
                                             }),
                                 20000);
        qav::test::WaitPastCommandBuffer();
        QVERIFY(RefuseInserts(QString(), false));
        QCOMPARE(PlanRows(JobWhere()), 0);
        QCOMPARE(Records(), 0);
        QVERIFY(!IsPlanViewOpen());
        QVERIFY2(dock->GetMsgText().contains(QStringLiteral("框")), qPrintable(dock->GetMsgText()));
        QVERIFY(!dock->GetMsgText().contains(XLanguage::Tr({41, 130})));
        QVERIFY(!Run(1, 104, JobParams()).contains(BUSY));
        QTRY_VERIFY_WITH_TIMEOUT(IsPlanViewOpen(), 20000);
        QCOMPARE(PlanRows(JobWhere()), 2);
    }

    // 204 twice: each run stores one record per material with the batch id, the second replaces
    // the first in the handler's transaction; the record is found by project, batch and name.
    // A refused save keeps the earlier set.
    void BatchRunReplacesItsRecords()
    {
        Seed(2, Choice{});
        const QString batch = ids_["batch"];
        const QString where = QStringLiteral("batch_id='%1' AND material_plan_id='%1'").arg(batch);
        QCOMPARE(Run(1, 204, {{"curEntityId", batch}}), QString());
        QTRY_COMPARE_WITH_TIMEOUT(Records(where), 2, 20000);
        qav::test::WaitPastCommandBuffer();
        const QString first = db_.Scalar(QStringLiteral("SELECT MIN(id) FROM tb_optimize")).toString();
        QCOMPARE(Run(1, 204, {{"curEntityId", batch}}), QString());
        QTRY_VERIFY_WITH_TIMEOUT(Records(QStringLiteral("id='%1'").arg(first)) == 0, 20000);
        QCOMPARE(Records(), 2);
        QCOMPARE(Records(where), 2);
        qav::core::XResult<qav::entity::produce::XOptimizeEntity> found;
        produce::XOptimizeService::GetService().GetEntityByName(QStringLiteral("e1"), QStringLiteral("P"),
                                                                QStringLiteral("B"), QStringLiteral("框1(K1)优化下料单"),
                                                                found);
        QCOMPARE(found.list.size(), 1);
        found.list.first()->InitOptimizeDataToList();
        int pieces = 0;
        for (const auto* demand : found.list.first()->GetDemandList())
            pieces += demand->GetAmound();
        QCOMPARE(pieces, 9); // three bars, one left and two right-hand copies

        qav::test::WaitPastCommandBuffer();
        const QStringList kept{db_.Scalar(QStringLiteral("SELECT MIN(id) FROM tb_optimize")).toString(),
                               db_.Scalar(QStringLiteral("SELECT MAX(id) FROM tb_optimize")).toString()};
        QVERIFY(RefuseInserts(QStringLiteral("tb_optimize"), true));
        QCOMPARE(Run(1, 204, {{"curEntityId", batch}}), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!Run(1, 204, {{"curEntityId", QStringLiteral("none")}}).contains(BUSY), 20000);
        QVERIFY(RefuseInserts(QString(), false));
        QCOMPARE(Records(QStringLiteral("id IN ('%1','%2')").arg(kept[0], kept[1])), 2);
        QCOMPARE(Records(), 2);
    }

    // Typed 204 words: a missing batch name, then no batch.
    void BatchTypedWords_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QList<int>>("texts");
        QTest::newRow("no project") << QVariantMap{} << QList<int>{10071, 10233};
        QTest::newRow("only p0") << QVariantMap{{"p0", "P"}} << QList<int>{10076, 10233};
        QTest::newRow("no such batch") << QVariantMap{{"p0", "P"}, {"p1", "X"}} << QList<int>{10233};
    }
    void BatchTypedWords()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QList<int>, texts);
        Seed(2, Choice{});
        XInfo expected;
        for (int text : texts)
            expected.Append(text);
        QCOMPARE(Run(3, 204, params), expected.GetInfo());
        QCOMPARE(Records(), 0);
    }

    // 217 waits for its jobs: records and batch plan rows are stored when it returns and the
    // batch's plan view is open; a batch without drawings opens the view at once; a record that
    // cannot be stored takes the run's rows back, names the record and opens nothing. Its task
    // ends at 100 in every case.
    void BatchPlanWaits_data()
    {
        QTest::addColumn<bool>("withDrawing");
        QTest::addColumn<bool>("refused");
        QTest::newRow("two materials") << true << false;
        QTest::newRow("no materials") << false << false;
        QTest::newRow("record refused") << true << true;
    }
    void BatchPlanWaits()
    {
        QFETCH(bool, withDrawing);
        QFETCH(bool, refused);
        Seed(2, Choice{});
        if (!withDrawing)
            QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_process_draw")));
        if (refused)
            QVERIFY(RefuseInserts(QStringLiteral("tb_optimize"), true));
        QSignalSpy progress(dispatcher_, &XCommandAnalyzing::SendInitProgress);
        qav::test::WaitPastCommandBuffer();
        progress.clear();
        const QString text = RunNow(1, 217, {{"curEntityId", ids_["batch"]}});
        if (refused) {
            QVERIFY(RefuseInserts(QString(), false));
            QVERIFY2(text.contains(QStringLiteral("框")), qPrintable(text));
        } else {
            QCOMPARE(text, QString());
        }
        QCOMPARE(IsPlanViewOpen(), !refused);
        const int expected = withDrawing && !refused ? 2 : 0;
        QCOMPARE(PlanRows(QStringLiteral("batch_id='%1' AND is_optimize_line=1").arg(ids_["batch"])), expected);
        QCOMPARE(Records(QStringLiteral("material_plan_id IN (SELECT id FROM tb_material_plan)")), expected);
        QList<int> steps;
        for (const QList<QVariant>& call : progress)
            if (call[1].toString() == QStringLiteral("生成生产批次物品计划"))
                steps << call[2].toInt();
        QVERIFY(!steps.isEmpty());
        QCOMPARE(steps.first(), 5);
        QCOMPARE(steps.last(), 100);
    }
};

QTEST_MAIN(TstXCommandAnalyzingOptimize)
#include "tst_x_command_analyzing_optimize.moc"
