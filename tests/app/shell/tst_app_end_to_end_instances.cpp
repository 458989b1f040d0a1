// Door/window instances in the built QavApp, driven from outside on a seeded SQLite root (project
// P1, job 工程1, series S60 with the rectangle window type WR of W x H framed by two bar materials):
// a new instance from the ribbon through the window-type picker, a typed width and its area, the
// save, the instance's 3-D model from its tree menu with the cursor's coordinate in the status bar,
// the job's material plan with its bars cut on worker threads, and the instance's view in the main
// window stretched over the screen with its picture, area and drawing table in one screenshot.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "x_app_process.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <X11/keysym.h>
#include <algorithm>
#include <memory>
#include "x_test_cut.h"
#include "x_test_seed.h"

using qav::test::XAppProcess;

namespace {

const QColor BLACK(0, 0, 0);

using qav::test::Put;

// The dark pixels inside `within`.
int DarkPixels(const QImage& screen, const QRect& within)
{
    int dark = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(screen.pixel(x, y)) < 90)
                ++dark;
    return dark;
}

// The rows (or, `vertical`, the columns) of `within` holding a run of at least `length` dark pixels
// side by side, each with its longest run: the lines of a drawn outline, which no text or icon
// has. Smoothed lines fall between two rows at mid grey, darker than any frame of the styles.
QMap<int, int> DarkLines(const QImage& screen, const QRect& within, int length, bool vertical)
{
    QMap<int, int> lines;
    const int outer = vertical ? within.width() : within.height();
    const int inner = vertical ? within.height() : within.width();
    for (int i = 0; i < outer; ++i) {
        int run = 0;
        int longest = 0;
        for (int j = 0; j < inner; ++j) {
            const QPoint at = vertical ? QPoint(within.left() + i, within.top() + j) : QPoint(within.left() + j, within.top() + i);
            run = qGray(screen.pixel(at)) < 160 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= length)
            lines.insert((vertical ? within.left() : within.top()) + i, longest);
    }
    return lines;
}

QString Scalar(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName()));
    return query.exec(sql) && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

} // namespace

class TstAppEndToEndInstances : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void NewInstanceSizedSavedAndShownIn3D();

private:
    QTemporaryDir dir_;
};

void TstAppEndToEndInstances::initTestCase()
{
    QVERIFY(dir_.isValid());
    XAppProcess app(dir_.path());
    QString why;
    QVERIFY2(app.CreateDataRoot(&why), qPrintable(why));
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QVERIFY2(app.GrantAllPrivileges(&why), qPrintable(why));
    const QString e = app.GetEnterpriseId();
    const QString project = Put(new qav::entity::customer::XProjectEntity(e, QStringLiteral("P1")), {}, &why);
    Put(new qav::entity::customer::XEngineeringEntity(e, project, QStringLiteral("工程1")), {}, &why);
    const QString series =
        Put(new qav::entity::doorwindow::XSeriesEntity(e, qav::core::NULL_STRING, QStringLiteral("S60")), {}, &why);
    // A 1500 x 1200 rectangle whose right edge follows W and top edge H; area W*H/1000000. Its frame
    // is two bars of 框料 as long as W and two of 扇料 as long as H.
    auto* type = new qav::entity::doorwindow::XWindowTypeEntity(e, series, QStringLiteral("WR"), QStringLiteral("T1"));
    const QStringList formulas{"PL1.x1=W", "PL1.x2=W", "PL1.y2=H", "PL1.y3=H", "LW.length=W", "LH.length=H"};
    for (int i = 0; i < formulas.size(); ++i)
        type->AppendFormula(formulas.at(i), false, i + 1);
    type->InitListToFormula();
    const QString windowType = Put(type, {{"area_formula", QStringLiteral("W*H/1000000")}}, &why);
    Put(new qav::entity::doorwindow::XWindowTypeParamEntity(),
        {{"window_type_id", windowType}, {"name", QStringLiteral("W")}, {"def_val", 1500.0}, {"remark", QStringLiteral("宽")}},
        &why);
    Put(new qav::entity::doorwindow::XWindowTypeParamEntity(),
        {{"window_type_id", windowType}, {"name", QStringLiteral("H")}, {"def_val", 1200.0}, {"remark", QStringLiteral("高")}},
        &why);
    const QString outline = Put(new qav::entity::doorwindow::XPolylineEntity(),
                                {{"window_type_id", windowType}, {"name", QStringLiteral("PL1")}, {"is_close", true}}, &why);
    const QList<QPointF> corners{{0, 0}, {1500, 0}, {1500, 1200}, {0, 1200}};
    for (int i = 0; i < corners.size(); ++i)
        Put(new qav::entity::doorwindow::XPolylinePointEntity(),
            {{"window_type_id", windowType}, {"polyline_id", outline}, {"sort", i}, {"x", corners[i].x()}, {"y", corners[i].y()}},
            &why);
    // The bars' materials, each of a bar type of its own, chosen for the project at 100 per 6000 bar;
    // a cut below 95 % of its bars is cut again over the elongated lengths 5000 to 7000.
    const QList<QStringList> bars{{"框型材", "框料", "KL1", "LW"}, {"扇型材", "扇料", "SL1", "LH"}};
    for (const QStringList& bar : bars) {
        const QString barType = qav::test::PutChosenBar(e, project, series, bar[0], bar[1], bar[2], &why);
        Put(new qav::entity::doorwindow::XLineMaterialEntity(windowType, barType, bar[3]),
            {{"length", bar[3] == QLatin1String("LW") ? 1500.0 : 1200.0}, {"amound", 2}, {"endpoint_type", 1}}, &why);
    }
    QVERIFY2(why.isEmpty(), qPrintable(why));
    app.CloseDatabase();
}

