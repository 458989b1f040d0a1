// Service singleton of XPrintTemplateEntity.
#pragma once
#include "api_h/service/x_base_service_decl.h"
#include "api_cpp/entity/print/x_print_template_entity.h"

// Compiled once, in x_print_template_service.cpp.
extern template class qav::core::XBaseService<qav::entity::print::XPrintTemplateEntity>;

namespace qav::service::print {

// Process-wide typed facade of XPrintTemplateEntity over its repository.
class QAV_CORE_API XPrintTemplateService : public qav::core::XBaseService<qav::entity::print::XPrintTemplateEntity>
{
public:
    ~XPrintTemplateService() override;
    static XPrintTemplateService& GetService();

    // Key "pw": each template's widgets (one statement), oldest first, loaded further with the same keys.
    void QueryParam(const QList<qav::entity::print::XPrintTemplateEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XPrintTemplateService();
};

} // namespace qav::service::print
