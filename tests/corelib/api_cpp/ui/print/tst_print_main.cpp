// Runs the print template, designer and report form test classes in one executable.
#include <QApplication>

int RunXPrintTemplateEntityTests(int argc, char** argv);
int RunXPrintTemplateFillTests(int argc, char** argv);
int RunXPrintTemplateSaveTests(int argc, char** argv);
int RunXPrintItemsTests(int argc, char** argv);
int RunXPrintDesignerItemsTests(int argc, char** argv);
int RunXGraphicsViewTests(int argc, char** argv);
int RunXBasePrintTests(int argc, char** argv);

int main(int argc, char** argv)
{
    // The application object has to exist before the test classes run, because widgets, fonts and
    // painters need it, and it stays alive until the last class has finished.
    QApplication app(argc, argv);
    int failed = 0;
    failed += RunXPrintTemplateEntityTests(argc, argv);
    failed += RunXPrintTemplateFillTests(argc, argv);
    failed += RunXPrintTemplateSaveTests(argc, argv);
    failed += RunXPrintItemsTests(argc, argv);
    failed += RunXPrintDesignerItemsTests(argc, argv);
    failed += RunXGraphicsViewTests(argc, argv);
    failed += RunXBasePrintTests(argc, argv);
    // The sum becomes the exit code: two classes failing 1 and 2 tests give 3, and 0 means that no
    // class reported a failure.
    return failed;
}
