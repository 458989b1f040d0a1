// Service singleton of XPrintWidgetEntity.
#include "api_cpp/service/print/x_print_widget_service.h"
#include "api_cpp/repository/print/x_print_widget_repository.h"

namespace qav::service::print {

XPrintWidgetService::XPrintWidgetService() : XBaseService(qav::repository::print::XPrintWidgetRepository::GetRepository()) {}
XPrintWidgetService::~XPrintWidgetService() = default;

XPrintWidgetService& XPrintWidgetService::GetService()
{
    static XPrintWidgetService service;
    return service;
}

} // namespace qav::service::print
