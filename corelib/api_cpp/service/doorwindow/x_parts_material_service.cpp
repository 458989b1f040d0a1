// Service of the counted pieces placed in window types.
#include "api_cpp/service/doorwindow/x_parts_material_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_parts_material_repository.h"

namespace qav::service::doorwindow {

XPartsMaterialService::XPartsMaterialService() : XBaseService(qav::repository::doorwindow::XPartsMaterialRepository::GetRepository()) {}
XPartsMaterialService::~XPartsMaterialService() = default;

XPartsMaterialService& XPartsMaterialService::GetService()
{
    static XPartsMaterialService service;
    return service;
}

void XPartsMaterialService::ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId)
{
    qav::repository::doorwindow::XPartsMaterialRepository::GetRepository().ReplaceMaterialType(enterpriseId, oldTypeId, newTypeId);
}

bool XPartsMaterialService::ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId,
                                  qav::core::XInfo& info)
{
    return qav::repository::doorwindow::XPartsMaterialRepository::GetRepository().ReplaceMaterialType(enterpriseId, oldTypeId,
                                                                                             newTypeId, info);
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XPartsMaterialEntity>;
