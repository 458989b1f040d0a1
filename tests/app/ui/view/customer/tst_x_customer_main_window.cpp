// The customer view as a user reaches it: the main window on a seeded SQLite database, command 601
// through the dispatcher, the dock's own buttons, the project view that offers the new customer and
// only live ones, and the receivables analysis of the customers ticked in the list.
#include "x_project_cost_world.h"
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_stacked_chart.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dialog/jxc/x_select_department_dialog.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/view/customer/x_accounts_receivable_analysis_view.h"
#include "ui/view/customer/x_customer_view.h"
#include "ui/view/project/x_create_project_view.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "x_main_window_driver.h"
#include "x_modal_answers.h"
#include "x_test_database.h"
#include "x_test_table.h"
#include "x_xlsx_fixture.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace qav::core;
using qav::ui::custom::XModalHook;
using qav::ui::view::XCustomerView;

class TestCustomerMainWindow : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    std::unique_ptr<qav::test::XProjectCostWorld> world_;
    std::unique_ptr<qav::ui::XMainWindow> window_;

    QString Run(XCommandType type, const QVariantMap& params = {})
    {
        QTest::qWait(260); // the dispatcher's buffer between outside commands
        XInfo info;
        window_->GetCommandAnalyzing()->Begin(1, type, params, info);
        return info.GetInfo();
    }
    qav::ui::view::XBaseView* Current() const { return qav::test::CurrentView(*window_); }
    // The dock's button of the current view with `caption`.
    QPushButton* DockButton(const QString& caption) const { return qav::test::DockButton(*window_, caption); }
    qav::ui::view::XCreateProjectView* CurrentProject() const
    {
        return qobject_cast<qav::ui::view::XCreateProjectView*>(Current());
    }
    QString LastMessage() const
    {
        const auto& said = window_->GetCommandDockwidget()->GetMsgList();
        return said.isEmpty() ? QString() : said.last();
    }
    QString ProjectColumn(const QString& column, const QString& project) const
    {
        return db_.Scalar("SELECT " + column + " FROM tb_project WHERE id = '" + project + "'").toString();
    }

    // Closes every tab as a user does, leaving unsaved edits unsaved.
    void CloseAllTabs()
    {
        XModalHook::Scope hook(qav::test::ClickBoxButton(XLanguage::Tr(782)));
        auto* dock = window_->GetViewDockwidget();
        for (int i = dock->GetTabWidget()->count() - 1; i >= 0; --i)
            QVERIFY(dock->TabClose(i));
    }
    // Clicks the tab of `view`.
    void ClickTab(qav::ui::view::XBaseView* view)
    {
        const int index = window_->GetViewDockwidget()->GetViewIndex(view);
        QVERIFY(index >= 0);
        QTabBar* bar = window_->GetViewDockwidget()->GetTabWidget()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // 往来客户管理 (opened or raised), its 添加: the new customer, stored at once; empty on failure.
    QString AddCustomer()
    {
        qav::test::RunCommand(*window_, 601);
        auto* view = qobject_cast<XCustomerView*>(Current());
        if (!view)
            return QString();
        QSet<QString> listed;
        for (const auto* customer : view->GetCustomers())
            listed.insert(customer->GetId());
        for (QPushButton* button : view->GetTable()->findChildren<QPushButton*>())
            if (button->text() == XLanguage::Tr(76)) {
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
        for (const auto* customer : view->GetCustomers())
            if (!listed.contains(customer->GetId()))
                return customer->GetId();
        return QString();
    }
    // 往来客户管理: the row's delete button, 确定, then the dock's 保存.
    void DeleteCustomer(const QString& id)
    {
        qav::test::RunCommand(*window_, 601);
        auto* view = qobject_cast<XCustomerView*>(Current());
        QVERIFY(view);
        auto* grid = view->GetTable()->GetTableWidget();
        auto* row = grid->GetRowByEntityId(id);
        QVERIFY(row);
        QPushButton* remove = nullptr;
        for (int column = 0; column < grid->columnCount() && !remove; ++column)
            if (QWidget* cell = grid->cellWidget(row->GetIndex(), column))
                for (QPushButton* button : cell->findChildren<QPushButton*>())
                    if (button->objectName() == QStringLiteral("delete"))
                        remove = button;
        QVERIFY(remove);
        {
            XModalHook::Scope hook(qav::test::ClickBoxButton(XLanguage::Tr(15)));
            QTest::mouseClick(remove, Qt::LeftButton);
        }
        QPushButton* save = DockButton(XLanguage::Tr(41));
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!view->GetIsChanged());
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_customer WHERE id = '" + id + "'").toInt(), 0);
    }
    // The customer box's choice of `id`, picked from its open list.
    void ChooseCustomer(qav::ui::view::XCreateProjectView* view, const QString& id)
    {
        qav::ui::custom::XComboBox* box = view->GetCustomerComboBox();
        const int row = box->findData(id);
        QVERIFY(row > 0);
        box->showPopup();
        QAbstractItemView* list = box->view();
        QTRY_VERIFY(list->isVisible());
        const QModelIndex item = box->model()->index(row, box->modelColumn());
        list->scrollTo(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
        QTRY_COMPARE(view->GetProject()->property("customer_id").toString(), id);
    }
    // 新项目 made by command 1 with `customer` chosen in its box and stored by the dock's 保存.
    QString NewProjectOf(const QString& customer)
    {
        qav::test::RunCommand(*window_, 1);
        auto* view = CurrentProject();
        if (!view)
            return QString();
        ChooseCustomer(view, customer);
        if (QTest::currentTestFailed())
            return QString();
        QTest::mouseClick(DockButton(XLanguage::Tr(41)), Qt::LeftButton);
        if (view->GetIsChanged())
            return QString();
        return view->GetProject()->GetId();
    }
    // The ids the project view's box offers between its first row (请选择) and its last (添加).
    static QSet<QString> Offered(const qav::ui::view::XCreateProjectView* view)
    {
        QSet<QString> ids;
        const qav::ui::custom::XComboBox* box = view->GetCustomerComboBox();
        for (int row = 1; row + 1 < box->count(); ++row)
            ids.insert(box->itemData(row).toString());
        return ids;
    }
    QSet<QString> StoredCustomers() const
    {
        QSet<QString> ids;
        const QString enterprise = world_->enterprise->GetId();
        const QString all =
            db_.Scalar("SELECT GROUP_CONCAT(id) FROM tb_customer WHERE enterprise_id = '" + enterprise + "'").toString();
        for (const QString& id : all.split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids.insert(id);
        return ids;
    }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QStringList classes = qav::test::XProjectCostWorld::Classes();
        classes << "XLatelyEntity" << "XSystemLogEntity" << "XUsersLogEntity" << "XTaskFlowEntity" << "XPrintWidgetEntity"
                << "XEnterpriseEntity" << "XUsersEntity" << "XJxcClassifyEntity" << "XCollectionEntity";
        QString why;
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("customer_window"), classes, &why), qPrintable(why));
        world_ = std::make_unique<qav::test::XProjectCostWorld>();
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        QVERIFY2(world_->Put(new qav::entity::jxc::XJxcClassifyEntity(world_->enterprise->GetId(), QStringLiteral("经销商"),
                                                                      QString(), 1),
                             {}, &why),
                 qPrintable(why));
        auto* users = new qav::entity::basics::XUsersEntity(QStringLiteral("u1"), QStringLiteral("user"));
        QSet<int> granted{602, 1};
        const auto& map = qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            for (int type : {601, 3})
                if (it.value().contains(type))
                    granted.insert(it.key());
        for (int type : granted)
            users->GetUPList().append(
                new qav::entity::basics::XUsersPrivilegesEntity(world_->enterprise->GetId(), users->GetId(), type));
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

    // 601 opens the tab "往来客户管理"; add, classify, the dock's Save and Export; the project view
    // opened next offers the new customer.
    void addClassifySaveExportAndUseInAProject()
    {
        QCOMPARE(Run(601), QString());
        auto* view = qobject_cast<XCustomerView*>(Current());
        QVERIFY(view);
        auto* tabs = window_->GetViewDockwidget()->GetTabWidget();
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("往来客户管理"));
        QPushButton* add = nullptr;
        for (QPushButton* button : view->GetTable()->findChildren<QPushButton*>())
            if (button->text() == XLanguage::Tr(76))
                add = button;
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_customer WHERE name = '新客户'")).toInt(), 1);
        const QString id = view->GetCustomers().last()->GetId();
        auto* row = view->GetTable()->GetTableWidget()->GetRowByEntityId(id);
        QVERIFY(row);
        {
            XModalHook::Scope hook([](const XModalHook::Request& request) -> QVariant {
                auto* dialog = qobject_cast<qav::ui::dialog::XSelectDepartmentDialog*>(request.object);
                if (!dialog)
                    return QVariant();
                dialog->TreeItemClicked(dialog->GetTree()->GetItemList().first(), 0);
                QTest::mouseClick(dialog->GetYesBtn(), Qt::LeftButton);
                return QVariant();
            });
            // The classification cell's select button "...".
            QPushButton* select = nullptr;
            auto* grid = view->GetTable()->GetTableWidget();
            for (int column = 0; column < grid->columnCount() && !select; ++column)
                if (QWidget* cell = grid->cellWidget(row->GetIndex(), column))
                    for (QPushButton* button : cell->findChildren<QPushButton*>())
                        if (button->text() == QStringLiteral("..."))
                            select = button;
            QVERIFY(select);
            QTest::mouseClick(select, Qt::LeftButton);
        }
        QVERIFY(view->GetIsChanged());
        QPushButton* save = DockButton(XLanguage::Tr(41));
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!view->GetIsChanged());
        const QString classify = db_.Scalar("SELECT jxcClassify_id FROM tb_customer WHERE id = '" + id + "'").toString();
        QCOMPARE(db_.Scalar("SELECT name FROM tb_jxc_classify WHERE id = '" + classify + "'").toString(),
                 QStringLiteral("经销商"));
        view->Paging();
        QCOMPARE(view->GetTable()->GetTableWidget()->GetRowByEntityId(id)->GetUnitList().at(3)->GetValue().toString(),
                 QStringLiteral("[经销商]"));

        QTemporaryDir dir;
        {
            XModalHook::Scope hook([&dir](const XModalHook::Request& request) -> QVariant {
                return request.kind == XModalHook::Kind::SaveFile ? QVariant(dir.filePath(QStringLiteral("客户"))) : QVariant();
            });
            QPushButton* exportButton = DockButton(XLanguage::Tr(82));
            QVERIFY(exportButton);
            QTest::mouseClick(exportButton, Qt::LeftButton);
        }
        const QJsonObject cells = qav::test::xlsx::readWithOpenpyxl(dir.filePath(QStringLiteral("客户.xlsx")))
                                      .value(QStringLiteral("Sheet1")).toObject().value(QStringLiteral("cells")).toObject();
        QCOMPARE(cells.value(QStringLiteral("A2")).toString(), QStringLiteral("新客户"));
        QCOMPARE(cells.value(QStringLiteral("F2")).toInt(-1), 0);

        // The real window as the user sees it, read from the screen (raised first: tests share an X server).
        const QString shots = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(shots);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window_->raise();
        QTest::qWait(100);
        QVERIFY(window_->screen()->grabWindow(window_->winId()).save(shots + QStringLiteral("/main_window_customers.png")));

        QCOMPARE(Run(3, {{QStringLiteral("curEntityId"), world_->project}}), XLanguage::Tr(398));
        auto* project = qobject_cast<qav::ui::view::XCreateProjectView*>(Current());
        QVERIFY(project);
        QStringList items;
        for (int i = 0; i < project->GetCustomerComboBox()->count(); ++i)
            items << project->GetCustomerComboBox()->itemText(i);
        QCOMPARE(items, (QStringList{XLanguage::Tr(173), QStringLiteral("新客户"), XLanguage::Tr(76)}));
    }

    // 往来客户: a customer added (its row stored at once) and renamed in its row, not saved, while
    // the receivables analysis of it (which loads the customers' projects) is shown; back in the
    // list, 保存 stores the new name, also read from the database file by a connection of its own,
    // as the next start reads it.
    void customerEditKeptWhileItsProjectsLoad()
    {
        Run(601); // opens the tab, or raises it when open
        QTRY_VERIFY(qobject_cast<XCustomerView*>(Current()));
        auto* view = qobject_cast<XCustomerView*>(Current());
        QSet<QString> listed;
        for (const auto* customer : view->GetCustomers())
            listed.insert(customer->GetId());
        QPushButton* add = nullptr;
        for (QPushButton* button : view->GetTable()->findChildren<QPushButton*>())
            if (button->text() == XLanguage::Tr(76))
                add = button;
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        QString id;
        for (const auto* customer : view->GetCustomers())
            if (!listed.contains(customer->GetId()))
                id = customer->GetId();
        QVERIFY(!id.isEmpty());
        QVERIFY(db_.Exec("UPDATE tb_project SET customer_id = '" + id + "' WHERE id = '" + world_->project + "'"));
        auto* unit = view->GetTable()->GetTableWidget()->GetUnitByIdAndProperty(id, QStringLiteral("name"));
        QVERIFY(unit);
        auto* name = qobject_cast<QLineEdit*>(unit->GetWidget());
        QVERIFY(name);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Customer B"));
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY(view->GetIsChanged());

        Run(608, {{QStringLiteral("customerIdList"), QVariantList{id}}});
        QTRY_VERIFY(qobject_cast<qav::ui::view::XAccountsReceivableAnalysisView*>(Current()));
        auto* analysis = qobject_cast<qav::ui::view::XAccountsReceivableAnalysisView*>(Current());
        QCOMPARE(analysis->GetCustomerList().size(), 1);
        QCOMPARE(analysis->GetCustomerList().first()->GetProjectList().size(), 1);
        auto* tabs = window_->GetViewDockwidget()->GetTabWidget();
        for (int i = 0; i < tabs->count(); ++i)
            if (window_->GetViewDockwidget()->GetView(i) == view)
                tabs->setCurrentIndex(i);
        QTRY_COMPARE(Current(), static_cast<qav::ui::view::XBaseView*>(view));
        QVERIFY(view->GetIsChanged());
        QPushButton* save = DockButton(XLanguage::Tr(41));
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!view->GetIsChanged());
        QCOMPARE(db_.Scalar("SELECT name FROM tb_customer WHERE id = '" + id + "'").toString(), QStringLiteral("Customer B"));
        {
            QSqlDatabase next = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("next_start"));
            next.setDatabaseName(db_.GetSqlitePath());
            QVERIFY(next.open());
            QSqlQuery read(next);
            QVERIFY(read.exec("SELECT name FROM tb_customer WHERE id = '" + id + "'"));
            QVERIFY(read.next());
            QCOMPARE(read.value(0).toString(), QStringLiteral("Customer B"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("next_start"));
    }

    // 往来客户 with 甲 and 乙 owing for their projects and 丙 without any: with no customer ticked
    // 应收账款分析 says 请先选择客户 and opens nothing; with the boxes of 甲 and 丙 clicked it opens the
    // receivables view of exactly those two (甲 ranked first), with their charts and amounts.
    void receivablesOfTickedCustomers()
    {
        // An open analysis would only be raised by the command, and an open list would not show
        // customers stored after it read them: both are closed first, as a user closes their tabs.
        auto* dock = window_->GetViewDockwidget();
        for (int i = dock->GetViewList().size() - 1; i >= 0; --i) {
            const QObject* view = dock->GetView(i);
            if (qobject_cast<const XCustomerView*>(view)
                || qobject_cast<const qav::ui::view::XAccountsReceivableAnalysisView*>(view))
                QVERIFY(dock->TabClose(i));
        }
        QString why;
        const QString ent = world_->enterprise->GetId();
        QMap<QString, QString> ids;
        for (const char* name : {"甲", "乙", "丙"}) {
            auto* customer = new qav::entity::customer::XCustomerEntity(ent, QString::fromUtf8(name));
            ids.insert(customer->GetName(), customer->GetId());
            QVERIFY2(world_->Put(customer, {}, &why), qPrintable(why));
        }
        // 甲: 2 m² × 5 of S60 at its own 100, 300 paid; 乙: 1 m² × 3 of S70 at 200, 100 paid.
        const QString jia = world_->AddProject(ids.value("甲"), QStringLiteral("甲厂房"), &why);
        QVERIFY2(!world_->AddDoorWindow(jia, world_->s60, QStringLiteral("2"), 5, &why).isEmpty(), qPrintable(why));
        QVERIFY2(world_->AddCollection(ids.value("甲"), jia, 30000, &why), qPrintable(why));
        const QString yi = world_->AddProject(ids.value("乙"), QStringLiteral("乙仓库"), &why);
        QVERIFY2(!world_->AddDoorWindow(yi, world_->s70, QStringLiteral("1"), 3, &why).isEmpty(), qPrintable(why));
        QVERIFY2(world_->AddCollection(ids.value("乙"), yi, 10000, &why), qPrintable(why));

        QCOMPARE(qav::test::RunCommand(*window_, 601), QString());
        QTRY_VERIFY(qobject_cast<XCustomerView*>(Current()));
        auto* grid = qobject_cast<XCustomerView*>(Current())->GetTable()->GetTableWidget();
        QPushButton* analyse = DockButton(XLanguage::Tr(1252));
        QVERIFY(analyse);
        const auto* messages = window_->GetCommandDockwidget();
        const int said = messages->GetMsgList().size();
        qav::test::WaitPastCommandBuffer(*window_);
        QTest::mouseClick(analyse, Qt::LeftButton);
        QCOMPARE(messages->GetMsgList().size(), said + 1);
        QVERIFY2(messages->GetMsgList().last().contains(QStringLiteral("请先选择客户")),
                 qPrintable(messages->GetMsgList().last()));
        QVERIFY(qobject_cast<XCustomerView*>(Current()));

        QVERIFY(qav::test::ClickRowCheckBox(grid, ids.value("甲")));
        QVERIFY(qav::test::ClickRowCheckBox(grid, ids.value("丙")));
        qav::test::WaitPastCommandBuffer(*window_);
        QTest::mouseClick(analyse, Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<qav::ui::view::XAccountsReceivableAnalysisView*>(Current()));
        auto* analysis = qobject_cast<qav::ui::view::XAccountsReceivableAnalysisView*>(Current());
        QCOMPARE(messages->GetMsgList().size(), said + 1);

        // Each bar: the customer, and "series>project=amount" for its paid and unpaid parts.
        const auto bars = [analysis]() {
            QStringList texts;
            for (const qav::ui::custom::XStackedChart* chart : analysis->GetChartList()) {
                texts << QStringLiteral("|");
                for (const X_DRAW_HISTOGRAM& bar : chart->GetData()) {
                    texts << bar.title;
                    for (auto series = bar.data.constBegin(); series != bar.data.constEnd(); ++series)
                        for (auto it = series.value().constBegin(); it != series.value().constEnd(); ++it)
                            texts << series.key() + QStringLiteral(">") + it.key() + QStringLiteral("=")
                                         + XFormatTool::FormatMoney(it.value());
                }
            }
            return texts;
        };
        QCOMPARE(bars(), (QStringList{"|", "甲", "已交金额>甲厂房=300", "未交金额>甲厂房=700", "丙"}));
        QStringList amounts;
        for (const auto* customer : analysis->GetCustomerList())
            amounts << customer->GetName() + QStringLiteral(":") + XFormatTool::FormatMoney(customer->GetTotalMoney())
                           + QStringLiteral("/") + XFormatTool::FormatMoney(customer->GetPaidTotalMoney())
                           + QStringLiteral("/") + XFormatTool::FormatMoney(customer->GetUnPaidTotalMoney());
        QCOMPARE(amounts, (QStringList{"甲:1000/300/700", "丙:0/0/0"}));
        auto* tabs = dock->GetTabWidget();
        QCOMPARE(tabs->tabText(tabs->currentIndex()), XLanguage::Tr(1252));

        const QString shot = qav::test::ScreenshotPath(QStringLiteral("main_window_receivables.png"));
        window_->raise();
        QVERIFY(window_->grab().save(shot));
    }

    // 新项目 stored with 新客户 as its customer; in 往来客户管理 another customer is added, then
    // 新客户 deleted (确定, 保存). The project's tab clicked: the view is opened afresh, its box
    // offers the stored customers (the one added since among them, the deleted one not) and 客户
    // shows none; the project keeps the deleted customer's id until another one is chosen.
    void projectViewRaisedAfterItsCustomerWentIsOpenedAfresh()
    {
        CloseAllTabs();
        const QString gone = AddCustomer();
        QVERIFY(!gone.isEmpty());
        const QString project = NewProjectOf(gone);
        QVERIFY(!project.isEmpty());
        QCOMPARE(ProjectColumn(QStringLiteral("customer_id"), project), gone);
        const QPointer<qav::ui::view::XBaseView> opened = Current();

        const QString later = AddCustomer();
        QVERIFY(!later.isEmpty());
        DeleteCustomer(gone);
        QVERIFY(opened && Current() != opened);
        ClickTab(opened);
        QTRY_VERIFY2(!opened, "the project view was not opened afresh");
        auto* fresh = CurrentProject();
        QVERIFY(fresh);
        QCOMPARE(fresh->GetProject()->GetId(), project);
        const QSet<QString> offered = Offered(fresh);
        QVERIFY(offered.contains(later));
        QVERIFY(!offered.contains(gone));
        QCOMPARE(offered, StoredCustomers());
        QCOMPARE(fresh->GetCustomerComboBox()->currentIndex(), -1);
        QCOMPARE(ProjectColumn(QStringLiteral("customer_id"), project), gone);

        // Stored only with a customer that exists: an edit of its remark alone is refused, with
        // one of the offered customers chosen it is stored.
        fresh->GetRemarkEdit()->setFocus();
        QTest::keyClicks(fresh->GetRemarkEdit(), QStringLiteral("r"));
        QTest::mouseClick(DockButton(XLanguage::Tr(41)), Qt::LeftButton);
        QVERIFY2(LastMessage().contains(QStringLiteral("所属的客户已被删除")), qPrintable(LastMessage()));
        QVERIFY(fresh->GetIsChanged());
        QCOMPARE(ProjectColumn(QStringLiteral("remark"), project), QString());
        ChooseCustomer(fresh, later);
        QTest::mouseClick(DockButton(XLanguage::Tr(41)), Qt::LeftButton);
        QVERIFY2(!fresh->GetIsChanged(), qPrintable(LastMessage()));
        QCOMPARE(ProjectColumn(QStringLiteral("customer_id"), project), later);
        QCOMPARE(ProjectColumn(QStringLiteral("remark"), project), QStringLiteral("r"));
    }

    // A view whose unsaved edit keeps it as it is when its customer is deleted elsewhere still
    // shows that customer in its box; its save is refused naming the customer as the box shows
    // it, nothing is stored and the edit stays on screen, unsaved. Rows: the customer chosen in the
    // box before the deletion; the stored customer kept while the remark is typed.
    void staleChoiceOfAGoneCustomerIsRefused_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("chosen before the deletion") << true;
        QTest::newRow("stored one, remark typed") << false;
    }
    void staleChoiceOfAGoneCustomerIsRefused()
    {
        QFETCH(bool, chosen);
        CloseAllTabs();
        const QString first = AddCustomer();
        const QString gone = AddCustomer();
        QVERIFY(!first.isEmpty() && !gone.isEmpty());
        const QString project = NewProjectOf(chosen ? first : gone);
        QVERIFY(!project.isEmpty());
        const QString storedCustomer = ProjectColumn(QStringLiteral("customer_id"), project);
        const QString storedRemark = ProjectColumn(QStringLiteral("remark"), project);
        const QPointer<qav::ui::view::XBaseView> opened = Current();
        auto* view = CurrentProject();
        QVERIFY(view);
        const QString shownName =
            view->GetCustomerComboBox()->itemText(view->GetCustomerComboBox()->findData(gone));
        QVERIFY(!shownName.isEmpty());
        if (chosen) {
            ChooseCustomer(view, gone);
        } else {
            view->GetRemarkEdit()->setFocus();
            QTest::keyClicks(view->GetRemarkEdit(), QStringLiteral("measure first"));
        }
        QVERIFY(view->GetIsChanged());

        DeleteCustomer(gone);
        ClickTab(opened);
        QTRY_COMPARE(Current(), opened.data());
        QCOMPARE(view->GetCustomerComboBox()->currentData().toString(), gone);
        QTest::mouseClick(DockButton(XLanguage::Tr(41)), Qt::LeftButton);
        QVERIFY2(LastMessage().contains(QStringLiteral("客户[") + shownName + QStringLiteral("]已被删除")),
                 qPrintable(LastMessage()));
        QVERIFY(opened);
        QVERIFY(view->GetIsChanged());
        QCOMPARE(view->GetCustomerComboBox()->currentData().toString(), gone);
        QCOMPARE(ProjectColumn(QStringLiteral("customer_id"), project), storedCustomer);
        QCOMPARE(ProjectColumn(QStringLiteral("remark"), project), storedRemark);
    }

    // 往来客户管理 opened with no customer stored, or with customers; 添加, the name typed into its
    // cell, 保存; a project of the new customer made and saved in its own tab; the list's tab
    // clicked: the list is opened afresh, and the new customer's 项目数量 shows 1. (Last of the
    // tests: the first row removes the stored customers to open the list without any.)
    void projectCountFollowsAProjectSavedElsewhere_data()
    {
        QTest::addColumn<bool>("withoutCustomers");
        QTest::newRow("list opened without customers") << true;
        QTest::newRow("list opened with customers") << false;
    }
    void projectCountFollowsAProjectSavedElsewhere()
    {
        QFETCH(bool, withoutCustomers);
        CloseAllTabs();
        const QString enterprise = world_->enterprise->GetId();
        if (withoutCustomers) {
            QVERIFY(db_.Exec("DELETE FROM tb_customer WHERE enterprise_id = '" + enterprise + "'"));
        } else if (StoredCustomers().isEmpty()) {
            QString why;
            QVERIFY2(world_->Put(new qav::entity::customer::XCustomerEntity(enterprise, QStringLiteral("老客户")), {}, &why),
                     qPrintable(why));
        }
        QCOMPARE(qav::test::RunCommand(*window_, 601), QString());
        const QPointer<XCustomerView> list = qobject_cast<XCustomerView*>(Current());
        QVERIFY(list);
        QCOMPARE(list->GetTable()->GetTableWidget()->GetRowList().isEmpty(), withoutCustomers);

        const QString id = AddCustomer();
        QVERIFY(!id.isEmpty());
        const QString name = withoutCustomers ? QStringLiteral("首个客户") : QStringLiteral("又一个客户");
        QVERIFY(qav::test::TypeIntoCell(list->GetTable()->GetTableWidget(), id, 0, name));
        QTRY_VERIFY(list->GetIsChanged());
        QTest::mouseClick(DockButton(XLanguage::Tr(41)), Qt::LeftButton);
        QVERIFY2(!list->GetIsChanged(), qPrintable(LastMessage()));
        QCOMPARE(db_.Scalar("SELECT name FROM tb_customer WHERE id = '" + id + "'").toString(), name);
        const QString count = XLanguage::Tr(389) + QLatin1Char('=');
        const auto shown = [](XCustomerView* view, const QString& customer) {
            auto* grid = view->GetTable()->GetTableWidget();
            auto* row = grid->GetRowByEntityId(customer);
            return row ? qav::test::CellsUnderHeaders(grid, row->GetIndex()) : QStringList{QStringLiteral("<no row>")};
        };
        QVERIFY2(shown(list, id).contains(count), qPrintable(shown(list, id).join(QLatin1Char('|'))));

        const QString project = NewProjectOf(id);
        QVERIFY(!project.isEmpty());
        QCOMPARE(ProjectColumn(QStringLiteral("customer_id"), project), id);
        ClickTab(list);
        QTRY_VERIFY2(!list, "the customer list was not opened afresh");
        auto* fresh = qobject_cast<XCustomerView*>(Current());
        QVERIFY(fresh);
        const QStringList cells = shown(fresh, id);
        QVERIFY2(cells.contains(count + QStringLiteral("1")), qPrintable(cells.join(QLatin1Char('|'))));
        QCOMPARE(qav::test::TableText(fresh->GetTable()->GetTableWidget(), id, 0), name);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestCustomerMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_customer_main_window.moc"
