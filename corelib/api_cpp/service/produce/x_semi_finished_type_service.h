// The service singleton of the semi-finished types.
#pragma once
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::produce {

// The generic service of XSemiFinishedTypeEntity over XSemiFinishedTypeRepository.
class QAV_CORE_API XSemiFinishedTypeService : public qav::core::XBaseService<qav::entity::produce::XSemiFinishedTypeEntity>
{
public:
    ~XSemiFinishedTypeService() override;
    static XSemiFinishedTypeService& GetService();

private:
    XSemiFinishedTypeService();
};

} // namespace qav::service::produce
