// The sales order list in a real window on SQLite and MariaDB: numbering that never repeats after
// a deletion, the rows by status and privilege 832, the advance payment typed in hundredths,
// submission stored together with its approver task (or approved at once), a failing task insert
// that leaves everything as it was, outbound progress, deletion without orphans and hostile texts.
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_h/tool/x_bean_tool.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/view/jxc/x_jxc_order_view.h"
#include "x_jxc_test_world.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include "api_cpp/other/x_data_root.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include <QTemporaryDir>
#include <QtTest>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XJxcOrderEntity;
using qav::entity::jxc::XJxcOrderItemEntity;
using qav::test::JXC_ENTERPRISE;
using qav::test::XJxcWorld;
using qav::ui::custom::XModalHook;
using qav::ui::view::XJxcOrderView;
using Hosted = qav::test::XHostedJxcView<XJxcOrderView>;

namespace {

// Column positions of the list (design module off).
enum Column { STATUS = 0, NAME = 1, NUMBER = 2, CUSTOMER = 4, LINES = 6, TOTAL = 8, ADVANCE = 9, REMARK = 10,
              SUBMITTED = 12, PROGRESS = 14, VOUCHERS = 7 };

bool Store(qav::core::XBaseEntity& entity)
{
    XInfo info;
    const bool ok = entity.Save(info);
    if (!ok)
        qWarning() << entity.metaObject()->className() << info.GetInfo();
    return ok;
}

// An order of the user stored with `lines` lines of amount and unit price (hundredths).
QString StoreOrder(const QString& usersId, const QString& customerId, int status, const QString& number,
                   const QList<QPair<double, qint64>>& lines = {}, const QDateTime& created = QDateTime())
{
    XJxcOrderEntity order(JXC_ENTERPRISE, customerId, usersId, QStringLiteral("订单") + number, QString());
    order.SetNumber(number);
    order.SetProcessStatus(status);
    if (status == 1 || status == 3)
        order.SetSubmitTime(QDateTime::currentDateTime().addDays(-1));
    if (created.isValid())
        order.SetCreatetime(created);
    for (const auto& line : lines) {
        auto* item = new XJxcOrderItemEntity(JXC_ENTERPRISE, order.GetId(), QStringLiteral("m1"));
        item->SetAmound(line.first);
        item->SetMoneyInt64(line.second);
        order.AppendItem(item);
    }
    return Store(order) ? order.GetId() : QString();
}

// Answers the submit question with the button of that text.
XModalHook::Answerer Press(const QString& text)
{
    return [text](const XModalHook::Request& request) -> QVariant {
        if (auto* box = qobject_cast<QMessageBox*>(request.object))
            for (QAbstractButton* button : box->buttons())
                if (button->text() == text)
                    button->click();
        return QVariant();
    };
}

} // namespace

class TestJxcOrderView : public QObject
{
    Q_OBJECT
public:
    explicit TestJxcOrderView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        qav::X_APPLICATION.moduleFlags = 0x10; // no design module: no project and engineering columns
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("jxc_order_view"),
                          {"XJxcOrderEntity", "XJxcOrderItemEntity", "XOutStorageEntity", "XOutStorageItemEntity",
                           "XInStorageItemEntity", "XApplyCostItemEntity", "XCustomerEntity",
                           "XUsersEntity", "XUsersPrivilegesEntity", "XPrivilegesParamEntity", "XRoleEntity",
                           "XRolePrivilegesEntity", "XUsersRoleEntity", "XExamineEntity", "XTaskFlowEntity",
                           "XJxcFileEntity", "XProjectEntity", "XEngineeringEntity", "XUsersLogEntity", "XMaterialEntity"},
                          &why),
                 qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // The material the stored lines name: a line is stored only while its material is.
        QVERIFY2(!qav::test::Put(new qav::entity::material::XMaterialEntity(), {{QStringLiteral("id"), QStringLiteral("m1")}}, &why)
                      .isEmpty(),
                 qPrintable(why));
    }
    void cleanupTestCase()
    {
        qav::X_APPLICATION.moduleFlags = 1;
        db_.Close();
    }

    void numbering_data();
    void numbering();
    void addNumbersStoresAndRefusesOnFailedRead();
    void rowsByStatusAndPrivilege();
    void advancePaymentInHundredths();
    void submit_data();
    void submit();
    void submitStopsAtOpenLinesAndOrdersWithoutLines();
    void failingTaskInsertLeavesEverything();
    void submitWithoutSavePrivilegeWritesNothing();
    void deleteLeavesNoLinesAndHostileTextsRoundTrip();
    void orderDeletedInTheListStaysDeletedWhenItsLinesClose();
    void statusColoursOnScreen();
    void vouchersOfTheOrder();

