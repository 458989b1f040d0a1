// The enterprise's general costs and parameters and a project's cost settings, parameter values and
// unit prices, under Xvfb on a seeded database: the shared edit-and-save scheme of the five views
// (privilege, one write unit, reload), the pricing-unit picker, duplicate names, use counts, the
// series tables and captions, the price decimals and bounds. Built for SQLite, MariaDB and the
// stand-in cloud service.
#include "x_project_cost_world.h"
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/entity/produce/x_project_param_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/produce/x_currency_cost_service.h"
#include "api_cpp/service/produce/x_currency_param_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/dialog/x_text_edit_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/x_select_currency_cost_type_dialog.h"
#include "ui/view/produce/x_currency_cost_view.h"
#include "ui/view/produce/x_currency_param_view.h"
#include "ui/view/produce/x_project_cost_view.h"
#include "ui/view/produce/x_project_currency_param_view.h"
#include "ui/view/produce/x_project_unit_price_view.h"
#include "ui/view/produce/x_project_material_view.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include <QDropEvent>
#include <QHeaderView>
#include <QListWidget>
#include "api_cpp/ui/widget/x_color_edit_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "ui/dialog/x_tempering_configuration_dialog.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include "x_application.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_modal_answers.h"
#include "x_test_table.h"
#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>
#include <functional>
#include <memory>

using namespace qav::core;
using qav::entity::produce::XCurrencyCostEntity;
using qav::entity::produce::XCurrencyParamEntity;
using qav::test::XProjectCostWorld;
using qav::test::XTestDatabase;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XModalHook;
using qav::ui::view::XBaseView;

namespace {

#if defined(QAV_TEST_MYSQL)
constexpr const char* KIND_NAME = "mysql";
#elif defined(QAV_TEST_REMOTE)
constexpr const char* KIND_NAME = "remote";
#else
constexpr const char* KIND_NAME = "sqlite";
#endif

// Answers the privilege question of a view and collects its messages.
struct XHost
{
    bool privileged = true;
    QStringList messages;
    void Attach(XBaseView* view)
    {
        QObject::connect(view, &XBaseView::SendGetIsPrivileges, view,
                         [this](const QList<XPT_TYPE>&, bool& result) { result = privileged; });
        QObject::connect(view, &XBaseView::SendCommandMsg, view, [this](XInfo& info) { messages << info.GetInfo(); });
    }
    bool Said(XLanguageContentType id) const { return messages.contains(XLanguage::Tr(id)); }
};

// Types `text` into the line edit of the cell and confirms it with Return, as a user does.
bool Type(XEnhanceTableWidget* table, const QString& rowId, int column, const QString& text)
{
    return qav::test::TypeKeysIntoCell(table->GetTableWidget(), rowId, column, text);
}

// Every cell text of every table, row by row, for "is it shown" checks.
QStringList Cells(const QList<XEnhanceTableWidget*>& tables)
{
    QStringList cells;
    for (XEnhanceTableWidget* table : tables)
        for (auto* row : table->GetTableWidget()->GetRowList())
            for (const auto* unit : row->GetUnitList())
                cells << unit->GetValue().toString();
    return cells;
}

// One of the five views, as the shared scheme sees it: how it opens, its tables, and the cell and
// column an edit of the amount goes to.
struct XPatternCase
{
    std::function<XBaseView*()> open;
    std::function<QList<XEnhanceTableWidget*>(XBaseView*)> tables;
    QString table;
    QString column;
    int cell;
};

} // namespace

Q_DECLARE_METATYPE(XPatternCase)

class TestCostSettingViews : public QObject
{
    Q_OBJECT

    XTestDatabase db_;
    std::unique_ptr<XProjectCostWorld> world_;
    std::unique_ptr<qav::entity::basics::XUsersEntity> user_;

    int Count(const QString& sql) const { return db_.Scalar(sql).toInt(); }

    // A trigger pair that refuses any insert or update writing `value` into `column`.
    bool Refuse(const QString& table, const QString& column, const QString& value)
    {
        for (const QString& when : {QStringLiteral("INSERT"), QStringLiteral("UPDATE")}) {
            const QString name = QStringLiteral("refuse_") + when.toLower();
            const QString sql =
                db_.GetIsMySql()
                    ? QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW BEGIN IF NEW.%4 = %5 THEN "
                                     "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='refused'; END IF; END")
                    : QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN NEW.%4 = %5 BEGIN "
                                     "SELECT RAISE(ABORT, 'refused'); END");
            QString why;
            if (!db_.Exec(sql.arg(name, when, table, column, value), &why)) {
                qWarning() << why;
                return false;
            }
        }
        return true;
    }
    void Unrefuse()
    {
        db_.Exec(QStringLiteral("DROP TRIGGER refuse_insert"));
        db_.Exec(QStringLiteral("DROP TRIGGER refuse_update"));
    }

    template <typename Entity, typename Service>
    QString Store(Service& service, Entity* entity)
    {
        XInfo info;
        service.Save(entity, false, info);
        const QString id = entity->GetId();
        delete entity;
        return id;
    }
    QString StoreCost(const QString& name, int type, double value)
    {
        return Store(qav::service::produce::XCurrencyCostService::GetService(),
                     new XCurrencyCostEntity(world_->enterprise->GetId(), name, value, QStringLiteral("备") + name, type));
    }
    QString StoreParam(const QString& name, double value)
    {
        return Store(qav::service::produce::XCurrencyParamService::GetService(),
                     new XCurrencyParamEntity(world_->enterprise->GetId(), name, name + QStringLiteral("题"),
                                              QStringLiteral("备"), value));
    }
    // The enterprise's parameters as the program holds them after start-up.
    void HoldParams()
    {
        world_->enterprise->SetCurrencyParamList(qav::service::produce::XCurrencyParamService::GetService().GetAll(
            QStringLiteral("enterprise_id"), QVariant(world_->enterprise->GetId())));
    }
    qav::entity::customer::XProjectEntity* Project() const
    {
        return qav::service::customer::XProjectService::GetService().Get(world_->project);
    }

    template <typename View>
    std::unique_ptr<View> Opened(View* view, XHost& host)
    {
        std::unique_ptr<View> owned(view);
        host.Attach(view);
        XInfo info;
        if (!view->InitUiAndData(info))
            qWarning() << "not opened:" << info.GetInfo();
        view->resize(1200, 700);
        view->show();
        if (!QTest::qWaitForWindowExposed(view))
            qWarning() << "not shown";
        return owned;
    }

    void Shot(QWidget* view, const QString& name)
    {
        const QString path =
            qav::test::ScreenshotPath(name + QLatin1Char('_') + QLatin1String(KIND_NAME) + QStringLiteral(".png"));
        QVERIFY(view->grab().save(path));
    }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QStringList classes = XProjectCostWorld::Classes();
        classes << "XSeriesEntity" << "XDoorWindowBrandEntity" << "XCurrencyCostEntity" << "XCurrencyParamEntity"
                << "XUsersLogEntity";
        QString why;
