// The start-up sequence of QavApp, from the options to the end of the event loop.
#include "x_main_sequence.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "core/x_network.h"
#include "ui/dialog/x_welcome_dialog.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/x_main_window.h"
#include "resources/x_app_resources.h"
#include "x_application.h"
#include "x_data_root_lock.h"
#include "x_log_message_handler.h"
#include "x_process_starter.h"
#include "x_quit_signal_watcher.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <memory>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qav {

namespace {

// The value of "--name value" or "--name=value"; `found` tells whether the option was given.
QString OptionValue(const QStringList& arguments, const QString& name, bool& found)
{
    found = false;
    QString value;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == name && i + 1 < arguments.size()) {
            found = true;
            value = arguments.at(++i);
        } else if (argument.startsWith(name + QLatin1Char('='))) {
            found = true;
            value = argument.mid(name.size() + 1);
        }
    }
    return value;
}

// A start that ends before the main window: one line on the terminal, the same text in a message
// box, the line in the log as an error, and the exit code of the stop. Of a root that cannot be
// written only the log may miss the line.
int SayStop(const QString& line, int code)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    X_LOG_CRITICAL << line;
    QMessageBox box(QMessageBox::Critical, qav::core::XLanguage::Tr(18), line, QMessageBox::Ok);
    qav::ui::custom::XModalHook::Exec(&box);
    return code;
}

// A data root that this program cannot hold.
int RefuseDataRoot(XDataRootLock::State state)
{
    return SayStop(XDataRootLock::GetRefusalText(state), state == XDataRootLock::IN_USE
                                                             ? XMainSequence::DATA_ROOT_IN_USE_EXIT_CODE
                                                             : XMainSequence::DATA_ROOT_NOT_WRITABLE_EXIT_CODE);
}

// Ends a start-up whose step `line` failed, saying the step's reason: nothing is saved, the state
// files keep the last complete run. What the step stored is completed by the next start.
int StopStartup(QApplication& app, qav::ui::dialog::XWelcomeDialog& dialog, const char* line)
{
    X_LOG_INFO << line;
    QString reason = X_APPLICATION.GetStartupFailure();
    if (reason.isEmpty())
        reason = QString::fromUtf8(line);
    dialog.hide();
    const int code = SayStop(XMainSequence::GetStartupFailedLine(reason), XMainSequence::STARTUP_FAILED_EXIT_CODE);
    app.removeEventFilter(&X_APPLICATION);
    X_APPLICATION.Shutdown();
    QApplication::exit(code);
    return code;
}

// Sets up and shows the main window; false when its Init refused.
bool ShowMainWindow(QApplication& app, qav::ui::dialog::XWelcomeDialog& dialog, qav::ui::XMainWindow& window)
{
    QObject::connect(&window, &qav::ui::XMainWindow::SendCommandMsg, &dialog,
                     qOverload<qav::core::XInfo&>(&qav::ui::dialog::XWelcomeDialog::OnMsg));
    app.installEventFilter(&window);
    if (!window.Init())
        return false;
    dialog.OnProgress(100);
    dialog.OnMsg(QStringLiteral("完成"));
    dialog.hide();
    window.show();
    return true;
}

} // namespace

