// Repository singleton of XEngineeringEntity.
#pragma once
#include "api_h/repository/x_base_repository_decl.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"

// Compiled once, in x_engineering_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::customer::XEngineeringEntity>;

namespace qav::repository::customer {

// Generic SQL of XEngineeringEntity; hand-written queries join later.
class QAV_CORE_API XEngineeringRepository : public qav::core::XBaseRepository<qav::entity::customer::XEngineeringEntity>
{
public:
    ~XEngineeringRepository() override;
    static XEngineeringRepository& GetRepository();

private:
    XEngineeringRepository();
};

} // namespace qav::repository::customer
