// Process entry of QavApp.
#include "api_cpp/other/x_log_rules.h"
#include "x_log_message_handler.h"
#include "x_main_sequence.h"
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

// While the Qt application is made, Qt's fatal message about its platform plugin means it found no
// display to open: the terminal gets one line saying so and the program ends with its own exit
// code instead of Qt's abort. The log keeps Qt's reason.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    qav::LogMessageHandler(type, context, message);
    if (type != QtFatalMsg || !message.contains(QLatin1String("platform plugin")))
        return;
    std::fprintf(stderr, "%s\n", qav::XMainSequence::GetNoDisplayLine().toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(qav::XMainSequence::NO_DISPLAY_EXIT_CODE);
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(qav::LogMessageHandler);
    qav::core::XLogDebugOff();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    qav::XMainSequence::Prepare(arguments);
    // The help dock's web engine shares its GL contexts with the OpenGL views.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(StartupMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(qav::LogMessageHandler);
    return qav::XMainSequence::Run(app);
}
