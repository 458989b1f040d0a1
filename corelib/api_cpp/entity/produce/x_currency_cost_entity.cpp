// A general cost item of an enterprise.
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/service/produce/x_currency_cost_service.h"

namespace qav::entity::produce {

// Delegates to the full constructor, so an empty item gets the same edit privilege and passes
// through the same setters as a filled one.
XCurrencyCostEntity::XCurrencyCostEntity() : XCurrencyCostEntity(qav::core::NULL_STRING, QString(), 0, QString(), 0) {}

XCurrencyCostEntity::XCurrencyCostEntity(const QString& enterpriseId, const QString& name, double value,
                                         const QString& remark, int type)
    : XBaseEntity(name)
{
    SetEditPrivilegesTypeList({615});
    SetEnterpriseId(enterpriseId);
    SetValue(value);
    SetRemark(remark);
    SetType(type);
}

// Clone() relies on this constructor, so a new field has to be added to the list by hand. The
// fields are copied directly without their setters, and the privilege is set again because this
// constructor does not delegate to the one above.
XCurrencyCostEntity::XCurrencyCostEntity(const XCurrencyCostEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), remark_(other.remark_), value_(other.value_),
      type_(other.type_)
{
    SetEditPrivilegesTypeList({615});
}

void XCurrencyCostEntity::GetTypeString(qav::core::XInfo& info) const
{
    using qav::core::XLanguage;
    static const qav::core::XLanguageContentType per[] = {271, 5, 3};
    // The range check also guards the array index. Types 0 to 2 share the first part and differ
    // only after the slash: type 1 gives text 900, "/" and text 5.
    if (type_ >= 0 && type_ <= 2) {
        info.Append(XLanguage::Tr(900));
        info.Append(QStringLiteral("/"));
        info.Append(XLanguage::Tr(per[type_]));
    } else if (type_ == 3) {
        info.Append(XLanguage::Tr(929));
        info.Append(QStringLiteral("/"));
        info.Append(XLanguage::Tr(924));
    }
}

void XCurrencyCostEntity::ToString(qav::core::XInfo& info)
{
    using qav::core::XLanguage;
    XBaseEntity::ToString(info);
    // Adds nothing when the base class has reported no result.
    if (!info.GetIsFunResult())
        return;
    auto pair = [](const QString& caption, const QString& value) {
        return QLatin1Char('[') + caption + QLatin1Char('=') + value + QLatin1Char(']');
    };
    // The type is written as its plain number, not as the unit text of GetTypeString.
    info.Append(pair(XLanguage::Tr(924) + QLatin1Char('/') + XLanguage::Tr(925),
                     qav::core::XFormatTool::FormatDouble(value_, 2))
                + pair(XLanguage::Tr(46), remark_) + pair(XLanguage::Tr(868), QString::number(type_)));
}

// Each column name has to equal the matching Q_PROPERTY name in the class declaration.
X_COLUMN_SETTER(XCurrencyCostEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XCurrencyCostEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XCurrencyCostEntity, SetValue, double, value_, "value")
X_COLUMN_SETTER(XCurrencyCostEntity, SetType, int, type_, "type")

bool XCurrencyCostEntity::Save(qav::core::XInfo& info)
{
    return qav::service::produce::XCurrencyCostService::GetService().Save(this, false, info);
}

} // namespace qav::entity::produce
