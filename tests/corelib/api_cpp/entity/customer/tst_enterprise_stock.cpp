// The enterprise's stock figures over loaded documents: stock values, issue costs, turnover
// ratios, per-material figures with their movement history, and sales days.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_turnover_ratio_index.h"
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
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include <QtTest>
#include <functional>
#include <memory>

using namespace qav::entity;
using qav::core::NULL_STRING;
using qav::entity::customer::XEnterpriseEntity;

namespace {

QDateTime At(int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute));
}

// One enterprise with material "M" (base unit 支, unit 箱 of 6 支) bought through cost line "C"
// of 10 箱 written off at 600, so one 支 is worth 10.
struct Stock
{
    XEnterpriseEntity enterprise;
    material::XMaterialEntity* material = new material::XMaterialEntity();
    material::XMaterialExtendUnitEntity* box = new material::XMaterialExtendUnitEntity();
    jxc::XApplyCostItemEntity* cost = new jxc::XApplyCostItemEntity();

    Stock()
    {
        auto* type = new material::XMaterialTypeEntity();
        type->SetBaseUnit(QStringLiteral("支"));
        enterprise.AppendMaterialType(type);
        material->SetTypeId(type->GetId());
        box->SetName(QStringLiteral("箱"));
        box->SetConversionRate(6);
        material->AppendMaterialExtendUnitItem(box);
        enterprise.AppendMaterial(material);
        cost->SetMaterialId(material->GetId());
        cost->SetUnitId(box->GetId());
        cost->SetAmound(10);
        cost->SetWriteOffMoneyInt64(600);
        auto* application = new jxc::XApplyCostEntity();
        application->AppendItem(cost);
        enterprise.SetApplyCostList({application});
    }

    // A passed stock-in document with one line of the cost line (loaded with it).
    jxc::XInStorageItemEntity* In(const QDateTime& time, double amount, const QString& unitId, int status = 3)
    {
        auto* document = new jxc::XInStorageEntity();
        document->SetProcessStatus(status);
        document->SetSubmitTime(time);
        auto* line = new jxc::XInStorageItemEntity();
        line->SetType(0);
        line->SetApplyCostItemId(cost->GetId());
        line->SetApplyCostItemEntity(cost->Clone());
        line->SetAmound(amount);
        line->SetUnitId(unitId);
        document->AppendItem(line);
        enterprise.GetInStorageList().append(document);
        return line;
    }

    void Out(const QDateTime& time, const QString& inLineId, double amount, const QString& unitId, int status = 3)
    {
        auto* document = new jxc::XOutStorageEntity();
        document->SetProcessStatus(status);
        document->SetSubmitTime(time);
        auto* line = new jxc::XOutStorageItemEntity();
        line->SetInStorageItemId(inLineId);
        line->SetAmound(amount);
        line->SetUnitId(unitId);
        document->AppendItem(line);
        enterprise.GetOutStorageList().append(document);
    }

    void Order(const QDateTime& time, const QString& inLineId, double amount, const QString& unitId,
               int status = 3, int returnsExchanges = 0)
    {
        auto* order = new jxc::XJxcOrderEntity();
        order->SetProcessStatus(status);
        order->SetSubmitTime(time);
        auto* line = new jxc::XJxcOrderItemEntity();
        line->SetMaterialId(material->GetId());
        line->SetInStorageItemId(inLineId);
        line->SetAmound(amount);
        line->SetUnitId(unitId);
        line->SetReturnsExchanges(returnsExchanges);
        order->AppendItem(line);
        enterprise.GetJxcOrderList().append(order);
    }
};

} // namespace

