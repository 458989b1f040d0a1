// The command dock, the status bar and the help dock inside the real main window on a fresh SQLite
// database, as a person sees them: a typed unknown word answered in black, F1 over the welcome view
// opening its help, the welcome view's steps passing through the status bar, and a screenshot of
// the window with all three filled.
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_info.h"
#include "resources/x_app_resources.h"
#include "ui/custom/x_message_log_edit.h"
#include "ui/custom/x_web_engine_page.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dockwidget/x_help_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/statusbar/x_main_statusbar.h"
#include "ui/view/x_welcome_view.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "api_cpp/other/x_expand_widget_struct.h"
#include "x_test_support.h"
#include <QCursor>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtTest>
#include <memory>

using qav::ui::XMainWindow;
using qav::ui::statusbar::XMainStatusBar;

// Drives one shared main window through cases that Qt Test runs in the order they are declared, so
// each starts from what the one before it left. The setup brings up the application state first
// and builds the window on it; the cleanup takes them down the other way round. The cases act as a
// user would, with keys, the pointer and commands, then read the result from the docks and the
// status bar, waiting wherever the answer comes through the event loop.
class TstXDocksInMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir root_;
    // A pointer, because the window may be built only once the application state is ready and must
    // be gone before that state is shut down.
    std::unique_ptr<XMainWindow> window_;

    XMainStatusBar* StatusBar() const { return qobject_cast<XMainStatusBar*>(window_->statusBar()); }
    // Searched anew on each call, since one case closes the view and waits for another; null means
    // that no welcome view lives under the window.
    qav::ui::view::XWelcomeView* Welcome() const { return window_->findChild<qav::ui::view::XWelcomeView*>(); }