#if defined(QAV_TEST_REMOTE)
        QVERIFY2(db_.OpenRemote(QStringLiteral("cost_settings"), classes, &why), qPrintable(why));
#elif defined(QAV_TEST_MYSQL)
        QVERIFY2(db_.Open(XDST_MYSQL, QStringLiteral("cost_settings"), classes, &why), qPrintable(why));
#else
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("cost_settings"), classes, &why), qPrintable(why));
#endif
        user_ = std::make_unique<qav::entity::basics::XUsersEntity>(QStringLiteral("e1"), QStringLiteral("li"), QString(),
                                                                     QStringLiteral("13812345678"), QStringLiteral("李工"));
        QList<qav::entity::basics::XUsersPrivilegesEntity*> grants;
        for (XPT_TYPE type : {610, 611, 615, 9, 11, 13})
            grants << new qav::entity::basics::XUsersPrivilegesEntity(QStringLiteral("e1"), user_->GetId(), type);
        user_->SetUPList(grants);
        qav::X_APPLICATION.users = user_.get();
    }
    void cleanupTestCase()
    {
        qav::X_APPLICATION.users = nullptr;
        world_.reset();
        db_.Close();
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        world_ = std::make_unique<XProjectCostWorld>();
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        // The series as stored records, S60 with its brand.
        for (auto* series : world_->enterprise->GetSeriesList()) {
            XInfo info;
            QVERIFY2(series->Save(info), qPrintable(info.GetInfo()));
            if (series->GetDoorWindowBrandEntity())
                QVERIFY2(series->GetDoorWindowBrandEntity()->Save(info), qPrintable(info.GetInfo()));
        }
        qav::service::ui::XUiConfigService::GetService().InitData(world_->enterprise->GetId(), user_->GetId());
    }

    void commonPattern_data();
    void commonPattern();
    void generalCostAddThroughThePicker();
    void generalParamsDuplicatesAndUse();
    void negativeClearanceAsks_data();
    void negativeClearanceAsks();
    void projectCostTablesAndCaptions();
    void projectParamValues();
    void unitPriceDecimalsBoundsAndPrivilege();
    void projectMaterialLabelsDropAndSave();
    void projectMaterialPromptsTemperingAndCommands();
    void projectMaterialPagingKeepsTheWidgets();
    void projectMaterialLaterRowsWaitUntilInView();
    void projectMaterialWithoutInstancesSaysSo();
};

// The five views rows: general costs and parameters (two stored each), the project's costs (two
// project-wide items), parameter values (two parameters) and unit prices (two series).
void TestCostSettingViews::commonPattern_data()
{
    QTest::addColumn<XPatternCase>("pattern");
    using namespace qav::ui::view;
    auto one = [](auto get) {
        return [get](XBaseView* view) { return QList<XEnhanceTableWidget*>{get(view)}; };
    };
    QTest::newRow("603 general costs") << XPatternCase{
        [] { return new XCurrencyCostView(nullptr); },
        one([](XBaseView* v) { return static_cast<XCurrencyCostView*>(v)->GetTable(); }), "tb_currency_cost", "value", 1};
    QTest::newRow("602 general parameters") << XPatternCase{
        [] { return new XCurrencyParamView(nullptr); },
        one([](XBaseView* v) { return static_cast<XCurrencyParamView*>(v)->GetTable(); }), "tb_currency_param", "value",
        2};
    QTest::newRow("6 project costs") << XPatternCase{
        [this] { return new XProjectCostView(Project(), nullptr); },
        one([](XBaseView* v) { return static_cast<XProjectCostView*>(v)->GetProjectTable(); }), "tb_project_cost",
        "value", 2};
    QTest::newRow("5 project parameter values") << XPatternCase{
        [this] { return new XProjectCurrencyParamView(Project(), nullptr); },
        one([](XBaseView* v) { return static_cast<XProjectCurrencyParamView*>(v)->GetTable(); }), "tb_project_param",
        "value", 3};
    QTest::newRow("9 unit prices") << XPatternCase{
        [this] { return new XProjectUnitPriceView(Project(), nullptr); },
        one([](XBaseView* v) { return static_cast<XProjectUnitPriceView*>(v)->GetTable(); }), "tb_project_unit_price",
        "unit_price", 1};
}

