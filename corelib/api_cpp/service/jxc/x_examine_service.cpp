// Service of the approval records.
#include "api_cpp/service/jxc/x_examine_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/jxc/x_examine_repository.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::jxc {

using namespace qav::core;
using qav::entity::jxc::XExamineEntity;

namespace {

// Hands each record of the given source types a copy of its document. A record whose document
// is not among those read is flagged and logged; nothing is written. False when the read failed.
template <typename Service>
bool LoadSources(const QList<XExamineEntity*>& records, const QList<XEE_SourceType>& types, Service& service,
                 const QMap<QString, QVariant>& nested, XInfo& info)
{
    // Only the records of the asked types take part; the others keep their source and their flag
    // as they are. The caller names types whose source_id points into the table of this one
    // service, so a single read covers them together.
    QList<XExamineEntity*> concerned;
    for (XExamineEntity* record : records) {
        if (types.contains(record->GetSourceType()))
            concerned.append(record);
    }
    const QList<QVariant> ids = XRelationLoader::GetPropertyValueList(concerned, "source_id");
    // With no ids to ask for, nothing is read and nothing is flagged, which counts as success.
    if (ids.isEmpty())
        return true;
    using C = std::remove_pointer_t<decltype(service.Get(QString()))>;
    XResult<C> result;
    service.GetAll(ids, result);
    // This return comes before the loop below on purpose: after a failed read the list says
    // nothing about which documents exist, so reaching the loop would flag every concerned record
    // as orphaned.
    if (!result.isResult) {
        info.SetError();
        info.SetIsFunResult(false);
        info.Append(result.info);
        return false;
    }
    // The nested relations are loaded on the documents just read, before the loop hands out copies
    // of them, so each document is worked on once however many records name it.
    service.QueryParam(result.list, nested);
    for (XExamineEntity* record : concerned) {
        if (C* found = XRelationLoader::FindById(result.list, record->GetSourceId())) {
            // Each record gets its own clone: two records naming the same document must not share
            // one object, and result.list keeps the one that was read.
            record->SetSourceEntity(found->Clone());
            // Clears a flag left by an earlier load in which the document was not found.
            record->SetIsSourceEntityDel(false);
        } else {
            record->SetIsSourceEntityDel(true);
            X_LOG_WARNING << QStringLiteral("审核记录的单据不存在：") + record->GetId() + QStringLiteral(" (source_id ")
                    + record->GetSourceId() + QStringLiteral(", source_type ") + QString::number(record->GetSourceType())
                    + QLatin1Char(')');
        }
    }
    return true;
}

} // namespace

XExamineService::XExamineService() : XBaseService(qav::repository::jxc::XExamineRepository::GetRepository()) {}
XExamineService::~XExamineService() = default;

XExamineService& XExamineService::GetService()
{
    // Built on the first call and kept until the process ends; the constructor is private, so
    // callers come through here.
    static XExamineService service;
    return service;
}

// The outcome is dropped with the local info. A caller that must tell a failed read from a missing
// relation needs the overload with info.
void XExamineService::QueryParam(const QList<XExamineEntity*>& entities, const QMap<QString, QVariant>& params)
{
    XInfo info;
    QueryParam(entities, params, info);
}

// Each key is handled on its own, and one failed read does not stop the others. The load stands to
// the left of && so that it runs even when ok is already false: after a failed "eac", a good "eis"
// gives true && false, so its documents are attached while the result stays false.
bool XExamineService::QueryParam(const QList<XExamineEntity*>& entities, const QMap<QString, QVariant>& params,
                                 XInfo& info)
{
    // Lives until the function returns, so it spans every setter call below; keep it ahead of
    // them.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    info.SetIsFunResult(true);
    if (entities.isEmpty())
        return true;
    // The same map travels down to the documents, so {"eis", "isi"} yields receipts with their
    // lines. The cost application and order reads get it without "ex". The in-storage service
    // reacts only to "u" and "isi", so it can take the map whole.
    QMap<QString, QVariant> withoutEx = params;
    withoutEx.remove(QStringLiteral("ex"));
    bool ok = true;
    if (params.contains(QStringLiteral("eac")))
        ok = LoadSources(entities, {XEE_ApplyCost, XEE_WriteOff}, XApplyCostService::GetService(), withoutEx, info) && ok;
    if (params.contains(QStringLiteral("eis")))
        ok = LoadSources(entities, {XEE_InStorage}, XInStorageService::GetService(), params, info) && ok;
    if (params.contains(QStringLiteral("eos")))
        ok = LoadSources(entities, {XEE_OutStorage}, XOutStorageService::GetService(), params, info) && ok;
    if (params.contains(QStringLiteral("ejo")))
        ok = LoadSources(entities, {XEE_JxcOrder}, XJxcOrderService::GetService(), withoutEx, info) && ok;
    if (params.contains(QStringLiteral("eu"))) {
        const QList<QVariant> ids = XRelationLoader::GetPropertyValueList(entities, "users_id");
        if (!ids.isEmpty()) {
            auto& users = qav::service::basics::XUsersService::GetService();
            XResult<qav::entity::basics::XUsersEntity> result;
            // The id column has to stay in this list, because FindById below matches the users by
            // it.
            users.GetAllByProperty(ids, {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("phone"),
                                         QStringLiteral("enterprise_id")},
                                   result);
            if (!result.isResult) {
                info.SetError();
                info.Append(result.info);
                // Only ok is set here, as the line at the end passes it on to info.
                ok = false;
            } else {
                for (XExamineEntity* record : entities) {
                    // A user who is not found leaves the record as it was, without a flag or a log
                    // line, unlike a missing document.
                    if (auto* user = XRelationLoader::FindById(result.list, record->GetUsersId()))
                        record->SetUsersEntity(user->Clone());
                }
            }
        }
    }
    info.SetIsFunResult(ok);
    return ok;
}