private slots:
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        // Comes before the calls that open data, so the run works in the temporary folder.
        qav::core::XDataRoot::SetPath(root_.path());
        qav::InitAppResources();
        QApplication::instance()->installEventFilter(&qav::X_APPLICATION);
        QVERIFY(qav::X_APPLICATION.Init(qobject_cast<QApplication*>(QApplication::instance())));
        QVERIFY(qav::X_APPLICATION.VeriUsers());
        QVERIFY(qav::X_APPLICATION.InitData());
        window_ = std::make_unique<XMainWindow>(nullptr);
        // Qt asks the filter installed last first, so the window sees each event before
        // X_APPLICATION does.
        QApplication::instance()->installEventFilter(window_.get());
        QVERIFY(window_->Init());
        window_->resize(1600, 1000);
        window_->move(0, 0);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanupTestCase()
    {
        // Both filters come off while their objects are whole, so events sent during the teardown
        // reach no half-destroyed filter.
        QApplication::instance()->removeEventFilter(window_.get());
        QApplication::instance()->removeEventFilter(&qav::X_APPLICATION);
        window_.reset();
        qav::X_APPLICATION.Shutdown();
    }

    void unknownTypedWordIsAnsweredInBlack()
    {
        auto* dock = window_->GetCommandDockwidget();
        QLineEdit* edit = dock->GetCommandEdit();
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("nosuchword"));
        QTest::keyClick(edit, Qt::Key_Return);
        // Also guards the next check: last() must not be called on an empty list.
        QTRY_VERIFY(!dock->GetMsgList().isEmpty());
        QTRY_VERIFY2(dock->GetMsgList().last().startsWith(QStringLiteral("<font color='#000000'>未定义命令类型")),
                     qPrintable(dock->GetMsgList().last()));
        QVERIFY(dock->GetMsgText().contains(QStringLiteral("未定义命令类型")));
    }

    void f1OverTheWelcomeViewOpensItsHelp()
    {
        auto* help = window_->GetHelpDockwidget();
        QVERIFY(help->GetPage());
        qav::ui::view::XWelcomeView* welcome = Welcome();
        QVERIFY(welcome);
        // The pointer rests over the welcome view, which announces its help type on entering.
        QCursor::setPos(welcome->mapToGlobal(welcome->rect().center()));
        QTest::mouseMove(welcome, welcome->rect().center());
        // The enter event can take seconds to arrive while the machine is busy.
        QTRY_COMPARE_WITH_TIMEOUT(qav::X_APPLICATION.helpType, 48, 30000);
        QTest::keyClick(welcome, Qt::Key_F1);
        // The tag is already set when keyClick returns, while the page jumps later inside the web
        // engine; hence a plain compare here and a wait below.
        QCOMPARE(help->GetCurrentTag(), 48);
        QTRY_COMPARE_WITH_TIMEOUT(help->GetPage()->url().fragment(), QStringLiteral("tag48"), 20000);
        QVERIFY(help->GetPage()->url().toLocalFile().endsWith(QStringLiteral("/help/qavmc_help.html")));
        QTRY_VERIFY(help->GetCatalogList()->count() > 0);
    }

    void reopenedWelcomeViewStepsThroughTheStatusBar()
    {
        auto* views = window_->GetViewDockwidget();
        QTabWidget* tabs = views->findChild<QTabWidget*>();
        QVERIFY(tabs);
        int index = -1;
        for (int i = 0; i < tabs->count(); ++i) {
            // The tab may hold the view itself or a container around it.
            if (tabs->widget(i) == Welcome() || tabs->widget(i)->isAncestorOf(Welcome()))
                index = i;
        }
        QVERIFY(index >= 0);
        QVERIFY(views->TabClose(index));
        // The closed view must be gone before the command is sent, or the later wait for a welcome
        // view would be satisfied by the old one.
        QTRY_VERIFY(!Welcome());
        QList<int> steps;
        QList<int> mainValues;
        connect(views, &qav::ui::dockwidget::XBaseDockwidget::SendProgress, this,
                [&](const QString&, const QString&, int step) {
                    steps << step;
                    mainValues << StatusBar()->GetMainProgressBar()->value();
                });
        qav::test::WaitPastCommandBuffer(); // a user's next command, past the dispatcher's buffer
        window_->OnCommand(3, 10003, {});
        QTRY_VERIFY(Welcome());
        // Two steps at least, so that first and last are different entries: 10 then 100 passes, a
        // lone 100 does not.
        QVERIFY2(steps.size() >= 2, qPrintable(QString::number(steps.size())));
        QCOMPARE(steps.last(), 100);
        QVERIFY(steps.first() >= 1 && steps.first() <= 99);
        // After step 100 no task bar may still carry a name, and the main bar has to be hidden
        // again.
        for (QProgressBar* bar : StatusBar()->GetTaskBars())
            QVERIFY(bar->objectName().isEmpty());
        QVERIFY(!StatusBar()->GetMainProgressBar()->isVisible());
    }

    void screenshotWithTheDocksFilled()
    {
        auto* dock = window_->GetCommandDockwidget();
        const QStringList texts{"项目已保存", "型材 P60 缺少截面", "开始下料优化", "库存低于下限"};
        // The index serves both as the message type and as the place of its text, so the four
        // lines show types 0 to 3.
        for (int type = 0; type < 4; ++type) {
            qav::core::XInfo info(texts.at(type), type);
            if (type == 2) {
                info.SetCommandType(10003);
                info.SetCommandTypeTitle(4);
            }
            dock->PrintCommandMsg(info);
        }
        // Type 3 like the last line of the loop, so the two newest lines share the colour searched
        // for below. The text carries link markup of its own, which the screenshot shows.
        qav::core::XInfo hostile(QStringLiteral("云端消息<a href='0'>不是链接</a>"), 3);
        dock->PrintCommandMsg(hostile);
        dock->show();
        dock->raise();
        auto* help = window_->GetHelpDockwidget();
        help->show();
        help->raise();
        window_->resizeDocks({help}, {760}, Qt::Horizontal);
        // The catalogue panel is placed by the dock's width, so the new width has to settle before
        // the panel slides in.
        QTest::qWait(300);
        help->OnTreeClicked();
        XMainStatusBar* status = StatusBar();
        window_->OnSetStatusBarProgressStep(QStringLiteral("save"), QStringLiteral("保存项目"), 30);
        window_->OnSetStatusBarProgressStep(QStringLiteral("import"), QStringLiteral("导入材料"), 61);
        window_->OnSetStatusBarInfo(QStringLiteral("正在保存"));
        // The main bar shows the mean of the running tasks in whole numbers: (30 + 61) / 2 = 45.5,
        // cut to 45.
        QCOMPARE(status->GetMainProgressBar()->value(), 45);
        QVERIFY(status->GetPopupList()->isVisible());
        QTest::qWait(1500); // the web view paints and the catalogue finishes sliding in
        QTRY_VERIFY(help->GetCatalogPanel()->area->isVisible());
        // Window id 0 grabs the whole screen, so the global position of the log serves directly as
        // a position in the image. This holds for a screen that starts at 0,0 with a device pixel
        // ratio of 1.
        const QImage shot = window_->screen()->grabWindow(0).toImage();
        const QString path =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("docks_in_main_window.png"));
        QVERIFY(shot.save(path));
        // The log's own colours reached the screen: the log follows its newest lines, and some
        // pixels are the warning orange of the last two.
        const QRect log = QRect(dock->GetMsgBrowser()->mapToGlobal(QPoint(0, 0)), dock->GetMsgBrowser()->size());
        const QImage part = shot.copy(log);
        bool orange = false;
        for (int y = 0; y < part.height() && !orange; ++y) {
            for (int x = 0; x < part.width() && !orange; ++x) {
                const QColor c = part.pixelColor(x, y);
                // A range and not one exact value, since smoothed glyph edges blend with the
                // background. A pixel of 230, 100, 20 passes; pure red fails for its green of 0
                // and yellow for its green of 255.
                orange = c.red() > 200 && c.green() > 70 && c.green() < 130 && c.blue() < 60;
            }
        }
        QVERIFY(orange);
        // Step 100 ends both tasks, so none is still running when the window is torn down.
        window_->OnSetStatusBarProgressStep(QStringLiteral("save"), QStringLiteral("保存项目"), 100);
        window_->OnSetStatusBarProgressStep(QStringLiteral("import"), QStringLiteral("导入材料"), 100);
    }
};

int main(int argc, char** argv)
{
    // Qt WebEngine needs shared OpenGL contexts, and the attribute counts only when set before the
    // application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TstXDocksInMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_docks_in_main_window.moc"
