// The status bar on Xvfb: the information text, the task bars and their average, the reuse of free
// bars, and the pop-up list's size, place and hide timer.
#include "api_cpp/other/x_language.h"
#include "ui/statusbar/x_main_statusbar.h"
#include <QLayout>
#include <QMainWindow>
#include <QProgressBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

using qav::ui::statusbar::XMainStatusBar;

namespace {
// The value RunningIds() must have when no task runs. A free bar has an empty object name, so five
// free bars read as five empty strings and not as an empty list.
QStringList Free(int count)
{
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids << QString();
    return ids;
}
} // namespace

class TstXMainStatusBar : public QObject
{
    Q_OBJECT

    std::unique_ptr<QMainWindow> host_;
    // Belongs to host_ once setStatusBar has taken it, so it dangles after cleanup() until the
    // next init() sets it again.
    XMainStatusBar* bar_ = nullptr;

    // Keeps the order of GetTaskBars() and includes the free bars, so a comparison checks which
    // bar a task took as well as which tasks run.
    QStringList RunningIds() const
    {
        QStringList ids;
        for (QProgressBar* bar : bar_->GetTaskBars())
            ids << bar->objectName();
        return ids;
    }
    // Finds a bar by the task id kept in its object name. The name is emptied when the task ends,
    // so a test that looks at the bar afterwards must fetch the pointer while the task still runs.
    QProgressBar* TaskBar(const QString& id) const
    {
        for (QProgressBar* bar : bar_->GetTaskBars()) {
            if (bar->objectName() == id)
                return bar;
        }
        return nullptr;
    }

private slots:
    void init()
    {
        // A static that outlives each bar. It is set before the bar is built because the tests
        // compare Chinese texts.
        qav::core::XLanguage::LANGUAGE_TYPE = 0;
        host_ = std::make_unique<QMainWindow>();
        host_->resize(900, 600);
        host_->move(40, 200);
        bar_ = new XMainStatusBar(host_.get());
        host_->setStatusBar(bar_);
        host_->show();
        // A child counts as visible only when its window is shown, and the global positions
        // compared below need a placed window.
        QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
    }
    void cleanup() { host_.reset(); }

    void startsWithThePrefixAlone()
    {
        QCOMPARE(bar_->GetInfo(), QStringLiteral("信息:"));
        QVERIFY(!bar_->GetMainProgressBar()->isVisible());
        QVERIFY(!bar_->GetPopupList()->isVisible());
        QCOMPARE(bar_->GetTaskBars().size(), 5);
        QCOMPARE(RunningIds(), Free(5));
        QVERIFY(!bar_->GetListButton()->isChecked());
        QVERIFY(!bar_->GetHideTimer().isActive());
        bar_->OnSetInfo(QStringLiteral("已保存 3 项"));
        QCOMPARE(bar_->GetInfo(), QStringLiteral("信息:已保存 3 项"));
        // An empty text removes the prefix as well: the result is an empty string, not "信息:".
        bar_->OnSetInfo(QString());
        QCOMPARE(bar_->GetInfo(), QString());
    }

    void oneTaskShowsOnTheMainBarOnly()
    {
        bar_->OnSetProgressStep(QStringLiteral("save"), QStringLiteral("保存"), 50);
        QProgressBar* main = bar_->GetMainProgressBar();
        QVERIFY(main->isVisible());
        QCOMPARE(main->value(), 50);
        QProgressBar* task = TaskBar(QStringLiteral("save"));
        QVERIFY(task);
        QCOMPARE(task, bar_->GetTaskBars().last()); // the last free bar is taken first
        QCOMPARE(task->value(), 50);
        QCOMPARE(task->text(), QStringLiteral("保存:50%"));
        QVERIFY(!bar_->GetPopupList()->isVisible());
    }

    void twoTasksAverageAndPopUpAboveTheBarUntilTheTimerFires()
    {
        bar_->OnSetProgressStep(QStringLiteral("a"), QStringLiteral("导入"), 30);
        bar_->OnSetProgressStep(QStringLiteral("b"), QStringLiteral("载入"), 61);
        // (30 + 61) / 2 is 45.5; the average is cut to 45, not rounded up.
        QCOMPARE(bar_->GetMainProgressBar()->value(), 45);
        QWidget* popup = bar_->GetPopupList();
        QVERIFY(popup->isVisible());
        // Margin and spacing depend on the style, so they are read from the layout instead of
        // being written as numbers.
        const int m = popup->layout()->contentsMargins().left();
        const int s = popup->layout()->spacing();
        // Bars of 200 by 20 pixels: one column with a margin on both sides, and two rows with one
        // gap between them.
        QCOMPARE(popup->size(), QSize(2 * m + 200, 2 * m + 2 * 20 + s));
        QCOMPARE(popup->minimumSize(), popup->maximumSize());
        // The list starts one margin to the left of the main bar, so the bars inside it line up
        // with the main bar.
        QCOMPARE(popup->x(), bar_->GetMainProgressBar()->mapToGlobal(QPoint(0, 0)).x() - m);
        // The lower edge of the list touches the upper edge of the status bar.
        QCOMPARE(popup->y() + popup->height(), bar_->mapToGlobal(QPoint(0, 0)).y());
        QVERIFY(bar_->GetHideTimer().isActive());
        QCOMPARE(bar_->GetHideTimer().interval(), XMainStatusBar::HIDE_MS);
        QCOMPARE(XMainStatusBar::HIDE_MS, 3000);
        QTest::qWait(1500);
        bar_->OnSetProgressStep(QStringLiteral("a"), QStringLiteral("导入"), 40); // restarts the three seconds
        // 1500 + 2000 ms is past the three seconds of the first start, so the list can still be
        // open only if the second step restarted the timer. About one second is left, well within
        // the 2500 ms allowed below.
        QTest::qWait(2000);
        QVERIFY(popup->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 2500);
        // (40 + 61) / 2 is 50.5, cut to 50. Hiding the list ends no task: both still count in the
        // average.
        QCOMPARE(bar_->GetMainProgressBar()->value(), 50);
    }

