// Service of the liquids placed in window types.
#include "api_cpp/service/doorwindow/x_glue_material_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_glue_material_repository.h"

namespace qav::service::doorwindow {

XGlueMaterialService::XGlueMaterialService() : XBaseService(qav::repository::doorwindow::XGlueMaterialRepository::GetRepository()) {}
XGlueMaterialService::~XGlueMaterialService() = default;

XGlueMaterialService& XGlueMaterialService::GetService()
{
    static XGlueMaterialService service;
    return service;
}

void XGlueMaterialService::ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId)
{
    qav::repository::doorwindow::XGlueMaterialRepository::GetRepository().ReplaceMaterialType(enterpriseId, oldTypeId, newTypeId);
}

bool XGlueMaterialService::ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId,
                                  qav::core::XInfo& info)
{
    return qav::repository::doorwindow::XGlueMaterialRepository::GetRepository().ReplaceMaterialType(enterpriseId, oldTypeId,
                                                                                             newTypeId, info);
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XGlueMaterialEntity>;
