// Purchase-sale-inventory records in memory: numbers, statuses, sums, checks, titles, ownership
// and attachment paths.
#include "api_cpp/entity/financial/x_accounting_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_file_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_payment_entity.h"
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include <QGuiApplication>
#include <QPixmap>
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/tool/x_format_tool.h"
#include <QTemporaryDir>
#include <QtTest>
#include <limits>
#include <memory>

using namespace qav::core;
using namespace qav::entity::jxc;
using qav::entity::financial::XAccountingCostEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialExtendUnitEntity;

namespace {

// Exercises the entity classes directly in memory through Qt Test slots. The small builders here
// return heap objects that a slot either hands to an entity or keeps in a unique_ptr. A slot whose
// name also exists with the suffix _data runs once per row of that table and reads its columns
// with QFETCH. Money is a whole number of hundredths throughout. The slots share no fixture
// object; the one process-wide setting they change is the data root, which the attachment path
// slot sets and clears again.
const QDateTime MARCH_5 = QDateTime(QDate(2024, 3, 5), QTime(10, 0));

// Builds a cost line worth amount × price hundredths: CostLine(3, 250) counts 750, shown as 7.5.
// The flag asks for petty cash, while the id tells that it was drawn; the two are set
// independently because some sums need both.
XApplyCostItemEntity* CostLine(int amount, qint64 price, bool pettyCash = false, const QString& pettyCashId = NULL_STRING)
{
    auto* line = new XApplyCostItemEntity(QStringLiteral("E1"), QStringLiteral("A1"));
    line->SetAmound(amount).SetMoneyInt64(price).SetIsPettyCash(pettyCash).SetPettyCashId(pettyCashId);
    return line;
}

// The rate is the number of base units in one of this unit, so 10 of Unit(12) are 120 base units.
// Lines refer to a unit by its id, and the tests rely on two units having different ids.
XMaterialExtendUnitEntity* Unit(double rate)
{
    auto* unit = new XMaterialExtendUnitEntity();
    unit->SetConversionRate(rate);
    return unit;
}

// All replies carry the same item and supplier ids, so the tests tell them apart and remove them
// by GetId().
XProcurementInquiryReplyEntity* Reply(qint64 money, bool chosen = false)
{
    auto* reply = new XProcurementInquiryReplyEntity(QStringLiteral("I1"), QStringLiteral("S1"));
    reply->SetMoneyInt64(money).SetIsSelect(chosen);
    return reply;
}

} // namespace

// Qt Test finds the private slots through the meta-object, which is why the class needs Q_OBJECT
// and the moc include at the end. With no init or cleanup slot here, whatever a slot needs must be
// built inside it.
class TestJxcEntities : public QObject
{
    Q_OBJECT

private slots:
    // The month takes two digits but the running number is not padded: in March 2024, 7 ends in
    // "2024037" and 12 in "20240312". Orders begin with DD and cost applications with FY.
    void documentNumbersComeFromTheCreationMonth_data()
    {
        QTest::addColumn<bool>("order");
        QTest::addColumn<int>("running");
        QTest::addColumn<QString>("number");
        QTest::newRow("order 7") << true << 7 << "DD2024037";
        QTest::newRow("order 12") << true << 12 << "DD20240312";
        QTest::newRow("application 7") << false << 7 << "FY2024037";
        QTest::newRow("application 12") << false << 12 << "FY20240312";
    }
    // SetNumber(int) composes the number from the creation time, so that time has to be set first.
    // A fixed date keeps the expected text independent of the day the test runs.
    void documentNumbersComeFromTheCreationMonth()
    {
        QFETCH(bool, order);
        QFETCH(int, running);
        QFETCH(QString, number);
        if (order) {
            XJxcOrderEntity document;
            document.SetCreatetime(MARCH_5);
            QCOMPARE(document.SetNumber(running).GetNumber(), number);
        } else {
            XApplyCostEntity document;
            document.SetCreatetime(MARCH_5);
            QCOMPARE(document.SetNumber(running).GetNumber(), number);
        }
    }