class TestEnterpriseStock : public QObject
{
    Q_OBJECT

private slots:
    // 10 箱 in, 4 支 out: figures per unit and in base units, history text, latest price; a
    // second run gives the same; then an order, a returned order line, a return and locations.
    void stockFiguresAndHistory()
    {
        Stock s;
        jxc::XInStorageItemEntity* line = s.In(At(3, 1, 9), 10, s.box->GetId());
        line->SetSuggestedRetailPriceInt64(120);
        s.Out(At(3, 2, 10), line->GetId(), 4, NULL_STRING);
        s.Out(At(3, 2, 11), line->GetId(), 9, NULL_STRING, 2); // not passed
        s.In(At(3, 3), 99, NULL_STRING, 1);                     // not passed
        auto* untyped = new material::XMaterialEntity();        // its type is not loaded
        untyped->SetTypeId(QStringLiteral("missing"));
        s.enterprise.AppendMaterial(untyped);
        auto* other = s.In(At(3, 4), 5, NULL_STRING);
        other->SetType(2);
        other->SetMaterialId(untyped->GetId());

        for (int run = 0; run < 2; ++run) {
            s.enterprise.InitMaterialByInStock();
            QCOMPARE(s.box->m_inAmount, 10.0);
            QCOMPARE(s.material->m_inAmount, 0.0);
            QCOMPARE(s.material->m_outAmount, 4.0);
            QCOMPARE(s.material->m_inTotalAmount, 60.0);
            QCOMPARE(s.material->m_outTotalAmount, 4.0);
            QCOMPARE(s.material->m_stockRecord, QStringLiteral("|2026-03-01入库10箱(60支)|2026-03-02出库4支|"));
            QCOMPARE(s.material->m_lastPriceInt64, qint64(120));
            QCOMPARE(s.material->m_lastInStorageItem, line);
            QCOMPARE(s.box->m_lastPriceInt64, qint64(720));
            QCOMPARE(s.box->m_lastInTime, At(3, 1, 9));
            QCOMPARE(untyped->m_inAmount, 0.0);
            QCOMPARE(untyped->m_stockRecord, QStringLiteral("|"));
        }

        s.Order(At(3, 5), line->GetId(), 1, s.box->GetId());
        s.Order(At(3, 6), line->GetId(), 7, NULL_STRING, 3, 2); // returned line: not an order
        auto* back = new jxc::XReturnsExchangesEntity();
        back->SetType(0);
        back->SetSubmitTime(At(3, 7));
        auto* backLine = new jxc::XReturnsExchangesItemEntity(back->GetId(), line->GetId());
        backLine->SetAmound(2);
        back->AppendItem(backLine);
        s.enterprise.SetReturnsExchangesList({back});
        auto* shown = new jxc::XWarehouseLocationEntity(line->GetId(), NULL_STRING);
        shown->SetAmound(5);
        shown->SetIsDisplay(true);
        auto* hidden = new jxc::XWarehouseLocationEntity(line->GetId(), NULL_STRING);
        hidden->SetAmound(50);
        hidden->SetIsDisplay(false);
        line->AppendWl(shown);
        line->AppendWl(hidden);

        s.enterprise.InitMaterialByInStock();
        QCOMPARE(s.material->m_orderAmount, 6.0);
        QCOMPARE(s.box->m_outAmount, 1.0);
        QCOMPARE(s.material->m_outAmount, 6.0);
        QCOMPARE(s.material->m_outTotalAmount, 12.0);
        QCOMPARE(s.material->m_locationAmount, 5.0);
        QCOMPARE(s.material->m_stockRecord, QStringLiteral("|2026-03-01入库10箱(60支)|2026-03-02出库4支|"
                                                           "2026-03-05订单1箱(6支)|2026-03-07退货2支|"));
    }

