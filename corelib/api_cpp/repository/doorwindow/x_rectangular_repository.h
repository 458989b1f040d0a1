// The repository singleton of the rectangles (table tb_rectangular).
#pragma once
#include "api_cpp/entity/doorwindow/x_rectangular_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_rectangular_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XRectangularEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XRectangularEntity; no hand-written queries.
class QAV_CORE_API XRectangularRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XRectangularEntity>
{
public:
    ~XRectangularRepository() override;
    static XRectangularRepository& GetRepository();

private:
    XRectangularRepository();
};

} // namespace qav::repository::doorwindow
