// The lines of one sales order in a real window on SQLite and MariaDB: a line added through the
// material picker, unit price typed in hundredths with the subtotal at once and the total message
// in the money text, a negative amount or price refused, amount and price at and beyond their
// ranges, the key that takes a line's money or the order's sum beyond the money range refused, a unit whose stock price would do so refused, another
// material resetting unit and parameter group, issued amounts, read-only orders, drops from the
// navigation tree, a line naming a material deleted before its save refused, the order list
// reloading the order on close, and the detail views of an order and of an inquiry deleted in its
// list refusing every write.
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_json_tool.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/view/jxc/x_jxc_order_item_view.h"
#include "ui/view/jxc/x_jxc_order_view.h"
#include "ui/view/jxc/x_procurement_inquiry_item_view.h"
#include "ui/view/jxc/x_procurement_inquiry_view.h"
#include "x_gone_owner_writes.h"
#include "x_jxc_test_world.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QScreen>
#include <QtTest>

using qav::core::XDataSourceType;
using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XJxcOrderEntity;
using qav::entity::jxc::XJxcOrderItemEntity;
using qav::test::JXC_ENTERPRISE;
using qav::test::XJxcWorld;
using qav::ui::custom::XModalHook;
using qav::ui::view::XJxcOrderItemView;
using qav::ui::view::XJxcOrderView;
using Lines = qav::test::XHostedJxcView<XJxcOrderItemView>;
using Orders = qav::test::XHostedJxcView<XJxcOrderView>;
using InquiryLines = qav::test::XHostedJxcView<qav::ui::view::XProcurementInquiryItemView>;
using Inquiries = qav::test::XHostedJxcView<qav::ui::view::XProcurementInquiryView>;

namespace {

enum Column { NUMBER = 0, MATERIAL = 1, GROUP = 2, AMOUNT = 3, UNIT = 4, PRICE = 5, SUBTOTAL = 6, REMARK = 7, ISSUED = 8 };

bool Store(qav::core::XBaseEntity& entity)
{
    XInfo info;
    const bool ok = entity.Save(info);
    if (!ok)
        qWarning() << entity.metaObject()->className() << info.GetInfo();
    return ok;
}

// The order as the dispatcher hands it to the line view: read afresh by id.
XJxcOrderEntity* Load(const QString& id) { return qav::service::jxc::XJxcOrderService::GetService().Get(id); }

} // namespace

class TestJxcOrderItemView : public QObject
{
    Q_OBJECT
public:
    explicit TestJxcOrderItemView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        qav::X_APPLICATION.moduleFlags = 0x10;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("jxc_order_item_view"),
                          {"XJxcOrderEntity", "XJxcOrderItemEntity", "XOutStorageEntity", "XOutStorageItemEntity", "XCustomerEntity",
                           "XUsersEntity", "XExamineEntity", "XTaskFlowEntity", "XJxcFileEntity", "XProjectEntity",
                           "XEngineeringEntity", "XUsersLogEntity", "XInStorageEntity", "XInStorageItemEntity",
                           "XApplyCostItemEntity", "XMaterialExtendUnitEntity", "XReturnsExchangesItemEntity",
                           "XProcurementInquiryEntity", "XProcurementInquiryItemEntity",
                           "XProcurementInquiryReplyEntity", "XMaterialEntity"},
                          &why),
                 qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase()
    {
        qav::X_APPLICATION.moduleFlags = 1;
        db_.Close();
    }

    void addThroughPickerPriceAndSubtotal();
    void totalMessageInMoneyText();
    void negativeAmountOrPriceRefused_data();
    void negativeAmountOrPriceRefused();
    void moneyBeyondTheRangeRefusedByTheKey_data();
    void moneyBeyondTheRangeRefusedByTheKey();
    void lineFiguresWithinTheirRanges_data();
    void lineFiguresWithinTheirRanges();
    void priceFromTheLatestBatch();
    void unitPricedBeyondTheRangeKeepsTheOldUnit_data();
    void unitPricedBeyondTheRangeKeepsTheOldUnit();
    void anotherMaterialResetsUnitAndGroup();
    void issuedAmountAndReadOnlyOrders_data();
    void issuedAmountAndReadOnlyOrders();
    void dropFromNavigationTree();
    void materialDeletedInTheCatalogueIsNotTaken();
    void materialDeletedBeforeTheSaveIsRefused();
    void closingAfterChangeReloadsTheList();
    void ownerDeletedInItsListRefusesEveryWrite_data();
    void ownerDeletedInItsListRefusesEveryWrite();

