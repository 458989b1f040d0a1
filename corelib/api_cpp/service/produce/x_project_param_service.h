// The service singleton of XProjectParamEntity.
#pragma once
#include "api_cpp/entity/produce/x_project_param_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_project_param_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XProjectParamEntity>;

namespace qav::service::produce {

// The generic service of XProjectParamEntity over XProjectParamRepository.
class QAV_CORE_API XProjectParamService : public qav::core::XBaseService<qav::entity::produce::XProjectParamEntity>
{
public:
    ~XProjectParamService() override;
    static XProjectParamService& GetService();

    // One entry per general parameter of the enterprise: its name with the project's value, else
    // its default. False with a warning in `info` (10160 ...) when a name is met twice (also one
    // that `values` held already); what was written so far stays.
    bool GetParam(const QString& enterpriseId, const QString& projectId, QMap<QString, double>& values,
                  qav::core::XInfo& info);

private:
    XProjectParamService();
};

} // namespace qav::service::produce
