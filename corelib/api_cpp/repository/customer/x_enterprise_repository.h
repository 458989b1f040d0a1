// Repository of the enterprises.
#pragma once
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_enterprise_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::customer::XEnterpriseEntity>;

namespace qav::repository::customer {

// Process-wide repository of XEnterpriseEntity; the generic members serve it.
class QAV_CORE_API XEnterpriseRepository : public qav::core::XBaseRepository<qav::entity::customer::XEnterpriseEntity>
{
public:
    ~XEnterpriseRepository() override;
    static XEnterpriseRepository& GetRepository();

private:
    XEnterpriseRepository();
};

} // namespace qav::repository::customer
