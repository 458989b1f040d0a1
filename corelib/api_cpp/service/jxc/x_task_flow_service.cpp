// Service of the users' to-do tasks.
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/jxc/x_task_flow_repository.h"
#include "api_cpp/service/basics/x_users_service.h"

namespace qav::service::jxc {

using namespace qav::core;
using qav::entity::jxc::XTaskFlowEntity;

// Keeps the to-do entries of users: a flow counts as open while its completetime is null and as
// unassigned while its users_id is null. Those two columns drive the finder, the completion and
// the handover to a privilege holder, which work through conditions given to the generic service.
// Each public operation has a short form that makes its own XInfo and drops it, and a full form
// that does the work and reports through the caller's XInfo.
XTaskFlowService::XTaskFlowService() : XBaseService(qav::repository::jxc::XTaskFlowRepository::GetRepository()) {}
XTaskFlowService::~XTaskFlowService() = default;

XTaskFlowService& XTaskFlowService::GetService()
{
    static XTaskFlowService service;
    return service;
}

bool XTaskFlowService::Create(const QString& enterpriseId, const QString& usersId, XTaskType taskType,
                              const QString& params)
{
    // The failure text ends with this local object; callers who need it use the form that takes an
    // XInfo.
    XInfo info;
    return Create(enterpriseId, usersId, taskType, params, info);
}

bool XTaskFlowService::Create(const QString& enterpriseId, const QString& usersId, XTaskType taskType,
                              const QString& params, XInfo& info)
{
    // The flow lives on the stack, so the pointer given to Save is valid only until this method
    // returns.
    XTaskFlowEntity flow(enterpriseId, usersId, params, taskType);
    flow.SetEntityState(0);
    return Save(&flow, false, info);
}

bool XTaskFlowService::Complete(const QList<XTaskFlowEntity*>& flows)
{
    XInfo info;
    return Complete(flows, info);
}

bool XTaskFlowService::Complete(const QList<XTaskFlowEntity*>& flows, XInfo& info)
{
    // Set first because the return for an empty selection runs no query, and a reused `info` could
    // still carry an earlier failure.
    info.SetIsFunResult(true);
    // Taken once, so that the rows and the entities in memory all carry the same completion time.
    const QDateTime now = QDateTime::currentDateTime();
    QList<XTaskFlowEntity*> open;
    QList<QVariant> ids;
    for (XTaskFlowEntity* flow : flows) {
        // Skips nulls, flows already complete and repeated pointers. For the list A, null, B
        // (complete), A only A is kept, and `ids` holds its id once. The comparison is by pointer,
        // so two objects with one id are both kept and both get the time.
        if (flow && !flow->GetIsComplete() && !open.contains(flow)) {
            open.append(flow);
            ids.append(flow->GetId());
        }
    }
    if (ids.isEmpty())
        return true;
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("id"), XQPO_IN, ids, true));
    // Leaving here on failure keeps the entities as they were; the loop below must stay after this
    // update.
    if (!Update({QStringLiteral("completetime")}, {QVariant(now)}, query, false, info))
        return false;
    for (XTaskFlowEntity* flow : open)
        flow->SetCompleteTime(now);
    return true;
}

QList<QVariant> XTaskFlowService::GetAllNotCompleteIdByUsers(const QString& enterpriseId, const QString& usersId,
                                                             bool withUnassigned)
{
    XInfo info;
    return GetAllNotCompleteIdByUsers(enterpriseId, usersId, withUnassigned, info);
}

