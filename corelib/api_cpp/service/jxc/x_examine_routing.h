// The approver walk that document routing and the approvers' inboxes share.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_jxc_enums.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/other/x_privileges_type.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_h/service/x_base_service_decl.h"
#include <QHash>
#include <QSet>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace qav::entity::basics {
class XPrivilegesParamEntity;
} // namespace qav::entity::basics
namespace qav::entity::customer {
class XEngineeringEntity;
}

namespace qav::service::jxc {

// One place in the approvers' queue: a holder and the parameter that placed them there (null when
// the holder carries none). Neither is owned.
struct XExamineCandidate
{
    qav::entity::basics::XUsersEntity* user = nullptr;
    qav::entity::basics::XPrivilegesParamEntity* param = nullptr;
};

// Builds the ordered approver candidates of a document and picks the one who is asked now. The
// routing of every document kind and every inbox go through Choose, so the user a document is
// handed to and the user whose inbox shows it are always the same. Reads only; never writes.
class QAV_CORE_API XExamineRouting
{
public:
    // Which approval records keep a candidate from being asked.
    enum XRecordRule
    {
        // A decided record (rejected or passed) does; an open one (new, modify, outdated) does not.
        XRR_DECIDED,
        // Any record does, open or not.
        XRR_ANY
    };

    // Cost applications: the 811 holders for the engineering job, then the 810 holders for its
    // project (the job's, else `projectId`), then the holders of a 809 parameter; each level in
    // priority order. `job` may be null.
    static QList<XExamineCandidate> GetCostCandidates(const QList<qav::entity::basics::XUsersEntity*>& holders,
                                                      const qav::entity::customer::XEngineeringEntity* job,
                                                      const QString& projectId);
    // Every holder with their first parameter of `type` or none, in priority order (write-offs).
    static QList<XExamineCandidate> GetPriorityCandidates(const QList<qav::entity::basics::XUsersEntity*>& holders,
                                                          qav::core::XPT_TYPE type);
    // The holders that carry a parameter of `type`, by the parameter's sort number; equal numbers
    // keep the holders' order (orders and receipts).
    static QList<XExamineCandidate> GetSortCandidates(const QList<qav::entity::basics::XUsersEntity*>& holders,
                                                      qav::core::XPT_TYPE type);
    // Every holder in the given order, without parameters (issues).
    static QList<XExamineCandidate> GetListCandidates(const QList<qav::entity::basics::XUsersEntity*>& holders);

    // Orders by XPrivilegesParamEntity::IsPriorityGT with a stable insertion sort: the comparison
    // treats limits within a tolerance as equal, which is no strict weak ordering, so std::sort
    // may not be used with it; ties keep their order.
    static void SortByPriority(QList<XExamineCandidate>& candidates);

    // The index of the candidate asked now, -1 when nobody is: the first who is not `excludedId`
    // and whose records on the document pass `rule`. `records` are the document's records; only
    // those of `sourceId` created at or after `since` count (an invalid or unset `since` counts
    // all), and of a candidate's counted records the newest decides under XRR_DECIDED.
    static int Choose(const QList<XExamineCandidate>& candidates, const QString& excludedId,
                      const QList<qav::entity::jxc::XExamineEntity*>& records, const QString& sourceId,
                      XRecordRule rule, const QDateTime& since = QDateTime());

    // Builds the ordered candidates from the holders; false (with `info`) when a read it needed failed.
    using XBuild = std::function<bool(const QList<qav::entity::basics::XUsersEntity*>& holders,
                                      QList<XExamineCandidate>& candidates, qav::core::XInfo& info)>;

    // The whole routing of one document: loads the holders of `types` and the document's records of
    // `sourceType`, builds the candidates with `build` and returns a copy (Clone, owned by the
    // caller) of the one asked now, or null. A failed read gives null with false in `info`, never
    // "no approver needed"; everything loaded is deleted before returning.
    static qav::entity::basics::XUsersEntity* GetNextUsers(
        const QString& excludedId, const QString& enterpriseId, const QString& documentId,
        const QList<qav::core::XPT_TYPE>& types, qav::core::XEE_SourceType sourceType, XRecordRule rule,
        const QDateTime& since,
        const XBuild& build,
        qav::core::XInfo& info);

