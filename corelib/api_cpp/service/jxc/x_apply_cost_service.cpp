// Service of the cost applications.
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_jxc_file_repository.h"
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/jxc/x_apply_cost_repository.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_examine_service.h"
#include "api_cpp/service/jxc/x_jxc_file_service.h"
#include <QCoreApplication>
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

// Finds who examines a cost application next, collects the applications waiting for one user, and
// loads relations at once or asynchronously. The choice of the examiner lies with XExamineRouting;
// the methods here supply the privilege codes, the kind of record, the submit time and the
// candidates. The inbox method makes that choice for many applications from rows read in bulk.
// QueryParam fills relations before it returns, while QueryParamByAsyn starts up to three requests
// and counts their answers. Several other finders pass their query on to the repository.
bool IsSet(const QString& id) { return !id.isEmpty() && id != NULL_STRING; }

} // namespace

XApplyCostService::XApplyCostService() : XBaseService(qav::repository::jxc::XApplyCostRepository::GetRepository()) {}
XApplyCostService::~XApplyCostService() = default;

XApplyCostService& XApplyCostService::GetService()
{
    // Created on the first call. The constructor asks just for the repository, so the mutual calls
    // with XApplyCostItemService begin later, inside the methods.
    static XApplyCostService service;
    return service;
}

