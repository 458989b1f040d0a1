// Tests of the view dock: opening, activating, marks, the save question, refresh, closing, and views
// opened again when they come to the front after a write to a table they read.
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include "ui/view/x_welcome_view.h"
#include "x_app_test_view.h"
#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::test::XAppTestSubView;
using qav::test::XAppTestView;
using qav::ui::custom::XModalHook;
using qav::ui::dockwidget::XViewDockwidget;

// Drives one real dock through test views of command type 500. Nothing survives from test to test:
// `init` builds a new dock and empties both lists, and `cleanup` deletes the dock. Most tests
// follow the same path: `Add` puts views in tabs, an action or a noted SQL statement changes the
// state, and the test then compares the tabs, the `SendCommand` emissions, `messages` and
// `questions`.
class TstAppViewDockwidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and before every data row, so rows of one
    // table never see each other's tabs.
    void init();
    void cleanup();
    void AddViewGivesTheUserAndATab();
    void FailedInitLeavesNoTabAndNoEntry();
    void IsOpenAndActivate_data();
    void IsOpenAndActivate();
    void MarksOfUnsavedChanges();
    void TabBarOnlyWithTwoTabs();
    void SaveQuestionOnClose_data();
    void SaveQuestionOnClose();
    void RefusedCloseKeepsTheTab();
    void Refresh_data();
    void Refresh();
    void StaleViewOpensAgainInItsTab_data();
    void StaleViewOpensAgainInItsTab();
    void StaleViewAskedForByItsCommandIsOpenedAfresh();
    void ViewWhoseRecordIsGoneIsKeptAndSaidOnce_data();
    void ViewWhoseRecordIsGoneIsKeptAndSaidOnce();
    void StaleViewKeptForItsEditsSaysSo();
    void FrontViewIsCurrentAfterAWindowOverTheDockWrote();
    void CloseAllButOne();
    void SaveAllSavesWhatMayBeSaved();
    void PropertyEditsGoToTheCurrentView();
    void TabMenuSendsTheCommandOfTheTab();
    void WelcomeViewReportsItsProgressAndAreas();

private:
    // Returns the added view, or null when the dock refuses it. A refused view is already deleted
    // by then, so its pointer must not be handed on.
    XAppTestView* Add(const QString& entityId, bool sub = false, const QString& reads = QString());
    // Answers the dock's commands as the dispatcher does: opens the view of the command's entity
    // (reading `reads`) unless `answer` is false.
    void AnswerCommands(const QString& reads, bool answer = true);
    QString Answer(const QString& button);

    // Has no parent widget, so the fixture owns it. Deleting it in `cleanup` also drops the
    // connections made on it in a test.
    XViewDockwidget* dock = nullptr;
    // Texts sent through the dock's `SendCommandMsg` since `init`, in order of arrival. Some tests
    // clear it just before the step they measure.
    QStringList messages;
    // Filled by `Click` with one string per message box, in the form "title|text|captions".
    QStringList questions;
};

void TstAppViewDockwidget::init()
{
    // The three texts are what every added view must report as its enterprise id, user id and user
    // name.
    dock = new XViewDockwidget(QStringLiteral("企业"), QStringLiteral("用户"), QStringLiteral("张三"), 1, nullptr);
    dock->resize(800, 600);
    // The dock has to be on screen, because `isVisible` on the tab bar is false while a parent
    // window is hidden.
    dock->show();
    messages.clear();
    questions.clear();
    connect(dock, &XViewDockwidget::SendCommandMsg, this, [this](XInfo& info) { messages.append(info.GetInfo()); });
}

void TstAppViewDockwidget::cleanup()
{
    delete dock;
    dock = nullptr;
}

XAppTestView* TstAppViewDockwidget::Add(const QString& entityId, bool sub, const QString& reads)
{
    // The type 500 is the one `AnswerCommands` reacts to and `Refresh` expects back in the command
    // that opens a view again.
    auto* view = sub ? new XAppTestSubView(500, entityId, dock) : new XAppTestView(500, entityId, dock);
    // Set before `AddView`, because the dock initialises the view inside that call.
    view->readsTable = reads;
    return dock->AddView(view) ? view : nullptr;
}

void TstAppViewDockwidget::AnswerCommands(const QString& reads, bool answer)
{
    // Sender and receiver live in one thread, so the slot runs inside the emit: a view that
    // answers the command is in the dock before the emitting code goes on.
    connect(dock, &XViewDockwidget::SendCommand, this,
            [this, reads, answer](qav::core::XCommandOrigin, qav::core::XCommandType type, const QMap<QString, QVariant>& params) {
                if (!answer || type != 500)
                    return;
                XInfo info;
                const QString id = params.value(QStringLiteral("curEntityId")).toString();
                // Asks the dock first and adds a view only when none is open for the entity. For
                // an out-of-date view the dock answers no, so the view added here becomes its
                // replacement.
                if (!dock->IsOpenAndActivate(XAppTestView::staticMetaObject, info, id, true))
                    Add(id, false, reads);
            });
}

