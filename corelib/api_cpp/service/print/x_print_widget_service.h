// Service singleton of XPrintWidgetEntity.
#pragma once
#include "api_h/service/x_base_service_decl.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"

// Compiled once, in x_print_widget_service.cpp.
extern template class qav::core::XBaseService<qav::entity::print::XPrintWidgetEntity>;

namespace qav::service::print {

// Process-wide typed facade of XPrintWidgetEntity over its repository.
class QAV_CORE_API XPrintWidgetService : public qav::core::XBaseService<qav::entity::print::XPrintWidgetEntity>
{
public:
    ~XPrintWidgetService() override;
    static XPrintWidgetService& GetService();

    // Key "initJson": every widget parses its property text into its JSON object.
    void QueryParam(const QList<qav::entity::print::XPrintWidgetEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XPrintWidgetService();
};

} // namespace qav::service::print
