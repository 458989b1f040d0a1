// The user log and user messages views on SQLite and MariaDB, in real windows: who sees which
// records (also filtered), the level, type and sender texts, and pages that read only the records
// they lack, counted statement by statement.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_message_entity.h"
#include "api_cpp/entity/ui/x_users_log_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_users_message_service.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "ui/view/basics/x_record_page_cache.h"
#include "ui/view/basics/x_user_log_view.h"
#include "ui/view/basics/x_users_message_view.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::view::XUserLogView;
using qav::ui::view::XUsersMessageView;

namespace {

// Every view is opened for this enterprise, and most records are written under it; a record kept
// under "e2" stands for a foreign one that must stay hidden.
const QString ENTERPRISE = QStringLiteral("e1");
// A fixed start instead of the current time keeps the order by creation time the same in every
// run.
const QDateTime T0(QDate(2026, 3, 1), QTime(8, 0, 0));

// Takes over `entity`: the id is copied out before the delete, so callers pass a fresh object and
// go on with the id alone. A refused save gives an empty id and no test failure of its own.
template <typename Service, typename Entity>
QString Keep(Service& service, Entity* entity)
{
    XInfo info;
    const bool ok = service.Save(entity, false, info);
    const QString id = ok ? entity->GetId() : QString();
    delete entity;
    return id;
}

// The login name is built from the phone, so users with different phones also differ in login:
// "13800000001" gives "login_13800000001".
QString KeepUser(const QString& name, const QString& phone)
{
    return Keep(qav::service::basics::XUsersService::GetService(),
                new qav::entity::basics::XUsersEntity(ENTERPRISE, "login_" + phone, QString(), phone, name));
}

// Log record `n` is `n` minutes after T0, so that larger numbers are newer.
void KeepLog(const QString& enterprise, const QString& user, int level, const QString& content, int n)
{
    // Each record is given "old name" as its user name, while whoSeesWhichRecords expects "Bo" and
    // "Admin" in the table. A view that showed the name kept in the record, and not the user's
    // present one, would fail there.
    auto* record = new qav::entity::ui::XUsersLogEntity(enterprise, user, QStringLiteral("old name"), level, content);
    // Set before the save, because the expected order of rows rests on these times: n = 3 is
    // stored as 08:03 and comes above n = 2.
    record->SetCreatetime(T0.addSecs(60 * n));
    Keep(qav::service::ui::XUsersLogService::GetService(), record);
}

// The cells of the table's rows, each row as its label and its cell texts.
QList<QStringList> Rows(XEnhanceTableWidget* table)
{
    QList<QStringList> rows;
    for (auto* row : table->GetTableWidget()->GetRowList()) {
        QStringList cells{row->GetNum()};
        for (const auto* unit : row->GetUnitList())
            cells << unit->GetValue().toString();
        rows << cells;
    }
    return rows;
}

// Index 0 of a row from Rows() is its label, so table column 0 is found at index 1. A row that is
// too short gives an empty text, because value() checks the range.
QStringList Column(XEnhanceTableWidget* table, int column)
{
    QStringList cells;
    for (const QStringList& row : Rows(table))
        cells << row.value(column + 1);
    return cells;
}

// Owns one view in a shown window for the length of a test. Since the destructor deletes the view,
// pointers taken from it, such as its table, must not be used after the Hosted object is gone.
template <typename View>
struct Hosted {
    View* view;
    // `usersId` is the viewer; the remaining arguments go to the view's own constructor.
    // Hosted<XUserLogView>(b, a, nullptr) builds XUserLogView(a, nullptr) and then makes b the
    // viewer.
    template <typename... Args>
    Hosted(const QString& usersId, Args&&... args) : view(new View(std::forward<Args>(args)...))
    {
        // Enterprise and viewer are set before InitUiAndData, so that they are in place when the
        // view first reads its records.
        view->SetEnterpriseId(ENTERPRISE);
        view->SetUsersId(usersId);
        view->resize(1000, 700);
        XInfo info;
        QVERIFY(view->InitUiAndData(info));
        view->show();
        // Typed keys and grabbed screenshots need a window that is really on the screen, so the
        // constructor waits for it.
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    ~Hosted() { delete view; }
};

using qav::test::ScreenshotPath;

} // namespace

// One object tests one database type, and main runs two of them. QTest calls initTestCase once,
// init before each test function and each data row, and cleanupTestCase at the end.
class TestLogViews : public QObject
{
    Q_OBJECT
public:
    explicit TestLogViews(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        // Fixed before any view is built, because some checks compare the shown text with literal
        // Chinese words and not only with XLanguage::Tr.
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("log_views"), {"XUsersEntity", "XUsersLogEntity", "XUsersMessageEntity"},
                          &why),
                 qPrintable(why));
    }
    void init()
    {
        QString why;
        // Runs before each data row too, so the rows of whoSeesWhichRecords can keep the same two
        // phones and count on seeing only their own records.
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // Sets the read-ahead to 60 records for every test; readAheadBelowOneReadsOnlyThePage
        // changes it to -1, and without this line that value would stay for whatever runs next.
        qav::service::ui::XUiConfigService::GetService().SetVal(500, 60);
    }
    void cleanupTestCase() { db_.Close(); }

    void whoSeesWhichRecords_data();
    void whoSeesWhichRecords();
    void levelTexts();
    void messageTypesAndSenders();
    void pagesReadOnlyWhatTheyLack();
    void readAheadBelowOneReadsOnlyThePage();

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

