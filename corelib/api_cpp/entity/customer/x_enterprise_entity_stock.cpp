// Stock statistics of the enterprise: stock values, issue costs and turnover ratios, per-material
// stock figures with their movement history, sales days, customers' order money, pinyin initials
// of material names and materials sharing a code.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_slot_groups.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_id_slots.h"
#include "api_cpp/other/x_local_time.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_datetime_tool.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/thread/x_run_parts.h"
#include <algorithm>
#include <cstring>

namespace qav::entity::customer {

using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialExtendUnitEntity;
using qav::entity::material::XMaterialTypeEntity;

namespace {

template <typename T>
T* FindById(const QList<T*>& list, const QString& id)
{
    for (T* item : list) {
        if (item && item->GetId() == id)
            return item;
    }
    return nullptr;
}

// The texts that movement entries repeat, each worked out once per statistics run: the date
// of a day, a label, an amount. A run writes one entry per movement, and formatting every date and
// number again was most of its time.
class StockTexts
{
public:
    const QString& Date(const QDateTime& time)
    {
        const QDate date = time.date();
        auto found = dates_.find(date.toJulianDay());
        if (found == dates_.end())
            found = dates_.insert(date.toJulianDay(), date.toString(Qt::ISODate));
        return *found;
    }
    const QString& Label(qav::core::XLanguageContentType label)
    {
        auto found = labels_.find(label);
        if (found == labels_.end())
            found = labels_.insert(label, qav::core::XLanguage::Tr(label));
        return *found;
    }
    // Keyed by the value's bits: the text is exactly that of the value formatted.
    const QString& Amount(double value)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        auto found = amounts_.find(bits);
        if (found == amounts_.end())
            found = amounts_.insert(bits, qav::core::XFormatTool::FormatDouble(value, 2));
        return *found;
    }

private:
    QHash<qint64, QString> dates_; // by Julian day
    QHash<int, QString> labels_;
    QHash<quint64, QString> amounts_;
};

// Appends one movement entry to a history: date, label, amount and unit, with the amount in the
// base unit in parentheses when the line was booked in an extension unit. Written straight into
// the history, so that an entry costs no string of its own.
void AppendStockEntry(QString& record, StockTexts& texts, const QDateTime& time, qav::core::XLanguageContentType label,
                      double amount, const XMaterialExtendUnitEntity* unit, const QString& base)
{
    record += texts.Date(time);
    record += texts.Label(label);
    record += texts.Amount(amount);
    if (unit) {
        record += unit->GetName();
        record += QLatin1Char('(');
        record += texts.Amount(amount * unit->GetConversionRate());
        record += base;
        record += QLatin1Char(')');
    } else {
        record += base;
    }
    record += QLatin1Char('|');
}

// The amount of a stock-in line in base units: × the rate of the unit of its unit id, or as
// booked when no extension unit has that id.
double InBase(const qav::entity::jxc::XInStorageItemEntity* line, const QList<XMaterialExtendUnitEntity*>& units)
{
    const XMaterialExtendUnitEntity* unit = FindById(units, line->GetUnitId());
    return unit ? line->GetAmound() * unit->GetConversionRate() : line->GetAmound();
}

// The amount of an issue line in base units: as booked for the base unit, × the rate of the unit
// of its unit id, else 0 with an information line.
double OutInBase(const qav::entity::jxc::XOutStorageItemEntity* line, const QList<XMaterialExtendUnitEntity*>& units)
{
    if (line->GetUnitId() == qav::core::NULL_STRING)
        return line->GetAmound();
    if (const XMaterialExtendUnitEntity* unit = FindById(units, line->GetUnitId()))
        return line->GetAmound() * unit->GetConversionRate();
    X_LOG_INFO << QStringLiteral("出库明细的扩展单位未找到：unitId=") + line->GetUnitId();
    return 0.0;
}

// The first element of each id, in list order: the same element a front-to-back search finds.
template <typename T>
QHash<QString, T*> FirstById(const QList<T*>& list)
{
    QHash<QString, T*> index;
    index.reserve(list.size());
    for (T* item : list) {
        if (item && !index.contains(item->GetId()))
            index.insert(item->GetId(), item);
    }
    return index;
}

template <typename Document, typename Line>
struct Booked
{
    const Document* document;
    Line* line;
};

// Lines of the given documents by the stock-in line they draw on, documents and lines in order.
template <typename Line, typename Document, typename Accept>
QHash<QString, QVector<Booked<Document, Line>>> ByInStorageLine(const QList<Document*>& documents, Accept accept)
{
    QHash<QString, QVector<Booked<Document, Line>>> index;
    for (const Document* document : documents) {
        if (!document || !accept(document))
            continue;
        for (Line* line : document->GetItemList())
            index[line->GetInStorageItemId()].append({document, line});
    }
    return index;
}

} // namespace

