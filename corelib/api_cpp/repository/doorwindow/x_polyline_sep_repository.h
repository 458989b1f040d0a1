// The repository singleton of the polyline sep records (table tb_polyline_sep).
#pragma once
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_polyline_sep_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XPolylineSepEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XPolylineSepEntity; no hand-written queries.
class QAV_CORE_API XPolylineSepRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XPolylineSepEntity>
{
public:
    ~XPolylineSepRepository() override;
    static XPolylineSepRepository& GetRepository();

private:
    XPolylineSepRepository();
};

} // namespace qav::repository::doorwindow