void TestLogViews::whoSeesWhichRecords_data()
{
    QTest::addColumn<bool>("administrator");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("contents");
    // Expected contents are listed newest first: minute 3, minute 2, minute 1.
    QTest::newRow("administrator") << true << QString() << QStringList{"b saved 50%", "a saved", "b saved"};
    // The filter finds its text anywhere in the content, so "b saved" also finds "b saved 50%".
    QTest::newRow("administrator, filtered") << true << QStringLiteral("b saved") << QStringList{"b saved 50%", "b saved"};
    QTest::newRow("other user") << false << QString() << QStringList{"b saved 50%", "b saved"};
    QTest::newRow("other user, filtered") << false << QStringLiteral("50%") << QStringList{"b saved 50%"};
    // A typed "%" has to be taken literally. Passed on as an SQL wildcard it would match "b saved"
    // as well, and two rows would show.
    QTest::newRow("other user, wildcard only") << false << QStringLiteral("%") << QStringList{"b saved 50%"};
}

// The administrator sees every record of the enterprise, another user only his own, also filtered;
// records of another enterprise never show.
void TestLogViews::whoSeesWhichRecords()
{
    QFETCH(bool, administrator);
    QFETCH(QString, filter);
    QFETCH(QStringList, contents);
    const QString a = KeepUser(QStringLiteral("Admin"), QStringLiteral("13800000001"));
    const QString b = KeepUser(QStringLiteral("Bo"), QStringLiteral("13800000002"));
    KeepLog(ENTERPRISE, b, 1, QStringLiteral("b saved"), 1);
    KeepLog(ENTERPRISE, a, 1, QStringLiteral("a saved"), 2);
    KeepLog(ENTERPRISE, b, 1, QStringLiteral("b saved 50%"), 3);
    // This record belongs to b and is the newest of all, so it would head the list in both
    // unfiltered cases if the view did not keep to its enterprise.
    KeepLog(QStringLiteral("e2"), b, 1, QStringLiteral("b saved elsewhere"), 4);
    // The view is given `a` as its first argument in both cases; only the viewer differs, which is
    // what decides between all records and his own.
    Hosted<XUserLogView> hosted(administrator ? a : b, a, nullptr);
    XEnhanceTableWidget* table = hosted.view->GetTable();
    QCOMPARE(hosted.view->GetTitle(), XLanguage::Tr(403));
    if (!filter.isEmpty()) {
        auto* edit = table->findChild<QLineEdit*>();
        QVERIFY(edit);
        // The filter is typed key by key without Enter, and the table is compared straight
        // afterwards, so the rows must already be filtered when the last key has been handled.
        QTest::keyClicks(edit, filter);
    }
    QCOMPARE(Column(table, 3), contents);
    if (administrator && filter.isEmpty()) {
        // The names follow the records of minutes 3, 2 and 1. Only the unfiltered administrator
        // case has records of both users, so names and screenshot are checked there.
        QCOMPARE(Column(table, 0), (QStringList{"Bo", "Admin", "Bo"}));
        QVERIFY(hosted.view->grab().save(ScreenshotPath(QStringLiteral("user_log_view.png"))));
    }
}