void XEnterpriseEntity::InitMaterialByInStockAppendOrder(qav::entity::jxc::XJxcOrderEntity* order)
{
    if (!order)
        return;
    StockTexts texts;
    for (const qav::entity::jxc::XJxcOrderItemEntity* line : order->GetItemList()) {
        XMaterialEntity* material = FindById(materials_, line->GetMaterialId());
        const XMaterialTypeEntity* type = material ? GetMaterialTypeById(material->GetTypeId()) : nullptr;
        if (!type) {
            X_LOG_INFO << QStringLiteral("订单明细的物品或物品类型未加载：") << line->GetMaterialId();
            continue;
        }
        const QList<XMaterialExtendUnitEntity*>& units = material->GetMaterialExtendUnitList();
        material->m_orderAmount += line->GetAmoundByUnit(units);
        // A line sold from a batch leaves the stock, as the next full count will take it.
        if (line->GetInStorageItemId() != qav::core::NULL_STRING && line->GetReturnsExchanges() == 0)
            material->m_outTotalAmount += line->GetAmoundByUnit(units);
        XMaterialExtendUnitEntity* unit = FindById(units, line->GetUnitId());
        (unit ? unit->m_outAmount : material->m_outAmount) += line->GetAmound();
        AppendStockEntry(material->m_stockRecord, texts, order->GetSubmitTime(), 1451, line->GetAmound(), unit, type->GetBaseUnit());
    }
}

void XEnterpriseEntity::InitCustomerConsumptionAmount()
{
    // One pass over the orders, summed by customer id, then one look-up per customer.
    QHash<QString, qint64> sums;
    for (const qav::entity::jxc::XJxcOrderEntity* order : qAsConst(orders_)) {
        if (!order || order->GetProcessStatus() != 3)
            continue;
        // A customer's total beyond 64 bits keeps the orders counted so far, never a wrapped figure.
        qint64& sum = sums[order->GetCustomerId()];
        if (!qav::core::XFormatTool::AddMoney(sum, order->GetMoneyInt64(false), sum))
            X_LOG_INFO << QStringLiteral("客户消费金额超出范围:") + order->GetCustomerId();
    }
    for (XCustomerEntity* customer : qAsConst(customers_))
        customer->SetOrderMoneyInt64(sums.value(customer->GetId()));
}

void XEnterpriseEntity::InitMaterialNamePinYin(const QHash<QChar, QList<QChar>>& initials)
{
    for (XMaterialEntity* material : qAsConst(materials_)) {
        QVector<QString> names;
        for (const QChar ch : material->GetName()) {
            QList<QChar> readings = initials.value(ch);
            if (readings.isEmpty())
                readings = {ch};
            if (names.isEmpty()) {
                for (const QChar reading : qAsConst(readings)) {
                    if (names.size() < MAX_PINYIN_NAMES)
                        names.append(QString(reading));
                }
                continue;
            }
            // Reading-major order, as in the full product; only the first names are kept, so a long
            // name of many-reading characters costs at most MAX_PINYIN_NAMES names per character.
            QVector<QString> next;
            for (const QChar reading : qAsConst(readings)) {
                for (const QString& name : qAsConst(names)) {
                    if (next.size() == MAX_PINYIN_NAMES)
                        break;
                    next.append(name + reading);
                }
            }
            names.swap(next);
        }
        material->SetPinyinNameList(names);
    }
}

QList<XMaterialEntity*> XEnterpriseEntity::GetRepeatMaterialByCode(const QList<XMaterialEntity*>& materials) const
{
    const QList<XMaterialEntity*>& source = materials.isEmpty() ? materials_ : materials;
    QList<QString> codes; // in the order of each code's first material
    QHash<QString, QList<XMaterialEntity*>> groups;
    for (XMaterialEntity* material : source) {
        if (!material)
            continue;
        if (!groups.contains(material->GetCode()))
            codes.append(material->GetCode());
        groups[material->GetCode()].append(material);
    }
    QList<XMaterialEntity*> repeated;
    for (const QString& code : qAsConst(codes)) {
        const QList<XMaterialEntity*>& group = groups[code];
        if (group.size() > 1)
            repeated += group;
    }
    return repeated;
}

using qav::core::XFormatTool;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::entity::jxc::XInStorageEntity;
using qav::entity::jxc::XInStorageItemEntity;
using qav::entity::jxc::XJxcOrderEntity;
using qav::entity::jxc::XJxcOrderItemEntity;
using qav::entity::jxc::XOutStorageEntity;
using qav::entity::jxc::XOutStorageItemEntity;
using qav::entity::jxc::XReturnsExchangesEntity;
using qav::entity::jxc::XReturnsExchangesItemEntity;

qint64 XEnterpriseEntity::GetInventoryAmountDuringThePeriod(const QString& materialId, const QDateTime& time) const
{
    const qint64 t = time.toMSecsSinceEpoch();
    const bool all = materialId == qav::core::NULL_STRING;
    QHash<QString, XApplyCostItemEntity*> costLines;
    for (const qav::entity::jxc::XApplyCostEntity* application : applyCosts_) {
        for (XApplyCostItemEntity* line : application->GetItemList()) {
            if (!costLines.contains(line->GetId()))
                costLines.insert(line->GetId(), line);
        }
    }
    const QHash<QString, XMaterialEntity*> materials = FirstById(materials_);
    const auto issues = ByInStorageLine<XOutStorageItemEntity>(outStorages_, [t](const XOutStorageEntity* document) {
        return document->GetProcessStatus() == 3 && qav::core::XLocalTime::ToMSecsSinceEpoch(document->GetSubmitTime()) < t;
    });
    // Goods sold at the till before the moment left their batch too.
    const auto sales = ByInStorageLine<XJxcOrderItemEntity>(orders_, [t](const XJxcOrderEntity* order) {
        return order->GetProcessStatus() == 3 && qav::core::XLocalTime::ToMSecsSinceEpoch(order->GetSubmitTime()) < t;
    });
    qint64 value = 0;
    for (const XInStorageEntity* document : inStorages_) {
        if (document->GetProcessStatus() != 3 || qav::core::XLocalTime::ToMSecsSinceEpoch(document->GetSubmitTime()) >= t)
            continue;
        for (const XInStorageItemEntity* line : document->GetItemList()) {
            const XMaterialEntity* material = nullptr;
            double price = 0;
            if (!line->GetStockValuation(costLines, materials, material, price)) {
                X_LOG_INFO << QStringLiteral("入库明细没有成本，不计入库存金额：") << line->GetId();
                continue;
            }
            if (!all && material->GetId() != materialId)
                continue;
            const QList<XMaterialExtendUnitEntity*>& units = material->GetMaterialExtendUnitList();
            // Issues and sales take their goods out at the batch's price; a value beyond 64 bits is
            // no stock value (0), never a wrapped one.
            bool inRange = XFormatTool::AddMoneyProduct(
                value, line->GetAmoundByUnit(FindById(units, line->GetUnitId())), price, value);
            for (const auto& issue : issues.value(line->GetId()))
                inRange = inRange && XFormatTool::AddMoneyProduct(value, -OutInBase(issue.line, units), price, value);
            for (const auto& sale : sales.value(line->GetId()))
                if (sale.line->GetReturnsExchanges() == 0)
                    inRange = inRange && XFormatTool::AddMoneyProduct(value, -sale.line->GetAmoundByUnit(units), price, value);
            if (!inRange) {
                X_LOG_INFO << QStringLiteral("库存金额超出范围：") << line->GetId();
                return 0;
            }
        }
    }
    return value;
}

qint64 XEnterpriseEntity::GetOutboundCostDuringThePeriod(const QString& materialId, const QDateTime& begin,
                                                         const QDateTime& end) const
{
    const qint64 b = begin.toMSecsSinceEpoch();
    const qint64 e = end.toMSecsSinceEpoch();
    const bool all = materialId == qav::core::NULL_STRING;
    QHash<QString, XInStorageItemEntity*> inLines;
    for (const XInStorageEntity* document : inStorages_) {
        for (XInStorageItemEntity* line : document->GetItemList()) {
            if (!inLines.contains(line->GetId()))
                inLines.insert(line->GetId(), line);
        }
    }
    QHash<QString, XApplyCostItemEntity*> costLines;
    for (const qav::entity::jxc::XApplyCostEntity* application : applyCosts_) {
        for (XApplyCostItemEntity* line : application->GetItemList()) {
            if (!costLines.contains(line->GetId()))
                costLines.insert(line->GetId(), line);
        }
    }
    const QHash<QString, XMaterialEntity*> materials = FirstById(materials_);
    qint64 cost = 0;
    for (const XOutStorageEntity* document : outStorages_) {
        const qint64 s = qav::core::XLocalTime::ToMSecsSinceEpoch(document->GetSubmitTime());
        if (document->GetProcessStatus() != 3 || s < b || s >= e)
            continue;
        for (const XOutStorageItemEntity* issue : document->GetItemList()) {
            const XInStorageItemEntity* line = inLines.value(issue->GetInStorageItemId());
            if (!line) {
                X_LOG_INFO << QStringLiteral("未加载入库明细实体，获取期间出库成本会出现未知结果。");
                return 0;
            }
            const XMaterialEntity* material = nullptr;
            double price = 0;
            if (!line->GetStockValuation(costLines, materials, material, price))
                continue;
            if (!all && material->GetId() != materialId)
                continue;
            const QList<XMaterialExtendUnitEntity*>& units = material->GetMaterialExtendUnitList();
            if (!XFormatTool::AddMoneyProduct(cost, OutInBase(issue, units), price, cost)) {
                X_LOG_INFO << QStringLiteral("期间出库成本超出范围：") << issue->GetId();
                return 0;
            }
        }
    }
    // Goods sold at the till in the period are issued goods as well; order lines without a batch
    // are shipped through issues and counted above.
    for (const XJxcOrderEntity* order : orders_) {
        const qint64 s = qav::core::XLocalTime::ToMSecsSinceEpoch(order->GetSubmitTime());
        if (order->GetProcessStatus() != 3 || s < b || s >= e)
            continue;
        for (const XJxcOrderItemEntity* sale : order->GetItemList()) {
            const XInStorageItemEntity* line = sale->GetReturnsExchanges() == 0 ? inLines.value(sale->GetInStorageItemId()) : nullptr;
            const XMaterialEntity* material = nullptr;
            double price = 0;
            if (!line || !line->GetStockValuation(costLines, materials, material, price))
                continue;
            if (!all && material->GetId() != materialId)
                continue;
            if (!XFormatTool::AddMoneyProduct(cost, sale->GetAmoundByUnit(material->GetMaterialExtendUnitList()), price,
                                              cost)) {
                X_LOG_INFO << QStringLiteral("期间出库成本超出范围：") << sale->GetId();
                return 0;
            }
        }
    }
    return cost;
}

