// The cloud resources dock and the welcome view in the real main window, as a person sees them
// after a first login: the program started with a cloud address on the stand-in service and a
// fresh SQLite data root loads the base data, shows the offer and the help and news links, and
// stores an exchanged script.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_image_list_item_frame.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "resources/x_app_resources.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dockwidget/x_resources_dockwidget.h"
#include "ui/view/x_welcome_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_sequence.h"
#include "x_resources_test_world.h"
#include <QGridLayout>
#include <QPushButton>
#include <QtTest>

using qav::X_APPLICATION;
using qav::ui::XMainWindow;
using qav::ui::custom::XImageListItemFrame;
using namespace qav::test;

// Runs the application against a local server with canned replies and checks one main window that
// the test slots share. initTestCase starts the server, seeds the replies, goes through start-up
// and login in program order and shows the window. The slots then compare what the server was
// asked, what the database and the enterprise hold and what the widgets show. Ids made while
// seeding tie the offer, the download reply and the final database query together. Qt Test runs
// the slots in declaration order, so the exchange works on the script page that the slot before it
// brought to the front.
class TstResourcesInMainWindow : public QObject
{
    Q_OBJECT

    XAppTestRoot root_;
    QTemporaryDir cloudDir_;
    // Declared before window_, so it is destroyed after the window even when cleanupTestCase did
    // not get to run.
    XTestCloudServer server_;
    std::unique_ptr<XMainWindow> window_;
    QString typeId_[2];
    // Made once in SeedCloud and used three times: as resourcesId in the offer, as the id in the
    // download reply and as the key of the row looked up at the end. A fresh id in any of these
    // places would break the match.
    QString scriptId_;

    // Wraps the rows in the envelope that the advert and resource replies share: a true result, an
    // empty message and the list.
    QJsonObject List(const QJsonArray& list)
    {
        return QJsonObject{{"result", true}, {"msg", QString()}, {"list", list}};
    }