    // The stored value is the new flag plus the steps that led to it: 32 gives 32+16+2 = 50 and
    // 128 gives 128+32+16+2 = 178. Flags 1, 4, 8 and 64 appear only in their own row, so no later
    // step carries them along. A number that is no single flag, such as 3, stores 0 and shows the
    // same title and colour as status 1.
    void applicationStatusIsCumulative_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QList<XLanguageContentType>>("title");
        QTest::addColumn<QString>("color");
        const QList<XLanguageContentType> created{2};
        QTest::newRow("1") << 1 << 1 << created << "#ffffff";
        QTest::newRow("2") << 2 << 2 << QList<XLanguageContentType>{1174, 1110} << "#9e9e9e";
        QTest::newRow("4") << 4 << 6 << QList<XLanguageContentType>{1174, 360, 1184} << "#ff0000";
        QTest::newRow("8") << 8 << 10 << QList<XLanguageContentType>{1174, 360, 956} << "#ff9800";
        QTest::newRow("16") << 16 << 18 << QList<XLanguageContentType>{1174, 360, 955} << "#1976d2";
        QTest::newRow("32") << 32 << 50 << QList<XLanguageContentType>{1065, 1110} << "#4caf50";
        QTest::newRow("64") << 64 << 82 << QList<XLanguageContentType>{1065, 360, 1184} << "#ff0000";
        QTest::newRow("128") << 128 << 178 << QList<XLanguageContentType>{1065, 360, 955} << "#197622";
        QTest::newRow("256") << 256 << 434 << QList<XLanguageContentType>{1158, 130} << "#388e3c";
        QTest::newRow("3 is no flag") << 3 << 0 << created << "#ffffff";
    }
    // Sets one flag on a new application per row, then checks the stored sum, the change signals
    // and the title with its colour.
    void applicationStatusIsCumulative()
    {
        QFETCH(int, flag);
        QFETCH(int, stored);
        QFETCH(QList<XLanguageContentType>, title);
        QFETCH(QString, color);
        XApplyCostEntity application;
        // Done before the spy is attached, so that a signal from this call could not enter the
        // count below.
        application.SetEntityState(2);
        QSignalSpy changes(&application, &XBaseEntity::SendChanged);
        application.SetProcessStatusToEnum(flag);
        QCOMPARE(application.GetProcessStatus(), stored);
        // The count of 2 holds for the row with 3 as well, where both writes give 0; a setter that
        // skipped equal values would fail there.
        QCOMPARE(changes.size(), 2); // first to 0, then to the value: both reported
        QCOMPARE(application.GetProcessStatusTitleAndColor().first, XLanguage::Tr(title));
        QCOMPARE(application.GetProcessStatusTitleAndColor().second.name(), color);
        // 178 contains 32 and 16, so both earlier steps must still answer true after the write-off
        // flag is set.
        if (flag == 128)
            QVERIFY(application.GetProcessStatusToEnum(32) && application.GetProcessStatusToEnum(16));
    }

    // Lines marked for deletion count for nothing: not as a line to submit, not in the sums.
    void applicationSubmitCheckAndSums_data()
    {
        // Statuses are given here as stored sums: 6 is 4+2 and 10 is 8+2. A message of 0 stands
        // for no text at all.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("removeAll");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("message");
        QTest::newRow("changes asked, one line") << 6 << 1 << false << true << 0;
        QTest::newRow("rejected") << 10 << 1 << false << false << 1093;
        QTest::newRow("new without lines") << 1 << 0 << false << false << 10323;
        // The removed line must give the same message as having no line, so the check cannot
        // simply look at the length of the list.
        QTest::newRow("new, only a removed line") << 1 << 1 << true << false << 10323;
    }
    // Checks both the answer and the text that GetIsSubmit() leaves in the info object, since the
    // editor needs the reason for a refusal.
    void applicationSubmitCheckAndSums()
    {
        QFETCH(int, status);
        QFETCH(int, lines);
        QFETCH(bool, removeAll);
        QFETCH(bool, result);
        QFETCH(int, message);
        XApplyCostEntity application;
        // Stores the number as given, unlike SetProcessStatusToEnum(), which takes one flag and
        // adds the earlier steps.
        application.SetProcessStatus(status);
        for (int i = 0; i < lines; ++i)
            application.AppendItem(CostLine(3, 250));
        if (removeAll)
            application.RemoveItemById({application.GetItemList().first()->GetId()});
        XInfo info;
        QCOMPARE(application.GetIsSubmit(info), result);
        // A successful check must leave the info text empty; the row with status 6 covers that.
        QCOMPARE(info.GetInfo(), message ? XLanguage::Tr(message) : QString());
    }

    // Follows one application while lines are added, drawn and removed, so each expected figure
    // builds on the lines before it. The argument 0.01 turns hundredths into the displayed amount.
    void applicationMoneyAndPettyCashTitles()
    {
        XApplyCostEntity application;
        QCOMPARE(application.GetPettyCashTitleAndColor(0.01).first, QStringLiteral("不使用备用金"));
        application.AppendItem(CostLine(3, 250, true));
        application.AppendItem(CostLine(2, 100));
        // 3 × 250 + 2 × 100 = 950. The petty cash title below counts only the flagged line, 750,
        // and shows 7.5.
        QCOMPARE(application.GetMoneyInt64(), qint64(950));
        QCOMPARE(application.GetPettyCashTitleAndColor(0.01),
                 qMakePair(QStringLiteral("申请备用金7.5"), QStringLiteral("#7FFF00")));
        // Giving the line a petty cash id is what makes it count as drawn; the title then adds the
        // second figure.
        application.GetItemList().first()->SetPettyCashId(QStringLiteral("P1"));
        QCOMPARE(application.GetPettyCashTitleAndColor(0.01).first, QStringLiteral("申请备用金7.5已领取7.5"));
        // The cents survive large amounts (six significant digits would show 12345.7).
        application.AppendItem(CostLine(1, 1234567 - 750, true, QStringLiteral("P1")));
        // The new line brings the flagged lines to exactly 750 + (1234567 - 750) = 1234567
        // hundredths, and as both have a petty cash id the requested and drawn figures are equal.
        QCOMPARE(application.GetPettyCashTitleAndColor(0.01).first,
                 QStringLiteral("申请备用金12345.67已领取12345.67"));
        // A removed line leaves every sum.
        application.AppendItem(CostLine(5, 1000, true, QStringLiteral("P2")));
        // Without this amount the write-off sum would be 0 anyway; with it, a removed line that
        // still counted would show as 900.
        application.GetItemList().last()->SetWriteOffMoneyInt64(900);
        application.RemoveItemById({application.GetItemList().last()->GetId()});
        QCOMPARE(application.GetMoneyInt64(), qint64(950 + 1234567 - 750));
        // The removed line was flagged and drawn, so counting it would give 5000 more here.
        QCOMPARE(application.GetPettyCashMoneyInt64(), qint64(1234567));
        QCOMPARE(application.GetWriteOffMoneyInt64(), qint64(0));
        // Four lines were appended and one removed; the size leaves out the removed one.
        QCOMPARE(application.GetItemSize(), 3);
        QCOMPARE(application.GetNewItemNumber(), QStringLiteral("4"));
        // Lines numbered 1, 2, 3 with the second deleted: the next number is 4, never a second 3.
        XApplyCostEntity numbered(QStringLiteral("E1"), QStringLiteral("U1"));
        // The numbers are written after appending so that they are known to be 1, 2 and 3 whatever
        // AppendItem() does with them.
        for (int number = 1; number <= 3; ++number) {
            numbered.AppendItem(CostLine(1, 100, false, NULL_STRING));
            numbered.GetItemList().last()->SetNumber(QString::number(number));
        }
        // Two lines remain, so counting them would suggest 3, which the last line already has. The
        // next number has to follow the highest one in use.
        numbered.RemoveItemById({numbered.GetItemList().at(1)->GetId()});
        QCOMPARE(numbered.GetNewItemNumber(), QStringLiteral("4"));
    }

    // Trailing zeros are dropped (750 gives 7.5, 100 gives 1), and the sign must survive when the
    // whole part is 0, as in -0.05. The value 9007199254740993 is 2^53 + 1, which a double cannot
    // hold, so the text has to come from integer arithmetic. The lowest qint64 has no positive
    // counterpart in 64 bits, so plain negation before formatting would overflow.
    void moneyTextKeepsTheCents_data()
    {
        QTest::addColumn<qint64>("hundredths");
        QTest::addColumn<QString>("text");
        QTest::newRow("7.5") << qint64(750) << "7.5";
        QTest::newRow("12345.67") << qint64(1234567) << "12345.67";
        QTest::newRow("0") << qint64(0) << "0";
        QTest::newRow("1") << qint64(100) << "1";
        QTest::newRow("0.05") << qint64(5) << "0.05";
        QTest::newRow("-0.05") << qint64(-5) << "-0.05";
        QTest::newRow("beyond double") << qint64(9007199254740993LL) << "90071992547409.93";
        QTest::newRow("lowest") << std::numeric_limits<qint64>::min() << "-92233720368547758.08";
    }
    void moneyTextKeepsTheCents()
    {
        QFETCH(qint64, hundredths);
        QFETCH(QString, text);
        QCOMPARE(XFormatTool::FormatMoneyInt64(hundredths), text);
    }

    // Covers two calculations of a cost line: conversion to base units, where the caller passes
    // the unit in, and settlement, which depends on the status of the application the line holds.
    void costLineUnitsAndSettlement()
    {
        // The line is given only the unit's id, so the test keeps both units itself for as long as
        // they are passed in.
        std::unique_ptr<XMaterialExtendUnitEntity> box(Unit(12));
        std::unique_ptr<XMaterialExtendUnitEntity> pack(Unit(2.5));
        std::unique_ptr<XApplyCostItemEntity> line(CostLine(10, 1250));
        QCOMPARE(line->GetAmoundByUnit(nullptr), 10); // base unit
        line->SetUnitId(box->GetId());
        // 10 boxes of 12 make 120 base units. The amount converts only because the unit passed in
        // has the id stored on the line.
        QCOMPARE(line->GetAmoundByUnit(box.get()), 120);
        // 1250 / 12 = 104.17, given as 104: the price per base unit is a whole number of
        // hundredths.
        QCOMPARE(line->GetUnitMoney(box.get()), qint64(104));
        QCOMPARE(line->GetAmoundByUnit(pack.get()), 0); // another unit
        QCOMPARE(line->GetAmoundByUnit(nullptr), 0);    // its unit not loaded
        line->SetUnitId(pack->GetId()).SetAmound(3);
        // 3 × 2.5 = 7.5 is cut to 7, because a cost line holds whole amounts.
        QCOMPARE(line->GetAmoundByUnit(pack.get()), 7);

        // Settlement: 2 x 500 drawn as petty cash, 1200 written off.
        auto* application = new XApplyCostEntity();
        std::unique_ptr<XApplyCostItemEntity> cash(CostLine(2, 500, true, QStringLiteral("P1")));
        cash->SetWriteOffMoneyInt64(1200);
        QCOMPARE(cash->GetSettlementMoneyInt64(), qint64(0)); // no application loaded
        // This stores 50, the approval of the application alone; settlement stays 0 until the
        // write-off step 128 is reached.
        application->SetProcessStatusToEnum(32);
        cash->SetApplyCostEntity(application);
        QCOMPARE(cash->GetSettlementMoneyInt64(), qint64(0)); // write-off not approved
        application->SetProcessStatusToEnum(128);
        // Written off minus drawn: 1200 - 2 × 500 = 200.
        QCOMPARE(cash->GetSettlementMoneyInt64(), qint64(200));
        // With the id gone nothing counts as drawn, though the petty cash flag is still set, so
        // the whole 1200 is to be settled.
        cash->SetPettyCashId(NULL_STRING);
        QCOMPARE(cash->GetSettlementMoneyInt64(), qint64(1200));
        application->SetNumber(QStringLiteral("FY2024031"));
        cash->SetNumber(QStringLiteral("2"));
        // The line's full number is the application's number, a dash and its own number, and it
        // therefore needs the application to be loaded.
        QCOMPARE(cash->GetNumberByAc(), QStringLiteral("FY2024031-2"));
    }

    // Both documents sum amount × price over their lines, starting from 0 for an empty list. A
    // payment's petty cash figure counts only lines that are both flagged and have a petty cash
    // id.
    void paymentAndPettyCashSums()
    {
        XPaymentEntity payment(QStringLiteral("E1"));
        XPettyCashEntity pettyCash(QStringLiteral("E1"), QStringLiteral("U1"), QString());
        QCOMPARE(payment.GetApplyCostMoneyInt64(), qint64(0));
        QCOMPARE(pettyCash.GetMoneyInt64(), qint64(0));
        payment.AppendApplyCostItem(CostLine(3, 1250, true));                       // flagged, not drawn
        payment.AppendApplyCostItem(CostLine(2, 99, false, QStringLiteral("P1"))); // drawn, not flagged
        // A null line is ignored instead of being stored; the copy below finds two lines, not
        // three.
        payment.AppendApplyCostItem(nullptr);
        // New line objects with the same figures are built here, so the payment and the petty cash
        // record do not share any.
        pettyCash.SetItemList({CostLine(3, 1250), CostLine(2, 99)});
        // 3 × 1250 + 2 × 99 = 3750 + 198 = 3948.
        QCOMPARE(payment.GetApplyCostMoneyInt64(), qint64(3948));
        QCOMPARE(pettyCash.GetMoneyInt64(), qint64(3948));
        // Each line meets one of the two conditions and neither meets both, so the sum stays 0.
        QCOMPARE(payment.GetPettyCashMoneyInt64(), qint64(0));
        QVERIFY(payment.GetIsEdit());
        // The submit time is what closes a payment for editing; no separate status is set here.
        payment.SetSubmitTime(QDateTime::currentDateTime());
        QVERIFY(!payment.GetIsEdit());
        QVERIFY(!pettyCash.GetIsSubmit());

        std::unique_ptr<XPaymentEntity> copy(payment.Clone());
        // Emptying the original after cloning proves that the copy has lines of its own.
        payment.RemoveAllApplyCostItem();
        QCOMPARE(copy->GetApplyCostItemList().size(), 2);
        QCOMPARE(copy->GetApplyCostMoneyInt64(), qint64(3948));

        // A line holds its payment and petty cash; its copy holds copies.
        std::unique_ptr<XApplyCostItemEntity> line(CostLine(1, 1));
        line->SetPaymentEntity(new XPaymentEntity(QStringLiteral("E1")));
        line->SetPettyCashEntity(new XPettyCashEntity());
        // Setting the entity also updates the stored id, so the two cannot disagree.
        QCOMPARE(line->GetPaymentId(), line->GetPaymentEntity()->GetId());
        std::unique_ptr<XApplyCostItemEntity> lineCopy(line->Clone());
        QVERIFY(lineCopy->GetPaymentEntity() != line->GetPaymentEntity());
        // Clearing the entity resets the id to NULL_STRING, so the line no longer counts as drawn.
        line->SetPettyCashEntity(nullptr);
        QCOMPARE(line->GetPettyCashId(), NULL_STRING);
    }

    // Replies marked for deletion count for nothing; replies beyond 64 bits in sum give no average.
    void inquiryPricesAndReadiness()
    {
        // Starts without replies: the summary answers false, explains why in the info text and
        // still supplies an average of 0.
        XProcurementInquiryItemEntity item(QStringLiteral("Q1"), QStringLiteral("M1"));
        XInfo none;
        QVERIFY(!item.GetSummaryPrice(none));
        QCOMPARE(none.GetParam("average").toLongLong(), 0);
        QCOMPARE(none.GetInfo(), QStringLiteral("未查询到询价回复信息"));

        // The fourth reply is both the cheapest and the chosen one, so its removal must show in
        // the lowest price, in the average and in the readiness check.
        item.SetItemList({Reply(1000), Reply(1200), Reply(1301), Reply(5, true)});
        XInfo removed;
        // An id that matches nothing is passed over without stopping the removal. The info then
        // lists the inquiry lines that were affected, here this item alone.
        item.RemoveReplyById({item.GetItemList().last()->GetId(), QStringLiteral("unknown")}, removed);
        QCOMPARE(removed.GetParam("itemIdList").toStringList(), QStringList{item.GetId()});
        XInfo summary;
        QVERIFY(item.GetSummaryPrice(summary));
        QCOMPARE(summary.GetParam("lowest").toLongLong(), 1000);
        QCOMPARE(summary.GetParam("highest").toLongLong(), 1301);
        // (1000 + 1200 + 1301) / 3 = 1167. With the removed 5 still counted, the lowest would be 5
        // and the average about 876.
        QCOMPARE(summary.GetParam("average").toLongLong(), 1167);
        // Replies summing beyond 64 bits give no average (0), never a wrapped, negative one.
        XProcurementInquiryItemEntity huge(QStringLiteral("Q1"), QStringLiteral("M1"));
        // The two prices add up to 1.2 × 10^19, above the qint64 limit of about 9.22 × 10^18. The
        // summary still succeeds, as lowest and highest need no addition.
        huge.SetItemList({Reply(6000000000000000000), Reply(6000000000000000000)});
        XInfo hugeSummary;
        QVERIFY(huge.GetSummaryPrice(hugeSummary));
        QCOMPARE(hugeSummary.GetParam("average").toLongLong(), qint64(0));
        QCOMPARE(hugeSummary.GetParam("highest").toLongLong(), qint64(6000000000000000000));

        // The removed reply was the chosen one: the line is not ready.
        XInfo application;
        // Three valid prices remain, but none of them is chosen, and a price alone does not make a
        // line ready.
        QVERIFY(!item.GetIsApplication(application));
        QVERIFY(application.GetInfo().endsWith(XLanguage::Tr(10442)));

        // From here the whole inquiry is checked, moving through no lines, an unknown material,
        // ready, no chosen reply and submitted. The order matters because every step changes the
        // same inquiry.
        XProcurementInquiryEntity inquiry(QStringLiteral("E1"), QStringLiteral("U1"), QStringLiteral("Q"));
        XInfo empty;
        QVERIFY(!inquiry.GetIsBeginSubmit(empty, {}));
        QCOMPARE(empty.GetInfo(), QStringLiteral("[Q]") + XLanguage::Tr(10439));
        auto* line = new XProcurementInquiryItemEntity(inquiry.GetId(), QStringLiteral("M1"));
        line->SetItemList({Reply(1000), Reply(900, true)});
        // The inquiry takes the line over, while the local pointer stays in use for the checks
        // below.
        inquiry.AppendItem(line);
        XMaterialEntity material;
        material.SetId(QStringLiteral("M1"));
        material.SetName(QStringLiteral("Glass"));
        XInfo missing;
        // The line has a chosen reply, yet its material is not in the list passed in. The info
        // carries the item id so that the caller can point to the line.
        QVERIFY(!inquiry.GetIsBeginSubmit(missing, {}));
        QCOMPARE(missing.GetInfo(), XLanguage::Tr(10236));
        QCOMPARE(missing.GetParam("itemId").toString(), line->GetId());
        XInfo ready;
        QVERIFY(inquiry.GetIsBeginSubmit(ready, {&material}));
        // The last reply is the chosen one. Removing it takes back the readiness just confirmed,
        // and the message can now name the material because it is in the list.
        inquiry.RemoveReplyById({line->GetItemList().last()->GetId()}, ready);
        XInfo unchosen;
        QVERIFY(!inquiry.GetIsBeginSubmit(unchosen, {&material}));
        QVERIFY(unchosen.GetInfo().startsWith(QStringLiteral("[Glass]请在多个价格中选中一个")));
        inquiry.SetSubmitTime(QDateTime::currentDateTime());
        XInfo submitted;
        // The chosen reply is still missing, yet the answer is the message for a submitted
        // inquiry, so that check comes before the one on the lines.
        QVERIFY(!inquiry.GetIsBeginSubmit(submitted, {&material}));
        QCOMPARE(submitted.GetInfo(), XLanguage::Tr(1093));

        XInfo order;
        line->GetProperty(QStringLiteral("order"), order);
        // The order property is the line's position within its parent, counted from 1.
        QCOMPARE(order.GetParam("value").toInt(), 1);
        std::unique_ptr<XProcurementInquiryEntity> copy(inquiry.Clone());
        // Copied lines must point to the copied inquiry; a parent left at the original would make
        // position lookups use the wrong list.
        QCOMPARE(copy->GetItemList().first()->GetParent(), copy.get());
        // One of the line's two replies was marked for deletion above, and the full list still
        // contains it.
        QCOMPARE(copy->GetAllReplyList().size(), 2);
    }

    // A line merges when an existing one has the same material and price; the parameter text does
    // not matter. The return value also tells who keeps the object: after false the order holds
    // it, after true only its amount was added and the caller still has to free it.
    void orderLinesMergeAndSum()
    {
        XJxcOrderEntity order(QStringLiteral("E1"), QStringLiteral("C1"), QStringLiteral("U1"), QStringLiteral("零售订单"),
                              QString());
        // Lines start with NULL_STRING as their order id; appending must fill in the real one.
        auto line = [&](double amount, qint64 price, const QString& param = QString()) {
            auto* item = new XJxcOrderItemEntity(QStringLiteral("E1"), NULL_STRING, QStringLiteral("M1"));
            item->SetAmound(amount).SetMoneyInt64(price).SetMaterialParam(param);
            return item;
        };
        XJxcOrderItemEntity* first = line(1.5, 1000);
        QVERIFY(!order.AppendMergeItem(first));
        QCOMPARE(first->GetNumber(), QStringLiteral("1"));
        QCOMPARE(first->GetJxcOrderId(), order.GetId());
        // False here does not mean that a second line was added: the size is still 1 below, and
        // the amount is not doubled against itself.
        QVERIFY(!order.AppendMergeItem(first)); // the same object again
        // Held in a unique_ptr because merging copies the amount into the existing line and leaves
        // this object with the test.
        std::unique_ptr<XJxcOrderItemEntity> merged(line(1.5, 1000, QStringLiteral("other param")));
        QVERIFY(order.AppendMergeItem(merged.get()));
        QCOMPARE(order.GetItemSize(), 1);
        QCOMPARE(first->GetAmound(), 3.0);
        // A price of 999 instead of 1000 is enough to keep the lines apart, so this one is
        // appended and numbered 2.
        XJxcOrderItemEntity* returned = line(1.5, 999);
        QVERIFY(!order.AppendMergeItem(returned));
        QCOMPARE(returned->GetNumber(), QStringLiteral("2"));
        returned->SetReturnsExchangesToEnum(XJxcOrderItemEntity::XJOIE_Return);
        QCOMPARE(order.GetAmoundByItem(), 4); // 0 + 3 -> 3, 3 + 1.5 -> 4
        // False leaves returned lines out: 3 × 1000 = 3000. True adds the return at 1.5 × 999 =
        // 1498.5, cut to 1498, which makes 4498.
        QCOMPARE(order.GetMoneyInt64(false), qint64(3000));
        QCOMPARE(order.GetMoneyInt64(true), qint64(4498));
        QVERIFY(order.GetIsReturnsExchanges());
        // The setter accepts the number as it is; the title and colour are then those of a newly
        // created document.
        order.SetProcessStatus(7);
        QCOMPARE(order.GetProcessStatusTitleAndColor(), qMakePair(XLanguage::Tr(2), QColor(QStringLiteral("#FFFFFF"))));
        XInfo text;
        order.ToString(text);
        QVERIFY(!text.GetInfo().contains(XLanguage::Tr(1079)));
        QCOMPARE(order.GetExamineInfo(), QString());

        std::unique_ptr<XJxcOrderEntity> copy(order.Clone());
        // The original is emptied first, so the figures below can only come from lines the copy
        // owns.
        order.RemoveAllItem();
        QCOMPARE(copy->GetItemSize(), 2);
        QCOMPARE(copy->GetMoneyInt64(true), qint64(4498));
    }

    // Every document's sum of amount × price, at and beyond the 64-bit range: in range the figure
    // of today (an order adds fractional amounts in double, cut after each line; cost lines
    // multiply whole amounts exactly), beyond it the checked form says so and the plain one gives
    // 0, never a wrapped, negative figure. The editors' check agrees with the sum; for cost
    // applications and returns it holds a line and the total to the money range of a document line
    // (0~999999999999999 yuan) as well.
    void moneySumsStayIn64Bits_data()
    {
        // Fills one table for eight kinds of document. The column ok tells whether the sum fits in
        // 64 bits, and total is 0 wherever it does not.
        const qint64 max = std::numeric_limits<qint64>::max();
        QTest::addColumn<QString>("place");
        QTest::addColumn<double>("amount1");
        QTest::addColumn<qint64>("price1");
        QTest::addColumn<double>("amount2");
        QTest::addColumn<qint64>("price2");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("total");
        // This is 2^63 - 1024. Doubles just below 2^63 are 1024 apart, so a sum made in double
        // cannot reach the qint64 maximum exactly.
        const qint64 topDouble = 9223372036854774784; // the largest double below 2^63
        // Receipts, issues and returns add fractional amounts in double as an order does; a
        // collection's money is its price (the amount is 1).
        const QStringList places{"order", "application", "payment", "petty cash", "in storage", "out storage",
                                 "returns", "collection"};
        // The flag order below stands for all four kinds that multiply in double, not for sales
        // orders alone. With 1.5 × 333 = 499.5 cut to 499 they reach 2499, where whole amounts
        // give 999 + 2000 = 2999.
        for (const QString& place : places) {
            const bool order = place == QLatin1String("order") || place == QLatin1String("in storage")
                || place == QLatin1String("out storage") || place == QLatin1String("returns");
            const bool collection = place == QLatin1String("collection");
            // Returns a pointer because QTestData cannot be copied and a plain auto return would
            // drop the reference.
            auto row = [&](const char* name) {
                return &(QTest::newRow(qPrintable(place + QLatin1Char(' ') + name)) << place);
            };
            *row("in range") << (order ? 1.5 : collection ? 1.0 : 3.0) << qint64(333) << (collection ? 1.0 : 2.0)
                             << qint64(1000) << true << (order ? qint64(2499) : collection ? qint64(1333) : qint64(2999));
            *row("at the top") << 1.0 << (order ? topDouble : max - 1) << (order ? 0.0 : 1.0) << qint64(1) << true
                               << (order ? topDouble : max);
            // The first line alone overflows here: 2147483647 × 5000000000 is about 1.07 × 10^19.
            // The second line is worth 1, so it cannot be the cause. A collection has no amount to
            // multiply and gets no such row.
            if (!collection)
                *row("line beyond") << (order ? 99999999999999999999.0 : 2147483647.0)
                                    << qint64(order ? 2000 : 5000000000) << 1.0 << qint64(1) << false << qint64(0);
            *row("sum beyond") << 1.0 << qint64(6000000000000000000) << 1.0 << qint64(6000000000000000000) << false
                               << qint64(0);
            // Cost applications and sales orders hold their lines and sums to the money range of a
            // document line as well.
            if (place == QLatin1String("application") || place == QLatin1String("order")) {
                // Both rows keep ok true because their sums fit easily in 64 bits. Only the
                // editors' check tells them apart: top is accepted and top + 1 refused.
                const qint64 top = XFormatTool::LINE_MONEY_TOP_HUNDREDTHS;
                *row("at the money top") << 1.0 << top - 1 << 1.0 << qint64(1) << true << top;
                *row("beyond the money top") << 1.0 << top - 1 << 1.0 << qint64(2) << true << top + 1;
            }
        }
    }
    // Every branch builds two lines and asks the editors' check about the second one before its
    // new figures are stored, then compares the sums where the document has them.
    void moneySumsStayIn64Bits()
    {
        QFETCH(QString, place);
        QFETCH(double, amount1);
        QFETCH(qint64, price1);
        QFETCH(double, amount2);
        QFETCH(qint64, price2);
        QFETCH(bool, ok);
        QFETCH(qint64, total);
        // No valid sum here is -1, so finding it at the end proves that a failed checked form
        // wrote nothing.
        qint64 checked = -1;
        // Narrower than ok: the sum must fit in 64 bits and also stay within the money range of a
        // document line.
        const bool inMoneyRange = ok && total <= XFormatTool::LINE_MONEY_TOP_HUNDREDTHS;
        if (place == QLatin1String("order")) {
            XJxcOrderEntity order(QStringLiteral("E1"), QStringLiteral("C1"), QStringLiteral("U1"), QString(), QString());
            auto* first = new XJxcOrderItemEntity(QStringLiteral("E1"), order.GetId(), QStringLiteral("M1"));
            auto* second = new XJxcOrderItemEntity(QStringLiteral("E1"), order.GetId(), QStringLiteral("M2"));
            first->SetAmound(amount1).SetMoneyInt64(price1);
            order.AppendItem(first);
            order.AppendItem(second);
            // The second line is already in the order, so the check has to put the proposed
            // figures in place of its present ones instead of adding them on top.
            QVERIFY(order.AcceptsLineMoney(second, amount2, price2) == inMoneyRange);
            second->SetAmound(amount2).SetMoneyInt64(price2);
            QCOMPARE(order.GetMoneyInt64(true, checked), ok);
            QCOMPARE(order.GetMoneyInt64(true), total);
            // No line is marked as returned, so both forms must give the same figure.
            QCOMPARE(order.GetMoneyInt64(false), total);
        } else if (place == QLatin1String("application")) {
            XApplyCostEntity application;
            // Starts at nothing, so the check's answer depends on the first line and the proposed
            // figures alone.
            XApplyCostItemEntity* second = CostLine(0, 0);
            application.SetItemList({CostLine(int(amount1), price1), second});
            QVERIFY(application.AcceptsLineMoney(second, int(amount2), price2) == inMoneyRange);
            second->SetAmound(int(amount2)).SetMoneyInt64(price2);
            QCOMPARE(application.GetMoneyInt64(checked), ok);
            QCOMPARE(application.GetMoneyInt64(), total);
            // Neither line is flagged, so even an overflowing application has a petty cash sum of
            // exactly 0.
            QCOMPARE(application.GetPettyCashMoneyInt64(), qint64(0));
        } else if (place == QLatin1String("payment")) {
            XPaymentEntity payment(QStringLiteral("E1"));
            // Both lines are flagged and have an id, so the petty cash figure covers the same
            // lines as the full sum and must hit the same limit.
            payment.AppendApplyCostItem(CostLine(int(amount1), price1, true, QStringLiteral("P1")));
            payment.AppendApplyCostItem(CostLine(int(amount2), price2, true, QStringLiteral("P1")));
            // The payment is asked for its plain sum only, which is 0 beyond the range; the test
            // at the end for an untouched target therefore leaves this kind out.
            checked = payment.GetApplyCostMoneyInt64();
            QCOMPARE(checked, total);
            QCOMPARE(payment.GetPettyCashMoneyInt64(), total);
        } else if (place == QLatin1String("petty cash")) {
            XPettyCashEntity pettyCash(QStringLiteral("E1"), QStringLiteral("U1"), QString());
            pettyCash.SetItemList({CostLine(int(amount1), price1), CostLine(int(amount2), price2)});
            checked = pettyCash.GetMoneyInt64();
            QCOMPARE(checked, total);
        } else if (place == QLatin1String("in storage")) {
            // Each of a receipt line's three prices counts on its own; the other two stay unset.
            XInStorageEntity receipt;
            auto* first = new XInStorageItemEntity();
            auto* second = new XInStorageItemEntity();
            // Only the recommended price is set. The arguments of -1 below stand for the prices
            // that the proposed line leaves unset.
            first->SetAmound(amount1).SetRecommendedSellingPriceInt64(price1);
            receipt.AppendItem(first);
            receipt.AppendItem(second);
            QCOMPARE(receipt.AcceptsLineMoney(second, amount2, -1, price2, -1), ok);
            // Each price is summed on its own: at the retail price the second line does not add to
            // the first line's recommended price.
            const bool sumOnly = QByteArray(QTest::currentDataTag()).endsWith("sum beyond");
            // In the row "sum beyond" each line fits alone and the two prices are summed apart, so
            // the answer is yes. In "line beyond" the first line is out of range by itself, and
            // the check still refuses.
            QCOMPARE(receipt.AcceptsLineMoney(second, amount2, -1, -1, price2), ok || sumOnly);
            return; // a receipt shows no sum of its own
        } else if (place == QLatin1String("out storage")) {
            // Issued goods of receipts without a cost application, valued at their purchase price.
            XMaterialEntity material;
            material.SetId(QStringLiteral("M"));
            XOutStorageEntity issue;
            // The value comes from the batch and not from the issue line: the line supplies the
            // amount and the batch its purchase price.
            auto issueLine = [](double amount, qint64 price) {
                auto* batch = new XInStorageItemEntity();
                batch->SetType(qav::core::XISIE_Other);
                batch->SetMaterialId(QStringLiteral("M"));
                batch->SetPurchaseUnitPriceInt64(price);
                auto* line = new XOutStorageItemEntity();
                line->SetAmound(amount);
                line->SetInStorageItemEntity(batch);
                return line;
            };
            // An amount of 0 makes the second line worth nothing until the check is asked about
            // amount2.
            XOutStorageItemEntity* second = issueLine(0, price2);
            issue.AppendItem(issueLine(amount1, price1));
            issue.AppendItem(second);
            QCOMPARE(issue.AcceptsLineMoney(second, amount2, NULL_STRING, {&material}), ok);
            return; // the issue's value is the enterprise's outbound cost
        } else if (place == QLatin1String("returns")) {
            // Returned goods of cost applications at the cost line's price per base unit.
            XMaterialEntity material;
            material.SetId(QStringLiteral("M"));
            // The price sits on the cost line behind the batch, so all three objects must be
            // linked before a returned line has a value.
            auto returned = [](double amount, qint64 price) {
                auto* cost = new XApplyCostItemEntity(QStringLiteral("E1"), QStringLiteral("A1"));
                cost->SetMaterialId(QStringLiteral("M")).SetMoneyInt64(price);
                auto* batch = new XInStorageItemEntity();
                batch->SetType(qav::core::XISIE_ApplyCost);
                batch->SetApplyCostItemEntity(cost);
                auto* line = new XReturnsExchangesItemEntity();
                line->SetAmound(amount);
                line->SetInStorageItemEntity(batch);
                return line;
            };
            XReturnsExchangesEntity document;
            XReturnsExchangesItemEntity* second = returned(0, price2);
            document.AppendItem(returned(amount1, price1));
            document.AppendItem(second);
            // This check is static and works on a list of lines, so the document passes in its own
            // list. It expects the narrower money range.
            QCOMPARE(XReturnsExchangesEntity::AcceptsLineMoney(document.GetItemList(), second, amount2, NULL_STRING,
                                                               {&material}),
                     inMoneyRange);
            // The amount is stored only now, after the check, so that the total covers both lines.
            second->SetAmound(amount2);
            checked = document.GetTotalMoneyByApplyCost({&material});
            QCOMPARE(checked, total);
        } else {
            // One customer's collections; another customer's do not count.
            XCollectionEntity first(QStringLiteral("E1"), QStringLiteral("C1"));
            XCollectionEntity second(QStringLiteral("E1"), QStringLiteral("C1"));
            XCollectionEntity otherCustomer(QStringLiteral("E1"), QStringLiteral("C2"));
            first.SetMoneyInt64(price1);
            // The other customer's money is the qint64 maximum; if it were counted, adding even 1
            // would overflow and the rows that fit would be refused.
            otherCustomer.SetMoneyInt64(std::numeric_limits<qint64>::max());
            const QList<XCollectionEntity*> collections{&first, &otherCustomer, &second};
            QCOMPARE(XCollectionEntity::AcceptsMoney(collections, &second, price2), ok);
            return; // the sums are the receivable analysis's
        }
        // Where the sum fits, checked must equal it. Otherwise only the two kinds whose checked
        // form takes a target are examined further.
        if (ok)
            QCOMPARE(checked, total);
        else if (place == QLatin1String("order") || place == QLatin1String("application"))
            QCOMPARE(checked, qint64(-1)); // the checked form leaves its target untouched
    }

    // An order line keeps fractional amounts, unlike a cost line. It can convert with the unit it
    // holds or with one looked up in a list.
    void orderLineUnitsAndTitles()
    {
        XJxcOrderItemEntity line(QStringLiteral("E1"), QStringLiteral("O1"), QStringLiteral("M1"));
        QCOMPARE(line.GetAmound(), 1.0);
        line.SetAmound(10).SetMoneyInt64(1000);
        // Handed over to the line below, so the test does not keep it in a unique_ptr.
        XMaterialExtendUnitEntity* box = Unit(3);
        // The line has no unit yet, so its 10 already counts in base units and the box in the list
        // is not applied.
        QCOMPARE(line.GetAmoundByUnit({box}), 10.0); // base unit whatever the list
        line.SetExtendUnitEntity(box);
        // Setting the unit entity also stores its id, which is what the lookup in a list goes by.
        QCOMPARE(line.GetUnitId(), box->GetId());
        // 10 × 3 = 30, using the unit the line holds.
        QCOMPARE(line.GetAmoundByUnit(), 30.0);
        // An empty list is not the same as no argument: the line's unit is not found in it, so the
        // result is 0 although the line holds that unit.
        QCOMPARE(line.GetAmoundByUnit({}), 0.0);
        // 1000 / 3 = 333.33, cut to 333.
        QCOMPARE(line.GetUnitMoney(), qint64(333));
        line.SetNumber(QStringLiteral("4"));
        // Without an order loaded the line gives its own number only, with no prefix or dash.
        QCOMPARE(line.GetNumberByJo(), QStringLiteral("4"));
        line.SetReturnsExchanges(5);
        QCOMPARE(line.GetReturnsExchangesTitle(), XLanguage::Tr(301));
    }

    // Checks that a record frees what it holds and that its copy depends on none of it.
    void approvalRecordsOwnWhatTheyHold()
    {
        // Created with new because the record takes it over; a stack object would be destroyed
        // twice.
        auto* source = new XApplyCostEntity(QStringLiteral("E1"), QStringLiteral("U1"));
        XExamineEntity record(QStringLiteral("E1"), QStringLiteral("U1"), XEE_WriteOff, source->GetId(), source);
        record.SetUsersEntity(new qav::entity::basics::XUsersEntity());
        QCOMPARE(record.GetSourceTypeTitle(), XLanguage::Tr({1065, 1195, 360}));
        std::unique_ptr<XExamineEntity> copy(record.Clone());
        QVERIFY(copy->GetSourceEntity() && copy->GetSourceEntity() != source);
        QVERIFY(copy->GetUsersEntity() && copy->GetUsersEntity() != record.GetUsersEntity());
        // Clone() keeps the id, so the copy stands for the same record while its source and user
        // are separate objects.
        QCOMPARE(copy->GetId(), record.GetId());
        record.SetSourceEntity(new XJxcOrderEntity()); // frees the application
        // The original's application is gone by now, so this cast would fail or read freed memory
        // if the copy had shared it.
        QVERIFY(qobject_cast<XApplyCostEntity*>(copy->GetSourceEntity()));

        // GetIsExamine() answers true for an outmoded record but false for a passed one and for a
        // number outside the known statuses.
        record.SetExamineStatusToEnum(XEE_Outmoded);
        QVERIFY(record.GetIsExamine());
        QCOMPARE(record.GetExamineStatusTitleAndColor().second.name(), QStringLiteral("#ff8000"));
        record.SetExamineStatusToEnum(XEE_Pass);
        QVERIFY(!record.GetIsExamine());
        // The plain setter stores any number; the title then falls back to the text for unknown.
        record.SetExamineStatus(-1);
        QVERIFY(!record.GetIsExamine());
        QCOMPARE(record.GetExamineStatusTitleAndColor().first, QStringLiteral("未知"));

        // A customer-order record has no source-type title: nothing between the first two "|".
        auto* orderRecord = new XExamineEntity(QStringLiteral("E1"), QStringLiteral("U1"), XEE_JxcOrder, QString(), nullptr);
        orderRecord->SetRemark(QStringLiteral("ok"));
        XJxcOrderEntity order;
        order.AppendExamine(orderRecord);
        // The parts are source type, creation time, status and remark, joined by "|". The time is
        // read back from the record because it was set at construction and cannot be known
        // beforehand.
        QCOMPARE(order.GetExamineInfo(), QStringLiteral("|") + orderRecord->GetCreatetime().toString(XBaseEntity::DATETIME_FORMAT)
                                              + QStringLiteral("|") + XLanguage::Tr(2) + QStringLiteral("|ok"));
    }

    // Print and table values of the documents, and their short titles.
    void printValuesAndTitles()
    {
        XJxcOrderEntity order(QStringLiteral("E1"), QStringLiteral("C1"), QStringLiteral("U1"), QStringLiteral("O"),
                              QString());
        order.SetNumber(QStringLiteral("DD2024031"));
        auto* line = new XJxcOrderItemEntity(QStringLiteral("E1"), NULL_STRING, QStringLiteral("M1"));
        line->SetAmound(2).SetMoneyInt64(1250);
        order.AppendItem(line);
        auto value = [](XBaseEntity& entity, const QString& name) {
            XInfo info;
            entity.GetProperty(name, info);
            return info.GetIsFunResult() ? info.GetParam(QStringLiteral("value")) : QVariant(QStringLiteral("<none>"));
        };
        // No enterprise or user is loaded yet; both names must still be known properties and come
        // out empty.
        QCOMPARE(value(order, QStringLiteral("enterpriseName")), QVariant(QString()));
        QCOMPARE(value(order, QStringLiteral("woUsersName")), QVariant(QString()));
        QCOMPARE(value(order, QStringLiteral("money_int64")).toLongLong(), 2500);
        // Table properties hand over the lines themselves as base pointers, so the receiver can
        // ask each line for its own properties.
        QCOMPARE(value(order, QStringLiteral("joiTable")).value<QList<XBaseEntity*>>(), QList<XBaseEntity*>{line});
        QCOMPARE(value(order, QStringLiteral("qrCodeImg")).value<QPixmap>().size(), QSize(200, 200));
        QCOMPARE(value(order, QStringLiteral("nothing")), QVariant(QStringLiteral("<none>")));
        // Without a handler the title ends after the number; once a user is set, that name and
        // phone are added.
        QCOMPARE(order.ToTitle(), QStringLiteral("O[DD2024031]"));
        auto* user = new qav::entity::basics::XUsersEntity(QStringLiteral("E1"), QStringLiteral("li"), QString(),
                                                          QStringLiteral("13812345678"), QStringLiteral("Li"));
        order.SetWoUsersEntity(user);
        QCOMPARE(order.ToTitle(), QStringLiteral("O[DD2024031]经办人:") + user->GetNameAndPhone(QStringLiteral("E1")));
        QCOMPARE(value(order, QStringLiteral("woUsersName")), QVariant(user->GetName()));
        QCOMPARE(value(*line, QStringLiteral("strReturnsExchanges")), QVariant(QString()));

        XApplyCostEntity application(QStringLiteral("E1"), QStringLiteral("U1"), QStringLiteral("A"), QString(), QString());
        // With no user loaded this property gives a translated text instead of an empty string.
        QCOMPARE(value(application, QStringLiteral("apply_users")), QVariant(XLanguage::Tr(1467)));
        application.AppendItem(CostLine(3, 250));
        QCOMPARE(value(application, QStringLiteral("moneyInt64")).toLongLong(), 750);
        std::unique_ptr<XApplyCostEntity> copy(application.Clone());
        // The line is taken from the clone, so a position of 1 shows that copied lines find
        // themselves in the copied application.
        QCOMPARE(value(*copy->GetItemList().first(), QStringLiteral("order")).toInt(), 1);

        XProcurementInquiryEntity inquiry;
        // The type of this value changes: text while the inquiry is not submitted, and a date and
        // time afterwards.
        QCOMPARE(value(inquiry, QStringLiteral("submit_time")), QVariant(XLanguage::Tr(1083)));
        const QDateTime now = QDateTime(QDate(2024, 3, 5), QTime(9, 0));
        inquiry.SetSubmitTime(now);
        QCOMPARE(value(inquiry, QStringLiteral("submit_time")).toDateTime(), now);
    }

    // The keys are the kind of material type, then the sort of that type, then the sort of the
    // material. Glass has the lowest type sort, 0, yet comes after the bars because its kind is 1
    // and theirs is 0.
    void inquiryLinesSortByMaterial()
    {
        qav::entity::material::XMaterialTypeEntity sheet;
        sheet.SetType(1).SetSort(0);
        qav::entity::material::XMaterialTypeEntity barLate;
        barLate.SetType(0).SetSort(5);
        qav::entity::material::XMaterialTypeEntity barEarly;
        barEarly.SetType(0).SetSort(1);
        XMaterialEntity glass, frameB, frameA, profile;
        glass.SetTypeId(sheet.GetId());
        frameB.SetTypeId(barEarly.GetId());
        frameB.SetSort(2);
        frameA.SetTypeId(barEarly.GetId());
        frameA.SetSort(1);
        profile.SetTypeId(barLate.GetId());
        XProcurementInquiryEntity inquiry;
        QStringList expected;
        // The lines are added in an order that differs from the result, so a sort that did nothing
        // would fail.
        for (XMaterialEntity* material : {&glass, &profile, &frameB, &frameA})
            inquiry.AppendItem(new XProcurementInquiryItemEntity(inquiry.GetId(), material->GetId()));
        // A line whose material is not in the list must be kept and placed last.
        inquiry.AppendItem(new XProcurementInquiryItemEntity(inquiry.GetId(), QStringLiteral("unknown")));
        inquiry.SortItemByMaterial({&sheet, &barLate, &barEarly}, {&glass, &frameB, &frameA, &profile});
        QStringList order;
        for (XProcurementInquiryItemEntity* item : inquiry.GetItemList())
            order << item->GetMaterialId();
        // As (kind, type sort, material sort), frame A is (0, 1, 1) and frame B (0, 1, 2),
        // followed by the profile at (0, 5) and glass at (1, 0).
        QCOMPARE(order, (QStringList{frameA.GetId(), frameB.GetId(), profile.GetId(), glass.GetId(), "unknown"}));
    }

    // A task is outmoded when its document is missing from the ids passed in. An empty list
    // therefore makes both tasks outmoded, and the result holds the given pointers in their
    // original order.
    void outmodedTasks()
    {
        XTaskFlowEntity a(QStringLiteral("E1"), QStringLiteral("U1"), QStringLiteral("D1"), XTT_ApplyCostExamine);
        XTaskFlowEntity b(QStringLiteral("E1"), QStringLiteral("U1"), QStringLiteral("D2"), XTT_Purchase);
        QVERIFY(!a.GetIsComplete());
        QCOMPARE(XTaskFlowEntity::GetOutmodedTfIdList({&a, &b}, {}), (QList<XTaskFlowEntity*>{&a, &b}));
        QCOMPARE(XTaskFlowEntity::GetOutmodedTfIdList({&a, &b}, {QStringLiteral("D2")}), QList<XTaskFlowEntity*>{&a});
        QVERIFY(XTaskFlowEntity::GetOutmodedTfIdList({&a, &b}, {QStringLiteral("D1"), QStringLiteral("D2")}).isEmpty());
    }

    // Builds a chain four levels deep with a flag that passes down from parent to child, plus one
    // item whose parent does not exist.
    void accountingTreeFullNamesAndFlags()
    {
        auto* office = new XAccountingCostEntity(QStringLiteral("E1"), QStringLiteral("办公"), QString());
        auto* stationery = new XAccountingCostEntity(QStringLiteral("E1"), QStringLiteral("文具"), QString());
        auto* pen = new XAccountingCostEntity(QStringLiteral("E1"), QStringLiteral("笔"), QString());
        auto* stock = new XAccountingCostEntity(QStringLiteral("E1"), QStringLiteral("库存"), QString());
        auto* orphan = new XAccountingCostEntity(QStringLiteral("E1"), QStringLiteral("孤"), QString());
        stationery->SetParentId(office->GetId());
        pen->SetParentId(stationery->GetId());
        stock->SetParentId(pen->GetId()).SetIsInStorage(true);
        office->SetIsInStorage(false);
        stationery->SetIsInStorage(true);
        orphan->SetParentId(QStringLiteral("gone"));
        // Children stand before their parents in this list, so linking cannot rely on order. The
        // item with the missing parent does not become a root, which leaves one.
        const QList<XAccountingCostEntity*> roots = XAccountingCostEntity::BuildTree({pen, stock, office, orphan, stationery});
        QCOMPARE(roots.size(), 1);
        // Only the root is held here; the rest of the chain is reached through it, and the raw
        // pointers are valid only while it lives.
        std::unique_ptr<XAccountingCostEntity> root(roots.first());
        QCOMPARE(root->GetFullName(), QStringLiteral("办公"));
        QCOMPARE(stationery->GetFullName(), QStringLiteral("办公->文具"));
        QCOMPARE(pen->GetFullName(), QStringLiteral("办公->文具->笔"));
        QCOMPARE(pen->GetParent(), stationery);
        QVERIFY(!root->GetIsInStorage());
        // The flag was never set on this item. It comes from its parent, while the root above
        // keeps its own false.
        QVERIFY(pen->GetIsInStorage()); // flagged by its parent
        QVERIFY(stock->GetIsInStorage());
        QCOMPARE(pen->GetEntityState(), 2);
        std::unique_ptr<XAccountingCostEntity> copy(stationery->Clone());
        // The original has a child, but Clone() copies the item alone and leaves the branch out.
        QVERIFY(copy->GetSubList().isEmpty());
    }

    // The path is the data root followed by enterprise, kind, document and file name; the 3 is the
    // folder for receipts. An id that is a parent step or contains a separator or NUL gives an
    // empty path, and so does a type with a dot or slash. An empty type is allowed and leaves the
    // dot at the end.
    void attachmentPathsStayInTheirFolder_data()
    {
        QTest::addColumn<QString>("enterprise");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("tail"); // empty: no path
        QTest::newRow("plain") << "E1" << "S9" << "F7" << "pdf" << "/jxc/E1/3/S9/F7.pdf";
        QTest::newRow("no type") << "E1" << "S9" << "F7" << "" << "/jxc/E1/3/S9/F7.";
        QTest::newRow("parent step in enterprise") << ".." << "S9" << "F7" << "pdf" << "";
        QTest::newRow("separator in document") << "E1" << "a/b" << "F7" << "pdf" << "";
        QTest::newRow("backslash in id") << "E1" << "S9" << "x\\y" << "pdf" << "";
        // Joined from two parts because a C string literal would end at the NUL and the id would
        // be a plain F.
        QTest::newRow("NUL in id") << "E1" << "S9" << QString("F") + QChar(0) << "pdf" << "";
        QTest::newRow("path in type") << "E1" << "S9" << "F7" << "pdf/../../x" << "";
        QTest::newRow("dot in type") << "E1" << "S9" << "F7" << "tar.gz" << "";
    }
    void attachmentPathsStayInTheirFolder()
    {
        QFETCH(QString, enterprise);
        QFETCH(QString, source);
        QFETCH(QString, id);
        QFETCH(QString, type);
        QFETCH(QString, tail);
        QTemporaryDir root;
        // The data root is static and applies to the whole process, so it has to be set before the
        // path is asked for.
        XDataRoot::SetPath(root.path());
        XJxcFileEntity file(enterprise, source, XJFE_InStorage, QStringLiteral("scan"), type);
        file.SetId(id);
        const QString path = file.GetPath();
        // Reset before the comparisons: a failing QCOMPARE returns from the slot at once and would
        // otherwise leave later slots with a folder that no longer exists.
        XDataRoot::SetPath(QString());
        if (tail.isEmpty()) {
            QCOMPARE(path, QString());
        } else {
            QCOMPARE(path, root.path() + tail);
            // Neither pdf nor an empty type has a picture of its own, so both rows reaching this
            // point expect the icon for unknown types.
            QCOMPARE(file.GetIconPath(), QStringLiteral(":/img/fileType/unknownFileType.png"));
        }
    }

    void attachmentIconsAndTitles()
    {
        XJxcFileEntity file;
        // A new file has NULL_STRING for enterprise and document and kind 0. Only the end is
        // compared, since the beginning depends on the data root.
        QVERIFY(file.GetDir().endsWith(QStringLiteral("/jxc/") + NULL_STRING + QStringLiteral("/0/") + NULL_STRING));
        // The type is matched with its case, so PNG gets the unknown icon while png below gets its
        // own.
        for (const QString& type : {QStringLiteral("PNG"), QStringLiteral("Jpg")}) {
            file.SetFileType(type);
            QCOMPARE(file.GetIconPath(), QStringLiteral(":/img/fileType/unknownFileType.png"));
        }
        file.SetFileType(QStringLiteral("png"));
        QCOMPARE(file.GetIconPath(), QStringLiteral(":/img/fileType/pngFileType.png"));
        // Every known type has its own picture, distinct from the unknown type's.
        const QImage unknown(QStringLiteral(":/img/fileType/unknownFileType.png"));
        // If this picture failed to load, every comparison with it below would pass without
        // proving anything.
        QVERIFY(!unknown.isNull());
        for (const char* type : {"avi", "bmp", "cab", "doc", "docx", "dwg", "gif", "jpg", "mp3", "mp4", "png", "pptx",
                                 "rar", "txt", "wav", "wma", "xls", "xlsx", "zip"}) {
            file.SetFileType(QString::fromLatin1(type));
            const QImage image = file.GetImage();
            // The type is passed as the message, so a failure inside the loop names the picture
            // concerned.
            QVERIFY2(!image.isNull(), type);
            QVERIFY2(image != unknown, type);
            QVERIFY(!file.GetPixmap().isNull());
        }
        file.SetSourceTypeToEnum(XJFE_JxcOrder);
        QCOMPARE(file.GetSourceTypeTitle(), XLanguage::Tr(1451));
        // Numbers above and below the known kinds must give an empty title.
        for (int kind : {10, -1}) {
            file.SetSourceType(kind);
            QCOMPARE(file.GetSourceTypeTitle(), QString());
        }
    }
};

// Written out because the application object has to exist before any slot runs and must outlive
// the test object. The return value is not 0 when a test fails, which is how the caller learns of
// it.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // the order's QR code is a pixmap
    TestJxcEntities test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_jxc_entities.moc"
