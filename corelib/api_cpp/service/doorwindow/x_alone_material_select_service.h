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

    // Records the project material chosen for one placed material of an instance; the null marker
    // as project material removes the choices of that instance, placement and type. A choice
    // already recorded adds nothing.
    void SetMaterial(const QString& doorWindowId, const QString& windowTypeMaterialId, const QString& projectMaterialId,
                     qav::entity::doorwindow::XAMS_TYPE type);

private:
    XAloneMaterialSelectService();
};

} // namespace qav::service::doorwindow