private:
    int Count(const QString& table, const QString& where = QStringLiteral("1=1")) const
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }
    QString StoreOrder(const XJxcWorld& world, int status, const QList<QPair<double, qint64>>& lines = {})
    {
        XJxcOrderEntity order(JXC_ENTERPRISE, QStringLiteral("c1"), world.user->GetId(), QStringLiteral("门店订单"),
                              QString());
        order.SetNumber(QStringLiteral("DD2026011"));
        order.SetProcessStatus(status);
        for (const auto& line : lines) {
            auto* item = new XJxcOrderItemEntity(JXC_ENTERPRISE, order.GetId(), world.profile->GetId());
            item->SetAmound(line.first);
            item->SetMoneyInt64(line.second);
            item->SetNumber(order.GetNewItemNumber());
            order.AppendItem(item);
        }
        return Store(order) ? order.GetId() : QString();
    }
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// "添加" with the picker answering: one stored line of that material in the base unit; 12.5
// typed as unit price is stored as 1250, and with amount 4 the subtotal cell shows 50 at once.
void TestJxcOrderItemView::addThroughPickerPriceAndSubtotal()
{
    XJxcWorld world;
    const QString id = StoreOrder(world, 0);
    Lines lines(world, 2, Load(id), nullptr);
    QVERIFY(lines.initOk);
    QVERIFY(lines.AddButton());
    {
        XModalHook::Scope hook([&](const XModalHook::Request& request) {
            return qav::test::PickMaterial(request.object, world.glass->GetId());
        });
        QTest::mouseClick(lines.AddButton(), Qt::LeftButton);
    }
    QCOMPARE(Count("tb_jxc_order_item", QStringLiteral("jxc_order_id = '%1' AND material_id = '%2'")
                                            .arg(id, world.glass->GetId())),
             1);
    QCOMPARE(lines.RowIds().size(), 1);
    const QString line = lines.RowIds().first();
    QCOMPARE(lines.Text(line, NUMBER), QStringLiteral("1"));
    QCOMPARE(lines.view->GetOrder()->GetItem(line)->GetUnitId(), qav::core::NULL_STRING);
    QVERIFY(lines.Type(line, PRICE, QStringLiteral("12.5")));
    QVERIFY(lines.Type(line, AMOUNT, QStringLiteral("4")));
    QCOMPARE(lines.Shown(line, SUBTOTAL), QStringLiteral("50"));
    QVERIFY(lines.view->BeginSave());
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT money_int64 FROM tb_jxc_order_item WHERE id = '%1'").arg(line)).toLongLong(),
             qint64(1250));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT amound FROM tb_jxc_order_item WHERE id = '%1'").arg(line)).toDouble(), 4.0);
    QVERIFY(lines.messages.contains(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1451, 1256})
                                    + QStringLiteral(":50")));

    lines.view->move(0, 0);
    QTest::qWait(50);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
        qav::test::ScreenshotPath(QStringLiteral("jxc_order_item_view_%1.png").arg(db_.GetIsMySql() ? "mysql" : "sqlite"))));
}

// An order total of 2345678.91 reads "2345678.91" in the message, not "2.34568e+06".
void TestJxcOrderItemView::totalMessageInMoneyText()
{
    XJxcWorld world;
    const QString id = StoreOrder(world, 0, {{1, 234567891}});
    Lines lines(world, 2, Load(id), nullptr);
    const QString line = lines.RowIds().first();
    QVERIFY(lines.Type(line, AMOUNT, QStringLiteral("1")));
    QCOMPARE(lines.messages.last(), XLanguage::Tr(QList<qav::core::XLanguageContentType>{1451, 1256})
                                        + QStringLiteral(":2345678.91"));
    QCOMPARE(lines.messageTypes.last(), 2);
}

// A negative amount or unit price has no meaning on an order line. The amount, bounded on both
// sides, takes no minus at all (the cell keeps its text); the unit price, a money text, is refused
// with the red frame and the reason in the dock. The line and its stored row keep their values; a
// valid value typed next is taken and stored.
void TestJxcOrderItemView::negativeAmountOrPriceRefused_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason"); // empty: the text cannot be typed
    QTest::addColumn<QString>("valid");
    QTest::addColumn<double>("storedAmount"); // after the valid value
    QTest::addColumn<qint64>("storedPrice");
    const QString range = XLanguage::Tr(785) + QStringLiteral("->");
    QTest::newRow("amount") << int(AMOUNT) << "-5" << QString() << "3" << 3.0 << qint64(1250);
    QTest::newRow("unit price") << int(PRICE) << "-12.5" << XLanguage::Tr(867) + "：" + range + "0~999999999999999"
                                << "7.25" << 2.0 << qint64(725);
}

void TestJxcOrderItemView::negativeAmountOrPriceRefused()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    QFETCH(QString, valid);
    QFETCH(double, storedAmount);
    QFETCH(qint64, storedPrice);
    XJxcWorld world;
    const QString id = StoreOrder(world, 0, {{2, 1250}});
    Lines lines(world, 2, Load(id), nullptr);
    const QString line = lines.RowIds().first();
    XJxcOrderItemEntity* item = lines.view->GetOrder()->GetItem(line);
    auto stored = [&](const QString& field) {
        return db_.Scalar(QStringLiteral("SELECT %1 FROM tb_jxc_order_item WHERE id = '%2'").arg(field, line));
    };

    const QString before = lines.Shown(line, column);
    QVERIFY(lines.Type(line, column, typed));
    if (reason.isEmpty()) {
        QCOMPARE(lines.Shown(line, column), before);
    } else {
        QVERIFY2(lines.messages.contains(reason), qPrintable(lines.messages.join(QLatin1Char('|'))));
        auto* editor = qobject_cast<QLineEdit*>(lines.Cell(line, column)->GetWidget());
        QCOMPARE(editor->styleSheet(), QStringLiteral("border:1px solid rgba(255,0,0,255)"));
        QVERIFY(lines.view->grab().save(qav::test::ScreenshotPath(
            QStringLiteral("jxc_order_item_refused_%1.png").arg(db_.GetIsMySql() ? "mysql" : "sqlite"))));
    }
    QCOMPARE(item->GetAmound(), 2.0);
    QCOMPARE(item->GetMoneyInt64(), qint64(1250));
    QVERIFY(lines.view->BeginSave());
    QCOMPARE(stored(QStringLiteral("amound")).toDouble(), 2.0);
    QCOMPARE(stored(QStringLiteral("money_int64")).toLongLong(), qint64(1250));

    QVERIFY(lines.Type(line, column, valid));
    QCOMPARE(item->GetAmound(), storedAmount);
    QCOMPARE(item->GetMoneyInt64(), storedPrice);
    QVERIFY(lines.view->BeginSave());
    QCOMPARE(stored(QStringLiteral("amound")).toDouble(), storedAmount);
    QCOMPARE(stored(QStringLiteral("money_int64")).toLongLong(), storedPrice);
}

