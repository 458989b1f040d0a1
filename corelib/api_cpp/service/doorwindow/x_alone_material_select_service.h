// Service of the alone material selections of door/window instances.
#pragma once
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_h/service/x_base_service_decl.h"

namespace qav::ui::custom {
class XEnhanceTableWidget;
} // namespace qav::ui::custom

// Compiled once, in x_alone_material_select_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XAloneMaterialSelectEntity>;

namespace qav::service::doorwindow {

// Process-wide service of XAloneMaterialSelectEntity; so far its generic finders and writes.
class QAV_CORE_API XAloneMaterialSelectService : public qav::core::XBaseService<qav::entity::doorwindow::XAloneMaterialSelectEntity>
{
public:
    ~XAloneMaterialSelectService() override;
    static XAloneMaterialSelectService& GetService();

    // Fills the table with one row per placed material of the instance's window type whose
    // material type the project repeats: name, type, position and the choice among the project's
    // materials of that type (the recorded one, else "请选择"). False with the reason in `message`
    // when the instance, its job or repeated project materials are missing; a placement of an
    // unknown type is told in `message` and left out.
    bool Paging(const QString& doorWindowId, qav::ui::custom::XEnhanceTableWidget& table, QString& message);
    // Records the project material chosen for one placed material of an instance; the null marker
    // as project material removes the choices of that instance, placement and type. A choice
    // already recorded adds nothing.
    void SetMaterial(const QString& doorWindowId, const QString& windowTypeMaterialId, const QString& projectMaterialId,
                     qav::entity::doorwindow::XAMS_TYPE type);

private:
    XAloneMaterialSelectService();
};

} // namespace qav::service::doorwindow
