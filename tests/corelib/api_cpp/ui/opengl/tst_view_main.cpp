// Runs the GL view test classes in one executable (one GL set-up, one link).
#include <QApplication>

int RunXOpenglFunctionsTests(int argc, char** argv);
int RunXOpenglWidgetTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return RunXOpenglFunctionsTests(argc, argv) + RunXOpenglWidgetTests(argc, argv);
}
