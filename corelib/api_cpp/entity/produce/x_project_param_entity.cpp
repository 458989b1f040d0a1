// A project's value of an enterprise's general parameter.
#include "api_cpp/entity/produce/x_project_param_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/service/produce/x_project_param_service.h"

namespace qav::entity::produce {

// Holds one number for a pair of ids, a parameter and a project, and hands itself to its service
// to be written. The default constructor delegates to the three-argument one, which passes its
// values through the column setters, while a copy takes the fields directly.
XProjectParamEntity::XProjectParamEntity() : XProjectParamEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, 0.0) {}

XProjectParamEntity::XProjectParamEntity(const QString& currencyParamId, const QString& projectId, double value)
{
    SetCurrencyParamId(currencyParamId);
    SetProjectId(projectId);
    SetEntityName(792);
    SetEditPrivilegesTypeList({9});
    SetValue(value);
}

XProjectParamEntity::XProjectParamEntity(const XProjectParamEntity& other)
    : XBaseEntity(other), currencyParamId_(other.currencyParamId_), projectId_(other.projectId_), value_(other.value_)
{
    // This constructor does not delegate, so it sets the caption and privilege itself; keep both
    // numbers equal to those in the three-argument constructor.
    SetEntityName(792);
    SetEditPrivilegesTypeList({9});
}

X_COLUMN_SETTER(XProjectParamEntity, SetCurrencyParamId, const QString&, currencyParamId_, "currency_param_id")
X_COLUMN_SETTER(XProjectParamEntity, SetProjectId, const QString&, projectId_, "project_id")
X_COLUMN_SETTER(XProjectParamEntity, SetValue, double, value_, "value")

bool XProjectParamEntity::Save(qav::core::XInfo& info)
{
    return qav::service::produce::XProjectParamService::GetService().Save(this, false, info);
}

void XProjectParamEntity::ToString(qav::core::XInfo& info)
{
    XBaseEntity::ToString(info);
    // The base class reports into the same info first; after a failed result nothing is appended.
    if (!info.GetIsFunResult())
        return;
    info.Append(QLatin1Char('[') + qav::core::XLanguage::Tr(239) + QLatin1Char('=')
                + qav::core::XFormatTool::FormatDouble(value_, 2) + QLatin1Char(']'));
}

} // namespace qav::entity::produce
