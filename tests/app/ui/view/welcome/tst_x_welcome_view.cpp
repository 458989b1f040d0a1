// The welcome view as a person sees it, over the stand-in cloud service and on seeded SQLite and
// MariaDB databases: the start buttons of the user's modules, the newest recent item per command
// type with the stored list pruned to it, the help and news grids, clearing the recent list behind
// its question, and links that open only when they are web addresses.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/ui/x_lately_entity.h"
#include "api_cpp/service/ui/x_lately_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_network.h"
#include "resources/x_app_resources.h"
#include "service/network/x_base_network_service.h"
#include "ui/view/x_welcome_view.h"
#include "x_application.h"
#include "x_test_cloud_server.h"
#include "x_test_database.h"
#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::entity::ui::XLatelyEntity;
using qav::ui::custom::XModalHook;
using qav::ui::view::XWelcomeView;
using namespace qav::test;

namespace {

// The database engine that one whole run of the test class works on: main() makes one test object
// per value and initTestCase() turns the value into the driver type.
enum class Store { Sqlite, MySql };

// Receives the addresses that QDesktopServices hands to the browser.
class XUrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Addresses in order of arrival. init() empties the list, so a count in a test covers that
    // test alone.
    QList<QUrl> opened;
public slots:
    // This has to stay a slot with this name and a QUrl parameter, because
    // QDesktopServices::setUrlHandler finds it at run time by the text "Open".
    void Open(const QUrl& url) { opened.append(url); }
};

QJsonArray Links(int count, const QString& prefix)
{
    QJsonArray links;
    for (int i = 0; i < count; ++i)
        links.append(QJsonObject{{"title", prefix + QString::number(i + 1)},
                                 {"url", QStringLiteral("https://help.example.org/%1/%2").arg(prefix).arg(i + 1)}});
    return links;
}

// The grid as "row,column:text" for buttons and "row,column:spacer" for spacers, in layout order.
QStringList Describe(QGridLayout* grid)
{
    QStringList cells;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        QLayoutItem* item = grid->itemAt(i);
        // Each item has to be a spacer or a push button, since the cast result is used directly.
        const QString what = item->spacerItem() ? QStringLiteral("spacer")
                                                : qobject_cast<QPushButton*>(item->widget())->text();
        cells.append(QStringLiteral("%1,%2:%3").arg(row).arg(column).arg(what));
    }
    return cells;
}

// The captions of the push buttons in layout order; other items are skipped. A null layout gives
// an empty list, which StartArea() relies on when the user has no start buttons.
QStringList Texts(QLayout* layout)
{
    QStringList texts;
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (auto* button = qobject_cast<QPushButton*>(layout->itemAt(i)->widget()))
            texts.append(button->text());
    }
    return texts;
}

} // namespace

