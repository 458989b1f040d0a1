// One cutting rule for a plan in the built QavApp, driven from outside on a seeded SQLite root
// (project P1, job 工程1 with three windows of the type WR, whose frame, sash and mullion bars are
// cut below their threshold of 0.95 at 6000): 生成物品计划 from the job's tree menu stores the
// plan with its bars cut again over 5000 to 7000; the project's 统计 → 成本分析 then leaves the
// stored plan and its cutting lists as they were, and shows the plan's total as its material cost.
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/tool/x_format_tool.h"
#include "x_app_process.h"
#include "x_test_cut.h"
#include "x_test_seed.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using qav::test::XAppProcess;

namespace {

const QColor BLACK(0, 0, 0);

QSqlDatabase Database()
{
    return QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName());
}

// The rows of `sql`, each row's cells joined by "|".
QStringList Rows(const QString& sql)
{
    QSqlQuery query(Database());
    if (!query.exec(sql))
        return {QStringLiteral("<failed> ") + query.lastError().text()};
    QStringList rows;
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i)
            cells << query.value(i).toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The job's stored plan as a user reads it: every line, and every cutting list with its line's
// material and stock length, sorted. Ids are left out: a regenerated plan may give new ones.
QStringList StoredPlan(const QString& jobId)
{
    QStringList plan = Rows(QStringLiteral("SELECT material_id, length, amound, unit_price, is_optimize_line "
                                           "FROM tb_material_plan WHERE engineering_id='%1'")
                                .arg(jobId));
    QSqlQuery query(Database());
    if (!query.exec(QStringLiteral("SELECT p.material_id, p.length, o.name, o.source_material_length, o.is_elongate, "
                                   "o.optimize_data FROM tb_optimize o JOIN tb_material_plan p ON "
                                   "o.material_plan_id=p.id WHERE p.engineering_id='%1'")
                        .arg(jobId)))
        return {QStringLiteral("<failed> ") + query.lastError().text()};
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < 5; ++i)
            cells << query.value(i).toString();
        cells << qav::test::StoredCutText(query.value(5).toString());
        plan << cells.join(QLatin1Char('|'));
    }
    plan.sort();
    return plan;
}

} // namespace

class TstAppEndToEndCuttingRule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void CostAnalysisKeepsTheCuttingLists();

private:
    QTemporaryDir dir_;
};

