// One line of a customer order: a material in a unit, an amount and a unit price.
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_jxc_entity_tool.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"
#include "api_cpp/tool/x_format_tool.h"

#include <QImage>
namespace qav::entity::jxc {

using qav::core::NULL_STRING;
using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialExtendUnitEntity;
using qav::entity::material::XMaterialTypeEntity;

// Holds one order line, converts its amount and price between units, and supplies its values for
// printing and for text output. The constructors and setters fill the columns, while the linked
// order, material and unit are owned objects that are cloned on copy and deleted with the line.
// Unit conversion depends on the unit id and on a unit that is either held or passed in a list, so
// one of these must be loaded first. GetProperty asks the base class before it works out the
// derived print values, some of them from the enterprise data in the XInfo and some from the held
// order. Saving is left to the line service.
XJxcOrderItemEntity::XJxcOrderItemEntity() : XJxcOrderItemEntity(NULL_STRING, NULL_STRING, NULL_STRING) {}

XJxcOrderItemEntity::XJxcOrderItemEntity(const QString& enterpriseId, const QString& jxcOrderId,
                                         const QString& materialId)
{
    // With the field defaults from the header, a new line has an amount of 1, a price of 0 and the
    // null marker as its unit, which means the material's base unit.
    SetEntityName(1452);
    SetEnterpriseId(enterpriseId);
    SetJxcOrderId(jxcOrderId);
    SetMaterialId(materialId);
    SetUnitId(NULL_STRING);
    SetInStorageItemId(NULL_STRING);
}

// A deep copy is needed because both objects delete what they hold; shared pointers would be freed
// twice. The typed subtotal is not in the list and so starts again at -1.
XJxcOrderItemEntity::XJxcOrderItemEntity(const XJxcOrderItemEntity& other)
    : XBaseEntity(other),
      enterpriseId_(other.enterpriseId_),
      jxcOrderId_(other.jxcOrderId_),
      materialId_(other.materialId_),
      unitId_(other.unitId_),
      inStorageItemId_(other.inStorageItemId_),
      number_(other.number_),
      moneyInt64_(other.moneyInt64_),
      amound_(other.amound_),
      remark_(other.remark_),
      materialParam_(other.materialParam_),
      returnsExchanges_(other.returnsExchanges_),
      order_(other.order_ ? other.order_->Clone() : nullptr),
      material_(other.material_ ? other.material_->Clone() : nullptr),
      unit_(other.unit_ ? other.unit_->Clone() : nullptr),
      osiList_(qav::core::CloneList(other.osiList_))
{
}

// Pointers handed out by the getters for the order, material, unit and stock-out lines end with
// the line. An object given to the line must not be deleted elsewhere.
XJxcOrderItemEntity::~XJxcOrderItemEntity()
{
    delete order_;
    delete material_;
    delete unit_;
    qDeleteAll(osiList_);
}

// The caller owns the returned line, which holds its own clones of the linked objects.
XJxcOrderItemEntity* XJxcOrderItemEntity::Clone() { return new XJxcOrderItemEntity(*this); }

// The quoted column names are spelled as in the header's Q_PROPERTY entries; keep the two in step
// when a column is renamed.
X_COLUMN_SETTER(XJxcOrderItemEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XJxcOrderItemEntity, SetJxcOrderId, const QString&, jxcOrderId_, "jxc_order_id")
X_COLUMN_SETTER(XJxcOrderItemEntity, SetMaterialId, const QString&, materialId_, "material_id")
X_COLUMN_SETTER(XJxcOrderItemEntity, SetUnitId, const QString&, unitId_, "unit_id")
X_COLUMN_SETTER(XJxcOrderItemEntity, SetInStorageItemId, const QString&, inStorageItemId_, "in_storage_item_id")
X_COLUMN_SETTER(XJxcOrderItemEntity, SetNumber, const QString&, number_, "number")
X_COLUMN_SETTER(XJxcOrderItemEntity, SetMoneyInt64, qint64, moneyInt64_, "money_int64")
X_COLUMN_SETTER(XJxcOrderItemEntity, SetAmound, double, amound_, "amound")
X_COLUMN_SETTER(XJxcOrderItemEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XJxcOrderItemEntity, SetMaterialParam, const QString&, materialParam_, "material_param")
X_COLUMN_SETTER(XJxcOrderItemEntity, SetReturnsExchanges, int, returnsExchanges_, "returns_exchanges")

X_OWNED_LINK_SETTER(XJxcOrderItemEntity, SetJxcOrderEntity, XJxcOrderEntity, order_, SetJxcOrderId)

X_OWNED_LINK_SETTER(XJxcOrderItemEntity, SetMaterialEntity, XMaterialEntity, material_, SetMaterialId)

X_OWNED_LINK_SETTER(XJxcOrderItemEntity, SetExtendUnitEntity, XMaterialExtendUnitEntity, unit_, SetUnitId)

double XJxcOrderItemEntity::GetAmoundByUnit() const
{
    // The null marker means the amount is already in base units, so no unit object is needed.
    if (unitId_ == NULL_STRING)
        return amound_;
    // The rate is the number of base units in one unit: 2 boxes at a rate of 12 give 24.
    if (unit_)
        return amound_ * unit_->GetConversionRate();
    // The line names a unit but holds none. The result is 0 rather than the unconverted amount,
    // and only the log tells this apart from a real amount of 0.
    X_LOG_INFO << QStringLiteral("订单明细需要加载扩展单位实体");
    return 0;
}

double XJxcOrderItemEntity::GetAmoundByUnit(const QList<XMaterialExtendUnitEntity*>& units) const
{
    if (unitId_ == NULL_STRING)
        return amound_;
    // Ignores the held unit and takes the first entry whose id matches; null entries are skipped.
    // No match gives 0, as with a unit that is not loaded.
    for (const XMaterialExtendUnitEntity* unit : units) {
        if (unit && unit->GetId() == unitId_)
            return amound_ * unit->GetConversionRate();
    }
    X_LOG_INFO << QStringLiteral("订单明细和扩展单位实体不匹配");
    return 0;
}

qint64 XJxcOrderItemEntity::GetUnitMoney() const
{
    // Goes by the held unit object, not by the unit id: without the object the stored price comes
    // back undivided.
    if (!unit_)
        return moneyInt64_;
    // The cast drops the fraction: 1000 hundredths at a rate of 3 give 333.
    return qint64(double(moneyInt64_) / unit_->GetConversionRate());
}

QString XJxcOrderItemEntity::GetNumberByJo() const
{
    // Without the held order only the line's own number can be given. With order number "A12" and
    // line number "3" the result is "A12-3".
    if (!order_) {
        X_LOG_INFO << QStringLiteral("未设置父对象");
        return number_;
    }
    return order_->GetNumber() + QLatin1Char('-') + number_;
}

QString XJxcOrderItemEntity::GetReturnsExchangesTitle() const
{
    switch (returnsExchanges_) {
    case XJOIE_None:
        return QString();
    case XJOIE_Exchange:
        return XLanguage::Tr(1384);
    case XJOIE_Return:
        return XLanguage::Tr(1383);
    // The column is a plain int, so a stored value outside the three constants can reach this
    // branch; it is logged and still gets a title.
    default:
        X_LOG_INFO << QStringLiteral("未处理的退换货类型") << returnsExchanges_;
        return XLanguage::Tr(301);
    }
}

QString XJxcOrderItemEntity::GetTitle(const XMaterialTypeEntity* type, const XMaterialEntity* material) const
{
    // The title needs both objects; if either is missing, the remark stands in for it.
    if (!type || !material)
        return remark_;
    // A material "Paint" with code "P1" and type "Coating" gives "Paint[P1](Coating)"; without a
    // code the square brackets are left out.
    QString title = material->GetName();
    if (!material->GetCode().isEmpty())
        title += QLatin1Char('[') + material->GetCode() + QLatin1Char(']');
    return title + QLatin1Char('(') + type->GetName() + QLatin1Char(')');
}

void XJxcOrderItemEntity::GetProperty(const QString& name, XInfo& info)
{
    // The base class has first say. Once it marks the request as answered, adding another value
    // would answer it twice.
    XBaseEntity::GetProperty(name, info);
    if (info.GetIsFunResult())
        return;
    // Material and type are looked up through the enterprise found in the XInfo, not taken from
    // material_. Each of the three can be null, which is why the branches below test them.
    auto* enterprise = XJxcEntityTool::GetEnterprise(info);
    XMaterialEntity* material = XJxcEntityTool::GetMaterial(enterprise, materialId_);
    XMaterialTypeEntity* type = XJxcEntityTool::GetMaterialType(enterprise, material);
    // Looks for the line's unit among the material's extended units and falls back to the type's
    // base unit. The fallback covers the null marker and also an id that matches none of the
    // units.
    auto unitText = [&]() -> QString {
        if (!material)
            return QString();
        for (const XMaterialExtendUnitEntity* unit : material->GetMaterialExtendUnitList()) {
            if (unit && unit->GetId() == unitId_)
                return unit->GetName();
        }
        return type ? type->GetBaseUnit() : QString();
    };
    QVariant value;
    if (name == QLatin1String("enterpriseName")) {
        value = enterprise ? enterprise->GetName() : QString();
    } else if (name == QLatin1String("order")) {
        // The position counts from 0 and compares pointers, so a held order whose list does not
        // contain this very object gives -1. Without an order it is 0.
        value = order_ ? order_->GetItemList().indexOf(this) : 0;
    } else if (name == QLatin1String("materialName")) {
        value = material ? material->GetName() : QString();
    } else if (name == QLatin1String("materialCode")) {
        value = material ? material->GetCode() : QString();
    } else if (name == QLatin1String("unit")) {
        value = unitText();
    } else if (name == QLatin1String("amoundAndUnit")) {
        const QString unit = unitText();
        value = material ? XFormatTool::FormatDouble(amound_, 2) + unit : QString();
    } else if (name == QLatin1String("subtotal_int64")) {
        // A subtotal beyond 64 bits prints 0, as the order's sum shows it.
        qint64 checked = 0;
        // MultiplyMoney serves only as the range test and its output is not used. The value is the
        // plain product, which can keep a fraction: 1.5 times 333 gives 499.5 hundredths.
        value = XFormatTool::MultiplyMoney(amound_, moneyInt64_, checked) ? double(moneyInt64_) * amound_ : 0.0;
    } else if (name == QLatin1String("strMaterialParam")) {
        value = material && type ? material->TransformParamGroup(type, materialParam_) : QString();
    } else if (name == QLatin1String("strReturnsExchanges")) {
        value = GetReturnsExchangesTitle();
    } else if (name == QLatin1String("qrCodeImg")) {
        // The label's QR code names the line itself, so that scanning it at the till brings back
        // exactly its goods; a line of no order is stored nowhere and gets no picture (never the
        // fill's placeholder). A line loaded without its order object still carries it.
        const bool ofOrder = !jxcOrderId_.isEmpty() && jxcOrderId_ != qav::core::NULL_STRING;
        value = ofOrder ? QVariant(XJxcOrderEntity::GetQrCodeImg(GetId())) : QVariant(QImage());
    } else if (name == QLatin1String("woUsersName") || name == QLatin1String("advance_money_int64")) {
        // The label's fields of the order (its handler, the received amount): the order's values,
        // blank for a line of no order, never the fill's "未配置".
        if (order_) {
            // The order writes its answer straight into the same XInfo, so a successful call
            // returns at once instead of adding a second value below.
            order_->GetProperty(name, info);
            if (info.GetIsFunResult())
                return;
        }
        value = QString();
    } else {
        // An unknown name leaves the result flag unset, so the caller can tell it from a known
        // field with an empty value.
        return;
    }
    info.AppendParam(QStringLiteral("value"), value);
    info.SetIsFunResult(true);
}

void XJxcOrderItemEntity::ToString(XInfo& info)
{
    XBaseEntity::ToString(info);
    QString text;
    if (order_) {
        // Each linked object writes into its own XInfo, so its text is taken over only if it
        // reports success.
        XInfo part;
        order_->ToString(part);
        if (part.GetIsFunResult())
            text += part.GetInfo();
    }
    if (material_) {
        XInfo part;
        material_->ToString(part);
        if (part.GetIsFunResult())
            text += part.GetInfo();
    }
    // The price goes in as stored hundredths, undivided, and the "int64" suffix marks it as such:
    // 12.50 is passed as 1250.
    const QString money = XFormatTool::FormatDouble(double(moneyInt64_), 2);
    // A line without a material shows only its price; amount and total are left out.
    if (materialId_ == NULL_STRING) {
        text += QLatin1Char('[') + XLanguage::Tr(924) + QLatin1Char(':') + money + QStringLiteral("int64]");
    } else {
        text += QLatin1Char('[') + XLanguage::Tr(73) + QLatin1Char(':') + XFormatTool::FormatDouble(amound_, 2)
            + QLatin1Char(']');
        text += QLatin1Char('[') + XLanguage::Tr(924) + QLatin1Char(':') + money + QStringLiteral("int64]");
        // The total is price times amount, also in hundredths: 150 times 2 gives 300.
        text += QLatin1Char('[') + XLanguage::Tr(897) + QLatin1Char(':')
            + XFormatTool::FormatDouble(double(moneyInt64_) * amound_, 2) + QStringLiteral("int64]");
    }
    if (!remark_.isEmpty())
        text += QLatin1Char('[') + XLanguage::Tr(46) + QLatin1Char(':') + remark_ + QLatin1Char(']');
    info.Append(text);
}

bool XJxcOrderItemEntity::Save(XInfo& info)
{
    // No field is checked here before the call, and the service's result is returned unchanged.
    return qav::service::jxc::XJxcOrderItemService::GetService().Save(this, false, info);
}

} // namespace qav::entity::jxc
