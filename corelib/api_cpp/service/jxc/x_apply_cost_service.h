// Service of the cost applications.
#pragma once
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/other/x_privileges_type.h"
#include "api_h/service/x_base_service.h"

namespace qav::entity::basics {
class XUsersEntity;
}

namespace qav::service::jxc {

// Process-wide service of XApplyCostEntity: approver routing of applications and their
// write-offs, the approvers' inbox and the application lists of the views.
class QAV_CORE_API XApplyCostService : public qav::core::XBaseService<qav::entity::jxc::XApplyCostEntity>
{
public:
    ~XApplyCostService() override;
    static XApplyCostService& GetService();

    // The approver asked next about the application (a copy the caller owns), never
    // `excludedUsersId`: the 811 holders for its engineering job, then the 810 holders for its
    // project, then the 809 holders, each level in priority order; a holder who decided (passed or
    // rejected) is passed over. Null when nobody is asked: the application needs no approver. A
    // failed read gives null with false in `info`: the caller must not pass the document then.
    qav::entity::basics::XUsersEntity* GetNextExamineUsers(const QString& excludedUsersId,
                                                           qav::entity::jxc::XApplyCostEntity* entity,
                                                           qav::core::XInfo& info);
    // The same without the failure report; a failed read is logged as a warning.
    qav::entity::basics::XUsersEntity* GetNextExamineUsers(const QString& excludedUsersId,
                                                           qav::entity::jxc::XApplyCostEntity* entity);
    // The approver of the application's write-off: every 826 holder in priority order (holders
    // without parameters last, earliest created first); decided holders are passed over.
    qav::entity::basics::XUsersEntity* GetNextWriteOffExamineUsers(const QString& excludedUsersId,
                                                                   qav::entity::jxc::XApplyCostEntity* entity,
                                                                   qav::core::XInfo& info);
    qav::entity::basics::XUsersEntity* GetNextWriteOffExamineUsers(const QString& excludedUsersId,
                                                                   qav::entity::jxc::XApplyCostEntity* entity);

    // The approver's inbox: copies of the enterprise's submitted applications (status 2) whose
    // approver asked now (the walk of GetNextExamineUsers) is `usersId`, without those in `shown`,
    // in load order. Each copy carries the deciding parameter's limits and whether the user is the
    // last candidate. A failed read gives an empty list with false in `info`.
    QList<qav::entity::jxc::XApplyCostEntity*> GetAllEntityBySubmitAndUsers(
        const QString& enterpriseId, const QString& usersId, const QList<qav::entity::jxc::XApplyCostEntity*>& shown,
        const QList<qav::core::XPT_TYPE>& types, qav::core::XInfo& info);
    QList<qav::entity::jxc::XApplyCostEntity*> GetAllEntityBySubmitAndUsers(
        const QString& enterpriseId, const QString& usersId, const QList<qav::entity::jxc::XApplyCostEntity*>& shown,
        const QList<qav::core::XPT_TYPE>& types);

    // Approved applications of the enterprise whose purchase list was never printed.
    QList<qav::entity::jxc::XApplyCostEntity*> GetAllByItemExamineAndNotPrint(const QString& enterpriseId);

private:
    XApplyCostService();
};

} // namespace qav::service::jxc
