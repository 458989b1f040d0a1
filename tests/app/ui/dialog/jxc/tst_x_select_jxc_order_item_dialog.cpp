// The order line picker in real widgets on SQLite and MariaDB: only lines of passed orders, newest
// submitted first, the caller's materials (equal for one, IN for several), the filter bar without a
// material narrowing nothing, row numbers across pages, revisited pages from the cache, the
// handler's "(离职)" and the returns title; a pick closes with 1.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/jxc/x_select_jxc_order_item_dialog.h"
#include "x_jxc_view_world.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using qav::core::XLanguage;
using qav::entity::jxc::XJxcOrderEntity;
using qav::entity::jxc::XJxcOrderItemEntity;
using qav::ui::custom::XModalHook;
using qav::ui::dialog::XSelectJxcOrderItemDialog;

namespace {

const QString ENTERPRISE = QStringLiteral("e1");

QString StoreUser(const QString& enterpriseId, const QString& name, const QString& phone)
{
    auto* user = new qav::entity::basics::XUsersEntity(enterpriseId, name, QStringLiteral("pw"), phone, name);
    const QString id = qav::test::Stored(qav::service::basics::XUsersService::GetService(), user);
    delete user;
    return id;
}

QString StoreOrder(const QString& number, int status, const QDateTime& submitted, const QString& handler,
                   const QString& customerId = QString(), const QString& name = QString())
{
    auto* order = new XJxcOrderEntity(ENTERPRISE, customerId, handler, name.isEmpty() ? number : name,
                                      QStringLiteral("备注") + number);
    order->SetNumber(number);
    order->SetProcessStatus(status);
    order->SetSubmitTime(submitted);
    order->SetShippingInfo(QStringLiteral("仓库路1号"));
    const QString id = qav::test::Stored(qav::service::jxc::XJxcOrderService::GetService(), order);
    delete order;
    return id;
}

QString StoreLine(const QString& orderId, const QString& materialId, const QString& number, double amount = 2,
                  int returnsExchanges = 0, const QString& id = QString())
{
    auto* line = new XJxcOrderItemEntity(ENTERPRISE, orderId, materialId);
    if (!id.isEmpty())
        line->SetId(id);
    line->SetNumber(number);
    line->SetAmound(amount);
    line->SetReturnsExchanges(returnsExchanges);
    const QString stored = qav::test::Stored(qav::service::jxc::XJxcOrderItemService::GetService(), line);
    delete line;
    return stored;
}

qav::ui::custom::XTableWidget* Grid(XSelectJxcOrderItemDialog& dialog) { return dialog.GetTable()->GetTableWidget(); }

QStringList Column(XSelectJxcOrderItemDialog& dialog, int column)
{
    QStringList texts;
    for (const QString& id : qav::test::TableRowIds(Grid(dialog)))
        texts << qav::test::TableText(Grid(dialog), id, column);
    return texts;
}

} // namespace

