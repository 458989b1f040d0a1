// Opens the user log view over 100,000 records of 50 users on SQLite and turns its pages: the
// statements of opening and of each page change (asserted: the read ahead and its users once; a
// page change the id and count statements plus one read of its missing rows), and the times
// (printed against the wanted 200 ms).
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/ui/x_users_log_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "ui/view/basics/x_record_page_cache.h"
#include "ui/view/basics/x_user_log_view.h"
#include "x_bench_quick.h"
#include "x_test_database.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using qav::core::XInfo;

namespace {

// Both sizes stay above READ_AHEAD, because the run needs pages that lie beyond the records read
// ahead.
const int RECORDS = qav::bench::Sized(100000, 1500);
const int USERS = 50;
// This number is written to the configuration, expected as the cached record count and used to
// work out which pages are cached, so all three must keep using the constant. Authors repeat every
// 50 records, so any 500 consecutive records hold each user ten times, which is why opening is
// expected to cache all 50.
const int READ_AHEAD = 500;
const QString ENTERPRISE = QStringLiteral("e1");

// Saves the users first, since the records need their ids, then the records, all under one
// transaction guard. Returns the ids in creation order. An empty list means failure, and each
// failing path leaves before or at the commit.
QStringList Seed()
{
    QStringList users;
    qav::core::XTransactionGuard guard;
    for (int i = 0; i < USERS; ++i) {
        // The number is padded to four digits, so user 7 gets 13800000007 and all users have
        // distinct values of the same length.
        qav::entity::basics::XUsersEntity user(ENTERPRISE, QStringLiteral("login%1").arg(i), QString(),
                                               QStringLiteral("1380000%1").arg(i, 4, 10, QLatin1Char('0')),
                                               QStringLiteral("user %1").arg(i));
        XInfo info;
        if (!qav::service::basics::XUsersService::GetService().Save(&user, false, info)) {
            std::fprintf(stderr, "seeding failed: %s\n", qPrintable(info.GetInfo()));
            return {};
        }
        users << user.GetId();
    }
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
    auto& logs = qav::service::ui::XUsersLogService::GetService();
    for (int n = 0; n < RECORDS; ++n) {
        // Authors rotate: records 0, 50 and 100 belong to the first user, and at full size each
        // user ends up with 2,000 records.
        qav::entity::ui::XUsersLogEntity record(ENTERPRISE, users.at(n % USERS), QStringLiteral("name"), 1,
                                                QStringLiteral("saved record %1").arg(n));
        // One second between records gives each a distinct time, so ordering by creation time has
        // no ties.
        record.SetCreatetime(start.addSecs(n));
        XInfo info;
        if (!logs.Save(&record, false, info)) {
            std::fprintf(stderr, "seeding failed: %s\n", qPrintable(info.GetInfo()));
            return {};
        }
    }
    if (!guard.Commit()) {
        std::fprintf(stderr, "seeding failed: the records were not committed\n");
        return {};
    }
    return users;
}

// One measured page change. The count and ms cover Paging() alone; readMs comes from a separate
// query afterwards and is in neither.
struct Turn {
    int page;
    int statements;
    double ms;
    double readMs; // the id and count statements of the same page, timed alone
};

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come before
    // it. It lets the run work without a display.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared before the database so that it is destroyed after it: the directory is removed only
    // once db is gone.
    QTemporaryDir root;
    qav::core::XDataRoot::SetPath(root.path());
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_user_log_view"), {"XUsersEntity", "XUsersLogEntity"},
                 &why)) {
        std::fprintf(stderr, "database: %s\n", qPrintable(why));
        return 1;
    }
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    const QStringList users = Seed();
    if (users.isEmpty())
        return 1;
    // Must be set before the view opens, and stays outside the counted block so that it does not
    // add to the statements of opening.
    qav::service::ui::XUiConfigService::GetService().SetVal(500, READ_AHEAD);

    qav::ui::view::XUserLogView view(users.first(), nullptr);
    view.SetEnterpriseId(ENTERPRISE);
    view.SetUsersId(users.first());
    view.resize(1200, 800);
    int openStatements = 0;
    double openMs = 0;
    {
        // The counter starts after seeding and ends with this block. The time is read before the
        // count, so reading the count is not timed.
        qav::test::XStatementCounter counter;
        QElapsedTimer clock;
        clock.start();
        XInfo info;
        view.InitUiAndData(info);
        openMs = clock.nsecsElapsed() / 1e6;
        openStatements = counter.GetCount();
    }
    // Shown only after the measurement, so the opening time excludes the work of showing the
    // window.
    view.show();
    const int openRecords = view.GetCache()->GetRecordCount();
    const int openUsers = view.GetCache()->GetUserCount();
    bool ok = openStatements == 4 && openRecords == READ_AHEAD && openUsers == USERS;
    auto* table = view.GetTable();
    const int perPage = table->GetPage().GetNumPerPage();
    // Rounds up so that a partly filled last page counts: 1,500 records at 40 rows give 1539 / 40
    // = 38 pages.
    const int lastPage = (RECORDS + perPage - 1) / perPage;
    // Rounds down, as only pages wholly inside the read ahead are free of a further read: at 30
    // rows, 500 / 30 = 16, and page 17 would be partly missing.
    const int cachedPages = READ_AHEAD / perPage;
    QList<Turn> turns;
    // The order matters. It visits both sides of the read ahead's edge, jumps to the middle and
    // the end, returns to a cached page, and finally repeats the middle page, which by then must
    // come from the cache.
    for (int page : {2, cachedPages, cachedPages + 1, lastPage / 2, lastPage - 1, lastPage, 3, lastPage / 2}) {
        table->GetPage().SetPageNum(page);
        qav::test::XStatementCounter counter;
        QElapsedTimer clock;
        clock.start();
        view.Paging();
        const double ms = clock.nsecsElapsed() / 1e6;
        const int statements = counter.GetCount();
        // FindId gets local objects rather than the table's own, and runs after the statement
        // count was taken, so it affects neither the view's page nor the count.
        qav::core::XQueryObject query = table->GetQueryObject();
        qav::core::XPage copy = table->GetPage();
        clock.restart();
        qav::service::ui::XUsersLogService::GetService().FindId(query, copy);
        turns << Turn{page, statements, ms, clock.nsecsElapsed() / 1e6};
    }
    QList<int> seen;
    double worst = 0;
    std::printf("user log view, %d records of %d users, SQLite, %d read ahead, %d rows a page\n", RECORDS, USERS,
                READ_AHEAD, perPage);
    std::printf("  open: %d statements (4 wanted: read ahead, its users, page ids, count), %.1f ms, "
                "%d records and %d users cached\n",
                openStatements, openMs, openRecords, openUsers);
    for (const Turn& turn : turns) {
        // A page is noted in `seen` only after this test, so its first visit beyond the read ahead
        // expects 3 statements and a repeat expects 2.
        const bool cached = turn.page <= cachedPages || seen.contains(turn.page);
        const int wanted = cached ? 2 : 3;
        ok = ok && turn.statements == wanted;
        worst = std::max(worst, turn.ms);
        seen << turn.page;
        std::printf("  page %5d (%s): %d statements (%d wanted), %.1f ms (ids and count alone %.1f ms)\n",
                    turn.page, cached ? "cached" : "missing", turn.statements, wanted, turn.ms, turn.readMs);
    }
    std::printf("  slowest page change %.1f ms (under 200 ms wanted)\n", worst);
    std::printf("  statements %s\n", ok ? "as wanted" : "NOT as wanted");
    // Only the statement counts and cache sizes decide the exit code. Times depend on the machine
    // and are just printed.
    return ok ? 0 : 1;
}
