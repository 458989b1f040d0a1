// The repository singleton of the straight lines (table tb_straight_line).
#pragma once
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_straight_line_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XStraightLineEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XStraightLineEntity; no hand-written queries.
class QAV_CORE_API XStraightLineRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XStraightLineEntity>
{
public:
    ~XStraightLineRepository() override;
    static XStraightLineRepository& GetRepository();

private:
    XStraightLineRepository();
};

} // namespace qav::repository::doorwindow