namespace {
// Clicks the button of the running message box whose text is `text`; remembers the question.
QVariant Click(const XModalHook::Request& request, const QString& text, QStringList* questions)
{
    // Any other modal object, such as a menu or a plain dialog, is left without an answer and is
    // not recorded.
    auto* box = qobject_cast<QMessageBox*>(request.object);
    if (!box)
        return QVariant();
    QStringList captions;
    for (QAbstractButton* button : box->buttons())
        captions.append(button->text());
    // Sorted so that the comparison does not depend on the order in which the box lists its
    // buttons.
    captions.sort();
    // With captions B and A this stores "title|text|A,B"; the expected strings in the tests are
    // built the same way.
    questions->append(box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|') + captions.join(QLatin1Char(',')));
    for (QAbstractButton* button : box->buttons()) {
        // The caption must match exactly, suffix included. If no button matches, nothing is
        // clicked although the question has been recorded. The click is the answer, so the value
        // returned is empty in either case.
        if (button->text() == text)
            button->click();
    }
    return QVariant();
}
} // namespace

void TstAppViewDockwidget::AddViewGivesTheUserAndATab()
{
    XAppTestView* view = Add(QStringLiteral("e1"));
    QVERIFY(view);
    QCOMPARE(view->GetEnterpriseId(), QStringLiteral("企业"));
    QCOMPARE(view->GetUsersId(), QStringLiteral("用户"));
    QCOMPARE(view->GetUsersName(), QStringLiteral("张三"));
    QCOMPARE(view->GetViewDockwidget(), dock);
    QCOMPARE(dock->GetTabWidget()->tabText(0), QStringLiteral("视图e1"));
    // A newly added view becomes the current one. Many tests rely on this to push an earlier view
    // into the background.
    QCOMPARE(dock->GetCurrentView(), view);
    QCOMPARE(dock->GetViewIndex(view), 0);
    // A view that is not in the dock gives -1, and an index past the last tab gives null, so
    // callers can probe without checking the count first.
    QCOMPARE(dock->GetViewIndex(nullptr), -1);
    QCOMPARE(dock->GetView(5), nullptr);
    QCOMPARE(dock->windowTitle(), XLanguage::Tr(7));
    // The view's messages reach the dock's signal.
    XInfo info(QStringLiteral("来自视图"));
    emit view->SendCommandMsg(info);
    // Comparing the whole list also proves that adding the view sent no message of its own.
    QCOMPARE(messages, QStringList{QStringLiteral("来自视图")});
}

void TstAppViewDockwidget::FailedInitLeavesNoTabAndNoEntry()
{
    auto* view = new XAppTestView(500, QStringLiteral("e1"), dock);
    view->initOk = false;
    // The guarded pointer turns null when the view is deleted. No deferred deletes are processed
    // before the check, so the refused view has to be gone when `AddView` returns.
    QPointer<XAppTestView> watch(view);
    QVERIFY(!dock->AddView(view));
    QVERIFY(watch.isNull());
    QCOMPARE(dock->GetTabWidget()->count(), 0);
    QVERIFY(dock->GetViewList().isEmpty());
    // The reason given by the failing view still reaches the user through the dock, although the
    // view never got a tab.
    QCOMPARE(messages, QStringList{QStringLiteral("打不开")});
    // Null is refused with false as well.
    QVERIFY(!dock->AddView(nullptr));
}

void TstAppViewDockwidget::IsOpenAndActivate_data()
{
    QTest::addColumn<bool>("sub");
    QTest::addColumn<QString>("entityId");
    QTest::addColumn<bool>("activate");
    QTest::addColumn<bool>("open");
    // The tab index expected after the call. The test starts with e1, e2 and e3 at 0, 1 and 2, and
    // e3 in front, so 2 means that nothing was raised.
    QTest::addColumn<int>("current");
    // An empty entity id matches whatever entity the view shows, and the search runs from the
    // left: e1 at index 0 wins over e2.
    QTest::newRow("any entity: the first of the class") << false << QString() << true << true << 0;
    QTest::newRow("that entity") << false << QStringLiteral("e2") << true << true << 1;
    // The view is reported as open, yet the front tab stays at 2, so the call can be used as a
    // pure query.
    QTest::newRow("without activating") << false << QStringLiteral("e2") << false << true << 2;
    QTest::newRow("another entity") << false << QStringLiteral("e9") << true << false << 2;
    QTest::newRow("the derived class only itself") << true << QString() << true << true << 2;
    // e1 is open, but in a view of the base class, so a search for the derived class must not find
    // it.
    QTest::newRow("derived class, base entity") << true << QStringLiteral("e1") << true << false << 2;
}

void TstAppViewDockwidget::IsOpenAndActivate()
{
    QFETCH(bool, sub);
    QFETCH(QString, entityId);
    QFETCH(bool, activate);
    QFETCH(bool, open);
    QFETCH(int, current);
    Add(QStringLiteral("e1"));
    Add(QStringLiteral("e2"));
    Add(QStringLiteral("e3"), true);
    // Fixes the starting point; without it the rows that expect 2 could pass for the wrong reason.
    QCOMPARE(dock->GetCurrentIndex(), 2);
    XInfo info(QStringLiteral("前"));
    const QMetaObject& type = sub ? XAppTestSubView::staticMetaObject : XAppTestView::staticMetaObject;
    QCOMPARE(dock->IsOpenAndActivate(type, info, entityId, activate), open);
    QCOMPARE(dock->GetCurrentIndex(), current);
    // The notice is appended to what the caller already had in `info`, and a miss leaves that text
    // untouched.
    QCOMPARE(info.GetInfo(), open ? QStringLiteral("前") + XLanguage::Tr(489) : QStringLiteral("前"));
}

void TstAppViewDockwidget::MarksOfUnsavedChanges()
{
    XAppTestView* view = Add(QStringLiteral("e1"));
    view->Changed();
    QCOMPARE(dock->GetTabWidget()->tabText(0), QStringLiteral("视图e1*"));
    // A second change report must not add a second star: the title stays "视图e1*".
    emit view->OnChanged(view);
    QCOMPARE(dock->GetTabWidget()->tabText(0), QStringLiteral("视图e1*"));
    view->Save();
    QCOMPARE(dock->GetTabWidget()->tabText(0), QStringLiteral("视图e1"));
    // Saved once more with no star left, the title must not lose a character of its own.
    emit view->SendSaved();
    QCOMPARE(dock->GetTabWidget()->tabText(0), QStringLiteral("视图e1"));
    // A title may end in stars of its own. One save takes off exactly one, so "新标题**" becomes
    // "新标题*".
    emit view->OnEditTabTitle(QStringLiteral("新标题**"));
    emit view->SendSaved();
    QCOMPARE(dock->GetTabWidget()->tabText(0), QStringLiteral("新标题*"));

    // A change reported while the view initialises marks its title, and the tab opens with it.
    auto* early = new XAppTestView(500, QStringLiteral("e2"), dock);
    // Must be set before `AddView`, since the change is reported from inside the initialisation,
    // before the view has a tab that could be marked.
    early->changeDuringInit = true;
    QVERIFY(dock->AddView(early));
    QCOMPARE(dock->GetTabWidget()->tabText(1), QStringLiteral("视图e2*"));
    QCOMPARE(early->GetTitle(), QStringLiteral("视图e2*"));
}

void TstAppViewDockwidget::TabBarOnlyWithTwoTabs()
{
    Add(QStringLiteral("e1"));
    // With a single tab the bar is hidden; the second tab brings it up.
    QVERIFY(!dock->GetTabWidget()->tabBar()->isVisible());
    Add(QStringLiteral("e2"));
    QVERIFY(dock->GetTabWidget()->tabBar()->isVisible());
}

void TstAppViewDockwidget::SaveQuestionOnClose_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saveWorks");
    QTest::addColumn<bool>("privileged");
    QTest::addColumn<bool>("closed");
    // Number of save calls expected on the view. It can be read only while the view lives, so the
    // test compares it just for the rows in which the tab stays.
    QTest::addColumn<int>("saves");
    QTest::newRow("save") << XLanguage::Tr(41) << true << true << true << 1;
    QTest::newRow("do not save") << XLanguage::Tr(782) << true << true << true << 0;
    QTest::newRow("cancel") << XLanguage::Tr(16) << true << true << false << 0;
    // A save that leaves the view changed stops the close: nothing is lost.
    QTest::newRow("save refused by the view") << XLanguage::Tr(41) << false << true << false << 1;
    // The question is still asked, but the answer "save" leads to no save call: the tab stays with
    // its edits and the dock sends text 507.
    QTest::newRow("save without privilege") << XLanguage::Tr(41) << true << false << false << 0;
}

