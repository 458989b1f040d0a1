// The cloud resources dock over the stand-in cloud service, on seeded SQLite and MariaDB
// databases: its areas by module, advert and resource pages as a person sees them, the exchange of
// window types, catalogues and scripts with their questions, the honest report of a failed import,
// and the base data of a new enterprise run once and again.
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/dialog/x_image_dialog.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_image_list_item_frame.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "resources/x_app_resources.h"
#include "ui/dockwidget/x_resources_dockwidget.h"
#include "x_resources_test_world.h"
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

using namespace qav::test;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XImageLabel;
using qav::ui::custom::XImageListItemFrame;
using qav::ui::custom::XModalHook;
using qav::ui::dockwidget::XResourcesDockwidget;

namespace {

// The same constant scripts a reply or failure and later counts the requests, so both sides of a
// check name one path. A path spelled differently in one place would let a check for zero requests
// pass without proving anything.
const QString ADVERT_CLASSES = QStringLiteral("/client_c/advert/getAdvertClassify");
const QString ADVERTS = QStringLiteral("/client_c/advert/getAdvert");
const QString CLASSES = QStringLiteral("/client_c/resources/getResourcesClassify");
const QString RESOURCES = QStringLiteral("/client_c/resources/getResources");
const QString DOWNLOAD = QStringLiteral("/client_c/resources/downloadResources");
const QString SAVE_STATE = QStringLiteral("/client_c/resources/resourcesSaveState");
const QString BASE_DATA = QStringLiteral("/client_c/resources/localBaseDataInit");

// A new id for each row keeps the rows of different cases and resources apart; a case that needs a
// duplicate passes the id of a stored row instead.
QString NewId() { return qav::core::XBaseEntity::GetNewId(); }

// The reply form of the class, advert and resource lists. Downloads and base data answer through
// DataReply instead.
QJsonObject List(const QJsonArray& list)
{
    return QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QString()}, {QStringLiteral("list"), list}};
}

// The type picks the area: 0 goes to 模型, 1 to 物品 and 2 to 脚本. Type 3 belongs to no area and is
// used to show that such a class is dropped.
QJsonObject ResourceClass(const QString& id, const QString& name, int type)
{
    return QJsonObject{{"id", id}, {"name", name}, {"type", type}};
}

// Two ids with different jobs: id is what the dock sends back to the service when it exchanges the
// resource, while resourcesId is the id of the database row the resource becomes, and so decides
// whether it is stored already. xcb and ltb are its prices in the two coins.
QJsonObject Resource(const QString& id, const QString& resourcesId, const QString& name, int xcb, int ltb)
{
    return QJsonObject{{"id", id},   {"resourcesId", resourcesId}, {"name", name},
                       {"xcb", xcb}, {"ltb", ltb},                 {"remark", QStringLiteral("说明")},
                       {"thumbnailBase64", PictureBase64(QColor(40, 140, 220))}};
}

// What the dock said and reported while it lives.
struct XDockLog
{
    // messages and types grow together, one entry for each report, so the same index belongs to
    // the same message. steps and titles form a second pair that grows independently of the first.
    QStringList messages;
    QList<int> types;
    QList<int> steps;
    QStringList titles;

    // The dock must exist already, so whatever it reports while it is being constructed is not
    // logged. The lambdas keep a pointer to this log, which therefore has to stay at its address
    // as long as the dock can emit.
    void Watch(XResourcesDockwidget& dock)
    {
        // The text and the type are copied at once, because the signal only lends the XInfo by
        // reference.
        QObject::connect(&dock, &XResourcesDockwidget::SendCommandMsg, &dock, [this](XInfo& info) {
            messages.append(info.GetInfo());
            types.append(info.GetType());
        });
        QObject::connect(&dock, &XResourcesDockwidget::SendProgress, &dock,
                         [this](const QString&, const QString& title, int step) {
                             steps.append(step);
                             titles.append(title);
                         });
    }
    // Joins the messages so that one contains() call can search them all, mainly to prove that a
    // text was not reported at any point.
    QString All() const { return messages.join(QLatin1Char('|')); }
    void Clear()
    {
        messages.clear();
        types.clear();
        steps.clear();
        titles.clear();
    }
};

// The search goes through the whole page, however deeply the frames are nested. The index must be
// that of an existing tab; a page that has not been filled gives an empty list.
QList<XImageListItemFrame*> Frames(QTabWidget* tabs, int index)
{
    return tabs->widget(index)->findChildren<XImageListItemFrame*>();
}

