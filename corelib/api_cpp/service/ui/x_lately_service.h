// Service of the recently used commands.
#pragma once
#include "api_cpp/entity/ui/x_lately_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::ui {

// Process-wide service of XLatelyEntity; records save themselves through it without the change signal.
class QAV_CORE_API XLatelyService : public qav::core::XBaseService<qav::entity::ui::XLatelyEntity>
{
public:
    ~XLatelyService() override;
    static XLatelyService& GetService();

private:
    XLatelyService();
};

} // namespace qav::service::ui
