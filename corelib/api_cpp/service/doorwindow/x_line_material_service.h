// Service of the profile bars placed in window types.
#pragma once
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::doorwindow {

// Process-wide service of XLineMaterialEntity; so far its generic finders and writes.
class QAV_CORE_API XLineMaterialService : public qav::core::XBaseService<qav::entity::doorwindow::XLineMaterialEntity>
{
public:
    ~XLineMaterialService() override;
    static XLineMaterialService& GetService();

private:
    XLineMaterialService();
};

} // namespace qav::service::doorwindow
