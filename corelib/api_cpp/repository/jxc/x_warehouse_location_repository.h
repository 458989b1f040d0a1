// Repository of the warehouse locations.
#pragma once
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_warehouse_location_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XWarehouseLocationEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XWarehouseLocationEntity; the generic members serve it.
class QAV_CORE_API XWarehouseLocationRepository : public qav::core::XBaseRepository<qav::entity::jxc::XWarehouseLocationEntity>
{
public:
    ~XWarehouseLocationRepository() override;
    static XWarehouseLocationRepository& GetRepository();

private:
    XWarehouseLocationRepository();
};

} // namespace qav::repository::jxc
