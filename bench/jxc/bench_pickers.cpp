// The stock batch picker over 50,000 batches (2,000 materials; half bought through cost lines, half
// received as goods; 4 to a receipt over two years; 25,000 issue lines, 5,000 returns and exchanges
// lines) and the order line picker over 100,000 lines of 10,000 passed orders (200 customers, 50
// handlers) on SQLite: construction, page and filter changes, each with its time and its number of
// statements (the stock picker's construction also against its read alone), and the query plan of
// the order picker's id and count statements. Then the material picker over 15,000 types and
// 50,000 materials in memory beside 1,500 types and 5,000 materials: the time of each key typed in
// its screen. Prints the figures; never fails on them. Run under an X display or with
// QT_QPA_PLATFORM=offscreen.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_page.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/widget/x_date_or_datetime_edit_widget.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_select_in_storage_item_dialog.h"
#include "ui/dialog/jxc/x_select_jxc_order_item_dialog.h"
#include "x_application.h"
#include "x_bench_copy_rows.h"
#include "x_bench_quick.h"
#include "x_bench_records.h"
#include "x_test_database.h"
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <memory>

using namespace qav::entity;
using qav::core::XInfo;

using qav::bench::Ids;
using qav::bench::Ms;
using qav::bench::Put;
using qav::bench::Stamp;