private:
    int Count(const QString& table, const QString& where = QStringLiteral("1=1")) const
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }
    // A user of the enterprise who holds 828 with a limit: the approver of orders.
    QString StoreApprover()
    {
        qav::entity::basics::XUsersEntity approver(JXC_ENTERPRISE, QStringLiteral("zhao"), QString(),
                                                   QStringLiteral("13900000002"), QStringLiteral("赵经理"));
        if (!Store(approver))
            return QString();
        qav::entity::basics::XUsersPrivilegesEntity grant(JXC_ENTERPRISE, approver.GetId(), 828);
        grant.AppendPrivilegesParam(
            new qav::entity::basics::XPrivilegesParamEntity(grant.GetId(), qav::core::NULL_STRING, qav::core::NULL_STRING, 1));
        return Store(grant) ? approver.GetId() : QString();
    }

    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// The month's largest running number + 1: a deleted order never gives its number away twice;
// numbers of other months and enterprises do not count.
void TestJxcOrderView::numbering_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<int>("expected");
    QTest::newRow("first of the month") << QStringList{} << QStringList{} << 1;
    QTest::newRow("third of July") << QStringList{"DD2024071", "DD2024072"} << QStringList{} << 3;
    QTest::newRow("middle one deleted") << QStringList{"DD2024071", "DD2024072", "DD2024073"}
                                        << QStringList{"DD2024072"} << 4;
    QTest::newRow("tenth, no leading zeros") << QStringList{"DD2024071", "DD2024079"} << QStringList{} << 10;
    QTest::newRow("typed numbers count by row") << QStringList{"甲", "乙"} << QStringList{} << 3;
    // Orders stored without a number (till sales of old) take no number from the next order.
    QTest::newRow("unnumbered orders do not count") << QStringList{"", "", "甲"} << QStringList{} << 2;
}

void TestJxcOrderView::numbering()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, deleted);
    QFETCH(int, expected);
    XJxcWorld world;
    const QDateTime july(QDate(2024, 7, 15), QTime(10, 0));
    QMap<QString, QString> ids;
    for (const QString& number : stored)
        ids.insert(number, StoreOrder(world.user->GetId(), QStringLiteral("c"), 0, number, {}, july));
    StoreOrder(world.user->GetId(), QStringLiteral("c"), 0, QStringLiteral("DD20240820"), {},
               QDateTime(QDate(2024, 8, 1), QTime(0, 0)));
    QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_jxc_order SET enterprise_id = 'e2' WHERE number = 'DD20240820'")));
    for (const QString& number : deleted)
        QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_jxc_order WHERE id = '%1'").arg(ids.value(number))));
    Hosted hosted(world, 2, nullptr);
    int number = 0;
    XInfo info;
    QVERIFY(hosted.view->NextNumber(QDate(2024, 7, 31), number, info));
    QCOMPARE(number, expected);
    XJxcOrderEntity order(JXC_ENTERPRISE, QStringLiteral("c"), QString(), QString(), QString());
    order.SetCreatetime(july);
    order.SetNumber(number);
    QCOMPARE(order.GetNumber(), QStringLiteral("DD202407") + QString::number(expected));
}

