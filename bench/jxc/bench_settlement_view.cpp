// The settlement view on SQLite with 2,000 unsettled written-off lines and 500 payments (two lines
// each), against a tenth and ten times as many: the opening's time and statements at each size, and
// the opening against the table widgets' own refresh of the same rows (copies of the cells the view
// shows, in tables of the same columns). The opening at 2,000 lines has an absolute goal (under a
// second), and 20,000 lines may take at most ten times as long as 2,000. Prints the figures; never
// fails on them. Run under an X display or with QT_QPA_PLATFORM=offscreen.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_payment_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "ui/view/jxc/x_settlement_view.h"
#include "x_application.h"
#include "x_bench_copy_rows.h"
#include "x_bench_quick.h"
#include "x_test_database.h"
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

using qav::core::XInfo;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace {

// The same two ids go into the seeded rows, the application's globals and the view. If one
// differs, the view opens on none of the seeded lines.
const QString ENTERPRISE = QStringLiteral("e1");
const QString USER = QStringLiteral("u1");

// One written-off application per ten lines; `unsettled` lines without payment, `payments`
// payments of two lines each.
bool Seed(qav::test::XTestDatabase& db, int unsettled, int payments)
{
    // Stores one application with one line and one payment as templates, then multiplies them with
    // CopyRows. What the copies do not change, such as the process status and the amounts, is the
    // same in all rows.
    qav::entity::jxc::XApplyCostEntity application(ENTERPRISE, USER, QStringLiteral("采购"), QString(), QString());
    application.SetProcessStatus(178).SetWoUsersId(USER);
    auto* line = new qav::entity::jxc::XApplyCostItemEntity(ENTERPRISE, application.GetId());
    line->SetAmound(2).SetMoneyInt64(1250).SetWriteOffMoneyInt64(2400).SetNumber(QStringLiteral("1"));
    application.AppendItem(line);
    const QString lineTemplate = line->GetId();
    qav::entity::jxc::XPaymentEntity payment(ENTERPRISE);
    payment.SetSubmitTime(qav::core::NULL_DATETIME);
    XInfo info;
    if (!application.Save(info) || !payment.Save(info)) {
        std::printf("seed: %s\n", qPrintable(info.GetInfo()));
        return false;
    }
    // 2,000 unsettled lines and 500 payments make 3,000 lines. The 1 added to the applications
    // covers a count that is no multiple of ten: 25 lines need applications 0, 1 and 2.
    const int lines = unsettled + 2 * payments;
    const int applications = lines / 10 + 1;
    // Index 0 in both lists is the stored template, so copy i takes the id at i + 1.
    QStringList applicationIds{application.GetId()}, paymentIds{payment.GetId()};
    for (int i = 1; i < applications; ++i)
        applicationIds << qav::core::XBaseEntity::GetNewId();
    for (int i = 1; i < payments; ++i)
        paymentIds << qav::core::XBaseEntity::GetNewId();
    // A fixed start with one second more for each copy gives the copies distinct creation times,
    // the same in each run, so an order by that column does not depend on how fast they were
    // written.
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
    QSqlDatabase sql = db.GetDataSource()->GetSqlDatabase();
    using qav::bench::CopyRows;
    return CopyRows(sql, QStringLiteral("tb_apply_cost"), application.GetId(), applications - 1,
                    [&](int i) { return QVariantMap{{QStringLiteral("id"), applicationIds.at(i + 1)}}; })
           && CopyRows(sql, QStringLiteral("tb_payment"), payment.GetId(), payments - 1,
                       [&](int i) {
                           return QVariantMap{{QStringLiteral("id"), paymentIds.at(i + 1)},
                                              {QStringLiteral("createtime"), start.addSecs(i)}};
                       })
           && CopyRows(sql, QStringLiteral("tb_apply_cost_item"), lineTemplate, lines - 1, [&](int i) {
                  const int n = i + 1;
                  QVariantMap changed{{QStringLiteral("apply_cost_id"), applicationIds.at(n / 10)},
                                      {QStringLiteral("createtime"), start.addSecs(n)}};
                  if (n >= unsettled)
                      changed.insert(QStringLiteral("payment_id"), paymentIds.at((n - unsettled) / 2));
                  return changed;
              })
           && (unsettled > 0
               || db.Exec("UPDATE tb_apply_cost_item SET payment_id = '" + paymentIds.first() + "' WHERE id = '"
                          + lineTemplate + "'"));
}

// Copies of the rows `table` shows, cell by cell.
QList<XTableRow*> CopyOf(XEnhanceTableWidget* table)
{
    // The rows are built anew because RefreshMs fills other tables with them while the view still
    // shows its own.
    QList<XTableRow*> rows;
    for (XTableRow* shown : table->GetTableWidget()->GetRowList()) {
        auto* row = new XTableRow(shown->GetEntityId(), shown->GetNum());
        // A cell with coloured blocks is rebuilt from its map and any other from its value, so the
        // copies give the tables the same kinds of cell to lay out.
        for (const XTableUnit* unit : shown->GetUnitList())
            row->AppendUnit(unit->GetBlockTitleColorMap().isEmpty() ? new XTableUnit(unit->GetValue(), false)
                                                                    : new XTableUnit(unit->GetBlockTitleColorMap()));
        rows << row;
    }
    return rows;
}

// The time the table widgets take for the same rows in tables of the same columns.
double RefreshMs(qav::ui::view::XSettlementView& view)
{
    // The copies are made before the timer starts, so the figure holds only the refresh and the
    // events after it.
    QList<XTableRow*> lines = CopyOf(view.GetItemTable());
    QList<XTableRow*> payments = CopyOf(view.GetTable());
    // Declared before the tables it is parent of. They are destroyed first and leave its list of
    // children; the other way round it would delete objects that live on the stack.
    QWidget host;
    XEnhanceTableWidget lineTable(&host, QString(), view.GetItemTable()->GetColumnList(), true, false, false, true);
    XEnhanceTableWidget paymentTable(&host, QString(), view.GetTable()->GetColumnList(), true, false, true, true);
    QElapsedTimer timer;
    timer.start();
    lineTable.Refresh(lines);
    paymentTable.Refresh(payments);
    // Measure ends its own time in the same way, which keeps the two figures comparable.
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The result for one size. The row counts are what the tables hold after opening, not what was
// seeded, and refreshMs is measured on just those rows.
struct Figures {
    double openMs = 0;
    double refreshMs = 0;
    int statements = 0;
    int lineRows = 0;
    int paymentRows = 0;
};

// Needs a freshly seeded database and the globals set by main. The view is new for each size, so
// nothing loaded for a smaller one helps a larger one.
Figures Measure()
{
    Figures figures;
    qav::ui::view::XSettlementView view(nullptr);
    view.SetEnterpriseId(ENTERPRISE);
    view.SetUsersId(USER);
    XInfo info;
    {
        // The block ends the counter before RefreshMs builds its tables, so their statements are
        // not taken for the view's. The ids are set before it, because InitUiAndData loads with
        // them.
        qav::test::XStatementCounter statements;
        QElapsedTimer timer;
        timer.start();
        view.InitUiAndData(info);
        QApplication::processEvents();
        figures.openMs = double(timer.nsecsElapsed()) / 1e6;
        figures.statements = statements.GetCount();
    }
    figures.lineRows = view.GetItemTable()->GetTableWidget()->GetRowList().size();
    figures.paymentRows = view.GetTable()->GetTableWidget()->GetRowList().size();
    // Comes last, as it copies the rows the opening has put into the view.
    figures.refreshMs = RefreshMs(view);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to happen before QApplication is constructed, since Qt picks its platform plugin there.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without buffering each figure appears as soon as it is printed, and those already printed
    // are not lost if a larger size ends the process early.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    qav::entity::customer::XEnterpriseEntity enterprise;
    enterprise.SetId(ENTERPRISE);
    // Both globals point to objects on main's stack and are set back to null at the end, before
    // these are destroyed.
    qav::X_APPLICATION.enterprise = &enterprise;
    qav::entity::basics::XUsersEntity user(ENTERPRISE, QStringLiteral("u"), QString(), QStringLiteral("139"),
                                           QStringLiteral("经办"));
    user.SetId(USER);
    qav::X_APPLICATION.users = &user;
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_settlement_view"),
                 {"XApplyCostEntity", "XApplyCostItemEntity", "XUsersEntity", "XProjectEntity", "XEngineeringEntity",
                  "XPaymentEntity", "XPettyCashEntity", "XCustomerEntity", "XUiConfigEntity"},
                 &why)) {
        std::printf("database: %s\n", qPrintable(why));
        return 1;
    }
    // The three sizes are paired by index with the payments below. Index 1 is the reference: the
    // closing lines compare 0 and 2 with it.
    const int unsettled[3] = {qav::bench::Sized(200, 20), qav::bench::Sized(2000, 40), qav::bench::Sized(20000, 80)};
    const int payments[3] = {qav::bench::Sized(50, 5), qav::bench::Sized(500, 10), qav::bench::Sized(5000, 20)};
    Figures figures[3];
    for (int c = 0; c < 3; ++c) {
        XInfo info;
        // Each size starts with a reset database, so the user is stored again before the lines
        // that name it are seeded.
        if (!db.Reset(&why) || !user.Save(info) || !Seed(db, unsettled[c], payments[c])) {
            std::printf("seeding failed: %s\n", qPrintable(why));
            return 1;
        }
        // The same user object is saved again in the next round, so its state goes back to 0 after
        // each save.
        user.SetEntityState(0);
        figures[c] = Measure();
        std::printf("unsettled lines %d, payments %d: open %.1f ms, %d statements; %d line rows and %d payment rows, "
                    "the tables' own refresh of them %.1f ms, ratio %.2f (limit 1.5)\n",
                    unsettled[c], payments[c], figures[c].openMs, figures[c].statements, figures[c].lineRows,
                    figures[c].paymentRows, figures[c].refreshMs,
                    figures[c].refreshMs > 0 ? figures[c].openMs / figures[c].refreshMs : 0.0);
    }
    std::printf("open with %d lines: %.1f ms (goal < 1 s)\n", unsettled[1], figures[1].openMs);
    // Opening in step with the rows gives about 10 here; a step that compares rows with each other
    // would push it towards 100. The guard avoids a division by zero.
    std::printf("open with %d lines: %.1f ms, ratio to %d lines %.2f (goal: ratio <= 10)\n", unsettled[2],
                figures[2].openMs, unsettled[1], figures[1].openMs > 0 ? figures[2].openMs / figures[1].openMs : 0.0);
    // Equal counts at all three sizes mean that no statement is run once per line or per payment.
    std::printf("statements at %d lines / at %d / at %d: %d / %d / %d (goal: the same)\n", unsettled[1], unsettled[0],
                unsettled[2], figures[1].statements, figures[0].statements, figures[2].statements);
    qav::X_APPLICATION.users = nullptr;
    qav::X_APPLICATION.enterprise = nullptr;
    return 0;
}
