// Service of the approval records.
#pragma once
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <QDateTime>

// Compiled once, in x_examine_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XExamineEntity>;

namespace qav::service::jxc {

// Process-wide service of XExamineEntity: loads the records' documents and approvers, and sums
// what an approver passed in a time frame. It only reads: a record whose document is gone is
// reported, never deleted here (records go with their document's own delete).
class QAV_CORE_API XExamineService : public qav::core::XBaseService<qav::entity::jxc::XExamineEntity>
{
public:
    ~XExamineService() override;
    static XExamineService& GetService();

    // Keys: "eac" the cost application of records of source type 0 or 4, "eis" the in-storage
    // document (type 2), "eos" the out-storage document (type 3), "ejo" the purchase order
    // (type 1), "eu" the approver (id, name, phone and enterprise only). A record whose document
    // was asked for and not found keeps no source, is flagged (GetIsSourceEntityDel) and logged.
    void QueryParam(const QList<qav::entity::jxc::XExamineEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;
    // The same; false with the database's text in `info` when a read failed. A failed document
    // read flags nothing: a record is orphaned only when its document is known to be missing.
    bool QueryParam(const QList<qav::entity::jxc::XExamineEntity*>& entities, const QMap<QString, QVariant>& params,
                    qav::core::XInfo& info);

    // The money (amount × unit price, in hundredths) of the cost applications the approver passed
    // in [start, end), optionally only those passed on their own authority. Source types other
    // than cost applications carry no money here: 0.
    qint64 GetApprovedSumMoneyByTimeFrameInt64(const QString& enterpriseId, const QString& usersId,
                                               qav::core::XEE_SourceType sourceType, const QDateTime& start,
                                               const QDateTime& end, bool isUseAuth);
    // The same; false in `info` (and 0) when a read failed, so that a limit check can refuse
    // instead of taking an unread month for an empty one.
    qint64 GetApprovedSumMoneyByTimeFrameInt64(const QString& enterpriseId, const QString& usersId,
                                               qav::core::XEE_SourceType sourceType, const QDateTime& start,
                                               const QDateTime& end, bool isUseAuth, qav::core::XInfo& info);

    // Deletes the approval records of one document (of the given source types); called by the
    // document's own delete inside its transaction. The database's outcome.
    bool RemoveBySource(const QString& sourceId, const QList<qav::core::XEE_SourceType>& sourceTypes,
                        qav::core::XInfo& info);

private:
    XExamineService();
};

} // namespace qav::service::jxc
