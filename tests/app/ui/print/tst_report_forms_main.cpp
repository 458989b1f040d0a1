// Runs the tests of the report forms of sheets, settlements, unit costs and semi-finished goods in one executable.
#include <QApplication>

int RunXSheetPrintTests(int argc, char** argv);
int RunXProjectSettlementPrintTests(int argc, char** argv);
int RunXUnitCostAnalysisPrintTests(int argc, char** argv);
int RunXProjectMaterialPrintsTests(int argc, char** argv);
int RunXSemiFinishedPrintsTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    failed += RunXSheetPrintTests(argc, argv);
    failed += RunXProjectSettlementPrintTests(argc, argv);
    failed += RunXUnitCostAnalysisPrintTests(argc, argv);
    failed += RunXProjectMaterialPrintsTests(argc, argv);
    failed += RunXSemiFinishedPrintsTests(argc, argv);
    return failed;
}