// Levels 1 and 2 have texts of their own; every other level shows "log".
void TestLogViews::levelTexts()
{
    const QString a = KeepUser(QStringLiteral("Admin"), QStringLiteral("13800000001"));
    // The level also serves as the minute, so the rows come out as levels 3, 2, 1, 0. The expected
    // texts are therefore 402 for level 3, 181 for level 2, 92 for level 1 and 402 for level 0.
    for (int level = 0; level <= 3; ++level)
        KeepLog(ENTERPRISE, a, level, QString::number(level), level);
    Hosted<XUserLogView> hosted(a, a, nullptr);
    QCOMPARE(Column(hosted.view->GetTable(), 1),
             (QStringList{XLanguage::Tr(402), XLanguage::Tr(181), XLanguage::Tr(92), XLanguage::Tr(402)}));
    QCOMPARE(Column(hosted.view->GetTable(), 1).first(), QStringLiteral("日志"));
}

// Type 0 shows "system message" as type and as sender; a known sender shows name and phone; only
// messages addressed to the viewer show.
void TestLogViews::messageTypesAndSenders()
{
    const QString me = KeepUser(QStringLiteral("Me"), QStringLiteral("13800000001"));
    const QString li = KeepUser(QStringLiteral("Li"), QStringLiteral("13800000002"));
    auto& messages = qav::service::basics::XUsersMessageService::GetService();
    // Stores a message `n` minutes after T0; Keep frees it, so nothing of it is held here but the
    // row in the database.
    auto keep = [&](const QString& title, const QString& sender, const QString& to, int type, int n) {
        auto* message = new qav::entity::basics::XUsersMessageEntity(title, title + " text", sender, to, type);
        message->SetCreatetime(T0.addSecs(60 * n));
        Keep(messages, message);
    };
    keep(QStringLiteral("welcome"), qav::core::NULL_STRING, me, 0, 1);
    keep(QStringLiteral("hello"), li, me, 1, 2);
    // The newest message, sent by the viewer himself: being its sender must not be enough to show
    // it.
    keep(QStringLiteral("not mine"), me, li, 1, 3);
    Hosted<XUsersMessageView> hosted(me, nullptr);
    XEnhanceTableWidget* table = hosted.view->GetTable();
    QCOMPARE(hosted.view->GetTitle(), XLanguage::Tr(285) + XLanguage::Tr(65));
    // "hello" is a minute newer than "welcome", so in each of the three column checks the first
    // value belongs to the message from Li.
    QCOMPARE(Column(table, 1), (QStringList{"hello", "welcome"}));
    QCOMPARE(Column(table, 0), (QStringList{XLanguage::Tr(1350), QStringLiteral("系统消息")}));
    QCOMPARE(Column(table, 2), (QStringList{QStringLiteral("Li(13800000002)"), QStringLiteral("系统消息")}));
    QVERIFY(hosted.view->grab().save(ScreenshotPath(QStringLiteral("users_message_view.png"))));
}