// An edit without the privilege writes nothing; a refused second row leaves nothing of that save
// and the view changed; the save that then works stores both rows; a reopened view shows them.
void TestCostSettingViews::commonPattern()
{
    QFETCH(XPatternCase, pattern);
    StoreCost(QStringLiteral("运费"), 2, 120);
    StoreCost(QStringLiteral("安装"), 1, 80);
    StoreParam(QStringLiteral("H"), 10);
    StoreParam(QStringLiteral("W"), 20);
    HoldParams();
    XHost host;
    auto view = Opened(pattern.open(), host);
    XEnhanceTableWidget* table = pattern.tables(view.get()).first();
    const QStringList rows = qav::test::TableRowIds(table->GetTableWidget());
    QVERIFY2(rows.size() >= 2, qPrintable(rows.join(',')));
    const QString count = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(pattern.table, pattern.column);

    host.privileged = false;
    QVERIFY(Type(table, rows.at(0), pattern.cell, QStringLiteral("11.25")));
    QVERIFY(view->GetIsChanged());
    QVERIFY(!view->BeginSave());
    QVERIFY(host.Said(507));
    QCOMPARE(Count(count.arg(QStringLiteral("11.25"))), 0);

    host.privileged = true;
    QVERIFY(Type(table, rows.at(1), pattern.cell, QStringLiteral("77.5")));
    QVERIFY(Refuse(pattern.table, pattern.column, QStringLiteral("77.5")));
    host.messages.clear();
    QVERIFY(!view->BeginSave());
    Unrefuse();
    QCOMPARE(Count(count.arg(QStringLiteral("11.25"))), 0);
    QCOMPARE(Count(count.arg(QStringLiteral("77.5"))), 0);
    QVERIFY(view->GetIsChanged());
    QVERIFY(!host.Said(175));
    QVERIFY(!host.messages.isEmpty());

    QVERIFY(view->BeginSave());
    QVERIFY(host.Said(175));
    QCOMPARE(Count(count.arg(QStringLiteral("11.25"))), 1);
    QCOMPARE(Count(count.arg(QStringLiteral("77.5"))), 1);
    Shot(view.get(), QStringLiteral("cost_pattern_") + QString::fromLatin1(QTest::currentDataTag()).section(' ', 0, 0));
    view.reset();

    XHost again;
    auto reopened = Opened(pattern.open(), again);
    const QStringList shown = Cells(pattern.tables(reopened.get()));
    QVERIFY2(shown.contains(QStringLiteral("11.25")) && shown.contains(QStringLiteral("77.5")), qPrintable(shown.join(',')));
}

// "元/项目" picked twice in one run of the picker adds two items, the later on top, named
// "费用名称" with 0 and a read-only type cell; without the privilege the pick adds nothing; a
// deletion reaches the database and the enterprise's list at the save.
void TestCostSettingViews::generalCostAddThroughThePicker()
{
    const QString kept = StoreCost(QStringLiteral("运费"), 2, 120);
    const QString gone = StoreCost(QStringLiteral("安装"), 0, 80);
    XHost host;
    auto view = Opened(new qav::ui::view::XCurrencyCostView(nullptr), host);
    int picks = 2;
    QStringList picked; // the item on top after each pick
    XModalHook::Scope hook([&picks, &picked, &view](const XModalHook::Request& request) {
        auto* dialog = qobject_cast<qav::ui::dialog::XSelectCurrencyCostTypeDialog*>(request.object);
        if (!dialog)
            return QVariant(0);
        auto* row = dialog->GetTable()->GetTableWidget()->GetRowByEntityId(QStringLiteral("2"));
        auto* pick = row ? row->GetOperationBtnParentWidget()->findChild<QPushButton*>() : nullptr;
        for (int i = 0; pick && i < picks; ++i) {
            pick->click();
            QCoreApplication::processEvents();
            picked << view->GetCosts().first()->GetId();
        }
        return QVariant(0);
    });
    host.privileged = false;
    view->Add();
    QVERIFY(host.Said(507));
    QCOMPARE(view->GetCosts().size(), 2);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_currency_cost")), 2);

    host.privileged = true;
    host.messages.clear();
    view->Add();
    QCOMPARE(view->GetCosts().size(), 4);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_currency_cost WHERE type = 2 AND value = 0")), 2);
    QVERIFY(!host.Said(175)); // nothing else was pending
    auto* grid = view->GetTable()->GetTableWidget();
    const QStringList ids = qav::test::TableRowIds(grid);
    QCOMPARE(picked.size(), 4); // two refused picks, then two kept
    QCOMPARE(ids.mid(0, 2), (QStringList{picked.at(3), picked.at(2)}));
    QCOMPARE(qav::test::TableText(grid, ids.at(0), 0), QStringLiteral("费用名称"));
    QCOMPARE(qav::test::TableText(grid, ids.at(0), 1), QStringLiteral("0"));
    auto* unit = qav::test::TableCell(grid, ids.at(0), 2);
    QCOMPARE(unit->GetEnumParam().value(unit->GetValue()), QStringLiteral("元/项目"));
    QVERIFY(!unit->GetIsEdit());
    Shot(view.get(), QStringLiteral("currency_cost_view"));

    view->Del({QVariant(gone)});
    QVERIFY(!qav::test::TableRowIds(grid).contains(gone));
    QVERIFY(view->BeginSave());
    QVERIFY(host.Said(175));
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_currency_cost WHERE id = '%1'").arg(gone)), 0);
    QStringList held;
    for (const auto* cost : world_->enterprise->GetCurrencyCostList())
        held << cost->GetId();
    QVERIFY(held.contains(kept) && !held.contains(gone) && held.size() == 3);
}

