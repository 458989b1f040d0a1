// Service of the records of XStorageEntity.
#pragma once
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_storage_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XStorageEntity>;

namespace qav::service::jxc {

// Process-wide service of XStorageEntity; so far its generic finders and writes.
class QAV_CORE_API XStorageService : public qav::core::XBaseService<qav::entity::jxc::XStorageEntity>
{
public:
    ~XStorageService() override;
    static XStorageService& GetService();
    // Relations named in `params`: "c" loads each warehouse's classification, "ss" its shelves, "swl" its
    // warehouse locations (with the same keys but "wlS"); every warehouse is then set loaded.
    void QueryParam(const QList<qav::entity::jxc::XStorageEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XStorageService();
};

} // namespace qav::service::jxc
