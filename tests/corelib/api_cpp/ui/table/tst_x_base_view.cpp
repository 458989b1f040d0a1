// Base view: change state and the save cycle (privilege question, progress, honest result), the
// unsaved-changes question through the modal hook, extend buttons, parent views and sliding panels.
#include "../x_ui_test_support.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "x_table_test_support.h"
#include <QScrollArea>
#include <QSignalSpy>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::test::ClickBoxButton;
using qav::ui::view::XBaseView;

namespace {
// A view whose save can be made to fail: a failing save reports and keeps its changes.
class XSavingView : public XBaseView
{
    Q_OBJECT
public:
    explicit XSavingView(QWidget* parent = nullptr) : XBaseView(12, QStringLiteral("e1"), parent) {}
    // Every call is counted, failing ones too. The failing path returns before the base Save, so
    // the changed flag stays set, and that is how BeginSave comes to return false.
    void Save() override
    {
        ++saves;
        if (failSave) {
            XInfo info(QStringLiteral("disk full"));
            emit SendCommandMsg(info);
            return;
        }
        XBaseView::Save();
    }
    // Without this list BeginSave saves although nothing is connected to SendGetIsPrivileges, as
    // beginSaveReportsTheRealOutcome shows.
    void RequirePrivilege() { SetSavePrivilegesTypeList({301}); }
    using XBaseView::GetExpandWidgetStructList;
    using XBaseView::HideExpandWidget;
    using XBaseView::SaveMessageBox;
    using XBaseView::SetExpandWidget;
    using XBaseView::ShowExpandWidget;
    bool failSave = false;
    int saves = 0;
};

// Expects a spy on SendCommandMsg, whose first argument is an XInfo; the texts keep the order of
// emission.
QStringList Texts(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& args : spy)
        texts << args.at(0).value<XInfo>().GetInfo();
    return texts;
}
} // namespace

// Each test builds its own views, so the order of the tests does not matter.
class TestXBaseView : public QObject
{
    Q_OBJECT
private slots:
    void changedTwiceThenSave()
    {
        XSavingView view;
        QSignalSpy changed(&view, &XBaseView::OnChanged);
        QSignalSpy saved(&view, &XBaseView::SendSaved);
        QSignalSpy messages(&view, &XBaseView::SendCommandMsg);
        QSignalSpy jy(&view, &XBaseView::SendAddJy);
        view.Save(); // nothing changed: nothing at all
        QCOMPARE(saved.count() + messages.count() + jy.count(), 0);
        view.Changed();
        view.Changed();
        view.Save();
        // The second Changed finds the view already changed and emits nothing, so two edits give
        // one OnChanged.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(Texts(messages), QStringList{XLanguage::Tr(175)});
        QCOMPARE(jy.count(), 1);
        // A save clears the changed flag but not the modified one, which still tells that
        // something was edited since the view was built.
        QVERIFY(!view.GetIsChanged());
        QVERIFY(view.GetIsModified());
    }

    void beginSaveReportsTheRealOutcome()
    {
        XSavingView view;
        QSignalSpy progress(&view, &XBaseView::SendInitProgress);
        view.Changed();
        QVERIFY(view.BeginSave());
        // One successful save reports progress twice, 5 at its start and 100 at its end, with the
        // value as third argument.
        QCOMPARE(progress.count(), 2);
        QCOMPARE(progress[0].at(2).toInt(), 5);
        QCOMPARE(progress[1].at(2).toInt(), 100);
        QCOMPARE(progress[0].at(0).toString().size(), 36);
        QCOMPARE(progress[0].at(1).toString(), XLanguage::Tr(41));
        // The successful save cleared the flag, so a new edit is needed before the failing save
        // has something to keep.
        view.Changed();
        view.failSave = true;
        QVERIFY(!view.BeginSave()); // the edits are still there
        QVERIFY(view.GetIsChanged());
    }

    void privilegeIsAskedBeforeSaving()
    {
        XSavingView view;
        view.RequirePrivilege();
        view.Changed();
        QSignalSpy messages(&view, &XBaseView::SendCommandMsg);
        // With no slot connected the result stays false, so BeginSave sends text 507 and returns
        // before it reaches Save.
        QVERIFY(!view.BeginSave()); // no host answers: refused
        QCOMPARE(Texts(messages), QStringList{XLanguage::Tr(507)});
        QCOMPARE(view.saves, 0);
        QList<qav::core::XPT_TYPE> asked;
        // The answer travels back through the bool reference, which works because the slot runs
        // directly inside the emit. The edit made before the refusal is still pending, so Changed
        // is not called again.
        connect(&view, &XBaseView::SendGetIsPrivileges, this,
                [&asked](const QList<qav::core::XPT_TYPE>& list, bool& result) {
                    asked = list;
                    result = true;
                });
        QVERIFY(view.BeginSave());
        QCOMPARE(asked, QList<qav::core::XPT_TYPE>{301});
        QCOMPARE(view.saves, 1);
    }

