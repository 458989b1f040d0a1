// Runs the test classes of the custom widgets in one executable, on Xvfb.
#include <QApplication>

int RunXHistoryListWidgetTests(int argc, char** argv);
int RunXLineEditTests(int argc, char** argv);
int RunXTextEditTests(int argc, char** argv);
int RunXCodeEditTests(int argc, char** argv);
int RunXDateSelectWidgetTests(int argc, char** argv);
int RunXValueEditorsTests(int argc, char** argv);
int RunXComboBoxTests(int argc, char** argv);
int RunXSmallWidgetsTests(int argc, char** argv);

// The application object is created first, because Qt widgets cannot be built without one. The
// classes then run one after another in this process and share it. The sum of their return values
// becomes the exit code, so one failing class makes the whole run fail without stopping those
// after it.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    failed += RunXHistoryListWidgetTests(argc, argv);
    failed += RunXLineEditTests(argc, argv);
    failed += RunXTextEditTests(argc, argv);
    failed += RunXCodeEditTests(argc, argv);
    failed += RunXDateSelectWidgetTests(argc, argv);
    failed += RunXValueEditorsTests(argc, argv);
    failed += RunXComboBoxTests(argc, argv);
    failed += RunXSmallWidgetsTests(argc, argv);
    return failed;
}
