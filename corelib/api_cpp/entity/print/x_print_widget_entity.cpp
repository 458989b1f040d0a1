// One item placed on a print template.
#include "api_cpp/entity/print/x_print_widget_entity.h"

namespace qav::entity::print {

XPrintWidgetEntity::XPrintWidgetEntity() = default;

XPrintWidgetEntity::XPrintWidgetEntity(const QString& printTemplateId) { SetPrintTemplateId(printTemplateId); }

XPrintWidgetEntity::XPrintWidgetEntity(const QString& propertyName, const QString& propertyTitle, QString content,
                                       int type)
{
    SetPrintTemplateId(qav::core::NULL_STRING);
    SetEntityPropertyName(propertyName);
    SetEntityPropertyTitle(propertyTitle);
    SetContent(content);
    SetType(type);
}

XPrintWidgetEntity::XPrintWidgetEntity(const XPrintWidgetEntity& other)
    : XBaseEntity(other),
      printTemplateId_(other.printTemplateId_),
      entityPropertyName_(other.entityPropertyName_),
      entityPropertyTitle_(other.entityPropertyTitle_),
      content_(other.content_),
      type_(other.type_),
      propertyText_(other.propertyText_)
{
}

XPrintWidgetEntity* XPrintWidgetEntity::Clone() { return new XPrintWidgetEntity(*this); }

XPrintWidgetEntity& XPrintWidgetEntity::SetPrintTemplateId(const QString& value)
{
    SetColumnValue(printTemplateId_, "print_template_id", value);
    return *this;
}

XPrintWidgetEntity& XPrintWidgetEntity::SetEntityPropertyName(const QString& value)
{
    SetColumnValue(entityPropertyName_, "entity_property_name", value);
    return *this;
}

XPrintWidgetEntity& XPrintWidgetEntity::SetEntityPropertyTitle(const QString& value)
{
    SetColumnValue(entityPropertyTitle_, "entity_property_title", value);
    return *this;
}

XPrintWidgetEntity& XPrintWidgetEntity::SetContent(const QString& value)
{
    SetColumnValue(content_, "content", value);
    return *this;
}

XPrintWidgetEntity& XPrintWidgetEntity::SetType(int value)
{
    SetColumnValue(type_, "type", value);
    return *this;
}

XPrintWidgetEntity& XPrintWidgetEntity::SetPropertyText(const QString& value)
{
    SetColumnValue(propertyText_, "property_text", value);
    return *this;
}

} // namespace qav::entity::print