    // The enterprise's figures of a material count the movements its batch counts for its own
    // remaining stock: issues in review and passed, approved sales, sealed returns, open exchanges.
    // Received less gone out is the batch's remaining stock.
    void figuresAgreeWithTheBatch()
    {
        Stock s;
        jxc::XInStorageItemEntity* line = s.In(At(3, 1, 9), 20, NULL_STRING);
        s.Out(At(3, 2), line->GetId(), 5, NULL_STRING, 3);
        s.Out(At(3, 2, 1), line->GetId(), 2, NULL_STRING, 1); // in review: spoken for
        s.Out(At(3, 2, 2), line->GetId(), 9, NULL_STRING, 2); // sent back: not issued
        s.Order(At(3, 3), line->GetId(), 1, NULL_STRING);
        QList<jxc::XReturnsExchangesEntity*> documents;
        auto movement = [&](int type, bool sealed, double amount) {
            auto* document = new jxc::XReturnsExchangesEntity();
            document->SetType(type);
            if (sealed)
                document->SetSubmitTime(At(3, 4));
            auto* item = new jxc::XReturnsExchangesItemEntity(document->GetId(), line->GetId());
            item->SetAmound(amount);
            document->AppendItem(item);
            documents << document;
        };
        movement(0, true, 1.5);  // sealed return: counts
        movement(0, false, 4);   // open return: not yet
        movement(1, false, 0.5); // open exchange: counts
        movement(1, true, 6);    // sealed exchange: no longer
        s.enterprise.SetReturnsExchangesList(documents);
        s.enterprise.InitMaterialByInStock();
        QCOMPARE(s.material->m_inTotalAmount, 20.0);
        QCOMPARE(s.material->m_outTotalAmount, 5 + 2 + 1 + 1.5 + 0.5);

        // The batch with the same movements, as the warehouse views load it.
        std::unique_ptr<jxc::XInStorageItemEntity> batch(line->Clone());
        for (jxc::XOutStorageEntity* issue : s.enterprise.GetOutStorageList())
            for (jxc::XOutStorageItemEntity* item : issue->GetItemList()) {
                auto* copy = item->Clone();
                copy->SetOutStorageEntity(issue->Clone());
                batch->AppendOutStorageItem(copy);
            }
        QList<jxc::XJxcOrderItemEntity*> sold;
        for (jxc::XJxcOrderEntity* order : s.enterprise.GetJxcOrderList())
            for (jxc::XJxcOrderItemEntity* item : order->GetItemList()) {
                auto* copy = item->Clone();
                copy->SetJxcOrderEntity(order->Clone());
                sold << copy;
            }
        batch->SetJxcOrderItemList(sold);
        for (jxc::XReturnsExchangesEntity* document : documents)
            for (jxc::XReturnsExchangesItemEntity* item : document->GetItemList()) {
                auto* copy = item->Clone();
                copy->SetReturnsExchangesEntity(document->Clone());
                batch->AppendReturnsExchangesItem(copy);
            }
        const double remaining = batch->GetUnitStorageAmound(s.material->GetMaterialExtendUnitList());
        QCOMPARE(remaining, s.material->m_inTotalAmount - s.material->m_outTotalAmount);
        QVERIFY(s.material->m_stockRecord.contains(qav::core::XLanguage::Tr(1384) + QStringLiteral("0.5支")));
    }

    // The history repeats dates, labels and amounts: each entry still reads its own, across a
    // year's end, on one day at two times, and for amounts that round alike.
    void historyOfManyMovements()
    {
        Stock s;
        jxc::XInStorageItemEntity* line = s.In(At(12, 31, 23, 59), 10, NULL_STRING);
        const QDateTime newYear(QDate(2027, 1, 1), QTime(0, 0));
        s.Out(At(12, 31, 8), line->GetId(), 0.0, NULL_STRING);
        s.Out(newYear, line->GetId(), 2.5, NULL_STRING);
        s.Out(At(3, 2, 10), line->GetId(), 2.499, NULL_STRING);
        s.Out(At(3, 2, 11), line->GetId(), 2.5, s.box->GetId());
        s.Out(At(3, 3), line->GetId(), 0.25, s.box->GetId());
        s.enterprise.InitMaterialByInStock();
        QCOMPARE(s.material->m_stockRecord,
                 QStringLiteral("|2026-12-31入库10支|2026-12-31出库0支|2027-01-01出库2.5支|"
                                "2026-03-02出库2.5支|2026-03-02出库2.5箱(15支)|2026-03-03出库0.25箱(1.5支)|"));
    }