double XEnterpriseEntity::GetInventoryTurnoverRatioByTime(const QString& materialId, const QDateTime& begin,
                                                          const QDateTime& end) const
{
    if (!(begin < end))
        return 0.0;
    const qint64 cost = GetOutboundCostDuringThePeriod(materialId, begin, end);
    const qint64 startValue = GetInventoryAmountDuringThePeriod(materialId, begin);
    const qint64 endValue = GetInventoryAmountDuringThePeriod(materialId, end);
    X_LOG_DEBUG << QStringLiteral("起始、结束库存金额：") << startValue << endValue;
    const double average = double(endValue + startValue) * 0.5;
    if (qav::core::XGeometricTool::GetDoubleEqual(average, 0, 2))
        return 0.0;
    return double(cost) / average;
}

double XEnterpriseEntity::GetInventoryTurnoverRatioByWeek(const QString& materialId, const QDateTime& time) const
{
    const QDateTime begin = qav::core::XDatetimeTool::GetOneDateTimeByWeek(time);
    return GetInventoryTurnoverRatioByTime(materialId, begin, begin.addDays(7));
}

double XEnterpriseEntity::GetInventoryTurnoverRatioByMonth(const QString& materialId, const QDateTime& time) const
{
    const QDateTime begin = qav::core::XDatetimeTool::GetOneDateTimeByMonth(time.date());
    return GetInventoryTurnoverRatioByTime(materialId, begin, begin.addMonths(1));
}

double XEnterpriseEntity::GetInventoryTurnoverRatioByYear(const QString& materialId, const QDateTime& time) const
{
    return GetInventoryTurnoverRatioByYear(materialId, time.date().year());
}

double XEnterpriseEntity::GetInventoryTurnoverRatioByYear(const QString& materialId, int year) const
{
    return GetInventoryTurnoverRatioByTime(materialId, qav::core::XDatetimeTool::GetOneDateTimeByYear(year),
                                           qav::core::XDatetimeTool::GetOneDateTimeByYear(year + 1));
}

namespace {

// The material a stock-in line books: the loaded cost-application line's material for type 0,
// the line's own for type 2; empty for other types and for type 0 without its cost line.
const QString& InLineMaterialId(const XInStorageItemEntity* line)
{
    static const QString none;
    if (line->GetType() == 2)
        return line->GetMaterialId();
    if (line->GetType() != 0)
        return none;
    if (!line->GetApplyCostItemEntity()) {
        X_LOG_INFO << QStringLiteral("需要加载费用申请");
        return none;
    }
    return line->GetApplyCostItemEntity()->GetMaterialId();
}

// A passed stock-in line with its document and the slot of its id among the booked lines.
struct BookedIn
{
    const XInStorageEntity* document;
    XInStorageItemEntity* line;
    int lineSlot;
};

// The passed stock-in lines of the given documents by the slot of their material (each distinct
// material id of `materials` one slot, in list order), documents and lines in order; and the slot
// of each booked line's id, through which the movements drawing on the line are found.
struct StockInIndex
{
    QHash<QString, int> materialSlots;
    qav::core::XIdSlots lineSlots;
    XSlotGroups<BookedIn> byMaterial;

