// Runs the test classes of the table choosers in one executable, on Xvfb.
#include <QApplication>

// Runs five test runners in turn under one QApplication, which must exist before any widget is
// built, and returns the sum of their results, so a failing runner does not keep the later ones
// from running.
int RunXMaterialTypeChooserTests(int argc, char** argv);
int RunXPelChooserTests(int argc, char** argv);
int RunXMaterialParamDialogTests(int argc, char** argv);
int RunXMaterialChooserTests(int argc, char** argv);
int RunXProcessDrawChooserTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    failed += RunXMaterialTypeChooserTests(argc, argv);
    failed += RunXPelChooserTests(argc, argv);
    failed += RunXMaterialParamDialogTests(argc, argv);
    failed += RunXMaterialChooserTests(argc, argv);
    failed += RunXProcessDrawChooserTests(argc, argv);
    return failed;
}
