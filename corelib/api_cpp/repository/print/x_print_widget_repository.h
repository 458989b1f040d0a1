// Repository singleton of XPrintWidgetEntity.
#pragma once
#include "api_h/repository/x_base_repository_decl.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"

// Compiled once, in x_print_widget_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::print::XPrintWidgetEntity>;

namespace qav::repository::print {

// Generic SQL of XPrintWidgetEntity; hand-written queries join later.
class QAV_CORE_API XPrintWidgetRepository : public qav::core::XBaseRepository<qav::entity::print::XPrintWidgetEntity>
{
public:
    ~XPrintWidgetRepository() override;
    static XPrintWidgetRepository& GetRepository();

private:
    XPrintWidgetRepository();
};

} // namespace qav::repository::print
