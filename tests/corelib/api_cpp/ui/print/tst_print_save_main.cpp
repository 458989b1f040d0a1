// Runs the template save tests alone, against the MariaDB test server.
#include <QCoreApplication>

int RunXPrintTemplateSaveTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunXPrintTemplateSaveTests(argc, argv);
}
