// The repository singleton of XProcessDrawParamValueEntity.
#pragma once
#include "api_cpp/entity/produce/x_process_draw_param_value_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::produce {

// Generic SQL of XProcessDrawParamValueEntity.
class QAV_CORE_API XProcessDrawParamValueRepository : public qav::core::XBaseRepository<qav::entity::produce::XProcessDrawParamValueEntity>
{
public:
    ~XProcessDrawParamValueRepository() override;
    static XProcessDrawParamValueRepository& GetRepository();

private:
    XProcessDrawParamValueRepository();
};

} // namespace qav::repository::produce
