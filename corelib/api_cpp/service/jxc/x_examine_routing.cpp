// The approver walk that document routing and the approvers' inboxes share.
#include "api_cpp/service/jxc/x_examine_routing.h"
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/jxc/x_examine_service.h"

namespace qav::service::jxc {

using qav::core::XPT_TYPE;
using qav::entity::basics::XPrivilegesParamEntity;
using qav::entity::basics::XUsersEntity;
using qav::entity::jxc::XExamineEntity;

namespace {

// The holders' first parameter of `type` whose entity is `entityId`, as one sorted level.
QList<XExamineCandidate> Level(const QList<XUsersEntity*>& holders, XPT_TYPE type, const QString& entityId)
{
    // A holder without a matching parameter is left out of this level, and one with several
    // matches enters once with the first of them, because the inner loop stops there.
    QList<XExamineCandidate> level;
    for (XUsersEntity* holder : holders) {
        for (XPrivilegesParamEntity* param : holder->GetPrivilegesParamByType(type)) {
            if (param->GetEntityId() == entityId) {
                level.append({holder, param});
                break;
            }
        }
    }
    XExamineRouting::SortByPriority(level);
    return level;
}

// An id can be unset in two ways, empty or NULL_STRING, and both must be caught before the id is
// used for matching.
bool IsSet(const QString& id) { return !id.isEmpty() && id != qav::core::NULL_STRING; }

} // namespace

QList<XExamineCandidate> XExamineRouting::GetCostCandidates(const QList<XUsersEntity*>& holders,
                                                            const qav::entity::customer::XEngineeringEntity* job,
                                                            const QString& projectId)
{
    QList<XExamineCandidate> candidates;
    if (job)
        candidates += Level(holders, 811, job->GetId());
    // The job's own project wins over the argument: with a job in project P1 and `projectId` P2,
    // only the 810 holders for P1 are taken. P2 counts when there is no job or the job's project
    // is unset.
    const QString project = job && IsSet(job->GetProjectId()) ? job->GetProjectId() : projectId;
    if (IsSet(project))
        candidates += Level(holders, 810, project);
    QList<XExamineCandidate> global;
    for (XUsersEntity* holder : holders) {
        const QList<XPrivilegesParamEntity*> params = holder->GetPrivilegesParamByType(809);
        if (!params.isEmpty())
            global.append({holder, params.first()});
    }
    SortByPriority(global);
    // The levels are joined without a new sort, so a 811 holder stays ahead of a 809 holder
    // whatever their limits. A user may appear in several levels; Choose judges by user id, so one
    // decision passes over all of that user's places.
    return candidates + global;
}

QList<XExamineCandidate> XExamineRouting::GetPriorityCandidates(const QList<XUsersEntity*>& holders, XPT_TYPE type)
{
    QList<XExamineCandidate> candidates;
    for (XUsersEntity* holder : holders) {
        const QList<XPrivilegesParamEntity*> params = holder->GetPrivilegesParamByType(type);
        // Holders without the parameter stay in the list with a null `param`, so whoever reads the
        // candidates must check it.
        candidates.append({holder, params.isEmpty() ? nullptr : params.first()});
    }
    SortByPriority(candidates);
    return candidates;
}

QList<XExamineCandidate> XExamineRouting::GetSortCandidates(const QList<XUsersEntity*>& holders, XPT_TYPE type)
{
    QList<XExamineCandidate> candidates;
    for (XUsersEntity* holder : holders) {
        const QList<XPrivilegesParamEntity*> params = holder->GetPrivilegesParamByType(type);
        if (!params.isEmpty())
            candidates.append({holder, params.first()});
    }
    // `param` is never null in this comparison, because holders without one were skipped above.
    // Sort numbers 2, 1, 2 for A, B, C give B, A, C.
    std::stable_sort(candidates.begin(), candidates.end(), [](const XExamineCandidate& a, const XExamineCandidate& b) {
        return a.param->GetSort() < b.param->GetSort();
    });
    return candidates;
}

QList<XExamineCandidate> XExamineRouting::GetListCandidates(const QList<XUsersEntity*>& holders)
{
    QList<XExamineCandidate> candidates;
    for (XUsersEntity* holder : holders)
        candidates.append({holder, nullptr});
    return candidates;
}

void XExamineRouting::SortByPriority(QList<XExamineCandidate>& candidates)
{
    // Insertion: a candidate moves in front of an earlier one only when it strictly goes first.
    for (int i = 1; i < candidates.size(); ++i) {
        // This must be a copy, since the shifting below overwrites slot i.
        const XExamineCandidate moving = candidates.at(i);
        int j = i;
        // With A, B, C where C goes before B but not before A, B shifts to slot 2, the walk stops
        // at A and C lands in slot 1.
        while (j > 0
               && XPrivilegesParamEntity::IsPriorityGT(moving.user, moving.param, candidates.at(j - 1).user,
                                                       candidates.at(j - 1).param)) {
            candidates[j] = candidates.at(j - 1);
            --j;
        }
        candidates[j] = moving;
    }
}

int XExamineRouting::Choose(const QList<XExamineCandidate>& candidates, const QString& excludedId,
                            const QList<XExamineEntity*>& records, const QString& sourceId, XRecordRule rule,
                            const QDateTime& since)
{
    const bool filterTime = since.isValid() && since != qav::core::NULL_DATETIME;
    // The newest counted record of each user (records come newest first).
    QHash<QString, XExamineEntity*> newest;
    for (XExamineEntity* record : records) {
        // A record created exactly at `since` still counts; only earlier ones are dropped. The
        // source check lets callers pass records of several documents together.
        if (record->GetSourceId() != sourceId || (filterTime && record->GetCreatetime() < since))
            continue;
        // The first record seen for a user is kept, which is the newest only while `records` run
        // newest first, as LoadRecords delivers them. Another order would let an old decision win.
        if (!newest.contains(record->GetUsersId()))
            newest.insert(record->GetUsersId(), record);
    }
    for (int i = 0; i < candidates.size(); ++i) {
        const QString& id = candidates.at(i).user->GetId();
        if (id == excludedId)
            continue;
        XExamineEntity* record = newest.value(id);
        // If a user's newest record is open and an older one is a rejection, XRR_DECIDED asks the
        // user again, while XRR_ANY passes them over. A user without counted records is asked
        // under both rules.
        if (!record || (rule == XRR_DECIDED && record->GetIsExamine()))
            return i;
    }
    return -1;
}

XUsersEntity* XExamineRouting::GetNextUsers(
    const QString& excludedId, const QString& enterpriseId, const QString& documentId, const QList<XPT_TYPE>& types,
    qav::core::XEE_SourceType sourceType, XRecordRule rule, const QDateTime& since,
    const XBuild& build, qav::core::XInfo& info)
{
    QList<XUsersEntity*> holders;
    // Both cases return null; only the flag in `info` tells a failed read from an enterprise
    // without holders.
    if (!LoadHolders(enterpriseId, types, holders, info) || holders.isEmpty())
        return nullptr;
    QList<XExamineEntity*> records;
    XUsersEntity* chosen = nullptr;
    if (LoadRecords(sourceType, {QVariant(documentId)}, records, info)) {
        QList<XExamineCandidate> candidates;
        // A failed `build` ends like "nobody is asked", so `build` itself has to leave false in
        // `info`.
        const int index = !build(holders, candidates, info) ? -1 : Choose(candidates, excludedId, records, documentId, rule, since);
        // The candidates only point into `holders`, which are deleted below, so the chosen user
        // has to be cloned first.
        if (index >= 0)
            chosen = candidates.at(index).user->Clone();
    }
    qDeleteAll(records);
    qDeleteAll(holders);
    return chosen;
}

bool XExamineRouting::LoadHolders(const QString& enterpriseId, const QList<XPT_TYPE>& types,
                                  QList<XUsersEntity*>& holders, qav::core::XInfo& info)
{
    holders = qav::service::basics::XUsersService::GetService().GetAllUsersByPrivilegesType(enterpriseId, types, info);
    return info.GetIsFunResult();
}

bool XExamineRouting::LoadRecords(qav::core::XEE_SourceType sourceType, const QList<QVariant>& sourceIds,
                                  QList<XExamineEntity*>& records, qav::core::XInfo& info)
{
    using namespace qav::core;
    records.clear();
    // Clears a failure left in `info` by an earlier call; otherwise the early return for an empty
    // list would return true beside a false flag.
    info.SetIsFunResult(true);
    if (sourceIds.isEmpty())
        return true;
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("source_type"), XQPO_EQUAL, sourceType, true));
    if (sourceIds.size() == 1)
        query.AppendParam(XQueryParam(QStringLiteral("source_id"), XQPO_EQUAL, sourceIds.first(), true));
    else
        query.AppendParam(XQueryParam(QStringLiteral("source_id"), XQPO_IN, sourceIds, true));
    // Choose depends on this descending order to find each user's newest record.
    query.GetQueryProjections().SetOrder(QStringLiteral("createtime")).SetDesc(true);
    records = XExamineService::GetService().GetAll(query, info);
    if (!info.GetIsFunResult()) {
        // On failure the caller gets an empty list, so there is nothing left for it to delete.
        qDeleteAll(records);
        records.clear();
        return false;
    }
    return true;
}