// Amount and unit price are typed key by key; the key that would take the line's money or the
// order's sum beyond the money range every document keeps (0 to 999999999999999 yuan; the order
// took anything within 64 bits) is refused with the words of the till and the cost applications,
// "小计：超出范围->0~999999999999999" or "订单总金额：超出范围->…", the editor back at the text
// before that key, the line and its stored row at the value of that text. Up to the range every
// key is taken, with today's subtotal.
void TestJxcOrderItemView::moneyBeyondTheRangeRefusedByTheKey_data()
{
    QTest::addColumn<double>("amount");    // the typed line as stored
    QTest::addColumn<qint64>("price");
    QTest::addColumn<qint64>("otherPrice"); // a first line of amount 1 at this price; 0: none
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("storedAmount");
    QTest::addColumn<qint64>("storedPrice");
    QTest::addColumn<QString>("reason"); // empty: every key is taken
    const qint64 e14 = 100000000000000;
    const QString range = XLanguage::Tr(785) + QStringLiteral("->0~999999999999999");
    const QString subtotal = XLanguage::Tr(632) + QStringLiteral("：") + range;
    const QString total = XLanguage::Tr(QList<qav::core::XLanguageContentType>{1451, 1256}) + QStringLiteral("：") + range;
    QTest::newRow("amount at the range") << 1.0 << e14 << qint64(0) << int(AMOUNT) << "999" << "999" << 999.0 << e14
                                         << QString();
    QTest::newRow("amount beyond the range") << 1.0 << e14 << qint64(0) << int(AMOUNT) << "1000" << "100" << 100.0
                                             << e14 << subtotal;
    QTest::newRow("price at the range") << 1e6 << qint64(0) << qint64(0) << int(PRICE) << "999999999" << "999999999"
                                        << 1e6 << qint64(99999999900) << QString();
    QTest::newRow("price beyond the range") << 1e6 << qint64(0) << qint64(0) << int(PRICE) << "1000000000"
                                            << "100000000" << 1e6 << qint64(10000000000) << subtotal;
    QTest::newRow("price beyond the order's sum") << 1.0 << qint64(0) << qint64(90000000000000000) << int(PRICE)
                                                  << "100000000000000" << "10000000000000" << 1.0
                                                  << qint64(1000000000000000) << total;
    // 数量 99999999, 单价 100000000: a line of 9,999,999,900,000,000 yuan was stored.
    QTest::newRow("a price beyond at the top amount") << 99999999.0 << qint64(0) << qint64(0) << int(PRICE)
                                                      << "100000000" << "10000000" << 99999999.0
                                                      << qint64(1000000000) << subtotal;
}

void TestJxcOrderItemView::moneyBeyondTheRangeRefusedByTheKey()
{
    QFETCH(double, amount);
    QFETCH(qint64, price);
    QFETCH(qint64, otherPrice);
    QFETCH(int, column);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(double, storedAmount);
    QFETCH(qint64, storedPrice);
    QFETCH(QString, reason);
    XJxcWorld world;
    QList<QPair<double, qint64>> stored{{amount, price}};
    if (otherPrice != 0)
        stored.prepend({1.0, otherPrice});
    const QString id = StoreOrder(world, 0, stored);
    Lines lines(world, 2, Load(id), nullptr);
    QString line;
    for (const QString& row : lines.RowIds())
        if (lines.view->GetOrder()->GetItem(row)->GetMoneyInt64() == price)
            line = row;
    XJxcOrderItemEntity* item = lines.view->GetOrder()->GetItem(line);
    QVERIFY(item);

    QVERIFY(qav::test::TypeKeysIntoCell(lines.Grid(), line, column, keys));
    const QString said = lines.messages.join(QLatin1Char('|'));
    if (reason.isEmpty()) {
        QVERIFY2(!said.contains(XLanguage::Tr(785)), qPrintable(said));
    } else {
        QVERIFY2(lines.messages.contains(reason), qPrintable(said));
        QCOMPARE(lines.messageTypes.at(lines.messages.indexOf(reason)), 1);
    }
    QCOMPARE(lines.Shown(line, column), shown);
    QCOMPARE(item->GetAmound(), storedAmount);
    QCOMPARE(item->GetMoneyInt64(), storedPrice);
    qint64 total = 0;
    QVERIFY(lines.view->GetOrder()->GetMoneyInt64(true, total));
    QCOMPARE(total, otherPrice + qint64(storedAmount * double(storedPrice)));
    QCOMPARE(lines.Shown(line, SUBTOTAL), XFormatTool::FormatMoneyInt64(qint64(storedAmount * double(storedPrice))));
    QVERIFY(lines.view->BeginSave());
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT amound FROM tb_jxc_order_item WHERE id = '%1'").arg(line)).toDouble(),
             storedAmount);
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT money_int64 FROM tb_jxc_order_item WHERE id = '%1'").arg(line)).toLongLong(),
             storedPrice);
}

