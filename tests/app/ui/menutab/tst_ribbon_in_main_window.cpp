// The ribbon as a person sees it: in the real main window on a SQLite database, for a user who may
// not open the options. Screenshots go beside the test program.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "resources/x_app_resources.h"
#include "ui/dockwidget/x_tree_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/view/x_welcome_view.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QSettings>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XLanguage;
using qav::entity::basics::XPrivilegesEntity;
using qav::entity::basics::XUsersEntity;
using qav::entity::basics::XUsersPrivilegesEntity;
using qav::ui::custom::XToolButton;
using qav::ui::menutab::XMainMenuTab;
using qav::ui::menutab::XMenutabWidget;

class TstRibbonInMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void RibbonAsSeen();
    void RibbonInEnglishFits();

private:
    qav::test::XTestDatabase db;
    std::unique_ptr<XUsersEntity> user;
};

namespace {

XToolButton* Button(const XMainMenuTab& ribbon, int commandType)
{
    XMenutabWidget* group = ribbon.GetGroupOf(commandType);
    return group ? group->GetButton(commandType) : nullptr;
}

int CountRed(const QImage& image, const QRect& rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60 ? 1 : 0;
        }
    return count;
}

QString Shot(QWidget* widget, const QString& name)
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/") + name;
    widget->grab().save(path);
    return path;
}

// The main window at 1600 x 900, shown; null when it cannot be set up.
qav::ui::XMainWindow* ShownWindow()
{
    auto* window = new qav::ui::XMainWindow(nullptr);
    if (!window->Init()) {
        delete window;
        return nullptr;
    }
    window->resize(1600, 900);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        delete window;
        return nullptr;
    }
    return window;
}

} // namespace

void TstRibbonInMainWindow::initTestCase()
{
    qav::InitAppResources();
    // The window keeps its layout in the settings of the program; every run starts from the default.
    QSettings().remove(QStringLiteral("mainWindow"));
    QString why;
    QVERIFY2(db.Open(qav::core::XDST_SQLITE, QStringLiteral("ribbon"), {"XUiConfigEntity", "XLatelyEntity"}, &why),
             qPrintable(why));
    // Every privilege but the one that opens the options (command 607).
    user = std::make_unique<XUsersEntity>(QStringLiteral("e1"), QStringLiteral("li"), QString(),
                                          QStringLiteral("13812345678"), QStringLiteral("李工"));
    QList<XUsersPrivilegesEntity*> grants;
    const auto& map = XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (!it.value().contains(607))
            grants.append(new XUsersPrivilegesEntity(QStringLiteral("e1"), user->GetId(), it.key()));
    user->SetUPList(grants);
    X_APPLICATION.moduleFlags = 0x1;
    X_APPLICATION.clientType = 1;
    X_APPLICATION.users = user.get();
    qav::service::ui::XUiConfigService::GetService().InitData(QStringLiteral("e1"), user->GetId());
}

void TstRibbonInMainWindow::cleanupTestCase()
{
    X_APPLICATION.users = nullptr;
}