// The captions keep the order in which the buttons are found, and the tests compare that order
// too.
QStringList Captions(XImageListItemFrame* frame)
{
    QStringList captions;
    for (QPushButton* button : frame->findChildren<QPushButton*>())
        captions.append(button->text());
    return captions;
}

// The caption must match exactly, otherwise the result is nullptr. Ask only for a caption that the
// client type in use puts on its items.
QPushButton* Button(XImageListItemFrame* frame, const QString& caption)
{
    for (QPushButton* button : frame->findChildren<QPushButton*>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

} // namespace

// One object runs every case against one kind of database. The database is opened once and reset
// before each case, while the cloud service, user and enterprise in world_ are built anew. The
// cases script replies on world_->server, drive the dock through its widgets or directly through
// its slots, and then check what was reported, what was requested and what was stored.
class TstXResourcesDockwidget : public QObject
{
    Q_OBJECT
public:
    explicit TstXResourcesDockwidget(Store store) : store_(store) {}

private slots:
    // When a check here fails, Qt Test skips all the cases of this object, so an unreachable
    // database shows up as one clear failure with its reason.
    void initTestCase()
    {
        qav::InitAppResources();
        QString why;
        QVERIFY2(db_.Open(store_ == Store::MySql ? qav::core::XDST_MYSQL : qav::core::XDST_SQLITE,
                          QStringLiteral("resources_dock"), ResourcesClasses(), &why),
                 qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }
    // Runs before every case and again before each row of a data-driven one. The row counts below,
    // such as 0 after a rollback or 1 for the brand, hold only because nothing from an earlier
    // case is left in the tables.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        world_ = std::make_unique<XResourcesWorld>();
        QVERIFY(world_->StartCloud());
    }
    // Runs after the case has returned, when its local dock is already destroyed, so the service
    // and the enterprise outlive the dock that uses them.
    void cleanup() { world_.reset(); }

    // The areas follow the module flags; a class of a missing area or of an unknown kind gets no page.
    void AreasByModules_data()
    {
        QTest::addColumn<int>("modules");
        QTest::addColumn<QStringList>("areas");
        QTest::addColumn<int>("records");
        // All rows receive the same four classes, and records counts those the dock keeps. Flag
        // 0x1 has areas for types 0, 1 and 2, which makes 3; 0x10 has one for type 1 only, which
        // makes 1; 0x2 has adverts alone, which makes 0.
        QTest::newRow("design") << 0x1 << QStringList{"广告", "物品", "模型", "脚本"} << 3;
        QTest::newRow("inventory") << 0x10 << QStringList{"广告", "物品"} << 1;
        QTest::newRow("bar optimisation") << 0x2 << QStringList{"广告"} << 0;
    }
    void AreasByModules()
    {
        QFETCH(int, modules);
        QFETCH(QStringList, areas);
        QFETCH(int, records);
        // The flags and the class reply must be set before the dock is built, because its
        // constructor creates the areas and reads the classes.
        qav::X_APPLICATION.moduleFlags = modules;
        world_->server.SetReply(CLASSES, List({ResourceClass("m", "门窗", 0), ResourceClass("c", "型材", 1),
                                               ResourceClass("s", "脚本库", 2), ResourceClass("x", "未知", 3)}));
        XResourcesDockwidget dock(nullptr);
        QStringList shown;
        for (int i = 0; i < dock.GetClassifyTabWidget()->count(); ++i)
            shown.append(dock.GetClassifyTabWidget()->tabText(i));
        QCOMPARE(shown, areas);
        QCOMPARE(dock.GetResourcesClassifyList().size(), records);
        // No kept record may be marked as loaded yet: the dock opens on the adverts, and resource
        // pages are fetched only when they are shown.
        for (const auto& record : dock.GetResourcesClassifyList())
            QVERIFY(record.type != 3 && !record.isLoaded);
        QCOMPARE(dock.windowTitle(), QStringLiteral("资源"));
        // The mouse entering an area makes F1 open help topic 10.
        qav::X_APPLICATION.helpType = 1;
        // The topic was set to 1 above so that the change to 10 can only come from this event.
        // sendEvent delivers it before returning, so no event loop is needed.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(dock.GetAdvertTabWidget(), &enter);
        QCOMPARE(qav::X_APPLICATION.helpType, 10);
        // No resource page is asked for at construction.
        QCOMPARE(world_->server.GetRequests(RESOURCES).size(), 0);
    }

    // Adverts: the first class at once; a failed class is asked again on its next selection; a click
    // while not signed in shows the picture and text 10275, signed in it credits offcut coins.
    void AdvertPages()
    {
        // The classes arrive as b, a, so finding 新品 on the first tab proves that the dock sorts by
        // id and does not keep the order of the reply.
        world_->server.SetReply(ADVERT_CLASSES, List({QJsonObject{{"id", "b"}, {"name", "活动"}},
                                                      QJsonObject{{"id", "a"}, {"name", "新品"}}}));
        // The two pictures differ in size, so the 300 by 100 label checked below must have been
        // made from the thumbnail and not from the 80 by 40 details picture.
        const QJsonArray adverts{QJsonObject{{"id", "ad1"},
                                             {"thumbnailBase64", PictureBase64(Qt::red, 300, 100)},
                                             {"detailsBase64", PictureBase64(Qt::green, 80, 40)}}};
        world_->server.SetReply(ADVERTS, List(adverts));
        XResourcesDockwidget dock(nullptr);
        XDockLog log;
        log.Watch(dock);
        auto* tabs = dock.GetAdvertTabWidget();
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("新品")); // ordered by id
        // This single request was made by the constructor for the first tab, so the advert reply
        // had to be in place before the dock was created.
        QCOMPARE(world_->server.GetRequests(ADVERTS).size(), 1);
        QCOMPARE(world_->server.GetRequests(ADVERTS).at(0).QueryValue(QStringLiteral("classifyId")), QStringLiteral("a"));
        QList<XImageLabel*> labels = tabs->widget(0)->findChildren<XImageLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.at(0)->size(), QSize(300, 100));

        // An answer with an error key counts as a failure: its text reaches the user behind the
        // dock's own prefix, and the page stays empty.
        world_->server.SetReply(ADVERTS, QJsonObject{{QStringLiteral("error"), QStringLiteral("分类不存在")}});
        tabs->setCurrentIndex(1);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages.at(0), QStringLiteral("获取广告时出现异常:分类不存在"));
        QVERIFY(tabs->widget(1)->findChildren<XImageLabel*>().isEmpty());
        world_->server.SetReply(ADVERTS, List(adverts));
        // A tab widget signals only a change of its current index, so the test has to leave page 1
        // and come back to select it again.
        tabs->setCurrentIndex(0);
        tabs->setCurrentIndex(1);
        QCOMPARE(tabs->widget(1)->findChildren<XImageLabel*>().size(), 1);
        tabs->setCurrentIndex(0);
        tabs->setCurrentIndex(1);
        // The three requests are the constructor's for page 0, the failed one for page 1 and its
        // repetition. The last two switches land on filled pages and add none.
        QCOMPARE(world_->server.GetRequests(ADVERTS).size(), 3); // a filled page is not asked again

        world_->user->SetIsLoginServer(false);
        // The signal is emitted directly, which runs the dock's handler at once without a
        // simulated mouse press.
        emit labels.at(0)->clicked();
        QCOMPARE(log.messages.last(), XLanguage::Tr(10275));
        QCOMPARE(log.types.last(), 2);
        QVERIFY(dock.GetImageDialog()->isVisible());
        // The picture must not block the dock; the second click below arrives while the dialog is
        // still open.
        QVERIFY(!dock.GetImageDialog()->isModal());
        QCOMPARE(world_->server.GetRequests(QStringLiteral("/client_c/currency/userViewAds")).size(), 0);
        const QImage shown = dock.GetImageDialog()->grab().toImage();
        QVERIFY(!shown.isNull());

        world_->user->SetIsLoginServer(true);
        world_->server.SetReply(QStringLiteral("/client_c/currency/userViewAds"),
                                QJsonObject{{"result", true}, {"msg", QStringLiteral("获得料头币5")}, {"ltb", 25}});
        // The flag tells the two coins apart: true stands for 型材币 and false for 料头币. The number is
        // the new balance taken from the reply, here 25 from ltb, and not the 5 coins named in the
        // message.
        QList<QPair<bool, int>> coins;
        connect(&dock, &XResourcesDockwidget::RefreshXcbAndLtb, this, [&](bool isXcb, int n) { coins.append({isXcb, n}); });
        emit labels.at(0)->clicked();
        QCOMPARE(world_->server.GetRequests(QStringLiteral("/client_c/currency/userViewAds")).at(0).Field(QStringLiteral("resourceId")),
                 QStringLiteral("ad1"));
        QCOMPARE(log.messages.last(), QStringLiteral("获得料头币5"));
        QCOMPARE(coins, (QList<QPair<bool, int>>{{false, 25}}));
        dock.GetImageDialog()->hide();
    }

    // Resource pages: fetched when first shown, items by client type, a failed page not asked again.
    void ResourcePages_data()
    {
        QTest::addColumn<int>("client");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QStringList>("captions");
        // Each row shows the same resource, priced 30 and 300. Client type 1 sees both prices and
        // a button for each, type 2 sees it as free with one download button, and type 3 sees the
        // prices but gets no button.
        QTest::newRow("personal") << 1 << QStringLiteral("型材币30/料头币300") << QStringList{"型材币兑换", "料头币兑换"};
        QTest::newRow("enterprise") << 2 << QStringLiteral("免费") << QStringList{"下载资源"};
        QTest::newRow("other") << 3 << QStringLiteral("型材币30/料头币300") << QStringList{};
    }
    void ResourcePages()
    {
        QFETCH(int, client);
        QFETCH(QString, price);
        QFETCH(QStringList, captions);
        qav::X_APPLICATION.clientType = client;
        // Two classes of the same area give two pages: the first is filled successfully, the
        // second is used for the failure.
        world_->server.SetReply(CLASSES, List({ResourceClass("c1", "型材", 1), ResourceClass("c2", "五金", 1)}));
        world_->server.SetReply(RESOURCES, List({Resource("r1", NewId(), "A型材", 30, 300)}));
        XResourcesDockwidget dock(nullptr);
        dock.resize(420, 600);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        // Opening the area shows its first page, and that is what triggers the one request counted
        // below.
        dock.GetClassifyTabWidget()->setCurrentIndex(1); // the material area
        auto* materials = dock.GetMaterialTabWidget();
        QCOMPARE(world_->server.GetRequests(RESOURCES).size(), 1);
        QList<XImageListItemFrame*> frames = Frames(materials, 0);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.at(0)->GetTitleLabel()->text(), QStringLiteral("A型材"));
        QCOMPARE(frames.at(0)->GetSubtitleLabel()->text(), price);
        QCOMPARE(Captions(frames.at(0)), captions);
        if (client == 1) {
            QTest::qWait(100); // the frames added to the shown page appear with the next events
            // Only the personal row saves a picture. The file goes to the working directory under
            // a fixed name, so the run on the second database replaces that of the first.
            QVERIFY(dock.grab().save(QDir::current().filePath(QStringLiteral("resources_dockwidget.png"))));
        }

        // Only this path fails; the other endpoints go on answering.
        world_->server.SetPathMode(RESOURCES, XCloudMode::Fail);
        materials->setCurrentIndex(1);
        QVERIFY(Frames(materials, 1).isEmpty());
        // The service must be healthy again before page 1 is selected once more. Only then does an
        // empty page mean that the dock did not ask, rather than that a second request failed as
        // well.
        world_->server.ClearPathModes();
        materials->setCurrentIndex(0);
        materials->setCurrentIndex(1);
        QVERIFY(Frames(materials, 1).isEmpty()); // a failed page is not asked again
        // One request for page 0 and the failed one for page 1. This differs from the adverts,
        // where a failed page is asked for again.
        QCOMPARE(world_->server.GetRequests(RESOURCES).size(), 2);
        // A caption that is none of the three does nothing.
        dock.ResourcesButtonClicked(QStringLiteral("兑换"), QStringLiteral("r1"), NewId(), 1, 30, 300);
        QCOMPARE(world_->server.GetRequests(DOWNLOAD).size(), 0);
    }

    // A window type that is stored already: coin question, privilege, series, then the duplicate
    // message with progress 100; nothing downloaded, no coins spent.
    void DuplicateWindowType()
    {
        // The resource offered below carries the id of this stored row, which makes it a
        // duplicate.
        qav::entity::doorwindow::XWindowTypeEntity stored(world_->enterprise->GetId(), QStringLiteral("平开窗"),
                                                          QStringLiteral("PK1"));
        XInfo info;
        QVERIFY2(stored.Save(info), qPrintable(info.GetInfo()));
        world_->server.SetReply(CLASSES, List({ResourceClass("m", "门窗", 0)}));
        world_->server.SetReply(RESOURCES, List({Resource("r9", stored.GetId(), "平开窗", 12, 120)}));
        XResourcesDockwidget dock(nullptr);
        XDockLog log;
        log.Watch(dock);
        dock.GetClassifyTabWidget()->setCurrentIndex(2);
        QList<XImageListItemFrame*> frames = Frames(dock.GetModelTabWidget(), 0);
        QCOMPARE(frames.size(), 1);
        // The recorder answers the questions in place of a person. It has to be hooked in before
        // the click, because click() runs the whole exchange, questions included, before it
        // returns. It is declared before the scope so that it outlives the hook that refers to it.
        XModalRecorder recorder;
        XModalHook::Scope scope([&recorder](const XModalHook::Request& r) { return recorder(r); });
        Button(frames.at(0), QStringLiteral("型材币兑换"))->click();
        // The button decides the coin and thereby the price in the question: 型材币 uses the first
        // price, 12. The series is asked for only after that question is accepted.
        QCOMPARE(recorder.asked, (QStringList{QStringLiteral("box:您将使用12型材币下载资源。是否继续？"),
                                              QStringLiteral("dialog:请选择保存资源的系列")}));
        QCOMPARE(log.messages, (QStringList{QStringLiteral("兑换资源"), QStringLiteral("已经包含相同的资源->平开窗")}));
        QCOMPARE(log.steps, (QList<int>{10, 100}));
        QCOMPARE(log.titles.last(), QStringLiteral("下载资源"));
        // The duplicate is found before anything is sent, so there is no exchange to settle with
        // the service either.
        QCOMPARE(world_->server.GetRequests(DOWNLOAD).size(), 0);
        QCOMPARE(world_->server.GetRequests(SAVE_STATE).size(), 0);

        // Cancelled question, missing privilege, cancelled series: nothing happens, no progress.
        log.Clear();
        recorder.asked.clear();
        recorder.boxAnswer = QStringLiteral("取消");
        // The other caption takes the second price, 120. The cancelled answer ends the exchange
        // there, which is why the series dialog is missing from the recorded questions.
        dock.ResourcesButtonClicked(QStringLiteral("料头币兑换"), QStringLiteral("r9"), stored.GetId(), 0, 12, 120);
        QCOMPARE(recorder.asked, QStringList{QStringLiteral("box:您将使用120料头币下载资源。是否继续？")});
        recorder.boxAnswer = QStringLiteral("确定");
        recorder.acceptDialogs = false;
        // Calling ExchangeResources directly skips the coin question, so the refused dialog here
        // is the choice of series. The two empty logs below cover this call and the cancelled
        // question before it.
        dock.ExchangeResources(QStringLiteral("r9"), stored.GetId(), 0, true, 12);
        QVERIFY(log.steps.isEmpty());
        QVERIFY(log.messages.isEmpty());
        // Dialogs are still refused, and a cancelled series is silent, so getting this message
        // shows that the privilege is checked before the series is asked for.
        world_->user->SetUPList({});
        dock.ExchangeResources(QStringLiteral("r9"), stored.GetId(), 0, true, 12);
        QCOMPARE(log.messages, QStringList{QStringLiteral("没有权限")});
        // The privileges are still empty, yet the sign-in text appears instead of 没有权限: being
        // signed in is checked first.
        world_->user->SetIsLoginServer(false);
        dock.ExchangeResources(QStringLiteral("r9"), stored.GetId(), 0, true, 12);
        QCOMPARE(log.messages.last(), QStringLiteral("请登录服务中心"));
        QVERIFY(log.steps.isEmpty());
    }

    // The enterprise edition asks nothing, tells the service "false" and imports nothing.
    void EnterpriseEditionOnlyAsks()
    {
        qav::X_APPLICATION.clientType = 2;
        XResourcesDockwidget dock(nullptr);
        XDockLog log;
        log.Watch(dock);
        XModalRecorder recorder;
        XModalHook::Scope scope([&recorder](const XModalHook::Request& r) { return recorder(r); });
        const QString scriptId = NewId();
        // The reply carries a complete script on purpose. The table being empty afterwards then
        // proves that this edition leaves the data alone, not that there was nothing to import.
        world_->server.SetReply(DOWNLOAD, DataReply(QJsonObject{{"windowTypeScript", QJsonObject{{"id", scriptId}, {"name", "s"}}}},
                                                    QStringLiteral("已在企业数据库中保存")));
        dock.ResourcesButtonClicked(QStringLiteral("下载资源"), QStringLiteral("r5"), scriptId, 2, 8, 80);
        QVERIFY(recorder.asked.isEmpty());
        const QList<XCloudRequest> sent = world_->server.GetRequests(DOWNLOAD);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).Field(QStringLiteral("isLocalClient")), QStringLiteral("false"));
        QCOMPARE(sent.at(0).Field(QStringLiteral("resourcesId")), QStringLiteral("r5"));
        QCOMPARE(sent.at(0).Field(QStringLiteral("xcbOrLtb")), QStringLiteral("true"));
        // No series was chosen, since no dialog was shown, and the service then expects exactly
        // this text in the field.
        QCOMPARE(sent.at(0).Field(QStringLiteral("seriesId")), QStringLiteral("Null|*&Null"));
        QCOMPARE(log.messages.last(), QStringLiteral("已在企业数据库中保存"));
        // The step 50 that a local import reports is absent, because nothing is stored here.
        QCOMPARE(log.steps, (QList<int>{10, 100}));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + qav::entity::doorwindow::XWindowTypeScriptEntity().GetTableName()).toInt(), 0);
        QCOMPARE(world_->server.GetRequests(SAVE_STATE).size(), 0);
    }

    // A script is stored and settled; a catalogue keeps an existing brand and its rows go to the
    // current enterprise whatever the payload says.
    void ScriptAndCatalogueAreStored()
    {
        XResourcesDockwidget dock(nullptr);
        XDockLog log;
        log.Watch(dock);
        QList<QPair<bool, int>> coins;
        connect(&dock, &XResourcesDockwidget::RefreshXcbAndLtb, this, [&](bool isXcb, int n) { coins.append({isXcb, n}); });
        XModalRecorder recorder;
        XModalHook::Scope scope([&recorder](const XModalHook::Request& r) { return recorder(r); });
        const QString scriptId = NewId();
        // The payload names a foreign enterprise. The row must still end up under the current one,
        // otherwise that enterprise would not find its own script.
        world_->server.SetReply(DOWNLOAD, DataReply(QJsonObject{
            {"windowTypeScript", QJsonObject{{"id", scriptId}, {"name", QStringLiteral("推拉脚本")}, {"content", "x=1"},
                                             {"enterprise_id", "someone-else"}}}}));
        // The balance shown to the user comes from this answer: isXcb and count arrive as {true,
        // 70}. The dock does not work it out from the price of 30.
        world_->server.SetReply(SAVE_STATE, QJsonObject{{"result", true}, {"isXcb", true}, {"count", 70}});
        dock.ExchangeResources(QStringLiteral("r7"), scriptId, 2, true, 30);
        const QString scripts = qav::entity::doorwindow::XWindowTypeScriptEntity().GetTableName();
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT enterprise_id FROM %1 WHERE id='%2'").arg(scripts, scriptId)).toString(),
                 world_->enterprise->GetId());
        QCOMPARE(world_->server.GetRequests(DOWNLOAD).at(0).Field(QStringLiteral("isLocalClient")), QStringLiteral("true"));
        // The script is already stored when the service is told so; the report names the exchange
        // it settles and whether the save succeeded.
        const XCloudRequest state = world_->server.GetRequests(SAVE_STATE).at(0);
        QCOMPARE(state.Field(QStringLiteral("exchangeId")), QStringLiteral("ex-1"));
        QCOMPARE(state.Field(QStringLiteral("isSave")), QStringLiteral("true"));
        QCOMPARE(coins, (QList<QPair<bool, int>>{{true, 70}}));
        QCOMPARE(log.steps, (QList<int>{10, 50, 100}));
        QCOMPARE(log.messages.last(), QStringLiteral("完成"));
        // The same script again: the duplicate message, no second download.
        dock.ExchangeResources(QStringLiteral("r7"), scriptId, 2, true, 30);
        QCOMPARE(log.messages.last(), QStringLiteral("已经包含相同的资源->推拉脚本"));
        QCOMPARE(world_->server.GetRequests(DOWNLOAD).size(), 1);

        // The catalogue: its brand is stored already and stays as it was.
        qav::entity::material::XMaterialBrandEntity brand;
        brand.SetName(QStringLiteral("老品牌"));
        brand.setProperty("enterprise_id", world_->enterprise->GetId());
        XInfo info;
        QVERIFY2(brand.Save(info), qPrintable(info.GetInfo()));
        const QString typeId = NewId();
        world_->server.SetReply(DOWNLOAD, DataReply(QJsonObject{
            {"materialBrand", QJsonObject{{"id", brand.GetId()}, {"name", QStringLiteral("新名字")}}},
            {"materialTypeList", QJsonArray{MaterialTypeJson(typeId, QStringLiteral("铝型材"), QStringLiteral("other-ent"))}}}));
        // Forgets the requests of the script exchange, so that at(0) below means the catalogue's
        // download and report.
        world_->server.ClearRequests();
        // Type 1 is a catalogue, and false pays with 料头币. Unlike a window type or script, a brand
        // that is stored already does not end the exchange: its material types are still imported.
        dock.ExchangeResources(QStringLiteral("r8"), brand.GetId(), 1, false, 300);
        const QString brands = brand.GetTableName();
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM %1 WHERE id='%2'").arg(brands, brand.GetId())).toString(),
                 QStringLiteral("老品牌"));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + brands).toInt(), 1);
        const QString types = qav::entity::material::XMaterialTypeEntity().GetTableName();
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT enterprise_id FROM %1 WHERE id='%2'").arg(types, typeId)).toString(),
                 world_->enterprise->GetId());
        QCOMPARE(world_->server.GetRequests(DOWNLOAD).at(0).Field(QStringLiteral("xcbOrLtb")), QStringLiteral("false"));
        QCOMPARE(world_->server.GetRequests(SAVE_STATE).at(0).Field(QStringLiteral("isSave")), QStringLiteral("true"));
        QCOMPARE(log.messages.last(), QStringLiteral("完成"));
        // The enterprise's cached material types were read again.
        QCOMPARE(world_->enterprise->GetMaterialTypeList().size(), 1);
    }

    // A row the database refuses rolls the whole catalogue back; the service learns "false" with the
    // reason, the user gets text 10126 and the reason as an error and no "完成".
    void RefusedSaveWritesNothing()
    {
        const QString types = qav::entity::material::XMaterialTypeEntity().GetTableName();
        // The databases need different triggers: MariaDB raises the error with SIGNAL inside an
        // IF, SQLite with RAISE(ABORT) behind a WHEN condition. Both refuse only a row named
        // 'refused' and give the same text, so the checks below can be shared.
        const QString trigger = db_.GetIsMySql()
            ? QStringLiteral("CREATE TRIGGER refuse_type BEFORE INSERT ON %1 FOR EACH ROW BEGIN IF NEW.name = 'refused' "
                             "THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused by trigger'; END IF; END")
            : QStringLiteral("CREATE TRIGGER refuse_type BEFORE INSERT ON %1 WHEN NEW.name = 'refused' "
                             "BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END");
        QString why;
        QVERIFY2(db_.Exec(trigger.arg(types), &why), qPrintable(why));
        XResourcesDockwidget dock(nullptr);
        XDockLog log;
        log.Watch(dock);
        QList<QPair<bool, int>> coins;
        connect(&dock, &XResourcesDockwidget::RefreshXcbAndLtb, this, [&](bool isXcb, int n) { coins.append({isXcb, n}); });
        XModalRecorder recorder;
        XModalHook::Scope scope([&recorder](const XModalHook::Request& r) { return recorder(r); });
        const QString brandId = NewId();
        // The acceptable type is listed before the refused one, and both belong to a new brand.
        // Finding both tables empty afterwards shows that the import is kept or dropped as a
        // whole.
        world_->server.SetReply(DOWNLOAD, DataReply(QJsonObject{
            {"materialBrand", QJsonObject{{"id", brandId}, {"name", QStringLiteral("新品牌")}}},
            {"materialTypeList", QJsonArray{MaterialTypeJson(NewId(), QStringLiteral("good")),
                                            MaterialTypeJson(NewId(), QStringLiteral("refused"))}}}));
        world_->server.SetReply(SAVE_STATE, QJsonObject{{"result", true}, {"isXcb", false}, {"count", 900}});
        dock.ExchangeResources(QStringLiteral("r8"), brandId, 1, false, 100);
        // Dropped before the checks, because a failing QCOMPARE leaves the function at once and
        // the trigger would then stay behind for later cases.
        QVERIFY2(db_.Exec(QStringLiteral("DROP TRIGGER refuse_type"), &why), qPrintable(why));

        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + types).toInt(), 0);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + qav::entity::material::XMaterialBrandEntity().GetTableName()).toInt(), 0);
        const XCloudRequest state = world_->server.GetRequests(SAVE_STATE).at(0);
        QCOMPARE(state.Field(QStringLiteral("isSave")), QStringLiteral("false"));
        QVERIFY2(state.Field(QStringLiteral("msg")).contains(QStringLiteral("refused")), qPrintable(state.Field(QStringLiteral("msg"))));
        QVERIFY(log.messages.last().startsWith(QStringLiteral("保存失败！失败信息已经提交")));
        QVERIFY2(log.messages.last().contains(QStringLiteral("refused by trigger")), qPrintable(log.messages.last()));
        // Type 1 marks an error; the notices elsewhere in these tests carry type 2.
        QCOMPARE(log.types.last(), 1);
        QVERIFY(!log.All().contains(QStringLiteral("完成")));
        QCOMPARE(log.steps.last(), 100);
        QCOMPARE(coins, (QList<QPair<bool, int>>{{false, 900}})); // the service's balance after its refund

        // A failed download says the service's text and ends at 100, without "完成".
        log.Clear();
        world_->server.SetReply(DOWNLOAD, QJsonObject{{"result", false}, {"msg", QStringLiteral("型材币不足")}});
        dock.ExchangeResources(QStringLiteral("r8"), brandId, 1, true, 100);
        // The whole list is compared, so any further message would fail the test. The missing step
        // 50 shows that the dock never began to store.
        QCOMPARE(log.messages, (QStringList{QStringLiteral("兑换资源"), QStringLiteral("型材币不足")}));
        QCOMPARE(log.steps, (QList<int>{10, 100}));
    }

    // Base data: the first run adds the lists, the second adds nothing and says so; a failed
    // request still reloads the cached lists and does not claim success.
    void BaseData()
    {
        const QString eid = world_->enterprise->GetId();
        // The ids are created once and kept in this object. The second run therefore receives the
        // very same rows, which is what lets it count them as existing.
        const QJsonObject data{
            {"materialTypeList", QJsonArray{MaterialTypeJson(NewId(), "型材", "other"), MaterialTypeJson(NewId(), "玻璃")}},
            {"currencyParamList", QJsonArray{QJsonObject{{"id", NewId()}, {"name", "损耗"}, {"value", "3"}, {"remark", ""}}}},
            {"currencyCostList",
             QJsonArray{QJsonObject{{"id", NewId()}, {"name", "人工"}, {"value", "20"}, {"remark", ""}, {"type", 1}}}},
            {"semiFinishedTypeList", QJsonArray{QJsonObject{{"id", NewId()}, {"name", "框"}, {"remark", ""}}}}};
        world_->server.SetReply(BASE_DATA, DataReply(data));
        XResourcesDockwidget dock(nullptr);
        XDockLog log;
        log.Watch(dock);
        dock.LocalBaseDataInit();
        const QString types = qav::entity::material::XMaterialTypeEntity().GetTableName();
        // The first type names the enterprise "other", yet both rows must be found under the
        // current one.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE enterprise_id='%2'").arg(types, eid)).toInt(), 2);
        QCOMPARE(world_->server.GetRequests(BASE_DATA).at(0).Field(QStringLiteral("isLocalClient")), QStringLiteral("true"));
        QCOMPARE(log.messages.first(), QStringLiteral("开始初始化数据"));
        QCOMPARE(log.types.first(), 2);
        QCOMPARE(log.messages.last(), QStringLiteral("初始化完成"));
        QVERIFY2(log.All().contains(QStringLiteral("物品类型：新增2条，已存在0条")), qPrintable(log.All()));
        QCOMPARE(log.steps, (QList<int>{50, 100}));
        QCOMPARE(log.titles.first(), QStringLiteral("本地基础数据初始化"));
        // The enterprise's cached lists must be refreshed by the run itself, so that the new rows
        // can be used without a restart.
        QCOMPARE(world_->enterprise->GetMaterialTypeList().size(), 2);
        QCOMPARE(world_->enterprise->GetCurrencyParamList().size(), 1);
        QCOMPARE(world_->enterprise->GetSemiFinishedTypeList().size(), 1);

        log.Clear();
        dock.LocalBaseDataInit();
        // Counted without the enterprise filter this time, so a copy stored under any owner would
        // be noticed.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + types).toInt(), 2);
        QVERIFY2(log.All().contains(QStringLiteral("物品类型：新增0条，已存在2条")), qPrintable(log.All()));
        QVERIFY(log.All().contains(QStringLiteral("半成品类型：新增0条，已存在1条")));
        QCOMPARE(log.messages.last(), QStringLiteral("初始化完成"));

        // Rows that someone added behind the cache appear after a failed request too.
        db_.Exec(QStringLiteral("DELETE FROM %1 WHERE name='玻璃'").arg(types));
        log.Clear();
        world_->server.SetPathMode(BASE_DATA, XCloudMode::Fail);
        dock.LocalBaseDataInit();
        QVERIFY(!log.All().contains(QStringLiteral("初始化完成")));
        QVERIFY2(log.All().contains(QStringLiteral("网络请求出现异常")), qPrintable(log.All()));
        // A failed run goes through the same steps, so the progress display still reaches 100 and
        // does not hang halfway.
        QCOMPARE(log.steps, (QList<int>{50, 100}));
        QCOMPARE(world_->enterprise->GetMaterialTypeList().size(), 1);
    }

private:
    Store store_;
    // Shared by all the cases of one run, whereas world_ lives for a single case.
    XTestDatabase db_;
    std::unique_ptr<XResourcesWorld> world_;
};

// Runs the full set once for each database within one QApplication, which the widgets need. The
// failure counts are added up, so the exit code is zero only if both runs passed.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (Store store : {Store::Sqlite, Store::MySql}) {
        TstXResourcesDockwidget test(store);
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}

#include "tst_x_resources_dockwidget.moc"