// Amount and unit price typed at and beyond their ranges: a quantity 0~99999999, a unit price
// 0~999999999999999. At the top the figure is taken and stored to the cent; a number beyond, even
// one beyond 64 bits, is refused with the range named in the dock, the line and its stored row
// unchanged.
void TestJxcOrderItemView::lineFiguresWithinTheirRanges_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("storedAmount");
    QTest::addColumn<qint64>("storedPrice");
    QTest::addColumn<QString>("refusal"); // the error in the dock; empty: taken without one
    const QString range = XLanguage::Tr(785) + QStringLiteral("->");
    const QString amountRange = XLanguage::Tr(73) + "：" + range + "0~99999999";
    const QString priceRange = XLanguage::Tr(867) + "：" + range + "0~999999999999999";
    const QString nines20 = QStringLiteral("99999999999999999999");
    QTest::newRow("amount at the top") << int(AMOUNT) << "99999999" << 99999999.0 << qint64(100) << QString();
    QTest::newRow("amount beyond the top") << int(AMOUNT) << "100000000" << 1.0 << qint64(100) << amountRange;
    QTest::newRow("amount beyond 64 bits") << int(AMOUNT) << nines20 << 1.0 << qint64(100) << amountRange;
    QTest::newRow("price at the top") << int(PRICE) << "999999999999999" << 1.0 << qint64(99999999999999900)
                                      << QString();
    QTest::newRow("price with cents near the top") << int(PRICE) << "99999999999999.99" << 1.0
                                                   << qint64(9999999999999999) << QString();
    QTest::newRow("price beyond the top") << int(PRICE) << "1000000000000000" << 1.0 << qint64(100) << priceRange;
    QTest::newRow("price beyond 64 bits") << int(PRICE) << nines20 << 1.0 << qint64(100) << priceRange;
}

void TestJxcOrderItemView::lineFiguresWithinTheirRanges()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(double, storedAmount);
    QFETCH(qint64, storedPrice);
    QFETCH(QString, refusal);
    XJxcWorld world;
    const QString id = StoreOrder(world, 0, {{1.0, 100}});
    Lines lines(world, 2, Load(id), nullptr);
    const QString line = lines.RowIds().first();
    XJxcOrderItemEntity* item = lines.view->GetOrder()->GetItem(line);
    QVERIFY(item);

    QVERIFY(lines.Type(line, column, typed));
    const QString said = lines.messages.join(QLatin1Char('|'));
    if (refusal.isEmpty())
        QVERIFY2(!said.contains(XLanguage::Tr(785)), qPrintable(said));
    else
        QVERIFY2(lines.messages.contains(refusal), qPrintable(said));
    QCOMPARE(item->GetAmound(), storedAmount);
    QCOMPARE(item->GetMoneyInt64(), storedPrice);
    QVERIFY(lines.view->BeginSave());
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT amound FROM tb_jxc_order_item WHERE id = '%1'").arg(line)).toDouble(),
             storedAmount);
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT money_int64 FROM tb_jxc_order_item WHERE id = '%1'").arg(line)).toLongLong(),
             storedPrice);
}

// A line of goods in stock is priced at the suggested retail price of the latest approved batch,
// as the till sells it: boxes of 6 at six times the price; the unit changed, the price follows
// while it is still the stock price. Goods never received keep the price 0 to be typed.
void TestJxcOrderItemView::priceFromTheLatestBatch()
{
    XJxcWorld world;
    auto receive = [&](const QDateTime& submitted, int status, qint64 price) {
        qav::entity::jxc::XInStorageEntity receipt(JXC_ENTERPRISE, world.user->GetId());
        receipt.SetProcessStatus(status);
        receipt.SetSubmitTime(submitted);
        auto* batch = new qav::entity::jxc::XInStorageItemEntity(receipt.GetId());
        batch->SetType(qav::core::XISIE_Other);
        batch->SetMaterialId(world.profile->GetId());
        batch->SetAmound(10);
        batch->SetSuggestedRetailPriceInt64(price);
        receipt.AppendItem(batch);
        QVERIFY(Store(receipt));
    };
    receive(QDateTime::currentDateTime().addDays(-3), 3, 300);
    receive(QDateTime::currentDateTime().addDays(-1), 3, 450); // the latest approved
    receive(QDateTime::currentDateTime(), 1, 999);             // not approved yet
    const QString id = StoreOrder(world, 0);
    Lines lines(world, 2, Load(id), nullptr);
    QVERIFY(lines.initOk);
    for (const QString& material : {world.profile->GetId(), world.glass->GetId()}) {
        XModalHook::Scope hook([&](const XModalHook::Request& request) {
            return qav::test::PickMaterial(request.object, material);
        });
        QTest::mouseClick(lines.AddButton(), Qt::LeftButton);
    }
    QCOMPARE(lines.RowIds().size(), 2);
    XJxcOrderItemEntity* profileLine = nullptr;
    for (XJxcOrderItemEntity* line : lines.view->GetOrder()->GetItemList())
        if (line->GetMaterialId() == world.profile->GetId())
            profileLine = line;
    QVERIFY(profileLine);
    QCOMPARE(lines.Shown(profileLine->GetId(), PRICE), QStringLiteral("4.5"));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT money_int64 FROM tb_jxc_order_item WHERE jxc_order_id = '%1' AND material_id = '%2'")
                            .arg(id, world.glass->GetId()))
                 .toLongLong(),
             qint64(0));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT money_int64 FROM tb_jxc_order_item WHERE id = '%1'").arg(profileLine->GetId()))
                 .toLongLong(),
             qint64(450));
    emit lines.view->GetTable()->SendChange(profileLine->GetId(), QStringLiteral("unit_id"), QVariant(world.box->GetId()));
    QCOMPARE(profileLine->GetMoneyInt64(), qint64(450 * world.box->GetConversionRate()));
}