class TstXWelcomeView : public QObject
{
    Q_OBJECT
public:
    explicit TstXWelcomeView(Store store) : store_(store) {}

private slots:
    void initTestCase()
    {
        qav::InitAppResources();
        QString why;
        QVERIFY2(db_.Open(store_ == Store::MySql ? qav::core::XDST_MYSQL : qav::core::XDST_SQLITE,
                          QStringLiteral("welcome_view"), {"XUiConfigEntity", "XLatelyEntity"}, &why),
                 qPrintable(why));
        QVERIFY(server_.Start(cloudDir_.path()));
        // The address comes from the running server, so Start() goes first; the network object is
        // created only once the address is in place.
        qav::core::ROOT_URL = server_.GetRootUrl();
        network_ = std::make_unique<qav::core::XNetwork>(nullptr);
        network_->Init();
        // The service holds a plain pointer while network_ keeps ownership, so cleanupTestCase()
        // has to reset it before this object dies.
        qav::service::network::XBaseNetworkService::X_NETWORK = network_.get();
        QVERIFY(network_->GetIsTestLink());
        // More schemes are caught than the view may open. A file or mail link that slipped through
        // would then land in the catcher and raise its count instead of starting a program on the
        // desktop.
        for (const char* scheme : {"http", "https", "file", "ftp", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher_, "Open");
    }
    void cleanupTestCase()
    {
        // The handlers point at catcher_, a member of this object, and main() creates a second
        // test object after this one is gone.
        for (const char* scheme : {"http", "https", "file", "ftp", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        qav::service::network::XBaseNetworkService::X_NETWORK = nullptr;
        qav::core::ROOT_URL.clear();
        X_APPLICATION.moduleFlags = 1;
        // The configuration service is shared by both runs, so its data is saved and cleared while
        // this run's database is still open.
        qav::service::ui::XUiConfigService::GetService().SaveAndClearData();
        db_.Close();
    }
    // Gives each test the same start: reset tables, configuration for enterprise e1 and user u1,
    // module flag 0x1, three help links and two news links. A test that needs other replies or
    // flags sets them before it calls Open().
    void init()
    {
        QString why;
        // The reset comes before InitData(), so the configuration is initialised on a fresh
        // database and not on what the previous test stored.
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        qav::service::ui::XUiConfigService::GetService().InitData(QStringLiteral("e1"), QStringLiteral("u1"));
        X_APPLICATION.moduleFlags = 0x1;
        server_.SetReplyArray(QStringLiteral("/client_c/help/getAllHelp"), Links(3, QStringLiteral("帮助")));
        server_.SetReplyArray(QStringLiteral("/client_c/news/getAllNews"), Links(2, QStringLiteral("新闻")));
        catcher_.opened.clear();
    }

    // Creates, initialises and shows the view for the user and enterprise that init() and
    // SeedLately() use. Returns null when initialisation fails or reports other progress than
    // expected, so callers check the pointer first. Data has to be seeded before this call.
    std::unique_ptr<XWelcomeView> Open()
    {
        auto view = std::make_unique<XWelcomeView>(nullptr);
        view->SetUsersId(QStringLiteral("u1"));
        view->SetEnterpriseId(QStringLiteral("e1"));
        QList<int> steps;
        connect(view.get(), &XWelcomeView::SendInitProgress, this, [&steps](const QString&, const QString&, int step) { steps.append(step); });
        XInfo info;
        // The whole list is compared, so a missing, repeated or misplaced progress step counts as
        // a failure just as a false result does.
        if (!view->InitUiAndData(info) || steps != QList<int>{20, 40, 60, 80, 100})
            return nullptr;
        view->resize(1200, 700);
        view->show();
        QTest::qWaitForWindowExposed(view.get());
        return view;
    }

    // Stores a recent item through the service, dated back from now. The default user is the one
    // whose view Open() shows; another user gives rows that the view must neither show nor remove.
    void SeedLately(const QString& name, int commandType, const QString& paramId, int minutesAgo, const QString& user = "u1")
    {
        XLatelyEntity entity(user, commandType, name, paramId);
        // The age is turned into seconds, so 30 minutes becomes an offset of -1800. The recent
        // list is ordered by this time, which is why each seeded item gets its own age.
        entity.SetCreatetime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo));
        XInfo info;
        QVERIFY2(qav::service::ui::XLatelyService::GetService().Save(&entity, false, info), qPrintable(info.GetInfo()));
    }
    // Counts rows directly in the database, so it shows what was really stored or deleted and not
    // what the view holds. The condition goes into the SQL as written; without one the rows of all
    // users count.
    int LatelyRows(const QString& where = QString())
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + XLatelyEntity().GetTableName()
                          + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
            .toInt();
    }

