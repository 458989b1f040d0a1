// Runs the evaluation, animation and help text, and drawing suites of the window type in one executable.
#include <QCoreApplication>

int RunWindowTypeEvaluateTests(int argc, char** argv);
int RunAnimationFunctionToolTests(int argc, char** argv);
int RunWindowTypeDrawTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    failed += RunWindowTypeEvaluateTests(argc, argv);
    failed += RunAnimationFunctionToolTests(argc, argv);
    failed += RunWindowTypeDrawTests(argc, argv);
    return failed;
}
