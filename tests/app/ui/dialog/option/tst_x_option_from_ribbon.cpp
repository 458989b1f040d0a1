// The options and the geometric calculator as a person reaches them: the program's whole start-up
// run in-process on a seeded SQLite data root, the ribbon's 选项 and 几何计算 clicked in the real main
// window. A changed setting is read at once by a view opened afterwards, reaches the database only
// when the window closes, and is already stored when the restart starts the new copy; an invalid
// entry shows in red and keeps the dialog open; the calculator stays above the window.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/ui/x_lately_entity.h"
#include "api_cpp/entity/ui/x_ui_config_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/service/ui/x_lately_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_bool_edit_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include "api_cpp/ui/widget/x_tool_button.h"
#include "core/x_command_analyzing.h"
#include "ui/dialog/option/x_option_basic_tab.h"
#include "ui/dialog/option/x_option_create_window_type_tab.h"
#include "ui/dialog/option/x_option_dialog.h"
#include "ui/dialog/option/x_option_environment_view.h"
#include "ui/dialog/option/x_option_view_view.h"
#include "ui/dialog/x_geometric_calculator_dialog.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/view/produce/x_project_settlement_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_sequence.h"
#include "x_process_starter.h"
#include <QDoubleSpinBox>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace qav::ui::dialog;
using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::service::ui::XUiConfigService;
using qav::test::XAppTestRoot;
using qav::ui::XMainWindow;
using qav::ui::custom::XModalHook;

namespace {

QString ScreenshotDir()
{
    QDir().mkpath(QStringLiteral(QAV_SCREENSHOT_DIR));
    return QStringLiteral(QAV_SCREENSHOT_DIR);
}

// The value stored for setting `type` of any user, read through a connection of its own from the
// data root's database file; "<none>" without a row.
QString StoredInFile(const QString& file, int type)
{
    QString value = QStringLiteral("<none>");
    {
        // The connection has its own name, so the program's open connections are not replaced, and
        // it is read-only, so the probe cannot alter what it measures. The enclosing block
        // destroys the handle and the query before removeDatabase, which Qt requires: a connection
        // still referenced there is reported as in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("option_probe"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT value FROM %1 WHERE type = %2")
                               .arg(qav::entity::ui::XUiConfigEntity().GetTableName())
                               .arg(type))
                && query.next())
                value = query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("option_probe"));
    return value;
}

// Clicks the first button with exactly this text that is visible. A button on a hidden page does
// not count as visible, so the same label elsewhere in the parent is skipped. False means that no
// such button was found.
bool ClickButton(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text() == text && button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    return false;
}

// Shows the ribbon tab holding the button of `type` and clicks it.
bool ClickRibbon(XMainWindow* window, int type)
{
    auto* ribbon = window->GetMainMenuTab();
    qav::ui::menutab::XMenutabWidget* group = ribbon->GetGroupOf(type);
    if (!group || !group->GetButton(type))
        return false;
    // The group may sit at any depth inside a ribbon page, so the page is found by ancestry. It
    // has to be current before the click, because a button on another page is not visible and the
    // check below would refuse it.
    for (int i = 0; i < ribbon->count(); ++i)
        if (ribbon->widget(i)->isAncestorOf(group))
            ribbon->setCurrentIndex(i);
    QTest::qWait(260); // a person's next command comes after the dispatcher's buffer
    if (!group->GetButton(type)->isVisible() || !group->GetButton(type)->isEnabled()) {
        qWarning("ribbon button %d: visible %d, enabled %d", type, int(group->GetButton(type)->isVisible()),
                 int(group->GetButton(type)->isEnabled()));
        return false;
    }
    QTest::mouseClick(group->GetButton(type), Qt::LeftButton);
    return true;
}

// Has to be called before the start-up sequence runs, because that call blocks until the program
// ends. The timer ticks only once an event loop is running and looks every 20 ms for a visible
// main window.
void WhenMainWindowShown(std::function<void(XMainWindow*)> action)
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action]() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<XMainWindow*>(widget);
            if (window && window->isVisible()) {
                // Stopped before the action runs: the action spins event loops of its own, and a
                // further tick there would start it a second time.
                timer->stop();
                timer->deleteLater();
                action(window);
                return;
            }
        }
    });
    timer->start();
}

// Takes ownership of the entity and frees it whether or not the save succeeds, so a caller that
// needs its id must read it first. Columns are set by name through the Qt property system before
// the single Save.
template <typename Entity> bool Put(Entity* entity, const QVariantMap& columns)
{
    std::unique_ptr<Entity> owned(entity);
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        entity->setProperty(it.key().toLatin1().constData(), it.value());
    XInfo info;
    return entity->Save(info);
}

} // namespace

