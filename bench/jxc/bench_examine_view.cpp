// The approval inbox on SQLite with 1,000 and with 10,000 examine records per document kind and
// 100 open review flows per kind: the statements and the time of opening it (tables, first pages,
// pending rows) at both sizes, their ratio, and the time of one decision. Prints the figures; never
// fails on them, but fails (exit 1) when the decision it timed was not stored. Run under an X display
// or with QT_QPA_PLATFORM=offscreen.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/view/jxc/x_examine_view.h"
#include "x_application.h"
#include "x_bench_check.h"
#include "x_bench_quick.h"
#include "x_test_database.h"
#include "x_modal_answers.h"
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>

using qav::core::XInfo;

namespace {

// These ids tie the seeded rows to the application globals set in main and to the ids given to the
// view. A row seeded under another id would not belong to the enterprise or user the view is
// opened for.
const QString ENTERPRISE = QStringLiteral("e1");
const QString USER = QStringLiteral("u1");
// The number of waiting documents per kind is the same at both sizes. Only the decided records
// grow between the two runs, so the ratio printed at the end shows what old records cost the
// opening.
const int PENDING = 100;

// Gives the time i seconds after the start of 2026, so Time(3661) is 2026-01-01 01:01:01. The
// fields have a fixed width, so sorting the texts also sorts the times.
QString Time(int i)
{
    return QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Inserts `rows` into `table` in chunks of 250.
bool Insert(const qav::test::XTestDatabase& db, const QString& table, const QString& columns, const QStringList& rows)
{
    // The last chunk may be shorter, since mid stops at the end of the list: 1,100 rows make four
    // statements of 250 and one of 100. An empty list runs no statement and counts as success.
    for (int start = 0; start < rows.size(); start += 250)
        if (!db.Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns)
                     + rows.mid(start, 250).join(QLatin1Char(','))))
            return false;
    return true;
}

// Per kind `count` decided documents with one examine record each, and PENDING waiting documents
// with an open review flow of the user each (the set-up is not measured).
bool Seed(const qav::test::XTestDatabase& db, int count)
{
    // One transaction spans all five kinds, which spares SQLite a commit for every chunk.
    db.Exec(QStringLiteral("BEGIN"));
    const QString documentColumns = QStringLiteral("id, createtime, enterprise_id, process_status, submit_time");
    // table, decided status, waiting status, examine source type, review task type
    struct Kind {
        QString table;
        int decided;
        int waiting;
        int sourceType;
        int taskType;
    };
    // tb_apply_cost stands here twice, with different status pairs, source types and task types.
    // Two kinds therefore share that table, and at 1,000 records per kind it receives 2 x 1,100
    // rows. The source type and the task type are separate numberings: tb_in_storage has 2 and 1.
    const Kind kinds[5] = {{"tb_apply_cost", 18, 2, 0, 0},
                           {"tb_in_storage", 3, 1, 2, 1},
                           {"tb_out_storage", 3, 1, 3, 2},
                           {"tb_apply_cost", 178, 50, 4, 3},
                           {"tb_jxc_order", 3, 1, 1, 4}};
    for (const Kind& kind : kinds) {
        QStringList documents, records, flows;
        // The waiting documents come last and so have the latest times. With count 1,000,
        // documents 0 to 999 are decided and 1,000 to 1,099 are waiting.
        for (int i = 0; i < count + PENDING; ++i) {
            const QString id = qav::core::XBaseEntity::GetNewId();
            const bool waiting = i >= count;
            // The first arg call fills %1 to %3 at once, and the next one takes %4, the lowest
            // placeholder left. %2 stands twice, so a document is submitted at the second it was
            // created.
            documents << QStringLiteral("('%1','%2','%3',%4,'%2')")
                             .arg(id, Time(i), ENTERPRISE)
                             .arg(waiting ? kind.waiting : kind.decided);
            // A document gets either a flow or an examine record, not both. The flow names its
            // document in the params column and keeps the 1970 date as its completion time, which
            // marks it as open here; the record names its document in source_id.
            if (waiting)
                flows << QStringLiteral("('%1','%2','%3','%4','%5','1970-01-01 00:00:00',%6)")
                             .arg(qav::core::XBaseEntity::GetNewId(), Time(i), ENTERPRISE, USER, id)
                             .arg(kind.taskType);
            else
                records << QStringLiteral("('%1','%2','%3','%4',%5,'%6',4,0)")
                               .arg(qav::core::XBaseEntity::GetNewId(), Time(i), ENTERPRISE, id)
                               .arg(kind.sourceType)
                               .arg(USER);
        }
        if (!Insert(db, kind.table, documentColumns, documents)
            || !Insert(db, QStringLiteral("tb_examine"),
                       QStringLiteral("id, createtime, enterprise_id, source_id, source_type, users_id, examine_status, "
                                      "is_use_auth"),
                       records)
            || !Insert(db, QStringLiteral("tb_task_flow"),
                       QStringLiteral("id, createtime, enterprise_id, users_id, params, completetime, task_type"), flows))
            return false;
    }
    return db.Exec(QStringLiteral("COMMIT"));
}

