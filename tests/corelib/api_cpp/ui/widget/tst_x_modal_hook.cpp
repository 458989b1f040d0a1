// Modal-UI hook: answers in tests for menus, drags and file dialogs, nesting and restoring.
#include "../x_ui_test_support.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QAction>
#include <QDialog>
#include <QDrag>
#include <QMenu>
#include <QMimeData>

using qav::ui::custom::XModalHook;

// Tests of the hook that stands in for modal calls. While a Scope lives, each call made through
// XModalHook is passed to its function as a Request and the returned QVariant becomes the result,
// so no event loop waits for a user. Its meaning depends on the kind of call: a menu entry, a drop
// action, a path, a colour or a dialog result.
class TestXModalHook : public QObject
{
    Q_OBJECT
private slots:
    void menuAnswerTriggersTheChosenEntry()
    {
        QMenu menu;
        QAction* copy = menu.addAction(QStringLiteral("Copy"));
        QAction* del = menu.addAction(QStringLiteral("Delete"));
        QSignalSpy triggered(del, &QAction::triggered);
        QVariant answer = QStringLiteral("Delete");
        QPoint askedAt;
        // Captures answer by reference, so changing the variable between calls changes the reply
        // without installing another hook.
        XModalHook::Scope hook([&](const XModalHook::Request& request) {
            askedAt = request.initial.toPoint();
            return answer;
        });
        // A string answer picks the entry with that text and also triggers it, so slots connected
        // to the action run as after a real click.
        QCOMPARE(XModalHook::ExecMenu(&menu, QPoint(30, 40)), del);
        QCOMPARE(askedAt, QPoint(30, 40));
        QCOMPARE(triggered.count(), 1);
        // An entry can also be named by its action pointer, which helps where texts are translated
        // or occur twice.
        answer = QVariant::fromValue(copy);
        QCOMPARE(XModalHook::ExecMenu(&menu, QPoint()), copy);
        answer = QVariant(); // dismissed
        QCOMPARE(XModalHook::ExecMenu(&menu, QPoint()), nullptr);
        answer = QStringLiteral("Paste"); // not an entry of this menu
        QCOMPARE(XModalHook::ExecMenu(&menu, QPoint()), nullptr);
    }

    void dragAndFileAnswers()
    {
        QWidget source;
        auto* drag = new QDrag(&source);
        drag->setMimeData(new QMimeData());
        QList<XModalHook::Kind> kinds;
        // Every branch returns a QVariant explicitly, since a lambda without a stated return type
        // needs the same type from all its returns.
        XModalHook::Scope hook([&kinds](const XModalHook::Request& request) {
            kinds << request.kind;
            switch (request.kind) {
            case XModalHook::Kind::Drag:
                return QVariant(int(Qt::MoveAction));
            case XModalHook::Kind::OpenFiles:
                return QVariant(QStringList{"/tmp/a.png", "/tmp/b.png"});
            default:
                // Serves both single-file kinds. The initial value is the start folder, so "/data"
                // gives "/data/x.dxf", which also proves that the folder reaches the request.
                return QVariant(request.initial.toString() + QLatin1String("/x.dxf"));
            }
        });
        QCOMPARE(XModalHook::ExecDrag(drag, Qt::CopyAction | Qt::MoveAction, Qt::CopyAction), Qt::MoveAction);
        QCOMPARE(XModalHook::GetOpenFileName(nullptr, "Open", "/data", "*.dxf"), QStringLiteral("/data/x.dxf"));
        QCOMPARE(XModalHook::GetSaveFileName(nullptr, "Save", "/out", "*.dxf"), QStringLiteral("/out/x.dxf"));
        QCOMPARE(XModalHook::GetOpenFileNames(nullptr, "Open", "/data", "*.png").size(), 2);
        // Opening and saving share one branch above, so only this recorded order tells whether
        // each call used its own kind.
        QCOMPARE(kinds, (QList<XModalHook::Kind>{XModalHook::Kind::Drag, XModalHook::Kind::OpenFile,
                                                 XModalHook::Kind::SaveFile, XModalHook::Kind::OpenFiles}));
        // The answered call starts no real drag, so the object is still there for the test to
        // delete.
        delete drag;
    }

    void scopesNestAndRestore()
    {
        QVERIFY(!XModalHook::IsAnswered());
        {
            XModalHook::Scope outer([](const XModalHook::Request&) { return QVariant(QColor(Qt::red)); });
            {
                XModalHook::Scope inner([](const XModalHook::Request&) { return QVariant(QColor(Qt::blue)); });
                QCOMPARE(XModalHook::GetColor(Qt::white, nullptr, QString()), QColor(Qt::blue));
            }
            // The inner scope has ended, so the outer function must answer again instead of the
            // hook being left empty.
            QCOMPARE(XModalHook::GetColor(Qt::white, nullptr, QString()), QColor(Qt::red));
            // A dialog that the answer leaves open is closed with the answer as its result.
            QDialog dialog;
            XModalHook::Scope leaveOpen([](const XModalHook::Request&) { return QVariant(7); });
            // The function returns without closing the dialog, so Exec itself has to end it and
            // hand back 7.
            QCOMPARE(XModalHook::Exec(&dialog), 7);
            QVERIFY(!dialog.isVisible());
        }
        QVERIFY(!XModalHook::IsAnswered());
    }
};

int RunXModalHookTests(int argc, char** argv)
{
    TestXModalHook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_modal_hook.moc"
