// Repository of the stock-in lines.
#pragma once
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_h/repository/x_base_repository_decl.h"
#include <QDateTime>

namespace qav::core {
class XInfo;
}

// Compiled once, in x_in_storage_item_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XInStorageItemEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XInStorageItemEntity; the generic members serve it.
class QAV_CORE_API XInStorageItemRepository : public qav::core::XBaseRepository<qav::entity::jxc::XInStorageItemEntity>
{
public:
    ~XInStorageItemRepository() override;
    static XInStorageItemRepository& GetRepository();

    // Every query below has a form with `info` that tells a failed statement (function result
    // false, the error text, the repository's SendErrorInfo) from no rows; the result is then empty
    // (0 for the count). The caller owns returned lines and what hangs on them.

    // The lines of stock-in documents in review or passed whose semi-finished key (process drawing
    // id followed by semi-finished item id) is one of `keys`, each once, with their issue lines on
    // stock-out documents in review or passed attached. A line whose issues are all on other
    // documents still comes, without them.
    QList<qav::entity::jxc::XInStorageItemEntity*> GetAllAndOutBySemiFinished(const QList<QVariant>& keys);
    QList<qav::entity::jxc::XInStorageItemEntity*> GetAllAndOutBySemiFinished(const QList<QVariant>& keys,
                                                                             qav::core::XInfo& info);
    // The lines bought for the cost-application lines, of documents in the given states (empty: any).
    QList<qav::entity::jxc::XInStorageItemEntity*> GetAllByApplyCostItemIdAndProcessStatus(
        const QList<QVariant>& applyCostItemIds, const QList<QVariant>& statuses);
    QList<qav::entity::jxc::XInStorageItemEntity*> GetAllByApplyCostItemIdAndProcessStatus(
        const QList<QVariant>& applyCostItemIds, const QList<QVariant>& statuses, qav::core::XInfo& info);
    // Received lines (passed documents) whose cost-application line has one of the materials, each
    // carrying that line; the storage id NULL_STRING stands for every warehouse.
    QList<qav::entity::jxc::XInStorageItemEntity*> GetAllByApplyCostMaterialId(const QList<QVariant>& materialIds,
                                                                              const QString& storageId);
    QList<qav::entity::jxc::XInStorageItemEntity*> GetAllByApplyCostMaterialId(const QList<QVariant>& materialIds,
                                                                              const QString& storageId,
                                                                              qav::core::XInfo& info);
    // Received lines (passed documents) that carry one of the materials themselves.
    QList<qav::entity::jxc::XInStorageItemEntity*> GetAllByOtherMaterialId(const QList<QVariant>& materialIds,
                                                                          const QString& storageId);
    QList<qav::entity::jxc::XInStorageItemEntity*> GetAllByOtherMaterialId(const QList<QVariant>& materialIds,
                                                                          const QString& storageId,
                                                                          qav::core::XInfo& info);
    // The number of the enterprise's received lines that still hold stock: quantity above what
    // stock-out documents in review or passed drew. Empty storage or material and a negative type
    // mean any; the dates count only when both are valid.
    int GetAmoundByExisting(const QString& enterpriseId, const QString& storageId, const QString& materialId, int type,
                            const QDateTime& from, const QDateTime& to);
    int GetAmoundByExisting(const QString& enterpriseId, const QString& storageId, const QString& materialId, int type,
                            const QDateTime& from, const QDateTime& to, qav::core::XInfo& info);
    // The materials in the warehouse on lines of passed, confirmed documents, each once: bought for
    // cost applications (type 0, their line's material) or other goods (type 2).
    QList<QVariant> GetMaterialIdByApplyCost(const QString& storageId);
    QList<QVariant> GetMaterialIdByApplyCost(const QString& storageId, qav::core::XInfo& info);
    QList<QVariant> GetMaterialIdByOther(const QString& storageId);
    QList<QVariant> GetMaterialIdByOther(const QString& storageId, qav::core::XInfo& info);
    // Appends one row of named values per semi-finished line of the warehouse on a passed
    // document: where it comes from (project, batch, drawing, engineering job, instance, window
    // type, code), what it is, "inAmound" received and "outAmound" issued by passed stock-out
    // documents. Issues on other documents count 0 and never drop the line. `rows` is not cleared.
    void StorageManageViewSemiFinishedQuery(const QString& storageId, QList<QMap<QString, QVariant>>& rows);
    bool StorageManageViewSemiFinishedQuery(const QString& storageId, QList<QMap<QString, QVariant>>& rows,
                                            qav::core::XInfo& info);

private:
    XInStorageItemRepository();
};

} // namespace qav::repository::jxc