// Names that differ only in letter case are duplicates with setting 83 false (one error, one line
// each) and not with it true; the use count counts every occurrence in the series' formulas.
void TestCostSettingViews::generalParamsDuplicatesAndUse()
{
    StoreParam(QStringLiteral("Ab"), 1);
    StoreParam(QStringLiteral("ab"), 2);
    const QString used = StoreParam(QStringLiteral("HGT"), 3);
    QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET formula = 'HGT*2+HGT' WHERE id = '%1'").arg(world_->w[0])));
    QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET formula = 'x=HGT' WHERE id = '%1'").arg(world_->w[1])));
    auto& config = qav::service::ui::XUiConfigService::GetService();
    for (const bool sensitive : {false, true}) {
        config.SetVal(83, sensitive ? QStringLiteral("true") : QStringLiteral("false"));
        XHost host;
        auto view = Opened(new qav::ui::view::XCurrencyParamView(nullptr), host);
        auto* grid = view->GetTable()->GetTableWidget();
        QCOMPARE(qav::test::TableText(grid, used, 3), QStringLiteral("3"));
        const QStringList places = qav::test::TableText(grid, used, 5).split(',');
        QCOMPARE(places.size(), 2);
        QVERIFY(places.contains(QStringLiteral("S60->W1")) && places.contains(QStringLiteral("S70->W2")));
        view->Changed();
        QVERIFY(view->BeginSave());
        const QString error = QStringLiteral("包含重复的属性值:参数名");
        if (sensitive) {
            QVERIFY(!host.messages.contains(error));
        } else {
            QCOMPARE(host.messages.count(error), 1);
            QCOMPARE(host.messages.count(QStringLiteral("Ab题(Ab)")), 1);
            QCOMPARE(host.messages.count(QStringLiteral("ab题(ab)")), 1);
            Shot(view.get(), QStringLiteral("currency_param_view"));
        }
    }
    // Without privilege 610 the view does not open.
    qav::entity::basics::XUsersEntity nobody(QStringLiteral("e1"), QStringLiteral("no"), QString(),
                                            QStringLiteral("13800000000"), QStringLiteral("无"));
    qav::X_APPLICATION.users = &nobody;
    qav::ui::view::XCurrencyParamView refused(nullptr);
    XInfo info;
    QVERIFY(!refused.InitUiAndData(info));
    qav::X_APPLICATION.users = user_.get();
    QCOMPARE(info.GetInfo(), XLanguage::Tr(507));
}

void TestCostSettingViews::negativeClearanceAsks_data()
{
    QTest::addColumn<bool>("project");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer"); // the button pressed; empty: no question may come
    QTest::addColumn<double>("kept");
    QTest::addColumn<bool>("popup"); // typed in the cell's text dialog (double click, 保存), not in the cell
    const QString yes = XLanguage::Tr(15);
    const QString no = XLanguage::Tr(16);
    for (const bool project : {false, true}) {
        const QByteArray where = project ? "project " : "general ";
        QTest::newRow(where + "BLJX -3 no") << project << "BLJX" << "-3" << no << 2.0 << false;
        QTest::newRow(where + "BLJX -3 yes") << project << "BLJX" << "-3" << yes << -3.0 << false;
        QTest::newRow(where + "KSDJ -1.5 no") << project << "KSDJ" << "-1.5" << no << 2.0 << false;
        QTest::newRow(where + "YXJX -0.5 yes") << project << "YXJX" << "-0.5" << yes << -0.5 << false;
        QTest::newRow(where + "JF 4 unasked") << project << "JF" << "4" << QString() << 4.0 << false;
        QTest::newRow(where + "HJYL -3 unasked") << project << "HJYL" << "-3" << QString() << -3.0 << false;
        QTest::newRow(where + "BLJX -3 popup no") << project << "BLJX" << "-3" << no << 2.0 << true;
        QTest::newRow(where + "KSDJ -1.5 popup no") << project << "KSDJ" << "-1.5" << no << 2.0 << true;
        QTest::newRow(where + "YXJX -0.5 popup yes") << project << "YXJX" << "-0.5" << yes << -0.5 << true;
    }
}

// A clearance (BLJX, KSDJ, JF, YXJX) that an edit leaves negative is asked about when the edit ends,
// typed in the cell or in the cell's text dialog, in the general parameters and in a project's own
// values: 取消 keeps the value the edit started from (record, cell, database; in the general
// parameters the view is then unmarked again: no "*" on its tab, nothing to ask at closing), 确定
// keeps the negative one. A clearance made larger, and any other parameter made negative, are
// taken without a question.
void TestCostSettingViews::negativeClearanceAsks()
{
    QFETCH(bool, project);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(double, kept);
    QFETCH(bool, popup);
    const QString id = StoreParam(name, 2);
    HoldParams();
    XHost host;
    // In the view dock, as the program shows it: a tab marked "*" while the view is changed.
    qav::ui::dockwidget::XViewDockwidget dock(world_->enterprise->GetId(), user_->GetId(), QStringLiteral("李工"), 1, nullptr);
    dock.resize(1200, 700);
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    XBaseView* view = nullptr;
    XEnhanceTableWidget* table = nullptr;
    if (project) {
        auto* shown = new qav::ui::view::XProjectCurrencyParamView(Project(), nullptr);
        view = shown;
        host.Attach(view);
        QVERIFY(dock.AddView(view));
        table = shown->GetTable();
    } else {
        auto* shown = new qav::ui::view::XCurrencyParamView(nullptr);
        view = shown;
        host.Attach(view);
        QVERIFY(dock.AddView(view));
        table = shown->GetTable();
    }
    const int column = project ? 3 : 2;
    auto* editor = qobject_cast<QLineEdit*>(qav::test::TableCell(table->GetTableWidget(), id, column)->GetWidget());
    QVERIFY(editor);
    QStringList asked;
    {
        const XModalHook::Answerer click = qav::test::ClickBoxButton(answer.isEmpty() ? XLanguage::Tr(15) : answer, &asked);
        const bool shoot = QByteArray(QTest::currentDataTag()) == "general BLJX -3 no";
        XModalHook::Scope scope([&](const XModalHook::Request& request) {
            if (auto* dialog = qobject_cast<qav::ui::dialog::XTextEditDialog*>(request.object)) {
                dialog->GetTextEdit()->setPlainText(typed);
                for (QPushButton* button : dialog->findChildren<QPushButton*>())
                    if (button->text() == XLanguage::Tr(41))
                        button->click();
                return QVariant(0);
            }
            if (auto* box = qobject_cast<QWidget*>(request.object); box && shoot)
                box->grab().save(qav::test::ScreenshotPath(QStringLiteral("currency_param_clearance_question_") +
                                                           QLatin1String(KIND_NAME) + QStringLiteral(".png")));
            return click(request);
        });
        if (popup)
            QTest::mouseDClick(editor, Qt::LeftButton);
        else
            QVERIFY(Type(table, id, column, typed));
    }
    if (answer.isEmpty())
        QCOMPARE(asked, QStringList());
    else
        QCOMPARE(asked, QStringList{XLanguage::Tr(30400).arg(name, name + QStringLiteral("题"), typed)});
    const QString shown = XFormatTool::FormatDouble(kept, 2);
    QCOMPARE(qav::test::TableText(table->GetTableWidget(), id, column), shown);
    QCOMPARE(editor->text(), shown);
    // In the general parameters, 取消 leaves the view as stored: no "*", nothing that closing the
    // program would offer to save, and 保存 does not say 保存成功.
    const bool declined = answer == XLanguage::Tr(16);
    const QString title = dock.GetTabWidget()->tabText(dock.GetViewIndex(view));
    QCOMPARE(title.endsWith(QLatin1Char('*')), view->GetIsChanged());
    if (!project) {
        QCOMPARE(view->GetIsChanged(), !declined);
        QCOMPARE(title, XLanguage::Tr(779) + (declined ? QString() : QStringLiteral("*")));
        QCOMPARE(dock.GetIsAllSaved(), declined);
    }
    QVERIFY(view->BeginSave());
    if (!project)
        QCOMPARE(host.Said(175), !declined);
    const QString stored = project ? QStringLiteral("SELECT value FROM tb_project_param WHERE currency_param_id = '%1'")
                                   : QStringLiteral("SELECT value FROM tb_currency_param WHERE id = '%1'");
    QCOMPARE(db_.Scalar(stored.arg(id)).toDouble(), kept);
    if (QByteArray(QTest::currentDataTag()) == "general BLJX -3 no")
        Shot(view, QStringLiteral("currency_param_clearance_kept"));
}