    // Two materials whose batches share documents and whose movements come in no order: each
    // material reads only its own batches' movements, batch by batch in document order, and a
    // movement on a batch of an unpassed document counts nowhere.
    void movementsOfSeveralMaterials()
    {
        Stock s;
        auto* second = new material::XMaterialEntity();
        second->SetTypeId(s.enterprise.GetMaterialTypeList().first()->GetId());
        s.enterprise.AppendMaterial(second);
        auto* document = new jxc::XInStorageEntity();
        document->SetProcessStatus(3);
        document->SetSubmitTime(At(4, 1));
        auto own = [&](double amount) {
            auto* line = new jxc::XInStorageItemEntity();
            line->SetType(2);
            line->SetMaterialId(second->GetId());
            line->SetAmound(amount);
            document->AppendItem(line);
            return line;
        };
        jxc::XInStorageItemEntity* b1 = own(5);
        s.enterprise.GetInStorageList().append(document);
        jxc::XInStorageItemEntity* a1 = s.In(At(4, 2), 3, NULL_STRING);
        jxc::XInStorageItemEntity* b2 = own(7); // a second batch of the first document
        jxc::XInStorageItemEntity* unpassed = s.In(At(4, 3), 50, NULL_STRING, 1);
        s.Out(At(4, 9), b2->GetId(), 1, NULL_STRING);
        s.Out(At(4, 8), a1->GetId(), 2, NULL_STRING);
        s.Out(At(4, 7), b1->GetId(), 3, NULL_STRING);
        s.Out(At(4, 6), unpassed->GetId(), 40, NULL_STRING);
        s.Order(At(4, 20), b1->GetId(), 1, NULL_STRING);
        s.Order(At(4, 10), a1->GetId(), 1, NULL_STRING);
        s.Order(At(4, 12), b1->GetId(), 1, NULL_STRING);
        auto* back = new jxc::XReturnsExchangesEntity();
        back->SetType(0);
        back->SetSubmitTime(At(4, 15));
        auto* backLine = new jxc::XReturnsExchangesItemEntity(back->GetId(), b2->GetId());
        backLine->SetAmound(2);
        back->AppendItem(backLine);
        s.enterprise.SetReturnsExchangesList({back});

        s.enterprise.InitMaterialByInStock();
        QCOMPARE(s.material->m_stockRecord, QStringLiteral("|2026-04-02入库3支|2026-04-08出库2支|2026-04-10订单1支|"));
        QCOMPARE(s.material->m_inTotalAmount, 3.0);
        QCOMPARE(s.material->m_outTotalAmount, 3.0);
        QCOMPARE(second->m_stockRecord, QStringLiteral("|2026-04-01入库5支|2026-04-07出库3支|2026-04-20订单1支|"
                                                       "2026-04-12订单1支|2026-04-01入库7支|2026-04-09出库1支|"
                                                       "2026-04-15退货2支|"));
        QCOMPARE(second->m_inTotalAmount, 12.0);
        QCOMPARE(second->m_outTotalAmount, 8.0);
        QCOMPARE(second->m_orderAmount, 2.0);

        s.enterprise.InitMaterialTotalSalesDays();
        const qint64 sinceLast = At(4, 20).daysTo(QDateTime::currentDateTime());
        QCOMPARE(second->m_totalSalesDays, 8.0 + sinceLast);
        QCOMPARE(s.material->m_totalSalesDays, double(At(4, 10).daysTo(QDateTime::currentDateTime())));
    }

    // Stock values before a moment, issue costs in [begin, end), and the turnover ratios.
    void valuesCostsAndRatios()
    {
        Stock s;
        const QString m = s.material->GetId();
        // Sunday 1 March: 10 箱 in (worth 600); Monday 2 March 10:00: 4 支 out (cost 40).
        jxc::XInStorageItemEntity* line = s.In(At(3, 1, 10), 10, s.box->GetId());
        s.Out(At(3, 2, 10), line->GetId(), 4, NULL_STRING);
        s.Out(At(3, 2, 12), line->GetId(), 1, NULL_STRING, 1); // not passed

        struct Row
        {
            const char* what;
            std::function<double()> figure;
            double expected;
        };
        const XEnterpriseEntity& e = s.enterprise;
        const QList<Row> rows{
            {"value at the in time", [&] { return double(e.GetInventoryAmountDuringThePeriod(m, At(3, 1, 10))); }, 0},
            {"value after the in", [&] { return double(e.GetInventoryAmountDuringThePeriod(m, At(3, 1, 11))); }, 600},
            {"value at the out time", [&] { return double(e.GetInventoryAmountDuringThePeriod(m, At(3, 2, 10))); }, 600},
            {"value after the out", [&] { return double(e.GetInventoryAmountDuringThePeriod(m, At(3, 3))); }, 560},
            {"value of all", [&] { return double(e.GetInventoryAmountDuringThePeriod(NULL_STRING, At(3, 3))); }, 560},
            {"value of another", [&] { return double(e.GetInventoryAmountDuringThePeriod(QStringLiteral("x"), At(3, 3))); }, 0},
            {"cost from the out time", [&] { return double(e.GetOutboundCostDuringThePeriod(m, At(3, 2, 10), At(3, 3))); }, 40},
            {"cost up to the out time", [&] { return double(e.GetOutboundCostDuringThePeriod(m, At(3, 1), At(3, 2, 10))); }, 0},
            {"ratio", [&] { return e.GetInventoryTurnoverRatioByTime(m, At(3, 1), At(3, 3)); }, 40.0 / 280},
            {"ratio of an empty period", [&] { return e.GetInventoryTurnoverRatioByTime(m, At(3, 3), At(3, 3)); }, 0},
            {"ratio of a reversed period", [&] { return e.GetInventoryTurnoverRatioByTime(m, At(3, 3), At(3, 1)); }, 0},
            {"ratio without stock", [&] { return e.GetInventoryTurnoverRatioByTime(m, At(2, 1), At(3, 1)); }, 0},
            // The week of Sunday 1 March began on Monday 23 February: the out is in the next one.
            {"week of Sunday 1 March", [&] { return e.GetInventoryTurnoverRatioByWeek(m, At(3, 1, 23)); }, 0},
            {"week of Sunday 8 March", [&] { return e.GetInventoryTurnoverRatioByWeek(m, At(3, 8, 12)); }, 40.0 / 580},
            {"month", [&] { return e.GetInventoryTurnoverRatioByMonth(m, At(3, 31, 23)); }, 40.0 / 280},
            {"year", [&] { return e.GetInventoryTurnoverRatioByYear(m, At(7, 1)); }, 40.0 / 280},
            {"year by number", [&] { return e.GetInventoryTurnoverRatioByYear(m, 2026); }, 40.0 / 280},
            {"year before", [&] { return e.GetInventoryTurnoverRatioByYear(m, 2025); }, 0},
        };
        for (const Row& row : rows)
            QVERIFY2(qAbs(row.figure() - row.expected) < 1e-12, row.what);
    }