class TstXOptionFromRibbon : public QObject
{
    Q_OBJECT

    XAppTestRoot root_;
    // Id of the seeded project, written by Seed and passed by Drive to the command that opens the
    // settlement view.
    QString project_;
    // What each showing of the option dialog does, in order.
    QList<std::function<void(XOptionDialog*)>> showings_;
    XMainWindow* window_ = nullptr;

    // The seeded project: one job with a door/window of 1.23456 m².
    bool Seed()
    {
        const QString e = X_APPLICATION.enterprise->GetId();
        auto* project = new qav::entity::customer::XProjectEntity(e, QStringLiteral("港湾"));
        // The ids are copied out here because Put deletes each entity after saving it, while the
        // later rows still refer to them.
        project_ = project->GetId();
        auto* job = new qav::entity::customer::XEngineeringEntity(e, project_, QStringLiteral("E1"));
        const QString jobId = job->GetId();
        auto* type = new qav::entity::doorwindow::XWindowTypeEntity(e, qav::core::NULL_STRING, QStringLiteral("W1"),
                                                                    QStringLiteral("C1"));
        const QString typeId = type->GetId();
        // Saved in order of reference: project, job, window type, then the door/window that names
        // the job and the type. The first failed save stops the chain and makes Seed return false.
        return Put(project, {}) && Put(job, {{"sort", 1}})
            && Put(type, {{"area_formula", QStringLiteral("1.23456")}, {"specs_formula", QStringLiteral("1000x1500")},
                          {"is_symmetric", false}})
            && Put(new qav::entity::doorwindow::XDoorWindowEntity(),
                   {{"enterprise_id", e}, {"engineering_id", jobId}, {"window_type_id", typeId},
                    {"name", QStringLiteral("D1")}, {"code", QStringLiteral("C1")}, {"right_symmetric_amound", 1},
                    {"position", QStringLiteral("一层")}});
    }