XUsersEntity* XApplyCostService::GetNextExamineUsers(const QString& excludedUsersId, XApplyCostEntity* entity,
                                                     XInfo& info)
{
    // Has to come before the entity is first used below; a refused document ends here with null.
    if (!XExamineRouting::CheckDocument(entity, info))
        return nullptr;
    const QString engineeringId = entity->GetEngineeringId();
    const QString projectId = entity->GetProjectId();
    // The routing calls the lambda with the privilege holders and expects the candidates back; the
    // return value tells whether they could be worked out. The two ids are captured by reference,
    // which holds as long as the callback runs within this call.
    return XExamineRouting::GetNextUsers(
        excludedUsersId, entity->GetEnterpriseId(), entity->GetId(), {809, 810, 811}, XEE_ApplyCost,
        XExamineRouting::XRR_DECIDED, entity->GetSubmitTime(),
        [&](const QList<XUsersEntity*>& holders, QList<XExamineCandidate>& candidates, XInfo& readInfo) {
            // Owns the job while the candidates are worked out, and stays null for an application
            // without one.
            std::unique_ptr<XEngineeringEntity> job;
            if (IsSet(engineeringId)) {
                XQueryObject query;
                query.AppendParam(XQueryParam(QStringLiteral("id"), XQPO_EQUAL, engineeringId, true));
                XResult<XEngineeringEntity> jobs;
                qav::service::customer::XEngineeringService::GetService().GetAll(query, jobs);
                // A failed read must not pass for an application without a job, since the
                // candidates would then be worked out from incomplete data. Hence the text goes
                // into the report and the callback returns false.
                if (!jobs.isResult) {
                    readInfo.SetError();
                    readInfo.SetIsFunResult(false);
                    readInfo.Append(jobs.info);
                    return false;
                }
                // An id with no stored row leaves `job` null, as if no job had been set. takeFirst
                // removes the pointer from the result, so `job` is left as its holder.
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
    // For callers without a report of their own: the inner call fills this local one, which then
    // goes to Logged together with the result.
    return XExamineRouting::Logged(GetNextExamineUsers(excludedUsersId, entity, info), info);
}

XUsersEntity* XApplyCostService::GetNextWriteOffExamineUsers(const QString& excludedUsersId, XApplyCostEntity* entity,
                                                             XInfo& info)
{
    if (!XExamineRouting::CheckDocument(entity, info))
        return nullptr;
    // Same routing with other inputs: a single privilege code, records of kind XEE_WriteOff and
    // the submit time of the write-off, which keeps this round apart from the examination of the
    // application itself. Job and project play no part, so the callback reads nothing and returns
    // true.
    return XExamineRouting::GetNextUsers(
        excludedUsersId, entity->GetEnterpriseId(), entity->GetId(), {826}, XEE_WriteOff, XExamineRouting::XRR_DECIDED,
        entity->GetWoSubmitTime(),
        [](const QList<XUsersEntity*>& holders, QList<XExamineCandidate>& candidates, XInfo&) {
            candidates = XExamineRouting::GetPriorityCandidates(holders, 826);
            return true;
        },
        info);
}

XUsersEntity* XApplyCostService::GetNextWriteOffExamineUsers(const QString& excludedUsersId, XApplyCostEntity* entity)
{
    XInfo info;
    return XExamineRouting::Logged(GetNextWriteOffExamineUsers(excludedUsersId, entity, info), info);
}

QList<XApplyCostEntity*> XApplyCostService::GetAllEntityBySubmitAndUsers(const QString& enterpriseId,
                                                                         const QString& usersId,
                                                                         const QList<XApplyCostEntity*>& shown,
                                                                         const QList<XPT_TYPE>& types)
{
    XInfo info;
    QList<XApplyCostEntity*> result = GetAllEntityBySubmitAndUsers(enterpriseId, usersId, shown, types, info);
    // On failure the caller just sees an empty list; the reason goes to the log.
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
    // Without holders nobody can be chosen, so the applications are not even read.
    if (!XExamineRouting::LoadHolders(enterpriseId, types, holders, info) || holders.isEmpty())
        return {};
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), XQPO_EQUAL, enterpriseId, true));
    // Compares the whole status and not a single bit, unlike the query for XACIE_Pass at the end.
    query.AppendParam(XQueryParam(QStringLiteral("process_status"), XQPO_EQUAL, XACIE_Submit, true));
    XResult<XApplyCostEntity> applications;
    XResult<XEngineeringEntity> jobs;
    QList<XExamineEntity*> records;
    QList<XApplyCostEntity*> inbox;
    GetAll(query, applications);
    // `ok` carries a failure forward: the later reads are skipped, the text goes into `info`, and
    // the method still reaches the shared cleanup at its end.
    bool ok = applications.isResult;
    if (!ok)
        info.Append(applications.info);
    const QList<QVariant> engineeringIds = XRelationLoader::GetPropertyValueList(applications.list, "engineering_id");
    // The jobs of the whole batch are read together. An empty id list means that no application
    // has a job, which is no failure, so `ok` stays true.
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
        // The grouped lists borrow their pointers; `records` remains the owner and is freed after
        // the loop.
        QHash<QString, QList<XExamineEntity*>> recordsOf;
        for (XExamineEntity* record : records)
            recordsOf[record->GetSourceId()].append(record);
        // Holds the ids the caller already has on display, so these applications are left out of
        // the result. Null entries in `shown` are tolerated.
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
            // Job 7 and project 3 give "7|3", no job gives "|3". The separator keeps job 1 with
            // project 23 apart from job 12 with project 3.
            const QString key = (job ? job->GetId() : QString()) + QLatin1Char('|') + application->GetProjectId();
            auto found = candidatesOf.find(key);
            if (found == candidatesOf.end())
                found = candidatesOf.insert(key,
                                            XExamineRouting::GetCostCandidates(holders, job, application->GetProjectId()));
            // Refers into the hash, so it is good for this pass of the loop; a later insert may
            // move the entry.
            const QList<XExamineCandidate>& candidates = found.value();
            // An application without records yet is passed an empty list, as value() returns a
            // default for a missing key.
            const int index = XExamineRouting::Choose(candidates, NULL_STRING, recordsOf.value(application->GetId()),
                                                      application->GetId(), XExamineRouting::XRR_DECIDED,
                                                      application->GetSubmitTime());
            // The sign is tested first, as a negative index must not reach at(). Being among the
            // candidates is not enough: the user has to be the one whose turn it is.
            if (index < 0 || candidates.at(index).user->GetId() != usersId)
                continue;
            // The caller receives a copy, because `applications` is local and ends with this
            // method.
            XApplyCostEntity* copy = application->Clone();
            // These two values come from the privilege parameter of the chosen candidate, so they
            // describe this user's step and not the stored application.
            copy->SetSizeEvery(candidates.at(index).param->GetSizeEvery());
            copy->SetSizeMonty(candidates.at(index).param->GetSizeMonty());
            // True when nobody follows in the list: with three candidates, index 2 is the last
            // step, while 0 and 1 are not.
            copy->SetIsLastExamine(index == candidates.size() - 1);
            inbox.append(copy);
        }
    } else {
        info.SetError();
    }
    // Freed after the loop, because the candidates point to holders and the grouped lists to
    // records. Success and failure both pass through here.
    qDeleteAll(records);
    qDeleteAll(holders);
    // Written for success too, so the flag reflects these reads in either case.
    info.SetIsFunResult(ok);
    if (!ok) {
        qDeleteAll(inbox);
        inbox.clear();
    }
    return inbox;
}

