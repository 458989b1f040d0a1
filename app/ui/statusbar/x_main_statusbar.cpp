// The status bar of the main window.
#include "ui/statusbar/x_main_statusbar.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace qav::ui::statusbar {

namespace {
// Tracks background tasks on progress bars: a step reported to OnSetProgressStep finds the task's
// bar by id, updates or frees it, recomputes the average on the main bar and may open the pop-up
// list. The object name of a bar is the shared state: lookup, counting and averaging treat an
// empty name as a free bar. So the name must be set or cleared before the average and the list are
// refreshed.
constexpr int BAR_WIDTH = 200;
constexpr int BAR_HEIGHT = 20;
constexpr int FIRST_TASK_BARS = 5;
} // namespace

XMainStatusBar::XMainStatusBar(QWidget* parent) : QStatusBar(parent)
{
    infoPrefix = qav::core::XLanguage::Tr(92) + QStringLiteral(":");
    infoLabel = new QLabel(infoPrefix, this);
    addWidget(infoLabel, 0);

    progressArea = new QWidget(this);
    addPermanentWidget(progressArea, 0);
    progressAreaLayout = new QHBoxLayout(progressArea);
    progressAreaLayout->setContentsMargins(0, 0, 0, 0);
    progressAreaLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mainProgressBar = NewBar(progressArea);
    progressAreaLayout->addWidget(mainProgressBar);
    listButton = new QToolButton(progressArea);
    listButton->setCheckable(true);
    listButton->setChecked(false);
    listButton->setIcon(QIcon(QStringLiteral(":/img/popUpScrollbarList.png")));
    connect(listButton, &QToolButton::clicked, this, &XMainStatusBar::OnProgressBarBtn);
    progressAreaLayout->addWidget(listButton);

    popupList = new QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    popupList->resize(BAR_WIDTH, 100);
    popupLayout = new QVBoxLayout(popupList);
    for (int i = 0; i < FIRST_TASK_BARS; ++i) {
        QProgressBar* bar = NewBar(popupList);
        popupLayout->addWidget(bar);
        taskBars.append(bar);
    }
    popupList->hide();

    connect(&hideTimer, &QTimer::timeout, this, &XMainStatusBar::OnProgressBarVectorHide);
}

// The pop-up list is a window of the main window, not a child of the bar, so it goes with the bar
// explicitly (unless the main window already took it).
XMainStatusBar::~XMainStatusBar()
{
    delete popupList;
}

QString XMainStatusBar::GetInfo() const
{
    return infoLabel->text();
}

void XMainStatusBar::OnSetInfo(QString strInfo)
{
    infoLabel->setText(strInfo.isEmpty() ? QString() : infoPrefix + strInfo);
}

void XMainStatusBar::OnSetProgressStep(QString taskId, QString title, int iStep)
{
    // Free bars have an empty object name, so an empty id would match one of them and show
    // progress on a bar that still counts as free.
    if (taskId.isEmpty()) {
        X_LOG_INFO << QStringLiteral("状态栏进度条参数为空");
        return;
    }
    QProgressBar* bar = GetProgressBar(taskId);
    // Steps outside 1 to 99 end the task, so 0 and 100 both free the bar and neither is displayed.
    // Clearing the name is what makes the bar available again.
    if (iStep < 1 || iStep > 99) {
        bar->setObjectName(QString());
        bar->hide();
    } else {
        bar->show();
        bar->setValue(iStep);
        bar->setFormat(title + QStringLiteral(":") + QString::number(iStep) + QStringLiteral("%"));
    }
    RefreshMainProgressBar();
    if (!listButton->isChecked()) {
        ShowProgressBarVector();
        // Restarting the countdown at each step keeps an unpinned list open while steps arrive
        // less than 3000 ms apart.
        hideTimer.start(HIDE_MS);
    }
}

void XMainStatusBar::OnProgressBarBtn(bool checked)
{
    if (checked)
        ShowProgressBarVector();
    else
        popupList->hide();
}

void XMainStatusBar::OnProgressBarVectorHide()
{
    popupList->hide();
}

QProgressBar* XMainStatusBar::NewBar(QWidget* parent) const
{
    auto* bar = new QProgressBar(parent);
    bar->setFixedSize(BAR_WIDTH, BAR_HEIGHT);
    bar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bar->setRange(0, 100);
    bar->hide();
    return bar;
}

QProgressBar* XMainStatusBar::GetProgressBar(const QString& taskId)
{
    for (QProgressBar* bar : qAsConst(taskBars)) {
        if (bar->objectName() == taskId)
            return bar;
    }
    // With the first five bars free, the first task gets index 4 and the next index 3; a sixth
    // task running at the same time gets a new bar at index 5.
    for (int i = taskBars.size() - 1; i >= 0; --i) {
        if (taskBars.at(i)->objectName().isEmpty()) {
            taskBars.at(i)->setObjectName(taskId);
            return taskBars.at(i);
        }
    }
    QProgressBar* bar = NewBar(popupList);
    popupLayout->addWidget(bar);
    taskBars.append(bar);
    bar->setObjectName(taskId);
    return bar;
}

int XMainStatusBar::GetRunningCount() const
{
    int count = 0;
    for (QProgressBar* bar : taskBars) {
        if (!bar->objectName().isEmpty())
            ++count;
    }
    return count;
}

void XMainStatusBar::RefreshMainProgressBar()
{
    int count = 0;
    int sum = 0;
    for (QProgressBar* bar : qAsConst(taskBars)) {
        if (bar->objectName().isEmpty())
            continue;
        ++count;
        sum += bar->value();
    }
    if (count > 0) {
        // Integer division drops the fraction: tasks at 30 and 45 show 37.
        mainProgressBar->setValue(sum / count);
        mainProgressBar->show();
    } else {
        mainProgressBar->hide();
        mainProgressBar->setValue(0);
    }
}

void XMainStatusBar::ShowProgressBarVector()
{
    const int n = GetRunningCount();
    if (n < 2)
        return;
    const QMargins margins = popupLayout->contentsMargins();
    const int m = margins.left();
    const int s = popupLayout->spacing();
    const QSize bar = mainProgressBar->size();
    // Free bars are hidden and take no room in the layout, so just the running ones count: margins
    // of 9, spacing of 6 and three bars give 18 + 60 + 12 = 90.
    const int height = 2 * m + n * bar.height() + (n - 1) * s;
    popupList->setFixedSize(2 * m + bar.width(), height);
    const QPoint barLeft = mainProgressBar->mapToGlobal(QPoint(0, 0));
    const int top = mapToGlobal(QPoint(0, 0)).y() - height;
    // Moving left by the margin lines the task bars up with the main bar; the list's lower edge
    // meets the top of the status bar.
    popupList->move(barLeft.x() - m, top);
    popupList->show();
}

} // namespace qav::ui::statusbar
