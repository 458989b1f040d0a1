// The status bar of the main window.
#pragma once
#include <QStatusBar>
#include <QString>

class QLabel;
class QProgressBar;

namespace qav::ui::statusbar {

// Shows an information text after "信息:" and the progress of running tasks. This form has the
// label, the information text and the main bar; the task list is built by the status-bar work.
class XMainStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit XMainStatusBar(QWidget* parent);
    ~XMainStatusBar() override;

    QString GetInfo() const;
    QProgressBar* GetMainProgressBar() const { return mainProgressBar; }

public slots:
    void OnSetInfo(QString strInfo);
    void OnSetProgressStep(QString taskId, QString title, int iStep);

protected:
    QLabel* infoTitleLabel = nullptr;
    QLabel* infoLabel = nullptr;
    QProgressBar* mainProgressBar = nullptr;
};

} // namespace qav::ui::statusbar
