// Repository singleton of XPrintTemplateEntity.
#pragma once
#include "api_h/repository/x_base_repository_decl.h"
#include "api_cpp/entity/print/x_print_template_entity.h"

// Compiled once, in x_print_template_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::print::XPrintTemplateEntity>;

namespace qav::repository::print {

// Generic SQL of XPrintTemplateEntity; hand-written queries join later.
class QAV_CORE_API XPrintTemplateRepository : public qav::core::XBaseRepository<qav::entity::print::XPrintTemplateEntity>
{
public:
    ~XPrintTemplateRepository() override;
    static XPrintTemplateRepository& GetRepository();

private:
    XPrintTemplateRepository();
};

} // namespace qav::repository::print