void TstAppViewDockwidget::SaveQuestionOnClose()
{
    QFETCH(QString, answer);
    QFETCH(bool, saveWorks);
    QFETCH(bool, privileged);
    QFETCH(bool, closed);
    QFETCH(int, saves);
    XAppTestView* view = Add(QStringLiteral("e1"));
    view->saveWorks = saveWorks;
    if (!privileged)
        view->RequireSavePrivileges({305}); // nobody is signed in: no privilege
    view->Changed();
    // After a successful close `view` points to a deleted object, so the later checks go through
    // this guard or the expected result.
    QPointer<XAppTestView> watch(view);
    // Has to be in place before `TabClose`, which runs the message box and does not return until
    // it is answered.
    XModalHook::Scope answers([&](const XModalHook::Request& request) { return Click(request, answer, &questions); });
    QCOMPARE(dock->TabClose(0), closed);
    QStringList captions{XLanguage::Tr(41), XLanguage::Tr(16), XLanguage::Tr(782)};
    captions.sort();
    // Compares the full list, so the user must be asked exactly once, with exactly these three
    // buttons.
    QCOMPARE(questions, QStringList{XLanguage::Tr(18) + QLatin1Char('|') + XLanguage::Tr(10002) + QLatin1Char('|')
                                    + captions.join(QLatin1Char(','))});
    QCOMPARE(watch.isNull(), closed);
    QCOMPARE(dock->GetTabWidget()->count(), closed ? 0 : 1);
    QCOMPARE(dock->GetViewList().size(), closed ? 0 : 1);
    // Guards the access to `view`, which is deleted when the tab has closed.
    if (!closed)
        QCOMPARE(view->saves, saves);
    if (!privileged)
        QVERIFY(messages.contains(XLanguage::Tr(507)));
}