void XMainSequence::TuneProcess()
{
#ifdef __GLIBC__
    mallopt(M_MXFAST, 0);
    if (qEnvironmentVariableIsEmpty("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
#endif
}

bool XMainSequence::AllowWebEngineAsRoot()
{
    // The web engine (the help dock) refuses to start for the root user while its sandbox is on,
    // and ends the whole process with exit code 1. A desktop program that root starts switches the
    // sandbox off itself, before the engine exists; a value set by the user is left as it is.
    if ((::getuid() != 0 && ::geteuid() != 0) || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return false;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArrayLiteral("1"));
    return true;
}

QByteArray XMainSequence::GetWebEngineFlags(const QByteArray& userFlags, const QStringList& arguments)
{
    // Chromium's own switches that choose what its log says; any of them is the user's choice.
    static const QList<QByteArray> logSwitches{"--log-level", "--enable-logging", "--disable-logging", "--v",
                                               "--vmodule"};
    QList<QByteArray> given = userFlags.simplified().split(' ');
    for (const QString& argument : arguments)
        given.append(argument.toUtf8());
    for (const QByteArray& flag : qAsConst(given)) {
        const int equals = flag.indexOf('=');
        const QByteArray name = equals < 0 ? flag : flag.left(equals);
        if (logSwitches.contains(name))
            return userFlags;
    }
    return (userFlags.trimmed() + " --log-level=3").trimmed();
}

void XMainSequence::QuietWebEngineLog(const QStringList& arguments)
{
    const QByteArray userFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray flags = GetWebEngineFlags(userFlags, arguments);
    if (flags != userFlags)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

void XMainSequence::Prepare(const QStringList& arguments)
{
    TuneProcess();
    QuietWebEngineLog(arguments);
    const bool sandboxOff = AllowWebEngineAsRoot();
    QCoreApplication::setOrganizationName(QStringLiteral("tobvem"));
    QCoreApplication::setApplicationName(QStringLiteral("QavApp"));
    bool found = false;
    const QString dataRoot = OptionValue(arguments, QStringLiteral("--data-root"), found);
    if (found)
        qav::core::XDataRoot::SetPath(dataRoot);
    const QString cloudUrl = OptionValue(arguments, QStringLiteral("--cloud-url"), found);
    qav::core::ROOT_URL = found ? cloudUrl : qEnvironmentVariable("QAV_CLOUD_URL");
    while (qav::core::ROOT_URL.endsWith(QLatin1Char('/')))
        qav::core::ROOT_URL.chop(1);
    if (sandboxOff)
        X_LOG_INFO << "以root用户运行：网页引擎的沙箱已关闭（QTWEBENGINE_DISABLE_SANDBOX=1）";
}

QStringList XMainSequence::GetRestartArguments()
{
    return {QStringLiteral("--data-root"), qav::core::XDataRoot::GetPath(), QStringLiteral("--cloud-url"),
            qav::core::ROOT_URL};
}

QString XMainSequence::GetNoDisplayLine()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString which = display.isEmpty() ? QStringLiteral("没有设置 DISPLAY")
                                            : QStringLiteral("DISPLAY=%1 无法连接").arg(display);
    return QStringLiteral("QavApp：无法打开图形显示（%1），程序没有启动；请在图形桌面中运行，或用 xvfb-run 启动。详情见日志 %2")
        .arg(which, GetLogFilePath());
}

QString XMainSequence::GetStartupFailedLine(const QString& reason)
{
    return QStringLiteral("QavApp：程序没有启动（%1），数据文件夹：%2；详情见日志 %3")
        .arg(reason, QDir::toNativeSeparators(qav::core::XDataRoot::GetPath()),
             QDir::toNativeSeparators(GetLogFilePath()));
}

QString XMainSequence::GetStateFilesNotSavedLine(const QStringList& failures)
{
    return QStringLiteral("QavApp：%1；程序没有正常退出，详情见日志 %2")
        .arg(failures.join(QStringLiteral("；")), GetLogFilePath());
}

int XMainSequence::Run(QApplication& app)
{
    InitAppResources();
    // One running program holds a data root, from before the database is opened until everything
    // is written at the end.
    XDataRootLock rootLock;
    const XDataRootLock::State held = rootLock.Lock();
    if (held != XDataRootLock::HELD)
        return RefuseDataRoot(held);
    app.installEventFilter(&X_APPLICATION);
    qav::ui::dialog::XWelcomeDialog dialog(nullptr);
    dialog.setModal(true);
    QObject::connect(&X_APPLICATION, &XApplication::SendProgress, &dialog,
                     &qav::ui::dialog::XWelcomeDialog::OnProgress);
    QObject::connect(&X_APPLICATION, &XApplication::SendCommandMsg, &dialog,
                     qOverload<qav::core::XInfo&>(&qav::ui::dialog::XWelcomeDialog::OnMsg));
    dialog.show();
    X_LOG_INFO << "------------程序开始运行------------";

    if (!X_APPLICATION.Init(&app))
        return StopStartup(app, dialog, "初始化失败，退出程序");
    if (!X_APPLICATION.VeriUsers())
        return StopStartup(app, dialog, "验证失败，退出程序");
    if (!X_APPLICATION.InitData())
        return StopStartup(app, dialog, "初始化基础数据失败，退出程序");

    dialog.OnProgress(80);
    dialog.OnMsg(QStringLiteral("主窗口配置"));
    auto window = std::make_unique<qav::ui::XMainWindow>(nullptr);
    if (!ShowMainWindow(app, dialog, *window)) {
        app.removeEventFilter(window.get());
        window.reset();
        return StopStartup(app, dialog, "主窗口初始化失败，退出程序");
    }
    int code = 0;
    {
        XQuitSignalWatcher quitWatcher(window.get());
        code = app.exec();
    }
    // State files that could not be written keep their last content; the run did not end normally.
    QStringList unsaved;
    if (X_APPLICATION.SaveConfig(&unsaved)) {
        X_LOG_INFO << "程序正常退出";
    } else {
        std::fprintf(stderr, "%s\n", GetStateFilesNotSavedLine(unsaved).toLocal8Bit().constData());
        std::fflush(stderr);
        X_LOG_INFO << "程序退出：状态文件没有保存";
        code = STATE_FILES_NOT_SAVED_EXIT_CODE;
    }
    const bool restart = window->GetIsRestart();
    app.removeEventFilter(window.get());
    app.removeEventFilter(&X_APPLICATION);
    window.reset();
    X_APPLICATION.Shutdown();
    rootLock.Unlock();
    // The new copy starts only now: the state files are written, the window is gone and the data
    // root is free for it.
    if (restart)
        XProcessStarter::StartDetached(QCoreApplication::applicationFilePath(), GetRestartArguments());
    return code;
}

} // namespace qav