// A line at the stock price follows it into the box of 12; a box whose price would leave 64 bits, or
// at which the line's money would leave the money range, is refused as a typed price is ("单价：" or
// "小计：超出范围->0~999999999999999"), the line and its stored row keep the base unit and its price.
void TestJxcOrderItemView::unitPricedBeyondTheRangeKeepsTheOldUnit_data()
{
    QTest::addColumn<qint64>("retail");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("reason"); // empty: the box is taken
    const QString range = XLanguage::Tr(785) + QStringLiteral("->0~999999999999999");
    QTest::newRow("box price in range") << qint64(50000000000000) << 1.0 << QString();
    QTest::newRow("box price beyond 64 bits") << qint64(1000000000000000000) << 1.0
                                              << XLanguage::Tr(867) + QStringLiteral("：") + range;
    QTest::newRow("line money at the box price beyond") << qint64(50000000000000) << 200.0
                                                        << XLanguage::Tr(632) + QStringLiteral("：") + range;
}

void TestJxcOrderItemView::unitPricedBeyondTheRangeKeepsTheOldUnit()
{
    QFETCH(qint64, retail);
    QFETCH(double, amount);
    QFETCH(QString, reason);
    const bool refused = !reason.isEmpty();
    XJxcWorld world;
    qav::entity::jxc::XInStorageEntity receipt(JXC_ENTERPRISE, world.user->GetId());
    receipt.SetProcessStatus(3);
    receipt.SetSubmitTime(QDateTime::currentDateTime().addDays(-1));
    auto* batch = new qav::entity::jxc::XInStorageItemEntity(receipt.GetId());
    batch->SetType(qav::core::XISIE_Other);
    batch->SetMaterialId(world.profile->GetId());
    batch->SetAmound(10);
    batch->SetSuggestedRetailPriceInt64(retail);
    receipt.AppendItem(batch);
    QVERIFY(Store(receipt));
    const QString id = StoreOrder(world, 0);
    Lines lines(world, 2, Load(id), nullptr);
    QVERIFY(lines.initOk);
    {
        XModalHook::Scope hook([&](const XModalHook::Request& request) {
            return qav::test::PickMaterial(request.object, world.profile->GetId());
        });
        QTest::mouseClick(lines.AddButton(), Qt::LeftButton);
    }
    QCOMPARE(lines.RowIds().size(), 1);
    XJxcOrderItemEntity* line = lines.view->GetOrder()->GetItemList().first();
    QCOMPARE(line->GetMoneyInt64(), retail);
    emit lines.view->GetTable()->SendChange(line->GetId(), QStringLiteral("amound"), QVariant(amount));
    QCOMPARE(line->GetAmound(), amount);

    lines.messages.clear();
    lines.messageTypes.clear();
    emit lines.view->GetTable()->SendChange(line->GetId(), QStringLiteral("unit_id"), QVariant(world.box->GetId()));
    if (refused)
        QVERIFY2(lines.messages.contains(reason), qPrintable(lines.messages.join(QLatin1Char('|'))));
    else
        QVERIFY2(!lines.messages.join(QLatin1Char('|')).contains(XLanguage::Tr(785)), qPrintable(lines.messages.join(QLatin1Char('|'))));
    const QString unit = refused ? qav::core::NULL_STRING : world.box->GetId();
    const qint64 price = refused ? retail : retail * 12;
    QCOMPARE(line->GetUnitId(), unit);
    QCOMPARE(line->GetMoneyInt64(), price);
    QVERIFY(lines.view->BeginSave());
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT unit_id FROM tb_jxc_order_item WHERE id = '%1'").arg(line->GetId())).toString(),
             refused ? QString() : unit);
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT money_int64 FROM tb_jxc_order_item WHERE id = '%1'").arg(line->GetId()))
                 .toLongLong(),
             price);
}

