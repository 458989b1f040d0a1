// Turns SIGTERM and SIGINT into a close of the main window.
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

class QSocketNotifier;

namespace qav {

// While it lives, SIGTERM and SIGINT close the window as its close button does (unsaved views are
// asked about) and end the event loop with 0 when the window closed. The signal handler only
// writes a byte to a socket pair; the close runs on the GUI thread.
class XQuitSignalWatcher : public QObject
{
    Q_OBJECT
public:
    explicit XQuitSignalWatcher(QWidget* window);
    ~XQuitSignalWatcher() override;

private:
    void OnSignal();
    // A modal dialog runs its own loop on the stack of what opened it (often a view of the window):
    // it is rejected first, and the window closed only once that loop has returned; closing the
    // views under the running dialog would free the dialog inside its own loop.
    void CloseWhenUnwound();

    QPointer<QWidget> window_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace qav
