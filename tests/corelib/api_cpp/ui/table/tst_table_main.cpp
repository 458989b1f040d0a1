// Runs the test classes of the table widgets, base view and option pages in one executable, on Xvfb.
#include <QApplication>

int RunXTableModelTests(int argc, char** argv);
int RunXTableWidgetTests(int argc, char** argv);
int RunXTableWidgetReuseTests(int argc, char** argv);
int RunXEnhanceTableWidgetTests(int argc, char** argv);
int RunXPagedOwnerTests(int argc, char** argv);
int RunXBaseViewTests(int argc, char** argv);
int RunXOptionPageTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
#ifdef QAV_TEST_MYSQL
    failed += RunXPagedOwnerTests(argc, argv);
#else
    failed += RunXTableModelTests(argc, argv);
    failed += RunXTableWidgetTests(argc, argv);
    failed += RunXTableWidgetReuseTests(argc, argv);
    failed += RunXEnhanceTableWidgetTests(argc, argv);
    failed += RunXPagedOwnerTests(argc, argv);
    failed += RunXBaseViewTests(argc, argv);
    failed += RunXOptionPageTests(argc, argv);
#endif
    return failed;
}