// With 60 records read ahead and 20 a page, pages 1 to 3 cost the id and count statements only,
// page 4 reads just its missing records, a page seen before reads nothing; labels go on from page
// to page; every user is read once.
void TestLogViews::pagesReadOnlyWhatTheyLack()
{
    QList<QString> users;
    for (int i = 0; i < 5; ++i)
        users << KeepUser(QStringLiteral("U%1").arg(i), QStringLiteral("1380000000%1").arg(i));
    // Record n belongs to user n % 5, so the 60 newest records, 69 down to 10, already name all
    // five users. No later page then needs to read a user.
    for (int n = 0; n < 70; ++n)
        KeepLog(ENTERPRISE, users.at(n % 5), 1, QStringLiteral("record %1").arg(n), n);
    // Declared outside the block so that the view outlives the counter, which covers the opening
    // of the view alone.
    std::unique_ptr<Hosted<XUserLogView>> hosted;
    {
        qav::test::XStatementCounter counter;
        // The first user is both viewer and administrator, so all 70 records are in reach and not
        // just his 14.
        hosted = std::make_unique<Hosted<XUserLogView>>(users.first(), users.first(), nullptr);
        // The read ahead, its users, then the first page's ids and count.
        QCOMPARE(counter.GetCount(), 4);
    }
    XUserLogView* view = hosted->view;
    XEnhanceTableWidget* table = view->GetTable();
    QCOMPARE(view->GetCache()->GetRecordCount(), 60);
    QCOMPARE(view->GetCache()->GetUserCount(), 5);
    QCOMPARE(Rows(table).first().value(0), QStringLiteral("1"));
    QCOMPARE(Column(table, 3).first(), QStringLiteral("record 69"));
    // The page number is set before the counter exists, so only the statements of Paging() are
    // counted.
    auto visit = [&](int page) {
        table->GetPage().SetPageNum(page);
        qav::test::XStatementCounter counter;
        view->Paging();
        return counter.GetStatements();
    };
    QCOMPARE(visit(2).size(), 2);
    // Page 2 holds rows 21 to 40. With 69 as the newest record, row 21 is record 69 - 20 = 49.
    QCOMPARE(Rows(table).first().value(0), QStringLiteral("21"));
    QCOMPARE(Column(table, 3).first(), QStringLiteral("record 49"));
    // Page 3 ends at row 60, the last record read ahead, so it still needs no record read.
    QCOMPARE(visit(3).size(), 2);
    // Page 4 holds rows 61 to 70, none of them read ahead. One statement more than before fetches
    // these ten records, which takes the cache from 60 to 70; their users are known, so no fourth
    // statement follows.
    const QStringList fourth = visit(4);
    QCOMPARE(fourth.size(), 3);
    QCOMPARE(view->GetCache()->GetRecordCount(), 70);
    QCOMPARE(Column(table, 3), (QStringList{"record 9", "record 8", "record 7", "record 6", "record 5", "record 4",
                                             "record 3", "record 2", "record 1", "record 0"}));
    QCOMPARE(Rows(table).first().value(0), QStringLiteral("61"));
    QCOMPARE(visit(2).size(), 2);
    QCOMPARE(view->GetCache()->GetUserCount(), 5);
    // The enterprise's pages come in creation order from an index, not from a sort of every record.
    const QString index = QStringLiteral("idx_tb_users_log_enterprise_id_createtime");
    // information_schema.statistics has one row for each column of an index, so the index on two
    // columns counts 2; sqlite_master has one row for the whole index, so it counts 1.
    if (db_.GetIsMySql())
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM information_schema.statistics WHERE table_schema = DATABASE() "
                            "AND table_name = 'tb_users_log' AND index_name = '" + index + "'")
                     .toInt(),
                 2);
    else
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = '" + index + "'").toInt(),
                 1);
}

// A read-ahead setting below 1 reads no records ahead (a limit of -1 would read them all): the
// view opens with the first page alone.
void TestLogViews::readAheadBelowOneReadsOnlyThePage()
{
    const QString a = KeepUser(QStringLiteral("Admin"), QStringLiteral("13800000001"));
    for (int n = 0; n < 30; ++n)
        KeepLog(ENTERPRISE, a, 1, QStringLiteral("record %1").arg(n), n);
    // Has to come before the view is built, since the reading ahead happens while it opens.
    qav::service::ui::XUiConfigService::GetService().SetVal(500, -1);
    Hosted<XUserLogView> hosted(a, a, nullptr);
    // One page of 20 is held although 30 records exist; the total of 30 must come from counting
    // and not from the records held.
    QCOMPARE(hosted.view->GetCache()->GetRecordCount(), 20);
    QCOMPARE(Rows(hosted.view->GetTable()).size(), 20);
    QCOMPARE(hosted.view->GetTable()->GetPage().GetTotalCount(), 30);
}

int main(int argc, char** argv)
{
    // Set before QApplication is built, because Qt's xcb platform plugin reads it while starting;
    // "none" runs the windows without its OpenGL integration.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        // The block destroys the SQLite test object before the MariaDB one is built. The failures
        // of both runs are added up, so the program returns 0 only if neither had one.
        TestLogViews sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestLogViews mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_log_views.moc"
