// The start-up splash: program version and start-up progress.
#pragma once
#include "api_cpp/other/x_info.h"
#include <QDialog>

class QLabel;
class QProgressBar;

namespace qav::ui::dialog {

// A frameless 600 × 400 window over the welcome picture, shown while the program starts: the
// version and a progress bar (0 to 100) whose text is the latest start-up message.
class XWelcomeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit XWelcomeDialog(QWidget* parent);
    ~XWelcomeDialog() override;

    int GetProgress() const;
    QString GetMsg() const;

public slots:
    void OnProgress(int iStep);
    void OnMsg(qav::core::XInfo& info);
    void OnMsg(const QString& msg);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* versionLabel = nullptr;
    QProgressBar* progressBar = nullptr;
};

} // namespace qav::ui::dialog
