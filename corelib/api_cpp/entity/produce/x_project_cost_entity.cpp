// A project's setting of one general cost item.
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/produce/x_project_cost_service.h"

namespace qav::entity::produce {

XProjectCostEntity::XProjectCostEntity()
{
    SetEntityName(865);
    SetEditPrivilegesTypeList({11});
}

X_COLUMN_SETTER(XProjectCostEntity, SetCurrencyCostId, const QString&, currencyCostId_, "currency_cost_id")
X_COLUMN_SETTER(XProjectCostEntity, SetProjectId, const QString&, projectId_, "project_id")
X_COLUMN_SETTER(XProjectCostEntity, SetSeriesId, const QString&, seriesId_, "series_id")
X_COLUMN_SETTER(XProjectCostEntity, SetValue, double, value_, "value")
X_COLUMN_SETTER(XProjectCostEntity, SetIsOpen, bool, isOpen_, "is_open")

bool XProjectCostEntity::Save(qav::core::XInfo& info)
{
    return qav::service::produce::XProjectCostService::GetService().Save(this, false, info);
}

} // namespace qav::entity::produce
