// One item placed on a print template.
#pragma once
#include "api_cpp/entity/print/x_print_type.h"
#include "api_cpp/entity/x_base_entity.h"
#include <QJsonObject>

namespace qav::ui::print {
class XBasePel;
}

namespace qav::entity::print {

class XPrintTemplateEntity;

// A line, text, table, image table, rectangle, pie chart or image on a template page, bound to a
// property of the printed entity or static; its layout and style are kept as JSON text.
class QAV_CORE_API XPrintWidgetEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "print_template_id:XPrintTemplateEntity")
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
    ~XPrintWidgetEntity() override;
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
    XPrintWidgetEntity& SetTypeByEnum(qav::core::XPrintWidgetType value) { return SetType(value); }

    const QJsonObject& GetJsonObject() const { return jsonObject_; }
    void SetJsonObject(const QJsonObject& json) { jsonObject_ = json; }
    // Parses "property_text" into the JSON object; text that is not a JSON object gives an empty one.
    void InitJson();
    // The value filled in at print time.
    QVariant& GetPrintContent() { return printContent_; }
    void SetPrintContent(const QVariant& content) { printContent_ = content; }
    // The rows of a table or image table on one page (shared, not owned).
    QList<qav::core::XBaseEntity*>& GetTableItemList() { return tableItems_; }
    void SetTableItemList(const QList<qav::core::XBaseEntity*>& items) { tableItems_ = items; }
    // The table's columns (owned); setting deletes the current ones.
    QList<XPrintWidgetEntity*>& GetTableColumnsList() { return tableColumns_; }
    void SetTableColumnsList(const QList<XPrintWidgetEntity*>& columns);
    // The designer item that shows this entity (not owned); the canvas clears it before the item goes.
    qav::ui::print::XBasePel* GetPel() const { return pel_; }
    void SetPel(qav::ui::print::XBasePel* pel) { pel_ = pel; }
    XPrintTemplateEntity* GetPrintTemplateEntity() const { return printTemplate_; }
    void SetPrintTemplateEntity(XPrintTemplateEntity* printTemplate) { printTemplate_ = printTemplate; }

    // Whether a bound property shows an image: its name ends in "img", in any letter case.
    static bool GetIsImg(const QString& propertyName);
    // Whether a bound property holds an amount in money units: its name contains "_int64" or ends
    // in "Int64".
    static bool GetIsMoney(const QString& propertyName);
    // The printed text of such an amount: the 64-bit value times the money factor in the money
    // text, with as many decimals as the factor needs (0.01 gives two): 123456789 at 0.01 gives
    // "1234567.89", never exponent notation and never a value wrapped through 32 bits.
    static QString GetMoneyText(qint64 value, double moneyFactor);
    // The caption of the item type.
    QString GetTypeByTitle() const;

    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    void ToTitle(qav::core::XInfo& info) override;
    bool Save(qav::core::XInfo& info) override;

private:
    QString printTemplateId_ = qav::core::NULL_STRING;
    QString entityPropertyName_;
    QString entityPropertyTitle_;
    QString content_;
    int type_ = 0;
    QString propertyText_;
    QJsonObject jsonObject_;
    QVariant printContent_;
    QList<qav::core::XBaseEntity*> tableItems_;  // shared
    QList<XPrintWidgetEntity*> tableColumns_;     // owned
    qav::ui::print::XBasePel* pel_ = nullptr;      // not owned
    XPrintTemplateEntity* printTemplate_ = nullptr; // not owned
};

} // namespace qav::entity::print
