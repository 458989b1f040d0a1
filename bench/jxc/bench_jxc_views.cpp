// The sales order list and the price book on SQLite: one page of 20 orders with its load map over
// 1,000 and over 100,000 orders (time, statements and their ratio), and the price book opened over
// 2,000 inquiries of 10 lines with 3 replies each (time and statements). Prints the figures; never
// fails on them. Run under an X display or with QT_QPA_PLATFORM=offscreen.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "ui/view/jxc/x_jxc_order_view.h"
#include "ui/view/jxc/x_material_price_book_view.h"
#include "x_application.h"
#include "x_bench_quick.h"
#include "x_test_database.h"
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

using qav::core::XInfo;

namespace {

const QString ENTERPRISE = QStringLiteral("e1");
const QString USER = QStringLiteral("u1");

// Without an AM/PM mark Qt's hh counts from 00 to 23, so Time(46800) ends in 13:00:00 and the
// texts still sort by time.
QString Time(int i)
{
    return QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(i).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Rows written by plain multi-row inserts (the set-up is not what is measured).
bool Insert(const qav::test::XTestDatabase& db, const QString& head, int count, const std::function<QString(int)>& row)
{
    // The row function receives the index over all rows, not the one within the chunk, so ids
    // built from it stay unique. A count of 1,200 makes statements of 500, 500 and 200 rows.
    for (int start = 0; start < count; start += 500) {
        QStringList rows;
        for (int i = start; i < std::min(count, start + 500); ++i)
            rows << row(i);
        if (!db.Exec(head + rows.join(QLatin1Char(','))))
            return false;
    }
    return true;
}

bool SeedOrders(const qav::test::XTestDatabase& db, int count)
{
    // The ids are built from the row number and start at o0 and l0 for each size. The old rows
    // must go first, or the second seeding would insert the same ids again.
    db.Exec(QStringLiteral("DELETE FROM tb_jxc_order"));
    db.Exec(QStringLiteral("DELETE FROM tb_jxc_order_item"));
    db.Exec(QStringLiteral("BEGIN"));
    const bool orders = Insert(db,
                               QStringLiteral("INSERT INTO tb_jxc_order (id, createtime, name, enterprise_id, customer_id, "
                                              "wo_users_id, number, process_status, project_id, engineering_id) VALUES "),
                               count, [](int i) {
                                   // arg(i) replaces each %1, so order 7 gets the id o7, the name
                                   // 订单7 and the number DD7. The second call then fills %2 to %4.
                                   return QStringLiteral("('o%1','%2','订单%1','%3','c1','%4','DD%1',0,'Null|*&Null','Null|*&Null')")
                                       .arg(i).arg(Time(i), ENTERPRISE, USER);
                               });
    // Two lines for each of the newest 100 orders: the page carries lines.
    const bool lines = Insert(db,
                              QStringLiteral("INSERT INTO tb_jxc_order_item (id, createtime, enterprise_id, jxc_order_id, "
                                             "material_id, amound, money_int64, unit_id) VALUES "),
                              200, [count](int i) {
                                  return QStringLiteral("('l%1','%2','%3','o%4','m1',2,1050,'Null|*&Null')")
                                      .arg(i).arg(Time(i), ENTERPRISE).arg(count - 1 - i / 2);
                              });
    // The commit stands first in the condition so that it runs whatever the inserts returned.
    // Their results decide only the return value.
    return db.Exec(QStringLiteral("COMMIT")) && orders && lines;
}

// Returns false only when the seeding fails. Slow figures are printed and still count as a
// completed run.
bool OrderPaging(const qav::test::XTestDatabase& db)
{
    // Microseconds, hence the division by 1000.0 when they are printed as milliseconds.
    qint64 times[2] = {0, 0};
    const int counts[2] = {qav::bench::Sized(1000, 100), qav::bench::Sized(100000, 200)};
    for (int k = 0; k < 2; ++k) {
        if (!SeedOrders(db, counts[k])) {
            std::printf("order paging: seeding failed\n");
            return false;
        }
        // Each size gets a fresh view, which is gone before the next round deletes and replaces
        // the orders it showed.
        qav::ui::view::XJxcOrderView view(nullptr);
        view.SetEnterpriseId(ENTERPRISE);
        view.SetUsersId(USER);
        XInfo info;
        qav::test::XStatementCounter statements;
        QElapsedTimer timer;
        timer.start();
        view.InitUiAndData(info); // the first page of 20 with its load map
        // The time is read before anything is printed, so the output does not count.
        times[k] = timer.nsecsElapsed() / 1000;
        std::printf("order list, %d orders: first page %.1f ms, %d statements, %d rows\n", counts[k], times[k] / 1000.0,
                    statements.GetCount(), int(view.GetOrders().size()));
        // This is a reference to the table's own page object. Setting the page number on it is
        // what steers the Paging call below.
        qav::core::XPage& page = view.GetTable()->GetPage();
        // The total is read after the opening, which has counted the rows by then. With 20 rows a
        // page, 1,000 orders give page 25 and 100,000 give page 2,500.
        page.SetPageNum(page.GetTotalCount() / page.GetNumPerPage() / 2);
        // Clears the opening's statements, so the next figure belongs to the middle page alone.
        statements.Reset();
        timer.restart();
        view.Paging();
        std::printf("order list, %d orders: a middle page %.1f ms, %d statements\n", counts[k],
                    timer.nsecsElapsed() / 1e6, statements.GetCount());
    }
    // The ratio compares the two first pages; the middle pages are printed above but do not enter
    // it. A time of zero gives 0.00 instead of a division by zero.
    std::printf("order list: %d against %d orders: %.2f x\n", counts[1], counts[0],
                times[0] ? double(times[1]) / times[0] : 0.0);
    return true;
}

// The enterprise is taken by a changeable reference because the materials are added to its list in
// memory. No material row is written to the database.
bool PriceBook(const qav::test::XTestDatabase& db, qav::entity::customer::XEnterpriseEntity& enterprise)
{
    // At full size this makes 20,000 lines and 60,000 replies.
    const int inquiries = qav::bench::Sized(2000, 20), lines = 10, replies = 3;
    for (int m = 0; m < 50; ++m) {
        auto* material = new qav::entity::material::XMaterialEntity(ENTERPRISE, QStringLiteral("t1"));
        // The number is padded to twelve digits, so material 7 ends in 000000000007. The inquiry
        // lines below build their material_id in the same way; the pattern and the count of 50
        // must stay equal in both places, or lines would point at materials that are not in the
        // list.
        material->SetId(QStringLiteral("00000000-0000-0000-0000-%1").arg(m, 12, 10, QLatin1Char('0')));
        material->SetName(QStringLiteral("物品%1").arg(m));
        enterprise.GetMaterialList() << material;
    }
    db.Exec(QStringLiteral("BEGIN"));
    bool ok = Insert(db, QStringLiteral("INSERT INTO tb_procurement_inquiry (id, createtime, name, enterprise_id, tabulator_id) VALUES "),
                     inquiries, [](int i) {
                         return QStringLiteral("('p%1','%2','询价%1','%3','%4')").arg(i).arg(Time(i), ENTERPRISE, USER);
                     });
    // Insert stands before ok, so it runs even after an earlier failure, and that failure is still
    // kept in the result.
    ok = Insert(db,
                QStringLiteral("INSERT INTO tb_procurement_inquiry_item (id, createtime, procurement_inquiry_id, material_id, "
                               "material_param, amound, unit_id) VALUES "),
                inquiries * lines, [&](int i) {
                    return QStringLiteral("('i%1','%2','p%3','00000000-0000-0000-0000-%4','',%5,'Null|*&Null')")
                        .arg(i).arg(Time(i)).arg(i / lines).arg(i % 50, 12, 10, QLatin1Char('0')).arg(1 + i % 7);
                }) && ok;
    ok = Insert(db,
                QStringLiteral("INSERT INTO tb_procurement_inquiry_reply (id, createtime, procurement_inquiry_item_id, "
                               "customer_id, money_int64, quotation_time, is_select) VALUES "),
                inquiries * lines * replies, [&](int i) {
                    // Three replies in a row answer one line, and the first of them is the
                    // selected one, so a line has exactly one selected reply. Reply 7 answers line
                    // i2 with 1007 and is not selected. The prices run from 1000 to 1996.
                    return QStringLiteral("('r%1','%2','i%3','c1',%4,'%2',%5)")
                        .arg(i).arg(Time(i)).arg(i / replies).arg(1000 + i % 997).arg(i % replies == 0 ? 1 : 0);
                }) && ok;
    // The commit is issued before ok is looked at, so the transaction is ended also when an insert
    // failed.
    if (!db.Exec(QStringLiteral("COMMIT")) || !ok) {
        std::printf("price book: seeding failed\n");
        return false;
    }
    qav::ui::view::XMaterialPriceBookView view(nullptr);
    view.SetEnterpriseId(ENTERPRISE);
    XInfo info;
    // The counter and the timer start after the view is constructed and has its enterprise, so the
    // figures cover InitUiAndData alone.
    qav::test::XStatementCounter statements;
    QElapsedTimer timer;
    timer.start();
    view.InitUiAndData(info);
    std::printf("price book, %d inquiries x %d lines x %d replies: open %lld ms, %d statements, %d rows\n", inquiries,
                lines, replies, timer.elapsed(), statements.GetCount(), int(view.GetMaterials().size()));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which is when Qt loads its platform plugin.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    qav::entity::customer::XEnterpriseEntity enterprise;
    enterprise.SetId(ENTERPRISE);
    qav::X_APPLICATION.enterprise = &enterprise;
    qav::test::XTestDatabase db;
    QString why;
    // Both measurements share this database. The order part clears its own tables between sizes,
    // and the price book tables are filled only once.
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_jxc_views"),
                 {"XJxcOrderEntity", "XJxcOrderItemEntity", "XOutStorageItemEntity", "XCustomerEntity", "XUsersEntity",
                  "XExamineEntity", "XJxcFileEntity", "XProjectEntity", "XEngineeringEntity", "XUiConfigEntity",
                  "XProcurementInquiryEntity", "XProcurementInquiryItemEntity", "XProcurementInquiryReplyEntity"},
                 &why)) {
        std::printf("database: %s\n", qPrintable(why));
        return 1;
    }
    // The price book is skipped when the order part could not be seeded.
    const bool ran = OrderPaging(db) && PriceBook(db, enterprise);
    qav::X_APPLICATION.enterprise = nullptr;
    return ran ? 0 : 1;
}
