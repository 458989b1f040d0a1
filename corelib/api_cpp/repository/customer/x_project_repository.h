// Repository singleton of XProjectEntity.
#pragma once
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/entity/customer/x_project_entity.h"

namespace qav::repository::customer {

// Generic SQL of XProjectEntity; hand-written queries join later.
class QAV_CORE_API XProjectRepository : public qav::core::XBaseRepository<qav::entity::customer::XProjectEntity>
{
public:
    ~XProjectRepository() override;
    static XProjectRepository& GetRepository();

private:
    XProjectRepository();
};

} // namespace qav::repository::customer