// Three series: the project table spans the top row, the series tables stand at (1,0), (1,1),
// (2,0), captioned with the project's and the standard price; opening writes the missing settings
// once, and not at all for a user without privilege 11 (they wait, shown, for the save).
void TestCostSettingViews::projectCostTablesAndCaptions()
{
    StoreCost(QStringLiteral("运费"), 2, 12.5);
    StoreCost(QStringLiteral("玻璃"), 0, 35);
    // A third series used by the fourth door/window; S60 is sold at 350 instead of its 600.
    auto* third = new qav::entity::doorwindow::XSeriesEntity(world_->enterprise->GetId(), QString(), QStringLiteral("S"));
    third->SetUnitPrice(600);
    XInfo info;
    QVERIFY(third->Save(info));
    const QString s = third->GetId();
    delete third;
    QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET series_id = '%1' WHERE id = '%2'").arg(s, world_->w[3])));
    QString why;
    QVERIFY2(world_->Put(new qav::entity::produce::XProjectUnitPriceEntity(world_->project, s, 350), {}, &why),
             qPrintable(why));

    XHost refusedHost;
    refusedHost.privileged = false;
    {
        auto view = Opened(new qav::ui::view::XProjectCostView(Project(), nullptr), refusedHost);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_project_cost")), 0);
        QCOMPARE(view->GetSettings().size(), 4); // one project-wide, three per series, all new
        QVERIFY(!view->GetIsChanged());
    }
    XHost host;
    auto view = Opened(new qav::ui::view::XProjectCostView(Project(), nullptr), host);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_project_cost")), 4);
    QVERIFY(!view->GetIsChanged());
    QCOMPARE(view->GetSeriesTables().size(), 3);
    QGridLayout* grid = view->GetGridLayout();
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(view->GetProjectTable()), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 0, 1, 2}));
    QList<QPair<int, int>> places;
    QString caption;
    for (XEnhanceTableWidget* table : view->GetSeriesTables()) {
        grid->getItemPosition(grid->indexOf(table), &row, &column, &rowSpan, &columnSpan);
        places << qMakePair(row, column);
        for (auto* label : table->findChildren<QWidget*>()) {
            const QString title = label->property("title").toString() + label->property("text").toString();
            if (title.contains(QStringLiteral("[S,")))
                caption = title;
        }
    }
    QCOMPARE(places, (QList<QPair<int, int>>{{1, 0}, {1, 1}, {2, 0}}));
    QVERIFY2(caption.contains(QStringLiteral("系列费用[S,单价350(600)元/㎡]")), qPrintable(caption));
    auto* projectGrid = view->GetProjectTable()->GetTableWidget();
    const QString wide = qav::test::TableRowIds(projectGrid).value(0);
    QCOMPARE(qav::test::TableText(projectGrid, wide, 0), QStringLiteral("运费/12.5"));
    QVERIFY(!qav::test::TableCell(projectGrid, wide, 4)->GetIsEdit());
    Shot(view.get(), QStringLiteral("project_cost_view"));

    // A second opening writes nothing more.
    view.reset();
    XHost later;
    auto reopened = Opened(new qav::ui::view::XProjectCostView(Project(), nullptr), later);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_project_cost")), 4);
}