void TstAppViewDockwidget::RefusedCloseKeepsTheTab()
{
    XAppTestView* view = Add(QStringLiteral("e1"));
    view->RefuseClose(QStringLiteral("正在计算"));
    QVERIFY(!dock->TabClose(0));
    QCOMPARE(dock->GetTabWidget()->count(), 1);
    // The view has no unsaved changes, so the only thing the user gets is its own reason for
    // staying open.
    QCOMPARE(messages, QStringList{QStringLiteral("正在计算")});
    QVERIFY(dock->TabClose(7)); // no such tab: nothing to close
}

void TstAppViewDockwidget::Refresh_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("viewComes");
    QTest::addColumn<bool>("reopened");
    // On a refresh the save and do-not-save buttons carry this addition in brackets, while cancel
    // keeps its plain caption. `Click` compares whole captions, so the rows must include it.
    const QString suffix = QStringLiteral("(") + XLanguage::Tr(71) + XLanguage::Tr(666) + QStringLiteral(")");
    QTest::newRow("cancel") << XLanguage::Tr(16) << true << false;
    QTest::newRow("do not save") << XLanguage::Tr(782) + suffix << true << true;
    QTest::newRow("save") << XLanguage::Tr(41) + suffix << true << true;
    // A command that brings no view back must not cost the user the tab.
    QTest::newRow("no view comes back") << XLanguage::Tr(41) + suffix << false << false;
}

void TstAppViewDockwidget::Refresh()
{
    QFETCH(QString, answer);
    QFETCH(bool, viewComes);
    QFETCH(bool, reopened);
    Add(QStringLiteral("e0"));
    XAppTestView* view = Add(QStringLiteral("e1"));
    Add(QStringLiteral("e2"));
    // The middle tab is chosen on purpose: a view that was merely appended would end up at index 2
    // instead of 1.
    dock->GetTabWidget()->setCurrentIndex(1);
    view->Changed();
    QPointer<XAppTestView> watch(view);
    AnswerCommands(QString(), viewComes);
    // Created before the refresh so that it counts every command from this point on.
    QSignalSpy commands(dock, &XViewDockwidget::SendCommand);
    XModalHook::Scope answers([&](const XModalHook::Request& request) { return Click(request, answer, &questions); });
    dock->Refresh();
    // The replaced view is removed by a deferred delete, which a plain function call does not
    // process. Without this line the guard would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The user is asked once for the whole refresh, not again when the old view is taken away.
    QCOMPARE(questions.size(), 1);
    QCOMPARE(watch.isNull(), reopened);
    // The view opened again keeps its place among the tabs.
    QCOMPARE(dock->GetTabWidget()->count(), 3);
    QCOMPARE(dock->GetCurrentIndex(), 1);
    QCOMPARE(dock->GetCurrentView()->GetEntityId(), QStringLiteral("e1"));
    QCOMPARE(dock->GetCurrentView() == view, !reopened);
    QCOMPARE(dock->GetViewList().size(), 3);
    // Cancel stops before any command is sent. The other rows send one, including the row in which
    // no view answers it.
    QCOMPARE(commands.size(), answer == XLanguage::Tr(16) ? 0 : 1);
    if (reopened) {
        QCOMPARE(commands.first().at(0).toInt(), 4);
        QCOMPARE(commands.first().at(1).toInt(), 500);
        // The command names the same entity and carries the reopen flag, with no further
        // parameters.
        QCOMPARE(commands.first().at(2).toMap(), (QVariantMap{{QStringLiteral("curEntityId"), QStringLiteral("e1")}, {XViewDockwidget::REOPEN_PARAM, true}}));
    } else {
        // A view that stays must not even have been asked to close, since closing could already
        // have given up part of its state.
        QCOMPARE(view->closes, 0);
    }
}

void TstAppViewDockwidget::StaleViewOpensAgainInItsTab_data()
{
    QTest::addColumn<QString>("written");     // the table written while the view is behind
    // Decides on which side of adding e2 the statement is noted: before it, e1 is the current
    // view; after it, e1 is behind.
    QTest::addColumn<bool>("writeInFront");   // written while the view itself is in front
    QTest::addColumn<bool>("unsaved");        // the view holds unsaved edits
    QTest::addColumn<bool>("modal");          // a modal dialog runs when it comes to the front
    QTest::addColumn<bool>("reopened");
    // The view declares "TB_STOCK" and the statement names "tb_stock", so this row also shows that
    // table names are matched without regard to case.
    QTest::newRow("its table written: opened again") << "tb_stock" << false << false << false << true;
    QTest::newRow("another table written: kept") << "tb_other" << false << false << false << false;
    QTest::newRow("written while it was in front: kept") << "tb_stock" << true << false << false << false;
    // Opening again would throw the edits away, so being out of date is accepted instead.
    QTest::newRow("unsaved edits: kept") << "tb_stock" << false << true << false << false;
    QTest::newRow("a modal dialog runs: kept") << "tb_stock" << false << false << true << false;
}