    // The offer, the links and the base data of the stand-in service.
    void SeedCloud()
    {
        // Replies are registered per path, and they have to be in place before login and window
        // start-up begin asking for them.
        server_.SetReply(QStringLiteral("/client_c/login/getIsLogin"), QJsonObject{{"result", true}});
        server_.SetReply(QStringLiteral("/client_c/advert/getAdvertClassify"),
                         List({QJsonObject{{"id", "a1"}, {"name", QStringLiteral("新品推荐")}}}));
        server_.SetReply(QStringLiteral("/client_c/advert/getAdvert"),
                         List({QJsonObject{{"id", "ad1"}, {"thumbnailBase64", PictureBase64(QColor(230, 120, 40), 300, 100)},
                                           {"detailsBase64", PictureBase64(Qt::white)}}}));
        // One class for each of the types 0, 1 and 2. DockAndWelcomeAsSeen expects the class of
        // type 0 on the model tabs and the class of type 2 on the script tabs.
        server_.SetReply(QStringLiteral("/client_c/resources/getResourcesClassify"),
                         List({QJsonObject{{"id", "c0"}, {"name", QStringLiteral("平开窗")}, {"type", 0}},
                               QJsonObject{{"id", "c1"}, {"name", QStringLiteral("铝型材")}, {"type", 1}},
                               QJsonObject{{"id", "c2"}, {"name", QStringLiteral("常用脚本")}, {"type", 2}}}));
        scriptId_ = qav::core::XBaseEntity::GetNewId();
        // The first row is the one later exchanged. Its xcb of 20 and ltb of 200 come back as the
        // subtitle 型材币20/料头币200, and the 20 again in the question asked before the download.
        server_.SetReply(QStringLiteral("/client_c/resources/getResources"),
                         List({QJsonObject{{"id", "r1"}, {"resourcesId", scriptId_}, {"name", QStringLiteral("推拉窗脚本")},
                                           {"xcb", 20}, {"ltb", 200}, {"remark", QStringLiteral("两扇推拉窗的参数化脚本")},
                                           {"thumbnailBase64", PictureBase64(QColor(40, 140, 220), 120, 90)}},
                               QJsonObject{{"id", "r2"}, {"resourcesId", qav::core::XBaseEntity::GetNewId()},
                                           {"name", QStringLiteral("平开窗脚本")}, {"xcb", 15}, {"ltb", 150},
                                           {"remark", QStringLiteral("单扇平开")},
                                           {"thumbnailBase64", PictureBase64(QColor(90, 180, 90), 120, 90)}}}));
        // Help and news are given as bare arrays, without the envelope that List builds. The two
        // help rows here account for two of the three grid items counted later.
        server_.SetReplyArray(QStringLiteral("/client_c/help/getAllHelp"),
                              QJsonArray{QJsonObject{{"title", QStringLiteral("快速入门")}, {"url", "https://help.example.org/1"}},
                                         QJsonObject{{"title", QStringLiteral("门窗设计")}, {"url", "https://help.example.org/2"}}});
        server_.SetReplyArray(QStringLiteral("/client_c/news/getAllNews"),
                              QJsonArray{QJsonObject{{"title", QStringLiteral("新版本发布")}, {"url", "https://news.example.org/1"}}});
        for (QString& id : typeId_)
            id = qav::core::XBaseEntity::GetNewId();
        // Both names are new to the fresh data root, so finding them in the database and in the
        // enterprise's list shows that they came from this reply.
        const QJsonObject data{{"materialTypeList", QJsonArray{MaterialTypeJson(typeId_[0], QStringLiteral("云端型材")),
                                                               MaterialTypeJson(typeId_[1], QStringLiteral("云端玻璃"))}}};
        server_.SetReply(QStringLiteral("/client_c/resources/localBaseDataInit"), DataReply(data));
    }

private slots:
    void initTestCase()
    {
        // The server starts first because Prepare below needs its root address. A failure anywhere
        // in initTestCase makes Qt Test skip the test slots, so they can take the window and the
        // login for granted.
        QVERIFY(server_.Start(cloudDir_.path()));
        SeedCloud();
        // The arguments are laid out like a real command line, with the program name in the first
        // place.
        qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"), root_.GetPath(),
                                     QStringLiteral("--cloud-url"), server_.GetRootUrl()});
        qav::InitAppResources();
        // QTEST_MAIN has already created the QApplication, so the instance exists and the cast
        // finds it.
        auto* app = qobject_cast<QApplication*>(QApplication::instance());
        QVERIFY(X_APPLICATION.Init(app));
        // Marks this as a first login before the user check and the data load, which are the steps
        // that follow it.
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(X_APPLICATION.VeriUsers());
        QVERIFY(X_APPLICATION.InitData());
        QVERIFY(X_APPLICATION.network->GetIsTestLink());
        window_ = std::make_unique<XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        // A fixed size and position keep the layout and the saved picture comparable between runs.
        window_->resize(1600, 1000);
        window_->move(0, 0);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // The window goes before Shutdown, so no widget outlives the application services it was built
    // on. The global root address is emptied last.
    void cleanupTestCase()
    {
        window_.reset();
        X_APPLICATION.Shutdown();
        qav::core::ROOT_URL.clear();
    }

    // The first login stored the base data and the enterprise's cache holds it.
    void FirstLoginLoadsTheBaseData()
    {
        // The count of 2 needs both names stored under the logged-in enterprise; rows of another
        // enterprise would not count.
        QCOMPARE(XAppTestRoot::Count(qav::entity::material::XMaterialTypeEntity().GetTableName(),
                                     QStringLiteral("name IN ('云端型材','云端玻璃') AND enterprise_id='%1'")
                                         .arg(X_APPLICATION.enterprise->GetId())),
                 2);
        // Reads the enterprise's own list instead of the table, so stored rows that never reached
        // the list would fail here.
        QStringList cached;
        for (auto* type : X_APPLICATION.enterprise->GetMaterialTypeList())
            cached.append(type->GetName());
        QVERIFY2(cached.contains(QStringLiteral("云端型材")) && cached.contains(QStringLiteral("云端玻璃")),
                 qPrintable(cached.join(',')));
        const QString messages = window_->GetCommandDockwidget()->GetMsgText();
        QVERIFY2(messages.contains(QStringLiteral("初始化完成")), qPrintable(messages));
        // Exactly one request: a second load of the base data during start-up would fail the test.
        // Fields are compared as text, hence "true" as a string.
        const auto requests = server_.GetRequests(QStringLiteral("/client_c/resources/localBaseDataInit"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).Field(QStringLiteral("isLocalClient")), QStringLiteral("true"));
    }

    // The dock shows the offer with its classes and item frames; the welcome view the links.
    void DockAndWelcomeAsSeen()
    {
        auto* dock = window_->GetResourcesDockwidget();
        QVERIFY(dock->isVisible()); // shown by default
        dock->raise();
        dock->GetClassifyTabWidget()->setCurrentIndex(3); // the scripts
        QCOMPARE(dock->GetClassifyTabWidget()->tabText(3), QStringLiteral("脚本"));
        QCOMPARE(dock->GetScriptTabWidget()->tabText(0), QStringLiteral("常用脚本"));
        QCOMPARE(dock->GetModelTabWidget()->tabText(0), QStringLiteral("平开窗"));
        // The search goes through all levels below the page and keeps the order of the children,
        // so frame 0 is expected to be the first row of the offer.
        const auto frames = dock->GetScriptTabWidget()->widget(0)->findChildren<XImageListItemFrame*>();
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames.at(0)->GetSubtitleLabel()->text(), QStringLiteral("型材币20/料头币200"));
        QCOMPARE(frames.at(0)->findChildren<QPushButton*>().size(), 2);
        auto* welcome = window_->findChild<qav::ui::view::XWelcomeView*>();
        QVERIFY(welcome);
        QCOMPARE(welcome->GetHelpGrid()->count(), 3); // two links and the spacer
        QCOMPARE(qobject_cast<QPushButton*>(welcome->GetHelpGrid()->itemAtPosition(0, 0)->widget())->text(),
                 QStringLiteral("快速入门"));
        QCOMPARE(qobject_cast<QPushButton*>(welcome->GetNewsGrid()->itemAtPosition(0, 0)->widget())->text(),
                 QStringLiteral("新版本发布"));
        // Runs the event loop for a moment so that pending layout and paint work is done before
        // the picture is taken.
        QTest::qWait(200);
        QVERIFY(window_->grab().save(QDir::current().filePath(QStringLiteral("resources_in_main_window.png"))));
    }

    // Exchanging a script with profile coins stores its row.
    void ExchangingAScriptStoresIt()
    {
        // Set only now, as no earlier slot downloads anything. The id equals the offered
        // resourcesId, which lets the row be found by it below.
        server_.SetReply(QStringLiteral("/client_c/resources/downloadResources"),
                         DataReply(QJsonObject{{"windowTypeScript", QJsonObject{{"id", scriptId_},
                                                                                {"name", QStringLiteral("推拉窗脚本")},
                                                                                {"content", "width=1500"}}}}));
        auto* dock = window_->GetResourcesDockwidget();
        const auto frames = dock->GetScriptTabWidget()->widget(0)->findChildren<XImageListItemFrame*>();
        QVERIFY(!frames.isEmpty());
        XModalRecorder recorder;
        // The hook answers the confirmation in place of a person; without it the click would wait
        // at a modal box. The recorder is declared first because the lambda holds a reference to
        // it and the scope must end before it does.
        qav::ui::custom::XModalHook::Scope scope([&recorder](const qav::ui::custom::XModalHook::Request& r) { return recorder(r); });
        QPushButton* exchange = nullptr;
        // The frame has two buttons, so the right one is picked by its caption. If no caption
        // matches, the pointer stays null and the check below stops the slot before the click.
        for (QPushButton* button : frames.at(0)->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("型材币兑换"))
                exchange = button;
        QVERIFY(exchange);
        // The click is delivered synchronously and nothing waits afterwards, so question,
        // download, storing and the report to the service must all be finished when it returns.
        QTest::mouseClick(exchange, Qt::LeftButton);
        QCOMPARE(recorder.asked, QStringList{QStringLiteral("box:您将使用20型材币下载资源。是否继续？")});
        QCOMPARE(XAppTestRoot::Count(qav::entity::doorwindow::XWindowTypeScriptEntity().GetTableName(),
                                     QStringLiteral("id='%1'").arg(scriptId_)),
                 1);
        // After storing the script the program reports success to the service; the first such
        // request must carry isSave as the text true.
        QCOMPARE(server_.GetRequests(QStringLiteral("/client_c/resources/resourcesSaveState")).at(0).Field(QStringLiteral("isSave")),
                 QStringLiteral("true"));
    }
};

QTEST_MAIN(TstResourcesInMainWindow)
#include "tst_resources_in_main_window.moc"