    // The inbox of one approver for a document kind whose candidates do not depend on the document:
    // copies (Clone, owned by the caller) of the enterprise's documents in `status` whose approver
    // asked now is `usersId`, without those in `shown`, in load order. Records made before a
    // document's "submit_time" do not count. A failed read: empty, false in `info`.
    template <typename T>
    static QList<T*> GetInbox(qav::core::XBaseService<T>& service, const QString& enterpriseId, const QString& usersId,
                              const QList<T*>& shown, qav::core::XPT_TYPE type, qav::core::XEE_SourceType sourceType,
                              int status, XRecordRule rule, const XBuild& build, qav::core::XInfo& info);

    // Refuses a missing document with false and a message in `info`: routing without a document
    // must not read as "no approver needed".
    static bool CheckDocument(const qav::core::XBaseEntity* entity, qav::core::XInfo& info);
    // The build of documents whose approvers are the holders ordered by their parameter of `type`.
    static XBuild SortBuild(qav::core::XPT_TYPE type);
    // The build of documents whose approvers are every holder in the given order.
    static XBuild ListBuild();
    // Hands the routing result on, logging a failed routing (the forms without an XInfo).
    static qav::entity::basics::XUsersEntity* Logged(qav::entity::basics::XUsersEntity* user,
                                                     const qav::core::XInfo& info);
    // Hands the inbox on, logging a failed read (the forms without an XInfo).
    template <typename T>
    static QList<T*> LoggedInbox(const QList<T*>& inbox, const qav::core::XInfo& info)
    {
        if (!info.GetIsFunResult())
            X_LOG_WARNING << QStringLiteral("查询待审核单据失败：") + info.GetInfo();
        return inbox;
    }

    // The holders of `types` in the enterprise with their grants and parameters (the caller owns
    // them); false with the database's text in `info` when a read failed.
    static bool LoadHolders(const QString& enterpriseId, const QList<qav::core::XPT_TYPE>& types,
                            QList<qav::entity::basics::XUsersEntity*>& holders, qav::core::XInfo& info);
    // The approval records of the documents, newest first (the caller owns them); false with the
    // database's text in `info` when the read failed. No documents: true without a query.
    static bool LoadRecords(qav::core::XEE_SourceType sourceType, const QList<QVariant>& sourceIds,
                            QList<qav::entity::jxc::XExamineEntity*>& records, qav::core::XInfo& info);
};

template <typename T>
QList<T*> XExamineRouting::GetInbox(qav::core::XBaseService<T>& service, const QString& enterpriseId,
                                    const QString& usersId, const QList<T*>& shown, qav::core::XPT_TYPE type,
                                    qav::core::XEE_SourceType sourceType, int status, XRecordRule rule,
                                    const XBuild& build, qav::core::XInfo& info)
{
    using namespace qav::core;
    QList<qav::entity::basics::XUsersEntity*> holders;
    if (!LoadHolders(enterpriseId, {type}, holders, info) || holders.isEmpty())
        return {};
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), XQPO_EQUAL, enterpriseId, true));
    query.AppendParam(XQueryParam(QStringLiteral("process_status"), XQPO_EQUAL, status, true));
    XResult<T> documents;
    service.GetAll(query, documents);
    QList<qav::entity::jxc::XExamineEntity*> records;
    QList<XExamineCandidate> candidates;
    bool ok = documents.isResult;
    if (!ok) {
        info.SetError();
        info.Append(documents.info);
    }
    ok = ok && LoadRecords(sourceType, XRelationLoader::GetPropertyValueList(documents.list, "id"), records, info);
    ok = ok && build(holders, candidates, info);
    QList<T*> inbox;
    if (ok) {
        QHash<QString, QList<qav::entity::jxc::XExamineEntity*>> recordsOf;
        for (auto* record : records)
            recordsOf[record->GetSourceId()].append(record);
        QSet<QString> shownIds;
        for (const T* entity : shown) {
            if (entity)
                shownIds.insert(entity->GetId());
        }
        for (T* document : documents.list) {
            if (shownIds.contains(document->GetId()))
                continue;
            const int index = Choose(candidates, NULL_STRING, recordsOf.value(document->GetId()), document->GetId(), rule,
                                     document->GetSubmitTime());
            if (index >= 0 && candidates.at(index).user->GetId() == usersId)
                inbox.append(document->Clone());
        }
    }
    qDeleteAll(records);
    qDeleteAll(holders);
    info.SetIsFunResult(ok);
    return inbox;
}

} // namespace qav::service::jxc