// The first edit of a row creates one value, the second changes it; the value shows after a
// reopening; a parameter used by two door/windows of one job shows "√" and two places.
void TestCostSettingViews::projectParamValues()
{
    const QString h = StoreParam(QStringLiteral("HGT"), 10);
    StoreParam(QStringLiteral("W"), 20);
    HoldParams();
    QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET formula = 'HGT+1' WHERE id IN ('%1', '%2')")
                         .arg(world_->w[2], world_->w[3])));
    XHost host;
    auto view = Opened(new qav::ui::view::XProjectCurrencyParamView(Project(), nullptr), host);
    auto* grid = view->GetTable()->GetTableWidget();
    QCOMPARE(qav::test::TableRowIds(grid).first(), h); // the used parameter first
    QCOMPARE(qav::test::TableText(grid, h, 4), QStringLiteral("√"));
    QStringList places = qav::test::TableText(grid, h, 6).split(',');
    places.sort();
    QCOMPARE(places, (QStringList{"E3->D3", "E3->D4"}));
    QVERIFY(Type(view->GetTable(), h, 3, QStringLiteral("12")));
    QVERIFY(Type(view->GetTable(), h, 3, QStringLiteral("13")));
    QCOMPARE(view->GetEntity()->GetProjectParamList().size(), 1);
    QVERIFY(view->BeginSave());
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_project_param WHERE currency_param_id = '%1' AND value = 13")
                       .arg(h)),
             1);
    Shot(view.get(), QStringLiteral("project_param_view"));
    view.reset();

    // A save of the general parameters replaces the enterprise's objects: an open project view keeps
    // its own copies and still saves.
    XHost second;
    auto project = Opened(new qav::ui::view::XProjectCurrencyParamView(Project(), nullptr), second);
    QCOMPARE(qav::test::TableText(project->GetTable()->GetTableWidget(), h, 3), QStringLiteral("13"));
    {
        XHost general;
        auto params = Opened(new qav::ui::view::XCurrencyParamView(nullptr), general);
        params->Changed();
        QVERIFY(params->BeginSave());
    }
    QVERIFY(Type(project->GetTable(), h, 3, QStringLiteral("14")));
    QVERIFY(project->BeginSave());
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_project_param WHERE value = 14")), 1);
}

// Setting 77 sets the decimals of the standard price; the price column takes 9999999, refuses
// 10000000; a user without privilege 13 opens the view without anything being stored.
void TestCostSettingViews::unitPriceDecimalsBoundsAndPrivilege()
{
    QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_series SET unit_price = 612.75 WHERE id = '%1'").arg(world_->s70)));
    QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_project_unit_price")));
    auto& config = qav::service::ui::XUiConfigService::GetService();
    {
        XHost refused;
        refused.privileged = false;
        auto view = Opened(new qav::ui::view::XProjectUnitPriceView(Project(), nullptr), refused);
        QCOMPARE(view->GetPrices().size(), 2);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_project_unit_price")), 0);
    }
    const QList<QPair<int, QString>> decimals{{0, "S70/613"}, {2, "S70/612.75"}, {3, "S70/612.75"}};
    for (const auto& [places, text] : decimals) {
        config.SetVal(77, QString::number(places));
        XHost host;
        auto view = Opened(new qav::ui::view::XProjectUnitPriceView(Project(), nullptr), host);
        QVERIFY2(Cells({view->GetTable()}).contains(text), qPrintable(Cells({view->GetTable()}).join(',')));
        QVERIFY(Cells({view->GetTable()}).contains(QStringLiteral("BRS60/100")));
    }
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_project_unit_price")), 2);
    XHost host;
    auto view = Opened(new qav::ui::view::XProjectUnitPriceView(Project(), nullptr), host);
    auto* price = qav::core::XBeanTool::GetEntityByProperty(view->GetPrices(), QStringLiteral("series_id"),
                                                            QVariant(world_->s70));
    // The cell takes each keystroke that stays in range: the eighth digit is refused.
    QVERIFY(Type(view->GetTable(), price->GetId(), 1, QStringLiteral("10000000")));
    QCOMPARE(price->GetUnitPrice(), 1000000.0);
    QVERIFY(Type(view->GetTable(), price->GetId(), 1, QStringLiteral("9999999")));
    QCOMPARE(price->GetUnitPrice(), 9999999.0);
    QVERIFY(view->BeginSave());
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_project_unit_price WHERE unit_price = 9999999")), 1);
    Shot(view.get(), QStringLiteral("project_unit_price_view"));
}

namespace {

// Drops the JSON text {"materialId": id} on the middle of the widget, as the material dock does.
void DropMaterial(QWidget* view, QWidget* target, const QString& id)
{
    QMimeData mime;
    mime.setText(QStringLiteral("{\"materialId\": \"%1\"}").arg(id));
    const QPoint at = target->mapTo(view, target->rect().center());
    // A drop reaches only the widget that accepted the drag's entry.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &drop);
}

// Whether the widget shows text in a colour near `colour` (glyph cores are drawn in the pure colour).
bool ShowsColour(QWidget* widget, const QColor& colour)
{
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40
                && qAbs(pixel.blue() - colour.blue()) < 40)
                return true;
        }
    return false;
}

} // namespace

