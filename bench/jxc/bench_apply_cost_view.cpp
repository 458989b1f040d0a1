// The cost application view on SQLite with 1,000 and with 100,000 applications (four lines and two
// examine records each): opening time, and per page turn the time (the median of 20 new pages) and
// the statements for pages of 20 and 100 rows, new pages and pages already seen. A page turn is
// the paging buttons' go-to, timed up to the delivery of the events it posted, as the event loop
// would deliver them. Prints the figures; never fails on them. Run under an X display or with
// QT_QPA_PLATFORM=offscreen; QAV_BENCH_SQL prints the statements of the last new page of each size.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_paging_btn_group.h"
#include "ui/view/jxc/x_apply_cost_view.h"
#include "x_application.h"
#include "x_bench_quick.h"
#include "x_test_database.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QVector>
#include <algorithm>
#include <cstdio>

using qav::core::XInfo;

namespace {

const QString ENTERPRISE = QStringLiteral("e1");
const QString USER = QStringLiteral("u1");

QString Time(int i)
{
    return QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Applications, lines and examine records by plain multi-row inserts (the set-up is not measured).
bool Seed(const qav::test::XTestDatabase& db, int count)
{
    db.Exec(QStringLiteral("BEGIN"));
    for (int start = 0; start < count; start += 250) {
        QStringList applications, lines, records;
        for (int i = start; i < std::min(count, start + 250); ++i) {
            const QString id = qav::core::XBaseEntity::GetNewId();
            applications << QStringLiteral("('%1','%2','a%3','%4','%5','Null|*&Null','Null|*&Null','Null|*&Null',"
                                           "'1970-01-01 00:00:00','1970-01-01 00:00:00','%2',2,'FY%3','','')")
                                .arg(id, Time(i))
                                .arg(i)
                                .arg(ENTERPRISE, USER);
            for (int k = 0; k < 4; ++k)
                lines << QStringLiteral("('%1','%2','%3','%4','Null|*&Null',%5,'Null|*&Null',%6,'%7')")
                             .arg(qav::core::XBaseEntity::GetNewId(), Time(i), ENTERPRISE, id)
                             .arg(k + 1)
                             .arg(100 * (k + 1))
                             .arg(k + 1);
            for (int k = 0; k < 2; ++k)
                records << QStringLiteral("('%1','%2','%3','%4',0,'%5',4)")
                               .arg(qav::core::XBaseEntity::GetNewId(), Time(i), ENTERPRISE, id, USER);
        }
        if (!db.Exec(QStringLiteral("INSERT INTO tb_apply_cost (id, createtime, name, enterprise_id, apply_users_id, "
                                    "project_id, engineering_id, wo_users_id, submit_time, wo_submit_time, use_time, "
                                    "process_status, number, reason, remark) VALUES ")
                     + applications.join(QLatin1Char(',')))
            || !db.Exec(QStringLiteral("INSERT INTO tb_apply_cost_item (id, createtime, enterprise_id, apply_cost_id, "
                                       "material_id, amound, unit_id, money_int64, number) VALUES ")
                        + lines.join(QLatin1Char(',')))
            || !db.Exec(QStringLiteral("INSERT INTO tb_examine (id, createtime, enterprise_id, source_id, source_type, "
                                       "users_id, examine_status) VALUES ")
                        + records.join(QLatin1Char(','))))
            return false;
    }
    return db.Exec(QStringLiteral("COMMIT"));
}

struct Figures {
    qint64 openMs = 0;
    double newPageMs[2] = {0, 0};
    int newPageStatements[2] = {0, 0};
    int seenPageStatements[2] = {0, 0};
};

// A page turn as the user makes it: the page number typed into the go-to edit and its button
// clicked. The paging buttons keep the total they counted; a search or a refresh (the table's
// SendPaging by itself) counts the rows again.
void TurnTo(qav::ui::view::XApplyCostView& view, int target)
{
    qav::ui::custom::XPagingBtnGroup* paging = view.GetTable()->GetPagingBtnGroup();
    paging->GetToPageEdit()->setText(QString::number(target));
    paging->GetToPageBtn()->click();
}

// Turns 20 new pages and then 20 pages already seen, for 20 and for 100 rows a page.
Figures Measure(int count)
{
    Figures figures;
    qav::ui::view::XApplyCostView view(nullptr);
    view.SetEnterpriseId(ENTERPRISE);
    view.SetUsersId(USER);
    XInfo info;
    QElapsedTimer timer;
    timer.start();
    view.InitUiAndData(info);
    QCoreApplication::sendPostedEvents();
    figures.openMs = timer.elapsed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qav::core::XPage& page = view.GetTable()->GetPage();
    const int sizes[2] = {20, 100};
    for (int s = 0; s < 2; ++s) {
        page.SetNumPerPage(sizes[s]);
        const int pages = std::max(1, count / sizes[s]);
        QList<int> targets;
        for (int i = 0; i < qav::bench::Sized(20, 2); ++i)
            targets << 2 + (i * 7919 % std::max(1, pages - 1));
        QVector<double> turns;
        for (int target : targets) {
            qav::test::XStatementCounter statements;
            timer.restart();
            TurnTo(view, target);
            // The layout and child events of the new rows, as the event loop delivers them after the
            // click; left queued they pile up, and every further post and every destroyed widget
            // scans the whole queue, which made the figures grow with the number of pages turned.
            QCoreApplication::sendPostedEvents();
            turns << timer.nsecsElapsed() / 1e6;
            figures.newPageStatements[s] = std::max(figures.newPageStatements[s], statements.GetCount());
            // With QAV_BENCH_SQL set, the statements of the last new page of each size.
            if (target == targets.last() && !qEnvironmentVariableIsEmpty("QAV_BENCH_SQL"))
                for (const QString& statement : statements.GetStatements())
                    std::printf("    %s\n", qPrintable(statement.left(200)));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the old rows, as the event loop would
        }
        // The median turn: a shared machine's pauses do not move it.
        std::sort(turns.begin(), turns.end());
        figures.newPageMs[s] = (turns.at((turns.size() - 1) / 2) + turns.at(turns.size() / 2)) / 2;
        for (int target : targets) {
            qav::test::XStatementCounter statements;
            TurnTo(view, target);
            figures.seenPageStatements[s] = std::max(figures.seenPageStatements[s], statements.GetCount());
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    qav::entity::customer::XEnterpriseEntity enterprise;
    enterprise.SetId(ENTERPRISE);
    qav::X_APPLICATION.enterprise = &enterprise;
    qav::entity::basics::XUsersEntity user(USER, QStringLiteral("user"));
    qav::X_APPLICATION.users = &user;
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_apply_cost_view"),
                 {"XApplyCostEntity", "XApplyCostItemEntity", "XExamineEntity", "XUsersEntity", "XProjectEntity",
                  "XEngineeringEntity", "XPaymentEntity", "XPettyCashEntity", "XJxcFileEntity", "XUiConfigEntity"},
                 &why)) {
        std::printf("database: %s\n", qPrintable(why));
        return 1;
    }
    Figures figures[2];
    const int counts[2] = {qav::bench::Sized(1000, 200), qav::bench::Sized(100000, 400)};
    for (int c = 0; c < 2; ++c) {
        if (!db.Reset(&why) || !Seed(db, counts[c])) {
            std::printf("seeding %d applications failed: %s\n", counts[c], qPrintable(why));
            return 1;
        }
        figures[c] = Measure(counts[c]);
        std::printf("cost applications %d (lines %d, examine records %d): open %lld ms\n", counts[c], 4 * counts[c],
                    2 * counts[c], figures[c].openMs);
        for (int s = 0; s < 2; ++s)
            std::printf("  %d rows a page: new page %.1f ms (median), %d statements; page seen before %d statements\n",
                        s ? 100 : 20, figures[c].newPageMs[s], figures[c].newPageStatements[s],
                        figures[c].seenPageStatements[s]);
    }
    for (int s = 0; s < 2; ++s)
        std::printf("%d rows a page: page turn at %d / at %d = %.2f (limit 2)\n", s ? 100 : 20, counts[1], counts[0],
                    figures[0].newPageMs[s] > 0 ? figures[1].newPageMs[s] / figures[0].newPageMs[s] : 0.0);
    qav::X_APPLICATION.users = nullptr;
    qav::X_APPLICATION.enterprise = nullptr;
    return 0;
}