// Picking another material for a line: its unit goes back to the base unit and its parameter
// group becomes the new material's default; the unit choices hold the base unit and the box.
void TestJxcOrderItemView::anotherMaterialResetsUnitAndGroup()
{
    XJxcWorld world;
    const QString id = StoreOrder(world, 0, {{3, 100}});
    Lines lines(world, 2, Load(id), nullptr);
    const QString line = lines.RowIds().first();
    XJxcOrderItemEntity* item = lines.view->GetOrder()->GetItem(line);
    QCOMPARE(lines.Cell(line, UNIT)->GetEnumParam().size(), 2);
    QVERIFY(lines.Cell(line, UNIT)->GetEnumParam().contains(world.box->GetId()));
    item->SetUnitId(world.box->GetId());
    item->SetMaterialParam(world.colour->GetId() + QStringLiteral(":灰"));
    lines.view->Changed();
    QVERIFY(lines.view->BeginSave());
    QCOMPARE(Count("tb_jxc_order_item", QStringLiteral("unit_id = '%1'").arg(world.box->GetId())), 1);
    lines.view->Paging();
    QCOMPARE(lines.Cell(line, GROUP)->GetStyle(), qav::ui::custom::XTUS_SelectBtn);
    bool changed = false;
    QString text;
    {
        XModalHook::Scope hook([&](const XModalHook::Request& request) {
            return qav::test::PickMaterial(request.object, world.glass->GetId());
        });
        lines.view->OnMaterialSelectedBtnClicked(line, QStringLiteral("material"), changed, text);
    }
    QVERIFY(changed);
    QCOMPARE(item->GetMaterialId(), world.glass->GetId());
    QCOMPARE(item->GetUnitId(), qav::core::NULL_STRING);
    QCOMPARE(item->GetMaterialParam(), world.glass->GetDefaultParamGroup(world.plainType));
    QCOMPARE(lines.Cell(line, UNIT)->GetEnumParam().size(), 1);
    QVERIFY(lines.view->BeginSave());
    // The base unit is stored as the null marker (or NULL, as the database keeps it).
    QCOMPARE(Count("tb_jxc_order_item", QStringLiteral("id = '%1' AND (unit_id IS NULL OR unit_id = '%2')")
                                            .arg(line, qav::core::NULL_STRING)),
             1);
}

// An issued amount of 2.7 shows as 2 with progress 2 ÷ 10; orders in status 1 and 3 offer no add
// or delete button and no editable cell.
void TestJxcOrderItemView::issuedAmountAndReadOnlyOrders_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("editable");
    QTest::newRow("new") << 0 << true;
    QTest::newRow("waiting") << 1 << false;
    QTest::newRow("sent back") << 2 << true;
    QTest::newRow("approved") << 3 << false;
}

void TestJxcOrderItemView::issuedAmountAndReadOnlyOrders()
{
    QFETCH(int, status);
    QFETCH(bool, editable);
    XJxcWorld world;
    const QString id = StoreOrder(world, status, {{10, 100}});
    const QString itemId = db_.Scalar(QStringLiteral("SELECT id FROM tb_jxc_order_item WHERE jxc_order_id = '%1'").arg(id)).toString();
    // An issue line is stored only under its document.
    qav::entity::jxc::XOutStorageEntity document(JXC_ENTERPRISE, world.user->GetId());
    document.SetId(QStringLiteral("os1"));
    QVERIFY(Store(document));
    qav::entity::jxc::XOutStorageItemEntity issued(QStringLiteral("os1"), QStringLiteral("is1"), 2.7);
    issued.SetJxcOrderItemId(itemId);
    QVERIFY(Store(issued));
    Lines lines(world, 2, Load(id), nullptr);
    QCOMPARE(lines.view->GetIsEditable(), editable);
    QCOMPARE(lines.Cell(itemId, ISSUED)->GetValue().toInt(), 20);
    QCOMPARE(lines.Cell(itemId, ISSUED)->GetParamMap().value(QStringLiteral("title")).toString(), QStringLiteral("2"));
    QCOMPARE(lines.AddButton() != nullptr, editable);
    for (int column : {NUMBER, AMOUNT, PRICE, REMARK})
        QCOMPARE(lines.Cell(itemId, column)->GetIsEdit(), editable);
    QCOMPARE(lines.Cell(itemId, MATERIAL)->GetStyle() == qav::ui::custom::XTUS_SelectBtn, editable);
    if (!editable) {
        QCOMPARE(lines.Text(itemId, UNIT), world.profile->GetUnitName(world.type, qav::core::NULL_STRING));
        lines.view->Del({itemId});
        QCOMPARE(lines.RowIds().size(), 1);
    }
}

// A material dragged from the navigation tree ({"materialId"}) becomes a line with the material's
// default parameter group; unknown materials and read-only orders are ignored.
void TestJxcOrderItemView::dropFromNavigationTree()
{
    XJxcWorld world;
    const QString id = StoreOrder(world, 0);
    Lines lines(world, 2, Load(id), nullptr);
    auto drop = [&](const QString& materialId) {
        QMimeData mime;
        mime.setText(qav::core::XJsonTool::JsonObjectToString(QJsonObject{{QStringLiteral("materialId"), materialId}}));
        qav::test::DropOn(lines.view.get(), mime);
    };
    drop(QStringLiteral("no-such-material"));
    QCOMPARE(lines.RowIds().size(), 0);
    drop(world.profile->GetId());
    QCOMPARE(lines.RowIds().size(), 1);
    QVERIFY(lines.view->GetIsChanged());
    const XJxcOrderItemEntity* line = lines.view->GetOrder()->GetItemList().first();
    QCOMPARE(line->GetMaterialParam(), world.colour->GetId() + QStringLiteral(":白"));
    QCOMPARE(line->GetUnitId(), qav::core::NULL_STRING);
    QCOMPARE(Count("tb_jxc_order_item"), 0);
    QVERIFY(lines.view->BeginSave());
    QCOMPARE(Count("tb_jxc_order_item"), 1);

    const QString approved = StoreOrder(world, 3);
    Lines closed(world, 2, Load(approved), nullptr);
    QMimeData mime;
    mime.setText(qav::core::XJsonTool::JsonObjectToString(QJsonObject{{QStringLiteral("materialId"), world.profile->GetId()}}));
    qav::test::DropOn(closed.view.get(), mime);
    QCOMPARE(closed.RowIds().size(), 0);
}