// Collects only the ids, not whole entities, of the enterprise's flows whose completetime is null.
QList<QVariant> XTaskFlowService::GetAllNotCompleteIdByUsers(const QString& enterpriseId, const QString& usersId,
                                                             bool withUnassigned, XInfo& info)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), XQPO_EQUAL, enterpriseId, true));
    query.AppendParam(XQueryParam(QStringLiteral("completetime"), XQPO_IS_NULL, QVariant(NULL_STRING), true));
    if (withUnassigned) {
        // The two users_id conditions need a group of their own: enterprise AND open AND (this
        // user OR nobody). Ungrouped, the OR could also let in flows of other enterprises or
        // completed ones.
        XQueryParam group(true);
        group.AppendParam(XQueryParam(QStringLiteral("users_id"), XQPO_EQUAL, usersId, true));
        group.AppendParam(XQueryParam(QStringLiteral("users_id"), XQPO_IS_NULL, QVariant(NULL_STRING), false));
        query.AppendParam(group);
    } else {
        query.AppendParam(XQueryParam(QStringLiteral("users_id"), XQPO_EQUAL, usersId, true));
    }
    const QList<QVariant> ids = FindProperty(query, QStringLiteral("id"), info);
    // On failure the list is dropped whatever it holds, so an empty result has two meanings and
    // only `info` tells them apart.
    return info.GetIsFunResult() ? ids : QList<QVariant>();
}

bool XTaskFlowService::UpdateUsers(const QString& enterpriseId)
{
    XInfo info;
    return UpdateUsers(enterpriseId, info);
}

bool XTaskFlowService::UpdateUsers(const QString& enterpriseId, XInfo& info)
{
    using qav::entity::basics::XUsersEntity;
    info.SetIsFunResult(true);
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), XQPO_EQUAL, enterpriseId, true));
    query.AppendParam(XQueryParam(QStringLiteral("users_id"), XQPO_IS_NULL, QVariant(NULL_STRING), true));
    XResult<XTaskFlowEntity> flows;
    GetAll(query, flows);
    // GetAll reports into its own result object, so the failure and its text are carried over to
    // `info` by hand.
    if (!flows.isResult) {
        info.SetError();
        info.SetIsFunResult(false);
        info.Append(flows.info);
        return false;
    }
    // Gathers each type once, because the update below covers all rows of a type: three unassigned
    // purchase flows lead to one update, not three.
    QList<XTaskType> types;
    for (XTaskFlowEntity* flow : flows.list) {
        if (!types.contains(flow->GetTaskType()))
            types.append(flow->GetTaskType());
    }
    // Nothing is unassigned, so the query for users is spared.
    if (types.isEmpty())
        return true;
    QList<XUsersEntity*> holders =
        qav::service::basics::XUsersService::GetService().GetAllUsersByPrivilegesType(enterpriseId, {814}, info);
    if (!info.GetIsFunResult())
        return false;
    bool ok = true;
    for (XTaskType type : types) {
        if (type != XTT_Purchase) {
            X_LOG_INFO << QStringLiteral("XTaskFlowService::UpdateUsers未知任务流类型：") + QString::number(type);
            continue;
        }
        // The first holder who passes the privilege check takes all the flows and the break ends
        // the search. If nobody passes, no update runs, the flows stay unassigned and the result
        // is still true.
        for (XUsersEntity* holder : holders) {
            if (!holder->GetIsPrivilegesByPrivileges(814))
                continue;
            XQueryObject unassigned;
            unassigned.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), XQPO_EQUAL, enterpriseId, true));
            unassigned.AppendParam(XQueryParam(QStringLiteral("task_type"), XQPO_EQUAL, XTT_Purchase, true));
            unassigned.AppendParam(XQueryParam(QStringLiteral("users_id"), XQPO_IS_NULL, QVariant(NULL_STRING), true));
            // The update selects by condition rather than by the ids read above, so it takes the
            // rows that are unassigned at this moment. Update stands left of && so that it runs
            // whatever `ok` already holds.
            ok = Update({QStringLiteral("users_id")}, {QVariant(holder->GetId())}, unassigned, false, info) && ok;
            break;
        }
    }
    // The user entities from GetAllUsersByPrivilegesType are released here, so no pointer to them
    // may be kept beyond this line.
    qDeleteAll(holders);
    info.SetIsFunResult(ok);
    return ok;
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XTaskFlowEntity>;