class TestSelectJxcOrderItemDialog : public QObject
{
    Q_OBJECT
public:
    explicit TestSelectJxcOrderItemDialog(qav::core::XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("order_picker"), qav::test::WarehouseClasses(), &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void passedOrdersNewestFirstWithTheirTexts();
    void callersMaterialsAndTheFilterBar();
    void pagesNumberOnAndComeFromTheCache();
    void pagesWalkTheSubmitTimeIndex();
    void tillSalesAreNotOffered();

private:
    qav::core::XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// Orders in review or not submitted are left out; the newer passed order comes first; the handler of
// the enterprise shows with the phone, one who left with "(离职)"; value 2 reads text 1383.
void TestSelectJxcOrderItemDialog::passedOrdersNewestFirstWithTheirTexts()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString staff = StoreUser(ENTERPRISE, QStringLiteral("王经办"), QStringLiteral("13800000000"));
    const QString gone = StoreUser(QStringLiteral("e2"), QStringLiteral("李离开"), QStringLiteral("13900000000"));
    auto* customer = new qav::entity::customer::XCustomerEntity(ENTERPRISE, QStringLiteral("张客户"));
    const QString customerId = qav::test::Stored(qav::service::customer::XCustomerService::GetService(), customer);
    delete customer;
    const QDateTime now = QDateTime::currentDateTime();
    const QString older = StoreOrder(QStringLiteral("DD01"), 3, now.addDays(-2), staff, customerId);
    const QString newer = StoreOrder(QStringLiteral("DD02"), 3, now.addDays(-1), gone);
    const QString review = StoreOrder(QStringLiteral("DD03"), 1, now, staff);
    const QString draft = StoreOrder(QStringLiteral("DD04"), 0, now, staff);
    const QString a = StoreLine(older, world.bolt->GetId(), QStringLiteral("1"), 2.5, 2);
    const QString b = StoreLine(newer, world.bolt->GetId(), QStringLiteral("1"), 3, 1);
    StoreLine(review, world.bolt->GetId(), QStringLiteral("1"));
    StoreLine(draft, world.bolt->GetId(), QStringLiteral("1"));

    XSelectJxcOrderItemDialog picker(ENTERPRISE, {}, false, nullptr);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QCOMPARE(qav::test::TableRowIds(Grid(picker)), (QStringList{b, a}));
    QCOMPARE(Column(picker, 0), (QStringList{QStringLiteral("DD02-1"), QStringLiteral("DD01-1")}));
    QCOMPARE(Column(picker, 1), (QStringList{QString(), QStringLiteral("张客户")}));
    QCOMPARE(Column(picker, 3), (QStringList{QStringLiteral("3个"), QStringLiteral("2.5个")}));
    QCOMPARE(Column(picker, 4), (QStringList{QStringLiteral("0个"), QStringLiteral("0个")}));
    QCOMPARE(Column(picker, 5), (QStringList{XLanguage::Tr(1384), XLanguage::Tr(1383)}));
    QCOMPARE(Column(picker, 6), (QStringList{QStringLiteral("李离开(离职)"), QStringLiteral("王经办(13800000000)")}));
    QCOMPARE(picker.windowTitle(), XLanguage::Tr(23) + QStringLiteral("订单记录"));
    QVERIFY(picker.grab().save(qav::test::ScreenshotPath(db_.GetIsMySql() ? "order_picker_mysql.png" : "order_picker.png")));

    // Outside signal mode a pick closes with 1 and leaves the chosen line to the caller to copy.
    {
        XModalHook::Scope scope([&](const XModalHook::Request& request) {
            if (request.object == &picker)
                picker.OperationBtn(XLanguage::Tr(23), {a});
            return QVariant(0);
        });
        QCOMPARE(XModalHook::Exec(&picker), 1);
    }
    QVERIFY(picker.GetSelectedEntity());
    QCOMPARE(picker.GetSelectedEntity()->GetId(), a);
}

// One material is compared with "=", several with IN; switching the filter bar on without a material
// narrows nothing, with a material chosen it narrows within the caller's materials; cancelling the
// material picker shows "请选择" and lists everything again.
void TestSelectJxcOrderItemDialog::callersMaterialsAndTheFilterBar()
{
    qav::test::XWarehouseWorld world(ENTERPRISE, {QStringLiteral("螺栓"), QStringLiteral("垫片"), QStringLiteral("螺母")});
    const QString bolt = world.bolt->GetId();
    const QString washer = world.enterprise->GetMaterialList().at(1)->GetId();
    const QString nut = world.enterprise->GetMaterialList().at(2)->GetId();
    world.enterprise->GetMaterialList().at(1)->SetCode(QStringLiteral("W-1"));
    const QString staff = StoreUser(ENTERPRISE, QStringLiteral("王经办"), QStringLiteral("1"));
    const QString order = StoreOrder(QStringLiteral("DD01"), 3, QDateTime::currentDateTime(), staff);
    const QString boltLine = StoreLine(order, bolt, QStringLiteral("1"));
    const QString washerLine = StoreLine(order, washer, QStringLiteral("2"));
    StoreLine(order, nut, QStringLiteral("3"));

    {
        qav::test::XStatementCounter counter;
        XSelectJxcOrderItemDialog one(ENTERPRISE, {bolt}, false, nullptr);
        QCOMPARE(qav::test::TableRowIds(Grid(one)), QStringList{boltLine});
        QVERIFY(counter.GetStatements().join('\n').contains(QStringLiteral("material_id")));
    }
    qav::test::XStatementCounter counter;
    XSelectJxcOrderItemDialog several(ENTERPRISE, {bolt, washer}, false, nullptr);
    QStringList rows = qav::test::TableRowIds(Grid(several));
    rows.sort();
    QStringList expected{boltLine, washerLine};
    expected.sort();
    QCOMPARE(rows, expected);
    QVERIFY2(counter.GetStatements().join('\n').contains(QStringLiteral(" IN ")), qPrintable(counter.GetStatements().join('\n')));

    several.show();
    QVERIFY(QTest::qWaitForWindowExposed(&several));
    several.GetTable()->GetScreenBtn()->click();
    QVERIFY(several.GetTable()->GetIsScreenState());
    rows = qav::test::TableRowIds(Grid(several));
    rows.sort();
    QCOMPARE(rows, expected);

    QString chosen = washer;
    int result = 1;
    XModalHook::Scope scope([&chosen, &result](const XModalHook::Request& request) {
        if (auto* dialog = qobject_cast<qav::ui::dialog::XSelectMaterialDialog*>(request.object))
            if (!chosen.isEmpty())
                emit dialog->GetTable()->OperationBtnClicked(XLanguage::Tr(23), {chosen});
        return QVariant(result);
    });
    QWidget* screen = several.GetTable()->GetScreenWidgetList().at(0);
    screen->findChild<QPushButton*>()->click();
    QCOMPARE(screen->findChild<QLabel*>()->text(), QStringLiteral("垫片(W-1)"));
    QCOMPARE(qav::test::TableRowIds(Grid(several)), QStringList{washerLine});
    chosen = nut;
    screen->findChild<QPushButton*>()->click();
    QVERIFY(qav::test::TableRowIds(Grid(several)).isEmpty());
    chosen.clear();
    result = 0;
    screen->findChild<QPushButton*>()->click();
    QCOMPARE(screen->findChild<QLabel*>()->text(), XLanguage::Tr(173));
    rows = qav::test::TableRowIds(Grid(several));
    rows.sort();
    QCOMPARE(rows, expected);
}

// 25 lines, 20 a page: page 2 starts at number 21; going back to page 1 reads ids and count only.
void TestSelectJxcOrderItemDialog::pagesNumberOnAndComeFromTheCache()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString staff = StoreUser(ENTERPRISE, QStringLiteral("王经办"), QStringLiteral("1"));
    const QString order = StoreOrder(QStringLiteral("DD01"), 3, QDateTime::currentDateTime(), staff);
    for (int i = 0; i < 25; ++i)
        StoreLine(order, world.bolt->GetId(), QString::number(i + 1));
    XSelectJxcOrderItemDialog picker(ENTERPRISE, {}, true, nullptr);
    qav::core::XPage& page = picker.GetTable()->GetPage();
    page.SetNumPerPage(20);
    page.SetPageNum(1);
    picker.Paging();
    QCOMPARE(page.GetTotalCount(), 25);
    page.SetPageNum(2);
    picker.Paging();
    QCOMPARE(Grid(picker)->GetRowList().size(), 5);
    QCOMPARE(Grid(picker)->GetRowList().first()->GetNum(), QStringLiteral("21"));
    QCOMPARE(picker.GetCache().size(), 25);
    page.SetPageNum(1);
    qav::test::XStatementCounter counter;
    picker.Paging();
    QVERIFY2(counter.GetCount() <= 2, qPrintable(counter.GetStatements().join('\n')));
    QCOMPARE(picker.GetCache().size(), 25);
    QCOMPARE(Grid(picker)->GetRowList().size(), 20);

