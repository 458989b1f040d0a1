// The repository singleton of the series (table tb_series).
#include "api_cpp/repository/doorwindow/x_series_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XSeriesEntity)

namespace qav::repository::doorwindow {

XSeriesRepository::XSeriesRepository() = default;
XSeriesRepository::~XSeriesRepository() = default;

XSeriesRepository& XSeriesRepository::GetRepository()
{
    static XSeriesRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow
