// Service of the sheets placed in window types.
#include "api_cpp/service/doorwindow/x_slab_material_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_slab_material_repository.h"

namespace qav::service::doorwindow {

XSlabMaterialService::XSlabMaterialService() : XBaseService(qav::repository::doorwindow::XSlabMaterialRepository::GetRepository()) {}
XSlabMaterialService::~XSlabMaterialService() = default;

XSlabMaterialService& XSlabMaterialService::GetService()
{
    static XSlabMaterialService service;
    return service;
}

void XSlabMaterialService::ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId)
{
    qav::repository::doorwindow::XSlabMaterialRepository::GetRepository().ReplaceMaterialType(enterpriseId, oldTypeId, newTypeId);
}

bool XSlabMaterialService::ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId,
                                  qav::core::XInfo& info)
{
    return qav::repository::doorwindow::XSlabMaterialRepository::GetRepository().ReplaceMaterialType(enterpriseId, oldTypeId,
                                                                                             newTypeId, info);
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XSlabMaterialEntity>;