// "+" makes an order numbered after this month's orders, stores it at once and shows it; without a
// customer nothing is made; when the month's numbers cannot be read the add is refused.
void TestJxcOrderView::addNumbersStoresAndRefusesOnFailedRead()
{
    XJxcWorld world({832});
    {
        Hosted hosted(world, 2, nullptr);
        hosted.view->Add();
        QCOMPARE(hosted.messages, QStringList{QStringLiteral("未查询到往来客户信息")});
        QCOMPARE(Count("tb_jxc_order"), 0);
    }
    auto* customer = world.AddCustomer(QStringLiteral("华美建材"));
    const QDate today = QDate::currentDate();
    const QString prefix = QStringLiteral("DD%1%2").arg(today.year()).arg(today.month(), 2, 10, QLatin1Char('0'));
    StoreOrder(world.user->GetId(), customer->GetId(), 0, prefix + QStringLiteral("5"));
    Hosted hosted(world, 2, nullptr);
    QVERIFY(hosted.AddButton());
    QTest::mouseClick(hosted.AddButton(), Qt::LeftButton);
    QCOMPARE(hosted.view->GetOrders().size(), 2);
    QCOMPARE(Count("tb_jxc_order", QStringLiteral("number = '%1'").arg(prefix + QStringLiteral("6"))), 1);
    QCOMPARE(Count("tb_jxc_order", QStringLiteral("name = '新订单' AND customer_id = '%1'").arg(customer->GetId())), 1);
    QCOMPARE(hosted.RowIds().size(), 2);
    QVERIFY(!hosted.view->GetIsChanged());

    QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_jxc_order")));
    hosted.messages.clear();
    hosted.messageTypes.clear();
    hosted.view->Add();
    QCOMPARE(hosted.view->GetOrders().size(), 2);
    QVERIFY2(hosted.messageTypes.value(0) == 1, qPrintable(hosted.messages.join(" | ")));
    QVERIFY(!hosted.messages.value(0).isEmpty());
}

