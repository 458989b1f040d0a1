// Service of the users' to-do tasks.
#pragma once
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_task_flow_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XTaskFlowEntity>;

namespace qav::service::jxc {

// Process-wide service of XTaskFlowEntity: creates and completes the users' to-do entries, lists
// the open ones of a user and hands unassigned ones to the users who now hold the privilege.
class QAV_CORE_API XTaskFlowService : public qav::core::XBaseService<qav::entity::jxc::XTaskFlowEntity>
{
public:
    ~XTaskFlowService() override;
    static XTaskFlowService& GetService();

    // Inserts a new open flow (nobody assigned when `usersId` is the null marker); the database's
    // outcome, its text in `info` on failure.
    bool Create(const QString& enterpriseId, const QString& usersId, qav::core::XTaskType taskType,
                const QString& params);
    bool Create(const QString& enterpriseId, const QString& usersId, qav::core::XTaskType taskType,
                const QString& params, qav::core::XInfo& info);
    // Completes the open flows of the list with one update and one time; flows already complete
    // are left alone. The entities get the time only once the database took it; on failure they
    // stay open in memory as in the database. True when nothing needed completing.
    bool Complete(const QList<qav::entity::jxc::XTaskFlowEntity*>& flows);
    bool Complete(const QList<qav::entity::jxc::XTaskFlowEntity*>& flows, qav::core::XInfo& info);
    // The ids of the user's open flows; with `withUnassigned` also the enterprise's open flows that
    // nobody holds. A failed read gives an empty list (false in `info` for the second form).
    QList<QVariant> GetAllNotCompleteIdByUsers(const QString& enterpriseId, const QString& usersId,
                                               bool withUnassigned);
    QList<QVariant> GetAllNotCompleteIdByUsers(const QString& enterpriseId, const QString& usersId,
                                               bool withUnassigned, qav::core::XInfo& info);
    // Gives the enterprise's unassigned purchase flows (type 6) to the first holder of privilege
    // 814; other types are logged and left unassigned. False when a read or the update failed.
    bool UpdateUsers(const QString& enterpriseId);
    bool UpdateUsers(const QString& enterpriseId, qav::core::XInfo& info);

private:
    XTaskFlowService();
};

} // namespace qav::service::jxc
