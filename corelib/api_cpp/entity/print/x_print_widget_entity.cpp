// One item placed on a print template.
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/print/x_print_widget_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/print/x_base_pel.h"
#include <QJsonDocument>

namespace qav::entity::print {

// Holds the data of one item on a print template and the helpers that turn it into captions,
// designer rows and printed text. Column values go through setters that hand the field, the column
// name and the new value to SetColumnValue and return the entity, so calls can be chained. Layout
// and style live twice, as the stored text and as a JSON object that changes with the text only
// when InitJson is called. A table item owns its column entities, while its rows, its designer
// item and its template are borrowed pointers that the destructor leaves alone.
XPrintWidgetEntity::XPrintWidgetEntity() = default;

XPrintWidgetEntity::XPrintWidgetEntity(const QString& printTemplateId) { SetPrintTemplateId(printTemplateId); }

// Starts without a template, so the owner has to call SetPrintTemplateId before the item belongs
// to one. The values go through the setters rather than an initialiser list, so each is reported
// to SetColumnValue like a later edit.
XPrintWidgetEntity::XPrintWidgetEntity(const QString& propertyName, const QString& propertyTitle, QString content,
                                       int type)
{
    SetPrintTemplateId(qav::core::NULL_STRING);
    SetEntityPropertyName(propertyName);
    SetEntityPropertyTitle(propertyTitle);
    SetContent(content);
    SetType(type);
}

// Columns are cloned one by one because each entity deletes its own in the destructor; sharing the
// pointers would delete them twice. The rows in tableItems_ are shared with the original and must
// outlive both.
XPrintWidgetEntity::XPrintWidgetEntity(const XPrintWidgetEntity& other)
    : XBaseEntity(other),
      printTemplateId_(other.printTemplateId_),
      entityPropertyName_(other.entityPropertyName_),
      entityPropertyTitle_(other.entityPropertyTitle_),
      content_(other.content_),
      type_(other.type_),
      propertyText_(other.propertyText_),
      jsonObject_(other.jsonObject_),
      printContent_(other.printContent_),
      tableItems_(other.tableItems_),
      printTemplate_(other.printTemplate_)
{
    // A copy is not shown by the original's designer item: that item may go while the copy lives.
    for (XPrintWidgetEntity* column : other.tableColumns_)
        tableColumns_.append(column->Clone());
}

XPrintWidgetEntity::~XPrintWidgetEntity() { qDeleteAll(tableColumns_); }

XPrintWidgetEntity* XPrintWidgetEntity::Clone() { return new XPrintWidgetEntity(*this); }

void XPrintWidgetEntity::SetTableColumnsList(const QList<XPrintWidgetEntity*>& columns)
{
    // Only columns missing from the new list are deleted: going from [A, B] to [B, C] frees A and
    // keeps B, which would otherwise dangle in the new list.
    for (XPrintWidgetEntity* column : qAsConst(tableColumns_)) {
        if (!columns.contains(column))
            delete column;
    }
    tableColumns_ = columns;
}

void XPrintWidgetEntity::InitJson()
{
    // Broken text gives a null document, and an array is not an object, so both end as an empty
    // JSON object without an error. Call this again after SetPropertyText, which leaves
    // jsonObject_ as it was.
    const QJsonDocument document = QJsonDocument::fromJson(propertyText_.toUtf8());
    jsonObject_ = document.isObject() ? document.object() : QJsonObject();
}

bool XPrintWidgetEntity::GetIsImg(const QString& propertyName)
{
    // "logo_img" and "headImg" match, "img_path" does not, because only the ending counts.
    return propertyName.endsWith(QLatin1String("img"), Qt::CaseInsensitive);
}

// Both tests are case-sensitive: "price_int64_sum" and "moneyInt64" match, a bare "int64" does
// not.
bool XPrintWidgetEntity::GetIsMoney(const QString& propertyName)
{
    // Derived print values name their amounts in camel case ("moneyInt64"): those are hundredths too.
    return propertyName.contains(QLatin1String("_int64")) || propertyName.endsWith(QLatin1String("Int64"));
}

QString XPrintWidgetEntity::GetMoneyText(qint64 value, double moneyFactor)
{
    // Hundredths, the factor the application uses, are turned into text on the integer: exact for
    // every 64-bit amount.
    if (qFuzzyCompare(moneyFactor, 0.01))
        return qav::core::XFormatTool::FormatMoneyInt64(value);
    // The decimals that amounts in units of the factor need: 0.01 gives 2, 0.5 gives 1, 1 gives 0.
    int decimals = 0;
    // The absolute value serves only to count decimals; a negative factor keeps its sign in the
    // final product.
    double scaled = qAbs(moneyFactor);
    // Multiplies by ten until the factor is whole: 0.001 passes 0.01 and 0.1 and reaches 1 after
    // three rounds, giving 3 decimals. The tolerance absorbs binary rounding, and the cap of ten
    // ends the loop for factors such as 1/3.
    while (decimals < 10 && qAbs(scaled - qRound64(scaled)) > 1e-9 * qMax(1.0, scaled)) {
        scaled *= 10.0;
        ++decimals;
    }
    return qav::core::XFormatTool::FormatMoney(double(value) * moneyFactor, decimals);
}

QString XPrintWidgetEntity::GetTypeByTitle() const
{
    using qav::core::XLanguage;
    switch (type_) {
    case 0: return XLanguage::Tr(1409);
    case 1: return XLanguage::Tr(1165);
    case 2: return XLanguage::Tr(931);
    // The image table has no caption of its own: it takes the caption of the image, case 6, plus a
    // suffix.
    case 3: return XLanguage::Tr(126) + QStringLiteral("列表");
    case 4: return XLanguage::Tr(50);
    case 5: return XLanguage::Tr(1468);
    case 6: return XLanguage::Tr(126);
    default:
        // The type is a plain int that SetType stores without a range check, so values outside 0
        // to 6 can arrive here; they are logged and get a fallback caption.
        X_LOG_INFO << "GetTypeByTitle" << "未处理的控件类型";
        return XLanguage::Tr(1041);
    }
}

void XPrintWidgetEntity::GetEntityProperty(QVector<qav::core::XEntityProperty>& rows)
{
    // The title row comes first and exists even without a designer item; the rows that depend on
    // the item's kind are added by the designer item itself.
    rows.append(qav::core::XEntityProperty({47}, QStringLiteral("entity_property_title"), entityPropertyTitle_, {},
                                           true, 0, 0, QString()));
    if (pel_)
        pel_->GetEntityProperty(rows);
}

void XPrintWidgetEntity::ToTitle(qav::core::XInfo& info)
{
    XBaseEntity::ToTitle(info);
    info.Append(QLatin1Char(',') + GetTypeByTitle());
    if (type_ == 1)
        info.Append(QLatin1Char(',') + content_);
}

bool XPrintWidgetEntity::Save(qav::core::XInfo& info)
{
    return qav::service::print::XPrintWidgetService::GetService().Save(this, false, info);
}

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
