// Option page bases: tabs are saved in tab order, and their requests reach the view's listeners.
#include "api_cpp/ui/dialog/x_option_base_tab.h"
#include "api_cpp/ui/dialog/x_option_base_view.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/table/x_paging_btn_group.h"
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

using qav::core::XInfo;
using qav::ui::dialog::XOptionBaseTab;
using qav::ui::dialog::XOptionBaseView;

namespace {
// Checks that saving an option view runs through its tabs in tab order, and that signals of a tab
// come out of the view again. The view under test registers three recording tabs; a changed one
// appends its title to this shared list and asks for a restart when saved. Because the list
// outlives a single test, the test that reads it clears it first.
QStringList SAVED;

class XRecordingTab : public XOptionBaseTab
{
    Q_OBJECT
public:
    XRecordingTab(const QString& title, bool changed) : XOptionBaseTab(title, nullptr)
    {
        if (changed)
            SetChanged();
    }
    void Save() override
    {
        if (!GetIsChanged())
            return;
        SAVED << GetTitle();
        emit Restart();
    }
};

class XTabsView : public XOptionBaseView
{
    Q_OBJECT
public:
    XTabsView() : XOptionBaseView(nullptr)
    {
        // A null tab must leave no page behind: the count checked later is 3, not 4.
        AddTab(nullptr);
        for (auto* tab : tabs)
            AddTab(tab);
    }
    // Member initialisers run before the constructor body, so the body finds the three tabs ready
    // to add.
    QList<XRecordingTab*> tabs{new XRecordingTab("A", true), new XRecordingTab("B", false), new XRecordingTab("C", true)};
};
} // namespace

class TestXOptionPages : public QObject
{
    Q_OBJECT
private slots:
    void tabsAreSavedInOrder()
    {
        SAVED.clear();
        XTabsView view;
        QCOMPARE(view.GetTabWidget()->count(), 3);
        QCOMPARE(view.tabs[2]->GetTabIndex(), 2);
        QSignalSpy restart(&view, &XOptionBaseView::Restart);
        view.Save();
        QCOMPARE(SAVED, (QStringList{"A", "C"}));
        // A and C each have their Restart passed on; B is unchanged and returned early.
        QCOMPARE(restart.count(), 2);
    }

    void pagingSettingsDefaults()
    {
        // Views take the paging bar's style and form from settings 79 and 80.
        auto* settings = qav::service::ui::XUiConfigService::GetService();
        QCOMPARE(settings->GetIntVal(79), int(qav::ui::custom::PBS_Icon));
        QCOMPARE(settings->GetIntVal(80), int(qav::ui::custom::PBF_Full));
    }

    void infoReachesTheViewsListenerAsTheSameObject()
    {
        XTabsView view;
        XInfo* received = nullptr;
        connect(&view, &XOptionBaseView::SendInfo, this, [&received](XInfo& info) { received = &info; });
        XInfo info(QStringLiteral("check"));
        emit view.tabs[1]->SendInfo(info);
        // Comparing addresses shows that a reference travels through both objects, so a listener
        // can write its answer into the sender's info.
        QCOMPARE(received, &info);
        QSignalSpy refresh(&view, &XOptionBaseView::RefreshEnterprise);
        emit view.tabs[0]->RefreshEnterprise();
        QCOMPARE(refresh.count(), 1);
    }
};

int RunXOptionPageTests(int argc, char** argv)
{
    TestXOptionPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_option_pages.moc"