void TstRibbonInMainWindow::RibbonAsSeen()
{
    auto* window = ShownWindow();
    QVERIFY(window);
    XMainMenuTab* ribbon = window->GetMainMenuTab();
    QCOMPARE(window->menuWidget(), ribbon);
    QStringList tabs;
    for (int i = 0; i < ribbon->count(); ++i)
        tabs.append(ribbon->tabText(i));
    QCOMPARE(tabs, (QStringList{QStringLiteral("默认"), QStringLiteral("资源"), QStringLiteral("工具"),
                                QStringLiteral("模型"), QStringLiteral("用户中心")}));
    Shot(ribbon, QStringLiteral("ribbon_default.png"));
    // The small-button tabs: three buttons to a column, disabled until their view is current.
    for (int tab : {1, 3}) {
        ribbon->setCurrentIndex(tab);
        QTest::qWait(20);
        Shot(ribbon, QStringLiteral("ribbon_tab%1.png").arg(tab));
    }

    // The tool tab: 607 greyed out beside the enabled 605, the title strips under the groups.
    ribbon->setCurrentIndex(2);
    QTest::qWait(50);
    XToolButton* options = Button(*ribbon, 607);
    QVERIFY(options->isVisible());
    QVERIFY(!options->isEnabled());
    QVERIFY(Button(*ribbon, 605)->isEnabled());
    const QImage tool = ribbon->grab().toImage();
    tool.save(QCoreApplication::applicationDirPath() + QStringLiteral("/ribbon_tool.png"));
    XMenutabWidget* system = ribbon->GetGroupOf(607);
    QVERIFY(system->GetTitleLabel()->isVisible());
    QLabel* title = system->GetTitleLabel();
    const QPoint strip = title->mapTo(ribbon, title->rect().topLeft() + QPoint(2, 2));
    QCOMPARE(tool.pixel(strip), qRgb(0xb1, 0xb1, 0xb2));

    // A message badge on 消息 marks the user-centre tab while another tab is current.
    ribbon->setCurrentIndex(0);
    ribbon->ShowLabel(10036, QStringLiteral("3"));
    QVERIFY(!ribbon->tabIcon(4).isNull());
    Shot(ribbon, QStringLiteral("ribbon_tab_icon.png"));
    ribbon->setCurrentIndex(4);
    QTest::qWait(50);
    QVERIFY(ribbon->tabIcon(4).isNull());
    XToolButton* messages = Button(*ribbon, 10036);
    const QImage account = ribbon->grab().toImage();
    account.save(QCoreApplication::applicationDirPath() + QStringLiteral("/ribbon_badge.png"));
    const QRect badge = XMenutabWidget::BadgeRect(messages->geometry())
                            .translated(ribbon->GetGroupOf(10036)->mapTo(ribbon, QPoint(0, 0)));
    QVERIFY(CountRed(account, badge) > badge.width() * badge.height() / 3);
    QCOMPARE(CountRed(account, XMenutabWidget::BadgeRect(Button(*ribbon, 606)->geometry())
                                   .translated(ribbon->GetGroupOf(606)->mapTo(ribbon, QPoint(0, 0)))),
             0);

    // The navigation toggle hides the tree dock and stores it; the welcome button opens its view.
    ribbon->setCurrentIndex(2);
    QVERIFY(window->GetTreeDockwidget()->isVisible());
    Button(*ribbon, 10012)->click();
    QTest::qWait(20);
    QVERIFY(!window->GetTreeDockwidget()->isVisible());
    QVERIFY(!ribbon->GetIsBtnChecked(10012));
    QVERIFY(!qav::service::ui::XUiConfigService::GetService().GetBoolVal(13));
    ribbon->setCurrentIndex(0);
    auto* other = new qav::ui::view::XBaseView(601, nullptr);
    window->GetViewDockwidget()->AddView(other);
    QCOMPARE(window->GetViewDockwidget()->GetCurrentView(), other);
    qav::test::WaitPastCommandBuffer();
    Button(*ribbon, 10003)->click();
    QTest::qWait(20);
    QVERIFY(qobject_cast<qav::ui::view::XWelcomeView*>(window->GetViewDockwidget()->GetCurrentView()));
    Shot(window, QStringLiteral("ribbon_main_window.png"));
    delete window;
}

// In English every caption of every tab is shown whole: no button narrower than its text (Qt
// then elides it, "Doo...and"), no group title cut by its group.
void TstRibbonInMainWindow::RibbonInEnglishFits()
{
    XLanguage::LANGUAGE_TYPE = 1;
    X_APPLICATION.moduleFlags = 0x1 | 0x2 | 0x4 | 0x10;
    auto* window = ShownWindow();
    QVERIFY(window);
    XMainMenuTab* ribbon = window->GetMainMenuTab();
    QStringList cut;
    for (int tab = 0; tab < ribbon->count(); ++tab) {
        ribbon->setCurrentIndex(tab);
        QTest::qWait(20);
        Shot(ribbon, QStringLiteral("ribbon_english_tab%1.png").arg(tab));
        for (XToolButton* button : ribbon->widget(tab)->findChildren<XToolButton*>()) {
            if (button->isVisible() && button->width() < button->sizeHint().width())
                cut.append(QStringLiteral("%1 (%2 < %3)").arg(button->text()).arg(button->width()).arg(
                    button->sizeHint().width()));
        }
        for (XMenutabWidget* group : ribbon->widget(tab)->findChildren<XMenutabWidget*>()) {
            QLabel* title = group->GetTitleLabel();
            if (title && title->isVisible() && title->width() < title->sizeHint().width())
                cut.append(title->text());
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    // A tab wider than the window scrolls with the arrow at its right end, and keeps its height.
    ribbon->setCurrentIndex(1);
    QTest::qWait(20);
    auto* area = qobject_cast<QScrollArea*>(ribbon->widget(1));
    QVERIFY(area);
    auto* right = area->findChild<QToolButton*>(QStringLiteral("ribbonScrollRight"));
    QVERIFY(right && right->isVisible());
    QCOMPARE(area->height(), area->widget()->height());
    QTest::mouseClick(right, Qt::LeftButton);
    QVERIFY(area->horizontalScrollBar()->value() > 0);
    QVERIFY(area->findChild<QToolButton*>(QStringLiteral("ribbonScrollLeft"))->isVisible());
    Shot(ribbon, QStringLiteral("ribbon_english_scrolled.png"));
    delete window;
    XLanguage::LANGUAGE_TYPE = 0;
    X_APPLICATION.moduleFlags = 0x1;
}

QTEST_MAIN(TstRibbonInMainWindow)
#include "tst_ribbon_in_main_window.moc"