    // Stock with no written-off money still has a value: goods of an application not yet written
    // off at the batch's purchase price or else the money applied for, goods received without an
    // application at the batch's purchase price; a batch with no price at all is not valued. The
    // index agrees.
    void stockBeforeTheWriteOffIsValued()
    {
        Stock s;
        const QString m = s.material->GetId();
        s.cost->SetWriteOffMoneyInt64(0);
        s.cost->SetMoneyInt64(120); // per 箱 of 6: 20 a 支
        jxc::XInStorageItemEntity* applied = s.In(At(3, 1, 10), 10, s.box->GetId());
        jxc::XInStorageItemEntity* own = s.In(At(3, 1, 11), 6, NULL_STRING);
        own->SetType(2);
        own->SetMaterialId(m);
        own->SetPurchaseUnitPriceInt64(30);
        jxc::XInStorageItemEntity* unpriced = s.In(At(3, 1, 12), 100, NULL_STRING);
        unpriced->SetType(2);
        unpriced->SetMaterialId(m);
        s.Out(At(3, 2, 10), applied->GetId(), 6, NULL_STRING);
        s.Out(At(3, 2, 11), own->GetId(), 2, NULL_STRING);
        s.Out(At(3, 2, 12), unpriced->GetId(), 50, NULL_STRING);
        const XEnterpriseEntity& e = s.enterprise;
        // 60 支 at 20 and 6 at 30, less 6 at 20 and 2 at 30.
        QCOMPARE(e.GetInventoryAmountDuringThePeriod(m, At(3, 2)), qint64(1200 + 180));
        QCOMPARE(e.GetInventoryAmountDuringThePeriod(m, At(3, 3)), qint64(1380 - 120 - 60));
        QCOMPARE(e.GetOutboundCostDuringThePeriod(m, At(3, 2), At(3, 3)), qint64(180));
        QVERIFY(e.GetInventoryTurnoverRatioByYear(m, 2026) > 0);
        // A till sale of 1 from the own batch on 2 March leaves it: 30 less, 30 more issued.
        s.Order(At(3, 2, 13), own->GetId(), 1, NULL_STRING);
        QCOMPARE(e.GetInventoryAmountDuringThePeriod(m, At(3, 3)), qint64(1200 - 30));
        QCOMPARE(e.GetOutboundCostDuringThePeriod(m, At(3, 2), At(3, 3)), qint64(180 + 30));
        // The batch's own purchase price comes first, also for goods of an application.
        applied->SetPurchaseUnitPriceInt64(60); // per 箱: 10 a 支
        QCOMPARE(e.GetInventoryAmountDuringThePeriod(m, At(3, 2)), qint64(600 + 180));
        // Written off, the application's money holds.
        s.cost->SetWriteOffMoneyInt64(600);
        applied->SetApplyCostItemEntity(s.cost->Clone());
        QCOMPARE(e.GetInventoryAmountDuringThePeriod(m, At(3, 2)), qint64(600 + 180));
        const customer::XTurnoverRatioIndex index(s.enterprise);
        for (const QDateTime& at : {At(3, 2), At(3, 3)})
            QCOMPARE(index.GetStockValue(m, at), e.GetInventoryAmountDuringThePeriod(m, at));
        QCOMPARE(index.GetOutboundCost(m, At(3, 2), At(3, 3)), e.GetOutboundCostDuringThePeriod(m, At(3, 2), At(3, 3)));
    }