// The results of one size. main keeps one per size, because the closing line compares the two
// openings.
struct Figures {
    qint64 openMs = 0;
    int openStatements = 0;
    int pendingRows = 0;
    qint64 decisionMs = 0;
    int decisionStatements = 0;
};

Figures Measure()
{
    Figures figures;
    // The flows are loaded before the counter and the timer exist, so reading them is not part of
    // the opening figures. The list holds plain pointers that this function deletes at its end.
    QList<qav::entity::jxc::XTaskFlowEntity*> flows = qav::service::jxc::XTaskFlowService::GetService().GetAll();
    {
        // The view lives in this inner block so that it is destroyed before the flows it was
        // handed are deleted below.
        qav::ui::view::XExamineView view(nullptr);
        view.SetEnterpriseId(ENTERPRISE);
        view.SetUsersId(USER);
        view.SetClientType(2);
        XInfo info;
        QElapsedTimer timer;
        {
            // The counter has a block of its own and covers just the opening. The decision further
            // down uses a second counter that starts from zero.
            qav::test::XStatementCounter statements;
            timer.start();
            view.InitUiAndData(info);
            // The opening is measured as both steps together: building the tables with their first
            // pages, then handing over the open flows that make the pending rows.
            view.AppendTaskFlow(flows);
            figures.openMs = timer.elapsed();
            figures.openStatements = statements.GetCount();
        }
        for (int kind = 0; kind < qav::ui::view::XExamineView::KindCount; ++kind)
            figures.pendingRows += view.GetPendingList(kind).size();
        // No event loop runs here, so objects released with deleteLater would stay until somebody
        // delivers their delete events. Doing it now keeps that work out of the decision's time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // One pass of a waiting stock-in document (no further examiner is due).
        const QString id = view.GetPendingList(qav::ui::view::XExamineView::InStorage).first()->GetId();
        // The document's id is read before the decision, because the stored check needs it
        // afterwards, when the record may have left the pending list. first() needs a list that is
        // not empty; the seeded stock-in flows provide its rows.
        const QString document = view.GetPendingList(qav::ui::view::XExamineView::InStorage).first()->GetSourceId();
        // The hook must be in place before the decision. A modal box waits inside the call for an
        // answer, and with no user present the run would hang. It stays active until the end of
        // the block.
        qav::ui::custom::XModalHook::Scope hook(qav::test::ClickBoxButton(qav::core::XLanguage::Tr(15)));
        qav::test::XStatementCounter statements;
        timer.restart();
        // The operation is chosen by its translated caption, so this text must come from the same
        // language table as the view's own captions.
        view.Operation(qav::core::XLanguage::Tr(955), {id});
        figures.decisionMs = timer.elapsed();
        // Both figures are taken before CheckStored, whose own row count would otherwise be added
        // to the statements of the decision.
        figures.decisionStatements = statements.GetCount();
        // A refused decision is quick: its time counts only with the pass stored for the document.
        qav::bench::CheckStored(QStringLiteral("the decision's pass of the stock-in document"),
                                qav::bench::CountRows({QStringLiteral("XExamineEntity")},
                                                      QStringLiteral("source_id='%1' AND examine_status=%2")
                                                          .arg(document)
                                                          .arg(int(qav::core::XEE_Pass))),
                                1);
    }
    qDeleteAll(flows);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    // This has to happen before QApplication is constructed, since Qt picks its platform plugin
    // there. Without a DISPLAY it replaces a QT_QPA_PLATFORM that was already set.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without buffering each line appears at once, even when the output goes to a pipe or the run
    // ends early.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    // The language is fixed before the first Tr call, because Measure finds the box button and the
    // operation by their translated texts.
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    qav::entity::customer::XEnterpriseEntity enterprise;
    enterprise.SetId(ENTERPRISE);
    // The global only points at this local object, so the object must outlive every view. The
    // pointer is cleared again before main returns.
    qav::X_APPLICATION.enterprise = &enterprise;
    qav::entity::basics::XUsersEntity user(USER, QStringLiteral("user"));
    user.SetUPList({new qav::entity::basics::XUsersPrivilegesEntity(ENTERPRISE, USER, 812)});
    qav::X_APPLICATION.users = &user;
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_examine_view"),
                 {"XApplyCostEntity", "XApplyCostItemEntity", "XExamineEntity", "XUsersEntity", "XProjectEntity",
                  "XEngineeringEntity", "XPettyCashEntity", "XInStorageEntity", "XInStorageItemEntity",
                  "XOutStorageEntity", "XOutStorageItemEntity", "XJxcOrderEntity", "XJxcOrderItemEntity",
                  "XCustomerEntity", "XTaskFlowEntity", "XUsersPrivilegesEntity", "XUsersRoleEntity", "XRoleEntity",
                  "XRolePrivilegesEntity", "XPrivilegesParamEntity", "XUsersMessageEntity", "XUiConfigEntity"},
                 &why)) {
        std::printf("database: %s\n", qPrintable(why));
        return 1;
    }
    Figures figures[2];
    const int counts[2] = {qav::bench::Sized(1000, 20), qav::bench::Sized(10000, 40)};
    for (int c = 0; c < 2; ++c) {
        // Reset comes before the seeding in each round, so the second size is not added on top of
        // the rows of the first.
        if (!db.Reset(&why) || !Seed(db, counts[c])) {
            std::printf("seeding %d records per kind failed: %s\n", counts[c], qPrintable(why));
            return 1;
        }
        figures[c] = Measure();
        std::printf("%d examine records and %d open review flows per kind: open %lld ms, %d statements, %d pending "
                    "rows; one decision %lld ms, %d statements\n",
                    counts[c], PENDING, figures[c].openMs, figures[c].openStatements, figures[c].pendingRows,
                    figures[c].decisionMs, figures[c].decisionStatements);
    }
    // An opening of 0 ms at the small size prints 0.00 instead of dividing by zero. With 200 ms
    // and 260 ms the line shows 1.30. The limit is just printed; it does not change the exit code.
    std::printf("opening at %d / at %d = %.2f (limit 1.5); statements %d and %d (the same wanted)\n", counts[1],
                counts[0], figures[0].openMs > 0 ? double(figures[1].openMs) / figures[0].openMs : 0.0, figures[0].openStatements,
                figures[1].openStatements);
    qav::X_APPLICATION.users = nullptr;
    qav::X_APPLICATION.enterprise = nullptr;
    // The exit code comes from the checks recorded during the run, here the one on the stored
    // pass, and not from the times.
    return qav::bench::Outcome();
}
