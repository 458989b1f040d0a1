// One item placed on a print template.
#pragma once
#include "api_cpp/entity/print/x_print_type.h"
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::print {

// A line, text, table, image table, rectangle, pie chart or image on a template page, bound to a
// property of the printed entity or static; its layout and style are kept as JSON text.
class QAV_CORE_API XPrintWidgetEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString print_template_id READ GetPrintTemplateId WRITE SetPrintTemplateId)
    Q_PROPERTY(QString entity_property_name READ GetEntityPropertyName WRITE SetEntityPropertyName)
    Q_PROPERTY(QString entity_property_title READ GetEntityPropertyTitle WRITE SetEntityPropertyTitle)
    Q_PROPERTY(QString content READ GetContent WRITE SetContent)
    Q_PROPERTY(int type READ GetType WRITE SetType)
    Q_PROPERTY(QString property_text READ GetPropertyText WRITE SetPropertyText)

public:
    XPrintWidgetEntity();
    explicit XPrintWidgetEntity(const QString& printTemplateId);
    // A bound (or, with an empty property name, static) item of the given XPrintWidgetType.
    XPrintWidgetEntity(const QString& propertyName, const QString& propertyTitle, QString content, int type);
    XPrintWidgetEntity(const XPrintWidgetEntity& other);
    XPrintWidgetEntity* Clone() override;

    Q_INVOKABLE const QString& GetPrintTemplateId() const { return printTemplateId_; }
    Q_INVOKABLE XPrintWidgetEntity& SetPrintTemplateId(const QString& value);
    Q_INVOKABLE const QString& GetEntityPropertyName() const { return entityPropertyName_; }
    Q_INVOKABLE XPrintWidgetEntity& SetEntityPropertyName(const QString& value);
    Q_INVOKABLE const QString& GetEntityPropertyTitle() const { return entityPropertyTitle_; }
    Q_INVOKABLE XPrintWidgetEntity& SetEntityPropertyTitle(const QString& value);
    Q_INVOKABLE const QString& GetContent() const { return content_; }
    Q_INVOKABLE XPrintWidgetEntity& SetContent(const QString& value);
    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE XPrintWidgetEntity& SetType(int value);
    Q_INVOKABLE const QString& GetPropertyText() const { return propertyText_; }
    Q_INVOKABLE XPrintWidgetEntity& SetPropertyText(const QString& value);

    qav::core::XPrintWidgetType GetTypeByEnum() const { return type_; }

private:
    QString printTemplateId_ = qav::core::NULL_STRING;
    QString entityPropertyName_;
    QString entityPropertyTitle_;
    QString content_;
    int type_ = 0;
    QString propertyText_;
};

} // namespace qav::entity::print