    // The index read once answers every value, cost and ratio exactly as the enterprise does, for
    // two materials, all materials and an unknown one, over months, weeks and years: extension
    // units, passed and unpassed documents, an "other" line, fractions cut after every step and,
    // in May only, an issue whose batch is not loaded.
    void ratioIndexAgreesWithTheEnterprise()
    {
        Stock s;
        auto* second = new material::XMaterialEntity();
        second->SetTypeId(s.enterprise.GetMaterialTypeList().first()->GetId());
        auto* pack = new material::XMaterialExtendUnitEntity();
        pack->SetConversionRate(4);
        second->AppendMaterialExtendUnitItem(pack);
        s.enterprise.AppendMaterial(second);
        auto* secondCost = new jxc::XApplyCostItemEntity();
        secondCost->SetMaterialId(second->GetId());
        secondCost->SetAmound(3);
        secondCost->SetWriteOffMoneyInt64(1000);
        s.enterprise.GetApplyCostList().first()->AppendItem(secondCost);
        QList<jxc::XInStorageItemEntity*> lines;
        for (int month = 1; month <= 9; ++month) {
            lines << s.In(At(month, 3, 9), 2 + month, month % 2 ? s.box->GetId() : NULL_STRING);
            jxc::XInStorageItemEntity* other = s.In(At(month, 5), 1.7 * month, NULL_STRING, month % 3 ? 3 : 1);
            other->SetApplyCostItemId(secondCost->GetId());
            other->SetApplyCostItemEntity(secondCost->Clone());
            lines << other;
            s.Out(At(month, 12), lines.at(lines.size() - 2)->GetId(), 1.3 * month, NULL_STRING);
            s.Out(At(month, 14), other->GetId(), 0.7, pack->GetId(), month % 4 ? 3 : 2);
            if (month > 1)
                s.Out(At(month, 20), lines.first()->GetId(), 0.25, s.box->GetId());
            // Sold at the till from the month's first line: approved, one returned, one waiting.
            s.Order(At(month, 22), lines.at(lines.size() - 2)->GetId(), 0.4 * month, NULL_STRING, month % 3 ? 3 : 0);
            s.Order(At(month, 23), lines.at(lines.size() - 2)->GetId(), 1, NULL_STRING, 3, month % 2 ? 2 : 0);
        }
        jxc::XInStorageItemEntity* plain = s.In(At(2, 8), 4, NULL_STRING);
        plain->SetType(2);
        plain->SetMaterialId(second->GetId());
        plain->SetPurchaseUnitPriceInt64(40);
        s.Out(At(2, 9), plain->GetId(), 1.5, NULL_STRING);
        s.Out(At(5, 9), QStringLiteral("not loaded"), 1, NULL_STRING);

        const customer::XTurnoverRatioIndex index(s.enterprise);
        const XEnterpriseEntity& e = s.enterprise;
        int compared = 0;
        for (const QString& id : {s.material->GetId(), second->GetId(), NULL_STRING, QStringLiteral("x")}) {
            for (int year = 2025; year <= 2027; ++year)
                QCOMPARE(index.GetRatioByYear(id, year), e.GetInventoryTurnoverRatioByYear(id, year));
            for (int month = 1; month <= 12; ++month) {
                const QDateTime from = At(month, 1);
                const QDateTime to = from.addMonths(1);
                QCOMPARE(index.GetRatioByMonth(id, from.addDays(9)), e.GetInventoryTurnoverRatioByMonth(id, from.addDays(9)));
                QCOMPARE(index.GetStockValue(id, to), e.GetInventoryAmountDuringThePeriod(id, to));
                QCOMPARE(index.GetOutboundCost(id, from, to), e.GetOutboundCostDuringThePeriod(id, from, to));
                ++compared;
            }
            for (QDate day(2026, 1, 1); day < QDate(2026, 10, 1); day = day.addDays(7))
                QCOMPARE(index.GetRatioByWeek(id, QDateTime(day, QTime(12, 0))),
                         e.GetInventoryTurnoverRatioByWeek(id, QDateTime(day, QTime(12, 0))));
        }
        QCOMPARE(compared, 48);
        QCOMPARE(index.GetOutboundCost(NULL_STRING, At(5, 1), At(6, 1)), qint64(0));
        QVERIFY(index.GetOutboundCost(s.material->GetId(), At(4, 1), At(5, 1)) > 0);
        QVERIFY(index.GetRatioByMonth(s.material->GetId(), At(4, 1)) > 0);
        // The year holds May's unknown batch: its cost, and so its ratio, is 0 for both.
        QCOMPARE(index.GetRatioByYear(s.material->GetId(), 2026), 0.0);
    }

