// The general costs, a project's cost settings and its unit prices as a user reaches them: the main
// window on a seeded SQLite database, commands through the dispatcher, the picker answered, the
// save buttons under the views clicked, each view closed and reopened by its command.
#include "x_project_cost_world.h"
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "core/x_command_analyzing.h"
#include "ui/dialog/x_select_currency_cost_type_dialog.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/view/produce/x_currency_cost_view.h"
#include "ui/view/produce/x_project_cost_view.h"
#include "ui/view/produce/x_project_unit_price_view.h"
#include "ui/view/produce/x_project_material_view.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include <QLabel>
#include "ui/x_main_window.h"
#include "x_application.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <memory>

using namespace qav::core;
using qav::ui::custom::XModalHook;

// Drives one shown main window through commands 603, 6, 9 and 4 and checks what each view stores.
// A case sends its command with Run, casts Current() to the view it expects, edits through real
// widgets, saves with ClickSave and reads the tables back with Count. The database, the seeded
// world and the window are set up once and shared, so rows stored by one case are still there for
// the next. A view pointer ends with CloseCurrent and has to be fetched again after the command is
// repeated.
class TestCostSettingsMainWindow : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    // Null until initTestCase has opened the database. Members are destroyed in reverse order, so
    // db_ outlives both the world and the window.
    std::unique_ptr<qav::test::XProjectCostWorld> world_;
    std::unique_ptr<qav::ui::XMainWindow> window_;

    // Returns the message the command left in its info. The cases compare it with an empty string,
    // so a refusal shows its reason in the test output.
    QString Run(XCommandType type, const QVariantMap& params = {}, XCommandOrigin origin = 1)
    {
        qav::test::WaitPastCommandBuffer();
        XInfo info;
        window_->GetCommandAnalyzing()->Begin(origin, type, params, info);
        return info.GetInfo();
    }
    // A non-owning pointer. Callers put it through qobject_cast, which gives null when another
    // kind of view is current, so a wrong view fails the check that follows.
    qav::ui::view::XBaseView* Current() const { return window_->GetViewDockwidget()->GetCurrentView(); }
    // toInt gives 0 for a value that is no number, so a count of 0 is weak evidence; the cases
    // expect 1 or 2.
    int Count(const QString& sql) const { return db_.Scalar(sql).toInt(); }
    // Clicks the "保存" button that the view dock put under the current view.
    static bool ClickSave(qav::ui::view::XBaseView* view)
    {
        // The button is looked up by its text in the current language, so this depends on the
        // language set in initTestCase. Without such a button the result is false and the caller's
        // check fails instead of a null pointer being used.
        QPushButton* save = view->GetViewExtendBtn(XLanguage::Tr(41));
        if (!save)
            return false;
        save->click();
        return true;
    }
    void CloseCurrent()
    {
        auto* dock = window_->GetViewDockwidget();
        dock->TabClose(dock->GetViewIndex(Current()));
        // Deletions posted with deleteLater wait for control to return to the event loop, which
        // does not happen between closing and reopening inside one case. Sending them here
        // finishes them before the next command runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Flattens the table row by row into one list of texts. A contains() on it proves that a value
    // is somewhere in the table, not in which row or column.
    static QStringList Cells(qav::ui::custom::XEnhanceTableWidget* table)
    {
        QStringList cells;
        for (auto* row : table->GetTableWidget()->GetRowList())
            for (const auto* unit : row->GetUnitList())
                cells << unit->GetValue().toString();
        return cells;
    }

private slots:
    void initTestCase()
    {
        // Set before any window text is built, because buttons are later found by comparing their
        // text with XLanguage::Tr.
        XLanguage::LANGUAGE_TYPE = 0;
        QStringList classes = qav::test::XProjectCostWorld::Classes();
        classes << "XLatelyEntity" << "XSystemLogEntity" << "XUsersLogEntity" << "XTaskFlowEntity" << "XPrintWidgetEntity"
                << "XEnterpriseEntity" << "XUsersEntity" << "XSeriesEntity" << "XDoorWindowBrandEntity"
                << "XCurrencyCostEntity" << "XCurrencyParamEntity";
        QString why;
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("cost_settings_window"), classes, &why), qPrintable(why));
        world_ = std::make_unique<qav::test::XProjectCostWorld>();
        QVERIFY2(world_->Seed(&why), qPrintable(why));
        // The series are saved one by one after the seeding; the first failure ends the setup with
        // that save's own message.
        for (auto* series : world_->enterprise->GetSeriesList()) {
            XInfo info;
            QVERIFY2(series->Save(info), qPrintable(info.GetInfo()));
        }
        // Held by a raw pointer that passes to X_APPLICATION below; cleanupTestCase deletes it.
        auto* users = new qav::entity::basics::XUsersEntity(QStringLiteral("u1"), QStringLiteral("user"));
        for (XPT_TYPE type : {610, 611, 615, 6, 9, 11, 13})
            users->GetUPList().append(
                new qav::entity::basics::XUsersPrivilegesEntity(world_->enterprise->GetId(), users->GetId(), type));
        const auto& map = qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
        // Walks the map from privilege to command types and grants each privilege that covers one
        // of the listed commands. One whose list holds two of them, say 4 and 5, is added once for
        // each.
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            for (int type : {4, 5, 6, 9, 602, 603})
                if (it.value().contains(type))
                    users->GetUPList().append(new qav::entity::basics::XUsersPrivilegesEntity(
                        world_->enterprise->GetId(), users->GetId(), it.key()));
        qav::X_APPLICATION.users = users;
        qav::X_APPLICATION.moduleFlags = 0x1;
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        window_->resize(1600, 1000);
        window_->show();
        // The later screen grabs need a window that is really on the screen, so the setup fails
        // here if it never appears.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanupTestCase()
    {
        // The window goes first, while the user and the entities its views work on still exist.
        // The global pointer is then cleared so that it does not dangle.
        window_.reset();
        delete qav::X_APPLICATION.users;
        qav::X_APPLICATION.users = nullptr;
        world_.reset();
    }

    // 603: the add button runs the picker, "元/项目" is chosen, the new item is stored; its amount
    // typed and saved with the button under the view; reopened, the row is there.
    void generalCostsByCommand()
    {
        QCOMPARE(Run(603), QString());
        auto* view = qobject_cast<qav::ui::view::XCurrencyCostView*>(Current());
        QVERIFY(view);
        // The hook stays in force until the case ends. It acts on the type picker alone and
        // answers 0 to any request.
        XModalHook::Scope hook([](const XModalHook::Request& request) {
            auto* dialog = qobject_cast<qav::ui::dialog::XSelectCurrencyCostTypeDialog*>(request.object);
            if (dialog) {
                // Row id "2" is the type that the count below looks for with type = 2.
                auto* row = dialog->GetTable()->GetTableWidget()->GetRowByEntityId(QStringLiteral("2"));
                row->GetOperationBtnParentWidget()->findChild<QPushButton*>()->click();
            }
            return QVariant(0);
        });
        QPushButton* add = nullptr;
        for (QPushButton* button : view->GetTable()->findChildren<QPushButton*>())
            if (button->text() == XLanguage::Tr(76) || button->toolTip() == XLanguage::Tr(76))
                add = button;
        // With no button carrying the label or tooltip, the table's signal is emitted directly, so
        // the picker is still reached.
        if (add)
            add->click();
        else
            emit view->GetTable()->AddBtnClick();
        // The row is counted before the save button is clicked: choosing the type already stores
        // the item, and the later save concerns its amount.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_currency_cost WHERE type = 2")), 1);
        const QString id = qav::test::TableRowIds(view->GetTable()->GetTableWidget()).first();
        auto* editor = qobject_cast<QLineEdit*>(qav::test::TableCell(view->GetTable()->GetTableWidget(), id, 1)->GetWidget());
        QVERIFY(editor);
        editor->setFocus();
        // Selecting the old text makes the typed digits replace it; otherwise 260 would be added
        // to what the cell already shows.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("260"));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(ClickSave(view));
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_currency_cost WHERE id = '%1' AND value = 260").arg(id)), 1);
        // The enterprise in memory must have gained the item too, not just the table.
        QCOMPARE(world_->enterprise->GetCurrencyCostList().size(), 1);
        CloseCurrent();
        QCOMPARE(Run(603), QString());
        view = qobject_cast<qav::ui::view::XCurrencyCostView*>(Current());
        QVERIFY(view && Cells(view->GetTable()).contains(QStringLiteral("260")));
    }

    // 6: the settings are made at opening; unticking "是否开启" and saving stores it off; reopened,
    // the box is still unticked. Then 9: a price typed and saved; reopened, it is shown.
    void projectCostAndUnitPriceByCommand()
    {
        const QVariantMap project{{QStringLiteral("curEntityId"), world_->project}};
        QCOMPARE(Run(6, project), QString());
        auto* costs = qobject_cast<qav::ui::view::XProjectCostView*>(Current());
        QVERIFY(costs);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_project_cost")), 1);
        auto* grid = costs->GetProjectTable()->GetTableWidget();
        const QString setting = qav::test::TableRowIds(grid).first();
        auto* cell = qobject_cast<QWidget*>(qav::test::TableCell(grid, setting, 1)->GetWidget());
        // The cell's widget may be the check box itself or a container around it, so both are
        // tried; a cell without either leaves null for the check below.
        QCheckBox* box = cell ? (qobject_cast<QCheckBox*>(cell) ? qobject_cast<QCheckBox*>(cell) : cell->findChild<QCheckBox*>())
                              : nullptr;
        QVERIFY(box && box->isChecked());
        box->click();
        QVERIFY(costs->GetIsChanged());
        QVERIFY(ClickSave(costs));
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_project_cost WHERE id = '%1' AND is_open = 0").arg(setting)),
                 1);
        // The screen holds the new tab only once the window has repainted.
        window_->raise();
        QTest::qWait(500);
        QVERIFY(window_->screen()->grabWindow(window_->winId()).save(
            qav::test::ScreenshotPath(QStringLiteral("main_window_project_cost_settings.png"))));
        CloseCurrent();
        QCOMPARE(Run(6, project), QString());
        costs = qobject_cast<qav::ui::view::XProjectCostView*>(Current());
        QVERIFY(costs);
        // The id read before closing still finds the row, so reopening showed the stored setting
        // and did not make a new one.
        QCOMPARE(qav::test::TableText(costs->GetProjectTable()->GetTableWidget(), setting, 1), QStringLiteral("false"));

        QCOMPARE(Run(9, project), QString());
        auto* prices = qobject_cast<qav::ui::view::XProjectUnitPriceView*>(Current());
        QVERIFY(prices);
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_project_unit_price")), 2);
        // Rows are keyed by the price's own id, so the price is first found by its series and its
        // id then picks the row to edit.
        const QString s70 = qav::core::XBeanTool::GetEntityByProperty(prices->GetPrices(), QStringLiteral("series_id"),
                                                                     QVariant(world_->s70))
                                ->GetId();
        auto* editor =
            qobject_cast<QLineEdit*>(qav::test::TableCell(prices->GetTable()->GetTableWidget(), s70, 1)->GetWidget());
        QVERIFY(editor);
        editor->setFocus();
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("455.5"));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(ClickSave(prices));
        // 455.5 has an exact binary form, so comparing a floating-point column with = is reliable
        // here; a value such as 455.1 could miss.
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_project_unit_price WHERE unit_price = 455.5")), 1);
        CloseCurrent();
        QCOMPARE(Run(9, project), QString());
        prices = qobject_cast<qav::ui::view::XProjectUnitPriceView*>(Current());
        QVERIFY(prices && Cells(prices->GetTable()).contains(QStringLiteral("455.5")));
    }

    // 4 typed with the project's name: the S60 group with its type label and the stored choice; a
    // second material of the type is added (the label turns blue), saved with the button, and the
    // window is grabbed from the screen with the view current.
    void projectMaterialByTypedCommand()
    {
        // Appended to the enterprise in memory and not saved here, which is enough for the picker
        // to offer it.
        auto* second = new qav::entity::material::XMaterialEntity(world_->enterprise->GetId(), world_->barType);
        second->SetName(QStringLiteral("扇"));
        world_->enterprise->AppendMaterial(second);
        // Typed in the command line with the project's name.
        QCOMPARE(Run(4, {{QStringLiteral("p0"), QStringLiteral("港湾")}}, 3), QString());
        auto* view = qobject_cast<qav::ui::view::XProjectMaterialView*>(Current());
        QVERIFY(view);
        QCOMPARE(view->GetSeriesTables().size(), 1);
        QLabel* label = view->GetTypeLabels().first().label;
        QCOMPARE(label->text(), QStringLiteral("型材(1)"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        XModalHook::Scope hook([&second](const XModalHook::Request& request) {
            auto* dialog = qobject_cast<qav::ui::dialog::XSelectMaterialDialog*>(request.object);
            if (!dialog)
                return QVariant(0);
            // Ticks the new material's box and confirms, as the user does.
            auto* grid = dialog->GetTable()->GetTableWidget();
            auto* row = grid->GetRowByEntityId(second->GetId());
            // A missing row leaves nothing ticked, and the case then fails on the label, which
            // would still read 型材(1).
            auto* box = row ? grid->cellWidget(row->GetIndex(), 0)->findChild<QCheckBox*>() : nullptr;
            if (box)
                box->setChecked(true);
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == XLanguage::Tr(15))
                    button->click();
            return QVariant(0);
        });
        // The hook answers the dialog while this signal is being handled, so the label can be
        // compared on the next line without waiting.
        emit view->GetSeriesTables().first().table->AddBtnClick();
        QCOMPARE(label->text(), QStringLiteral("型材(2)"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(ClickSave(view));
        QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM tb_project_material WHERE material_id = '%1'").arg(second->GetId())),
                 1);
        window_->raise();
        QTest::qWait(500);
        // Grabbed from the screen, not rendered by the widget, so the check covers what was really
        // painted.
        const QImage shot = window_->screen()->grabWindow(window_->winId()).toImage();
        QVERIFY(shot.save(qav::test::ScreenshotPath(QStringLiteral("main_window_project_material.png"))));
        // The label's text as the screen shows it: blue glyph pixels inside its rectangle.
        const QRect area(label->mapTo(window_.get(), QPoint(0, 0)), label->size());
        // The label's rectangle is in window coordinates and is used as image pixels, which match
        // at a device pixel ratio of 1.
        const QImage onScreen = shot.copy(area);
        bool blue = false;
        for (int y = 0; y < onScreen.height() && !blue; ++y)
            for (int x = 0; x < onScreen.width() && !blue; ++x) {
                const QColor pixel = onScreen.pixelColor(x, y);
                // Pure blue (0, 0, 255) passes. Black text fails on blue and a white background on
                // red, and a half-blended edge such as (128, 128, 255) fails too, so a solid glyph
                // pixel is needed.
                blue = pixel.blue() > 200 && pixel.red() < 60 && pixel.green() < 60;
            }
        QVERIFY(blue);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Created after the application and therefore destroyed before it, as the widgets it holds
    // require.
    TestCostSettingsMainWindow test;
    // The result is the number of failed cases, so 0 means that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_cost_settings_main_window.moc"