// A material deleted in the catalogue, then read again as the refresh of a closing child view
// reads it: 添加's picker does not offer it, a drop naming it adds no line, and no line naming it
// is stored.
void TestJxcOrderItemView::materialDeletedInTheCatalogueIsNotTaken()
{
    XJxcWorld world;
    const QString id = StoreOrder(world, 0);
    world.glass->SetEntityDel();
    XInfo saved;
    QVERIFY2(world.glass->Save(saved), qPrintable(saved.GetInfo()));
    qav::service::material::XMaterialService::GetService().QueryParam(
        {world.glass}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("meu")}));
    Lines lines(world, 2, Load(id), nullptr);
    QStringList offered;
    {
        XModalHook::Scope hook([&](const XModalHook::Request& request) {
            if (auto* dialog = qobject_cast<qav::ui::dialog::XSelectMaterialDialog*>(request.object))
                offered = qav::test::TableRowIds(dialog->GetTable()->GetTableWidget());
            return qav::test::PickMaterial(request.object, world.glass->GetId());
        });
        QTest::mouseClick(lines.AddButton(), Qt::LeftButton);
    }
    QCOMPARE(offered, QStringList{world.profile->GetId()});
    QMimeData mime;
    mime.setText(qav::core::XJsonTool::JsonObjectToString(QJsonObject{{QStringLiteral("materialId"), world.glass->GetId()}}));
    qav::test::DropOn(lines.view.get(), mime);
    QCOMPARE(lines.RowIds().size(), 0);
    QCOMPARE(Count("tb_jxc_order_item", QStringLiteral("material_id = '%1'").arg(world.glass->GetId())), 0);
}

// A line's material is picked anew with the cell's "..." button; before 保存 another program
// deletes that material's row: the save is refused with the word naming the material, 保存成功 is
// never said, and no stored line names the gone material (the line keeps its old one); the edit
// stays unsaved, and deleting the line in the same view is stored.
void TestJxcOrderItemView::materialDeletedBeforeTheSaveIsRefused()
{
    XJxcWorld world;
    const QString id = StoreOrder(world, 0, {{3, 100}});
    QCOMPARE(Count("tb_material", QStringLiteral("id = '%1'").arg(world.glass->GetId())), 1);
    Lines lines(world, 2, Load(id), nullptr);
    const QString line = lines.RowIds().first();
    qav::ui::custom::XTableUnit* cell = lines.Cell(line, MATERIAL);
    QWidget* shown = cell ? qobject_cast<QWidget*>(cell->GetWidget()) : nullptr;
    QPushButton* pick = shown && shown->parentWidget() ? shown->parentWidget()->findChild<QPushButton*>() : nullptr;
    QVERIFY(pick);
    {
        XModalHook::Scope hook([&](const XModalHook::Request& request) {
            return qav::test::PickMaterial(request.object, world.glass->GetId());
        });
        QTest::mouseClick(pick, Qt::LeftButton);
    }
    QCOMPARE(lines.view->GetOrder()->GetItem(line)->GetMaterialId(), world.glass->GetId());
    QVERIFY(lines.view->GetIsChanged());
    QVERIFY(db_.Exec(QStringLiteral("DELETE FROM tb_material WHERE id = '%1'").arg(world.glass->GetId())));
    // The line is named as its row shows it, by its material's name, and so is the gone material.
    const QString glass = qav::core::XFormatTool::QuoteValue(world.glass->GetName());
    qav::test::RefuseWriteOfAGoneLink(*lines.view, lines.messages, XLanguage::Tr(world.glass->GetEntityName()) + glass, glass);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Count("tb_jxc_order_item", QStringLiteral("material_id = '%1'").arg(world.glass->GetId())), 0);
    QCOMPARE(Count("tb_jxc_order_item", QStringLiteral("id = '%1' AND material_id = '%2'").arg(line, world.profile->GetId())), 1);
    // The edit is still on screen: the line deleted in the same view and 保存 takes it away.
    emit lines.view->GetTable()->DelBtnClick({line});
    QVERIFY(lines.view->BeginSave());
    QCOMPARE(Count("tb_jxc_order_item", QStringLiteral("id = '%1'").arg(line)), 0);
}

