// Turns SIGTERM and SIGINT into a close of the main window.
#include "x_quit_signal_watcher.h"
#include "api_cpp/other/x_log.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace qav {

namespace {
// Index 0 is the end the handler writes, index 1 the end the notifier reads; -1 means not open.
int SIGNAL_FDS[2] = {-1, -1};

// Runs in signal context, where only async-signal-safe calls such as write() are allowed: no Qt,
// logging or allocation here.
void OnQuitSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(SIGNAL_FDS[0], &byte, 1);
}

void Install(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
} // namespace

XQuitSignalWatcher::XQuitSignalWatcher(QWidget* window) : QObject(nullptr), window_(window)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, SIGNAL_FDS) != 0) {
        X_LOG_INFO << "无法接收退出信号";
        return;
    }
    notifier_ = new QSocketNotifier(SIGNAL_FDS[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &XQuitSignalWatcher::OnSignal);
    // Comes last, so that the handler finds the socket pair open.
    Install(OnQuitSignal);
}

XQuitSignalWatcher::~XQuitSignalWatcher()
{
    // Must precede the closing below, or a late signal would write to a closed or reused
    // descriptor.
    Install(SIG_DFL);
    delete notifier_;
    for (int& fd : SIGNAL_FDS) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void XQuitSignalWatcher::OnSignal()
{
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(SIGNAL_FDS[1], &byte, 1);
    CloseWhenUnwound();
}

void XQuitSignalWatcher::CloseWhenUnwound()
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        // Returning to the event loop lets the rejected dialog's loop unwind. Two stacked dialogs
        // take three passes: reject, reject, close.
        QTimer::singleShot(0, this, &XQuitSignalWatcher::CloseWhenUnwound);
        return;
    }
    // A refused close() returns false and the program runs on.
    if (window_ && window_->close())
        QCoreApplication::exit(0);
}

} // namespace qav