void TstAppEndToEndCuttingRule::initTestCase()
{
    QVERIFY(dir_.isValid());
    XAppProcess app(dir_.path());
    QString why;
    QVERIFY2(app.CreateDataRoot(&why), qPrintable(why));
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QVERIFY2(app.GrantAllPrivileges(&why), qPrintable(why));
    // Each bar of its own bar type, chosen for the project at 100 per 6000 bar with the threshold
    // 0.95: three windows need six frame bars of 1500, six sash bars of 1200 and three mullions of
    // 2000, which fill their 6000 bars to 75 %, 60 % and 50 %.
    qav::test::PutThreeWindowJob(app.GetEnterpriseId(), &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    app.CloseDatabase();
}

void TstAppEndToEndCuttingRule::CostAnalysisKeepsTheCuttingLists()
{
    XAppProcess app(dir_.path());
    QVERIFY(app.Start());
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    const QRect main = app.GetMainWindowRect();
    const auto lastLog = [&app] {
        const QStringList log = app.ReadLog();
        return log.mid(std::max(0, int(log.size()) - 15)).join(QLatin1Char('\n'));
    };
    // A tree item expanded by its branch arrow, left of its icon.
    const auto expand = [&](const QString& text) {
        const QList<QRect> item = app.WaitForText(text, XAppProcess::TreeArea(main), XAppProcess::PATIENCE, BLACK);
        if (item.isEmpty())
            return false;
        app.Click(QPoint(item.first().left() - 36, item.first().center().y()));
        app.Wait(800);
        return true;
    };
    // `text` shown in the tree, its parents in `path` expanded first where the tree shows it not
    // (a stored plan reloads the tree).
    const auto reveal = [&](const QStringList& path, const QString& text) {
        const auto shown = [&](const QString& item) {
            return !XAppProcess::FindText(app.Grab(), item, BLACK, XAppProcess::TreeArea(main)).isEmpty();
        };
        for (int i = 0; i < path.size(); ++i)
            if (!shown(i + 1 < path.size() ? path[i + 1] : text) && !expand(path[i]))
                return false;
        return shown(text);
    };
    QVERIFY(expand(QStringLiteral("P1")));
    QVERIFY(expand(QStringLiteral("工程")));

    // 工程1's tree menu: 生成物品计划 cuts the bars on the worker threads; the plan view opens when
    // the plan is stored.
    QList<QRect> jobItem = XAppProcess::FindText(app.Grab(), QStringLiteral("工程1"), BLACK, XAppProcess::TreeArea(main));
    QCOMPARE(jobItem.size(), 1);
    app.Click(jobItem.first().center(), 3);
    qav::test::XTopWindow menu;
    QVERIFY(app.WaitForWindow(QStringLiteral("QavApp"), &menu));
    app.Wait(300);
    const QList<QRect> generate = XAppProcess::FindText(app.Grab(), QStringLiteral("生成物品计划"), BLACK, menu.geometry);
    QCOMPARE(generate.size(), 1);
    app.Click(generate.first().center());
    QVERIFY(app.WaitForOnlyMainWindow());
    QVERIFY2(!app.WaitForText(QStringLiteral("[工程1]"), XAppProcess::TabArea(main), 60000, BLACK, 0, true).isEmpty(),
             qPrintable(lastLog()));
    app.Wait(1000);
    app.Grab(QStringLiteral("cutting_rule_plan"));

    QString why;
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    const QString jobId = Rows(QStringLiteral("SELECT id FROM tb_engineering WHERE name='工程1'")).value(0);
    const QStringList plan = StoredPlan(jobId);
    const QStringList lineIds = Rows(QStringLiteral("SELECT id FROM tb_material_plan WHERE engineering_id='%1'").arg(jobId));
    // Three lines and three cutting lists, every bar cut again between 5000 and 7000.
    QCOMPARE(plan.size(), 6);
    QCOMPARE(Rows(QStringLiteral("SELECT COUNT(*) FROM tb_optimize WHERE is_elongate=1 AND source_material_length "
                                 "BETWEEN 5000 AND 7000"))
                 .value(0),
             QStringLiteral("3"));
    const double total = Rows(QStringLiteral("SELECT SUM(unit_price*amound) FROM tb_material_plan WHERE "
                                             "engineering_id='%1'")
                                  .arg(jobId))
                             .value(0)
                             .toDouble();
    QVERIFY(total > 0);

    // The project's 统计 → 成本分析, double-clicked: the analysis regenerates the job's plan and
    // stores it when its own cutting has ended.
    QVERIFY(reveal({QStringLiteral("P1")}, QStringLiteral("统计")));
    QVERIFY(expand(QStringLiteral("统计")));
    const QList<QRect> analysis = XAppProcess::FindText(app.Grab(QStringLiteral("cutting_rule_tree")),
                                                        QStringLiteral("成本分析"), BLACK, XAppProcess::TreeArea(main));
    QCOMPARE(analysis.size(), 1);
    app.DoubleClick(analysis.first().center());
    QVERIFY2(!app.WaitForText(QStringLiteral("项目成本分析[P1]"), XAppProcess::TabArea(main), 30000, BLACK, 0, true)
                  .isEmpty(),
             qPrintable(lastLog()));
    bool stored = false;
    for (int waited = 0; waited < 60000 && !stored; waited += 500) {
        app.Wait(500);
        const QStringList now =
            Rows(QStringLiteral("SELECT id FROM tb_material_plan WHERE engineering_id='%1'").arg(jobId));
        stored = !now.isEmpty() && std::none_of(now.cbegin(), now.cend(), [&](const QString& id) {
            return lineIds.contains(id);
        });
    }
    QVERIFY2(stored, qPrintable(lastLog()));
    app.Wait(1500);
    const QImage screen = app.Grab(QStringLiteral("cutting_rule_cost_analysis"));
    // The same lines and cutting lists: a list printed before the analysis still matches.
    QCOMPARE(StoredPlan(jobId), plan);
    // The analysis's material cost (its pie's legend and its cost details) is the plan's total.
    const QString materials = QStringLiteral("物品:") + qav::core::XFormatTool::FormatMoney(total);
    QVERIFY2(!XAppProcess::FindText(screen, materials, BLACK, main).isEmpty(), qPrintable(materials));

    // The plan again, from 工程1's 物品计划 in the tree (its text elided to "物品…" there): each bar's
    // stock length and price as stored after the analysis, as the cutting lists printed before it.
    QVERIFY(reveal({QStringLiteral("P1"), QStringLiteral("工程")}, QStringLiteral("工程1")));
    QVERIFY(expand(QStringLiteral("工程1")));
    const QList<QRect> planItem = XAppProcess::FindText(app.Grab(), QStringLiteral("物品"), BLACK, XAppProcess::TreeArea(main));
    QCOMPARE(planItem.size(), 1);
    app.DoubleClick(planItem.first().center());
    app.Wait(1500);
    const QImage again = app.Grab(QStringLiteral("cutting_rule_plan_again"));
    const QStringList lines = Rows(QStringLiteral("SELECT m.name, p.length, p.unit_price FROM tb_material_plan p JOIN "
                                                  "tb_material m ON m.id=p.material_id WHERE p.engineering_id='%1'")
                                       .arg(jobId));
    QCOMPARE(lines.size(), 3);
    for (const QString& line : lines) {
        const QStringList cells = line.split(QLatin1Char('|'));
        const QRect page = XAppProcess::PageArea(main);
        const QString name = cells[0] + QStringLiteral("(") + cells[1] + QStringLiteral(")");
        QVERIFY2(XAppProcess::FindText(again, name, BLACK, page, 0, true).size() == 1, qPrintable(name));
        const QString price = qav::core::XFormatTool::FormatDouble(cells[2].toDouble(), 4);
        QVERIFY2(!XAppProcess::FindText(again, price, BLACK, page, 0, true).isEmpty(), qPrintable(price));
    }
    app.CloseDatabase();
    QVERIFY(app.Terminate());
}

QTEST_MAIN(TstAppEndToEndCuttingRule)
#include "tst_app_end_to_end_cutting_rule.moc"