// The list shows the order; its line view adds a line through the picker and is saved and
// closed: the list's row now counts 1 line with its total.
void TestJxcOrderItemView::closingAfterChangeReloadsTheList()
{
    XJxcWorld world;
    const QString id = StoreOrder(world, 0);
    Orders orders(world, 2, nullptr);
    QCOMPARE(orders.Text(id, 6), QStringLiteral("0"));
    {
        Lines lines(world, 2, Load(id), nullptr);
        QObject::connect(lines.view.get(), &qav::ui::view::XBaseView::SendRefreshParentView, orders.view.get(),
                         [&](const QString& className, const QString&, const QMap<QString, QVariant>& params) {
                             if (className == QLatin1String(orders.view->metaObject()->className()))
                                 orders.view->SubViewAskRefresh(params);
                         });
        XModalHook::Scope hook([&](const XModalHook::Request& request) {
            return qav::test::PickMaterial(request.object, world.glass->GetId());
        });
        QTest::mouseClick(lines.AddButton(), Qt::LeftButton);
        const QString line = lines.RowIds().first();
        QVERIFY(lines.Type(line, PRICE, QStringLiteral("7.5")));
        QVERIFY(lines.Type(line, AMOUNT, QStringLiteral("3")));
        QVERIFY(lines.view->BeginSave());
    }
    QCOMPARE(orders.Text(id, 6), QStringLiteral("1"));
    QCOMPARE(orders.Text(id, 8), QStringLiteral("22.5"));
}

void TestJxcOrderItemView::ownerDeletedInItsListRefusesEveryWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("订单明细") << QStringLiteral("order");
    QTest::newRow("询价明细") << QStringLiteral("inquiry");
}

// The record of an open detail view is deleted (确定 and 保存) in its own list, which takes its
// lines: 添加, a new reply, an edit and 删除 in the detail view then store nothing, each says that
// the record is gone, and 保存成功 is never said. No row of the record's lines is left.
void TestJxcOrderItemView::ownerDeletedInItsListRefusesEveryWrite()
{
    QFETCH(QString, kind);
    XJxcWorld world;
    if (kind == QLatin1String("order")) {
        const QString id = StoreOrder(world, 0, {{2.0, 500}});
        const QString lineId = db_.Scalar(QStringLiteral("SELECT id FROM tb_jxc_order_item WHERE jxc_order_id = '%1'").arg(id)).toString();
        QVERIFY(!lineId.isEmpty());
        Lines lines(world, 2, Load(id), nullptr);
        QVERIFY(lines.initOk);
        {
            Orders orders(world, 2, nullptr);
            orders.view->Del({QVariant(id)});
            QVERIFY(orders.view->BeginSave());
        }
        QCOMPARE(Count("tb_jxc_order", QStringLiteral("id = '%1'").arg(id)), 0);
        qav::test::RefuseEveryWrite(
            *lines.view, lines.messages, XLanguage::Tr(1451),
            {{QStringLiteral("添加"),
              [&]() {
                  {
                      XModalHook::Scope hook([&](const XModalHook::Request& request) {
                          return qav::test::PickMaterial(request.object, world.glass->GetId());
                      });
                      QTest::mouseClick(lines.AddButton(), Qt::LeftButton);
                  }
                  // Refused: the line leaves the table again.
                  QCOMPARE(lines.RowIds(), QStringList{lineId});
              },
              false},
             {QStringLiteral("an edit"), [&]() { QVERIFY(lines.Type(lineId, AMOUNT, QStringLiteral("7"))); }},
             {QStringLiteral("删除"), [&]() { lines.view->Del({QVariant(lineId)}); }}});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Count("tb_jxc_order_item"), 0);
        return;
    }
    using qav::entity::jxc::XProcurementInquiryEntity;
    using qav::entity::jxc::XProcurementInquiryItemEntity;
    XProcurementInquiryEntity inquiry(JXC_ENTERPRISE, world.user->GetId(), QStringLiteral("铝型材询价"));
    auto* line = new XProcurementInquiryItemEntity(inquiry.GetId(), world.profile->GetId());
    line->SetAmound(3);
    inquiry.AppendItem(line);
    const QString lineId = line->GetId();
    QVERIFY(Store(inquiry));
    InquiryLines lines(world, 2, qav::service::jxc::XProcurementInquiryService::GetService().Get(inquiry.GetId()), nullptr);
    QVERIFY(lines.initOk);
    {
        Inquiries inquiries(world, 2, nullptr);
        inquiries.view->Del({QVariant(inquiry.GetId())});
        QVERIFY(inquiries.view->BeginSave());
    }
    QCOMPARE(Count("tb_procurement_inquiry"), 0);
    qav::test::RefuseEveryWrite(
        *lines.view, lines.messages, XLanguage::Tr(inquiry.GetEntityName()),
        {{QStringLiteral("a dropped material"),
          [&]() {
              QMimeData mime;
              mime.setText(qav::core::XJsonTool::JsonObjectToString(
                  QJsonObject{{QStringLiteral("materialId"), world.glass->GetId()}}));
              qav::test::DropOn(lines.view.get(), mime);
          }},
         // A child of a line (an inquiry's reply): its save is refused too.
         {QStringLiteral("a reply"), [&lines]() { lines.view->AddReply(); }},
         {QStringLiteral("an edit"), [&]() { QVERIFY(lines.Type(lineId, 2, QStringLiteral("7"))); }},
         {QStringLiteral("删除"), [&]() { lines.view->Del({QVariant(lineId)}); }}});
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Count("tb_procurement_inquiry_item"), 0);
    QCOMPARE(Count("tb_procurement_inquiry_reply"), 0);
}

int main(int argc, char** argv)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestJxcOrderItemView sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestJxcOrderItemView mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_jxc_order_item_view.moc"
