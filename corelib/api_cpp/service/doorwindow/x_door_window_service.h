// The service singleton of the door/window instances.
#pragma once
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_h/service/x_base_service_decl.h"

namespace qav::entity::customer {
class XProjectEntity;
} // namespace qav::entity::customer

// Compiled once, in x_door_window_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowEntity>;

namespace qav::service::doorwindow {

// The generic service of XDoorWindowEntity over XDoorWindowRepository.
class QAV_CORE_API XDoorWindowService : public qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowEntity>
{
public:
    ~XDoorWindowService() override;
    static XDoorWindowService& GetService();

    // "dwe" the engineering job (loaded with the keys but "edw"), "wt" the window type (loaded with
    // the same keys), "dwpv" parameter values, "dwppv" proposed values, "rms" repeat and "ams" alone
    // material selections (oldest first), "dwi" pictures (by group and place), "dwpd" process drawings
    // (loaded with the keys but "dw", descending "sort"); every instance keeps its state (XRelationLoader::XKeptStates). A failed read leaves that
    // relation as the instance held it.
    void QueryParam(const QList<qav::entity::doorwindow::XDoorWindowEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;
    // The instance with the code in the job named `engineeringName` of the enterprise's project
    // named `projectName`; null when there is none. The caller owns it.
    qav::entity::doorwindow::XDoorWindowEntity* GetEntityByProjectEngineeringCode(const QString& enterpriseId,
                                                                                 const QString& projectName,
                                                                                 const QString& engineeringName,
                                                                                 const QString& code);
    // The project of the instance, through its engineering job; the result's flag stays false (with
    // "未查询到信息") when the instance, the job or the project is missing.
    void GetProject(const QString& id, qav::core::XResult<qav::entity::customer::XProjectEntity>& result);

private:
    XDoorWindowService();
};

} // namespace qav::service::doorwindow
