// The service singleton of the project materials.
#pragma once
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::produce {

// The generic service of XProjectMaterialEntity over XProjectMaterialRepository.
class QAV_CORE_API XProjectMaterialService : public qav::core::XBaseService<qav::entity::produce::XProjectMaterialEntity>
{
public:
    ~XProjectMaterialService() override;
    static XProjectMaterialService& GetService();

private:
    XProjectMaterialService();
};

} // namespace qav::service::produce