void TstAppViewDockwidget::StaleViewOpensAgainInItsTab()
{
    QFETCH(QString, written);
    QFETCH(bool, writeInFront);
    QFETCH(bool, unsaved);
    QFETCH(bool, modal);
    QFETCH(bool, reopened);
    AnswerCommands(QStringLiteral("TB_STOCK"));
    Add(QStringLiteral("e0"));
    // Lands at index 1 between e0 and e2, so a replacement in the wrong place would show.
    XAppTestView* stock = Add(QStringLiteral("e1"), false, QStringLiteral("TB_STOCK"));
    if (unsaved)
        stock->Changed();
    // With no suspension of the front, a write noted now does not make the current view out of
    // date.
    if (writeInFront)
        qav::core::XTableChanges::NoteStatement(QStringLiteral("UPDATE ") + written + QStringLiteral(" SET a = 1"));
    Add(QStringLiteral("e2"));
    if (!writeInFront)
        qav::core::XTableChanges::NoteStatement(QStringLiteral("INSERT INTO ") + written + QStringLiteral(" (a) VALUES (1)"));
    QPointer<XAppTestView> watch(stock);
    QSignalSpy commands(dock, &XViewDockwidget::SendCommand);
    QDialog dialog;
    if (modal) {
        dialog.setModal(true);
        dialog.show();
        // The window system may show the dialog late; the test must not raise the tab before the
        // application really reports a modal widget.
        QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
    }
    dock->GetTabWidget()->setCurrentIndex(1);
    // Opened again once the raise is done, never under the hands of what raised it.
    QVERIFY(dock->GetCurrentView() == stock);
    // Lets the event loop run, because the dock does its reopening after the tab change has
    // returned.
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(watch.isNull(), reopened);
    // No command at all in the rows where the view is kept: the dock decides before asking for a
    // new view.
    QCOMPARE(commands.size(), reopened ? 1 : 0);
    QCOMPARE(dock->GetTabWidget()->count(), 3);
    QCOMPARE(dock->GetCurrentIndex(), 1);
    QCOMPARE(dock->GetCurrentView()->GetEntityId(), QStringLiteral("e1"));
    if (!reopened)
        return;
    dialog.hide();
    // The fresh view is current: raised again without a write, it stays.
    auto* fresh = static_cast<XAppTestView*>(dock->GetCurrentView());
    QPointer<XAppTestView> freshWatch(fresh);
    // Leaves the fresh view and comes back with no write in between. The count of commands must
    // stay at 1, or every raise would rebuild the view.
    dock->GetTabWidget()->setCurrentIndex(2);
    dock->GetTabWidget()->setCurrentIndex(1);
    QTest::qWait(50);
    QCOMPARE(commands.size(), 1);
    QVERIFY(!freshWatch.isNull());
}

void TstAppViewDockwidget::StaleViewAskedForByItsCommandIsOpenedAfresh()
{
    AnswerCommands(QStringLiteral("tb_stock"));
    XAppTestView* stock = Add(QStringLiteral("e1"), false, QStringLiteral("tb_stock"));
    // The unsaved edit is what protects the view in the first request below.
    stock->Changed();
    Add(QStringLiteral("e2"));
    // Noted while e2 is in front, which makes the view of e1 out of date.
    qav::core::XTableChanges::NoteStatement(QStringLiteral("DELETE FROM tb_stock WHERE id = 'x'"));
    QPointer<XAppTestView> watch(stock);
    XInfo info;
    // With unsaved edits the open view is the one the command gets.
    QVERIFY(dock->IsOpenAndActivate(XAppTestView::staticMetaObject, info, QStringLiteral("e1"), true));
    QCOMPARE(dock->GetCurrentView(), stock);
    stock->Save();
    // Moves e2 to the front, because the request above had raised e1.
    dock->GetTabWidget()->setCurrentIndex(1);
    // Saved, it is not open for its command any more: the command opens it afresh in its tab.
    QVERIFY(!dock->IsOpenAndActivate(XAppTestView::staticMetaObject, info, QStringLiteral("e1"), true));
    // Takes over the tab of the old view: still two tabs, with the fresh view at index 0 rather
    // than at the end.
    XAppTestView* fresh = Add(QStringLiteral("e1"), false, QStringLiteral("tb_stock"));
    QVERIFY(fresh);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watch.isNull());
    QCOMPARE(dock->GetTabWidget()->count(), 2);
    QCOMPARE(dock->GetView(0), fresh);
    QCOMPARE(dock->GetCurrentIndex(), 0);
    // Asked for and never opened afresh, the old view comes back to its tab (and no command
    // brings it again when it comes to the front).
    disconnect(dock, &XViewDockwidget::SendCommand, this, nullptr);
    Add(QStringLiteral("e3"));
    qav::core::XTableChanges::NoteStatement(QStringLiteral("UPDATE tb_stock SET a = 2"));
    QPointer<XAppTestView> freshWatch(fresh);
    // The dock again answers that the view is not open, but this time nobody adds a replacement.
    QVERIFY(!dock->IsOpenAndActivate(XAppTestView::staticMetaObject, info, QStringLiteral("e1"), true));
    // The old view is put back by the event loop, so its tab can be checked only after this wait.
    QTest::qWait(50);
    QVERIFY(!freshWatch.isNull());
    QCOMPARE(dock->GetTabWidget()->count(), 3);
    QCOMPARE(dock->GetView(0), fresh);
}

