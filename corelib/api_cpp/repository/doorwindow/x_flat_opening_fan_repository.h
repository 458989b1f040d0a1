// The repository singleton of the flat opening sashes (table tb_flat_opening_fan).
#pragma once
#include "api_cpp/entity/doorwindow/x_flat_opening_fan_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_flat_opening_fan_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XFlatOpeningFanEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XFlatOpeningFanEntity; no hand-written queries.
class QAV_CORE_API XFlatOpeningFanRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XFlatOpeningFanEntity>
{
public:
    ~XFlatOpeningFanRepository() override;
    static XFlatOpeningFanRepository& GetRepository();

private:
    XFlatOpeningFanRepository();
};

} // namespace qav::repository::doorwindow
