// Service of the alone material selections of door/window instances.
#pragma once
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::doorwindow {

// Process-wide service of XAloneMaterialSelectEntity; so far its generic finders and writes.
class QAV_CORE_API XAloneMaterialSelectService : public qav::core::XBaseService<qav::entity::doorwindow::XAloneMaterialSelectEntity>
{
public:
    ~XAloneMaterialSelectService() override;
    static XAloneMaterialSelectService& GetService();

private:
    XAloneMaterialSelectService();
};

} // namespace qav::service::doorwindow
