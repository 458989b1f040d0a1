// Building one item of a default print layout through a temporary designer item.
#pragma once
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include <QApplication>
#include <QList>
#include <QPair>
#include <QThread>
#include <QVariant>

namespace qav::ui::print {

typedef QList<QPair<QString, QVariant>> XDefaultPrintProperties;

// Dresses the item entity through a temporary designer item of kind `Item`, stores the resulting
// properties as its JSON text and hands it to the template, which owns it from then on.
template <typename Item>
void AppendDefaultPrintItem(qav::entity::print::XPrintTemplateEntity* printTemplate,
                            qav::entity::print::XPrintWidgetEntity* widget, const XDefaultPrintProperties& properties)
{
    widget->SetPrintTemplateId(printTemplate->GetId());
    Item item(widget, nullptr);
    for (const auto& property : properties)
        item.SetProperty(property.first, property.second);
    widget->SetPropertyText(item.GetProPertyToJsonStr());
    printTemplate->AppendItem(widget);
}

// Designer items are widgets: only the GUI thread of an application with widgets can build them.
inline bool GetCanBuildPrintItems()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance())
        && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace qav::ui::print
