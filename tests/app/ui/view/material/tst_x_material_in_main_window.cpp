// The material views in the real main window on a seeded SQLite data root: 资源 → 物品, a material
// added from the type picker, its code typed and saved into tb_material; a batch's material plan
// sends a cost line from its row and the "+1" label rises from that row's button; 物品类型 → 参数, a parameter
// added and renamed "colour", the tab closed, and the type's row then shows the new parameter summary;
// a batch's material plan printed (default layout) into a PDF shows the view's total; with 3,000
// types the catalogue's type drop-downs are restyled in the dock without measuring every type, and
// still list, filter and pick them; a material added and one renamed, not saved, stay so while the
// till shows, and 保存 then stores both.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/dialog/x_select_material_type_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include "api_h/tool/x_bean_tool.h"
#include "resources/x_app_resources.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/dockwidget/x_tree_dockwidget.h"
#include "ui/view/material/x_material_extend_unit_view.h"
#include "ui/view/material/x_material_param_view.h"
#include "ui/view/material/x_material_plan_view.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "core/x_command_analyzing.h"
#include <QLabel>
#include "ui/view/material/x_material_type_view.h"
#include "ui/view/jxc/x_cashier_view.h"
#include "ui/view/material/x_material_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_counting_delegate.h"
#include "x_main_sequence.h"
#include "x_main_window_driver.h"
#include "x_modal_answers.h"
#include "x_test_support.h"
#include <QAbstractButton>
#include <QAction>
#include <QCompleter>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QSettings>
#include <QTreeWidgetItemIterator>
#include <QTemporaryDir>
#include "x_test_seed.h"
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XModalHook;
using namespace qav::ui::view;

using qav::test::XCountingDelegate;

class TstMaterialInMainWindow : public QObject
{
    Q_OBJECT

    qav::test::XAppTestRoot root_;
    std::unique_ptr<qav::ui::XMainWindow> window_;
    XMaterialTypeEntity* type_ = nullptr; // the enterprise's

