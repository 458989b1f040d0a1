// Runs the test classes of the entity core in one executable.
#include <QCoreApplication>

// Adds up the results of seven runners that share one application object and the same command
// line, and returns the sum as the exit code. The total does not tell which runner failed; a
// failure in one still lets the later ones run.
int RunXBaseEntityTests(int argc, char** argv);
int RunXBaseEntityConversionTests(int argc, char** argv);
int RunXBaseEntityUndoTests(int argc, char** argv);
int RunXPrivilegesEntityTests(int argc, char** argv);
int RunXPrivilegesParamEntityTests(int argc, char** argv);
int RunXUsersEntityTests(int argc, char** argv);
int RunXUiRecordsTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    failed += RunXBaseEntityTests(argc, argv);
    failed += RunXBaseEntityConversionTests(argc, argv);
    failed += RunXBaseEntityUndoTests(argc, argv);
    failed += RunXPrivilegesEntityTests(argc, argv);
    failed += RunXPrivilegesParamEntityTests(argc, argv);
    failed += RunXUsersEntityTests(argc, argv);
    failed += RunXUiRecordsTests(argc, argv);
    return failed;
}