    StockInIndex(const QList<XMaterialEntity*>& materials, const QList<XInStorageEntity*>& documents)
    {
        materialSlots.reserve(materials.size());
        for (const XMaterialEntity* material : materials)
            if (!materialSlots.contains(material->GetId()))
                materialSlots.insert(material->GetId(), materialSlots.size());
        QVector<BookedIn> passed;
        for (const XInStorageEntity* document : documents)
            if (document->GetProcessStatus() == 3)
                for (XInStorageItemEntity* line : document->GetItemList())
                    passed.append({document, line, -1});
        // Each line's material is read on several threads (each part writes only its own lines'
        // entries); the lines of a known material are then booked in order.
        QVector<int> materialOf(passed.size(), -1);
        int* const materialAt = materialOf.data();
        const int parts = qav::XPartCount(passed.size(), 5000);
        qav::XRunParts(parts, [&](int part) {
            const int end = qav::XPartBegin(passed.size(), part + 1, parts);
            for (int i = qav::XPartBegin(passed.size(), part, parts); i < end; ++i) {
                const QString& materialId = InLineMaterialId(passed.at(i).line);
                if (materialId.isEmpty())
                    continue;
                materialAt[i] = materialSlots.value(materialId, -1);
            }
        });
        QVector<const QString*> ids;
        ids.reserve(passed.size());
        for (int i = 0; i < passed.size(); ++i)
            if (materialOf.at(i) >= 0)
                ids.append(&passed.at(i).line->GetId());
        const QVector<int> lineSlotOf = lineSlots.Assign(ids);
        for (int i = 0, booked = 0; i < passed.size(); ++i) {
            if (materialOf.at(i) < 0)
                continue;
            BookedIn in = passed.at(i);
            in.lineSlot = lineSlotOf.at(booked++);
            byMaterial.Add(materialOf.at(i), in);
        }
        byMaterial.Finish(materialSlots.size());
    }
    typename XSlotGroups<BookedIn>::Range Of(const XMaterialEntity* material) const
    {
        return byMaterial.Of(materialSlots.value(material->GetId(), -1));
    }
};

// The lines of the accepted documents by the booked stock-in line they draw on, documents and
// lines in order; lines drawing on other stock-in lines are left out. The documents are filed in
// consecutive ranges on several threads (each range reads only its documents, the finished index
// and the lines' ids); the lines of a slot are then those of each range in turn.
template <typename Document, typename Line>
class ByBookedLine
{
public:
    template <typename Accept>
    ByBookedLine(const QList<Document*>& documents, const StockInIndex& in, Accept accept)
    {
        const int count = qav::XPartCount(documents.size(), 2000);
        ranges_.resize(count);
        qav::XRunParts(count, [&](int part) {
            const int begin = qav::XPartBegin(documents.size(), part, count);
            const int end = qav::XPartBegin(documents.size(), part + 1, count);
            XSlotGroups<Booked<Document, Line>>& grouped = ranges_[part];
            for (int i = begin; i < end; ++i) {
                const Document* document = documents.at(i);
                if (!document || !accept(document))
                    continue;
                for (Line* line : document->GetItemList()) {
                    const int slot = in.lineSlots.Find(line->GetInStorageItemId());
                    if (slot >= 0)
                        grouped.Add(slot, {document, line});
                }
            }
            grouped.Finish(in.lineSlots.Size());
        });
    }
    // Calls f for each line drawing on the slot's stock-in line, documents and lines in order.
    template <typename F>
    void ForEach(int slot, F f) const
    {
        for (const XSlotGroups<Booked<Document, Line>>& grouped : ranges_)
            for (const Booked<Document, Line>& booked : grouped.Of(slot))
                f(booked);
    }

private:
    QVector<XSlotGroups<Booked<Document, Line>>> ranges_;
};

// Works out one material's stock figures, extension units' figures and movement history from the
// filed lines (see InitMaterialByInStock); `type` is the material's type, null when not loaded.
template <typename Issues, typename Orders, typename Returns>
void InitMaterialStock(XMaterialEntity* material, const XMaterialTypeEntity* type,
                       const StockInIndex& inLines, const Issues& issues, const Orders& orders,
                       const Returns& returns, StockTexts& texts)
{
    const QList<XMaterialExtendUnitEntity*>& units = material->GetMaterialExtendUnitList();
    material->m_lastInStorageItem = nullptr;
    material->m_locationAmount = material->m_orderAmount = 0;
    material->m_inAmount = material->m_outAmount = 0;
    material->m_inTotalAmount = material->m_outTotalAmount = 0;
    material->m_lastPriceInt64 = -1;
    material->m_stockRecord = QStringLiteral("|");
    for (XMaterialExtendUnitEntity* unit : units) {
        unit->m_inAmount = unit->m_outAmount = 0;
        unit->m_lastPriceInt64 = -1;
    }
    const auto booked = inLines.Of(material);
    if (booked.isEmpty())
        return;
    if (!type) {
        X_LOG_INFO << QStringLiteral("物品的物品类型未加载，不统计库存：") << material->GetId();
        return;
    }
    const QString& base = type->GetBaseUnit();
    // Adds an amount to the unit it was booked in (the material for the base unit) and
    // appends its movement entry.
    const auto book = [&](const QDateTime& time, qav::core::XLanguageContentType label, double amount,
                          const QString& unitId, bool in) {
        XMaterialExtendUnitEntity* unit = FindById(units, unitId);
        if (in)
            (unit ? unit->m_inAmount : material->m_inAmount) += amount;
        else
            (unit ? unit->m_outAmount : material->m_outAmount) += amount;
        AppendStockEntry(material->m_stockRecord, texts, time, label, amount, unit, base);
    };
    for (const BookedIn& in : booked) {
        XInStorageItemEntity* line = in.line;
        const QDateTime& inTime = in.document->GetSubmitTime();
        book(inTime, 1070, line->GetAmound(), line->GetUnitId(), true);
        material->m_inTotalAmount += InBase(line, units);
        if (material->m_lastPriceInt64 == -1 || material->m_lastInTime < inTime) {
            material->m_lastPriceInt64 = line->GetSuggestedRetailPriceInt64();
            material->m_lastInTime = inTime;
            material->m_lastInStorageItem = line;
        }
        for (const qav::entity::jxc::XWarehouseLocationEntity* location : qAsConst(line->GetWlList())) {
            if (location->GetIsDisplay())
                material->m_locationAmount += location->GetAmoundByUnit(units);
        }
        issues.ForEach(in.lineSlot, [&](const auto& issue) {
            book(issue.document->GetSubmitTime(), 1072, issue.line->GetAmound(), issue.line->GetUnitId(), false);
            material->m_outTotalAmount += OutInBase(issue.line, units);
        });
        orders.ForEach(in.lineSlot, [&](const auto& order) {
            if (order.line->GetReturnsExchanges() != 0)
                return;
            const double amount = order.line->GetAmoundByUnit(units);
            material->m_orderAmount += amount;
            material->m_outTotalAmount += amount;
            book(order.document->GetSubmitTime(), 1451, order.line->GetAmound(), order.line->GetUnitId(), false);
        });
        returns.ForEach(in.lineSlot, [&](const auto& back) {
            material->m_outTotalAmount += back.line->GetAmoundByUnit(units);
            const bool returned = back.document->GetType() == qav::core::XREIE_Returns;
            book(back.document->GetSubmitTime(), returned ? 1383 : 1384, back.line->GetAmound(), back.line->GetUnitId(),
                 false);
        });
    }
    if (material->m_lastPriceInt64 != -1) {
        for (XMaterialExtendUnitEntity* unit : units) {
            if (unit->m_lastPriceInt64 != -1)
                continue;
            // A unit whose price would leave 64 bits keeps no last price (-1), never a wrapped one.
            if (!XFormatTool::MultiplyMoney(unit->GetConversionRate(), material->m_lastPriceInt64, unit->m_lastPriceInt64))
                unit->m_lastPriceInt64 = -1;
            unit->m_lastInTime = material->m_lastInTime;
        }
    }
}

// The days one material was on sale: for each of its stock-in lines the days between its first and
// its latest sale, and the days from the material's latest sale until `now`.
template <typename Orders>
double MaterialSalesDays(const XMaterialEntity* material, const StockInIndex& inLines, const Orders& orders,
                         const QDateTime& now)
{
    const QDateTime& epoch = qav::core::NULL_DATETIME;
    double days = 0;
    QDateTime last = epoch;
    for (const BookedIn& in : inLines.Of(material)) {
        QDateTime first = epoch;
        QDateTime latest = epoch;
        orders.ForEach(in.lineSlot, [&](const auto& order) {
            if (order.line->GetReturnsExchanges() != 0)
                return;
            const QDateTime& s = order.document->GetSubmitTime();
            if (first == epoch) {
                first = latest = s;
            } else {
                if (s < first)
                    first = s;
                if (latest < s)
                    latest = s;
            }
            if (last == epoch || last < s)
                last = s;
        });
        days += first.daysTo(latest);
    }
    // The day of a sale is a day on sale: goods sold only today have sold on one day, not on none.
    if (last != epoch)
        days = std::max(days + double(last.daysTo(now)), 1.0);
    return days;
}

} // namespace