// The project's profile type of S60 has one material chosen (black label); deleting it turns the
// label red; a drop adds the material back, a second drop of it says "已经添加", another material
// turns the label blue; switching bar optimisation off empties the four length cells; the save
// stores the choices; S70, whose window types need no material, gets a warning and no group.
void TestCostSettingViews::projectMaterialLabelsDropAndSave()
{
    auto* second = new qav::entity::material::XMaterialEntity(world_->enterprise->GetId(), world_->barType);
    second->SetName(QStringLiteral("扇"));
    world_->enterprise->AppendMaterial(second);
    XHost host;
    auto view = Opened(new qav::ui::view::XProjectMaterialView(Project(), nullptr), host);
    QVERIFY2(host.messages.contains(QStringLiteral("系列“S70”不包含需要配置的材料!")), qPrintable(host.messages.join('|')));
    QCOMPARE(view->GetSeriesTables().size(), 1);
    QCOMPARE(view->GetTypeLabels().size(), 1);
    QLabel* label = view->GetTypeLabels().first().label;
    XEnhanceTableWidget* table = view->GetSeriesTables().first().table;
    QCOMPARE(label->text(), QStringLiteral("型材(1)"));
    QVERIFY2(label->toolTip().contains(QStringLiteral("框")), qPrintable(label->toolTip()));
    QVERIFY(ShowsColour(label, Qt::black));
    // The group's title names the types still to be configured: none while each has a material.
    QGroupBox* box = view->GetSeriesTables().first().box;
    QVERIFY(box && box->isAncestorOf(label));
    QCOMPARE(box->title(), QStringLiteral("系列名称:S60,单价:100"));

    const QString stored = qav::test::TableRowIds(table->GetTableWidget()).first();
    view->Del({QVariant(stored)});
    QCOMPARE(label->text(), QStringLiteral("型材(0)"));
    QVERIFY(ShowsColour(label, Qt::red));
    QCOMPARE(box->title(), QStringLiteral("待配置物品类型:型材(系列名称:S60,单价:100)"));

    DropMaterial(view.get(), table, world_->bar);
    QCOMPARE(label->text(), QStringLiteral("型材(1)"));
    QCOMPARE(box->title(), QStringLiteral("系列名称:S60,单价:100"));
    // The deleted default no longer counts: the material dropped again becomes the default.
    const QString again = qav::test::TableRowIds(table->GetTableWidget()).first();
    QCOMPARE(qav::test::TableText(table->GetTableWidget(), again, 3), QStringLiteral("true"));
    DropMaterial(view.get(), table, world_->bar);
    QVERIFY(host.messages.contains(QStringLiteral("已经添加")));
    DropMaterial(view.get(), table, second->GetId());
    QCOMPARE(label->text(), QStringLiteral("型材(2)"));
    QVERIFY(ShowsColour(label, Qt::blue));
    Shot(view.get(), QStringLiteral("project_material_view"));

    const QString added = qav::test::TableRowIds(table->GetTableWidget()).first();
    QCOMPARE(qav::test::TableText(table->GetTableWidget(), added, 6), QStringLiteral("6000"));
    view->PropertyChange(added, QStringLiteral("is_optimize_line"), false);
    for (int column = 6; column <= 9; ++column)
        QCOMPARE(qav::test::TableText(table->GetTableWidget(), added, column), QString());
    // An id the view does not hold is ignored.
    view->PropertyChange(XBaseEntity::GetNewId(), QStringLiteral("loss"), 0.5);

    QVERIFY(view->BeginSave());
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_project_material WHERE id = '%1'").arg(stored)), 0);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_project_material WHERE project_id = '%1' AND series_id = '%2'")
                       .arg(world_->project, world_->s60)),
             2);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_project_material WHERE is_optimize_line = 0")), 1);
}

// The unit price cell prompts the material's prices of this project and of the enterprise's other
// stored projects from memory (no statement per keystroke), and a chosen prompt becomes the price;
// the tempering button asks area and label and keeps them only when confirmed; price tracking
// sends 408 with the ticked choices (none ticked: 10377); print sends 10 with the project.
void TestCostSettingViews::projectMaterialPromptsTemperingAndCommands()
{
    QString why;
    auto* other = new qav::entity::customer::XProjectEntity(world_->enterprise->GetId(), QStringLiteral("船坞"));
    const QString otherId = other->GetId();
    QVERIFY2(world_->Put(other, {}, &why), qPrintable(why)); // stored and released
    QVERIFY2(world_->Put(new qav::entity::produce::XProjectMaterialEntity(),
                         {{"project_id", otherId}, {"material_id", world_->bar}, {"series_id", world_->s60},
                          {"is_enable", true}, {"unit_price", 30.0}},
                         &why),
             qPrintable(why));
    XHost host;
    auto view = Opened(new qav::ui::view::XProjectMaterialView(Project(), nullptr), host);
    QList<std::pair<int, QVariantMap>> sent;
    QObject::connect(view.get(), &XBaseView::SendCommand, view.get(),
                     [&sent](XCommandOrigin, XCommandType type, const QMap<QString, QVariant>& params) {
                         sent.append({int(type), params});
                     });
    QCOMPARE(view->GetSeriesTables().size(), 1);
    XEnhanceTableWidget* table = view->GetSeriesTables().first().table;
    const QString id = qav::test::TableRowIds(table->GetTableWidget()).first();
    auto* record = qav::test::TableCell(table->GetTableWidget(), id, 10);
    auto* price = record ? qobject_cast<qav::ui::custom::XLineEdit*>(record->GetWidget()) : nullptr;
    QVERIFY(price);

    qav::test::XStatementCounter statements;
    price->setFocus();
    QTest::keyClicks(price, QStringLiteral("4"));
    QCOMPARE(statements.GetCount(), 0);
    QListWidget* prompts = price->GetInputPromptWidget();
    QVERIFY(prompts);
    QStringList shown;
    for (int i = 0; i < prompts->count(); ++i)
        shown << prompts->item(i)->text();
    QVERIFY2(shown.contains(QStringLiteral("港湾:50")) && shown.contains(QStringLiteral("船坞:30")),
             qPrintable(shown.join('|')));
    QListWidgetItem* cheaper = prompts->findItems(QStringLiteral("船坞:30"), Qt::MatchExactly).value(0);
    QVERIFY(cheaper);
    emit prompts->itemActivated(cheaper);
    QCOMPARE(price->text(), QStringLiteral("30"));
    QVERIFY(view->GetIsChanged());

    int answers = 0;
    XModalHook::Scope hook([&answers](const XModalHook::Request& request) {
        auto* dialog = qobject_cast<qav::ui::dialog::XTemperingConfigurationDialog*>(request.object);
        if (!dialog)
            return QVariant(0);
        // The first time the user types and confirms, the second time cancels after typing.
        dialog->GetNumberEdit()->SetValue(answers == 0 ? 2.5 : 9.0);
        dialog->GetTextEdit()->SetValue(answers == 0 ? QStringLiteral("钢化") : QStringLiteral("不要"));
        return QVariant(answers++ == 0 ? 1 : 0);
    });
    view->Operation(XLanguage::Tr(1247), {QVariant(id)});
    view->Operation(XLanguage::Tr(1247), {QVariant(id)});
    QCOMPARE(answers, 2);

    view->ViewExtendBtn(XLanguage::Tr(1280));
    QVERIFY(host.Said(10377));
    QVERIFY(sent.isEmpty());
    emit table->GetTableWidget()->verticalHeader()->sectionDoubleClicked(0);
    view->ViewExtendBtn(XLanguage::Tr(1280));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().first, 408);
    QCOMPARE(sent.first().second.value(QStringLiteral("projectMaterialIdList")).toList(), (QList<QVariant>{QVariant(id)}));
    view->Print();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.last().first, 10);

    QVERIFY(view->BeginSave());
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT unit_price FROM tb_project_material WHERE id = '%1'").arg(id)).toDouble(), 30.0);
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT tempering_area FROM tb_project_material WHERE id = '%1'").arg(id)).toDouble(), 2.5);
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT tempering_label FROM tb_project_material WHERE id = '%1'").arg(id)).toString(),
             QStringLiteral("钢化"));
}

