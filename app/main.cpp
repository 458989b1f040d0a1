// Process entry of QavApp.
#include "x_log_message_handler.h"
#include "x_main_sequence.h"
#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    qInstallMessageHandler(qav::LogMessageHandler);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    qav::XMainSequence::Prepare(arguments);
    // The help dock's web engine shares its GL contexts with the OpenGL views.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return qav::XMainSequence::Run(app);
}
