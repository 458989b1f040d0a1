// The repository singleton of the window type parameters.
#pragma once
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_window_type_param_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XWindowTypeParamEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XWindowTypeParamEntity.
class QAV_CORE_API XWindowTypeParamRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XWindowTypeParamEntity>
{
public:
    ~XWindowTypeParamRepository() override;
    static XWindowTypeParamRepository& GetRepository();

private:
    XWindowTypeParamRepository();
};

} // namespace qav::repository::doorwindow