    // Signal mode: each pick is sent and the dialog stays.
    QStringList sent;
    connect(&picker, &XSelectJxcOrderItemDialog::SendSelected, this,
            [&sent](XJxcOrderItemEntity* line) { sent << line->GetId(); });
    const QStringList ids = qav::test::TableRowIds(Grid(picker));
    picker.OperationBtn(XLanguage::Tr(23), {ids.at(0)});
    picker.OperationBtn(XLanguage::Tr(23), {ids.at(1)});
    QCOMPARE(sent, ids.mid(0, 2));
}

// Lines of orders submitted in mixed order, passed and in review, over pages of 4: each passed
// order's lines once, newest submitted order first, with no line repeated or lost at a page edge. The
// page's ids come from the indexes in submit-time order (SQLite reads no line row and sorts
// nothing), and both indexes exist in either database.
void TestSelectJxcOrderItemDialog::pagesWalkTheSubmitTimeIndex()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString staff = StoreUser(ENTERPRISE, QStringLiteral("王经办"), QStringLiteral("1"));
    const QDateTime now = QDateTime::currentDateTime();
    const QList<int> ages{3, 1, 5, 2, 4}; // days before now, in storing order
    QMap<int, QStringList> linesByAge;
    for (int i = 0; i < ages.size(); ++i) {
        const int status = i == 3 ? 1 : 3;
        const QString order = StoreOrder(QStringLiteral("DD%1").arg(i), status, now.addDays(-ages.at(i)), staff);
        for (int line = 0; line < 3; ++line) {
            const QString id = StoreLine(order, world.bolt->GetId(), QString::number(line + 1));
            if (status == 3)
                linesByAge[ages.at(i)] << id;
        }
    }
    XSelectJxcOrderItemDialog picker(ENTERPRISE, {}, false, nullptr);
    qav::core::XPage& page = picker.GetTable()->GetPage();
    page.SetNumPerPage(4);
    QStringList shown;
    QStringList idStatements;
    for (int number = 1; number <= 3; ++number) {
        page.SetPageNum(number);
        qav::test::XStatementCounter counter;
        picker.Paging();
        shown << qav::test::TableRowIds(Grid(picker));
        for (const QString& statement : counter.GetStatements())
            if (statement.contains(QStringLiteral("SELECT entity.`id` FROM")))
                idStatements << statement.mid(statement.indexOf(QStringLiteral("SELECT ")));
    }
    QCOMPARE(page.GetTotalCount(), 12);
    QCOMPARE(shown.size(), 12);
    // Newest first: the lines of each order together, orders by age, each line exactly once.
    int at = 0;
    for (auto age = linesByAge.cbegin(); age != linesByAge.cend(); ++age) {
        QStringList block = shown.mid(at, age.value().size());
        block.sort();
        QStringList expected = age.value();
        expected.sort();
        QCOMPARE(block, expected);
        at += age.value().size();
    }
    QCOMPARE(idStatements.size(), 3);

    const QStringList indexes{QStringLiteral("idx_tb_jxc_order_process_status_submit_time_id"),
                              QStringLiteral("idx_tb_jxc_order_item_jxc_order_id_enterprise_id_id")};
    for (const QString& index : indexes) {
        const QString table = index.startsWith(QStringLiteral("idx_tb_jxc_order_item_")) ? QStringLiteral("tb_jxc_order_item")
                                                                                          : QStringLiteral("tb_jxc_order");
        if (db_.GetIsMySql())
            QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM information_schema.statistics WHERE table_schema = DATABASE() "
                                "AND table_name = '" + table + "' AND index_name = '" + index + "'")
                         .toInt(),
                     3);
        else
            QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = '" + table
                                + "' AND name = '" + index + "'")
                         .toInt(),
                     1);
    }
    if (db_.GetIsMySql())
        return;
    QSqlQuery plan(db_.GetDataSource()->GetSqlDatabase());
    QVERIFY2(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + idStatements.last()), qPrintable(plan.lastError().text()));
    QStringList steps;
    while (plan.next())
        steps << plan.value(3).toString();
    const QString joined = steps.join('\n');
    // The orders are walked in the index's order; each passed order's row is read once for its name
    // (a till sale's lines are not offered), so that index is not a covering one.
    QVERIFY2(joined.contains(QStringLiteral("INDEX ") + indexes.at(0)), qPrintable(joined));
    QVERIFY2(joined.contains(QStringLiteral("COVERING INDEX ") + indexes.at(1)), qPrintable(joined));
    QVERIFY2(!joined.contains(QStringLiteral("TEMP B-TREE")), qPrintable(joined));
}

