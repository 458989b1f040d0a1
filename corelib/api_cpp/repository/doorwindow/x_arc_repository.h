// The repository singleton of the arcs (table tb_arc).
#pragma once
#include "api_cpp/entity/doorwindow/x_arc_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_arc_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XArcEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XArcEntity; no hand-written queries.
class QAV_CORE_API XArcRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XArcEntity>
{
public:
    ~XArcRepository() override;
    static XArcRepository& GetRepository();

private:
    XArcRepository();
};

} // namespace qav::repository::doorwindow
