// Service singleton of XPrintTemplateEntity.
#include "api_cpp/service/print/x_print_template_service.h"
#include "api_cpp/repository/print/x_print_template_repository.h"

namespace qav::service::print {

XPrintTemplateService::XPrintTemplateService() : XBaseService(qav::repository::print::XPrintTemplateRepository::GetRepository()) {}
XPrintTemplateService::~XPrintTemplateService() = default;

XPrintTemplateService& XPrintTemplateService::GetService()
{
    static XPrintTemplateService service;
    return service;
}

} // namespace qav::service::print