void TstAppViewDockwidget::ViewWhoseRecordIsGoneIsKeptAndSaidOnce_data()
{
    QTest::addColumn<bool>("initFails"); // the command makes a view that cannot open (else: no view)
    QTest::newRow("the command brings no view") << false;
    QTest::newRow("the fresh view cannot open") << true;
}

void TstAppViewDockwidget::ViewWhoseRecordIsGoneIsKeptAndSaidOnce()
{
    QFETCH(bool, initFails);
    // The command finds no record: it brings no view, or one whose opening fails, as the
    // dispatcher does for a deleted or replaced record.
    connect(dock, &XViewDockwidget::SendCommand, this,
            [this, initFails](qav::core::XCommandOrigin, qav::core::XCommandType, const QMap<QString, QVariant>& params) {
                // Returning without a view is the first way to fail; the code below is the second,
                // where a view is made and refuses to open.
                if (!initFails)
                    return;
                auto* view = new XAppTestView(500, params.value(QStringLiteral("curEntityId")).toString(), dock);
                view->initOk = false;
                // The refused view is deleted by the dock, and its own failure text is sent as a
                // message.
                dock->AddView(view);
            });
    Add(QStringLiteral("e0"));
    XAppTestView* gone = Add(QStringLiteral("e1"), false, QStringLiteral("tb_optimize"));
    Add(QStringLiteral("e2"));
    qav::core::XTableChanges::NoteStatement(QStringLiteral("DELETE FROM tb_optimize WHERE id = 'e1'"));
    QPointer<XAppTestView> watch(gone);
    QSignalSpy commands(dock, &XViewDockwidget::SendCommand);
    // Drops what was said while the tabs were set up, so that the counts below start at zero.
    messages.clear();
    dock->GetTabWidget()->setCurrentIndex(1);
    // The event loop answers and the view is asked for once, not over and over.
    QTest::qWait(300);
    QCOMPARE(commands.size(), 1);
    QVERIFY(!watch.isNull());
    QCOMPARE(dock->GetCurrentView(), gone);
    QCOMPARE(dock->GetTabWidget()->count(), 3);
    const QString said = XLanguage::Tr(30050).arg(QStringLiteral("视图e1"));
    // Counts this one text instead of comparing the list, because in the failing row the fresh
    // view's own message arrives as well.
    QCOMPARE(messages.count(said), 1);
    QCOMPARE(dock->GetTabWidget()->tabToolTip(1), said);
    // The tab keeps a lasting sign, a tooltip and an icon, after the message itself has passed.
    QVERIFY(!dock->GetTabWidget()->tabIcon(1).isNull());
    // Raised again, after further writes too: kept as it is, nothing said again.
    for (int round = 0; round < 3; ++round) {
        dock->GetTabWidget()->setCurrentIndex(2);
        qav::core::XTableChanges::NoteStatement(QStringLiteral("UPDATE tb_optimize SET a = 1"));
        dock->GetTabWidget()->setCurrentIndex(1);
        QTest::qWait(50);
    }
    QCOMPARE(commands.size(), 1);
    QCOMPARE(messages.count(said), 1);
    // 刷新 still tries once, and says nothing new when no view comes.
    dock->Refresh();
    QTest::qWait(50);
    // The refresh asked for by the user is not held back by the earlier failure, so the count goes
    // from 1 to 2.
    QCOMPARE(commands.size(), 2);
    QCOMPARE(messages.count(said), 1);
    QCOMPARE(dock->GetCurrentView(), gone);
}

void TstAppViewDockwidget::StaleViewKeptForItsEditsSaysSo()
{
    AnswerCommands(QStringLiteral("tb_jxc_order"));
    Add(QStringLiteral("e0"));
    XAppTestView* orders = Add(QStringLiteral("e1"), false, QStringLiteral("tb_jxc_order"));
    // Turns the view into one that may not be replaced, even though its table is written below.
    orders->Changed();
    Add(QStringLiteral("e2"));
    qav::core::XTableChanges::NoteStatement(QStringLiteral("INSERT INTO tb_jxc_order (id) VALUES ('o1')"));
    QSignalSpy commands(dock, &XViewDockwidget::SendCommand);
    messages.clear();
    dock->GetTabWidget()->setCurrentIndex(1);
    QTest::qWait(50);
    // Kept for its edits, and the tab and the dock say that it is out of date, once.
    QCOMPARE(commands.size(), 0);
    QCOMPARE(dock->GetCurrentView(), orders);
    const QString said = XLanguage::Tr(30051).arg(orders->GetTitle());
    // The whole list is compared: the notice about the edits is the only thing said.
    QCOMPARE(messages, QStringList{said});
    QCOMPARE(dock->GetTabWidget()->tabToolTip(1), said);
    QVERIFY(!dock->GetTabWidget()->tabIcon(1).isNull());
    // Away and back without a new write must not repeat the notice.
    dock->GetTabWidget()->setCurrentIndex(2);
    dock->GetTabWidget()->setCurrentIndex(1);
    QTest::qWait(50);
    QCOMPARE(messages.size(), 1);
    // Saved, the next raise opens it afresh: the new tab carries no sign.
    orders->Save();
    // Saving alone does not replace the view. It has to leave the front and come back, since the
    // check is made when a tab is raised.
    dock->GetTabWidget()->setCurrentIndex(2);
    dock->GetTabWidget()->setCurrentIndex(1);
    QTest::qWait(50);
    QCOMPARE(commands.size(), 1);
    QVERIFY(dock->GetCurrentView() != orders);
    QCOMPARE(dock->GetCurrentView()->GetEntityId(), QStringLiteral("e1"));
    // Tooltip and icon belonged to the view that was kept; the replacement in the same tab must
    // start without them.
    QVERIFY(dock->GetTabWidget()->tabToolTip(1).isEmpty());
    QVERIFY(dock->GetTabWidget()->tabIcon(1).isNull());
}