bool XExamineRouting::CheckDocument(const qav::core::XBaseEntity* entity, qav::core::XInfo& info)
{
    // This also resets the flag to true when the document exists, overwriting an earlier result in
    // `info`.
    info.SetIsFunResult(entity != nullptr);
    if (!entity) {
        info.SetError();
        info.Append(QStringLiteral("没有需要审核的单据"));
    }
    return entity != nullptr;
}

XExamineRouting::XBuild XExamineRouting::SortBuild(XPT_TYPE type)
{
    // `type` is captured by value because the returned function runs after this call has ended.
    // The build reads nothing from the database, so it cannot fail and ignores `info`.
    return [type](const QList<XUsersEntity*>& holders, QList<XExamineCandidate>& candidates, qav::core::XInfo&) {
        candidates = GetSortCandidates(holders, type);
        return true;
    };
}

XExamineRouting::XBuild XExamineRouting::ListBuild()
{
    return [](const QList<XUsersEntity*>& holders, QList<XExamineCandidate>& candidates, qav::core::XInfo&) {
        candidates = GetListCandidates(holders);
        return true;
    };
}

XUsersEntity* XExamineRouting::Logged(XUsersEntity* user, const qav::core::XInfo& info)
{
    // Null with a true flag is a normal answer, so the flag and not the pointer decides about the
    // warning. The user passes through unchanged, and so does its ownership.
    if (!info.GetIsFunResult())
        X_LOG_WARNING << QStringLiteral("查询审核人失败：") + info.GetInfo();
    return user;
}

} // namespace qav::service::jxc