void XApplyCostService::QueryParam(const QList<XApplyCostEntity*>& entities, const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using qav::entity::jxc::XApplyCostItemEntity;
    if (entities.isEmpty())
        return;
    const QList<QVariant> ids = XRelationLoader::GetPropertyValueList(entities, "id");
    if (params.contains(QStringLiteral("u"))) {
        // Both user columns are resolved in one call. The callback's `column` is the position in
        // the list: 0 for apply_users_id, 1 for wo_users_id.
        qav::service::basics::XUsersService::GetService().AttachNamedUsers(
            entities, {"apply_users_id", "wo_users_id"}, [](XApplyCostEntity* application, int column, XUsersEntity* user) {
                column == 0 ? application->SetApplyUsersEntity(user) : application->SetWoUsersEntity(user);
            });
    }
    if (params.contains(QStringLiteral("aci"))) {
        // Counterpart of the trimming in XApplyCostItemService: the lines may load their other
        // relations, but not the application they are being loaded into.
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("ac"));
        // Fetched by descending number: each application receives its items in the reverse of
        // that order, ascending by number.
        XQueryObject query;
        query.GetQueryProjections().SetOrder(QStringLiteral("number")).SetDesc(true);
        XRelationLoader::LoadToMany(entities, XApplyCostItemService::GetService(), QStringLiteral("apply_cost_id"), nested,
                                    [](XApplyCostEntity* application, const QList<XApplyCostItemEntity*>& items) {
                                        // Replaces the held items in one step: appending one by one
                                        // checks each against all before it.
                                        application->SetItemList(items);
                                    },
                                    query);
    }
    if (params.contains(QStringLiteral("ex"))) {
        XQueryObject query;
        // Newest first, because rows reach the application in reverse, as with the lines above;
        // the records end up oldest first.
        query.GetQueryProjections().SetOrder(QStringLiteral("createtime")).SetDesc(true);
        XRelationLoader::LoadToMany(entities, XExamineService::GetService(), QStringLiteral("source_id"),
                                    XBeanTool::InitLoadMap({QStringLiteral("eu")}),
                                    [](XApplyCostEntity* application, const QList<XExamineEntity*>& records) {
                                        // Emptied first, so that loading the relation a second
                                        // time does not double the records.
                                        application->RemoveAllExamine();
                                        for (XExamineEntity* record : records)
                                            application->AppendExamine(record);
                                    },
                                    query);
    }
    if (params.contains(QStringLiteral("p")))
        XRelationLoader::LoadToOne(entities, qav::service::customer::XProjectService::GetService(), "project_id", params,
                                   [](XApplyCostEntity* application, qav::entity::customer::XProjectEntity* project) {
                                       application->SetProjectEntity(project);
                                   });
    if (params.contains(QStringLiteral("e")))
        XRelationLoader::LoadToOne(entities, qav::service::customer::XEngineeringService::GetService(), "engineering_id",
                                   params, [](XApplyCostEntity* application, XEngineeringEntity* job) {
                                       application->SetEngineeringEntity(job);
                                   });
    // The files are counted by one grouped query and not loaded. The test on `ids` keeps an empty
    // IN list out of it.
    if (params.contains(QStringLiteral("fs")) && !ids.isEmpty()) {
        XQueryObject query;
        query.AppendParam(XQueryParam(QStringLiteral("source_type"), XQPO_EQUAL, 0, true));
        query.AppendParam(XQueryParam(QStringLiteral("source_id"), XQPO_IN, ids, true));
        const QMap<QString, int> counts = XJxcFileService::GetService().FindNumByGroup(query, QStringLiteral("source_id"));
        // An application without files has no group in the answer. If the counts hold just 2 for
        // A, then A gets 2 and B gets the default 0, which also replaces an older number.
        for (XApplyCostEntity* application : entities)
            application->SetVouchersNum(counts.value(application->GetId(), 0));
    }
}

