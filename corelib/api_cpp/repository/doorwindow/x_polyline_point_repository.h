// The repository singleton of the polyline point records (table tb_polyline_point).
#pragma once
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_polyline_point_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XPolylinePointEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XPolylinePointEntity; no hand-written queries.
class QAV_CORE_API XPolylinePointRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XPolylinePointEntity>
{
public:
    ~XPolylinePointRepository() override;
    static XPolylinePointRepository& GetRepository();

private:
    XPolylinePointRepository();
};

} // namespace qav::repository::doorwindow
