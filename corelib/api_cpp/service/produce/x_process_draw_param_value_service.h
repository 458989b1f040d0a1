// The service singleton of XProcessDrawParamValueEntity.
#pragma once
#include "api_cpp/entity/produce/x_process_draw_param_value_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_process_draw_param_value_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XProcessDrawParamValueEntity>;

namespace qav::service::produce {

// The generic service of XProcessDrawParamValueEntity over XProcessDrawParamValueRepository.
class QAV_CORE_API XProcessDrawParamValueService : public qav::core::XBaseService<qav::entity::produce::XProcessDrawParamValueEntity>
{
public:
    ~XProcessDrawParamValueService() override;
    static XProcessDrawParamValueService& GetService();

    // Per drawing id its parameters as "remark(name)=value" joined by ",".
    QMap<QString, QString> GetParamAndValue(const QList<QVariant>& processDrawIds);

private:
    XProcessDrawParamValueService();
};

} // namespace qav::service::produce
