// The repository singleton of XProjectUnitPriceEntity.
#pragma once
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_project_unit_price_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XProjectUnitPriceEntity>;

namespace qav::repository::produce {

// Generic SQL of XProjectUnitPriceEntity.
class QAV_CORE_API XProjectUnitPriceRepository : public qav::core::XBaseRepository<qav::entity::produce::XProjectUnitPriceEntity>
{
public:
    ~XProjectUnitPriceRepository() override;
    static XProjectUnitPriceRepository& GetRepository();

private:
    XProjectUnitPriceRepository();
};

} // namespace qav::repository::produce
