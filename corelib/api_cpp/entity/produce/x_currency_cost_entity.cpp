// A general cost item of an enterprise.
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/produce/x_currency_cost_service.h"

namespace qav::entity::produce {

XCurrencyCostEntity::XCurrencyCostEntity()
{
    SetEditPrivilegesTypeList({615});
}

X_COLUMN_SETTER(XCurrencyCostEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XCurrencyCostEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XCurrencyCostEntity, SetValue, double, value_, "value")
X_COLUMN_SETTER(XCurrencyCostEntity, SetType, int, type_, "type")

bool XCurrencyCostEntity::Save(qav::core::XInfo& info)
{
    return qav::service::produce::XCurrencyCostService::GetService().Save(this, false, info);
}

} // namespace qav::entity::produce