// Status 0 to 3 decide editability, "提交" and the delete button; without 832 the user sees his own
// orders only. Amounts: total and advance in the money text, progress 10 ordered and 4 issued is 40.
void TestJxcOrderView::rowsByStatusAndPrivilege()
{
    XJxcWorld world;
    auto* customer = world.AddCustomer(QStringLiteral("华美"));
    const QString me = world.user->GetId();
    const QString fresh = StoreOrder(me, customer->GetId(), 0, QStringLiteral("DD2026011"), {{10, 1234567}});
    const QString waiting = StoreOrder(me, customer->GetId(), 1, QStringLiteral("DD2026012"), {{1, 100}});
    const QString back = StoreOrder(me, customer->GetId(), 2, QStringLiteral("DD2026013"));
    const QString approved = StoreOrder(me, customer->GetId(), 3, QStringLiteral("DD2026014"));
    const QString stranger = StoreOrder(QStringLiteral("other"), customer->GetId(), 0, QStringLiteral("DD2026015"));
    {
        // An issue line is stored only under its document.
        qav::entity::jxc::XOutStorageEntity document(JXC_ENTERPRISE, world.user->GetId());
        document.SetId(QStringLiteral("os1"));
        QVERIFY(Store(document));
        qav::entity::jxc::XOutStorageItemEntity issued(QStringLiteral("os1"), QStringLiteral("is1"), 4);
        issued.SetJxcOrderItemId(db_.Scalar(QStringLiteral("SELECT id FROM tb_jxc_order_item WHERE jxc_order_id = '%1'")
                                                .arg(fresh)).toString());
        QVERIFY(Store(issued));
    }
    Hosted hosted(world, 2, nullptr);
    QVERIFY(hosted.initOk);
    QCOMPARE(hosted.view->GetTitle(), XLanguage::Tr(1451));
    const QStringList shown = hosted.RowIds();
    QCOMPARE(QSet<QString>(shown.begin(), shown.end()), (QSet<QString>{fresh, waiting, back, approved}));
    QCOMPARE(hosted.Grid()->GetColumnList().size(), 16);

    struct Expect { QString id; bool edit; bool submit; bool del; bool submitTime; };
    for (const Expect& e : {Expect{fresh, true, true, true, false}, Expect{waiting, false, false, false, true},
                            Expect{back, true, true, false, false}, Expect{approved, false, false, false, true}}) {
        auto* row = hosted.Row(e.id);
        QVERIFY(row);
        for (int column : {NAME, NUMBER, CUSTOMER, ADVANCE, REMARK})
            QCOMPARE(hosted.Cell(e.id, column)->GetIsEdit(), e.edit);
        QCOMPARE(row->GetIgnoreBtnNameList().contains(XLanguage::Tr(655)), !e.submit);
        QCOMPARE(row->GetIsIgnoreDelBtn(), !e.del);
        QCOMPARE(hosted.Cell(e.id, SUBMITTED)->GetValue().toDateTime().isValid(), e.submitTime);
    }
    QCOMPARE(hosted.Cell(fresh, STATUS)->GetBlockTitleColorMap(),
             (QMap<QString, QString>{{XLanguage::Tr(2), QStringLiteral("#FFFFFF")}}));
    QCOMPARE(hosted.Cell(approved, STATUS)->GetBlockTitleColorMap().values(), QList<QString>{QStringLiteral("#197622")});
    QCOMPARE(hosted.Text(fresh, LINES), QStringLiteral("1"));
    QCOMPARE(hosted.Text(fresh, TOTAL), QStringLiteral("123456.7"));
    QCOMPARE(hosted.Text(waiting, TOTAL), QStringLiteral("1"));
    QCOMPARE(hosted.Cell(fresh, PROGRESS)->GetValue().toInt(), 40);
    QCOMPARE(hosted.Cell(back, PROGRESS)->GetValue().toInt(), 0);

    // Deleting submitted orders through the table does nothing.
    hosted.view->Del({waiting, approved, back});
    QCOMPARE(hosted.RowIds().size(), 4);

    // With 832 every order of the enterprise; with the design module the project and engineering
    // columns join the table.
    XJxcWorld boss({832});
    qav::X_APPLICATION.moduleFlags = 0x11;
    Hosted all(boss, 2, nullptr);
    qav::X_APPLICATION.moduleFlags = 0x10;
    QCOMPARE(all.RowIds().size(), 5);
    QVERIFY(all.RowIds().contains(stranger));
    QCOMPARE(all.Grid()->GetColumnList().size(), 18);
    QCOMPARE(all.Grid()->GetColumnList().at(12).GetName(), XLanguage::Tr(3));
    QCOMPARE(all.Cell(fresh, 12)->GetEnumParam().value(qav::core::NULL_STRING), XLanguage::Tr(173));
    QCOMPARE(all.Cell(approved, 12)->GetEnumParam().value(qav::core::NULL_STRING), QString());

    // A sale settled at the till went over the counter: shipped in full, in the list and in its
    // lines view; the same order still open at the till has shipped nothing.
    for (const int status : {3, 0}) {
        XJxcOrderEntity sale(JXC_ENTERPRISE, customer->GetId(), me, XJxcOrderEntity::TillSaleName(), QString());
        sale.SetProcessStatus(status);
        sale.SetSubmitTime(QDateTime::currentDateTime());
        auto* line = new XJxcOrderItemEntity(JXC_ENTERPRISE, sale.GetId(), QStringLiteral("m1"));
        line->SetAmound(5);
        sale.AppendItem(line);
        QVERIFY(Store(sale));
        Hosted list(boss, 2, nullptr);
        QCOMPARE(list.Cell(sale.GetId(), PROGRESS)->GetValue().toInt(), status == 3 ? 100 : 0);
        auto* stored = qav::service::jxc::XJxcOrderService::GetService().Get(sale.GetId());
        qav::service::jxc::XJxcOrderService::GetService().QueryParam(
            {stored}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("joi"), QStringLiteral("joiosi")}));
        QCOMPARE(stored->GetAmoundByOutStorage(), status == 3 ? 5 : 0);
        QCOMPARE(stored->GetItemList().first()->GetAmoundByOutStorage(stored), status == 3 ? 5.0 : 0.0);
        delete stored;
    }
}