qint64 XExamineService::GetApprovedSumMoneyByTimeFrameInt64(const QString& enterpriseId, const QString& usersId,
                                                            XEE_SourceType sourceType, const QDateTime& start,
                                                            const QDateTime& end, bool isUseAuth)
{
    XInfo info;
    return GetApprovedSumMoneyByTimeFrameInt64(enterpriseId, usersId, sourceType, start, end, isUseAuth, info);
}

// Works in two reads: first the ids of the applications this approver passed, then the money of
// their lines. A result of 0 can mean no matching record, another source type or a failed read;
// info marks the failed read.
qint64 XExamineService::GetApprovedSumMoneyByTimeFrameInt64(const QString& enterpriseId, const QString& usersId,
                                                            XEE_SourceType sourceType, const QDateTime& start,
                                                            const QDateTime& end, bool isUseAuth, XInfo& info)
{
    info.SetIsFunResult(true);
    // Only cost applications carry money here; nothing needs reading for other kinds.
    if (sourceType != XEE_ApplyCost)
        return 0;
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), XQPO_EQUAL, enterpriseId, true));
    query.AppendParam(XQueryParam(QStringLiteral("users_id"), XQPO_EQUAL, usersId, true));
    query.AppendParam(XQueryParam(QStringLiteral("source_type"), XQPO_EQUAL, sourceType, true));
    query.AppendParam(XQueryParam(QStringLiteral("examine_status"), XQPO_EQUAL, XEE_Pass, true));
    // The frame is half open, so adjoining frames never count a record twice: with 1 March to 1
    // April, one created at exactly 1 April 00:00 falls into the April frame. The time compared is
    // the creation time of the approval record, not that of the application.
    query.AppendParam(XQueryParam(QStringLiteral("createtime"), XQPO_GREATER_EQUAL, start, true));
    query.AppendParam(XQueryParam(QStringLiteral("createtime"), XQPO_LESS, end, true));
    // False does not ask for records without the mark; it leaves the condition out, so both kinds
    // are summed.
    if (isUseAuth)
        query.AppendParam(XQueryParam(QStringLiteral("is_use_auth"), XQPO_EQUAL, true, true));
    const QList<QVariant> sourceIds = FindProperty(query, QStringLiteral("source_id"), info);
    if (!info.GetIsFunResult() || sourceIds.isEmpty())
        return 0;
    XResult<qav::entity::jxc::XApplyCostItemEntity> items;
    // Reads just the amount and the unit price, so these entities are only partly filled and serve
    // for the sum alone.
    XApplyCostItemService::GetService().GetAllByProperty(
        QStringLiteral("apply_cost_id"), sourceIds, {QStringLiteral("amound"), QStringLiteral("money_int64")}, items);
    if (!items.isResult) {
        info.SetError();
        info.SetIsFunResult(false);
        info.Append(items.info);
        return 0;
    }
    // A sum beyond 64 bits counts as 0, never as a wrapped figure.
    qint64 sum = 0;
    return qav::entity::jxc::XApplyCostItemEntity::SumMoney(
               items.list, qav::entity::jxc::XApplyCostItemEntity::LineMoneyOf, sum)
        ? sum
        : 0;
}

bool XExamineService::RemoveBySource(const QString& sourceId, const QList<XEE_SourceType>& sourceTypes, XInfo& info)
{
    QList<QVariant> types;
    // The IN condition takes its values as one list of variants, hence the conversion from the
    // enum list.
    for (XEE_SourceType type : sourceTypes)
        types.append(type);
    XQueryObject query;
    // Both conditions are needed: the id picks the document, and the type keeps records of other
    // kinds out of the delete.
    query.AppendParam(XQueryParam(QStringLiteral("source_id"), XQPO_EQUAL, sourceId, true));
    query.AppendParam(XQueryParam(QStringLiteral("source_type"), XQPO_IN, types, true));
    return Remove(query, false, info);
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XExamineEntity>;