void XApplyCostService::QueryParamByAsyn(const QList<XApplyCostEntity*>& entities, const QList<QString>& keys,
                                         std::function<void()> done)
{
    // The service serves as the context; being a function-local static, it lives until the program
    // ends.
    QueryParamByAsyn(this, entities, keys, std::move(done));
}

void XApplyCostService::QueryParamByAsyn(QObject* context, const QList<XApplyCostEntity*>& entities,
                                         const QList<QString>& keys, std::function<void()> done)
{
    using qav::entity::customer::XProjectEntity;
    using qav::entity::jxc::XApplyCostItemEntity;
    // Here `done` is called before this method returns, so a caller must be ready for it at once.
    if (entities.isEmpty() || keys.isEmpty() || !context) {
        if (done)
            done();
        return;
    }
    X_LOG_DEBUG << QStringLiteral("XApplyCostView 8");
    const QList<QVariant> ids = XRelationLoader::GetPropertyValueList(entities, "id");
    const QList<QVariant> jobIds = XRelationLoader::GetPropertyValueList(entities, "engineering_id");
    const QList<QVariant> projectIds = XRelationLoader::GetPropertyValueList(entities, "project_id");
    // A key counts only when there are ids to ask for. The counter is the sum of these three
    // flags, so the flags must also decide which requests are started below; a mismatch would run
    // `done` too early or not at all.
    const bool items = keys.contains(QStringLiteral("applyCostItem")) && !ids.isEmpty();
    const bool jobs = keys.contains(QStringLiteral("engineering")) && !jobIds.isEmpty();
    const bool projects = keys.contains(QStringLiteral("project")) && !projectIds.isEmpty();
    // Shared by the callbacks, not kept on the caller's stack: the last answer calls `done`.
    auto pending = std::make_shared<int>(int(items) + int(jobs) + int(projects));
    // Without a request there is no answer that could call `done`. This happens, for example, when
    // "project" is asked for and no application has a project.
    if (*pending == 0) {
        if (done)
            done();
        return;
    }
    // The copies of this lambda share one counter. With lines and jobs requested it starts at 2:
    // the first answer leaves 1, the second reaches 0 and runs `done`. It is a plain int, so the
    // answers have to arrive on one thread.
    auto finish = [pending, done]() {
        if (--*pending == 0 && done)
            done();
    };
    // A failed request counts as answered. `done` therefore still runs, possibly with a relation
    // left unfilled.
    auto failed = [finish](const XInfo&) { finish(); };
    if (items)
        XApplyCostItemService::GetService().GetAllByAsyn(
            context, QStringLiteral("apply_cost_id"), ids,
            [entities, finish](QList<XApplyCostItemEntity*>& fetched) {
                // Lines are handed over and not copied; `left` tracks those that have no owner
                // yet.
                QList<XApplyCostItemEntity*> left = fetched;
                for (XApplyCostEntity* application : entities) {
                    for (XApplyCostItemEntity* item : fetched) {
                        // The id is compared first, so removeOne runs just for a match. A line
                        // already given away is no longer in `left`, fails the test and cannot end
                        // up in two applications.
                        if (item->GetApplyCostId() == application->GetId() && left.removeOne(item))
                            application->AppendItem(item);
                    }
                }
                // Deletes the lines that matched no application. Clearing `fetched` afterwards
                // drops the pointers that are now owned elsewhere or deleted.
                qDeleteAll(left);
                fetched.clear();
                finish();
            },
            failed);
    // One job or project may belong to several applications, so a match gets a clone and the
    // fetched originals are deleted: two applications of job 7 receive two clones. The lambda
    // copies the list but not the applications in it, so they must stay alive until the last
    // answer.
    auto handOut = [entities, finish](auto& fetched, const char* key, auto set) {
        for (XApplyCostEntity* application : entities) {
            for (auto* found : fetched) {
                // Reading the column by name as a Qt property lets the same lambda serve jobs and
                // projects.
                if (found->GetId() == application->property(key).toString())
                    set(application, found->Clone());
            }
        }
        qDeleteAll(fetched);
        fetched.clear();
        // Counted after the relations are set, so `done` finds them in place.
        finish();
    };
    if (jobs)
        qav::service::customer::XEngineeringService::GetService().GetAllByAsyn(
            context, jobIds,
            [handOut](QList<XEngineeringEntity*>& fetched) {
                handOut(fetched, "engineering_id",
                        [](XApplyCostEntity* application, XEngineeringEntity* job) { application->SetEngineeringEntity(job); });
            },
            failed);
    if (projects)
        qav::service::customer::XProjectService::GetService().GetAllByAsyn(
            context, projectIds,
            [handOut](QList<XProjectEntity*>& fetched) {
                handOut(fetched, "project_id",
                        [](XApplyCostEntity* application, XProjectEntity* project) { application->SetProjectEntity(project); });
            },
            failed);
}