    // Six rows per column, at most three columns; a spacer in the next column while it is the second or third.
    void LinkGrids_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("spacer"); // "row,column" or empty
        // The spacer column in these rows follows count / 6 + 1: 0 gives column 1, while 6 and 7
        // both give column 2.
        QTest::newRow("none") << 0 << 0 << QStringLiteral("0,1");
        QTest::newRow("six") << 6 << 6 << QStringLiteral("0,2");
        QTest::newRow("seven") << 7 << 7 << QStringLiteral("0,2");
        // Three full columns of six. The formula gives 18 / 6 + 1 = 4, past the last column 2, so
        // no spacer is expected.
        QTest::newRow("eighteen") << 18 << 18 << QString();
        // Entries 19 and 20 are dropped, because the grid ends at 6 × 3 = 18 buttons.
        QTest::newRow("twenty") << 20 << 18 << QString();
    }
    void LinkGrids()
    {
        QFETCH(int, count);
        QFETCH(int, buttons);
        QFETCH(QString, spacer);
        // Replaces the two news links from init(); the view fetches the list while it initialises,
        // so this has to precede Open().
        server_.SetReplyArray(QStringLiteral("/client_c/news/getAllNews"), Links(count, QStringLiteral("新闻")));
        auto view = Open();
        QVERIFY(view);
        const QStringList cells = Describe(view->GetNewsGrid());
        QStringList expected;
        // The grid fills downwards first: the seventh link has i = 6 and belongs at row 0, column
        // 1.
        for (int i = 0; i < buttons; ++i)
            expected.append(QStringLiteral("%1,%2:新闻%3").arg(i % 6).arg(i / 6).arg(i + 1));
        if (!spacer.isEmpty())
            expected.append(spacer + QStringLiteral(":spacer"));
        // The comparison includes the layout order, so the spacer has to be added after the
        // buttons.
        QCOMPARE(cells, expected);
    }

    // A failed help list shows only its label.
    void FailedHelpShowsNothing()
    {
        server_.SetPathMode(QStringLiteral("/client_c/help/getAllHelp"), XCloudMode::Fail);
        auto view = Open();
        // Cleared before the first check, because a failing QVERIFY leaves the function at once
        // and the failure mode would then stay on for the following tests.
        server_.ClearPathModes();
        QVERIFY(view);
        QCOMPARE(view->GetHelpGrid()->count(), 0);
        // The two news buttons from init() and one spacer: a failed help list leaves the news grid
        // untouched.
        QCOMPARE(Describe(view->GetNewsGrid()).size(), 3);
    }

    // Start buttons by module and the commands they send.
    void StartArea_data()
    {
        QTest::addColumn<int>("modules");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("commands"); // origin * 100000 + type per button
        // 400001 stands for origin 4 and command type 1.
        QTest::newRow("design") << 0x1 << QStringList{"创建项目"} << QList<int>{400001};
        // 0x6 has two bits set and gives two buttons; 410034 is origin 4 with type 10034.
        QTest::newRow("optimisers") << 0x6 << QStringList{"创建线材优化", "创建板材优化"} << QList<int>{410034, 410035};
        // 0x11 combines 0x1 and 0x10. The second button is sent with another origin: 600844 is
        // origin 6 with type 844.
        QTest::newRow("design and inventory") << 0x11 << QStringList{"创建项目", "仓库补货明细"} << QList<int>{400001, 600844};
        // 0x10 adds a button beside 0x1 but gives none by itself.
        QTest::newRow("inventory alone") << 0x10 << QStringList{} << QList<int>{};
    }
    void StartArea()
    {
        QFETCH(int, modules);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, commands);
        X_APPLICATION.moduleFlags = modules;
        auto view = Open();
        QVERIFY(view);
        QCOMPARE(Texts(view->GetStartLayout()), captions);
        // Without buttons the getter has to return null, not an empty layout.
        QCOMPARE(view->GetStartLayout() == nullptr, captions.isEmpty());
        QList<int> sent;
        connect(view.get(), &XWelcomeView::SendCommand, this,
                [&sent](qav::core::XCommandOrigin origin, qav::core::XCommandType type, const QMap<QString, QVariant>& params) {
                    // A failure here leaves only the lambda. The command is then not recorded, so
                    // the final comparison of the sent commands fails too.
                    QVERIFY(params.isEmpty());
                    sent.append(int(origin) * 100000 + int(type));
                });
        for (int i = 0; view->GetStartLayout() && i < view->GetStartLayout()->count(); ++i) {
            if (auto* button = qobject_cast<QPushButton*>(view->GetStartLayout()->itemAt(i)->widget()))
                QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(sent, commands);
    }

    // One entry per command type, newest first; the rows behind hidden entries are removed.
    void RecentList_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("rowsLeft");
        // 项目A, 项目B and 项目C share type 101, so only the newest, 项目C at one minute, is shown. 报表 has
        // type 202 and follows at ten minutes. The rows of A and B are deleted, which leaves 2.
        QTest::newRow("default ten") << 10 << QStringList{"项目C", "报表"} << 2;
        // A limit of 0 still shows one entry. 报表 falls outside the limit, and its row is removed
        // as well.
        QTest::newRow("zero counts as one") << 0 << QStringList{"项目C"} << 1;
    }
    void RecentList()
    {
        QFETCH(int, limit);
        QFETCH(QStringList, shown);
        QFETCH(int, rowsLeft);
        // Setting 57 holds the length of the recent list and has to be stored before the view
        // loads.
        qav::service::ui::XUiConfigService::GetService().SetVal(57, limit);
        SeedLately(QStringLiteral("项目A"), 101, QStringLiteral("pa"), 30);
        SeedLately(QStringLiteral("项目B"), 101, QStringLiteral("pb"), 20);
        SeedLately(QStringLiteral("项目C"), 101, QStringLiteral("pc"), 1);
        SeedLately(QStringLiteral("报表"), 202, QStringLiteral("r1"), 10);
        // This is the newest row of all but belongs to u2. It would head the list if the view did
        // not filter by user, and it has to survive the pruning.
        SeedLately(QStringLiteral("别人的"), 303, QStringLiteral("x"), 0, QStringLiteral("u2"));
        auto view = Open();
        QVERIFY(view);
        QCOMPARE(Texts(view->GetLatelyListLayout()), shown);
        QCOMPARE(LatelyRows(QStringLiteral("users_id='u1'")), rowsLeft);
        QCOMPARE(LatelyRows(QStringLiteral("users_id='u2'")), 1);
        qav::service::ui::XUiConfigService::GetService().SetVal(57, 10);
    }

    // A recent click moves the item to now and reopens it with origin 5.
    void RecentClick()
    {
        // Ten hours old, so the time written by the click cannot be mistaken for the seeded one.
        SeedLately(QStringLiteral("项目A"), 101, QStringLiteral("pa"), 600);
        auto view = Open();
        QVERIFY(view);
        QList<QPair<int, int>> sent;
        QMap<QString, QVariant> params;
        connect(view.get(), &XWelcomeView::SendCommand, this,
                [&](qav::core::XCommandOrigin origin, qav::core::XCommandType type, const QMap<QString, QVariant>& p) {
                    sent.append({int(origin), int(type)});
                    params = p;
                });
        auto* button = qobject_cast<QPushButton*>(view->GetLatelyListLayout()->itemAt(0)->widget());
        QVERIFY(button);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        // Five seconds of slack allow for a database column that drops fractions of a second.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-5);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(sent, (QList<QPair<int, int>>{{5, 101}}));
        // The paramId stored with the item comes back as the curEntityId parameter of the command.
        QCOMPARE(params, (QMap<QString, QVariant>{{QStringLiteral("curEntityId"), QStringLiteral("pa")}}));
        // No condition is needed, since the table holds just the one row seeded above.
        const QDateTime stored = db_.Scalar(QStringLiteral("SELECT createtime FROM ") + XLatelyEntity().GetTableName()).toDateTime();
        QVERIFY2(stored >= before, qPrintable(stored.toString(Qt::ISODate)));
    }

    // Clearing the recent list asks first; "取消" keeps everything, "确定" empties the area and the store.
    void ClearRecentList()
    {
        SeedLately(QStringLiteral("项目A"), 101, QStringLiteral("pa"), 5);
        SeedLately(QStringLiteral("报表"), 202, QStringLiteral("r1"), 3);
        auto view = Open();
        QVERIFY(view);
        QString answer = QStringLiteral("取消");
        QStringList asked;
        // Answers the modal menu and question in place of a person while the scope lives. A menu
        // is answered by the returned action text, a message box by clicking the button whose text
        // equals the answer. Since the answer is captured by reference, changing it below changes
        // the second round.
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            if (auto* menu = qobject_cast<QMenu*>(request.object)) {
                asked.append(QStringLiteral("menu:") + menu->actions().value(0)->text());
                return QStringLiteral("清空内容");
            }
            if (auto* box = qobject_cast<QMessageBox*>(request.object)) {
                asked.append(QStringLiteral("box:") + box->text());
                for (QAbstractButton* button : box->buttons()) {
                    if (button->text() == answer)
                        button->click();
                }
            }
            return QVariant();
        });
        QTest::mousePress(view->GetLatelyContainer(), Qt::RightButton, {}, QPoint(5, 5));
        // The question may appear only after the menu entry was chosen, and each appears once.
        QCOMPARE(asked, (QStringList{"menu:清空内容", "box:是否删除指定数据"}));
        QCOMPARE(Texts(view->GetLatelyListLayout()).size(), 2);
        QCOMPARE(LatelyRows(), 2);
        answer = QStringLiteral("确定");
        QTest::mousePress(view->GetLatelyContainer(), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(view->GetLatelyListLayout()->count(), 0);
        QCOMPARE(LatelyRows(), 0);
    }

    // Links: only web addresses reach the browser, other than ASCII unchanged; a screenshot is kept.
    void LinksOpenOnlyWebAddresses()
    {
        QJsonArray help = Links(2, QStringLiteral("帮助"));
        help.append(QJsonObject{{"title", "本地"}, {"url", "file:///etc/passwd"}});
        help.append(QJsonObject{{"title", "中文"}, {"url", "https://例子.cn/新闻?页=1"}});
        server_.SetReplyArray(QStringLiteral("/client_c/help/getAllHelp"), help);
        // The flags and the recent item fill the start and recent areas for the saved picture; no
        // check below depends on them.
        X_APPLICATION.moduleFlags = 0x17;
        SeedLately(QStringLiteral("门窗项目"), 101, QStringLiteral("pa"), 5);
        auto view = Open();
        QVERIFY(view);
        QGridLayout* grid = view->GetHelpGrid();
        auto click = [grid](int index) { QTest::mouseClick(qobject_cast<QPushButton*>(grid->itemAt(index)->widget()), Qt::LeftButton); };
        // Index 0 is a normal help link, index 2 the file address and index 3 the address with
        // Chinese characters. Three clicks have to give two opened addresses.
        click(0);
        click(2);
        click(3);
        QCOMPARE(catcher_.opened.size(), 2);
        QCOMPARE(catcher_.opened.at(0), QUrl(QStringLiteral("https://help.example.org/帮助/1")));
        QCOMPARE(catcher_.opened.at(1).host(), QStringLiteral("例子.cn"));
        QCOMPARE(catcher_.opened.at(1).path(), QStringLiteral("/新闻"));
        QCOMPARE(catcher_.opened.at(1).query(QUrl::FullyDecoded), QStringLiteral("页=1"));
        // No handler is registered for this scheme, so the returned false is what shows the
        // refusal.
        QVERIFY(!XWelcomeView::OpenLink(QStringLiteral("javascript:alert(1)")));
        QVERIFY(!XWelcomeView::OpenLink(QStringLiteral("mailto:a@b.c")));
        QVERIFY(!XWelcomeView::OpenLink(QString()));
        // The scheme is accepted in capitals too. The count then goes from 2 to 3, which also
        // shows that the refused calls above opened nothing.
        QVERIFY(XWelcomeView::OpenLink(QStringLiteral("HTTP://example.org/x")));
        QCOMPARE(catcher_.opened.size(), 3);
        QCOMPARE(view->GetTitle(), QStringLiteral("欢迎"));
        // The picture goes to the current directory under a fixed name, so the run on the second
        // database overwrites that of the first.
        QVERIFY(view->grab().save(QDir::current().filePath(QStringLiteral("welcome_view.png"))));
    }

private:
    Store store_;
    XTestDatabase db_;
    // Declared before the server, and so destroyed after it: the directory exists as long as the
    // server that was started on it.
    QTemporaryDir cloudDir_;
    XTestCloudServer server_;
    std::unique_ptr<qav::core::XNetwork> network_;
    XUrlCatcher catcher_;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (Store store : {Store::Sqlite, Store::MySql}) {
        TstXWelcomeView test(store);
        // Adds up the failures of both runs, so the exit code is zero only when the tests pass on
        // both databases.
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}

#include "tst_x_welcome_view.moc"
