// The service singleton of the semi-finished goods.
#pragma once
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::produce {

// The generic service of XSemiFinishedEntity over XSemiFinishedRepository.
class QAV_CORE_API XSemiFinishedService : public qav::core::XBaseService<qav::entity::produce::XSemiFinishedEntity>
{
public:
    ~XSemiFinishedService() override;
    static XSemiFinishedService& GetService();

private:
    XSemiFinishedService();
};

} // namespace qav::service::produce
