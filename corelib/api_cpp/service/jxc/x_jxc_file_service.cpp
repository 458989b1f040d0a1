// Service of the document attachments.
#include "api_cpp/service/jxc/x_jxc_file_service.h"
#include "api_cpp/repository/jxc/x_jxc_file_repository.h"

namespace qav::service::jxc {

XJxcFileService::XJxcFileService() : XBaseService(qav::repository::jxc::XJxcFileRepository::GetRepository()) {}
XJxcFileService::~XJxcFileService() = default;

XJxcFileService& XJxcFileService::GetService()
{
    static XJxcFileService service;
    return service;
}

} // namespace qav::service::jxc