namespace {

// SeedStock and SeedOrders write this id into their rows, main gives it to the enterprise held in
// memory, and the stock and order pickers are opened with it. The three must agree, or the pickers
// list none of the seeded rows.
const QString ENTERPRISE = QStringLiteral("e1");
const int MATERIALS = qav::bench::Sized(2000, 50);
// Keep this a multiple of both 2 and PER_RECEIPT. SeedStock sizes its lists of cost lines and
// receipts by whole division, so 401 batches would give 199 new cost lines while batch 400 asks
// for the one at index 199, one past the end.
const int BATCHES = qav::bench::Sized(50000, 400);
const int PER_RECEIPT = 4;
// ISSUES and MOVEMENTS must be multiples of 10, since SeedStock puts ten lines on each document
// and counts the documents by whole division.
const int ISSUES = qav::bench::Sized(25000, 200);
const int MOVEMENTS = qav::bench::Sized(5000, 50);
// Must be a multiple of PER_ORDER for the same reason: 100,000 lines make exactly 10,000 orders,
// numbered 0 to 9,999.
const int ORDER_LINES = qav::bench::Sized(100000, 400);
const int PER_ORDER = 10;

// The enterprise's materials in memory, each with a box of 12.
QList<QString> SeedMaterials(customer::XEnterpriseEntity& enterprise)
{
    // A single type serves all the materials here; the cost of many types is measured apart, in
    // MaterialPickerKeys.
    auto* type = new material::XMaterialTypeEntity();
    type->SetEnterpriseId(ENTERPRISE);
    type->SetName(QStringLiteral("五金"));
    type->SetBaseUnit(QStringLiteral("个"));
    enterprise.GetMaterialTypeList().append(type);
    // The ids keep the order of creation, so the seeds can reach material m as ids.at(m) and
    // spread their lines with a remainder by MATERIALS.
    QList<QString> ids;
    for (int m = 0; m < MATERIALS; ++m) {
        auto* item = new material::XMaterialEntity(ENTERPRISE, type->GetId());
        item->SetName(QStringLiteral("物品%1").arg(m));
        item->SetCode(QStringLiteral("W-%1").arg(m));
        // The box takes the material's id when it is built, so the material has to exist first.
        auto* box = new material::XMaterialExtendUnitEntity(item->GetId());
        box->SetName(QStringLiteral("箱"));
        box->SetConversionRate(12);
        item->AppendMaterialExtendUnitItem(box);
        enterprise.GetMaterialList().append(item);
        ids << item->GetId();
    }
    return ids;
}

// Receipts, batches (even ones through a cost line, odd ones as goods, a quarter in boxes), issues on
// passed records and returns/exchanges lines.
bool SeedStock(QSqlDatabase sql, const QList<QString>& materialIds)
{
    // Times are counted from two years before the run, not from a fixed day, so a filter relative
    // to today meets the same share of rows whenever the benchmark runs.
    const QDateTime start = QDateTime::currentDateTime().addYears(-2);
    // Worked out in 64 bits because it is multiplied by a row number before the division:
    // 63,072,000 seconds times 12,499 receipts is about 788 billion, far beyond 32 bits.
    const qint64 span = 2LL * 365 * 24 * 3600;
    // One row of each table is stored through its entity and serves as the template that CopyRows
    // multiplies. The template is also row number 0 of its table, which is why the id lists below
    // are one shorter than the counts. The order of these calls matters, as each line needs the id
    // of its document.
    const QString application = Put(new jxc::XApplyCostEntity(),
                                    {{"enterprise_id", ENTERPRISE}, {"process_status", 3}, {"submit_time", start}});
    const QString costTemplate = Put(new jxc::XApplyCostItemEntity(),
                                     {{"enterprise_id", ENTERPRISE}, {"apply_cost_id", application},
                                      {"material_id", materialIds.first()}, {"amound", 20}, {"money_int64", 2000}});
    const QString receiptTemplate = Put(new jxc::XInStorageEntity(),
                                        {{"enterprise_id", ENTERPRISE}, {"process_status", 3}, {"submit_time", start}});
    // Batch 0 follows the rule for even batches used below: type 0, reached through a cost line,
    // with material 0.
    const QString batchTemplate = Put(new jxc::XInStorageItemEntity(),
                                      {{"in_storage_id", receiptTemplate}, {"apply_cost_item_id", costTemplate},
                                       {"type", 0}, {"amound", 20.0}});
    const QString issueDocTemplate = Put(new jxc::XOutStorageEntity(),
                                         {{"enterprise_id", ENTERPRISE}, {"process_status", 3}, {"submit_time", start}});
    const QString issueTemplate = Put(new jxc::XOutStorageItemEntity(),
                                      {{"out_storage_id", issueDocTemplate}, {"in_storage_item_id", batchTemplate},
                                       {"amound", 1.0}});
    const QString movementDocTemplate = Put(new jxc::XReturnsExchangesEntity(),
                                            {{"enterprise_id", ENTERPRISE}, {"type", 0}, {"submit_time", start}});
    const QString movementTemplate = Put(new jxc::XReturnsExchangesItemEntity(),
                                         {{"returns_exchanges_id", movementDocTemplate},
                                          {"in_storage_item_id", batchTemplate}, {"amound", 1.0}});
    // An empty id counts as a failed store, and nothing is copied from a template that is not
    // there.
    if (costTemplate.isEmpty() || batchTemplate.isEmpty() || issueTemplate.isEmpty() || movementTemplate.isEmpty())
        return false;
    // 50,000 batches at 4 to a receipt make 12,500 receipts: the template and 12,499 new ids.
    const QList<QString> receipts = Ids(BATCHES / PER_RECEIPT - 1);
    const QList<QString> costs = Ids(BATCHES / 2 - 1);
    const QList<QString> lines = Ids(BATCHES - 1);
    const QList<QString> issueDocs = Ids(ISSUES / 10 - 1);
    const QList<QString> movementDocs = Ids(MOVEMENTS / 10 - 1);
    // Maps a batch number to its receipt. Batches 0 to 3 lie on the template, 4 to 7 on
    // receipts.at(0); batch 9 gives 9 / 4 = 2 and so receipts.at(1).
    auto receiptOf = [&](int k) { return k / PER_RECEIPT == 0 ? receiptTemplate : receipts.at(k / PER_RECEIPT - 1); };
    // The same shift by one for batches: number 0 is the template, number k is lines.at(k - 1).
    auto batchAt = [&](int k) { return k == 0 ? batchTemplate : lines.at(k - 1); };
    using qav::bench::CopyRows;
    // The chain writes documents before the lines that point to them and stops at the first copy
    // that fails. Receipt times are spread evenly: the first copy lies 63,072,000 / 12,500 = 5,045
    // seconds after the start, the last just before now.
    return CopyRows(sql, QStringLiteral("tb_in_storage"), receiptTemplate, receipts.size(), [&](int i) {
               return QVariantMap{{"id", receipts.at(i)},
                                  {"submit_time", Stamp(start.addSecs(span * (i + 1) / (BATCHES / PER_RECEIPT)))}};
           })
           && CopyRows(sql, QStringLiteral("tb_apply_cost_item"), costTemplate, costs.size(), [&](int i) {
                  // Cost line i belongs to batch 2 * (i + 1) and gets the material that batch
                  // number would give. Batch 2,002 uses costs.at(1000), whose material is 2,002 %
                  // 2,000 = 2. Change this together with the index in the batch rows below.
                  return QVariantMap{{"id", costs.at(i)}, {"material_id", materialIds.at((2 * (i + 1)) % MATERIALS)}};
              })
           && CopyRows(sql, QStringLiteral("tb_in_storage_item"), batchTemplate, lines.size(), [&](int i) {
                  // Copy i is batch i + 1, since the template holds number 0. The parity of this
                  // number decides how the batch was bought.
                  const int k = i + 1;
                  const bool cost = k % 2 == 0;
                  // A cost batch names its material only through the cost line, a goods batch only
                  // directly; the other column is emptied so that the template's cost line does
                  // not stay on a goods batch. As MATERIALS is even, even materials come through
                  // cost lines alone and odd ones as goods alone, 25 batches to each at full size.
                  return QVariantMap{{"id", lines.at(i)},
                                     {"in_storage_id", receiptOf(k)},
                                     {"type", cost ? 0 : 2},
                                     {"apply_cost_item_id", cost ? costs.at(k / 2 - 1) : QString()},
                                     {"material_id", cost ? QString() : materialIds.at(k % MATERIALS)},
                                     {"amound", double(5 + k % 20)}};
              })
           && CopyRows(sql, QStringLiteral("tb_out_storage"), issueDocTemplate, issueDocs.size(), [&](int i) {
                  // Only the id changes, so the copies keep the template's process status and
                  // submit time.
                  return QVariantMap{{"id", issueDocs.at(i)}};
              })
           && CopyRows(sql, QStringLiteral("tb_out_storage_item"), issueTemplate, ISSUES - 1, [&](int i) {
                  const int k = i + 1;
                  // Issue k goes to batch 2 * k, and as there are half as many issues as batches,
                  // each even batch gets exactly one and the odd ones none. An issue takes 1 to 4
                  // and a batch holds at least 5, so no batch is issued beyond its amount.
                  return QVariantMap{{"out_storage_id", k / 10 == 0 ? issueDocTemplate : issueDocs.at(k / 10 - 1)},
                                     {"in_storage_item_id", batchAt((k * 2) % BATCHES)},
                                     {"amound", double(1 + k % 4)}};
              })
           && CopyRows(sql, QStringLiteral("tb_returns_exchanges"), movementDocTemplate, movementDocs.size(), [&](int i) {
                  // The documents alternate between types 0 and 1, so both kinds occur among the
                  // lines.
                  return QVariantMap{{"id", movementDocs.at(i)}, {"type", i % 2}};
              })
           && CopyRows(sql, QStringLiteral("tb_returns_exchanges_item"), movementTemplate, MOVEMENTS - 1, [&](int i) {
                  const int k = i + 1;
                  return QVariantMap{{"returns_exchanges_id", k / 10 == 0 ? movementDocTemplate : movementDocs.at(k / 10 - 1)},
                                     {"in_storage_item_id", batchAt((k * 9) % BATCHES)}};
              });
}

// Passed orders (a tenth still in review) with their customers and handlers, 10 lines each.
bool SeedOrders(QSqlDatabase sql, const QList<QString>& materialIds)
{
    const QDateTime start = QDateTime::currentDateTime().addYears(-2);
    const qint64 span = 2LL * 365 * 24 * 3600;
    // SeedOrders works like SeedStock: one stored template for each table, which is also number 0,
    // then copies with changed columns. The user and the customer come first because the order
    // takes their ids.
    const QString userTemplate = Put(new basics::XUsersEntity(ENTERPRISE, QStringLiteral("经办"), QStringLiteral("pw"),
                                                              QStringLiteral("13800000000"), QStringLiteral("经办")),
                                     {});
    const QString customerTemplate = Put(new customer::XCustomerEntity(ENTERPRISE, QStringLiteral("客户")), {});
    const QString orderTemplate =
        Put(new jxc::XJxcOrderEntity(ENTERPRISE, customerTemplate, userTemplate, QStringLiteral("DD"), QStringLiteral("备注")),
            {{"process_status", 3}, {"submit_time", start}, {"number", QStringLiteral("DD0")}});
    const QString lineTemplate = Put(new jxc::XJxcOrderItemEntity(ENTERPRISE, orderTemplate, materialIds.first()),
                                     {{"number", QStringLiteral("1")}, {"amound", 2.0}});
    if (userTemplate.isEmpty() || customerTemplate.isEmpty() || orderTemplate.isEmpty() || lineTemplate.isEmpty())
        return false;
    const QList<QString> users = Ids(49);
    const QList<QString> customers = Ids(199);
    const QList<QString> orders = Ids(ORDER_LINES / PER_ORDER - 1);
    // Orders take handlers and customers in turn. Order 250 gets 250 % 50 = 0, the template user,
    // and 250 % 200 = 50, which is customers.at(49). As 200 is a multiple of 50, a customer keeps
    // the same handler in all its orders.
    auto userAt = [&](int k) { return k % 50 == 0 ? userTemplate : users.at(k % 50 - 1); };
    auto customerAt = [&](int k) { return k % 200 == 0 ? customerTemplate : customers.at(k % 200 - 1); };
    using qav::bench::CopyRows;
    return CopyRows(sql, QStringLiteral("tb_users"), userTemplate, users.size(), [&](int i) {
               // Login name and phone differ from copy to copy; the padding to four digits keeps
               // the phone numbers at one length.
               return QVariantMap{{"id", users.at(i)}, {"login_name", QStringLiteral("u%1").arg(i)},
                                  {"phone", QStringLiteral("1380000%1").arg(i, 4, 10, QChar('0'))}};
           })
           && CopyRows(sql, QStringLiteral("tb_customer"), customerTemplate, customers.size(), [&](int i) {
                  return QVariantMap{{"id", customers.at(i)}, {"name", QStringLiteral("客户%1").arg(i)}};
              })
           && CopyRows(sql, QStringLiteral("tb_jxc_order"), orderTemplate, orders.size(), [&](int i) {
                  const int k = i + 1;
                  // Orders 9, 19, 29 and so on get status 1 and the others 3, so 1,000 of 10,000
                  // orders give the picker's status condition something to leave out.
                  return QVariantMap{{"id", orders.at(i)},
                                     {"number", QStringLiteral("DD%1").arg(k)},
                                     {"process_status", k % 10 == 9 ? 1 : 3},
                                     {"customer_id", customerAt(k)},
                                     {"wo_users_id", userAt(k)},
                                     {"submit_time", Stamp(start.addSecs(span * k / (ORDER_LINES / PER_ORDER)))}};
              })
           && CopyRows(sql, QStringLiteral("tb_jxc_order_item"), lineTemplate, ORDER_LINES - 1, [&](int i) {
                  const int k = i + 1;
                  return QVariantMap{{"jxc_order_id", k / PER_ORDER == 0 ? orderTemplate : orders.at(k / PER_ORDER - 1)},
                                     {"number", QString::number(k % PER_ORDER + 1)},
                                     {"material_id", materialIds.at((k * 7) % MATERIALS)}};
              });
}

// Turns the filter bar on or off with its button, as the user does.
void SetScreening(qav::ui::custom::XEnhanceTableWidget* table, bool on)
{
    // The click comes only when the state differs, because click() toggles a checkable button and
    // a second call would undo the first. Unlike setChecked(), it also emits clicked(), so
    // whatever hangs on that signal runs too.
    QPushButton* button = table->GetScreenBtn();
    if (button->isChecked() != on)
        button->click();
}

// The picker's read on its own, as the dialog asks for it (the enterprise's lines of types 0, 1 and 2
// joined with their receipts, then every relation key, the till's sales of each batch among them):
// the baseline of the construction, so that what the dialog does after the read shows as the
// difference.
double ReadAlone()
{
    // The query has to stay in step with the dialog's own read, in types, join and relation keys.
    // If the dialog asks for more or less than this, the difference StockPicker prints no longer
    // shows the dialog's work.
    auto& service = qav::service::jxc::XInStorageItemService::GetService();
    QElapsedTimer timer;
    timer.start();
    qav::core::XQueryObject query;
    // The alias tbis is what the enterprise condition below refers to, so the two have to change
    // together.
    query.GetQueryProjections().AppendJoin(
        QStringLiteral("INNER JOIN tb_in_storage AS tbis ON entity.in_storage_id=tbis.id "));
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("tbis.enterprise_id"), qav::core::XQPO_EQUAL,
                                             QVariant(ENTERPRISE), true));
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("type"), qav::core::XQPO_IN, QList<QVariant>{0, 1, 2}, true));
    QList<jxc::XInStorageItemEntity*> loaded = service.GetAll(query);
    // Twelve relation keys, the number behind the statement goal that StockPicker prints.
    service.QueryParam(loaded, qav::core::XBeanTool::InitLoadMap({"pd", "dw", "wt", "sf", "aci", "ac", "osi", "os",
                                                                  "rei", "re", "is", "isijoi"}));
    // Taken before the entities are deleted, so freeing 50,000 batches does not count as reading.
    const double ms = Ms(timer);
    qDeleteAll(loaded);
    return ms;
}

