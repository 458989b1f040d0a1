// Service of the engineering jobs.
#pragma once
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include "api_h/service/x_result.h"

namespace qav::entity::customer {
class XEnterpriseEntity;
}
namespace qav::entity::material {
class XMaterialEntity;
}

// Compiled once, in x_engineering_service.cpp.
extern template class qav::core::XBaseService<qav::entity::customer::XEngineeringEntity>;

namespace qav::service::customer {

// Process-wide service of XEngineeringEntity: key loads of jobs, the copy of a job with its
// door/windows, look-ups by project and job name, a job's material lines and area.
class QAV_CORE_API XEngineeringService : public qav::core::XBaseService<qav::entity::customer::XEngineeringEntity>
{
public:
    ~XEngineeringService() override;
    static XEngineeringService& GetService();

    // Relations named in `params`: "ep" the project (own copy, loaded without "e"), "epd" the
    // process drawings of the jobs' door/windows (attached by the drawing's door/window, so "dw"
    // is always asked of the drawing service), "edw" the door/windows in ascending `sort`, "emp" the
    // material plan lines (loaded without "mpe"). A failed read keeps what the job held.
    void QueryParam(const QList<qav::entity::customer::XEngineeringEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

    // The first job of the enterprise's projects named `projectName` whose name is `name`; null
    // when there is none (the caller owns the job).
    qav::entity::customer::XEngineeringEntity* GetEntityByProjectEngineeringName(const QString& enterpriseId,
                                                                             const QString& projectName,
                                                                             const QString& name);
    // The same into `result`: no such project: flag false and text 10073; no such job: flag true,
    // empty list and texts 10064 + 10074; a failed statement: flag false and the driver's text.
    void GetEntityByProjectEngineeringName(const QString& enterpriseId, const QString& projectName,
                                           const QString& name,
                                           qav::core::XResult<qav::entity::customer::XEngineeringEntity>& result);

    // Duplicates the job with its door/windows, their parameter values and proposed values in one
    // transaction: new ids, the job named after the source plus text 391 ("拷贝"), every other
    // column kept. False when there is no such job (text 10074) or any read or write failed (the
    // failure is relayed through SendErrorInfo and nothing of the copy remains).
    bool Copy(const QString& id);
    bool Copy(const QString& id, qav::core::XInfo& info);

    // The material lines that the window types of the job's door/windows produce, door/window by
    // door/window in ascending `sort`, appended to `materials` (the caller owns them). Progress
    // "查询工程物品" 20, 60, 100. A formula or listing failure empties `materials` and reports the
    // failing window type (command type 306, "curEntityId"); a missing job or project gives false
    // with 10074 or 10073. The loaded job and project are freed on every exit.
    void GetMaterialByEngineering(qav::entity::customer::XEnterpriseEntity* enterprise, const QString& id,
                                  QList<qav::entity::material::XMaterialEntity*>& materials, qav::core::XInfo& info);

    // The sum of the door/windows' `unit_area` of the job; true only when the statement succeeded,
    // else false with the database's message in `info`.
    bool GetArea(const QString& id, double& area, qav::core::XInfo& info);

private:
    XEngineeringService();
    bool CopyDoorWindows(const QString& oldJobId, const QString& newJobId, qav::core::XInfo& info);
};

} // namespace qav::service::customer
