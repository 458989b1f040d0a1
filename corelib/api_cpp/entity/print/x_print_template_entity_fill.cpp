// Filling a print template with an entity's values at print time.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/print/x_base_widget.h"
#include "api_cpp/ui/widget/x_pie_chart.h"
#include <QDateTime>
#include <QImage>
#include <QJsonDocument>
#include <QtMath>

namespace qav::entity::print {

using qav::core::XBaseEntity;
using qav::core::XInfo;
using qav::entity::customer::XEnterpriseEntity;
using qav::ui::custom::XPieChart;

namespace {

// What one fill reads from its caller and keeps while it walks the pages.
struct XFillState
{
    double jxcDecimal = 0.01;
    XEnterpriseEntity* enterprise = nullptr;
    // Bound property name -> entities of its list placed by earlier tables.
    QMap<QString, int> taken;
};

QJsonValue JsonValue(const QJsonObject& json, const char* key)
{
    return json.value(QLatin1String(key)).toObject().value(QStringLiteral("value"));
}

// A row or cell count of the item's JSON, which may come from elsewhere: at most the designer's
// cap, 0 when negative or missing, so no count overflows or keeps a fill busy.
int CountValue(const QJsonObject& json, const char* key)
{
    return int(qBound(0.0, JsonValue(json, key).toDouble(), double(qav::ui::print::XBaseWidget::MAX_SHOWN_LINES)));
}

// The bound property's value of the entity; false when the entity cannot answer it. The entity is
// asked with the print's enterprise, so values looked up in its lists (a job's material name)
// print as the table cells do, not as "未配置".
bool ReadProperty(XBaseEntity* entity, const QString& name, QVariant& value, const XFillState& state)
{
    XInfo info;
    info.AppendParam(QStringLiteral("enterprise"), QVariant::fromValue<QObject*>(state.enterprise));
    entity->GetProperty(name, info);
    if (!info.GetIsFunResult())
        return false;
    value = info.GetParamsMap().value(QStringLiteral("value"));
    return true;
}

// An entity list, given as such or as a list of entity objects.
bool ToEntityList(const QVariant& value, QList<XBaseEntity*>& list)
{
    if (value.userType() == qMetaTypeId<QList<XBaseEntity*>>()) {
        list = value.value<QList<XBaseEntity*>>();
        return true;
    }
    if (value.userType() != QMetaType::QVariantList)
        return false;
    for (const QVariant& element : value.toList()) {
        auto* entity = qobject_cast<XBaseEntity*>(element.value<QObject*>());
        if (!entity)
            return false;
        list.append(entity);
    }
    return true;
}

XPrintTemplateEntity* FindTemplate(XEnterpriseEntity* enterprise, const QString& id)
{
    for (XPrintTemplateEntity* candidate : enterprise->GetPrintTemplateList()) {
        if (candidate && candidate->GetId() == id)
            return candidate;
    }
    return nullptr;
}

// A page of the print: a copy of `source` without the items marked deleted. The designer drops
// such items from its canvas at once but the template keeps them until its next save; left on the
// page they would be filled (a deleted table taking rows of a live one), counted and drawn.
XPrintTemplateEntity* PrintPage(XPrintTemplateEntity* source)
{
    XPrintTemplateEntity* page = source->Clone();
    QList<XPrintWidgetEntity*> live;
    for (XPrintWidgetEntity* item : page->GetItemList()) {
        if (!item->GetIsDelEntityState())
            live.append(item);
    }
    page->SetItemList(live);
    return page;
}

// Appends a page of `continuation` unless a page after `current` already is one.
void AppendContinuation(QList<XPrintTemplateEntity*>& pages, int current, XPrintTemplateEntity* continuation)
{
    for (int i = current + 1; i < pages.size(); ++i) {
        if (pages.at(i)->GetId() == continuation->GetId())
            return;
    }
    XPrintTemplateEntity* page = PrintPage(continuation);
    page->SetBaseEntity(pages.at(current)->GetBaseEntity());
    pages.append(page);
}

QString TextContent(XPrintWidgetEntity* item, XBaseEntity* entity, const XFillState& state)
{
    const QString& name = item->GetEntityPropertyName();
    if (name.isEmpty())
        return item->GetContent();
    if (name == QLatin1String("enterpriseName") && state.enterprise)
        return state.enterprise->GetName();
    QVariant value;
    if (!ReadProperty(entity, name, value, state))
        return qav::core::XLanguage::Tr(301);
    // Every time prints as the creation time does (not in ISO form with seconds and
    // milliseconds); a time never set (the null stamp) prints nothing.
    if (name == QLatin1String("createtime") || value.userType() == QMetaType::QDateTime) {
        const QDateTime time = value.toDateTime();
        if (!time.isValid() || time == qav::core::NULL_DATETIME)
            return QString();
        return time.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }
    if (XPrintWidgetEntity::GetIsMoney(name))
        return XPrintWidgetEntity::GetMoneyText(value.toLongLong(), state.jxcDecimal);
    // A decimal prints as the table cells print it (two decimals at most, no trailing zeros), not
    // with the binary noise of its shortest round-trip form ("8.100000000000001").
    if (value.userType() == QMetaType::Double || value.userType() == QMetaType::Float)
        return qav::core::XFormatTool::FormatDouble(value.toDouble(), 2);
    return value.toString();
}

// Places the next `perPage` entities of the bound list on `item`; false when nothing was placed
// or nothing remains, so that no continuation page follows.
bool PlaceRows(XPrintWidgetEntity* item, const QList<XBaseEntity*>& list, int perPage, XFillState& state)
{
    const QString& name = item->GetEntityPropertyName();
    const int from = state.taken.value(name, 0);
    const int count = qBound(0, perPage, qMax(0, list.size() - from));
    item->SetTableItemList(list.mid(from, count));
    state.taken.insert(name, from + count);
    return count > 0 && from + count < list.size();
}

void FillTable(QList<XPrintTemplateEntity*>& pages, int current, XPrintWidgetEntity* item, XFillState& state)
{
    QVariant value;
    QList<XBaseEntity*> list;
    if (!ReadProperty(pages.at(current)->GetBaseEntity(), item->GetEntityPropertyName(), value, state)
        || !ToEntityList(value, list)) {
        X_LOG_INFO << "InitData" << "表格绑定的属性不是实体列表";
        return;
    }
    const QJsonObject& json = item->GetJsonObject();
    if (!json.contains(QStringLiteral("rows"))) {
        X_LOG_INFO << "InitData" << "表格控件属性中不包含行数属性";
        return;
    }
    const int rows = JsonValue(json, "autoRow").toBool() ? list.size() : CountValue(json, "rows");
    if (!PlaceRows(item, list, rows, state) || !json.contains(QStringLiteral("pagingPtId")))
        return;
    const QString id = JsonValue(json, "pagingPtId").toString();
    XPrintTemplateEntity* continuation = state.enterprise ? FindTemplate(state.enterprise, id) : nullptr;
    // A layout that continues with itself goes on with its own pages, stored or not: the default
    // layout of a document kind without a stored template is built for the print and is in no list.
    if (!continuation && id == pages.at(current)->GetId())
        continuation = pages.at(current);
    if (continuation)
        AppendContinuation(pages, current, continuation);
}

void FillImageTable(QList<XPrintTemplateEntity*>& pages, int current, XPrintWidgetEntity* item, XFillState& state)
{
    QVariant value;
    QList<XBaseEntity*> list;
    if (!ReadProperty(pages.at(current)->GetBaseEntity(), item->GetEntityPropertyName(), value, state)
        || !ToEntityList(value, list)) {
        X_LOG_INFO << "InitData" << "图片绑定的属性不是实体列表";
        return;
    }
    const QJsonObject& json = item->GetJsonObject();
    const int perPage = CountValue(json, "rowCount") * CountValue(json, "colCount");
    if (!PlaceRows(item, list, perPage, state) || !state.enterprise)
        return;
    XPrintTemplateEntity* page = pages.at(current);
    const QString id = json.contains(QStringLiteral("pagingPtId")) ? JsonValue(json, "pagingPtId").toString()
                                                                    : page->GetId();
    XPrintTemplateEntity* continuation = FindTemplate(state.enterprise, id);
    AppendContinuation(pages, current, continuation ? continuation : page);
}

void FillPieChart(XBaseEntity* entity, XPrintWidgetEntity* item, const XFillState& state)
{
    QVariant value;
    if (!ReadProperty(entity, item->GetEntityPropertyName(), value, state)
        || value.userType() != qMetaTypeId<QList<XPieChart::XPieChartData>>()) {
        X_LOG_INFO << "InitData" << "绑定的属性获取属性值失败";
        return;
    }
    const QList<XPieChart::XPieChartData> data = value.value<QList<XPieChart::XPieChartData>>();
    QJsonObject entries;
    for (int k = 0; k < data.size(); ++k) {
        const XPieChart::XPieChartData& slice = data.at(k);
        entries.insert(slice.title, QJsonObject{{QStringLiteral("value"), slice.value},
                                                {QStringLiteral("scale"), slice.ratio},
                                                {QStringLiteral("color"), slice.color.name(QColor::HexArgb)},
                                                {QStringLiteral("sort"), k}});
    }
    QJsonObject json = item->GetJsonObject();
    json.insert(QStringLiteral("pieChartData"), QJsonObject{{QStringLiteral("sort"), 0}, {QStringLiteral("value"), entries}});
    item->SetPropertyText(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));
    item->InitJson();
}

void FillImage(XBaseEntity* entity, XPrintWidgetEntity* item, const XFillState& state)
{
    QVariant value;
    if (ReadProperty(entity, item->GetEntityPropertyName(), value, state))
        item->SetPrintContent(value);
    else
        item->SetPrintContent(QImage(QStringLiteral(":/img/placeholder.png")));
}

void FillItem(QList<XPrintTemplateEntity*>& pages, int current, XPrintWidgetEntity* item, XFillState& state)
{
    XBaseEntity* entity = pages.at(current)->GetBaseEntity();
    const bool bound = !item->GetEntityPropertyName().isEmpty();
    switch (item->GetType()) {
    case 1: item->SetPrintContent(TextContent(item, entity, state)); break;
    case 2: if (bound) FillTable(pages, current, item, state); break;
    case 3: if (bound) FillImageTable(pages, current, item, state); break;
    case 5: if (bound) FillPieChart(entity, item, state); break;
    case 6: FillImage(entity, item, state); break;
    default: break; // lines and rectangles print as they are
    }
}

} // namespace

