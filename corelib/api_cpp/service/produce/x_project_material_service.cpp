// The service singleton of the project materials.
#include "api_cpp/service/produce/x_project_material_service.h"
#include "api_cpp/repository/produce/x_project_material_repository.h"

namespace qav::service::produce {

XProjectMaterialService::XProjectMaterialService() : XBaseService(qav::repository::produce::XProjectMaterialRepository::GetRepository()) {}
XProjectMaterialService::~XProjectMaterialService() = default;

XProjectMaterialService& XProjectMaterialService::GetService()
{
    static XProjectMaterialService service;
    return service;
}

} // namespace qav::service::produce