// Runs in three steps: rounds that compare the read with the construction, one more construction
// whose statements are counted, then page and filter changes on that same dialog, which should
// work from the batches already in memory.
void StockPicker()
{
    std::printf("stock batch picker, %d batches of %d materials, %d issue lines, %d returns/exchanges lines:\n",
                BATCHES, MATERIALS, ISSUES, MOVEMENTS);
    // Read alone and construction, alternating, so that a busy machine weighs on both alike; the
    // least of each over three rounds is the steadiest figure of the two.
    double leastRead = 0;
    double leastBuilt = 0;
    for (int round = 0; round < qav::bench::Sized(3, 1); ++round) {
        const double read = ReadAlone();
        QElapsedTimer clock;
        clock.start();
        auto trial = std::make_unique<qav::ui::dialog::XSelectInStorageItemDialog>(ENTERPRISE, QList<int>{0, 1, 2}, true,
                                                                                   false, nullptr);
        // Read before the reset, which keeps the destruction of the dialog out of the figure and
        // frees it before the next round starts.
        const double total = Ms(clock);
        trial.reset();
        // The first round sets both values; starting std::min from the initial 0 would leave them
        // at 0.
        leastRead = round == 0 ? read : std::min(leastRead, read);
        leastBuilt = round == 0 ? total : std::min(leastBuilt, total);
        std::printf("  round %d: read alone %.0f ms, construction %.0f ms\n", round + 1, read, total);
    }
    // The two least values may come from different rounds. Reads of 900, 850 and 870 ms beside
    // constructions of 1,000, 990 and 960 ms give 960 - 850 = 110 ms, so the difference is an
    // estimate.
    std::printf("  least of the rounds: read alone %.0f ms, construction %.0f ms, the dialog's own work about %.0f ms\n",
                leastRead, leastBuilt, leastBuilt - leastRead);
    QElapsedTimer timer;
    // Created only after the rounds, so their statements stay out of the count, and before the
    // timer starts, so that setting it up takes no measured time.
    qav::test::XStatementCounter statements;
    timer.start();
    qav::ui::dialog::XSelectInStorageItemDialog picker(ENTERPRISE, {0, 1, 2}, true, false, nullptr);
    const double built = Ms(timer);
    const int buildStatements = statements.GetCount();
    // A reference to the table's own page, not a copy: setting the number on it is what the next
    // Paging() works from, and the totals read later through it follow the filter.
    qav::core::XPage& page = picker.GetTable()->GetPage();
    std::printf("  construction: %.0f ms, %d statements, %d batches read, %d listed (goal under 2000 ms, 1 statement "
                "and 1 per relation key: 12)\n",
                built, buildStatements, int(picker.GetBatches().size()), page.GetTotalCount());
    for (const QString& statement : statements.GetStatements())
        std::printf("    %s\n", qPrintable(statement.left(200)));
    const int pages = page.GetSumPageNum();
    // The number has to be set before Paging() is called. Events are processed before the clock is
    // read, so work the dialog has posted for later is part of the time.
    auto turn = [&](int number) {
        statements.Reset();
        QElapsedTimer clock;
        clock.start();
        page.SetPageNum(number);
        picker.Paging();
        QApplication::processEvents();
        const double ms = Ms(clock);
        std::printf("  page %d of %d: %.1f ms, %d statements (goal under 100 ms, 0 statements)\n", number, pages, ms,
                    statements.GetCount());
    };
    // The second, the middle and the last page, so that a cost growing with the page number would
    // show.
    turn(2);
    turn(pages / 2);
    turn(pages);
    // Relies on the type box being second among the filter widgets. If another kind of widget
    // takes that place, the cast gives null and the filter below would use it.
    auto* types = qobject_cast<QComboBox*>(picker.GetTable()->GetScreenWidgetList().at(1));
    auto filter = [&](const char* what, const std::function<void()>& change) {
        statements.Reset();
        QElapsedTimer clock;
        clock.start();
        // The change itself runs under the clock, so whatever it triggers at once counts along
        // with the events processed after it.
        change();
        QApplication::processEvents();
        const double ms = Ms(clock);
        std::printf("  filter %s: %.1f ms, %d statements, %d listed (goal under 100 ms, 0 statements)\n", what, ms,
                    statements.GetCount(), page.GetTotalCount());
    };
    filter("on, goods received as goods, last year", [&] {
        // The entry is found by its data, 2, the type SeedStock gives to goods batches, and not by
        // its translated text. It is chosen while the filter bar is still off, before the button
        // turns it on.
        types->setCurrentIndex(types->findData(2));
        SetScreening(picker.GetTable(), true);
    });
    filter("off", [&] { SetScreening(picker.GetTable(), false); });
}

