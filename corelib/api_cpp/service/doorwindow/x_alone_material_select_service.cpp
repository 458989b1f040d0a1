// Service of the alone material selections of door/window instances.
#include "api_cpp/service/doorwindow/x_alone_material_select_service.h"
#include "api_cpp/repository/doorwindow/x_alone_material_select_repository.h"
#include <memory>

namespace qav::service::doorwindow {

XAloneMaterialSelectService::XAloneMaterialSelectService() : XBaseService(qav::repository::doorwindow::XAloneMaterialSelectRepository::GetRepository()) {}
XAloneMaterialSelectService::~XAloneMaterialSelectService() = default;

XAloneMaterialSelectService& XAloneMaterialSelectService::GetService()
{
    static XAloneMaterialSelectService service;
    return service;
}

void XAloneMaterialSelectService::SetMaterial(const QString& doorWindowId, const QString& windowTypeMaterialId,
                                              const QString& projectMaterialId, qav::entity::doorwindow::XAMS_TYPE type)
{
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("door_window_id"), qav::core::XQPO_EQUAL, doorWindowId, true));
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("window_type_material_id"), qav::core::XQPO_EQUAL, windowTypeMaterialId, true));
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("type"), qav::core::XQPO_EQUAL, int(type), true));
    if (projectMaterialId == qav::core::NULL_STRING) {
        Remove(query, false);
        return;
    }
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("project_material_id"), qav::core::XQPO_EQUAL, projectMaterialId, true));
    std::unique_ptr<qav::entity::doorwindow::XAloneMaterialSelectEntity> existing(Get(query));
    if (existing)
        return;
    qav::entity::doorwindow::XAloneMaterialSelectEntity choice;
    choice.SetDoorWindowId(doorWindowId);
    choice.SetProjectMaterialId(projectMaterialId);
    choice.SetWindowTypeMaterialId(windowTypeMaterialId);
    choice.SetType(int(type));
    Save(&choice, false);
}

} // namespace qav::service::doorwindow