// 工程1 chosen in the tree, the ribbon's 实例 and the picker's WR make 实例1 in a tab of its own; W
// typed as 2000 gives "2.4㎡"; Ctrl+S stores the instance and its value. The tree menu's 模型视图
// of 实例1 opens its 3-D model, drawn, and the cursor over it shows its coordinate in the status bar.
void TstAppEndToEndInstances::NewInstanceSizedSavedAndShownIn3D()
{
    XAppProcess app(dir_.path());
    QVERIFY(app.Start());
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    const QRect main = app.GetMainWindowRect();
    const QRect page = XAppProcess::PageArea(main);
    const auto find = [](const QImage& shown, const QString& text, const QRect& within) {
        return XAppProcess::FindText(shown, text, BLACK, within, 0, true);
    };
    const auto tab = [&](const QImage& shown, const QString& name) {
        return find(shown, name, XAppProcess::TabArea(main)).size();
    };
    QImage screen;

    // P1 and its folder 工程 expanded by their branch arrows, left of their icons, down to the job.
    const auto expand = [&](const QString& text) {
        const QList<QRect> item = app.WaitForText(text, XAppProcess::TreeArea(main));
        if (item.size() != 1)
            return false;
        app.Click(QPoint(item.first().left() - 36, item.first().center().y()));
        return true;
    };
    QVERIFY(expand(QStringLiteral("P1")));
    QVERIFY(expand(QStringLiteral("工程")));
    const QList<QRect> job = app.WaitForText(QStringLiteral("工程1"), XAppProcess::TreeArea(main));
    app.Grab(QStringLiteral("instances_tree"));
    QCOMPARE(job.size(), 1);
    app.Click(job.first().center());
    // Chosen, the job's properties show.
    const QRect properties(main.left() + 960, main.top() + 150, main.width() - 960, 60);
    QVERIFY(!app.WaitForText(QStringLiteral("工程:工程1"), properties).isEmpty());

    // The ribbon's 实例 and the picker: a double click on WR.
    const QList<QRect> ribbon = XAppProcess::FindText(app.Grab(), QStringLiteral("实例"), BLACK, XAppProcess::RibbonArea(main));
    QVERIFY(!ribbon.isEmpty());
    app.Click(ribbon.first().center());
    qav::test::XTopWindow picker;
    QVERIFY(app.WaitForWindow(QStringLiteral("模型"), &picker));
    screen = app.WaitForScreen(
        [&](const QImage& shown) { return XAppProcess::FindText(shown, QStringLiteral("WR"), BLACK, picker.geometry).size() == 1; },
        QStringLiteral("instances_picker"));
    const QList<QRect> wr = XAppProcess::FindText(screen, QStringLiteral("WR"), BLACK, picker.geometry);
    QCOMPARE(wr.size(), 1);
    app.DoubleClick(wr.first().center());
    QVERIFY(app.WaitForOnlyMainWindow());
    screen = app.WaitForScreen([&](const QImage& shown) { return tab(shown, QStringLiteral("实例[实例1]")) == 1; },
                               QStringLiteral("instances_new"));
    QCOMPARE(tab(screen, QStringLiteral("实例[实例1]")), 1);

    // The view is larger than the dock's page: the tracks of its scroll bars, right of and below
    // the handles, page to the parameters.
    for (int i = 0; i < 3; ++i) {
        app.Click(app.MainPoint(900, 753));
        app.Click(app.MainPoint(946, 640));
    }
    const QList<QRect> wCaption = app.WaitForText(QStringLiteral("宽(W)"), main);
    app.Grab(QStringLiteral("instances_parameters"));
    // W typed into its field, right of its caption 宽(W).
    QVERIFY(!wCaption.isEmpty());
    app.Click(wCaption.first().center() + QPoint(wCaption.first().width() / 2 + 80, 0));
    app.Key(XK_a, true);
    app.TypeLine(QStringLiteral("2000"));
    screen = app.WaitForScreen([&](const QImage& shown) { return tab(shown, QStringLiteral("实例[实例1]*")) == 1; },
                               QStringLiteral("instances_typed"));
    QCOMPARE(tab(screen, QStringLiteral("实例[实例1]*")), 1);
    app.Key(XK_s, true);
    QVERIFY(app.WaitForNewText(screen, QStringLiteral("保存成功"), XAppProcess::CommandArea(main), QColor(0, 0, 255)));
    // Back up to the areas: the vertical track above the handle.
    for (int i = 0; i < 3; ++i)
        app.Click(app.MainPoint(946, 215));
    const QList<QRect> area = app.WaitForText(QStringLiteral("2.4㎡"), main);
    screen = app.Grab(QStringLiteral("instances_saved"));
    const QList<QRect> instanceTab = find(screen, QStringLiteral("实例[实例1]"), XAppProcess::TabArea(main));
    QCOMPARE(instanceTab.size(), 1);
    QVERIFY(!area.isEmpty());

    // 实例1's tree menu, under the job expanded: 模型视图.
    QVERIFY(expand(QStringLiteral("工程1")));
    const QList<QRect> instance = app.WaitForText(QStringLiteral("实例1"), XAppProcess::TreeArea(main));
    QCOMPARE(instance.size(), 1);
    app.Click(instance.first().center(), 3);
    qav::test::XTopWindow menu;
    QVERIFY(app.WaitForWindow(QStringLiteral("QavApp"), &menu));
    const QList<QRect> model = app.WaitForText(QStringLiteral("模型视图"), menu.geometry);
    QCOMPARE(model.size(), 1);
    app.Click(model.first().center());
    QVERIFY(app.WaitForOnlyMainWindow());
    // The model drawn, then the cursor over it.
    screen = app.WaitForScreen([&](const QImage& shown) {
        return tab(shown, QStringLiteral("创建模型视图")) == 1 && DarkPixels(shown, page) > 300;
    });
    app.MoveTo(page.center());
    app.MoveTo(page.center() + QPoint(3, 2));
    const QRect statusBar(main.left(), main.bottom() - 28, main.width(), 28);
    app.WaitForText(QStringLiteral("x:"), statusBar);
    screen = app.Grab(QStringLiteral("instances_model_view"));
    QCOMPARE(tab(screen, QStringLiteral("创建模型视图")), 1);
    QVERIFY2(DarkPixels(screen, page) > 300, qPrintable(QString::number(DarkPixels(screen, page))));
    QVERIFY(!XAppProcess::FindText(screen, QStringLiteral("x:"), BLACK, statusBar).isEmpty());

    // The project's view, typed "OP P1": 开始 fills its statistics (one instance of 2 x 2.4 m²).
    QVERIFY(app.TypeCommand(QStringLiteral("OP P1")));
    screen = app.WaitForScreen([&](const QImage& shown) { return tab(shown, QStringLiteral("项目[P1]")) == 1; },
                               QStringLiteral("instances_project"));
    QCOMPARE(tab(screen, QStringLiteral("项目[P1]")), 1);
    // The statistics are at the bottom of the view: the vertical track below the handle.
    for (int i = 0; i < 4; ++i)
        app.Click(app.MainPoint(946, 640));
    const QList<QRect> start = app.WaitForText(QStringLiteral("开始"), XAppProcess::PageArea(main), XAppProcess::PATIENCE, BLACK, 0, true);
    QVERIFY(!start.isEmpty());
    app.Click(start.last().center());
    app.WaitForText(QStringLiteral("实例总面积:4.8"), main);
    screen = app.Grab(QStringLiteral("instances_project_statistics"));
    QVERIFY(!XAppProcess::FindText(screen, QStringLiteral("实例总面积:4.8"), BLACK, main).isEmpty());

    // 工程1's tree menu: 生成物品计划 cuts its bars on the worker threads (a first pass at 6000 and,
    // under the threshold, a second over the elongated lengths); when the plan is stored the plan
    // view opens in a tab of its own, right of the four open ones.
    const QList<QRect> jobItem = app.WaitForText(QStringLiteral("工程1"), XAppProcess::TreeArea(main));
    QCOMPARE(jobItem.size(), 1);
    app.Click(jobItem.first().center(), 3);
    QVERIFY(app.WaitForWindow(QStringLiteral("QavApp"), &menu));
    const QList<QRect> generate = app.WaitForText(QStringLiteral("生成物品计划"), menu.geometry);
    QCOMPARE(generate.size(), 1);
    app.Click(generate.first().center());
    QVERIFY(app.WaitForOnlyMainWindow());
    // The tab's name is told by its job part: the other four tabs name the instance or the project.
    const auto planShown = [&](const QImage& shown) {
        return tab(shown, QStringLiteral("[工程1]")) == 1
            && XAppProcess::FindText(shown, QStringLiteral("物品计划"), BLACK, XAppProcess::PageArea(main)).size() == 1;
    };
    app.WaitForScreen(planShown);
    const QImage planScreen = app.Grab(QStringLiteral("instances_material_plan"));
    QVERIFY2(planShown(planScreen), qPrintable(app.ReadLog().mid(std::max(0, app.ReadLog().size() - 15)).join(QLatin1Char('\n'))));

    // The instance's tab again, in the main window stretched over the screen as a user maximises it:
    // the picture of the rectangle at its typed size, its area and the drawing table show at once.
    // The tab keeps its place left of the ones opened after it.
    app.Click(instanceTab.first().center());
    const QRect large = app.StretchMainWindow(QRect(main.topLeft(), QPoint(planScreen.width() - 1, planScreen.height() - 1)));
    QCOMPARE(large.size(), QSize(planScreen.width() - main.left(), planScreen.height() - main.top()));
    screen = app.WaitForScreen(
        [&](const QImage& shown) {
            return find(shown, QStringLiteral("实例[实例1]"), XAppProcess::TabArea(large)).size() == 1
                && XAppProcess::FindText(shown, QStringLiteral("实例信息"), BLACK, large).size() == 1
                && XAppProcess::FindText(shown, QStringLiteral("加工图纸"), BLACK, large).size() >= 2;
        },
        QStringLiteral("instances_whole"));
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("实例[实例1]"), BLACK, XAppProcess::TabArea(large), 0, true).size(), 1);
    QVERIFY(!XAppProcess::FindText(screen, QStringLiteral("2.4㎡"), BLACK, large).isEmpty());
    // The view's right column begins with its information group; the drawing table lies below the
    // picture and the column.
    const QList<QRect> information = XAppProcess::FindText(screen, QStringLiteral("实例信息"), BLACK, large);
    QCOMPARE(information.size(), 1);
    const QRect below(QPoint(large.left() + 175, information.first().bottom()), large.bottomRight());
    // The table's caption, and its header below: the batch's and the drawing's columns side by side.
    const QList<QRect> drawings = XAppProcess::FindText(screen, QStringLiteral("加工图纸"), BLACK, below);
    QCOMPARE(drawings.size(), 2);
    const QRect table(drawings.first().bottomLeft(), large.bottomRight());
    const QList<QRect> batchColumn = XAppProcess::FindText(screen, QStringLiteral("生产批次"), BLACK, table, 0, true);
    QCOMPARE(batchColumn.size(), 1);
    QVERIFY(qAbs(batchColumn.first().center().y() - drawings.last().center().y()) <= 2);
    QVERIFY(batchColumn.first().right() < drawings.last().left());
    // The picture, left of the column and above the table: the rectangle's outline at W 2000 by H
    // 1200, its edges dark lines longer than any text.
    const QRect picture(below.topLeft(), QPoint(information.first().left() - 20, drawings.first().top() - 1));
    const QMap<int, int> rows = DarkLines(screen, picture, 150, false);
    const QMap<int, int> columns = DarkLines(screen, picture, 100, true);
    QVERIFY2(rows.size() >= 2 && columns.size() >= 2, qPrintable(QStringLiteral("%1 %2").arg(rows.size()).arg(columns.size())));
    QVERIFY2(columns.lastKey() - columns.firstKey() >= 150, qPrintable(QString::number(columns.lastKey() - columns.firstKey())));
    const int width = *std::max_element(rows.cbegin(), rows.cend());
    const int height = *std::max_element(columns.cbegin(), columns.cend());
    QVERIFY2(width > height, qPrintable(QStringLiteral("%1 x %2").arg(width).arg(height)));
    QString why;
    QVERIFY2(app.Terminate(&why), qPrintable(why));

    // What is stored: the instance and its width.
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    const QString id = Scalar(QStringLiteral("SELECT id FROM tb_door_window WHERE name='实例1'"));
    QVERIFY(id != QStringLiteral("<none>"));
    QCOMPARE(Scalar(QStringLiteral("SELECT code FROM tb_door_window WHERE id='%1'").arg(id)), QStringLiteral("C1"));
    QCOMPARE(Scalar(QStringLiteral("SELECT value FROM tb_door_window_param_value WHERE door_window_id='%1' AND value > 1500")
                        .arg(id))
                 .toDouble(),
             2000.0);

    // The job's plan: one bar-optimised line per material, each with its optimisation record. The
    // record's cut list holds the instance's bars (W or H long, two a window, two windows as the
    // project's 4.8 m² says); its stock length is the elongated one it was cut from, the line's
    // price the 6000 bar's 100 scaled to it, its amount the bars the record uses.
    const QString jobId = Scalar(QStringLiteral("SELECT id FROM tb_engineering WHERE name='工程1'"));
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_plan WHERE engineering_id='%1' AND is_optimize_line=1")
                        .arg(jobId))
                 .toInt(),
             2);
    const QList<QStringList> records{{"框料", "KL1", "2000x4"}, {"扇料", "SL1", "1200x4"}};
    QMap<int, int> linesByStock;
    for (const QStringList& expected : records) {
        const QString name = expected[0] + QStringLiteral("(") + expected[1] + QStringLiteral(")优化下料单");
        std::unique_ptr<qav::entity::produce::XOptimizeEntity> record(
            qav::service::produce::XOptimizeService::GetService().Get(QStringLiteral("name"), name));
        QVERIFY2(record, qPrintable(name));
        record->InitOptimizeDataToList();
        QStringList demands;
        for (const auto* demand : record->GetDemandList())
            demands << QStringLiteral("%1x%2").arg(demand->GetLength()).arg(demand->GetAmound());
        QCOMPARE(demands, QStringList{expected[2]});
        const int stock = record->GetSourceMaterialLength();
        QVERIFY2(record->GetIsElongate() && stock >= 5000 && stock <= 7000, qPrintable(QString::number(stock)));
        QVERIFY(record->GetResultSumAmound() > 0);
        const QString plan = QStringLiteral("SELECT %2 FROM tb_material_plan WHERE id='%1'").arg(record->GetMaterialPlanId());
        QCOMPARE(Scalar(plan.arg(QStringLiteral("engineering_id"))), jobId);
        QCOMPARE(Scalar(plan.arg(QStringLiteral("material_id"))),
                 Scalar(QStringLiteral("SELECT id FROM tb_material WHERE code='%1'").arg(expected[1])));
        QCOMPARE(Scalar(plan.arg(QStringLiteral("length"))).toDouble(), double(stock));
        QVERIFY(qAbs(Scalar(plan.arg(QStringLiteral("unit_price"))).toDouble() - 100.0 * stock / 6000.0) < 1e-6);
        QCOMPARE(Scalar(plan.arg(QStringLiteral("amound"))).toDouble(), double(record->GetResultSumAmound()));
        ++linesByStock[stock];
    }
    // Each line's stock length shows in its row of the plan view.
    for (auto it = linesByStock.constBegin(); it != linesByStock.constEnd(); ++it) {
        const QString stock = QStringLiteral("(") + QString::number(it.key()) + QStringLiteral(")");
        QCOMPARE(XAppProcess::FindText(planScreen, stock, BLACK, XAppProcess::PageArea(main), 0, true).size(), it.value());
    }
}

QTEST_MAIN(TstAppEndToEndInstances)
#include "tst_app_end_to_end_instances.moc"