void XPrintTemplateEntity::InitData(XInfo& info)
{
    XFillState state;
    const QMap<QString, QVariant>& params = info.GetParamsMap();
    if (params.contains(QStringLiteral("jxcDecimal")))
        state.jxcDecimal = params.value(QStringLiteral("jxcDecimal")).toDouble();
    state.enterprise = qobject_cast<XEnterpriseEntity*>(params.value(QStringLiteral("enterprise")).value<QObject*>());
    const bool isPreview = params.value(QStringLiteral("isPreview")).toBool();

    qDeleteAll(pages_);
    pages_.clear();
    if (!baseEntity_)
        return;
    pages_.append(PrintPage(this));
    // A preview shows the design texts, but its pictures as they print: the sample entity's own
    // (an order's QR code), else the placeholder. Without them the QR code was missing from it.
    if (isPreview) {
        for (XPrintWidgetEntity* item : pages_.first()->GetItemList()) {
            if (item->GetType() == 6) {
                item->InitJson();
                FillImage(baseEntity_, item, state);
            }
        }
        return;
    }
    // Continuation pages are appended while the loop runs; each places at least one more entity,
    // so the list ends once every bound list has been placed.
    for (int current = 0; current < pages_.size(); ++current) {
        const QList<XPrintWidgetEntity*> items = pages_.at(current)->GetItemList();
        for (XPrintWidgetEntity* item : items) {
            item->InitJson();
            FillItem(pages_, current, item, state);
        }
    }
}

} // namespace qav::entity::print
