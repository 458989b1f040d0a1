// The repository singleton of the series (table tb_series).
#pragma once
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::doorwindow {

// Generic SQL of XSeriesEntity; no hand-written queries.
class QAV_CORE_API XSeriesRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XSeriesEntity>
{
public:
    ~XSeriesRepository() override;
    static XSeriesRepository& GetRepository();

private:
    XSeriesRepository();
};

} // namespace qav::repository::doorwindow
