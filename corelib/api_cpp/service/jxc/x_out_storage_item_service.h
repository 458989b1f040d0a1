// Service of the stock-out lines.
#pragma once
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_out_storage_item_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XOutStorageItemEntity>;

namespace qav::service::jxc {

// Process-wide service of XOutStorageItemEntity: the issue lines and the issued amounts.
class QAV_CORE_API XOutStorageItemService : public qav::core::XBaseService<qav::entity::jxc::XOutStorageItemEntity>
{
public:
    ~XOutStorageItemService() override;
    static XOutStorageItemService& GetService();

    // Key "os": each line's issue (a copy). Nothing for an empty map; otherwise every line ends in
    // the loaded state.
    void QueryParam(const QList<qav::entity::jxc::XOutStorageItemEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;
    // Per received line, the amount issued on issues in review or passed; none for an empty list.
    QMap<QString, double> GetOutStorageAmoundByInStorageItem(const QList<QVariant>& inStorageItemIds);

private:
    XOutStorageItemService();
};

} // namespace qav::service::jxc
