// The service singleton of the process drawings.
#pragma once
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::produce {

// The generic service of XProcessDrawEntity over XProcessDrawRepository.
class QAV_CORE_API XProcessDrawService : public qav::core::XBaseService<qav::entity::produce::XProcessDrawEntity>
{
public:
    ~XProcessDrawService() override;
    static XProcessDrawService& GetService();

private:
    XProcessDrawService();
};

} // namespace qav::service::produce