// A sale settled at the till went over the counter: its lines count as issued in full and are never
// offered for a goods issue; an approved order of another name, and a till sale still open, are.
void TestSelectJxcOrderItemDialog::tillSalesAreNotOffered()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    const QString staff = StoreUser(ENTERPRISE, QStringLiteral("王经办"), QStringLiteral("1"));
    const QDateTime now = QDateTime::currentDateTime();
    const QString till = XJxcOrderEntity::TillSaleName();
    const QString settled = StoreOrder(QStringLiteral("DD11"), 3, now.addDays(-1), staff, QString(), till);
    const QString order = StoreOrder(QStringLiteral("DD12"), 3, now.addDays(-2), staff);
    StoreLine(settled, world.bolt->GetId(), QStringLiteral("1"), 5);
    const QString open = StoreLine(order, world.bolt->GetId(), QStringLiteral("1"), 5);
    XSelectJxcOrderItemDialog picker(ENTERPRISE, {world.bolt->GetId()}, false, nullptr);
    QCOMPARE(qav::test::TableRowIds(Grid(picker)), QStringList{open});
    QCOMPARE(Column(picker, 4), QStringList{QStringLiteral("0个")});
}

int main(int argc, char** argv)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestSelectJxcOrderItemDialog sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestSelectJxcOrderItemDialog mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_select_jxc_order_item_dialog.moc"