// The plan SQLite chooses for each page statement (the id and count queries) of the order picker.
void PrintPlans(QSqlDatabase sql, const QStringList& statements)
{
    // Works on the lines XStatementCounter recorded. Those that are not FindBySql or FindNum calls
    // are passed over, such as the load of the missing lines.
    for (const QString& line : statements) {
        const int at = line.indexOf(QStringLiteral("SELECT "));
        if (at < 0 || !(line.contains(QStringLiteral("FindBySql ")) || line.contains(QStringLiteral("FindNum "))))
            continue;
        // Cuts off what the recorded line holds before the SELECT, which is not SQL.
        const QString statement = line.mid(at);
        std::printf("    %s\n", qPrintable(statement));
        QSqlQuery plan(sql);
        // EXPLAIN QUERY PLAN returns the plan without running the query, so this costs little at
        // any table size. A failure is printed and the next statement is still tried.
        if (!plan.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + statement)) {
            std::printf("      plan failed: %s\n", qPrintable(plan.lastError().text()));
            continue;
        }
        // Column 3 of SQLite's plan rows is the readable detail, which tells a SCAN of a table
        // from a SEARCH through an index.
        while (plan.next())
            std::printf("      plan: %s\n", qPrintable(plan.value(3).toString()));
    }
}