void TstAppViewDockwidget::FrontViewIsCurrentAfterAWindowOverTheDockWrote()
{
    AnswerCommands(QStringLiteral("tb_storage"));
    Add(QStringLiteral("e0"));
    XAppTestView* stock = Add(QStringLiteral("e1"), false, QStringLiteral("tb_storage"));
    QSignalSpy commands(dock, &XViewDockwidget::SendCommand);
    // The till over the dock reads a table of its own: that read is not the view's.
    dock->SuspendFront();
    qav::core::XTableChanges::NoteStatement(QStringLiteral("SELECT id FROM tb_till_only"));
    dock->ResumeFront();
    Add(QStringLiteral("e2"));
    // If the read above had been credited to e1, this write would make it out of date and the
    // raise below would send a command.
    qav::core::XTableChanges::NoteStatement(QStringLiteral("DELETE FROM tb_till_only"));
    dock->GetTabWidget()->setCurrentIndex(1);
    QTest::qWait(50);
    QCOMPARE(commands.size(), 0);
    QCOMPARE(dock->GetCurrentView(), stock);
    // The till writes a table the view in front read, the view staying in front all the while:
    // it is opened again when the till goes.
    QPointer<XAppTestView> watch(stock);
    dock->SuspendFront();
    // Without the suspension this write would leave the front view as it is, as the test of stale
    // views shows. Made while suspended, it counts against the view.
    qav::core::XTableChanges::NoteStatement(QStringLiteral("UPDATE tb_storage SET amound = 6"));
    // No tab changes here, so the return of the front is itself a point at which the dock checks
    // the current view.
    dock->ResumeFront();
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watch.isNull());
    QCOMPARE(commands.size(), 1);
    QCOMPARE(dock->GetCurrentView()->GetEntityId(), QStringLiteral("e1"));
    // Nothing written while suspended: kept.
    dock->SuspendFront();
    // A suspension alone is no reason to reopen: the count stays at 1.
    dock->ResumeFront();
    QTest::qWait(50);
    QCOMPARE(commands.size(), 1);
}

void TstAppViewDockwidget::CloseAllButOne()
{
    auto* welcome = new qav::ui::view::XWelcomeView(dock);
    QVERIFY(dock->AddView(welcome));
    XAppTestView* kept = Add(QStringLiteral("e1"));
    XAppTestView* refusing = Add(QStringLiteral("e2"));
    // Stays through both closing rounds whatever the user answers, because the view itself
    // refuses.
    refusing->RefuseClose(QStringLiteral("不关"));
    XAppTestView* cancelled = Add(QStringLiteral("e3"));
    cancelled->Changed();
    Add(QStringLiteral("e4"));
    // Answers cancel to every save question, so the changed view e3 survives too.
    XModalHook::Scope answers([&](const XModalHook::Request& request) { return Click(request, XLanguage::Tr(16), &questions); });
    // The tabs are welcome, e1, e2, e3 and e4. The welcome class and index 1 are exempt, e2
    // refuses and e3 is cancelled, so only e4 goes and four remain. The indexes after it must
    // shift without a tab being skipped.
    dock->TabCloseAllExceptIndex(qav::ui::view::XWelcomeView::staticMetaObject, 1);
    QCOMPARE(dock->GetTabWidget()->count(), 4);
    QCOMPARE(dock->GetView(0), welcome);
    QCOMPARE(dock->GetView(1), kept);
    QCOMPARE(dock->GetView(2), refusing);
    QCOMPARE(dock->GetView(3), cancelled);
    // Now e1 has lost its exemption and closes, which leaves the welcome view, e2 and e3.
    dock->TabCloseAllExceptWelcome(qav::ui::view::XWelcomeView::staticMetaObject);
    QCOMPARE(dock->GetView(0), welcome);
    QCOMPARE(dock->GetTabWidget()->count(), 3); // the refusing view and the cancelled question stay
}

void TstAppViewDockwidget::SaveAllSavesWhatMayBeSaved()
{
    XAppTestView* allowed = Add(QStringLiteral("e1"));
    XAppTestView* forbidden = Add(QStringLiteral("e2"));
    XAppTestView* unchanged = Add(QStringLiteral("e3"));
    // Nobody is signed in during these tests, so any required privilege is missing.
    forbidden->RequireSavePrivileges({305});
    allowed->Changed();
    forbidden->Changed();
    dock->SaveAll();
    QCOMPARE(allowed->saves, 1);
    QVERIFY(!allowed->GetIsChanged());
    QCOMPARE(forbidden->saves, 0);
    QCOMPARE(unchanged->saves, 0);
    // The missing privilege is reported once, and it does not keep the other view from being
    // saved.
    QCOMPARE(messages.count(XLanguage::Tr(507)), 1);
    // The forbidden view still holds its change, so the dock as a whole does not count as saved.
    QVERIFY(!dock->GetIsAllSaved());
}

