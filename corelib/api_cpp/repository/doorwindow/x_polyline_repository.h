// The repository singleton of the polyline records (table tb_polyline).
#pragma once
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_polyline_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XPolylineEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XPolylineEntity; no hand-written queries.
class QAV_CORE_API XPolylineRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XPolylineEntity>
{
public:
    ~XPolylineRepository() override;
    static XPolylineRepository& GetRepository();

private:
    XPolylineRepository();
};

} // namespace qav::repository::doorwindow
