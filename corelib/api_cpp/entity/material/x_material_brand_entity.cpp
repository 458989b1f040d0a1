// A manufacturer name of an enterprise that materials refer to.
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/material/x_material_brand_service.h"

namespace qav::entity::material {

// Builds, copies and saves a brand row. The default constructor hands NULL_STRING as the
// enterprise to the two-argument one, and saving goes through the brand service inside a
// transaction that is committed after the service has succeeded.
XMaterialBrandEntity::XMaterialBrandEntity() : XMaterialBrandEntity(qav::core::NULL_STRING, QString()) {}

XMaterialBrandEntity::XMaterialBrandEntity(const QString& enterpriseId, const QString& name) : XBaseEntity(name)
{
    SetEntityName(559);
    SetEditPrivilegesTypeList({404});
    SetEnterpriseId(enterpriseId);
}

// The material count is not carried over, so a copy starts again at 0.
XMaterialBrandEntity::XMaterialBrandEntity(const XMaterialBrandEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_)
{
}

void XMaterialBrandEntity::SetEnterpriseId(const QString& value) { SetColumnValue(enterpriseId_, "enterprise_id", value); }

bool XMaterialBrandEntity::Save(qav::core::XInfo& info)
{
    qav::core::XTransactionGuard guard;
    if (!qav::service::material::XMaterialBrandService::GetService().Save(this, false, info))
        return false;
    // Without an active transaction there is nothing to commit, and the service's success is the
    // result.
    if (guard.GetIsActive() && !guard.Commit()) { // no transaction in network mode
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    return true;
}

} // namespace qav::entity::material