    // Runs inside the timer's slot while the program's event loop is active. Each QVERIFY or
    // QCOMPARE that fails returns from here at once, and the caller then closes the windows.
    void Drive(XMainWindow* window)
    {
        window_ = window;
        auto& config = XUiConfigService::GetService();
        const QString file = QDir(qav::core::XDataRoot::GetPath()).filePath(QStringLiteral("database.db"));

        // 选项: the subtotal area decimals one step down to 3, OK.
        showings_ << [](XOptionDialog* dialog) {
            auto* basic = static_cast<XOptionBasicTab*>(dialog->GetEnvironmentView()->GetTabs().first());
            // Picked by position: the second number edit in the tab's child order is the one for
            // setting 64. Adding or moving a number edit before it changes which setting this step
            // edits.
            QDoubleSpinBox* decimals = basic->findChildren<qav::ui::custom::XNumberEditWidget*>().at(1)->GetSpinBox();
            decimals->setFocus();
            // A key press goes through the spin box's own stepping, as a person's would, instead
            // of setting the value directly.
            QTest::keyClick(decimals, Qt::Key_Down);
            QVERIFY(ClickButton(dialog, QStringLiteral("确定")));
        };
        QVERIFY(ClickRibbon(window, 607));
        // The hook takes the entry out before running it, but it runs to its end inside the click
        // or inside this wait, on the same thread. An empty list seen here therefore means that
        // the dialog has already been dealt with.
        QTRY_VERIFY(showings_.isEmpty());
        // The two checks belong together: the service already answers 3 while the file still holds
        // no row for setting 64.
        QCOMPARE(config.GetIntVal(64), 3);
        QCOMPARE(StoredInFile(file, 64), QStringLiteral("<none>")); // kept until the window closes

        // A view opened afterwards shows the door/window's area with 3 decimals.
        QTest::qWait(260);
        XInfo info;
        window->GetCommandAnalyzing()->Begin(1, 8, {{QStringLiteral("curEntityId"), project_}}, info);
        QVERIFY2(info.GetInfo().isEmpty(), qPrintable(info.GetInfo()));
        auto* settlement =
            qobject_cast<qav::ui::view::XProjectSettlementView*>(window->GetViewDockwidget()->GetCurrentView());
        QVERIFY(settlement);
        QStringList areas;
        for (auto* row : settlement->GetDoorWindowTable()->GetTableWidget()->GetRowList())
            if (row->GetUnitList().size() > 3 && row->GetUnitList().at(0)->GetValue().toString() == QStringLiteral("C1"))
                areas << row->GetUnitList().at(3)->GetValue().toString();
        // The seeded 1.23456 rounds to 1.235 at 3 decimals. Comparing the whole list also demands
        // exactly one row with code C1.
        QCOMPARE(areas, QStringList{"1.235"});

        // 选项 again: "30,a" typed on the view page; OK refuses and shows the message in red.
        showings_ << [](XOptionDialog* dialog) {
            QListWidget* pages = dialog->GetPageList();
            for (int i = 0; i < pages->count(); ++i)
                if (pages->item(i)->text() == QStringLiteral("视图")) {
                    pages->setCurrentRow(i);
                    // Called directly because changing the current row from code does not raise
                    // Qt's itemClicked signal, which follows a mouse click.
                    dialog->ItemClicked(pages->item(i));
                }
            QCOMPARE(dialog->GetPageStack()->currentWidget(), static_cast<QWidget*>(dialog->GetViewView()));
            auto* tab = static_cast<XOptionCreateWindowTypeTab*>(dialog->GetViewView()->GetTabs().first());
            auto* angles = tab->GetPolarAnglesEdit()->GetLineEdit();
            angles->setFocus();
            angles->clear();
            QTest::keyClicks(angles, QStringLiteral("30,a"));
            QVERIFY(ClickButton(dialog, QStringLiteral("确定")));
            // Still being visible after OK is the sign that the entry was refused; an accepted
            // dialog would have closed.
            QVERIFY(dialog->isVisible());
            QTest::qWait(200);
            dialog->raise();
            QImage shot;
            bool red = false;
            // Another test's window may lie over the dialog for a moment: the screen is read again.
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    // Reads what the screen really shows, so a window lying over the dialog spoils
                    // the picture; hence the raise above and the repeated attempts.
                    shot = dialog->screen()->grabWindow(dialog->winId()).toImage();
                    const QRect label = dialog->GetErrorLabel()->geometry();
                    // Cleared for every attempt, since both loops run only while no red pixel has
                    // been found. One pixel is enough: (200, 30, 30) counts, while white (255,
                    // 255, 255) fails on green and blue.
                    red = false;
                    for (int y = label.top(); y <= label.bottom() && !red; ++y)
                        for (int x = label.left(); x <= label.right() && !red; ++x) {
                            const QColor c = shot.pixelColor(x, y);
                            red = c.red() > 180 && c.green() < 80 && c.blue() < 80;
                        }
                    return red;
                }(),
                10000);
            QVERIFY(shot.save(QDir(ScreenshotDir()).filePath(QStringLiteral("option_dialog_from_ribbon_error.png"))));
            QVERIFY(!dialog->GetErrorLabel()->text().isEmpty());
            // Cancel ends the showing, so the refused text is not accepted and the hook passes the
            // dialog's result back.
            QVERIFY(ClickButton(dialog, QStringLiteral("取消")));
        };
        QVERIFY(ClickRibbon(window, 607));
        QTRY_VERIFY(showings_.isEmpty());

        // 几何计算: shown above the main window and recorded among the recent commands.
        auto recent = [] {
            int n = 0;
            for (const auto* entry : qav::service::ui::XLatelyService::GetService().GetItemList())
                n += entry->GetCommandType() == 10019 ? 1 : 0;
            return n;
        };
        // Counted before the click, so the check below measures the one entry this click adds,
        // whatever the list held already.
        const int before = recent();
        QVERIFY(ClickRibbon(window, 10019));
        XGeometricCalculatorDialog* calculator = nullptr;
        // Searched among the top-level widgets and repeated, because the window need not exist as
        // soon as the click returns. Only a visible calculator is accepted.
        QTRY_VERIFY([&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<XGeometricCalculatorDialog*>(widget))
                    calculator = dialog->isVisible() ? dialog : calculator;
            return calculator != nullptr;
        }());
        QVERIFY(QTest::qWaitForWindowExposed(calculator));
        QCOMPARE(recent(), before + 1);
        QTest::qWait(300);
        // Both frames are in global coordinates. Without a shared area the stacking check would
        // have nothing to compare, so an empty overlap fails first.
        const QRect overlap = calculator->frameGeometry().intersected(window->frameGeometry());
        QVERIFY(!overlap.isEmpty());
        QImage screen;
        // The widget renders itself here, independent of what covers it, which gives the reference
        // for the screen picture.
        const QImage own = calculator->grab().toImage();
        // The screen where both lie shows the calculator's own pixels.
        auto calculatorOnTop = [&] {
            screen = calculator->screen()->grabWindow(0).toImage();
            const QPoint origin = calculator->mapToGlobal(QPoint(0, 0));
            int same = 0, total = 0;
            // Samples every third pixel in both directions, about one in nine, and keeps only
            // points inside the overlap and on the captured screen.
            for (int y = 0; y < own.height(); y += 3)
                for (int x = 0; x < own.width(); x += 3) {
                    const QPoint at = origin + QPoint(x, y);
                    if (!overlap.contains(at) || !screen.rect().contains(at))
                        continue;
                    ++total;
                    same += screen.pixel(at) == own.pixel(x, y) ? 1 : 0;
                }
            // More than 100 samples are needed and more than nine tenths must match: of 1000
            // samples at least 901. The margin leaves room for small drawing differences, while a
            // main window on top would replace far more.
            return total > 100 && same > total * 9 / 10;
        };
        QTRY_VERIFY_WITH_TIMEOUT(calculatorOnTop(), 10000);
        QVERIFY(screen.save(QDir(ScreenshotDir()).filePath(QStringLiteral("geometric_calculator_over_main_window.png"))));
        calculator->close();

        // 选项 a third time: the default layout switch asks for the restart, agreed to.
        showings_ << [](XOptionDialog* dialog) {
            auto* basic = static_cast<XOptionBasicTab*>(dialog->GetEnvironmentView()->GetTabs().first());
            // The second switch in child order is the default layout. The question it raises is
            // answered by the hook's message box branch, which also records its text.
            basic->findChildren<qav::ui::custom::XBoolEditWidget*>().at(1)->findChild<QCheckBox*>()->click();
            QVERIFY(ClickButton(dialog, QStringLiteral("确定")));
        };
        QVERIFY(ClickRibbon(window, 607));
    }

