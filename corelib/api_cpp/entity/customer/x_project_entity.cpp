// A customer's project (building order) with the materials it prices.
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/produce/x_project_param_entity.h"

namespace qav::entity::customer {

XProjectEntity::XProjectEntity() = default;

XProjectEntity::XProjectEntity(const XProjectEntity& other) : XBaseEntity(other), enterpriseId_(other.enterpriseId_) {}

XProjectEntity::~XProjectEntity()
{
    qDeleteAll(projectMaterials_);
    qDeleteAll(projectParams_);
}

XProjectEntity& XProjectEntity::SetEnterpriseId(const QString& value)
{
    SetColumnValue(enterpriseId_, "enterprise_id", value);
    return *this;
}

void XProjectEntity::AppendProjectMaterial(qav::entity::produce::XProjectMaterialEntity* material)
{
    if (!material)
        return;
    material->SetParentProject(this);
    projectMaterials_.append(material);
}

void XProjectEntity::AppendProjectParam(qav::entity::produce::XProjectParamEntity* param)
{
    if (param)
        projectParams_.append(param);
}

} // namespace qav::entity::customer