void XEnterpriseEntity::InitMaterialByInStock()
{
    if (materials_.isEmpty())
        return;
    const StockInIndex inLines(materials_, inStorages_);
    // The movements a batch itself counts (its remaining stock in the warehouse views): issues of
    // documents in review or passed, sold lines of approved orders, sealed returns and open
    // exchanges. So the figures worked out here agree with every view of the same batches.
    const ByBookedLine<XOutStorageEntity, XOutStorageItemEntity> issues(
        outStorages_, inLines, [](const XOutStorageEntity* document) { return !document->GetIsEdit(); });
    const ByBookedLine<XJxcOrderEntity, XJxcOrderItemEntity> orders(
        orders_, inLines, [](const XJxcOrderEntity* order) { return order->GetProcessStatus() == 3; });
    const ByBookedLine<XReturnsExchangesEntity, XReturnsExchangesItemEntity> returns(
        returnsExchanges_, inLines, [](const XReturnsExchangesEntity* document) {
            return document->GetType() == qav::core::XREIE_Returns ? document->GetIsSealed()
                                                                   : document->GetType() == qav::core::XREIE_Exchanges
                                                                         && !document->GetIsSealed();
        });
    // The labels are looked up once here; each range of materials below adds its own dates and
    // amounts to its copy.
    StockTexts labels;
    for (const qav::core::XLanguageContentType label : {1070, 1072, 1451, 1383, 1384})
        labels.Label(label);

    // Each material's type, looked up here so that the threads below share no index.
    QVector<const XMaterialTypeEntity*> types(materials_.size());
    for (int m = 0; m < materials_.size(); ++m)
        types[m] = GetMaterialTypeById(materials_.at(m)->GetTypeId());

    // The materials are worked in consecutive ranges on several threads: a material's figures,
    // history and extension units are its own, and the lists and indexes are only read.
    const int count = qav::XPartCount(materials_.size(), 250);
    qav::XRunParts(count, [&](int part) {
        StockTexts texts = labels;
        const int end = qav::XPartBegin(materials_.size(), part + 1, count);
        for (int m = qav::XPartBegin(materials_.size(), part, count); m < end; ++m)
            InitMaterialStock(materials_.at(m), types.at(m), inLines, issues, orders, returns, texts);
    });
}

void XEnterpriseEntity::InitMaterialTotalSalesDays()
{
    // Sums and extremes over each material's lines, the same in any order of the stock-in
    // documents: they are read in list order.
    const StockInIndex inLines(materials_, inStorages_);
    const ByBookedLine<XJxcOrderEntity, XJxcOrderItemEntity> orders(
        orders_, inLines, [](const XJxcOrderEntity* order) { return order->GetProcessStatus() == 3; });
    const QDateTime now = QDateTime::currentDateTime();
    const int count = qav::XPartCount(materials_.size(), 250);
    qav::XRunParts(count, [&](int part) {
        const int end = qav::XPartBegin(materials_.size(), part + 1, count);
        for (int m = qav::XPartBegin(materials_.size(), part, count); m < end; ++m)
            materials_.at(m)->m_totalSalesDays = MaterialSalesDays(materials_.at(m), inLines, orders, now);
    });
}

} // namespace qav::entity::customer
