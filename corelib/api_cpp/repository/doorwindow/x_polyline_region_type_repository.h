// The repository singleton of the region types (table tb_polyline_region_type).
#pragma once
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_polyline_region_type_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XPolylineRegionTypeEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XPolylineRegionTypeEntity; no hand-written queries.
class QAV_CORE_API XPolylineRegionTypeRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XPolylineRegionTypeEntity>
{
public:
    ~XPolylineRegionTypeRepository() override;
    static XPolylineRegionTypeRepository& GetRepository();

private:
    XPolylineRegionTypeRepository();
};

} // namespace qav::repository::doorwindow
