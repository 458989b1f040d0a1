// The unit price of a door/window series within one project.
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/produce/x_project_unit_price_service.h"

namespace qav::entity::produce {

XProjectUnitPriceEntity::XProjectUnitPriceEntity()
{
    SetEntityName(909);
    SetEditPrivilegesTypeList({13});
}

X_COLUMN_SETTER(XProjectUnitPriceEntity, SetProjectId, const QString&, projectId_, "project_id")
X_COLUMN_SETTER(XProjectUnitPriceEntity, SetSeriesId, const QString&, seriesId_, "series_id")
X_COLUMN_SETTER(XProjectUnitPriceEntity, SetUnitPrice, double, unitPrice_, "unit_price")

bool XProjectUnitPriceEntity::Save(qav::core::XInfo& info)
{
    return qav::service::produce::XProjectUnitPriceService::GetService().Save(this, false, info);
}

} // namespace qav::entity::produce
