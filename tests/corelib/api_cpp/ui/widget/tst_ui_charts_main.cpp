// Runs the chart and print preview test classes in one executable.
#include <QApplication>

int RunXChartsTests(int argc, char** argv);
int RunXPrintPreviewDialogTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    failed += RunXChartsTests(argc, argv);
    failed += RunXPrintPreviewDialogTests(argc, argv);
    return failed;
}
