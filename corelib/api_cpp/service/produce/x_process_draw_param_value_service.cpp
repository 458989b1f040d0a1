// The service singleton of XProcessDrawParamValueEntity.
#include "api_cpp/service/produce/x_process_draw_param_value_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/produce/x_process_draw_param_value_repository.h"

namespace qav::service::produce {

XProcessDrawParamValueService::XProcessDrawParamValueService() : XBaseService(qav::repository::produce::XProcessDrawParamValueRepository::GetRepository()) {}
XProcessDrawParamValueService::~XProcessDrawParamValueService() = default;

XProcessDrawParamValueService& XProcessDrawParamValueService::GetService()
{
    static XProcessDrawParamValueService service;
    return service;
}

} // namespace qav::service::produce

namespace qav::service::produce {

QMap<QString, QString> XProcessDrawParamValueService::GetParamAndValue(const QList<QVariant>& processDrawIds)
{
    return qav::repository::produce::XProcessDrawParamValueRepository::GetRepository().GetParamAndValue(processDrawIds);
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XProcessDrawParamValueEntity>;
