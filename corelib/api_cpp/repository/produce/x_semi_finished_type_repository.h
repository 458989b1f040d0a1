// The repository singleton of the semi-finished types (table tb_semi_finished_type).
#pragma once
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_semi_finished_type_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XSemiFinishedTypeEntity>;

namespace qav::repository::produce {

// Generic SQL of XSemiFinishedTypeEntity; no hand-written queries.
class QAV_CORE_API XSemiFinishedTypeRepository : public qav::core::XBaseRepository<qav::entity::produce::XSemiFinishedTypeEntity>
{
public:
    ~XSemiFinishedTypeRepository() override;
    static XSemiFinishedTypeRepository& GetRepository();

private:
    XSemiFinishedTypeRepository();
};

} // namespace qav::repository::produce
