// Runs the test classes of command widgets, entity trees and image lists in one executable, on Xvfb.
#include <QApplication>

int RunXCommandWidgetsTests(int argc, char** argv);
int RunXTreeWidgetTests(int argc, char** argv);
int RunXImageListTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    failed += RunXCommandWidgetsTests(argc, argv);
    failed += RunXTreeWidgetTests(argc, argv);
    failed += RunXImageListTests(argc, argv);
    return failed;
}
