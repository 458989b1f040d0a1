// Repository of the alone material selections of door/window instances.
#pragma once
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_alone_material_select_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XAloneMaterialSelectEntity>;

namespace qav::repository::doorwindow {

// Process-wide repository of XAloneMaterialSelectEntity; the generic members serve it.
class QAV_CORE_API XAloneMaterialSelectRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XAloneMaterialSelectEntity>
{
public:
    ~XAloneMaterialSelectRepository() override;
    static XAloneMaterialSelectRepository& GetRepository();

private:
    XAloneMaterialSelectRepository();
};

} // namespace qav::repository::doorwindow