// Unlike the stock picker, this one goes to the database for each page, so its turns are judged by
// a few statements and one load and not by none.
void OrderPicker(QSqlDatabase sql)
{
    std::printf("order line picker, %d lines of %d orders:\n", ORDER_LINES, ORDER_LINES / PER_ORDER);
    QElapsedTimer timer;
    qav::test::XStatementCounter statements;
    timer.start();
    qav::ui::dialog::XSelectJxcOrderItemDialog picker(ENTERPRISE, {}, false, nullptr);
    std::printf("  construction (first page): %.1f ms, %d statements, total %d\n", Ms(timer), statements.GetCount(),
                picker.GetTable()->GetPage().GetTotalCount());
    qav::core::XPage& page = picker.GetTable()->GetPage();
    const int pages = page.GetSumPageNum();
    // Returns the statements by value, so the list PrintPlans goes through is not touched when the
    // next turn resets the counter.
    auto turn = [&](int number) {
        statements.Reset();
        QElapsedTimer clock;
        clock.start();
        page.SetPageNum(number);
        picker.Paging();
        QApplication::processEvents();
        const double ms = Ms(clock);
        std::printf("  page %d of %d: %.1f ms, %d statements, %d lines cached (goal under 200 ms; id and count "
                    "statements and one load of the missing lines)\n",
                    number, pages, ms, statements.GetCount(), int(picker.GetCache().size()));
        return statements.GetStatements();
    };
    PrintPlans(sql, turn(2));
    turn(pages / 2);
    turn(pages);
    // Page 2 again, after two other pages: its count beside that of the first visit shows what the
    // cache saves.
    turn(2);
}

