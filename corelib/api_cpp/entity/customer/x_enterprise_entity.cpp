// An enterprise (workshop) with the master data its window types read and its print templates.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/produce/x_currency_param_entity.h"

namespace qav::entity::customer {

XEnterpriseEntity::XEnterpriseEntity() = default;

XEnterpriseEntity::XEnterpriseEntity(const QString& usersId, const QString& name) : XBaseEntity(name)
{
    Q_UNUSED(usersId); // the user columns come with the enterprise's own issue
}

XEnterpriseEntity::~XEnterpriseEntity()
{
    qDeleteAll(materialTypes_);
    qDeleteAll(materials_);
    qDeleteAll(printTemplates_);
    qDeleteAll(regionTypes_);
    qDeleteAll(currencyParams_);
}

void XEnterpriseEntity::AppendMaterialType(qav::entity::material::XMaterialTypeEntity* type)
{
    if (type)
        materialTypes_.append(type);
}

void XEnterpriseEntity::AppendMaterial(qav::entity::material::XMaterialEntity* material)
{
    if (material)
        materials_.append(material);
}

void XEnterpriseEntity::AppendCurrencyParam(qav::entity::produce::XCurrencyParamEntity* param)
{
    if (param)
        currencyParams_.append(param);
}

} // namespace qav::entity::customer