    // The states are 0 for no question, 1 for saved, 2 for going on without saving and 3 for
    // staying, which covers both cancel and a failed save.
    void saveMessageBox_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("failSave");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("asked");
        QTest::newRow("nothing to save") << false << false << XLanguage::Tr(41) << 0 << false;
        QTest::newRow("saved") << true << false << XLanguage::Tr(41) << 1 << true;
        QTest::newRow("save fails") << true << true << XLanguage::Tr(41) << 3 << true;
        QTest::newRow("continue") << true << false << XLanguage::Tr(947) << 2 << true;
        QTest::newRow("cancel") << true << false << XLanguage::Tr(16) << 3 << true;
    }
    void saveMessageBox()
    {
        QFETCH(bool, changed);
        QFETCH(bool, failSave);
        QFETCH(QString, button);
        QFETCH(int, state);
        QFETCH(bool, asked);
        XSavingView view;
        view.failSave = failSave;
        if (changed)
            view.Changed();
        QStringList questions;
        // The hook has to live while SaveMessageBox runs, since it answers the modal box that
        // would otherwise wait for a user. The collected questions also prove that the box came up
        // once or not at all.
        qav::ui::custom::XModalHook::Scope hook(ClickBoxButton(button, &questions));
        QCOMPARE(view.SaveMessageBox(), state);
        QCOMPARE(questions, asked ? QStringList{XLanguage::Tr(10310)} : QStringList());
    }

    void extendButtonsAndParents()
    {
        XSavingView view;
        view.AppendViewExtendBtn(QString());
        view.AppendViewExtendBtn(41);
        view.AppendViewExtendBtnList(QList<QString>{"Export", "Export"});
        // The empty title adds no button, number 41 is stored under its translated text, and equal
        // titles are both kept in the order they were added.
        QCOMPARE(view.GetViewExtendBtnMap().GetKeys(), (QList<QString>{XLanguage::Tr(41), "Export", "Export"}));
        view.Changed();
        // The title with text 41 is wired to Save; the other title leaves the save count at 1.
        view.ViewExtendBtn(XLanguage::Tr(41));
        QCOMPARE(view.saves, 1);
        view.ViewExtendBtn("Export");
        QCOMPARE(view.saves, 1);
        QCOMPARE(view.GetParentViewClassName(), QString());
        {
            // Created on the heap so that the test decides when it dies: the refresh signals are
            // emitted during the delete, once per parent name in the order added. The getter gives
            // just the first name.
            auto* child = new XSavingView();
            child->SetParentViewClassName("A");
            child->AppendParentViewClassName("B");
            QCOMPARE(child->GetParentViewClassName(), QStringLiteral("A"));
            child->Changed();
            QSignalSpy refresh(child, &XBaseView::SendRefreshParentView);
            QStringList parents;
            connect(child, &XBaseView::SendRefreshParentView, this,
                    [&parents](const QString& name) { parents << name; });
            delete child;
            QCOMPARE(parents, (QStringList{"A", "B"}));
        }
    }

    void bottomPanelSlidesInAndHides()
    {
        XSavingView view;
        view.resize(600, 800);
        QVERIFY(qav::test::ShowActive(&view));
        view.SetExpandWidget(1, new QWidget());
        view.ShowExpandWidget(1, 500, 200);
        QScrollArea* area = view.GetExpandWidgetStructList()[1]->area;
        QVERIFY(area->isVisible());
        // Read before the event loop runs again, so the panel is still at its start, right below
        // the 800 pixel high view. It ends at y = 800 - 500 = 300, as wide as the view.
        QCOMPARE(area->geometry().y(), 800);
        QTRY_COMPARE_WITH_TIMEOUT(area->geometry(), QRect(0, 300, 600, 500), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!area->isVisible(), 3000); // the hide delay ran out
        view.ShowExpandWidget(1, 0, 0); // too small: nothing
        QVERIFY(!area->isVisible());
    }
};

int RunXBaseViewTests(int argc, char** argv)
{
    // qExec returns the number of failed tests, which main adds to its total; main has created the
    // QApplication that the widgets need.
    TestXBaseView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_base_view.moc"
