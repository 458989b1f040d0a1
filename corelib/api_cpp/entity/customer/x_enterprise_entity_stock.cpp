// Stock statistics of the enterprise that need no stock documents: pinyin initials of material
// names and materials sharing a code.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_format_tool.h"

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

// One movement entry: date, label, amount and unit, with the amount in the base unit in
// parentheses when the line was booked in an extension unit.
QString StockEntry(const QDateTime& time, qav::core::XLanguageContentType label, double amount,
                   const XMaterialExtendUnitEntity* unit, const QString& base)
{
    const auto f = [](double value) { return qav::core::XFormatTool::FormatDouble(value, 2); };
    QString entry = time.date().toString(Qt::ISODate) + qav::core::XLanguage::Tr(label) + f(amount);
    if (unit)
        entry += unit->GetName() + QLatin1Char('(') + f(amount * unit->GetConversionRate()) + base + QLatin1Char(')');
    else
        entry += base;
    return entry + QLatin1Char('|');
}

} // namespace

void XEnterpriseEntity::InitMaterialByInStockAppendOrder(qav::entity::jxc::XJxcOrderEntity* order)
{
    if (!order)
        return;
    for (const qav::entity::jxc::XJxcOrderItemEntity* line : order->GetItemList()) {
        XMaterialEntity* material = FindById(materials_, line->GetMaterialId());
        const XMaterialTypeEntity* type = material ? FindById(materialTypes_, material->GetTypeId()) : nullptr;
        if (!type) {
            X_LOG_INFO << QStringLiteral("订单明细的物品或物品类型未加载：") << line->GetMaterialId();
            continue;
        }
        const QList<XMaterialExtendUnitEntity*>& units = material->GetMaterialExtendUnitList();
        material->m_orderAmount += line->GetAmoundByUnit(units);
        XMaterialExtendUnitEntity* unit = FindById(units, line->GetUnitId());
        (unit ? unit->m_outAmount : material->m_outAmount) += line->GetAmound();
        material->m_stockRecord += StockEntry(order->GetSubmitTime(), 1451, line->GetAmound(), unit, type->GetBaseUnit());
    }
}

void XEnterpriseEntity::InitCustomerConsumptionAmount()
{
    for (XCustomerEntity* customer : qAsConst(customers_)) {
        qint64 sum = 0;
        for (const qav::entity::jxc::XJxcOrderEntity* order : qAsConst(orders_)) {
            if (order->GetProcessStatus() == 3 && order->GetCustomerId() == customer->GetId())
                sum += order->GetMoneyInt64(false);
        }
        customer->SetOrderMoneyInt64(sum);
    }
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

} // namespace qav::entity::customer
