// The project costing views as a user reaches them: the main window on a seeded SQLite database,
// commands through the dispatcher, the real bar optimiser, and the window grabbed from the screen.
#include "x_project_cost_world.h"
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_pie_chart.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_command_analyzing.h"
#include "tool/cost/x_project_cost_model.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "ui/view/produce/x_project_cost_analysis_view.h"
#include "ui/view/produce/x_project_material_price_tracking_view.h"
#include "ui/view/produce/x_project_material_view.h"
#include "ui/view/produce/x_project_settlement_view.h"
#include "ui/view/produce/x_unit_cost_analysis_view.h"
#include "ui/view/produce/x_door_window_table_view.h"
#include "x_main_window_driver.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QtTest>
#include <functional>
#include <memory>

using namespace qav::core;
using qav::ui::custom::XModalHook;
using qav::ui::view::XProjectCostAnalysisView;

class TestProjectCostMainWindow : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    std::unique_ptr<qav::test::XProjectCostWorld> world_;
    std::unique_ptr<qav::ui::XMainWindow> window_;

    QString Run(XCommandType type, const QVariantMap& params)
    {
        qav::test::WaitPastCommandBuffer();
        XInfo info;
        window_->GetCommandAnalyzing()->Begin(1, type, params, info);
        return info.GetInfo();
    }
    // The palette colours of the project costing views found in `widget`'s area of `shot` (a grab
    // of the main window).
    QSet<QRgb> PaletteOnScreen(const QImage& shot, const QWidget* widget) const
    {
        QSet<QRgb> palette;
        for (const QColor& colour : qav::core::cost::XProjectCostModel::GetPalette())
            palette.insert(colour.rgb());
        // Only the part that the scroll area leaves in sight.
        const QRect area =
            widget->visibleRegion().boundingRect().translated(widget->mapTo(window_.get(), QPoint(0, 0))).intersected(shot.rect());
        QSet<QRgb> found;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (palette.contains(shot.pixel(x, y)))
                    found.insert(shot.pixel(x, y));
        return found;
    }
    qav::ui::view::XBaseView* Current() const { return window_->GetViewDockwidget()->GetCurrentView(); }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QStringList classes = qav::test::XProjectCostWorld::Classes();
        classes << "XLatelyEntity" << "XSystemLogEntity" << "XUsersLogEntity" << "XTaskFlowEntity" << "XPrintWidgetEntity"
                << "XEnterpriseEntity" << "XUsersEntity";
        QString why;
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("project_cost_window"), classes, &why), qPrintable(why));
        world_ = std::make_unique<qav::test::XProjectCostWorld>();
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        world_->AddCost(QStringLiteral("运输费"), 1, 50);
        auto* users = new qav::entity::basics::XUsersEntity(QStringLiteral("u1"), QStringLiteral("user"));
        const auto& map = qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            for (int type : {4, 7, 8, 11, 107, 408})
                if (it.value().contains(type))
                    users->GetUPList().append(new qav::entity::basics::XUsersPrivilegesEntity(
                        world_->enterprise->GetId(), users->GetId(), it.key()));
        qav::X_APPLICATION.users = users;
        qav::X_APPLICATION.moduleFlags = 0x1;
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        window_->resize(1600, 1000);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanupTestCase()
    {
        window_.reset();
        delete qav::X_APPLICATION.users;
        qav::X_APPLICATION.users = nullptr;
        world_.reset();
    }

    // 7 on the project: the real cutting ends, the plan is stored and the window shows the
    // quotation, the summary, the project pie and one pie per job in the palette.
    void costAnalysisInTheMainWindow()
    {
        QCOMPARE(Run(7, {{QStringLiteral("curEntityId"), world_->project}}), QString());
        auto* view = qobject_cast<XProjectCostAnalysisView*>(Current());
        QVERIFY(view);
        QVERIFY(QTest::qWaitFor([view] { return view->GetIsComplete(); }, 60000));
        QVERIFY(view->GetIsPlanStored());
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_optimize")).toInt(), 2);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_plan WHERE is_optimize_line=1")).toInt(), 2);
        QStringList labels;
        for (QLabel* label : view->findChildren<QLabel*>())
            labels << label->text();
        QVERIFY(labels.contains(QStringLiteral("合同总金额:2550元")));
        QVERIFY(labels.contains(QStringLiteral("工程数量:4")));
        // All tests of a run share one X server: another test's window may lie over this one for
        // a moment, so the screen is read again until the pie shows (raised first).
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        qav::ui::custom::XPieChart* pie = view->GetProjectPieChart();
        const QList<qav::ui::custom::XPieChart*> jobPies = view->GetEngineeringPieCharts();
        QCOMPARE(jobPies.size(), 4);
        QImage shot;
        auto grab = [&]() {
            window_->raise();
            shot = window_->screen()->grabWindow(window_->winId()).toImage();
        };
        // The project pie as it is on the screen holds the first two palette colours.
        auto pieSeen = [&]() {
            grab();
            const QSet<QRgb> colours = PaletteOnScreen(shot, pie);
            return colours.contains(QColor(255, 215, 0).rgb()) && colours.contains(QColor(50, 205, 50).rgb());
        };
        QTRY_VERIFY_WITH_TIMEOUT(pieSeen(), 20000);
        QVERIFY(shot.save(dir + QStringLiteral("/main_window_project_cost_analysis.png")));
        // Every job's cell of the grid, scrolled into sight as a user scrolls to it, holds colours
        // of the palette.
        QScrollArea* scroll = nullptr;
        for (QWidget* parent = view->parentWidget(); parent && !scroll; parent = parent->parentWidget())
            scroll = qobject_cast<QScrollArea*>(parent);
        for (int k = 0; k < jobPies.size(); ++k) {
            qav::ui::custom::XPieChart* jobPie = jobPies.at(k);
            QTRY_VERIFY(jobPie->isVisible());
            if (scroll) {
                scroll->ensureWidgetVisible(jobPie, 0, 0);
                // Painted now, so that the screen shows the scrolled view and not the one before.
                scroll->viewport()->repaint();
            }
            // On a busy machine the grid may still be laid out after the scroll: scrolled again
            // until the cell shows at least half.
            QTRY_VERIFY((scroll ? scroll->ensureWidgetVisible(jobPie, 0, 0) : void(),
                         jobPie->visibleRegion().boundingRect().height() >= jobPie->height() / 2));
            QTRY_VERIFY_WITH_TIMEOUT((grab(), !PaletteOnScreen(shot, jobPie).isEmpty()), 20000);
            QVERIFY(shot.save(dir + QStringLiteral("/main_window_project_cost_job%1.png").arg(k + 1)));
        }
    }

    // The analysis' print button, the preview printed into a PDF: poppler reads the project's
    // name and contract total from the form.
    void costAnalysisPrintsToPdf()
    {
        auto* view = qobject_cast<XProjectCostAnalysisView*>(Current());
        QVERIFY(view);
        QVERIFY(view->GetIsComplete());
        const QString pdf = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/project_cost_analysis.pdf");
        qav::test::WaitPastCommandBuffer();
        QCOMPARE(qav::test::PrintPreviewsTo(pdf, [view] { view->Print(); }), 1);
        QProcess poppler;
        poppler.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(poppler.waitForFinished(60000));
        QCOMPARE(poppler.exitCode(), 0);
        // Poppler gives some CJK glyphs as Kangxi radicals, which NFKC maps back.
        const QString text = QString::fromUtf8(poppler.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
        for (const QString& expected : {QStringLiteral("港湾成本分析"), QStringLiteral("2550元"),
                                        XLanguage::Tr(917).normalized(QString::NormalizationForm_KC)})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    }

    // The built-in forms reached from their views' buttons: "打印实例成本分析" of the unit cost view
    // and "打印实例表" of the door/window table view each preview their form, printed into a PDF that
    // poppler reads (and pdftoppm turns into a page to look at).
    void builtInFormsFromTheirViews()
    {
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        const auto printVia = [&](const QString& caption, const QString& name) {
            const QString pdf = dir + QStringLiteral("/") + name + QStringLiteral(".pdf");
            QPushButton* button = qav::test::DockButton(*window_, caption);
            if (!button)
                return QStringLiteral("no button ") + caption;
            qav::test::WaitPastCommandBuffer();
            const int previews = qav::test::PrintPreviewsTo(pdf, [button] { QTest::mouseClick(button, Qt::LeftButton); });
            if (previews != 1)
                return QStringLiteral("previews: %1").arg(previews);
            QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                          QStringLiteral("1"), QStringLiteral("-r"), QStringLiteral("60"),
                                                          QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                                          dir + QStringLiteral("/") + name});
            QProcess poppler;
            poppler.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            poppler.waitForFinished(60000);
            return QString::fromUtf8(poppler.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
        };

        QCOMPARE(Run(11, {{QStringLiteral("curEntityId"), world_->d[0]}}), QString());
        QVERIFY(qobject_cast<qav::ui::view::XUnitCostAnalysisView*>(Current()));
        QTest::qWait(200);
        QVERIFY(window_->grab().save(dir + QStringLiteral("/main_window_unit_cost_print_button.png")));
        const QString unit = printVia(XLanguage::Tr(81) + XLanguage::Tr(927), QStringLiteral("unit_cost_analysis_form"));
        for (const QString& expected : {QStringLiteral("C1"), XLanguage::Tr(896).normalized(QString::NormalizationForm_KC)})
            QVERIFY2(unit.contains(expected), qPrintable(expected + QStringLiteral(" in ") + unit));

        auto* dock = window_->GetViewDockwidget();
        QVERIFY(dock->TabClose(dock->GetTabWidget()->currentIndex()));
        QCOMPARE(Run(107, {{QStringLiteral("curEntityId"), world_->e[0]}}), XLanguage::Tr(398));
        auto* table = qobject_cast<qav::ui::view::XDoorWindowTableView*>(Current());
        QVERIFY(table);
        QTest::qWait(200);
        QVERIFY(window_->grab().save(dir + QStringLiteral("/main_window_door_window_table_print_button.png")));
        const QString jobName = table->GetTitle().section(QLatin1Char('['), 1).chopped(1);
        const QString printed = printVia(XLanguage::Tr(524), QStringLiteral("door_window_table_form"));
        for (const QString& expected : {(jobName + XLanguage::Tr(90)).normalized(QString::NormalizationForm_KC), QStringLiteral("C1")})
            QVERIFY2(printed.contains(expected), qPrintable(expected + QStringLiteral(" in ") + printed));
        QVERIFY(dock->TabClose(dock->GetTabWidget()->currentIndex()));
    }

    // D1 has two pieces; its bar (2 × 1000 mm a piece of a 6000 mm stock bar at 60, loss 0.1) costs
    // a piece a third of a bar: 20, 22 with the loss. The view's row of it, the row printed by
    // "打印实例成本分析" and the one printed by "打印" with the template "默认" (each printed into a PDF
    // and read back) hold the same figures of one piece, and the material cost beside them is the
    // row's amount with loss.
    void unitCostFiguresOfOnePieceOnEveryDoor_data()
    {
        QTest::addColumn<QString>("door");
        QTest::newRow("view") << QString();
        QTest::newRow("打印实例成本分析") << XLanguage::Tr(81) + XLanguage::Tr(927);
        QTest::newRow("打印 默认") << XLanguage::Tr(81);
    }
    void unitCostFiguresOfOnePieceOnEveryDoor()
    {
        QFETCH(QString, door);
        QString why;
        QVERIFY2(db_.Exec(QStringLiteral("UPDATE tb_project_material SET unit_price=60, loss=0.1 WHERE material_id='%1'")
                              .arg(world_->bar),
                          &why),
                 qPrintable(why));
        QCOMPARE(Run(11, {{QStringLiteral("curEntityId"), world_->d[0]}}), QString());
        auto* view = qobject_cast<qav::ui::view::XUnitCostAnalysisView*>(Current());
        QVERIFY(view);
        // The view's tab is closed whatever the outcome: the next door opens it again.
        const auto close = qScopeGuard([this] {
            auto* dock = window_->GetViewDockwidget();
            dock->TabClose(dock->GetTabWidget()->currentIndex());
        });
        // The view's row of the bar: price, unit, amount, money, loss, with loss.
        QStringList shown;
        for (auto* row : view->GetMaterialTable()->GetTableWidget()->GetRowList()) {
            const QList<qav::ui::custom::XTableUnit*>& units = row->GetUnitList();
            if (units.size() >= 8 && units.at(1)->GetValue().toString() == QStringLiteral("框"))
                for (int c = 2; c < 8; ++c)
                    shown << units.at(c)->GetValue().toString();
        }
        QString materialCost;
        for (auto* row : view->GetCostTable()->GetTableWidget()->GetRowList())
            if (row->GetUnitList().size() >= 3 && row->GetUnitList().at(0)->GetValue().toString() == XLanguage::Tr(104))
                materialCost = row->GetUnitList().at(2)->GetValue().toString();
        QCOMPARE(shown, (QStringList{"60", "元/根", "0.33", "20", "0.1", "22"}));
        QCOMPARE(materialCost, QStringLiteral("22"));

        if (!door.isEmpty()) {
            // The template chosen as a user chooses it, in the table's box.
            QComboBox* choice = view->GetMaterialTable()->findChild<QComboBox*>();
            QVERIFY(choice);
            choice->setCurrentIndex(choice->findText(QStringLiteral("默认")));
            QCOMPARE(view->GetPrintTemplateId(), QString());
            QPushButton* button = qav::test::DockButton(*window_, door);
            QVERIFY2(button, qPrintable(door));
            const QString pdf =
                QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/unit_cost_piece_%1.pdf").arg(QTest::currentDataTag());
            QCOMPARE(qav::test::PrintPreviewsTo(pdf, [button] { QTest::mouseClick(button, Qt::LeftButton); }), 1);
            QProcess poppler;
            poppler.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            QVERIFY(poppler.waitForFinished(60000));
            QCOMPARE(poppler.exitCode(), 0);
            // Poppler gives some CJK glyphs as Kangxi radicals, which NFKC maps back.
            const QString text = QString::fromUtf8(poppler.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
            // The cells right of the material's name on its line of the page.
            QStringList printed;
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                const int name = words.indexOf(QStringLiteral("框"));
                if (name >= 0 && words.contains(QStringLiteral("元/根")))
                    printed = words.mid(name + 1, 6);
            }
            QVERIFY2(text.contains(QStringLiteral("物品:") + materialCost), qPrintable(text));
            QCOMPARE(printed, shown);
        }
    }

    // 11 and 8 on the same project; 408 from the project material view with two ticked rows.
    void unitAnalysisSettlementAndPriceTracking()
    {
        QCOMPARE(Run(11, {{QStringLiteral("curEntityId"), world_->d[0]}}), QString());
        QVERIFY(qobject_cast<qav::ui::view::XUnitCostAnalysisView*>(Current()));
        QCOMPARE(Current()->GetTitle(), QStringLiteral("实例成本分析[C1]"));
        QCOMPARE(Run(8, {{QStringLiteral("curEntityId"), world_->project}}), QString());
        QVERIFY(qobject_cast<qav::ui::view::XProjectSettlementView*>(Current()));
        // The material as the enterprise stores it, so that the tracking finds it.
        QString why;
        auto* material = new qav::entity::material::XMaterialEntity(world_->enterprise->GetId(), world_->barType);
        material->SetId(world_->bar);
        QVERIFY2(world_->Put(material, {{"name", QStringLiteral("框")}}, &why), qPrintable(why));
        // A second choice of the bar for S60: the project's material view (4) lists both in S60's
        // table; both rows ticked, its "价格追踪" button sends 408 to the dispatcher.
        QVERIFY2(world_->Put(new qav::entity::produce::XProjectMaterialEntity(),
                             {{"project_id", world_->project}, {"series_id", world_->s60}, {"material_id", world_->bar},
                              {"is_enable", true}, {"is_def", false}, {"unit_price", 45.0}},
                             &why),
                 qPrintable(why));
        QCOMPARE(Run(4, {{QStringLiteral("curEntityId"), world_->project}}), QString());
        auto* materials = qobject_cast<qav::ui::view::XProjectMaterialView*>(Current());
        QVERIFY(materials);
        QCOMPARE(materials->GetSeriesTables().size(), 1);
        QHeaderView* rows = materials->GetSeriesTables().first().table->GetTableWidget()->verticalHeader();
        QCOMPARE(rows->count(), 2);
        // A double click on the first row's number shows the ticks with that row ticked; the
        // second row is ticked by its box.
        emit rows->sectionDoubleClicked(0);
        QTableWidget* grid = materials->GetSeriesTables().first().table->GetTableWidget();
        QCheckBox* first = grid->cellWidget(0, 0) ? grid->cellWidget(0, 0)->findChild<QCheckBox*>() : nullptr;
        QCheckBox* second = grid->cellWidget(1, 0) ? grid->cellWidget(1, 0)->findChild<QCheckBox*>() : nullptr;
        QVERIFY(first && second);
        QVERIFY(first->isChecked() && !second->isChecked());
        second->click();
        qav::test::WaitPastCommandBuffer();
        materials->ViewExtendBtn(XLanguage::Tr(1280));
        QTRY_VERIFY(qobject_cast<qav::ui::view::XProjectMaterialPriceTrackingView*>(Current()));
        auto* tracking = qobject_cast<qav::ui::view::XProjectMaterialPriceTrackingView*>(Current());
        // Two ticked rows of one material: its charts twice, numbered 1 and 2.
        QCOMPARE(tracking->GetMaterialIdList(), (QList<QString>{world_->bar, world_->bar}));
        QVERIFY(window_->grab().save(QCoreApplication::applicationDirPath()
                                     + QStringLiteral("/screenshots/main_window_price_tracking.png")));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestProjectCostMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_project_cost_main_window.moc"