// The slowest of the keys typed in the material picker's screen over an enterprise of that many
// types and materials in memory: "Q" (the remark of every hundredth type), "Z" (nothing matches),
// then both taken back. Each key's time runs from the key to the repainted window.
double MaterialPickerKeys(int typeCount, int materialCount)
{
    // Built in memory under its own id, apart from the seeded enterprise, and not stored. It is
    // declared before the picker that holds a pointer to it and so outlives it.
    customer::XEnterpriseEntity enterprise(QStringLiteral("u1"), QStringLiteral("物品企业"));
    const QString id = QStringLiteral("e2");
    enterprise.SetId(id);
    QList<material::XMaterialTypeEntity*> types;
    types.reserve(typeCount);
    // Neither the codes and names of types nor those of materials contain a Q, so the letter can
    // only match through the remarks: 150 of 15,000 types.
    for (int t = 0; t < typeCount; ++t)
        types << new material::XMaterialTypeEntity(id, QStringLiteral("T%1").arg(t), QStringLiteral("类型%1").arg(t),
                                                   t % 100 == 0 ? QStringLiteral("Q") : QString(),
                                                   material::XMT_LINE, Qt::black);
    enterprise.SetMaterialTypeList(types);
    QList<material::XMaterialEntity*> materials;
    materials.reserve(materialCount);
    for (int m = 0; m < materialCount; ++m) {
        // The factor 7,919 shares no factor with the type counts, so each type gets 3 or 4
        // materials, and neighbours in the list get types far apart: materials 1 and 2 take types
        // 7,919 and 838 of 15,000. In 32 bits the product would overflow from about 271,000
        // materials on.
        auto* item = new material::XMaterialEntity(id, types.at(int((qint64(m) * 7919) % typeCount))->GetId());
        item->SetName(QStringLiteral("物品%1").arg(m));
        item->SetCode(QStringLiteral("W-%1").arg(m));
        materials << item;
    }
    enterprise.AppendMaterialList(materials);
    qav::ui::dialog::XSelectMaterialDialog picker(&enterprise, false, false, {});
    // The first layout and painting are done before any clock starts; otherwise the first key
    // would pay for them.
    picker.show();
    QApplication::processEvents();
    // The text filter has to be the first of the filter widgets and a QLineEdit, as the keys are
    // sent straight to it.
    auto* screen = qobject_cast<QLineEdit*>(picker.GetTable()->GetScreenWidgetList().first());
    // The keys act on one text that is not cleared in between: it reads Q, then QZ, then Q again,
    // then nothing. The last two steps measure the way back to longer lists.
    const struct
    {
        Qt::Key key;
        const char* text;
    } keys[] = {{Qt::Key_Q, "Q"}, {Qt::Key_Z, "Z"}, {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}};
    double slowest = 0;
    std::printf("  %d types, %d materials:", typeCount, materialCount);
    for (const auto& typed : keys) {
        QElapsedTimer clock;
        clock.start();
        // A line edit inserts the text of the event for a letter and goes by the key for
        // Backspace, which is why that one carries an empty text. sendEvent delivers at once and
        // needs no keyboard focus.
        QKeyEvent press(QEvent::KeyPress, typed.key, Qt::NoModifier, QString::fromLatin1(typed.text));
        QApplication::sendEvent(screen, &press);
        // The release is sent too, so that a handler waiting for the end of the key press runs
        // within the time.
        QKeyEvent release(QEvent::KeyRelease, typed.key, Qt::NoModifier, QString::fromLatin1(typed.text));
        QApplication::sendEvent(screen, &release);
        QApplication::processEvents();
        const double ms = Ms(clock);
        slowest = std::max(slowest, ms);
        std::printf(" \"%s\" %.1f ms (%d listed);", qPrintable(screen->text()), ms,
                    picker.GetTable()->GetPage().GetTotalCount());
    }
    std::printf(" slowest %.1f ms\n", slowest);
    return slowest;
}