    XBaseView* Current() const { return window_->GetViewDockwidget()->GetCurrentView(); }
    static void Pause() { qav::test::WaitPastCommandBuffer(); }
    void Ribbon(int command)
    {
        auto* ribbon = window_->GetMainMenuTab();
        qav::ui::menutab::XMenutabWidget* group = ribbon->GetGroupOf(command);
        QVERIFY(group);
        for (int i = 0; i < ribbon->count(); ++i)
            if (ribbon->widget(i)->isAncestorOf(group))
                ribbon->setCurrentIndex(i);
        QCOMPARE(ribbon->tabText(ribbon->currentIndex()), XLanguage::Tr(103));
        QVERIFY(group->GetButton(command)->isVisible());
        Pause();
        QTest::mouseClick(group->GetButton(command), Qt::LeftButton);
    }
    // A stored batch `name` with a plan line of the first material per (unit price, amount).
    static void SeedPlan(const QString& name, const QList<QPair<double, double>>& lines, QString& batchId,
                         QStringList& lineIds)
    {
        auto* batch = new qav::entity::produce::XBatchEntity(X_APPLICATION.enterprise->GetId(), QStringLiteral("p1"), name);
        // Its project is stored: a batch is written only under a stored project.
        QVERIFY(qav::test::StoreOwnersOf(*batch));
        XInfo info;
        QVERIFY2(batch->Save(info), qPrintable(info.GetInfo()));
        batchId = batch->GetId();
        delete batch;
        for (const auto& entry : lines) {
            auto* line = new qav::entity::material::XMaterialPlanEntity();
            line->SetBatchId(batchId);
            line->SetMaterialId(X_APPLICATION.enterprise->GetMaterialList().first()->GetId());
            line->SetUnitPrice(entry.first);
            line->SetAmound(entry.second);
            QVERIFY2(line->Save(info), qPrintable(info.GetInfo()));
            lineIds << line->GetId();
            delete line;
        }
    }
    // Opens the material plan of a batch (command 105) as the tree does.
    void OpenPlan(const QString& batchId, XMaterialPlanView*& plan)
    {
        Pause();
        XInfo opened;
        window_->GetCommandAnalyzing()->Begin(6, 105, {{QStringLiteral("curEntityId"), batchId}}, opened);
        QTRY_VERIFY(qobject_cast<XMaterialPlanView*>(Current()));
        plan = qobject_cast<XMaterialPlanView*>(Current());
    }
    // Prints the plan through its print button into a PDF, kept beside the screenshots as `name`,
    // and gives the PDF's text (pdftotext's layout mode: a form feed ends every page).
    void PrintPlan(XMaterialPlanView* plan, const QString& name, QString& printed)
    {
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("plan.pdf"));
        Pause();
        QCOMPARE(qav::test::PrintPreviewsTo(pdf, [plan] { plan->ViewExtendBtn(XLanguage::Tr(81)); }), 1);
        QFile::remove(qav::test::ScreenshotPath(name));
        QFile::copy(pdf, qav::test::ScreenshotPath(name));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        printed = QString::fromUtf8(text.readAllStandardOutput());
    }
    static QPushButton* RowButton(qav::ui::custom::XEnhanceTableWidget* table, const QString& id, const QString& text)
    {
        auto* row = table->GetTableWidget()->GetRowByEntityId(id);
        if (!row || !row->GetOperationBtnParentWidget())
            return nullptr;
        for (QPushButton* button : row->GetOperationBtnParentWidget()->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }
    // The entries of the row's "操作" menu (Qt's own popup: its action is what a click in it
    // triggers), and the one with `text` in `chosen`.
    static QStringList RowMenu(qav::ui::custom::XEnhanceTableWidget* table, const QString& id, const QString& text,
                               QAction*& chosen)
    {
        chosen = nullptr;
        auto* row = table->GetTableWidget()->GetRowByEntityId(id);
        if (!row || !row->GetOperationBtnParentWidget())
            return {};
        QPushButton* menuButton = nullptr;
        for (QPushButton* button : row->GetOperationBtnParentWidget()->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("操作"))
                menuButton = button;
        if (!menuButton || !menuButton->menu())
            return {};
        QStringList offered;
        for (QAction* action : menuButton->menu()->actions()) {
            offered << action->text();
            if (action->text() == text)
                chosen = action;
        }
        return offered;
    }
    int TabOf(const XBaseView* view) const
    {
        auto* dock = window_->GetViewDockwidget();
        for (int i = 0; i < dock->GetTabWidget()->count(); ++i)
            if (dock->GetView(i) == view)
                return i;
        return -1;
    }
    static QPushButton* TableButton(QWidget* table, const QString& text)
    {
        for (QPushButton* button : table->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QSettings().remove(QStringLiteral("mainWindow"));
        qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"), root_.GetPath()});
        qav::InitAppResources();
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(qav::test::XAppTestRoot::Start());
        X_APPLICATION.SetIsFirst(false);
        X_APPLICATION.isNewDatabase = false; // the test seeds its own data: no base-data import
        // A stored line type in the enterprise's list, as start-up loads it.
        type_ = new XMaterialTypeEntity(X_APPLICATION.enterprise->GetId(), QStringLiteral("P60"), QStringLiteral("型材"),
                                        QString(), qav::entity::material::XMT_LINE, QColor(200, 0, 0));
        XInfo info;
        QVERIFY2(type_->Save(info), qPrintable(info.GetInfo()));
        X_APPLICATION.enterprise->AppendMaterialType(type_);

        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QApplication::instance()->installEventFilter(window_.get());
        QVERIFY(window_->Init());
        window_->resize(1600, 1000);
        window_->move(0, 0);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanupTestCase()
    {
        QApplication::instance()->removeEventFilter(window_.get());
        window_.reset();
        X_APPLICATION.Shutdown();
    }

    void addedMaterialIsStored()
    {
        Ribbon(401);
        QTRY_VERIFY(qobject_cast<XMaterialView*>(Current()));
        auto* view = qobject_cast<XMaterialView*>(Current());
        {
            // The picker: the one type is picked, then the dialog is closed.
            XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
                if (auto* picker = qobject_cast<qav::ui::dialog::XSelectMaterialTypeDialog*>(request.object)) {
                    auto* choose = RowButton(picker->GetTable(), type_->GetId(), XLanguage::Tr(23));
                    if (choose)
                        choose->click();
                }
                return 0;
            });
            QPushButton* add = TableButton(view->GetTable(), XLanguage::Tr(76));
            QVERIFY(add);
            QTest::mouseClick(add, Qt::LeftButton);
        }
        QCOMPARE(X_APPLICATION.enterprise->GetMaterialList().size(), 1);
        const QString id = X_APPLICATION.enterprise->GetMaterialList().first()->GetId();
        auto* unit = view->GetTable()->GetTableWidget()->GetUnitByIdAndProperty(id, QStringLiteral("code"));
        QVERIFY(unit);
        auto* code = qobject_cast<QLineEdit*>(unit->GetWidget());
        QVERIFY(code);
        code->setFocus();
        QTest::keyClicks(code, QStringLiteral("P60-1"));
        QTest::keyClick(code, Qt::Key_Return);
        QTRY_VERIFY(view->GetIsChanged());
        QVERIFY(window_->grab().save(qav::test::ScreenshotPath(QStringLiteral("material_in_main_window.png"))));
        Pause();
        QTest::keyClick(Current(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!view->GetIsChanged());
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_material"),
                                                QStringLiteral("id='%1' AND code='P60-1'").arg(id)),
                 1);
    }

    // 添加 and 保存 a material; its row's 操作 → 拓展单位 opens the units tab, left as it is; back in
    // 物品管理 the row is deleted (确定) and saved, then the units tab is closed. The material stays
    // deleted: the list does not show it, nor after 筛选 and F5, the material picker does not
    // offer it, nor does the navigation tree, and the database holds no row of it.
    void deletedMaterialStaysDeletedWhenItsUnitsTabCloses()
    {
        auto* dock = window_->GetViewDockwidget();
        Ribbon(401);
        QTRY_VERIFY(qobject_cast<XMaterialView*>(Current()));
        auto* view = qobject_cast<XMaterialView*>(Current());
        const QList<qav::entity::material::XMaterialEntity*> before = X_APPLICATION.enterprise->GetMaterialList();
        {
            XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
                if (auto* picker = qobject_cast<qav::ui::dialog::XSelectMaterialTypeDialog*>(request.object)) {
                    if (auto* choose = RowButton(picker->GetTable(), type_->GetId(), XLanguage::Tr(23)))
                        choose->click();
                }
                return 0;
            });
            QPushButton* add = TableButton(view->GetTable(), XLanguage::Tr(76));
            QVERIFY(add);
            QTest::mouseClick(add, Qt::LeftButton);
        }
        QString id;
        for (auto* material : X_APPLICATION.enterprise->GetMaterialList())
            if (!before.contains(material))
                id = material->GetId();
        QVERIFY(!id.isEmpty());
        Pause();
        QTest::keyClick(Current(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!view->GetIsChanged());
        const QString where = QStringLiteral("id='%1'").arg(id);
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_material"), where), 1);

        QAction* units = nullptr;
        RowMenu(view->GetTable(), id, XLanguage::Tr(1374), units);
        QVERIFY(units);
        Pause();
        units->trigger();
        QTRY_VERIFY(qobject_cast<XMaterialExtendUnitView*>(Current()));
        XBaseView* unitsView = Current();

        // Back in 物品管理: the row's delete button, 确定, then 保存.
        dock->GetTabWidget()->setCurrentIndex(TabOf(view));
        QTRY_VERIFY(Current() == view);
        auto* row = view->GetTable()->GetTableWidget()->GetRowByEntityId(id);
        QVERIFY(row && row->GetOperationBtnParentWidget());
        auto* del = row->GetOperationBtnParentWidget()->findChild<QPushButton*>(QStringLiteral("delete"));
        QVERIFY(del);
        {
            XModalHook::Scope yes(qav::test::ClickBoxButton(XLanguage::Tr(15)));
            QTest::mouseClick(del, Qt::LeftButton);
        }
        QTRY_VERIFY(!view->GetTable()->GetTableWidget()->GetRowByEntityId(id));
        Pause();
        QTest::keyClick(Current(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!view->GetIsChanged());
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_material"), where), 0);

        // The units tab closed: its catalogue refresh is current again and still lists no such row.
        Pause();
        QVERIFY(dock->TabClose(TabOf(unitsView)));
        QTRY_VERIFY(Current() == view);
        auto* material = qav::core::XBeanTool::GetEntityById(X_APPLICATION.enterprise->GetMaterialList(), QVariant(id));
        QVERIFY(!material || material->GetIsDelEntityState());
        QVERIFY(!view->GetTable()->GetTableWidget()->GetRowByEntityId(id));
        QPushButton* screen = view->GetTable()->GetScreenBtn();
        QVERIFY(screen);
        QTest::mouseClick(screen, Qt::LeftButton);
        QVERIFY(!view->GetTable()->GetTableWidget()->GetRowByEntityId(id));
        QTest::mouseClick(screen, Qt::LeftButton);

        // The view dock's refresh (F5 over the views): the catalogue is opened afresh, still without it.
        Pause();
        dock->Refresh();
        QTRY_VERIFY(qobject_cast<XMaterialView*>(Current()) && Current() != view);
        view = qobject_cast<XMaterialView*>(Current());
        QVERIFY(!view->GetTable()->GetTableWidget()->GetRowByEntityId(id));
        QVERIFY(!view->GetTable()->GetTableWidget()->GetRowList().isEmpty()); // the other material is listed

        // The material picker of the lines and the navigation tree's materials do not offer it.
        qav::ui::dialog::XSelectMaterialDialog picker(X_APPLICATION.enterprise, false, false, QList<QVariant>());
        QVERIFY(!picker.GetTable()->GetTableWidget()->GetRowList().isEmpty());
        QVERIFY(!picker.GetTable()->GetTableWidget()->GetRowByEntityId(id));
        QComboBox* trees = window_->GetTreeDockwidget()->GetTreeSelector();
        const int materials = trees->findData(1);
        QVERIFY(materials >= 0);
        trees->setCurrentIndex(materials == 0 ? 1 : 0);
        trees->setCurrentIndex(materials);
        auto* tree = window_->GetTreeDockwidget()->GetTreeWidget();
        const auto listed = [tree](const QString& entityId) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                auto* item = dynamic_cast<qav::ui::custom::XTreeWidgetItem*>(*it);
                if (item && item->GetId() == entityId)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(listed(type_->GetId()));
        QVERIFY(!listed(id));
    }

    void planCostLineShowsPlusOneAtTheButton()
    {
        QString batchId;
        QStringList lineIds;
        SeedPlan(QStringLiteral("批次一"), {{12.345, 2.7}}, batchId, lineIds);
        QCOMPARE(lineIds.size(), 1);
        const QString lineId = lineIds.first();
        X_APPLICATION.moduleFlags |= 0x10;
        XMaterialPlanView* plan = nullptr;
        OpenPlan(batchId, plan);
        QVERIFY(plan);
        QCOMPARE(plan->GetTitle(), QStringLiteral("物品计划[批次一]"));
        QTest::qWait(50);
        // The row offers "申请费用" and "优化单" in one "操作" menu button.
        auto* row = plan->GetTable()->GetTableWidget()->GetRowByEntityId(lineId);
        QVERIFY(row && row->GetOperationBtnParentWidget());
        QPoint button;
        for (QPushButton* candidate : row->GetOperationBtnParentWidget()->findChildren<QPushButton*>())
            if (candidate->isVisible())
                button = candidate->mapToGlobal(QPoint(0, 0));
        QVERIFY(button != QPoint(0, 0));
        QMetaObject::invokeMethod(plan, "OnOperationBtnClicked", Q_ARG(QString, XLanguage::Tr(1125)),
                                  Q_ARG(QList<QVariant>, QList<QVariant>{lineId}));
        QLabel* plusOne = nullptr;
        for (QLabel* label : window_->GetPlusOneLabelList())
            if (label->isVisible())
                plusOne = label;
        QVERIFY(plusOne);
        QCOMPARE(plusOne->text(), QStringLiteral("+1"));
        // It starts at the button and rises from there.
        QVERIFY2((window_->mapToGlobal(plusOne->pos()) - button).manhattanLength() < 220,
                 qPrintable(QStringLiteral("%1,%2").arg(plusOne->x()).arg(plusOne->y())));
        QVERIFY(window_->grab().save(qav::test::ScreenshotPath(QStringLiteral("material_plan_in_main_window.png"))));
        auto* dock = window_->GetViewDockwidget();
        QVERIFY(dock->TabClose(dock->GetTabWidget()->currentIndex()));
    }

    // The plan's print (default layout of a batch's plan) has the total row the view shows: 合计
    // and the same figure, 12.345 x 2.7 + 1.5 x 2 + 0.125 x 3 = 36.7065, shown as 36.71.
    void planPrintShowsTheViewsTotal()
    {
        QString batchId;
        QStringList lineIds;
        SeedPlan(QStringLiteral("批次二"), {{12.345, 2.7}, {1.5, 2}, {0.125, 3}}, batchId, lineIds);
        QCOMPARE(lineIds.size(), 3);
        XMaterialPlanView* plan = nullptr;
        OpenPlan(batchId, plan);
        QVERIFY(plan);
        QCOMPARE(plan->GetTitle(), QStringLiteral("物品计划[批次二]"));
        const QList<qav::ui::custom::XTableRow*> rows = plan->GetTable()->GetTableWidget()->GetRowList();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.last()->GetUnitList().at(0)->GetValue().toString(), XLanguage::Tr(636));
        const QString total = rows.last()->GetUnitList().at(5)->GetValue().toString();
        QCOMPARE(total, QStringLiteral("36.71"));

        QString text;
        PrintPlan(plan, QStringLiteral("material_plan_print.pdf"), text);
        QVERIFY(!text.isEmpty());
        const QStringList printed = text.normalized(QString::NormalizationForm_KC).split(QLatin1Char('\n'));
        // One printed line holds 合计 and the total, as the view's last row does.
        const QString sum = XLanguage::Tr(636).normalized(QString::NormalizationForm_KC);
        bool found = false;
        for (const QString& line : printed)
            found = found || (line.contains(sum) && line.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(total));
        QVERIFY2(found, qPrintable(printed.join(QLatin1Char('\n'))));
        auto* dock = window_->GetViewDockwidget();
        QVERIFY(dock->TabClose(dock->GetTabWidget()->currentIndex()));
    }

    // A plan longer than its default layout's table runs over further pages: every line is
    // printed, not only those of the first page (the layout is no stored template).
    void planPrintRunsOverPages()
    {
        QString batchId;
        QStringList lineIds;
        QList<QPair<double, double>> lines;
        for (int i = 1; i <= 20; ++i)
            lines.append({100.0 + i, 1.0});
        SeedPlan(QStringLiteral("批次三"), lines, batchId, lineIds);
        QCOMPARE(lineIds.size(), 20);
        XMaterialPlanView* plan = nullptr;
        OpenPlan(batchId, plan);
        QVERIFY(plan);
        QString printed;
        PrintPlan(plan, QStringLiteral("material_plan_print_pages.pdf"), printed);
        QCOMPARE(printed.count(QLatin1Char('\f')), 2);
        QStringList missing;
        for (int i = 1; i <= 20; ++i) {
            const QString price = QString::number(100 + i);
            if (!printed.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(price))))
                missing << price;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(',') + QLatin1Char('\n') + printed));
        auto* dock = window_->GetViewDockwidget();
        QVERIFY(dock->TabClose(dock->GetTabWidget()->currentIndex()));
    }

    void closedParameterViewRefreshesTheType()
    {
        Ribbon(403);
        QTRY_VERIFY(qobject_cast<XMaterialTypeView*>(Current()));
        auto* types = qobject_cast<XMaterialTypeView*>(Current());
        // The row's "操作" menu: "参数" is chosen in it.
        QAction* chosen = nullptr;
        const QStringList offered = RowMenu(types->GetTable(), type_->GetId(), XLanguage::Tr(236), chosen);
        QVERIFY(chosen);
        Pause();
        chosen->trigger();
        QVERIFY2(offered.contains(XLanguage::Tr(236)), qPrintable(offered.join(',')));
        QVERIFY(!offered.contains(QStringLiteral("Obj") + XLanguage::Tr(1434)));
        QTRY_VERIFY(qobject_cast<XMaterialParamView*>(Current()));
        auto* params = qobject_cast<XMaterialParamView*>(Current());
        QPushButton* add = TableButton(params->GetTable(), XLanguage::Tr(76));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(params->GetParamList().size(), 1);
        const QString id = params->GetParamList().first()->GetId();
        auto* unit = params->GetTable()->GetTableWidget()->GetUnitByIdAndProperty(id, QStringLiteral("name"));
        QVERIFY(unit);
        auto* name = qobject_cast<QLineEdit*>(unit->GetWidget());
        QVERIFY(name);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("colour"));
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY(params->GetIsChanged());
        Pause();
        QTest::keyClick(Current(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!params->GetIsChanged());
        // Closing the tab sends the refresh; the type view is current again with the new summary.
        auto* dock = window_->GetViewDockwidget();
        Pause();
        QVERIFY(dock->TabClose(dock->GetTabWidget()->currentIndex()));
        QTRY_VERIFY(Current() == types);
        QTRY_VERIFY(types->GetTable()->GetTableWidget()->GetRowByEntityId(type_->GetId()));
        auto* refreshed = types->GetTable()->GetTableWidget()->GetRowByEntityId(type_->GetId());
        QVERIFY2(refreshed->GetUnitList().at(8)->GetValue().toString().contains(QStringLiteral("colour")),
                 qPrintable(refreshed->GetUnitList().at(8)->GetValue().toString()));
        QCOMPARE(type_->GetMaterialParamList().size(), 1);
        QVERIFY(window_->grab().save(qav::test::ScreenshotPath(QStringLiteral("material_types_in_main_window.png"))));
    }
    // 3,000 types more (one with a long title): the dock restyles the catalogue, as placing it in
    // its tab does, and each type drop-down asks for a few row sizes, not one per type; the filter
    // box is as wide as a text of some length, not as its longest type. The filter box still lists
    // every type, offers the typed ones and filters the rows by the type picked.
    void longTypeListsAreStyledWithoutMeasuringEachType()
    {
        constexpr int MORE = 3000;
        // The catalogue opened before is closed: it lists the types it had.
        auto* dock = window_->GetViewDockwidget();
        QTabWidget* tabs = dock->GetTabWidget();
        auto catalogueTab = [dock] {
            for (int i = 0; i < dock->GetTabWidget()->count(); ++i)
                if (qobject_cast<XMaterialView*>(dock->GetView(i)))
                    return i;
            return -1;
        };
        for (int i = catalogueTab(); i >= 0; i = catalogueTab())
            QVERIFY(dock->TabClose(i));
        QList<XMaterialTypeEntity*>& types = X_APPLICATION.enterprise->GetMaterialTypeList();
        const QList<XMaterialTypeEntity*> before = types;
        const QString longName = QString(300, QLatin1Char('W'));
        for (int i = 0; i < MORE; ++i)
            types.append(new XMaterialTypeEntity(X_APPLICATION.enterprise->GetId(), QStringLiteral("T%1").arg(i),
                                                 i == 7 ? longName : QStringLiteral("类%1").arg(i), QString(),
                                                 qav::entity::material::XMT_LINE, QColor(Qt::gray)));
        const XMaterialTypeEntity* picked = types.at(before.size() + 2999);
        auto restore = qScopeGuard([&types, before] {
            for (int i = before.size(); i < types.size(); ++i)
                delete types.at(i);
            types = before;
        });

        Ribbon(401);
        QTRY_VERIFY(qobject_cast<XMaterialView*>(Current()));
        auto* view = qobject_cast<XMaterialView*>(Current());
        QTRY_COMPARE(view->GetTable()->GetTableWidget()->GetRowList().size(), 1);
        qav::ui::custom::XComboBox* screen = nullptr;
        QList<QPair<QComboBox*, XCountingDelegate*>> counted;
        for (auto* box : view->findChildren<qav::ui::custom::XComboBox*>()) {
            if (box->count() < MORE)
                continue;
            if (!view->GetTable()->GetTableWidget()->isAncestorOf(box))
                screen = box;
            box->PreparePopups();
            auto* counter = new XCountingDelegate(box->view()->itemDelegate(), box);
            box->view()->setItemDelegate(counter);
            counted.append({box, counter});
        }
        QVERIFY(screen);
        QCOMPARE(counted.size(), 2); // the filter and the row's type cell
        QCOMPARE(screen->count(), before.size() + MORE + 1); // and "全部"

        QVERIFY(!tabs->styleSheet().isEmpty());
        tabs->setStyleSheet(tabs->styleSheet());
        QApplication::processEvents();
        for (const auto& box : counted)
            QVERIFY2(box.second->GetAsked() <= 10, qPrintable(QString::number(box.second->GetAsked())));
        QVERIFY2(screen->sizeHint().width() < screen->fontMetrics().horizontalAdvance(longName),
                 qPrintable(QString::number(screen->sizeHint().width())));

        // Every type in the open list, as wide as the box at least; the last one picked.
        Pause();
        screen->showPopup();
        QTRY_VERIFY(screen->view()->isVisible());
        QCOMPARE(screen->view()->model()->rowCount(), screen->count());
        QVERIFY(screen->view()->window()->width() >= screen->width());
        const int row = screen->findData(picked->GetId());
        QVERIFY(row > 0);
        screen->view()->setCurrentIndex(screen->view()->model()->index(row, 0));
        QTest::keyClick(screen->view(), Qt::Key_Return);
        QTRY_VERIFY(!screen->view()->isVisible());
        QCOMPARE(screen->currentData().toString(), picked->GetId());
        QCOMPARE(screen->currentText(), picked->GetTitle() + QStringLiteral("[") + picked->GetName() + QStringLiteral("]"));
        QTRY_COMPARE(view->GetTable()->GetTableWidget()->GetRowList().size(), 0); // no material of that type
        // Typed text offers the types that contain it.
        // The test's window is made the active one first: other tests' windows on the same X
        // server may hold the activation, and a widget of an inactive window takes no focus.
        QApplication::setActiveWindow(window_.get());
        screen->setFocus();
        QTRY_VERIFY(screen->hasFocus());
        screen->lineEdit()->clear();
        QTest::keyClicks(screen->lineEdit(), QStringLiteral("t299"));
        QAbstractItemModel* offered = screen->GetCompleter()->completionModel();
        QCOMPARE(offered->rowCount(), 11); // T299 and T2990 … T2999, in any case
        QVERIFY(window_->grab().save(qav::test::ScreenshotPath(QStringLiteral("material_long_type_list.png"))));
        QTest::keyClick(screen->lineEdit(), Qt::Key_Escape);
        const int tab = catalogueTab();
        QVERIFY(tab >= 0);
        QVERIFY(dock->TabClose(tab));
    }

    // The till's load of the catalogue's pictures leaves unsaved edits of 物品管理 unsaved: a
    // material added (not saved) and a stored one renamed in its row, then 开始收银 (the till
    // shows, loading every material's pictures) and F12; back in 物品管理, 保存 says 保存成功 and
    // tb_material holds the new material and the new name, also read from the database file by a
    // connection of its own, as the next start reads it.
    void tillShownKeepsUnsavedMaterials()
    {
        auto* stored = new qav::entity::material::XMaterialEntity(X_APPLICATION.enterprise->GetId(), type_->GetId());
        stored->SetName(QStringLiteral("旧名"));
        XInfo info;
        QVERIFY2(stored->Save(info), qPrintable(info.GetInfo()));
        X_APPLICATION.enterprise->AppendMaterial(stored); // as start-up loads the stored ones
        const QString storedId = stored->GetId();
        Ribbon(401);
        QTRY_VERIFY(qobject_cast<XMaterialView*>(Current()));
        auto* view = qobject_cast<XMaterialView*>(Current());
        view->Paging();
        QStringList said;
        QObject listening; // the messages are heard while this test runs
        connect(view, &XBaseView::SendCommandMsg, &listening, [&said](XInfo& message) { said << message.GetInfo(); });
        QStringList asked;
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            if (auto* picker = qobject_cast<qav::ui::dialog::XSelectMaterialTypeDialog*>(request.object)) {
                if (auto* choose = RowButton(picker->GetTable(), type_->GetId(), XLanguage::Tr(23)))
                    choose->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(request.object)) {
                asked << box->text();
            }
            return 0;
        });
        const QList<qav::entity::material::XMaterialEntity*> before = X_APPLICATION.enterprise->GetMaterialList();
        QPushButton* add = TableButton(view->GetTable(), XLanguage::Tr(76));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        QString addedId;
        for (auto* material : X_APPLICATION.enterprise->GetMaterialList())
            if (!before.contains(material))
                addedId = material->GetId();
        QVERIFY(!addedId.isEmpty());
        auto* unit = view->GetTable()->GetTableWidget()->GetUnitByIdAndProperty(storedId, QStringLiteral("name"));
        QVERIFY(unit);
        auto* name = qobject_cast<QLineEdit*>(unit->GetWidget());
        QVERIFY(name);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Renamed"));
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_COMPARE(stored->GetName(), QStringLiteral("Renamed"));
        QVERIFY(view->GetIsChanged());

        QVERIFY(qav::test::ClickRibbon(*window_, 841));
        qav::ui::view::XCashierView* till = window_->GetCashierView();
        QVERIFY(till);
        QTRY_VERIFY(till->isVisible());
        QTRY_COMPARE(QGuiApplication::focusWindow(), till->windowHandle());
        QTest::keyClick(till->windowHandle(), Qt::Key_F12);
        QTRY_VERIFY(!till->isVisible());
        QTRY_COMPARE(Current(), static_cast<XBaseView*>(view));
        QVERIFY(view->GetIsChanged());

        Pause();
        QTest::keyClick(Current(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!view->GetIsChanged());
        QVERIFY2(said.contains(XLanguage::Tr(175)), qPrintable(said.join('|')));
        QVERIFY2(asked.isEmpty(), qPrintable(asked.join('|')));
        const QString addedRow = QStringLiteral("id='%1'").arg(addedId);
        const QString renamedRow = QStringLiteral("id='%1' AND name='Renamed'").arg(storedId);
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_material"), addedRow), 1);
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_material"), renamedRow), 1);
        {
            QSqlDatabase next = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("next_start"));
            next.setDatabaseName(root_.FilePath(QStringLiteral("database.db")));
            QVERIFY(next.open());
            QSqlQuery read(next);
            QVERIFY(read.exec(QStringLiteral("SELECT id, name FROM tb_material WHERE id IN ('%1', '%2')")
                                  .arg(addedId, storedId)));
            QMap<QString, QString> names;
            while (read.next())
                names.insert(read.value(0).toString(), read.value(1).toString());
            QCOMPARE(names, (QMap<QString, QString>{{addedId, type_->GetTitle()}, {storedId, QStringLiteral("Renamed")}}));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("next_start"));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TstMaterialInMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_material_in_main_window.moc"