// 10.5 typed into the advance cell is stored as 1050 and shown "10.5"; 0.29 is 29, not 28; a
// negative advance is refused.
void TestJxcOrderView::advancePaymentInHundredths()
{
    XJxcWorld world;
    auto* customer = world.AddCustomer(QStringLiteral("华美"));
    const QString id = StoreOrder(world.user->GetId(), customer->GetId(), 0, QStringLiteral("DD2026011"));
    Hosted hosted(world, 2, nullptr);
    QVERIFY(hosted.Type(id, ADVANCE, QStringLiteral("10.5")));
    QVERIFY(hosted.view->GetIsChanged());
    QVERIFY(hosted.view->BeginSave());
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT advance_money_int64 FROM tb_jxc_order WHERE id = '%1'").arg(id)).toLongLong(),
             qint64(1050));
    QCOMPARE(hosted.Text(id, ADVANCE), QStringLiteral("10.5"));
    QVERIFY(hosted.Type(id, ADVANCE, QStringLiteral("0.29")));
    QVERIFY(hosted.view->BeginSave());
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT advance_money_int64 FROM tb_jxc_order WHERE id = '%1'").arg(id)).toLongLong(),
             qint64(29));
    // Text that is no amount is refused with a message and changes nothing.
    hosted.messages.clear();
    hosted.messageTypes.clear();
    hosted.view->PropertyChange(id, QStringLiteral("advance_money_int64"), QStringLiteral("十元"));
    QCOMPARE(hosted.messageTypes, QList<int>{1});
    QCOMPARE(hosted.view->GetOrders().first()->GetAdvanceMoneyInt64(), qint64(29));
    // A negative advance is refused by the table, the reason in the dock; nothing changes.
    hosted.messages.clear();
    QVERIFY(hosted.Type(id, ADVANCE, QStringLiteral("-10")));
    QVERIFY2(hosted.messages.contains(QStringLiteral("预付款：") + XLanguage::Tr(785) + QStringLiteral("->0~999999999999999")),
             qPrintable(hosted.messages.join(QLatin1Char('|'))));
    QCOMPARE(hosted.view->GetOrders().first()->GetAdvanceMoneyInt64(), qint64(29));
    QVERIFY(hosted.view->BeginSave());
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT advance_money_int64 FROM tb_jxc_order WHERE id = '%1'").arg(id)).toLongLong(),
             qint64(29));
}

// With an approver and the enterprise edition: status 1 and one task flow of type 4 naming the
// order; without an approver or in the personal edition: status 3 and no task flow.
void TestJxcOrderView::submit_data()
{
    QTest::addColumn<bool>("approver");
    QTest::addColumn<int>("clientType");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("flows");
    QTest::newRow("approver, enterprise edition") << true << 2 << 1 << 1;
    QTest::newRow("nobody approves") << false << 2 << 3 << 0;
    QTest::newRow("personal edition") << true << 1 << 3 << 0;
}

void TestJxcOrderView::submit()
{
    QFETCH(bool, approver);
    QFETCH(int, clientType);
    QFETCH(int, status);
    QFETCH(int, flows);
    XJxcWorld world;
    auto* customer = world.AddCustomer(QStringLiteral("华美"));
    const QString approverId = approver ? StoreApprover() : QString();
    const QString id = StoreOrder(world.user->GetId(), customer->GetId(), 0, QStringLiteral("DD2026011"), {{2, 500}});
    Hosted hosted(world, clientType, nullptr);
    {
        XModalHook::Scope hook(Press(XLanguage::Tr(15)));
        QVERIFY(hosted.PressOperation(id, XLanguage::Tr(655)));
    }
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT process_status FROM tb_jxc_order WHERE id = '%1'").arg(id)).toInt(), status);
    const QDateTime submitted =
        db_.Scalar(QStringLiteral("SELECT submit_time FROM tb_jxc_order WHERE id = '%1'").arg(id)).toDateTime();
    QVERIFY(qAbs(submitted.secsTo(QDateTime::currentDateTime())) < 120);
    QCOMPARE(Count("tb_task_flow"), flows);
    if (flows) {
        QCOMPARE(Count("tb_task_flow", QStringLiteral("params = '%1' AND users_id = '%2' AND task_type = 4")
                                           .arg(id, approverId)),
                 1);
        QVERIFY(hosted.messages.last().contains(QStringLiteral("赵经理")));
    } else {
        QCOMPARE(hosted.messages.last(), XLanguage::Tr(QList<qav::core::XLanguageContentType>{10326, 10416}));
    }
    QVERIFY(!hosted.PressOperation(id, XLanguage::Tr(655)));
    QVERIFY(!hosted.Cell(id, NAME)->GetIsEdit());
}

