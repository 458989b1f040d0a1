// Runs the test classes of the shared dialogs and the modal-UI hook in one executable, on Xvfb.
#include <QApplication>

int RunXDialogsTests(int argc, char** argv);
int RunXModalHookTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    failed += RunXDialogsTests(argc, argv);
    failed += RunXModalHookTests(argc, argv);
    return failed;
}
