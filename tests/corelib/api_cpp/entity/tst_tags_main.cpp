// Runs the test classes of the dimension tags and the outline drawing (text pictures need a GUI).
#include <QGuiApplication>

int RunXTagEntitiesTests(int argc, char** argv);
int RunXPolylineDrawTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    int failed = 0;
    failed += RunXTagEntitiesTests(argc, argv);
    failed += RunXPolylineDrawTests(argc, argv);
    return failed;
}