    void checkedButtonPinsTheListWithoutTimer()
    {
        bar_->GetListButton()->click();
        QVERIFY(bar_->GetListButton()->isChecked());
        bar_->OnSetProgressStep(QStringLiteral("a"), QStringLiteral("甲"), 10);
        bar_->OnSetProgressStep(QStringLiteral("b"), QStringLiteral("乙"), 20);
        // While the button is checked, a step neither starts the timer nor opens the list; the
        // list follows the clicks on the button.
        QVERIFY(!bar_->GetHideTimer().isActive());
        QVERIFY(!bar_->GetPopupList()->isVisible());
        bar_->GetListButton()->click(); // unchecked: hidden
        bar_->GetListButton()->click(); // checked with two running: shown
        QVERIFY(bar_->GetPopupList()->isVisible());
        bar_->GetListButton()->click();
        QVERIFY(!bar_->GetPopupList()->isVisible());
    }

    void stepsOutsideOneToNinetyNineEndTheTask_data()
    {
        QTest::addColumn<int>("end");
        QTest::newRow("100") << 100;
        QTest::newRow("0") << 0;
        QTest::newRow("negative") << -5;
    }
    // A step from 1 to 99 keeps a task running. The rows take both limits, 100 and 0, and a value
    // below them, and each must free the bar in the same way.
    void stepsOutsideOneToNinetyNineEndTheTask()
    {
        QFETCH(int, end);
        bar_->OnSetProgressStep(QStringLiteral("a"), QStringLiteral("甲"), 20);
        bar_->OnSetProgressStep(QStringLiteral("b"), QStringLiteral("乙"), 80);
        QProgressBar* a = TaskBar(QStringLiteral("a"));
        bar_->OnSetProgressStep(QStringLiteral("a"), QStringLiteral("甲"), end);
        QVERIFY(a->objectName().isEmpty());
        QVERIFY(!a->isVisible());
        // Only running tasks count: the average is 80, not (0 + 80) / 2.
        QCOMPARE(bar_->GetMainProgressBar()->value(), 80);
        bar_->OnSetProgressStep(QStringLiteral("b"), QStringLiteral("乙"), end);
        QVERIFY(!bar_->GetMainProgressBar()->isVisible());
        QCOMPARE(bar_->GetMainProgressBar()->value(), 0);
        // A task never seen that ends at once takes a bar and leaves it free.
        bar_->OnSetProgressStep(QStringLiteral("c"), QStringLiteral("丙"), end);
        QCOMPARE(RunningIds(), Free(5));
    }

    void sixTasksAddABarAndFreeBarsAreReusedLastFirst()
    {
        for (int i = 1; i <= 6; ++i)
            bar_->OnSetProgressStep(QStringLiteral("t%1").arg(i), QStringLiteral("任务"), i * 10);
        QCOMPARE(bar_->GetTaskBars().size(), 6);
        // The five first bars are taken from the back, so t1 sits in the fifth and t5 in the
        // first. The sixth task finds none free and its new bar is appended.
        QCOMPARE(RunningIds(), QStringList({"t5", "t4", "t3", "t2", "t1", "t6"}));
        // (10 + 20 + 30 + 40 + 50 + 60) / 6 = 35.
        QCOMPARE(bar_->GetMainProgressBar()->value(), 35);
        const int m = bar_->GetPopupList()->layout()->contentsMargins().left();
        const int s = bar_->GetPopupList()->layout()->spacing();
        QCOMPARE(bar_->GetPopupList()->height(), 2 * m + 6 * 20 + 5 * s);
        for (int i = 1; i <= 6; ++i)
            bar_->OnSetProgressStep(QStringLiteral("t%1").arg(i), QStringLiteral("任务"), 100);
        // Ended tasks leave their bars in the list: the sixth stays as a free bar and is not
        // removed.
        QCOMPARE(RunningIds(), Free(6));
        bar_->OnSetProgressStep(QStringLiteral("next"), QStringLiteral("下一个"), 5);
        QCOMPARE(bar_->GetTaskBars().size(), 6);
        // The added bar is now the last one, so it is the first to be reused.
        QCOMPARE(bar_->GetTaskBars().last()->objectName(), QStringLiteral("next"));
    }

    void emptyTaskIdOnlyWritesItsLogLine()
    {
        // Besides silencing the line, this makes the test fail if the message does not arrive.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("状态栏进度条参数为空")));
        bar_->OnSetProgressStep(QString(), QStringLiteral("空"), 50);
        QCOMPARE(RunningIds(), Free(5));
        QVERIFY(!bar_->GetMainProgressBar()->isVisible());
        QVERIFY(!bar_->GetHideTimer().isActive());
    }
};

QTEST_MAIN(TstXMainStatusBar)
#include "tst_x_main_statusbar.moc"