QList<XApplyCostEntity*> XApplyCostService::GetAllByItem(const QList<QVariant>& itemIds)
{
    // No id can match nothing, so the repository is not asked.
    if (itemIds.isEmpty())
        return {};
    return qav::repository::jxc::XApplyCostRepository::GetRepository().GetAllByItem(itemIds);
}

QList<XApplyCostEntity*> XApplyCostService::GetAllByWriteOff(const QString& enterpriseId, const QString& usersId)
{
    return qav::repository::jxc::XApplyCostRepository::GetRepository().GetAllByWriteOff(enterpriseId, usersId);
}

QList<XApplyCostEntity*> XApplyCostService::GetAllByWriteOffAndPaymentExamine(const QString& enterpriseId,
                                                                              const QString& usersId,
                                                                              XACIE_ProcessStatus status,
                                                                              const QList<XApplyCostEntity*>& shown)
{
    QList<XApplyCostEntity*> found =
        qav::repository::jxc::XApplyCostRepository::GetRepository().GetAllByWriteOffAndPaymentExamine(enterpriseId,
                                                                                                      usersId, status);
    QSet<QString> shownIds;
    for (const XApplyCostEntity* entity : shown) {
        if (entity)
            shownIds.insert(entity->GetId());
    }
    QList<XApplyCostEntity*> result;
    for (XApplyCostEntity* application : found) {
        // Clones go to the caller and the whole of `found` is deleted below, so rows left out and
        // rows returned need no separate cleanup.
        if (!shownIds.contains(application->GetId()))
            result.append(application->Clone());
    }
    qDeleteAll(found);
    return result;
}

QList<bool> XApplyCostService::GetIsInStorage(const QList<XApplyCostEntity*>& entities)
{
    return qav::repository::jxc::XApplyCostRepository::GetRepository().GetIsInStorage(entities);
}

QMap<QString, qint64> XApplyCostService::GetUsePettyCashMonth64ByUsers(const QString& enterpriseId)
{
    return qav::repository::jxc::XApplyCostRepository::GetRepository().GetUsePettyCashMonth64ByUsers(enterpriseId);
}

QList<XApplyCostEntity*> XApplyCostService::GetAllByItemExamineAndNotPrint(const QString& enterpriseId)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), XQPO_EQUAL, enterpriseId, true));
    query.AppendParam(XQueryParam(QStringLiteral("purchase_print_count"), XQPO_EQUAL, -1, true));
    // A bit test: an application still matches when its status carries further bits beside
    // XACIE_Pass, which an equality test would leave out.
    query.AppendParam(XQueryParam(QStringLiteral("process_status"), XQPO_BIT_SET, XACIE_Pass, true));
    return GetAll(query);
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XApplyCostEntity>;
