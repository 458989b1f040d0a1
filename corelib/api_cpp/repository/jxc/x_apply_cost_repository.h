// Repository of the cost applications.
#pragma once
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_h/repository/x_base_repository_decl.h"
#include <QMap>

namespace qav::core {
class XInfo;
}

// Compiled once, in x_apply_cost_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XApplyCostEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XApplyCostEntity; the generic members serve it.
class QAV_CORE_API XApplyCostRepository : public qav::core::XBaseRepository<qav::entity::jxc::XApplyCostEntity>
{
public:
    ~XApplyCostRepository() override;
    static XApplyCostRepository& GetRepository();

    // The applications of the given lines, each once at the place of its first line; the caller
    // owns them. An empty list without a statement; the form with `info` tells a failed read.
    QList<qav::entity::jxc::XApplyCostEntity*> GetAllByItem(const QList<QVariant>& itemIds);
    QList<qav::entity::jxc::XApplyCostEntity*> GetAllByItem(const QList<QVariant>& itemIds, qav::core::XInfo& info);
    // The user's applications to write off (status flag 16 or 64) whose every line is ready: without
    // material, or received on passed stock-in documents at least to its quantity; each once with
    // its lines. The caller owns them. The form with `info` tells a failed read from none.
    QList<qav::entity::jxc::XApplyCostEntity*> GetAllByWriteOff(const QString& enterpriseId, const QString& usersId);
    QList<qav::entity::jxc::XApplyCostEntity*> GetAllByWriteOff(const QString& enterpriseId, const QString& usersId,
                                                               qav::core::XInfo& info);
    // Per application of the enterprise to write off, the number of its ready lines (see above).
    QMap<QString, int> GetWriteOffItemCount(const QString& enterpriseId, qav::core::XInfo& info);
    // The enterprise's applications in the stored status `status` on which the user has no
    // write-off approval record (source type 4), each once; the caller owns them.
    QList<qav::entity::jxc::XApplyCostEntity*> GetAllByWriteOffAndPaymentExamine(const QString& enterpriseId,
                                                                                const QString& usersId, int status);
    QList<qav::entity::jxc::XApplyCostEntity*> GetAllByWriteOffAndPaymentExamine(const QString& enterpriseId,
                                                                                const QString& usersId, int status,
                                                                                qav::core::XInfo& info);
    // One verdict per given application, in the given order: false while it is new, submitted or
    // rejected (status 1, 2 or flag 8), or while one of its lines with a material has received on
    // passed stock-in documents (status 3) less than its quantity; true otherwise, also for an
    // application without stored lines. An empty list without a statement. A failed read gives one
    // false per application; the form with `info` also tells it (function result false).
    QList<bool> GetIsInStorage(const QList<qav::entity::jxc::XApplyCostEntity*>& applications);
    QList<bool> GetIsInStorage(const QList<qav::entity::jxc::XApplyCostEntity*>& applications,
                               qav::core::XInfo& info);

    // Per write-off user, the write-off money (64-bit integer, unscaled) of the enterprise's
    // petty-cash applications spent personally whose write-off is approved (status flag 128); an
    // application without lines adds 0. The form with `info` tells a failed read from none.
    QMap<QString, qint64> GetUsePettyCashMonth64ByUsers(const QString& enterpriseId);
    QMap<QString, qint64> GetUsePettyCashMonth64ByUsers(const QString& enterpriseId, qav::core::XInfo& info);

private:
    XApplyCostRepository();
};

} // namespace qav::repository::jxc
