// The status bar of the main window.
#pragma once
#include <QPointer>
#include <QStatusBar>
#include <QString>
#include <QTimer>
#include <QVector>

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QToolButton;
class QVBoxLayout;

namespace qav::ui::statusbar {

// Shows an information text after "信息:" on the left and, on the right, the progress of running
// background tasks: the main bar with their average, a button pinning the pop-up list, and the
// pop-up list with one bar per task. A task is known by its id, which its bar carries as object
// name while the task runs; free bars are reused, the last free one first, and never deleted.
class XMainStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit XMainStatusBar(QWidget* parent);
    ~XMainStatusBar() override;

    static constexpr int HIDE_MS = 3000;

    QString GetInfo() const;
    QProgressBar* GetMainProgressBar() const { return mainProgressBar; }
    QToolButton* GetListButton() const { return listButton; }
    QWidget* GetPopupList() const { return popupList; }
    const QVector<QProgressBar*>& GetTaskBars() const { return taskBars; }
    const QTimer& GetHideTimer() const { return hideTimer; }

public slots:
    void OnSetInfo(QString strInfo);
    void OnSetProgressStep(QString taskId, QString title, int iStep);

private slots:
    void OnProgressBarBtn(bool checked = false);
    void OnProgressBarVectorHide();

private:
    QProgressBar* NewBar(QWidget* parent) const;
    QProgressBar* GetProgressBar(const QString& taskId);
    int GetRunningCount() const;
    void RefreshMainProgressBar();
    void ShowProgressBarVector();

    QLabel* infoLabel = nullptr;
    QString infoPrefix;
    QWidget* progressArea = nullptr;
    QHBoxLayout* progressAreaLayout = nullptr;
    QProgressBar* mainProgressBar = nullptr;
    QToolButton* listButton = nullptr;
    QPointer<QWidget> popupList; // a window of the main window: it may go before the bar
    QVBoxLayout* popupLayout = nullptr;
    QVector<QProgressBar*> taskBars;
    QTimer hideTimer;
};

} // namespace qav::ui::statusbar