void TstAppViewDockwidget::PropertyEditsGoToTheCurrentView()
{
    XInfo info;
    // With no view in the dock there is no target: the call returns false and explains itself in
    // `info`.
    QVERIFY(!dock->PropertyChanged(QVector<QString>{QStringLiteral("x")}, QVector<QString>{QStringLiteral("name")},
                                   QVector<QVariant>{1}, info));
    QCOMPARE(info.GetInfo(), XLanguage::Tr(247) + XLanguage::Tr(7));
    // An editor form that opens without a window type: only its place as the current view counts here.
    struct EditorForm : qav::ui::view::XWindowTypeEditView
    {
        using XWindowTypeEditView::XWindowTypeEditView;
        // Succeeds at once, so `AddView` accepts the form without any window type to load.
        bool InitUiAndData(XInfo&) override { return true; }
    };
    auto* editor = new EditorForm(dock);
    QVERIFY(dock->AddView(editor));
    // The dock passes the property name on to the editor because that is the current view.
    dock->OnCurPropertyName(QStringLiteral("width"));
    QCOMPARE(editor->GetCurPropertyName(), QStringLiteral("width"));
}

void TstAppViewDockwidget::TabMenuSendsTheCommandOfTheTab()
{
    Add(QStringLiteral("e1"));
    Add(QStringLiteral("e2"));
    // The menu and its actions live only while it runs: the action is read when it is sent.
    int sent = 0;
    int origin = 0;
    int type = 0;
    // The value -1 is no valid tab, so a signal that never came cannot pass for tab 0.
    int tabIndex = -1;
    bool needsOwnParameters = false;
    connect(dock, &XViewDockwidget::SendTrigerMenu, this, [&](QAction* triggered) {
        // If the menu held plain actions the cast would give null and the zeros below would fail
        // the comparisons, instead of the test crashing.
        auto* action = qobject_cast<qav::ui::custom::XAction*>(triggered);
        ++sent;
        origin = action ? action->GetCommandOrigin() : 0;
        type = action ? action->GetCommandType() : 0;
        tabIndex = action ? action->GetParam().value(QStringLiteral("tabIndex")).toInt() : -1;
        needsOwnParameters = action && action->GetIsNeed(1);
    });
    QStringList entries;
    XModalHook::Scope answers([&entries](const XModalHook::Request& request) {
        for (QAction* action : qobject_cast<QMenu*>(request.object)->actions())
            entries.append(action->text());
        // For a menu the returned text picks the entry, unlike the message boxes, where `Click`
        // presses the button itself.
        return QVariant(XLanguage::Tr(842));
    });
    QTabBar* bar = dock->GetTabWidget()->tabBar();
    // The menu opens when the right button is released, for the tab under the pointer: here the
    // centre of tab 1.
    QTest::mouseRelease(bar, Qt::RightButton, Qt::NoModifier, bar->tabRect(1).center());
    QCOMPARE(entries, (QStringList{XLanguage::Tr(840), XLanguage::Tr(841), XLanguage::Tr(842)}));
    QCOMPARE(sent, 1);
    QCOMPARE(origin, 2);
    QCOMPARE(type, 10007);
    // The action carries the index of the clicked tab, so its receiver need not work out which tab
    // was meant.
    QCOMPARE(tabIndex, 1);
    QVERIFY(needsOwnParameters);
}

void TstAppViewDockwidget::WelcomeViewReportsItsProgressAndAreas()
{
    auto* welcome = new qav::ui::view::XWelcomeView(dock);
    QList<int> steps;
    QSet<QString> tasks;
    // Connected before `AddView`, because the progress is reported while the dock initialises the
    // view.
    connect(welcome, &qav::ui::view::XBaseView::SendInitProgress, this,
            [&](const QString& task, const QString& title, int step) {
                steps.append(step);
                tasks.insert(task + title);
            });
    QVERIFY(dock->AddView(welcome));
    QCOMPARE(steps, (QList<int>{20, 40, 60, 80, 100}));
    // The set holds task and title joined, so a size of 1 means that all five steps named the same
    // task under the same title.
    QCOMPARE(tasks.size(), 1);
    QCOMPARE(welcome->GetOpenViewCommandType(), 10003);
    QCOMPARE(welcome->GetTitle(), XLanguage::Tr(392));
    QCOMPARE(welcome->GetHelpType(), 48);
    QStringList labels;
    for (QLabel* label : welcome->findChildren<QLabel*>())
        labels.append(label->text());
    // Each text has to appear as the whole text of some label; the message names the one that is
    // absent.
    for (int text : {71, 637, 638, 639})
        QVERIFY2(labels.contains(XLanguage::Tr(text)), qPrintable(XLanguage::Tr(text)));
    QVERIFY(welcome->findChild<QLabel*>(QStringLiteral("logoLabel")));
}

// Creates the `QApplication` that widgets need and runs the private slots. The moc file is
// included below because the class with `Q_OBJECT` is declared in this source file.
QTEST_MAIN(TstAppViewDockwidget)
#include "tst_app_view_dockwidget.moc"