// An order whose line view is open is skipped with a warning; an order without lines ends the
// submission there: the orders after it stay new.
void TestJxcOrderView::submitStopsAtOpenLinesAndOrdersWithoutLines()
{
    XJxcWorld world;
    auto* customer = world.AddCustomer(QStringLiteral("华美"));
    const QString open = StoreOrder(world.user->GetId(), customer->GetId(), 0, QStringLiteral("DD2026011"), {{1, 1}});
    const QString empty = StoreOrder(world.user->GetId(), customer->GetId(), 0, QStringLiteral("DD2026012"));
    const QString after = StoreOrder(world.user->GetId(), customer->GetId(), 0, QStringLiteral("DD2026013"), {{1, 1}});
    Hosted hosted(world, 2, nullptr);
    hosted.openLineViews << open;
    {
        XModalHook::Scope hook(Press(XLanguage::Tr(15)));
        hosted.view->Operation(XLanguage::Tr(655), {open, empty, after});
    }
    QCOMPARE(hosted.messages.size(), 2);
    QCOMPARE(hosted.messages.at(0),
             XLanguage::Tr(10322) + QStringLiteral(":订单DD2026011明细"));
    QCOMPARE(hosted.messages.at(1), QStringLiteral("订单DD2026012没有明细"));
    QCOMPARE(Count("tb_jxc_order", QStringLiteral("process_status = 0")), 3);
    // "取消" submits nothing.
    hosted.openLineViews.clear();
    {
        XModalHook::Scope hook(Press(XLanguage::Tr(16)));
        hosted.view->Operation(XLanguage::Tr(655), {open});
    }
    QCOMPARE(Count("tb_jxc_order", QStringLiteral("process_status = 0")), 3);
}

