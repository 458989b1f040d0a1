// Repository of the stored settings.
#pragma once
#include "api_cpp/entity/ui/x_ui_config_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_ui_config_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::ui::XUiConfigEntity>;

namespace qav::repository::ui {

// Process-wide repository of XUiConfigEntity; the generic members serve it.
class QAV_CORE_API XUiConfigRepository : public qav::core::XBaseRepository<qav::entity::ui::XUiConfigEntity>
{
public:
    ~XUiConfigRepository() override;
    static XUiConfigRepository& GetRepository();

private:
    XUiConfigRepository();
};

} // namespace qav::repository::ui
