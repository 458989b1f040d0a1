// Service of the warehouse locations.
#pragma once
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_warehouse_location_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XWarehouseLocationEntity>;

namespace qav::service::jxc {

// Process-wide service of XWarehouseLocationEntity; so far its generic finders and writes.
class QAV_CORE_API XWarehouseLocationService : public qav::core::XBaseService<qav::entity::jxc::XWarehouseLocationEntity>
{
public:
    ~XWarehouseLocationService() override;
    static XWarehouseLocationService& GetService();

    // Relations named in `params` ("wlS" warehouse, "wlSh" shelf, "wlIsi" received line, each loaded
    // with the same keys); every location is set loaded, also with an empty map.
    void QueryParam(const QList<qav::entity::jxc::XWarehouseLocationEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XWarehouseLocationService();
};

} // namespace qav::service::jxc