// Paging again (as every deletion, addition and tick of "optimise" does) shows the new values in
// the widgets the rows already had; a row whose cells change kind gets new ones.
void TestCostSettingViews::projectMaterialPagingKeepsTheWidgets()
{
    XHost host;
    auto view = Opened(new qav::ui::view::XProjectMaterialView(Project(), nullptr), host);
    QCOMPARE(view->GetSeriesTables().size(), 1);
    auto* grid = view->GetSeriesTables().first().table->GetTableWidget();
    const QString id = qav::test::TableRowIds(grid).first();
    const auto widget = [grid, &id](int column) { return qav::test::TableCell(grid, id, column)->GetWidget(); };
    const QPointer<QObject> colour = widget(1), loss = widget(13), length = widget(6);
    QVERIFY(colour && loss && length);
    view->PropertyChange(id, QStringLiteral("loss"), 2.5);
    view->PropertyChange(id, QStringLiteral("m_color"), QColor(Qt::blue));
    view->Paging();
    QCOMPARE(widget(1), colour.data());
    QCOMPARE(widget(13), loss.data());
    QCOMPARE(qobject_cast<qav::ui::custom::XLineEdit*>(widget(13))->text(), QStringLiteral("2.5"));
    auto* shown = qobject_cast<qav::ui::custom::XColorEditWidget*>(widget(1));
    QVERIFY(shown);
    QCOMPARE(shown->GetColor(), QColor(Qt::blue));

    view->PropertyChange(id, QStringLiteral("is_optimize_line"), false);
    QVERIFY(!qobject_cast<qav::ui::custom::XLineEdit*>(widget(6)));
    QCOMPARE(qav::test::TableText(grid, id, 6), QString());
}

// A series with more choices than its table shows: the rows below the first ones get their editors
// when scrolled into view, show the stored values there, and an edit in one is saved.
void TestCostSettingViews::projectMaterialLaterRowsWaitUntilInView()
{
    QString why;
    for (int i = 0; i < 20; ++i) {
        auto* material = new qav::entity::material::XMaterialEntity(world_->enterprise->GetId(), world_->barType);
        material->SetName(QStringLiteral("型材%1").arg(i));
        material->SetCode(QStringLiteral("X%1").arg(i));
        world_->enterprise->AppendMaterial(material);
        QVERIFY2(world_->Put(new qav::entity::produce::XProjectMaterialEntity(),
                             {{"project_id", world_->project}, {"material_id", material->GetId()},
                              {"series_id", world_->s60}, {"is_enable", true}, {"unit_price", 10.0 + i}},
                             &why),
                 qPrintable(why));
    }
    XHost host;
    auto view = Opened(new qav::ui::view::XProjectMaterialView(Project(), nullptr), host);
    XEnhanceTableWidget* table = nullptr;
    for (const auto& entry : view->GetSeriesTables())
        if (entry.series->GetId() == world_->s60)
            table = entry.table;
    QVERIFY(table);
    auto* grid = table->GetTableWidget();
    const QStringList ids = qav::test::TableRowIds(grid);
    QCOMPARE(ids.size(), 21);
    const QString last = ids.last();
    qav::ui::custom::XTableUnit* price = qav::test::TableCell(grid, last, 10);
    QVERIFY(price && !price->GetBuiltWidget());
    QVERIFY(qobject_cast<qav::ui::custom::XLineEdit*>(qav::test::TableCell(grid, ids.first(), 10)->GetBuiltWidget()));

    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    auto* editor = qobject_cast<qav::ui::custom::XLineEdit*>(price->GetBuiltWidget());
    QVERIFY(editor && editor->isVisible());
    const double stored =
        db_.Scalar(QStringLiteral("SELECT unit_price FROM tb_project_material WHERE id = '%1'").arg(last)).toDouble();
    QCOMPARE(editor->text().toDouble(), stored);
    Shot(view.get(), QStringLiteral("project_material_later_rows"));

    QVERIFY(Type(table, last, 10, QStringLiteral("77")));
    QVERIFY(view->GetIsChanged());
    QVERIFY(view->BeginSave());
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT unit_price FROM tb_project_material WHERE id = '%1'").arg(last)).toDouble(), 77.0);
}

// A project without instances has no series to choose materials for: the view says so; a project
// with them shows no such line.
void TestCostSettingViews::projectMaterialWithoutInstancesSaysSo()
{
    QString why;
    auto* empty = new qav::entity::customer::XProjectEntity(world_->enterprise->GetId(), QStringLiteral("新项目"));
    const QString emptyId = empty->GetId();
    QVERIFY2(world_->Put(empty, {}, &why), qPrintable(why));
    XHost host;
    auto view = Opened(new qav::ui::view::XProjectMaterialView(
                           qav::service::customer::XProjectService::GetService().Get(emptyId), nullptr),
                       host);
    QVERIFY(view->GetSeriesTables().isEmpty());
    auto* hint = view->findChild<QLabel*>(QStringLiteral("emptyProjectHint"));
    QVERIFY(hint && hint->isVisible());
    QCOMPARE(hint->text(), QStringLiteral("项目还没有门窗实例：为项目的工程新建实例后，这里按系列列出要配置的物品。"));
    Shot(view.get(), QStringLiteral("project_material_empty_project"));
    auto full = Opened(new qav::ui::view::XProjectMaterialView(Project(), nullptr), host);
    QVERIFY(!full->findChild<QLabel*>(QStringLiteral("emptyProjectHint")));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestCostSettingViews test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_cost_setting_views.moc"
