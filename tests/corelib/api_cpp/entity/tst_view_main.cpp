// Runs the entity core's test classes that need widgets in one executable.
#include <QApplication>

int RunXBaseEntityPrintTests(int argc, char** argv);
int RunXTreeItemBaseEntityTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    failed += RunXBaseEntityPrintTests(argc, argv);
    failed += RunXTreeItemBaseEntityTests(argc, argv);
    return failed;
}