    // Enough stock-in lines (12,000 over four materials, a third of them issued in part, a fifth
    // sold at the till, some twice) that the index values them, and files their 4,000 issue
    // documents and 2,400 orders, in several ranges at once: its figures, cut after every step in
    // document and line order, still equal the enterprise's.
    void ratioIndexOfManyLines()
    {
        Stock s;
        QList<jxc::XApplyCostItemEntity*> costs{s.cost};
        QList<material::XMaterialEntity*> materials{s.material};
        for (int k = 1; k < 4; ++k) {
            auto* material = new material::XMaterialEntity();
            material->SetTypeId(s.material->GetTypeId());
            s.enterprise.AppendMaterial(material);
            auto* cost = new jxc::XApplyCostItemEntity();
            cost->SetMaterialId(material->GetId());
            cost->SetAmound(k + 1);
            cost->SetWriteOffMoneyInt64(700 * k + 13);
            s.enterprise.GetApplyCostList().first()->AppendItem(cost);
            costs << cost;
            materials << material;
        }
        for (int i = 0; i < 12000; ++i) {
            const int k = i % 4;
            jxc::XInStorageItemEntity* line = s.In(At(1 + i % 9, 1 + i % 27, 8), 1 + i % 5, k == 0 ? s.box->GetId() : NULL_STRING);
            line->SetApplyCostItemId(costs.at(k)->GetId());
            line->SetApplyCostItemEntity(costs.at(k)->Clone());
            if (i % 3 == 0)
                s.Out(At(1 + (i + 2) % 9, 2 + i % 26, 10), line->GetId(), 0.5 + i % 2, NULL_STRING);
            if (i % 5 == 0)
                s.Order(At(1 + (i + 4) % 9, 3 + i % 25, 11), line->GetId(), 0.3 + 0.7 * (i % 3), NULL_STRING);
        }
        // Lines sold again late in the list: their sales follow the earlier ones of the same batch.
        for (int i = 0; i < 12000; i += 1500)
            s.Order(At(1 + i % 9, 28, 9), s.enterprise.GetInStorageList().at(i)->GetItemList().first()->GetId(), 0.9,
                    NULL_STRING);
        QVERIFY(s.enterprise.GetOutStorageList().size() >= 4000 && s.enterprise.GetJxcOrderList().size() >= 2400);

        const customer::XTurnoverRatioIndex index(s.enterprise);
        const XEnterpriseEntity& e = s.enterprise;
        QList<QString> ids{NULL_STRING};
        for (const material::XMaterialEntity* material : materials)
            ids << material->GetId();
        for (const QString& id : ids) {
            for (int month = 1; month <= 9; ++month) {
                const QDateTime from = At(month, 1);
                QCOMPARE(index.GetRatioByMonth(id, from), e.GetInventoryTurnoverRatioByMonth(id, from));
                QCOMPARE(index.GetStockValue(id, from.addMonths(1)), e.GetInventoryAmountDuringThePeriod(id, from.addMonths(1)));
            }
            QCOMPARE(index.GetOutboundCost(id, At(1, 1), At(10, 1)), e.GetOutboundCostDuringThePeriod(id, At(1, 1), At(10, 1)));
            QVERIFY(index.GetStockValue(id, At(10, 1)) > 0);
            QVERIFY(index.GetOutboundCost(id, At(1, 1), At(10, 1)) > 0);
        }
    }

    // Values are truncated after every step; an issue whose batch is not loaded makes the cost 0.
    void truncationAndMissingBatch()
    {
        Stock s;
        s.cost->SetUnitId(NULL_STRING);
        s.cost->SetAmound(1);
        s.cost->SetWriteOffMoneyInt64(1);
        jxc::XInStorageItemEntity* line = s.In(At(3, 1), 0.6, NULL_STRING);
        s.In(At(3, 1), 0.6, NULL_STRING);
        QCOMPARE(s.enterprise.GetInventoryAmountDuringThePeriod(s.material->GetId(), At(3, 2)), qint64(0));

        s.cost->SetWriteOffMoneyInt64(10);
        s.Out(At(3, 2), line->GetId(), 0.5, NULL_STRING);
        QCOMPARE(s.enterprise.GetOutboundCostDuringThePeriod(NULL_STRING, At(3, 2), At(3, 3)), qint64(5));
        s.Out(At(3, 2, 1), QStringLiteral("not loaded"), 1, NULL_STRING);
        QCOMPARE(s.enterprise.GetOutboundCostDuringThePeriod(NULL_STRING, At(3, 2), At(3, 3)), qint64(0));
    }

