// Repository of the records of XWindowTypeDrawEntity.
#pragma once
#include "api_cpp/entity/produce/x_window_type_draw_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_window_type_draw_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XWindowTypeDrawEntity>;

namespace qav::repository::produce {

// Process-wide repository of XWindowTypeDrawEntity; the generic members serve it.
class QAV_CORE_API XWindowTypeDrawRepository : public qav::core::XBaseRepository<qav::entity::produce::XWindowTypeDrawEntity>
{
public:
    ~XWindowTypeDrawRepository() override;
    static XWindowTypeDrawRepository& GetRepository();

private:
    XWindowTypeDrawRepository();
};

} // namespace qav::repository::produce