private slots:
    void restartFindsTheAcceptedSettingStored()
    {
        // Removes whatever an earlier run saved under this key, so the window does not start from
        // leftover state.
        QSettings().remove(QStringLiteral("mainWindow"));
        qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"), root_.GetPath()});
        X_APPLICATION.SetIsFirst(true); // the first login grants the creator's role
        QVERIFY(XAppTestRoot::Start());
        QVERIFY(Seed());
        // The seeding session is shut down and reset so that Run performs a complete start-up of
        // its own on data that is already in the file.
        X_APPLICATION.Shutdown();
        X_APPLICATION.Reset();

        QStringList started;
        QString storedAtRestart;
        const QString file = QDir(root_.GetPath()).filePath(QStringLiteral("database.db"));
        // Stands in for launching a process: nothing is started, and true reports success. The
        // database is read at this very moment, which is how the test proves that writing comes
        // before starting.
        qav::XProcessStarter::Scope starter([&](const QString& program, const QStringList&) {
            started << program;
            storedAtRestart = StoredInFile(file, 64);
            return true;
        });
        QStringList questions;
        // Answers modal dialogs in place of a person and has to be installed before Run. Option
        // dialogs consume showings_, message boxes are answered with 确定.
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            if (auto* dialog = qobject_cast<XOptionDialog*>(request.object)) {
                dialog->show();
                if (!QTest::qWaitForWindowExposed(dialog) || showings_.isEmpty()) {
                    // Clearing the list lets the waits in Drive end instead of running into their
                    // timeout when the dialog never appeared.
                    showings_.clear();
                    return QVariant(int(QDialog::Rejected));
                }
                // Removed before it runs, so a dialog opened while it is running cannot get the
                // same steps again.
                const auto showing = showings_.takeFirst();
                showing(dialog);
                // A step that failed may have left the dialog open; rejecting it gives the caller
                // a definite result.
                if (dialog->isVisible())
                    dialog->reject();
                return QVariant(dialog->result());
            }
            if (auto* box = qobject_cast<QMessageBox*>(request.object)) {
                questions << box->text();
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == QStringLiteral("确定"))
                        button->click();
            }
            return QVariant();
        });
        WhenMainWindowShown([this](XMainWindow* window) {
            Drive(window);
            // With a restart agreed to, the window closes by itself. Otherwise nothing would end
            // the event loop and Run would not return.
            if (QTest::currentTestFailed() || !window->GetIsRestart())
                QApplication::closeAllWindows(); // the run ends even when a step failed
        });
        QCOMPARE(qav::XMainSequence::Run(*qobject_cast<QApplication*>(QCoreApplication::instance())), 0);
        // One question in all three showings: the accepted decimals and the refused angles asked
        // for no restart.
        QCOMPARE(questions, QStringList{"最新配置参数需要重启后生效，是否重启软件？"});
        QCOMPARE(started, QStringList{QCoreApplication::applicationFilePath()});
        // Drive found no row for this setting while the window was open, so the 3 was written
        // between the closing of the window and the start of the new copy.
        QCOMPARE(storedAtRestart, QStringLiteral("3"));
    }
};

// Creates the QApplication that the test slot hands to Run.
QTEST_MAIN(TstXOptionFromRibbon)
#include "tst_x_option_from_ribbon.moc"