    // Days from the first to the latest order of each batch, plus the days since the latest.
    void salesDays()
    {
        Stock s;
        jxc::XInStorageItemEntity* late = s.In(At(3, 20), 1, NULL_STRING);
        jxc::XInStorageItemEntity* early = s.In(At(3, 1), 1, NULL_STRING);
        s.Order(At(3, 14), early->GetId(), 1, NULL_STRING);
        s.Order(At(3, 10), early->GetId(), 1, NULL_STRING);
        s.Order(At(3, 2), early->GetId(), 1, NULL_STRING, 1);        // not passed
        s.Order(At(3, 3), early->GetId(), 1, NULL_STRING, 3, 2);     // returned
        s.Order(At(3, 22), late->GetId(), 1, NULL_STRING);
        s.material->m_totalSalesDays = 99;
        s.enterprise.InitMaterialTotalSalesDays();
        QCOMPARE(s.material->m_totalSalesDays, 4.0 + At(3, 22).daysTo(QDateTime::currentDateTime()));

        s.enterprise.SetJxcOrderList({});
        s.enterprise.InitMaterialTotalSalesDays();
        QCOMPARE(s.material->m_totalSalesDays, 0.0);
    }

    // Enough materials and orders that the figures are worked in several ranges at once: each of
    // 1,200 materials has one batch of 10, an issue of 1 and four sales of 1, the orders listed from
    // the latest day back, so a history shows the sales in list order (not by date) only when the
    // ranges of orders are read in turn. A batch of another id and a returned sale count nowhere.
    void figuresOfManyMaterials()
    {
        Stock s;
        const int count = 1200;
        QList<material::XMaterialEntity*> materials;
        QList<jxc::XInStorageItemEntity*> batches;
        for (int i = 0; i < count; ++i) {
            auto* material = new material::XMaterialEntity();
            material->SetTypeId(s.material->GetTypeId());
            s.enterprise.AppendMaterial(material);
            materials << material;
            jxc::XInStorageItemEntity* batch = s.In(At(3, 1 + i % 28), 10, NULL_STRING);
            batch->SetType(2);
            batch->SetMaterialId(material->GetId());
            batch->SetSuggestedRetailPriceInt64(100 + i);
            batches << batch;
            s.Out(At(3, 2 + i % 27), batch->GetId(), 1, NULL_STRING);
        }
        for (int day = 4; day >= 1; --day)
            for (int i = 0; i < count; ++i)
                s.Order(At(5, day), batches.at(i)->GetId(), 1, NULL_STRING);
        s.Order(At(5, 9), batches.at(7)->GetId(), 1, NULL_STRING, 3, 1); // returned
        s.Order(At(5, 9), QStringLiteral("unknown batch"), 5, NULL_STRING);

        s.enterprise.InitMaterialByInStock();
        s.enterprise.InitMaterialTotalSalesDays();
        const qint64 sinceLast = At(5, 4).daysTo(QDateTime::currentDateTime());
        for (int i = 0; i < count; ++i) {
            const material::XMaterialEntity* m = materials.at(i);
            const QString expected = QStringLiteral("|%1入库10支|%2出库1支|2026-05-04订单1支|2026-05-03订单1支|"
                                                    "2026-05-02订单1支|2026-05-01订单1支|")
                                         .arg(At(3, 1 + i % 28).date().toString(Qt::ISODate),
                                              At(3, 2 + i % 27).date().toString(Qt::ISODate));
            QCOMPARE(m->m_stockRecord, expected);
            QCOMPARE(m->m_inTotalAmount, 10.0);
            QCOMPARE(m->m_outTotalAmount, 5.0);
            QCOMPARE(m->m_orderAmount, 4.0);
            QCOMPARE(m->m_lastPriceInt64, qint64(100 + i));
            QCOMPARE(m->m_lastInStorageItem, batches.at(i));
            QCOMPARE(m->m_totalSalesDays, 3.0 + sinceLast);
        }
    }
};

QTEST_GUILESS_MAIN(TestEnterpriseStock)
#include "tst_enterprise_stock.moc"
