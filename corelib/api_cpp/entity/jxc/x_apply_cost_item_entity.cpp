// One line of a cost application.
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_entity_tool.h"
#include "api_cpp/entity/jxc/x_payment_entity.h"
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include <limits>

namespace qav::entity::jxc {

using qav::core::NULL_STRING;
using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialExtendUnitEntity;
using qav::entity::material::XMaterialTypeEntity;

namespace {
// Keeps null as null and otherwise makes a separate object, so that the original and its copy can
// each delete their own.
template <typename T>
T* CloneOf(T* held)
{
    return held ? held->Clone() : nullptr;
}
} // namespace

// Delegates, so a line without context still gets its entity name and the null marker in each id
// column.
XApplyCostItemEntity::XApplyCostItemEntity() : XApplyCostItemEntity(NULL_STRING, NULL_STRING) {}

// The link ids are set to the null marker, not left empty, because the unit check, the settlement
// and the text form compare with that marker to tell "none" from a real id.
XApplyCostItemEntity::XApplyCostItemEntity(const QString& enterpriseId, const QString& applyCostId)
    : XBaseEntity(QString())
{
    SetEntityName(1067);
    SetEnterpriseId(enterpriseId);
    SetApplyCostId(applyCostId);
    SetMaterialId(NULL_STRING);
    SetCustomerId(NULL_STRING);
    SetPaymentId(NULL_STRING);
    SetPettyCashId(NULL_STRING);
    SetUnitId(NULL_STRING);
}

// Each member is listed by hand: one added to the class but not here would silently start at its
// default in the copy. The parent link is left null on purpose of ownership, so a copy that holds
// no application of its own has no owner until SetParent is called; until then its settlement is 0
// and GetNumberByAc gives the bare line number.
XApplyCostItemEntity::XApplyCostItemEntity(const XApplyCostItemEntity& other)
    : XBaseEntity(other),
      enterpriseId_(other.enterpriseId_),
      applyCostId_(other.applyCostId_),
      materialId_(other.materialId_),
      customerId_(other.customerId_),
      paymentId_(other.paymentId_),
      pettyCashId_(other.pettyCashId_),
      isPettyCash_(other.isPettyCash_),
      remark_(other.remark_),
      length_(other.length_),
      width_(other.width_),
      amound_(other.amound_),
      unitId_(other.unitId_),
      moneyInt64_(other.moneyInt64_),
      writeOffMoneyInt64_(other.writeOffMoneyInt64_),
      materialParam_(other.materialParam_),
      number_(other.number_),
      projectId_(other.projectId_),
      engineeringId_(other.engineeringId_),
      batchId_(other.batchId_),
      application_(CloneOf(other.application_)),
      material_(CloneOf(other.material_)),
      customer_(CloneOf(other.customer_)),
      payment_(CloneOf(other.payment_)),
      pettyCash_(CloneOf(other.pettyCash_)),
      inStorageItems_(qav::core::CloneList(other.inStorageItems_))
{
}

// Deletes what the link setters and the receipt list took over. The parent is left alone, since
// the line is merely a member of its list. The full headers of the held types must stay included
// here, as deleting an incomplete type would not run its destructor.
XApplyCostItemEntity::~XApplyCostItemEntity()
{
    delete application_;
    delete material_;
    delete customer_;
    delete payment_;
    delete pettyCash_;
    qDeleteAll(inStorageItems_);
}

XApplyCostItemEntity* XApplyCostItemEntity::Clone() { return new XApplyCostItemEntity(*this); }

bool XApplyCostItemEntity::Save(XInfo& info)
{
    return qav::service::jxc::XApplyCostItemService::GetService().Save(this, false, info);
}

// The quoted name in each of these lines is the column and equals the Q_PROPERTY name in the
// header, so a renamed column has to be changed in both places.
X_COLUMN_SETTER(XApplyCostItemEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XApplyCostItemEntity, SetApplyCostId, const QString&, applyCostId_, "apply_cost_id")
X_COLUMN_SETTER(XApplyCostItemEntity, SetMaterialId, const QString&, materialId_, "material_id")
X_COLUMN_SETTER(XApplyCostItemEntity, SetCustomerId, const QString&, customerId_, "customer_id")
X_COLUMN_SETTER(XApplyCostItemEntity, SetPaymentId, const QString&, paymentId_, "payment_id")
X_COLUMN_SETTER(XApplyCostItemEntity, SetPettyCashId, const QString&, pettyCashId_, "petty_cash_id")
X_COLUMN_SETTER(XApplyCostItemEntity, SetIsPettyCash, bool, isPettyCash_, "is_petty_cash")
X_COLUMN_SETTER(XApplyCostItemEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XApplyCostItemEntity, SetLength, double, length_, "length")
X_COLUMN_SETTER(XApplyCostItemEntity, SetWidth, double, width_, "width")
X_COLUMN_SETTER(XApplyCostItemEntity, SetAmound, int, amound_, "amound")
X_COLUMN_SETTER(XApplyCostItemEntity, SetUnitId, const QString&, unitId_, "unit_id")
X_COLUMN_SETTER(XApplyCostItemEntity, SetMoneyInt64, qint64, moneyInt64_, "money_int64")
X_COLUMN_SETTER(XApplyCostItemEntity, SetWriteOffMoneyInt64, qint64, writeOffMoneyInt64_, "write_off_money_int64")
X_COLUMN_SETTER(XApplyCostItemEntity, SetMaterialParam, const QString&, materialParam_, "material_param")
X_COLUMN_SETTER(XApplyCostItemEntity, SetNumber, const QString&, number_, "number")

X_OWNED_LINK_SETTER(XApplyCostItemEntity, SetApplyCostEntity, XApplyCostEntity, application_, SetApplyCostId)

X_OWNED_LINK_SETTER(XApplyCostItemEntity, SetMaterialEntity, XMaterialEntity, material_, SetMaterialId)

X_OWNED_LINK_SETTER(XApplyCostItemEntity, SetCustomerEntity, qav::entity::customer::XCustomerEntity, customer_, SetCustomerId)

X_OWNED_LINK_SETTER(XApplyCostItemEntity, SetPaymentEntity, XPaymentEntity, payment_, SetPaymentId)

X_OWNED_LINK_SETTER(XApplyCostItemEntity, SetPettyCashEntity, XPettyCashEntity, pettyCash_, SetPettyCashId)

bool XApplyCostItemEntity::GetIsUnitUsable(const XMaterialExtendUnitEntity* unit) const
{
    // A given unit must be the very one the line is counted in, otherwise the rate of some other
    // unit would be applied. No unit is accepted only when the line itself names none, that is,
    // when it counts in base units.
    if (unit) {
        if (unit->GetId() == unitId_)
            return true;
        X_LOG_INFO << QStringLiteral("费用申请明细和扩展单位实体不匹配");
        return false;
    }
    if (unitId_ == NULL_STRING)
        return true;
    X_LOG_INFO << QStringLiteral("费用申请明细需要加载扩展单位实体");
    return false;
}

// Multiplies by the conversion rate and cuts off the fraction: 3 at a rate of 12 gives 36, and 3
// at 2.5 gives 7. A unit that does not fit gives 0, which a caller cannot tell from an amount of 0
// except by the log.
int XApplyCostItemEntity::GetAmoundByUnit(const XMaterialExtendUnitEntity* unit) const
{
    if (!GetIsUnitUsable(unit))
        return 0;
    return unit ? int(unit->GetConversionRate() * amound_) : amound_;
}

// Divides the price, where the amount is multiplied: a unit priced at 1000 hundredths with a rate
// of 12 gives 83 for one base unit. The lost fraction means that price times base amount need not
// give back the line's money, so take totals from GetLineMoneyInt64.
qint64 XApplyCostItemEntity::GetUnitMoney(const XMaterialExtendUnitEntity* unit) const
{
    if (!GetIsUnitUsable(unit))
        return 0;
    return unit ? qint64(double(moneyInt64_) / unit->GetConversionRate()) : moneyInt64_;
}

qint64 XApplyCostItemEntity::GetUnitWriteOff(const XMaterialExtendUnitEntity* unit) const
{
    const int amount = GetAmoundByUnit(unit);
    // The test covers an amount of 0 as well as the 0 returned for a unit that does not fit, so
    // there is no division by zero. The division is whole: 1000 written off over 36 base units
    // gives 27, and the remainder is dropped.
    return amount <= 0 ? 0 : writeOffMoneyInt64_ / amount;
}

// Nothing is due before the write-off is approved. After that a plain line settles its whole
// written-off money, while a line charged to petty cash settles only the difference from its own
// money, the latter counting as advanced. With 3 at 1000, the line is 3000: a write-off of 3500
// leaves 500 to pay, one of 2500 gives -500 to get back.
qint64 XApplyCostItemEntity::GetSettlementMoneyInt64() const
{
    const XApplyCostEntity* application = GetOwnerApplication();
    if (!application) {
        X_LOG_INFO << QStringLiteral("需要加载费用申请表实体");
        return 0;
    }
    if (!application->GetProcessStatusToEnum(qav::core::XACIE_WriteOffPass))
        return 0;
    // Both the flag and a petty-cash record are needed for the difference; with either one
    // lacking, the full written-off money is returned.
    if (!isPettyCash_ || pettyCashId_ == NULL_STRING)
        return writeOffMoneyInt64_;
    qint64 line = 0;
    qint64 rest = 0;
    // The order matters. The line's money must be known before it is used, and the lowest 64-bit
    // value must be ruled out before the minus sign, since it has no positive counterpart and
    // negating it is undefined.
    if (!GetLineMoneyInt64(line) || line == std::numeric_limits<qint64>::min()
        || !XFormatTool::AddMoney(writeOffMoneyInt64_, -line, rest))
        return 0;
    return rest;
}

// Here 0 can mean a free line or a figure out of range. Code that must tell the two apart calls
// the overload with the result flag, as LineMoneyOf does for the sums.
qint64 XApplyCostItemEntity::GetLineMoneyInt64() const
{
    qint64 money = 0;
    return GetLineMoneyInt64(money) ? money : 0;
}

bool XApplyCostItemEntity::GetLineMoneyInt64(qint64& money) const
{
    return XFormatTool::MultiplyMoneyCount(amound_, moneyInt64_, money);
}

bool XApplyCostItemEntity::AcceptsMoney(int amount, qint64 unitHundredths)
{
    return XFormatTool::AcceptsLineMoney(amount, unitHundredths);
}

// Adds up in a local and writes total only at the end, which is how a failure leaves it untouched.
// An empty list succeeds with 0. The callback must be set, and it is never given a null line, so
// it may use the pointer without a test.
bool XApplyCostItemEntity::SumMoney(const QList<XApplyCostItemEntity*>& lines, const XMoneyOf& of, qint64& total)
{
    qint64 sum = 0;
    for (const XApplyCostItemEntity* line : lines) {
        // Reset for each line, so a callback that returns true without writing a figure adds 0 and
        // not the figure of the line before.
        qint64 money = 0;
        if (!line)
            continue;
        if (!of(line, money) || !XFormatTool::AddMoney(sum, money, sum))
            return false;
    }
    total = sum;
    return true;
}

QString XApplyCostItemEntity::GetNumberByAc() const
{
    const XApplyCostEntity* application = GetOwnerApplication();
    if (!application) {
        X_LOG_INFO << QStringLiteral("未设置父对象");
        return number_;
    }
    return application->GetNumber() + QLatin1Char('-') + number_;
}

namespace {
// "name[code]", the code left out when it is empty.
QString NameAndCode(const XMaterialEntity* material)
{
    QString title = material->GetName();
    if (!material->GetCode().isEmpty())
        title += QLatin1Char('[') + material->GetCode() + QLatin1Char(']');
    return title;
}
} // namespace

// Gives a form such as "Pipe[P1](Metal)", or "Pipe(Metal)" when the material has no code. Without
// both the type and the material the remark stands in, which is the text a free-text line has.
QString XApplyCostItemEntity::GetTitle(const XMaterialTypeEntity* type, const XMaterialEntity* material) const
{
    if (!type || !material)
        return remark_;
    return NameAndCode(material) + QLatin1Char('(') + type->GetName() + QLatin1Char(')');
}

// Unit, price, amount and size are left out of the comparison, so two lines for the same goods in
// different units still match. Null never matches.
bool XApplyCostItemEntity::GetCompareByMaterial(const XApplyCostItemEntity* other) const
{
    return other && other->materialId_ == materialId_ && other->materialParam_ == materialParam_;
}

// Asks in turn the base entity, the print keys and then the two names below, stopping at the first
// that answers. The result flag in info tells whether a value was found, so it stays unset for an
// unknown name.
void XApplyCostItemEntity::GetProperty(const QString& name, XInfo& info)
{
    XBaseEntity::GetProperty(name, info);
    if (info.GetIsFunResult() || GetPrintProperty(name, info))
        return;
    // The row number is the place in the parent's list, counted from 1. Only the parent will do:
    // the search is by pointer, and a held application copy is not the list this line stands in. A
    // line its parent does not list gets no answer.
    if (name == QLatin1String("order") && parent_) {
        const int index = parent_->GetItemList().indexOf(this);
        if (index < 0)
            return;
        info.AppendParam(QStringLiteral("value"), index + 1);
        info.SetIsFunResult(true);
    } else if (name == QLatin1String("abstract")) {
        // Without an enterprise the name stays unanswered, which differs from the empty text given
        // below when the material or type is lacking.
        auto* enterprise = XJxcEntityTool::GetEnterprise(info);
        if (!enterprise)
            return;
        // A free-text line, or one whose material or type the enterprise lacks, has no abstract.
        XMaterialEntity* material = XJxcEntityTool::GetMaterial(enterprise, materialId_);
        XMaterialTypeEntity* type = XJxcEntityTool::GetMaterialType(enterprise, material);
        // The goods by name and code, then their parameters: the parameters alone did not say
        // which goods a purchase line buys.
        QString abstract;
        if (material && type) {
            abstract = NameAndCode(material);
            const QString params = material->TransformParamGroup(type, materialParam_);
            if (!params.isEmpty())
                abstract += QLatin1Char(' ') + params;
        }
        info.AppendParam(QStringLiteral("value"), abstract);
        info.SetIsFunResult(true);
    }
}

// Gathers the whole text first and appends it once at the end. If the base entity reports no
// success, nothing of the line is added.
void XApplyCostItemEntity::ToString(XInfo& info)
{
    XBaseEntity::ToString(info);
    if (!info.GetIsFunResult())
        return;
    QString text;
    // The casts give the list a single element type, which the loop needs. Each object writes into
    // its own info, so one that fails is left out whole and does not disturb the line's result.
    for (XBaseEntity* held : {static_cast<XBaseEntity*>(application_), static_cast<XBaseEntity*>(material_)}) {
        if (!held)
            continue;
        XInfo part;
        held->ToString(part);
        if (part.GetIsFunResult())
            text += part.GetInfo();
    }
    auto bracket = [](int textId, const QString& value, const QString& suffix = QString()) {
        return QLatin1Char('[') + XLanguage::Tr(textId) + QLatin1Char(':') + value + suffix + QLatin1Char(']');
    };
    // Marks figures written as raw hundredths: a price of 10.50 yuan is held as 1050 and appears
    // as 1050 here, not divided by 100.
    const QString int64 = QStringLiteral("int64");
    // A free-text line shows its unit price only; size, amount and line money are written just for
    // a line that names a material.
    if (materialId_ == NULL_STRING) {
        text += bracket(924, XFormatTool::FormatDouble(double(moneyInt64_), 2), int64);
    } else {
        text += bracket(74, XFormatTool::FormatDouble(length_, 2));
        text += bracket(210, XFormatTool::FormatDouble(width_, 2));
        text += bracket(73, XFormatTool::FormatDouble(amound_, 2));
        text += bracket(924, XFormatTool::FormatDouble(double(moneyInt64_), 2), int64);
        // Uses the overload without a flag, so line money outside 64 bits is shown as 0.
        text += bracket(897, XFormatTool::FormatDouble(double(GetLineMoneyInt64()), 2), int64);
    }
    if (!remark_.isEmpty())
        text += bracket(46, remark_);
    info.Append(text);
}

} // namespace qav::entity::jxc
