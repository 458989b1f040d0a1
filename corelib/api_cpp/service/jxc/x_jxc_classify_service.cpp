// Service of the classification nodes (storehouse, customer and department trees).
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_jxc_classify_repository.h"

namespace qav::service::jxc {

XJxcClassifyService::XJxcClassifyService() : XBaseService(qav::repository::jxc::XJxcClassifyRepository::GetRepository()) {}
XJxcClassifyService::~XJxcClassifyService() = default;

XJxcClassifyService& XJxcClassifyService::GetService()
{
    static XJxcClassifyService service;
    return service;
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XJxcClassifyEntity>;
