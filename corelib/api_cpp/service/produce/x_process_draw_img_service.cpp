// Service of the records of XProcessDrawImgEntity.
#include "api_cpp/service/produce/x_process_draw_img_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/produce/x_process_draw_img_repository.h"

namespace qav::service::produce {

XProcessDrawImgService::XProcessDrawImgService() : XBaseService(qav::repository::produce::XProcessDrawImgRepository::GetRepository()) {}
XProcessDrawImgService::~XProcessDrawImgService() = default;

XProcessDrawImgService& XProcessDrawImgService::GetService()
{
    static XProcessDrawImgService service;
    return service;
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XProcessDrawImgEntity>;