void MaterialPicker()
{
    std::printf("material picker (物品列表), a key in its screen (筛选):\n");
    // Types and materials both grow tenfold. Work in step with the materials then grows about 10
    // times, while visiting each type for each material grows from 7.5 million steps to 750
    // million, 100 times.
    const double small = MaterialPickerKeys(qav::bench::Sized(1500, 15), qav::bench::Sized(5000, 50));
    const double large = MaterialPickerKeys(qav::bench::Sized(15000, 150), qav::bench::Sized(50000, 500));
    std::printf("  slowest key at 15,000 types / 50,000 materials: %.1f ms (goal under 200 ms); at 1,500 / 5,000: "
                "%.1f ms; ratio %.1f (10 times the materials; a walk of the types for each material would be "
                "about 100)\n",
                large, small, small > 0 ? large / small : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    qav::test::XTestDatabase db;
    QString why;
    // Each entity that SeedStock and SeedOrders store is in this list; one added to the seeds has
    // to be added here as well.
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_pickers"),
                 {"XInStorageEntity", "XInStorageItemEntity", "XOutStorageEntity", "XOutStorageItemEntity",
                  "XReturnsExchangesEntity", "XReturnsExchangesItemEntity", "XStorageEntity", "XShelfEntity",
                  "XWarehouseLocationEntity", "XJxcClassifyEntity", "XCustomerEntity", "XUsersEntity",
                  "XApplyCostEntity", "XApplyCostItemEntity", "XProcessDrawEntity", "XBatchEntity", "XProjectEntity",
                  "XSemiFinishedEntity", "XJxcOrderEntity", "XJxcOrderItemEntity", "XUsersLogEntity",
                  "XMaterialEntity", "XMaterialTypeEntity", "XMaterialExtendUnitEntity", "XUiConfigEntity",
                  "XSystemLogEntity", "XEngineeringEntity", "XMaterialImageEntity"},
                 &why)) {
        std::printf("database: %s\n", qPrintable(why));
        return 1;
    }
    auto enterprise = std::make_unique<customer::XEnterpriseEntity>(QStringLiteral("u1"), QStringLiteral("企业"));
    enterprise->SetId(ENTERPRISE);
    // The application gets a plain pointer while the unique_ptr stays the owner, so it is set back
    // to null before main returns and the enterprise is destroyed.
    qav::X_APPLICATION.enterprise = enterprise.get();
    const QList<QString> materialIds = SeedMaterials(*enterprise);
    QSqlDatabase sql = db.GetDataSource()->GetSqlDatabase();
    QElapsedTimer timer;
    timer.start();
    // The order counts: the materials are written first, since the stock and order lines carry
    // their ids, and a failure skips the seeds that follow.
    if (!qav::bench::StoreMaterials(*enterprise) || !SeedStock(sql, materialIds) || !SeedOrders(sql, materialIds)) {
        std::printf("seeding failed\n");
        qav::X_APPLICATION.enterprise = nullptr;
        return 1;
    }
    std::printf("seeded in %.0f ms\n", Ms(timer));
    StockPicker();
    OrderPicker(sql);
    MaterialPicker();
    qav::X_APPLICATION.enterprise = nullptr;
    return 0;
}
