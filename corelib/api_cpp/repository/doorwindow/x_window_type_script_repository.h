// The repository singleton of the window-type scripts.
#pragma once
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_window_type_script_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XWindowTypeScriptEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XWindowTypeScriptEntity (table tb_window_type_script).
class QAV_CORE_API XWindowTypeScriptRepository
    : public qav::core::XBaseRepository<qav::entity::doorwindow::XWindowTypeScriptEntity>
{
public:
    ~XWindowTypeScriptRepository() override;
    static XWindowTypeScriptRepository& GetRepository();

private:
    XWindowTypeScriptRepository();
};

} // namespace qav::repository::doorwindow
