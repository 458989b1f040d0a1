// Runs the template renderer and report form tests in one executable.
#include <QApplication>

int RunXTemplatePrintTests(int argc, char** argv);
int RunXProjectCostAnalysisPrintTests(int argc, char** argv);
int RunXAccountsReceivableAnalysisPrintTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    failed += RunXTemplatePrintTests(argc, argv);
    failed += RunXProjectCostAnalysisPrintTests(argc, argv);
    failed += RunXAccountsReceivableAnalysisPrintTests(argc, argv);
    return failed;
}
