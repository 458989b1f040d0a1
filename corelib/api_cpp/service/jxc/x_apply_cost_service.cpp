// Service of the cost applications.
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/jxc/x_apply_cost_repository.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/jxc/x_examine_routing.h"
#include "api_cpp/service/x_relation_loader.h"
#include <QHash>
#include <memory>

namespace qav::service::jxc {

using namespace qav::core;
using qav::entity::basics::XUsersEntity;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::jxc::XApplyCostEntity;
using qav::entity::jxc::XExamineEntity;

namespace {

bool IsSet(const QString& id) { return !id.isEmpty() && id != NULL_STRING; }

// Refuses a missing document: routing without one must not read as "no approver needed".
bool CheckDocument(const XBaseEntity* entity, XInfo& info)
{
    info.SetIsFunResult(entity != nullptr);
    if (!entity) {
        info.SetError();
        info.Append(QStringLiteral("没有需要审核的单据"));
    }
    return entity != nullptr;
}

XUsersEntity* Logged(XUsersEntity* user, const XInfo& info)
{
    if (!info.GetIsFunResult())
        X_LOG_WARNING << QStringLiteral("查询审核人失败：") + info.GetInfo();
    return user;
}

} // namespace

XApplyCostService::XApplyCostService() : XBaseService(qav::repository::jxc::XApplyCostRepository::GetRepository()) {}
XApplyCostService::~XApplyCostService() = default;

XApplyCostService& XApplyCostService::GetService()
{
    static XApplyCostService service;
    return service;
}

XUsersEntity* XApplyCostService::GetNextExamineUsers(const QString& excludedUsersId, XApplyCostEntity* entity,
                                                     XInfo& info)
{
    if (!CheckDocument(entity, info))
        return nullptr;
    const QString engineeringId = entity->GetEngineeringId();
    const QString projectId = entity->GetProjectId();
    return XExamineRouting::GetNextUsers(
        excludedUsersId, entity->GetEnterpriseId(), entity->GetId(), {809, 810, 811}, XEE_ApplyCost,
        XExamineRouting::XRR_DECIDED, QDateTime(),
        [&](const QList<XUsersEntity*>& holders, QList<XExamineCandidate>& candidates, XInfo& readInfo) {
            std::unique_ptr<XEngineeringEntity> job;
            if (IsSet(engineeringId)) {
                XQueryObject query;
                query.AppendParam(XQueryParam(QStringLiteral("id"), XQPO_EQUAL, engineeringId, true));
                XResult<XEngineeringEntity> jobs;
                qav::service::customer::XEngineeringService::GetService().GetAll(query, jobs);
                if (!jobs.isResult) {
                    readInfo.SetError();
                    readInfo.SetIsFunResult(false);
                    readInfo.Append(jobs.info);
                    return false;
                }
                if (!jobs.list.isEmpty())
                    job.reset(jobs.list.takeFirst());
            }
            candidates = XExamineRouting::GetCostCandidates(holders, job.get(), projectId);
            return true;
        },
        info);
}

XUsersEntity* XApplyCostService::GetNextExamineUsers(const QString& excludedUsersId, XApplyCostEntity* entity)
{
    XInfo info;
    return Logged(GetNextExamineUsers(excludedUsersId, entity, info), info);
}

XUsersEntity* XApplyCostService::GetNextWriteOffExamineUsers(const QString& excludedUsersId, XApplyCostEntity* entity,
                                                             XInfo& info)
{
    if (!CheckDocument(entity, info))
        return nullptr;
    return XExamineRouting::GetNextUsers(
        excludedUsersId, entity->GetEnterpriseId(), entity->GetId(), {826}, XEE_WriteOff, XExamineRouting::XRR_DECIDED,
        QDateTime(),
        [](const QList<XUsersEntity*>& holders, QList<XExamineCandidate>& candidates, XInfo&) {
            candidates = XExamineRouting::GetPriorityCandidates(holders, 826);
            return true;
        },
        info);
}

XUsersEntity* XApplyCostService::GetNextWriteOffExamineUsers(const QString& excludedUsersId, XApplyCostEntity* entity)
{
    XInfo info;
    return Logged(GetNextWriteOffExamineUsers(excludedUsersId, entity, info), info);
}

QList<XApplyCostEntity*> XApplyCostService::GetAllEntityBySubmitAndUsers(const QString& enterpriseId,
                                                                         const QString& usersId,
                                                                         const QList<XApplyCostEntity*>& shown,
                                                                         const QList<XPT_TYPE>& types)
{
    XInfo info;
    QList<XApplyCostEntity*> result = GetAllEntityBySubmitAndUsers(enterpriseId, usersId, shown, types, info);
    if (!info.GetIsFunResult())
        X_LOG_WARNING << QStringLiteral("查询待审核的费用申请失败：") + info.GetInfo();
    return result;
}

QList<XApplyCostEntity*> XApplyCostService::GetAllEntityBySubmitAndUsers(const QString& enterpriseId,
                                                                         const QString& usersId,
                                                                         const QList<XApplyCostEntity*>& shown,
                                                                         const QList<XPT_TYPE>& types, XInfo& info)
{
    QList<XUsersEntity*> holders;
    if (!XExamineRouting::LoadHolders(enterpriseId, types, holders, info) || holders.isEmpty())
        return {};
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), XQPO_EQUAL, enterpriseId, true));
    query.AppendParam(XQueryParam(QStringLiteral("process_status"), XQPO_EQUAL, XACIE_Submit, true));
    XResult<XApplyCostEntity> applications;
    XResult<XEngineeringEntity> jobs;
    QList<XExamineEntity*> records;
    QList<XApplyCostEntity*> inbox;
    GetAll(query, applications);
    bool ok = applications.isResult;
    if (!ok)
        info.Append(applications.info);
    const QList<QVariant> engineeringIds = XRelationLoader::GetPropertyValueList(applications.list, "engineering_id");
    if (ok && !engineeringIds.isEmpty()) {
        qav::service::customer::XEngineeringService::GetService().GetAll(engineeringIds, jobs);
        ok = jobs.isResult;
        if (!ok)
            info.Append(jobs.info);
    }
    if (ok)
        ok = XExamineRouting::LoadRecords(XEE_ApplyCost, XRelationLoader::GetPropertyValueList(applications.list, "id"),
                                          records, info);
    if (ok) {
        QHash<QString, QList<XExamineEntity*>> recordsOf;
        for (XExamineEntity* record : records)
            recordsOf[record->GetSourceId()].append(record);
        QSet<QString> shownIds;
        for (const XApplyCostEntity* entity : shown) {
            if (entity)
                shownIds.insert(entity->GetId());
        }
        // Applications of one job and project share their candidates.
        QHash<QString, QList<XExamineCandidate>> candidatesOf;
        for (XApplyCostEntity* application : applications.list) {
            if (shownIds.contains(application->GetId()))
                continue;
            const XEngineeringEntity* job = XRelationLoader::FindById(jobs.list, application->GetEngineeringId());
            const QString key = (job ? job->GetId() : QString()) + QLatin1Char('|') + application->GetProjectId();
            auto found = candidatesOf.find(key);
            if (found == candidatesOf.end())
                found = candidatesOf.insert(key,
                                            XExamineRouting::GetCostCandidates(holders, job, application->GetProjectId()));
            const QList<XExamineCandidate>& candidates = found.value();
            const int index = XExamineRouting::Choose(candidates, NULL_STRING, recordsOf.value(application->GetId()),
                                                      application->GetId(), XExamineRouting::XRR_DECIDED);
            if (index < 0 || candidates.at(index).user->GetId() != usersId)
                continue;
            XApplyCostEntity* copy = application->Clone();
            copy->SetSizeEvery(candidates.at(index).param->GetSizeEvery());
            copy->SetSizeMonty(candidates.at(index).param->GetSizeMonty());
            copy->SetIsLastExamine(index == candidates.size() - 1);
            inbox.append(copy);
        }
    } else {
        info.SetError();
    }
    qDeleteAll(records);
    qDeleteAll(holders);
    info.SetIsFunResult(ok);
    if (!ok) {
        qDeleteAll(inbox);
        inbox.clear();
    }
    return inbox;
}

QList<XApplyCostEntity*> XApplyCostService::GetAllByItemExamineAndNotPrint(const QString& enterpriseId)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), XQPO_EQUAL, enterpriseId, true));
    query.AppendParam(XQueryParam(QStringLiteral("purchase_print_count"), XQPO_EQUAL, -1, true));
    query.AppendParam(XQueryParam(QStringLiteral("process_status"), XQPO_BIT_SET, XACIE_Pass, true));
    return GetAll(query);
}

} // namespace qav::service::jxc
