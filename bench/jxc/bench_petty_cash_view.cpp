// The petty cash view on SQLite with 50 users, 500 records and 5,000 lines and with ten times as
// many (500 users, 5,000 records, 50,000 lines; every line also in a written-off application of
// its holder): opening time and the statements of the opening at both sizes. Prints the figures
// and the ratio of the two openings (limit 12); never fails on them. Run under an X display or
// with QT_QPA_PLATFORM=offscreen.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "ui/view/jxc/x_petty_cash_view.h"
#include "x_application.h"
#include "x_bench_quick.h"
#include "x_test_database.h"
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

using qav::core::XInfo;

namespace {

// Seeded rows, the enterprise object in main and the view all use this id; they have to agree for
// the view to be opened on the seeded records.
const QString ENTERPRISE = QStringLiteral("e1");

// Counts i seconds from the start of 2026: Time(34) is 2026-01-01 00:00:34. Seed passes the
// running number of the record, so a later record also has a later time.
QString Time(int i)
{
    return QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// `users` users with ten records each, ten lines a record; record k of a user is matched by a
// written-off application of that user holding the same lines. Plain multi-row inserts.
bool Seed(const qav::test::XTestDatabase& db, int users)
{
    // The whole seeding is one transaction, which saves a commit for each of the four inserts a
    // user takes.
    db.Exec(QStringLiteral("BEGIN"));
    for (int u = 0; u < users; ++u) {
        const QString user = qav::core::XBaseEntity::GetNewId();
        // The user's number fills %4 in two places: user 7 is named user7 and has the phone 137.
        // The row id is a new one, which the records and applications below refer to.
        if (!db.Exec(QStringLiteral("INSERT INTO tb_users (id, createtime, enterprise_id, name, phone) VALUES "
                                    "('%1','%2','%3','user%4','13%4')")
                         .arg(user, Time(u), ENTERPRISE)
                         .arg(u)))
            return false;
        QStringList records, applications, lines;
        for (int r = 0; r < 10; ++r) {
            const QString record = qav::core::XBaseEntity::GetNewId();
            const QString application = qav::core::XBaseEntity::GetNewId();
            // Records with an odd r carry a real submit time and the even ones keep the 1970 date,
            // so five of a user's ten records are submitted. For user 3, record 5 gets Time(35).
            const QString submit = r % 2 ? Time(u * 10 + r) : QStringLiteral("1970-01-01 00:00:00");
            records << QStringLiteral("('%1','%2','%3','%4','','%5')").arg(record, Time(u * 10 + r), ENTERPRISE, user, submit);
            // The holder's id fills %4 twice, as apply_users_id and as wo_users_id. %2 also stands
            // twice, so the use time equals the creation time, while both submit times keep the
            // 1970 date.
            applications << QStringLiteral("('%1','%2','a','%3','%4','Null|*&Null','Null|*&Null','%4',"
                                           "'1970-01-01 00:00:00','1970-01-01 00:00:00','%2',178,'FY','','')")
                                .arg(application, Time(u * 10 + r), ENTERPRISE, user);
            // A line points both ways: apply_cost_id names the application and petty_cash_id the
            // record, which is how the two are matched. %5 fills the money and the write-off
            // money, so a line is written off in full. Line l = 2 has 300 in both and the number
            // 3; the ten lines of a record add up to 5,500.
            for (int l = 0; l < 10; ++l)
                lines << QStringLiteral("('%1','%2','%3','%4','Null|*&Null',1,'Null|*&Null',%5,'%6','%7',1,'p',%5)")
                             .arg(qav::core::XBaseEntity::GetNewId(), Time(u * 10 + r), ENTERPRISE, application)
                             .arg(100 * (l + 1))
                             .arg(l + 1)
                             .arg(record);
        }
        // The lists hold one user's rows, so a statement stays at 10 or 100 rows however many
        // users are seeded. The first failing insert ends the seeding with false.
        if (!db.Exec(QStringLiteral("INSERT INTO tb_petty_cash (id, createtime, enterprise_id, users_id, remark, "
                                    "submit_time) VALUES ")
                     + records.join(QLatin1Char(',')))
            || !db.Exec(QStringLiteral("INSERT INTO tb_apply_cost (id, createtime, name, enterprise_id, apply_users_id, "
                                       "project_id, engineering_id, wo_users_id, submit_time, wo_submit_time, use_time, "
                                       "process_status, number, reason, remark) VALUES ")
                        + applications.join(QLatin1Char(',')))
            || !db.Exec(QStringLiteral("INSERT INTO tb_apply_cost_item (id, createtime, enterprise_id, apply_cost_id, "
                                       "material_id, amound, unit_id, money_int64, number, petty_cash_id, is_petty_cash, "
                                       "payment_id, write_off_money_int64) VALUES ")
                        + lines.join(QLatin1Char(','))))
            return false;
    }
    return db.Exec(QStringLiteral("COMMIT"));
}

// One opening's results. main compares the times and the statement counts of the two sizes; the
// row count is printed to show how much the table held.
struct Figures {
    qint64 openMs = 0;
    int statements = 0;
    int rows = 0;
};

Figures Measure()
{
    Figures figures;
    qav::ui::view::XPettyCashView view(nullptr);
    view.SetEnterpriseId(ENTERPRISE);
    XInfo info;
    // Counting and timing begin only once the view exists and knows its enterprise, so
    // construction is left out.
    qav::test::XStatementCounter statements;
    QElapsedTimer timer;
    timer.start();
    view.InitUiAndData(info);
    // The time and the count are stored before the rows are read, so nothing done for the report
    // can add to them.
    figures.openMs = timer.elapsed();
    figures.statements = statements.GetCount();
    figures.rows = view.GetTable()->GetTableWidget()->GetRowList().size();
    // Without a running event loop, deleteLater objects wait for this call. It clears them before
    // the next size is seeded and measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the variable while QApplication is constructed, so setting it later would have no
    // effect.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    qav::entity::customer::XEnterpriseEntity enterprise;
    enterprise.SetId(ENTERPRISE);
    // The global borrows the local enterprise object and is set back to null before main returns.
    qav::X_APPLICATION.enterprise = &enterprise;
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_petty_cash_view"),
                 {"XApplyCostEntity", "XApplyCostItemEntity", "XUsersEntity", "XPettyCashEntity", "XUiConfigEntity"},
                 &why)) {
        std::printf("database: %s\n", qPrintable(why));
        return 1;
    }
    Figures figures[2];
    // The counts are users; records are ten times and lines a hundred times as many. 50 users
    // therefore mean 500 records and 5,000 lines, as the printed figures work out.
    const int users[2] = {qav::bench::Sized(50, 5), qav::bench::Sized(500, 10)};
    for (int c = 0; c < 2; ++c) {
        // Clearing before each seeding keeps the sizes apart; otherwise the second opening would
        // also show the users of the first.
        if (!db.Reset(&why) || !Seed(db, users[c])) {
            std::printf("seeding %d users failed: %s\n", users[c], qPrintable(why));
            return 1;
        }
        figures[c] = Measure();
        std::printf("petty cash: %d users, %d records, %d lines: open %lld ms, %d statements, %d rows\n", users[c],
                    10 * users[c], 100 * users[c], figures[c].openMs, figures[c].statements, figures[c].rows);
    }
    // Equal counts mean that the opening does not send extra statements for further users or
    // records. A difference is only reported and leaves the exit code at 0.
    std::printf("statements at both sizes: %d and %d (%s)\n", figures[0].statements, figures[1].statements,
                figures[0].statements == figures[1].statements ? "the same" : "different");
    // With ten times the lines, an opening that grows in step with the data comes out near 10: 80
    // ms and 800 ms print 10.00. A small opening of 0 ms prints 0.00.
    std::printf("opening at %d lines / at %d = %.2f (limit 12)\n", 100 * users[1], 100 * users[0],
                figures[0].openMs > 0 ? double(figures[1].openMs) / double(figures[0].openMs) : 0.0);
    qav::X_APPLICATION.enterprise = nullptr;
    return 0;
}
