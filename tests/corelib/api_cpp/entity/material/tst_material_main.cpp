// Runs the test classes of the material records (no database) in one executable.
#include <QApplication>

int RunXMaterialEntityTests(int argc, char** argv);
int RunXMaterialCostTests(int argc, char** argv);
int RunXMaterialParamEntityTests(int argc, char** argv);
int RunXMaterialTypeEntityTests(int argc, char** argv);
int RunXSectionPolylineEntityTests(int argc, char** argv);
int RunXSectionPolylineSpaceTests(int argc, char** argv);
int RunXProjectMaterialEntityTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv); // unit choosers are combo boxes
    int failed = 0;
    failed += RunXMaterialEntityTests(argc, argv);
    failed += RunXMaterialCostTests(argc, argv);
    failed += RunXMaterialParamEntityTests(argc, argv);
    failed += RunXMaterialTypeEntityTests(argc, argv);
    failed += RunXSectionPolylineEntityTests(argc, argv);
    failed += RunXSectionPolylineSpaceTests(argc, argv);
    failed += RunXProjectMaterialEntityTests(argc, argv);
    return failed;
}
