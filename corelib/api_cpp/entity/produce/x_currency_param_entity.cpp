// An enterprise's general parameter: a named number that window-type formulas read by its name.
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/service/produce/x_currency_param_service.h"
#include <QStringList>

namespace qav::entity::produce {

// An empty parameter goes through the full constructor, so it gets the same setters and edit
// privilege as a filled one.
XCurrencyParamEntity::XCurrencyParamEntity() : XCurrencyParamEntity(qav::core::NULL_STRING, QString(), QString(), QString(), 0.0) {}

XCurrencyParamEntity::XCurrencyParamEntity(const QString& enterpriseId, const QString& name, const QString& title,
                                           const QString& remark, double value)
    : XBaseEntity(name)
{
    SetEnterpriseId(enterpriseId);
    SetTitle(title);
    SetRemark(remark);
    SetValue(value);
    SetEditPrivilegesTypeList({611});
}

// The use count and use places are copied too, so a clone keeps the result of the last scan
// although neither is a stored column. A new field must be added here by hand, or Clone() would
// lose it.
XCurrencyParamEntity::XCurrencyParamEntity(const XCurrencyParamEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), title_(other.title_), remark_(other.remark_), value_(other.value_),
      useCount_(other.useCount_), usePosition_(other.usePosition_)
{
    SetEntityName(786);
    SetEditPrivilegesTypeList({611});
}

// Only the four stored columns have such setters; the use count and places are assigned directly
// in the class declaration.
X_COLUMN_SETTER(XCurrencyParamEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XCurrencyParamEntity, SetTitle, const QString&, title_, "title")
X_COLUMN_SETTER(XCurrencyParamEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XCurrencyParamEntity, SetValue, double, value_, "value")

bool XCurrencyParamEntity::GetIsClearance() const
{
    // Built once, on the first call. The whole name is compared without regard to case: "bljx"
    // matches, "BLJX2" does not. Only the name decides, so renaming a parameter can change the
    // answer.
    static const QStringList CLEARANCES{QStringLiteral("BLJX"), QStringLiteral("KSDJ"), QStringLiteral("JF"),
                                        QStringLiteral("YXJX")};
    return CLEARANCES.contains(GetName(), Qt::CaseInsensitive);
}

bool XCurrencyParamEntity::Save(qav::core::XInfo& info)
{
    return qav::service::produce::XCurrencyParamService::GetService().Save(this, false, info);
}

// Extends the base text only when the base class has reported a result. The use count and places
// are not part of the text.
void XCurrencyParamEntity::ToString(qav::core::XInfo& info)
{
    using qav::core::XLanguage;
    XBaseEntity::ToString(info);
    if (!info.GetIsFunResult())
        return;
    info.Append(QLatin1Char('[') + XLanguage::Tr(254) + QLatin1Char('=') + title_ + QStringLiteral("][")
                + XLanguage::Tr(46) + QLatin1Char('=') + remark_ + QStringLiteral("][") + XLanguage::Tr(239)
                + QLatin1Char('=') + qav::core::XFormatTool::FormatDouble(value_, 2) + QLatin1Char(']'));
}

} // namespace qav::entity::produce
