// Service of the warehouse locations.
#pragma once
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XWarehouseLocationEntity; so far its generic finders and writes.
class QAV_CORE_API XWarehouseLocationService : public qav::core::XBaseService<qav::entity::jxc::XWarehouseLocationEntity>
{
public:
    ~XWarehouseLocationService() override;
    static XWarehouseLocationService& GetService();

private:
    XWarehouseLocationService();
};

} // namespace qav::service::jxc
