// Service of the cost applications.
#pragma once
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/other/x_privileges_type.h"
#include "api_h/service/x_base_service_decl.h"
#include <functional>

namespace qav::entity::basics {
class XUsersEntity;
}

// Compiled once, in x_apply_cost_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XApplyCostEntity>;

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
    // rejected) since the application's current "submit_time" is passed over, so a resubmitted
    // application is reviewed again from the start. Null when nobody is asked: the application
    // needs no approver. A failed read gives null with false in `info`: the caller must not pass
    // the document then.
    qav::entity::basics::XUsersEntity* GetNextExamineUsers(const QString& excludedUsersId,
                                                           qav::entity::jxc::XApplyCostEntity* entity,
                                                           qav::core::XInfo& info);
    // The same without the failure report; a failed read is logged as a warning.
    qav::entity::basics::XUsersEntity* GetNextExamineUsers(const QString& excludedUsersId,
                                                           qav::entity::jxc::XApplyCostEntity* entity);
    // The approver of the application's write-off: every 826 holder in priority order (holders
    // without parameters last, earliest created first); holders who decided since the current
    // "wo_submit_time" are passed over.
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

    // Keys: "u" the applicant and write-off users (id, name, phone, enterprise), "aci" the items by
    // number (replacing the held ones, also with none found), "e" the engineering job, "p" the
    // project, "ex" the approval records oldest first, "fs" the number of attachments. Every
    // application ends in the loaded state. A failed read leaves that relation as it was.
    void QueryParam(const QList<qav::entity::jxc::XApplyCostEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;
    // Loads "applyCostItem", "engineering" and "project" of the applications asynchronously and
    // calls `done` once, after the last load answered (also when it failed) or at once when nothing
    // is to load. The loads answer on `context`'s thread and never after `context` is gone; the
    // caller keeps the applications alive and untouched until `done` ran.
    void QueryParamByAsyn(QObject* context, const QList<qav::entity::jxc::XApplyCostEntity*>& entities,
                          const QList<QString>& keys, std::function<void()> done);
    // The same with the service's own context (the application object's thread).
    void QueryParamByAsyn(const QList<qav::entity::jxc::XApplyCostEntity*>& entities, const QList<QString>& keys,
                          std::function<void()> done);

    // The applications owning the given items (none for an empty list, without a statement).
    QList<qav::entity::jxc::XApplyCostEntity*> GetAllByItem(const QList<QVariant>& itemIds);
    // The user's applications to write off (approved or write-off to modify), each with its items.
    QList<qav::entity::jxc::XApplyCostEntity*> GetAllByWriteOff(const QString& enterpriseId, const QString& usersId);
    // Copies of the enterprise's applications in exactly `status` on which the user recorded no
    // write-off decision, without those in `shown`.
    QList<qav::entity::jxc::XApplyCostEntity*> GetAllByWriteOffAndPaymentExamine(
        const QString& enterpriseId, const QString& usersId, qav::core::XACIE_ProcessStatus status,
        const QList<qav::entity::jxc::XApplyCostEntity*>& shown);
    // One flag per application, in list order: whether its purchases are in stock.
    QList<bool> GetIsInStorage(const QList<qav::entity::jxc::XApplyCostEntity*>& entities);
    // Per assignee, the written-off petty-cash money of the enterprise.
    QMap<QString, qint64> GetUsePettyCashMonth64ByUsers(const QString& enterpriseId);

    // Approved applications of the enterprise whose purchase list was never printed.
    QList<qav::entity::jxc::XApplyCostEntity*> GetAllByItemExamineAndNotPrint(const QString& enterpriseId);

private:
    XApplyCostService();
};

} // namespace qav::service::jxc