// The database refuses the approver's task: the order keeps status 0 and its null submit time in
// the database and in the view, no task row exists and the error is shown.
void TestJxcOrderView::failingTaskInsertLeavesEverything()
{
    XJxcWorld world;
    auto* customer = world.AddCustomer(QStringLiteral("华美"));
    StoreApprover();
    const QString id = StoreOrder(world.user->GetId(), customer->GetId(), 0, QStringLiteral("DD2026011"), {{2, 500}});
    const QString trigger = db_.GetIsMySql()
        ? QStringLiteral("CREATE TRIGGER refuse_flow BEFORE INSERT ON tb_task_flow FOR EACH ROW "
                         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no flows'")
        : QStringLiteral("CREATE TRIGGER refuse_flow BEFORE INSERT ON tb_task_flow BEGIN SELECT RAISE(ABORT, 'no flows'); END");
    QString why;
    QVERIFY2(db_.Exec(trigger, &why), qPrintable(why));
    Hosted hosted(world, 2, nullptr);
    {
        XModalHook::Scope hook(Press(XLanguage::Tr(15)));
        hosted.view->Operation(XLanguage::Tr(655), {id});
    }
    db_.Exec(QStringLiteral("DROP TRIGGER refuse_flow"));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT process_status FROM tb_jxc_order WHERE id = '%1'").arg(id)).toInt(), 0);
    const QDateTime stored =
        db_.Scalar(QStringLiteral("SELECT submit_time FROM tb_jxc_order WHERE id = '%1'").arg(id)).toDateTime();
    QVERIFY2(!stored.isValid() || stored.date().year() == 1970, qPrintable(stored.toString()));
    QCOMPARE(Count("tb_task_flow"), 0);
    XJxcOrderEntity* order = hosted.view->GetOrders().first();
    QCOMPARE(order->GetProcessStatus(), 0);
    QCOMPARE(order->GetSubmitTime(), qav::core::NULL_DATETIME);
    QCOMPARE(hosted.messageTypes.last(), 1);
    QVERIFY(hosted.Cell(id, NAME)->GetIsEdit());
    // Once the database takes the task again, the same order submits.
    {
        XModalHook::Scope hook(Press(XLanguage::Tr(15)));
        hosted.view->Operation(XLanguage::Tr(655), {id});
    }
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT process_status FROM tb_jxc_order WHERE id = '%1'").arg(id)).toInt(), 1);
    QCOMPARE(Count("tb_task_flow"), 1);
}

// Without privilege 831 "提交" is refused with 507 even when nothing is unsaved; nothing is written.
void TestJxcOrderView::submitWithoutSavePrivilegeWritesNothing()
{
    XJxcWorld world;
    auto* customer = world.AddCustomer(QStringLiteral("华美"));
    const QString id = StoreOrder(world.user->GetId(), customer->GetId(), 0, QStringLiteral("DD2026011"), {{1, 1}});
    Hosted hosted(world, 2, nullptr);
    hosted.privileged = false;
    {
        XModalHook::Scope hook(Press(XLanguage::Tr(15)));
        hosted.view->Operation(XLanguage::Tr(655), {id});
    }
    QCOMPARE(hosted.messages, QStringList{XLanguage::Tr(507)});
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT process_status FROM tb_jxc_order WHERE id = '%1'").arg(id)).toInt(), 0);
    // With unsaved edits the operation saves first, and stops when that save is refused.
    QVERIFY(hosted.Type(id, REMARK, QStringLiteral("改")));
    hosted.messages.clear();
    hosted.messageTypes.clear();
    hosted.view->Operation(XLanguage::Tr(1091), {id});
    QVERIFY(hosted.commands.isEmpty());
    hosted.privileged = true;
    hosted.view->Operation(XLanguage::Tr(1091), {id});
    QCOMPARE(hosted.commands.size(), 1);
    QCOMPARE(hosted.commands.first().first, 837);
    QCOMPARE(hosted.commands.first().second.value(QStringLiteral("curEntityId")).toString(), id);
}

// A new order deleted and saved takes its line rows along; hostile names and remarks are stored
// and read back unchanged but for the line break a one-line cell does not keep.
void TestJxcOrderView::deleteLeavesNoLinesAndHostileTextsRoundTrip()
{
    XJxcWorld world;
    auto* customer = world.AddCustomer(QStringLiteral("华美"));
    const QString gone = StoreOrder(world.user->GetId(), customer->GetId(), 0, QStringLiteral("DD2026011"), {{1, 1}, {2, 2}});
    const QString kept = StoreOrder(world.user->GetId(), customer->GetId(), 0, QStringLiteral("DD2026012"));
    const QString hostile = QStringLiteral("a'b\"c\\d;--e/*f*/%_g\n<GO>");
    {
        Hosted hosted(world, 2, nullptr);
        QVERIFY(hosted.Type(kept, NAME, hostile));
        QVERIFY(hosted.Type(kept, REMARK, hostile));
        hosted.view->Del({gone});
        QVERIFY(!hosted.RowIds().contains(gone));
        QCOMPARE(Count("tb_jxc_order"), 2);
        QVERIFY(hosted.view->BeginSave());
    }
    QCOMPARE(Count("tb_jxc_order"), 1);
    QCOMPARE(Count("tb_jxc_order_item"), 0);
    Hosted again(world, 2, nullptr);
    // The cells are one line: the pasted line break is taken as a blank, every other character
    // comes back as it was typed.
    const QString oneLine = QStringLiteral("a'b\"c\\d;--e/*f*/%_g <GO>");
    QCOMPARE(again.Text(kept, NAME), oneLine);
    QCOMPARE(again.Text(kept, REMARK), oneLine);
}

// The order deleted in the list while its lines view is open: the refresh that view asks for
// when it closes ("jxcOrderId") reads nothing back into it. The row stays away and the next 保存
// still deletes the order with its lines.
void TestJxcOrderView::orderDeletedInTheListStaysDeletedWhenItsLinesClose()
{
    XJxcWorld world;
    auto* customer = world.AddCustomer(QStringLiteral("华美"));
    const QString gone = StoreOrder(world.user->GetId(), customer->GetId(), 0, QStringLiteral("DD2026011"), {{1, 1}});
    const QString kept = StoreOrder(world.user->GetId(), customer->GetId(), 0, QStringLiteral("DD2026012"));
    Hosted hosted(world, 2, nullptr);
    hosted.view->Del({gone});
    QVERIFY(!hosted.RowIds().contains(gone));
    hosted.view->SubViewAskRefresh({{QStringLiteral("jxcOrderId"), gone}});
    QCOMPARE(hosted.RowIds(), QStringList{kept});
    QVERIFY(hosted.view->BeginSave());
    QCOMPARE(Count("tb_jxc_order", QStringLiteral("id = '%1'").arg(gone)), 0);
    QCOMPARE(Count("tb_jxc_order_item"), 0);
    hosted.view->SubViewAskRefresh({{QStringLiteral("jxcOrderId"), gone}});
    QCOMPARE(hosted.RowIds(), QStringList{kept});
}

// As a person sees it: the status badge of an approved order is #197622 green on the screen, a
// new one white.
void TestJxcOrderView::statusColoursOnScreen()
{
    XJxcWorld world;
    auto* customer = world.AddCustomer(QStringLiteral("华美建材"));
    const QString fresh = StoreOrder(world.user->GetId(), customer->GetId(), 0, QStringLiteral("DD2026011"), {{3, 1050}});
    const QString approved = StoreOrder(world.user->GetId(), customer->GetId(), 3, QStringLiteral("DD2026012"), {{10, 12345}});
    Hosted hosted(world, 2, nullptr);
    hosted.view->move(0, 0);
    hosted.view->raise();
    hosted.view->activateWindow();
    const QString path = qav::test::ScreenshotPath(QStringLiteral("jxc_order_view_%1.png").arg(db_.GetIsMySql() ? "mysql" : "sqlite"));
    QTest::qWait(100);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QVERIFY(screen.save(path));
    auto badgeColour = [&](const QString& id) {
        auto* cell = qobject_cast<QWidget*>(hosted.Cell(id, STATUS)->GetWidget());
        QLabel* label = cell ? cell->findChild<QLabel*>() : nullptr;
        if (!label)
            return QColor();
        const QPoint at = label->mapToGlobal(QPoint(label->width() / 2, 2));
        return QColor(screen.pixel(at));
    };
    QCOMPARE(badgeColour(approved).name(), QStringLiteral("#197622"));
    QCOMPARE(badgeColour(fresh).name(), QStringLiteral("#ffffff"));
}

// "凭证" opens the order's attachments, editable only while the order is not submitted; an attachment
// added there is counted in the row afterwards. An empty file is refused, and the refusal is said
// through the view's messages (the dialog's own reach no one else).
void TestJxcOrderView::vouchersOfTheOrder()
{
    QTemporaryDir root;
    qav::core::XDataRoot::SetPath(root.path());
    QTemporaryDir files;
    const QString empty = files.filePath(QStringLiteral("blank.pdf"));
    const QString picked = files.filePath(QStringLiteral("receipt.pdf"));
    for (const QString& path : {empty, picked}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (path == picked)
            file.write("%PDF-1.4");
    }
    XJxcWorld world;
    auto* customer = world.AddCustomer(QStringLiteral("华美"));
    const QString fresh = StoreOrder(world.user->GetId(), customer->GetId(), 0, QStringLiteral("DD2026031"));
    const QString approved = StoreOrder(world.user->GetId(), customer->GetId(), 3, QStringLiteral("DD2026032"));
    Hosted hosted(world, 2, nullptr);
    QVERIFY(hosted.initOk);
    QList<bool> editable;
    QStringList picks;
    XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
        if (request.kind == XModalHook::Kind::OpenFile)
            return picks.isEmpty() ? QString() : picks.takeFirst();
        if (auto* dialog = qobject_cast<qav::ui::dialog::XJxcFileDialog*>(request.object)) {
            editable << dialog->GetIsEditable();
            picks = QStringList{empty, picked};
            dialog->AddBtnClicked();
            dialog->AddBtnClicked();
        }
        return 1;
    });
    for (const QString& id : {fresh, approved})
        emit hosted.view->GetTable()->OperationBtnClicked(XLanguage::Tr(1131), {id});
    qav::core::XDataRoot::SetPath(QString());
    QCOMPARE(editable, (QList<bool>{true, false}));
    QCOMPARE(hosted.messages, QStringList{XLanguage::Tr(10319) + QStringLiteral(":0 ＜ size ≤ 50MB")});
    QCOMPARE(hosted.messageTypes, QList<int>{3});
    QCOMPARE(Count(QStringLiteral("tb_jxc_file"), QStringLiteral("source_type = 9 AND source_id = '%1'").arg(fresh)), 1);
    QCOMPARE(Count(QStringLiteral("tb_jxc_file")), 1);
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM tb_jxc_file")).toString(), QStringLiteral("receipt"));
    QCOMPARE(hosted.Text(fresh, VOUCHERS), QStringLiteral("1"));
    QCOMPARE(hosted.Text(approved, VOUCHERS), QStringLiteral("0"));
}

int main(int argc, char** argv)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestJxcOrderView sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestJxcOrderView mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_jxc_order_view.moc"
