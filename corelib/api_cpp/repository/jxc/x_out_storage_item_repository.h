// Repository of the stock-out lines.
#pragma once
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_h/repository/x_base_repository_decl.h"
#include <QMap>

namespace qav::core {
class XInfo;
}

// Compiled once, in x_out_storage_item_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XOutStorageItemEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XOutStorageItemEntity; the generic members serve it.
class QAV_CORE_API XOutStorageItemRepository : public qav::core::XBaseRepository<qav::entity::jxc::XOutStorageItemEntity>
{
public:
    ~XOutStorageItemRepository() override;
    static XOutStorageItemRepository& GetRepository();

    // The issue lines drawn from the given stock-in lines, of stock-out documents in the given
    // states (empty: any), in row order; the caller owns them. The form with `info` tells a failure.
    QList<qav::entity::jxc::XOutStorageItemEntity*> GetAllByInStorageItemIdAndProcessStatus(
        const QList<QVariant>& inStorageItemIds, const QList<QVariant>& statuses);
    QList<qav::entity::jxc::XOutStorageItemEntity*> GetAllByInStorageItemIdAndProcessStatus(
        const QList<QVariant>& inStorageItemIds, const QList<QVariant>& statuses, qav::core::XInfo& info);
    // Per stock-in line, the summed amount of its issue lines on stock-out documents in review or
    // passed (status 1 or 3); a line without such issues has no entry. An empty list without a
    // statement. The form with `info` tells a failed read from no issues.
    QMap<QString, double> GetOutStorageAmoundByInStorageItem(const QList<QVariant>& inStorageItemIds);
    QMap<QString, double> GetOutStorageAmoundByInStorageItem(const QList<QVariant>& inStorageItemIds,
                                                             qav::core::XInfo& info);

private:
    XOutStorageItemRepository();
};

} // namespace qav::repository::jxc
