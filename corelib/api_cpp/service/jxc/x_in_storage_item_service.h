// Service of the stock-in lines.
#pragma once
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <QDateTime>

// Compiled once, in x_in_storage_item_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XInStorageItemEntity>;

namespace qav::service::jxc {

// Process-wide service of XInStorageItemEntity: stock queries over the received lines.
class QAV_CORE_API XInStorageItemService : public qav::core::XBaseService<qav::entity::jxc::XInStorageItemEntity>
{
public:
    ~XInStorageItemService() override;
    static XInStorageItemService& GetService();

    // Key "aci": each line's cost-application line (a copy). Nothing for an empty map; otherwise
    // every line ends in the loaded state.
    void QueryParam(const QList<qav::entity::jxc::XInStorageItemEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;
    // Reads what has moved through each batch (issues with their documents, returns and exchanges
    // with theirs, till sales with their orders), so that its remaining can be worked out. Copies of
    // one batch (each line naming a batch holds its own) are read once, the others get copies.
    void LoadMovements(const QList<qav::entity::jxc::XInStorageItemEntity*>& batches);
    // Received semi-finished lines (key: drawing id followed by semi-finished id) with their
    // counted issue lines; none for an empty key list.
    QList<qav::entity::jxc::XInStorageItemEntity*> GetAllAndOutBySemiFinished(const QList<QVariant>& keys);
    // Received lines of those cost-application lines, on receipts in one of `statuses` (empty: any).
    QList<qav::entity::jxc::XInStorageItemEntity*> GetAllByApplyCostItemIdAndProcessStatus(
        const QList<QVariant>& applyCostItemIds, const QList<QVariant>& statuses);
    // Passed lines whose cost-application line is of one of the materials, in the warehouse (the
    // null marker: any), each holding its cost-application line.
    QList<qav::entity::jxc::XInStorageItemEntity*> GetAllByApplyCostMaterialId(const QList<QVariant>& materialIds,
                                                                              const QString& storageId);
    // Passed lines of the materials by their own material, in the warehouse (the null marker: any).
    QList<qav::entity::jxc::XInStorageItemEntity*> GetAllByOtherMaterialId(const QList<QVariant>& materialIds,
                                                                          const QString& storageId);
    // The number of received lines that still hold stock (0 when the read failed).
    int GetAmoundByExisting(const QString& enterpriseId, const QString& storageId, const QString& materialId, int type,
                            const QDateTime& start, const QDateTime& end);
    // The materials stocked in the warehouse, each once: those of cost-application lines first.
    QList<QVariant> GetMaterialId(const QString& storageId);
    // Appends the semi-finished stock of the warehouse to `rows`, one map per received line.
    void StorageManageViewSemiFinishedQuery(const QString& storageId, QList<QMap<QString, QVariant>>& rows);

private:
    XInStorageItemService();
};

} // namespace qav::service::jxc
