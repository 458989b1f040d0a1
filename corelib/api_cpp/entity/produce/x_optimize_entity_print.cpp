// The print values of a bar job and the default layout of its cutting sheet.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/ui/print/x_default_print_item.h"
#include "api_cpp/ui/print/x_image_item.h"
#include "api_cpp/ui/print/x_line_edit_item.h"
#include "api_cpp/ui/print/x_table_item.h"
#include "api_h/tool/x_bean_tool.h"
#include <QFont>

namespace qav::entity::produce {

using qav::core::XLanguage;
using qav::core::XLanguageContentType;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {
// Compared with the requested type, and also passed on to the result and material entities when
// they are asked for their columns.
const qav::core::XPrintTemplateType BAR_TEMPLATE = 10;

// Takes a braced list, so that several text ids can go into one translation call, as in Tr({287,
// 45}).
QString Tr(std::initializer_list<XLanguageContentType> ids) { return XLanguage::Tr(QList<XLanguageContentType>(ids)); }

// A temporary result row supplies the column definitions. Both the list of printable values and
// the default layout call this, so their tables start from the same columns.
QList<XPrintWidgetEntity*> ResultColumns()
{
    QList<XPrintWidgetEntity*> columns;
    XOptimizeResultEntity().GetPrintPropertyList(BAR_TEMPLATE, columns);
    return columns;
}
} // namespace

// Lists the values that can be placed on a template. The base entries are added for each type,
// this job's own entries only for the bar template; with another type the list holds just what the
// base put there.
void XOptimizeEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type, QList<XPrintWidgetEntity*>& list)
{
    XBaseEntity::GetPrintPropertyList(type, list);
    if (type != BAR_TEMPLATE) {
        X_LOG_INFO << QStringLiteral("未处理的打印模板类型");
        return;
    }
    // The key is the name that GetProperty later receives. The type matches the item used in the
    // default layout: 1 goes into a line edit item, 2 into a table item and 3 into an image item.
    struct Entry
    {
        const char* key;
        QString title;
        QString content;
        int type;
    };
    // Keep the keys in step with the names tested in GetProperty: a key without a branch there is
    // passed to the base class instead of being answered by the job.
    const QList<Entry> entries{
        {"projectName", Tr({355}), Tr({355}), 1},   {"batchName", Tr({287, 45}), Tr({287, 45}), 1},
        {"materialName", Tr({381}), Tr({381}), 1}, {"optimizeRate", Tr({84}), QString(), 1},
        {"resultSumAmound", Tr({382}), QString(), 1}, {"strDemand", Tr({63}), QString(), 1},
        {"table", Tr({383, 931}), QString(), 2},    {"designer", Tr({361}), QString(), 1},
        {"drafting", Tr({362}), QString(), 1},      {"proofreader", Tr({1140}), QString(), 1},
        {"approver", Tr({358}), QString(), 1},      {"materialImg", Tr({104, 126}), QString(), 3}};
    for (const Entry& entry : entries) {
        auto* item = new XPrintWidgetEntity(QString::fromLatin1(entry.key), entry.title, entry.content, entry.type);
        // Only the table entry needs columns here; the picture gets its columns in the default
        // layout.
        if (entry.type == 2)
            item->SetTableColumnsList(ResultColumns());
        list.append(item);
    }
}

// Answers one print value by name. A branch either sets value and runs on to the end, where it is
// stored under "value" and marked as a result, or returns early and leaves info without an answer
// from this method.
void XOptimizeEntity::GetProperty(const QString& name, qav::core::XInfo& info)
{
    const QString valueKey = QStringLiteral("value");
    QVariant value;
    if (name == QLatin1String("projectName") || name == QLatin1String("batchName")
        || name == QLatin1String("designer") || name == QLatin1String("drafting")
        || name == QLatin1String("proofreader") || name == QLatin1String("approver")) {
        // False means that the project or batch could not be reached, which differs from an empty
        // text: an empty text is still stored as the answer.
        if (!GetPlanLineValue(name, value))
            return;
    } else if (name == QLatin1String("materialName")) {
        value = GetMaterialName(info);
    } else if (name == QLatin1String("optimizeRate")) {
        // Two decimals and a percent sign: a rate of 87.456 prints as 87.46%. The last % has no
        // digit after it, so arg() leaves it alone.
        value = QStringLiteral("%1%").arg(QString::number(GetOptimizeRate(), 'f', 2));
    } else if (name == QLatin1String("resultSumAmound")) {
        value = GetResultSumAmound();
    } else if (name == QLatin1String("strDemand")) {
        // The angle is an optional print parameter; when it is missing the QVariant is invalid and
        // 0.0 is used.
        const QVariant angle = info.GetParamsMap().value(QStringLiteral("dLineIgnoreAngle"));
        value = GetStrDemand(angle.isValid() ? angle.toDouble() : 0.0);
    } else if (name == QLatin1String("table")) {
        // The rows are copied into a list of base pointers because a QVariant keeps the exact list
        // type, and a QList of result rows would not be read back as a list of base entities.
        QList<qav::core::XBaseEntity*> rows;
        for (XOptimizeResultEntity* row : resultList_)
            rows.append(row);
        value = QVariant::fromValue(rows);
    } else if (name == QLatin1String("materialImg")) {
        // The picture uses the same list form as the table, with one row at most. Without a
        // material the list is empty but still counts as an answer.
        QList<qav::core::XBaseEntity*> rows;
        if (material_)
            rows.append(material_);
        value = QVariant::fromValue(rows);
    } else {
        // Return at once after the base call, or the lines below would add an empty value on top
        // of its answer.
        XBaseEntity::GetProperty(name, info);
        return;
    }
    info.AppendParam(valueKey, value);
    info.SetIsFunResult(true);
}

// Looks the material up by id in the enterprise handed over with the print parameters. Text 301 is
// the fallback when the enterprise, the id or the matching material is missing, so the result does
// not depend on material_.
QString XOptimizeEntity::GetMaterialName(qav::core::XInfo& info) const
{
    QString name = XLanguage::Tr(301);
    const QString id = GetPrintMaterialId();
    // A missing parameter gives a null QObject pointer and an object of another class fails the
    // cast; both end as a null enterprise.
    auto* enterprise = qobject_cast<qav::entity::customer::XEnterpriseEntity*>(
        info.GetParamsMap().value(QStringLiteral("enterprise")).value<QObject*>());
    if (!enterprise || id == qav::core::NULL_STRING)
        return name;
    if (const auto* material = qav::core::XBeanTool::GetEntityById(enterprise->GetMaterialList(), id))
        name = material->GetName();
    return name;
}

// The plan line does not lead to its project or batch yet: with a plan line these keys stay
// unanswered, as for a plan line without them.
bool XOptimizeEntity::GetPlanLineValue(const QString& name, QVariant& value) const
{
    // A job without a plan line answers with an empty text, so the field prints blank instead of
    // staying unanswered.
    if (!materialPlan_) {
        value = QString();
        return true;
    }
    // A job made from a plan line prints its batch and project; one of them missing leaves the
    // value unanswered.
    if (name == QLatin1String("projectName")) {
        // The project is reached from the plan line directly, so its name is available even if the
        // batch is missing.
        const auto* project = materialPlan_->GetParentByProject();
        if (!project)
            return false;
        value = project->GetName();
        return true;
    }
    const XBatchEntity* batch = materialPlan_->GetParentByBatch();
    if (!batch)
        return false;
    // A name added to the condition in GetProperty also needs a branch here, otherwise it ends in
    // the last else and stays unanswered.
    if (name == QLatin1String("batchName"))
        value = batch->GetName();
    else if (name == QLatin1String("designer"))
        value = batch->GetDesigner();
    else if (name == QLatin1String("drafting"))
        value = batch->GetDrafting();
    else if (name == QLatin1String("proofreader"))
        value = batch->GetProofreader();
    else if (name == QLatin1String("approver"))
        value = batch->GetApprover();
    else
        return false;
    return true;
}

// A job of type 0 carries its own material id; other types take it from the plan line and have
// NULL_STRING when there is none.
QString XOptimizeEntity::GetPrintMaterialId() const
{
    if (GetType() == 0)
        return materialId_;
    return materialPlan_ ? materialPlan_->GetMaterialId() : qav::core::NULL_STRING;
}

// ---- default layout

void XOptimizeEntity::GetDefPrintPropertyList(XPrintTemplateEntity* printTemplate, int layout)
{
    using qav::ui::print::AppendDefaultPrintItem;
    using qav::ui::print::XImageItem;
    using qav::ui::print::XLineEditItem;
    using qav::ui::print::XTableItem;
    if (!qav::ui::print::GetCanBuildDefaultLayout(printTemplate, BAR_TEMPLATE))
        return;
    // The direction is set before the base call and before the frame is made, so both work on a
    // template that is already landscape.
    printTemplate->SetPrintDirectionToEnum(QPageLayout::Landscape);
    XBaseEntity::GetDefPrintPropertyList(printTemplate, layout);
    const QFont font(QStringLiteral("宋体"), 11);
    const QVariant transparent = QColor(Qt::transparent);
    qav::ui::print::XDefaultLayoutFrame frame(printTemplate);
    // A reference into the frame, which therefore has to live until the page number box has been
    // computed.
    const QRectF& r = frame.Area();
    const auto at = [&frame](double x, double y, double width, double height) { return frame.At(x, y, width, height); };
    const auto widget = [&frame](const QString& key, const QString& title, const QString& content, int type) {
        return frame.Widget(key, title, content, type);
    };
    // The header block: captions and values, bordered text boxes.
    struct Box
    {
        // An empty key makes a plain caption that shows its content; any other key names the value
        // that GetProperty delivers when printing.
        const char* key;
        QString content;
        double x, y, width, height;
    };
    // The boxes form a closed grid 236 wide and 36 high. The first row is 20 + 110 + 20 + 86, the
    // second 20 + 110 + 20 + 33 + 20 + 33, the third 20 + 216, and the heights are 9 + 9 + 18. The
    // material picture fills the 36 by 36 square to the right, so a changed size has to be
    // balanced in its neighbours.
    const QList<Box> header{
        {"", Tr({355}), 0, 0, 20, 9},        {"projectName", QString(), 20, 0, 110, 9},
        {"", Tr({287}), 130, 0, 20, 9},      {"batchName", QString(), 150, 0, 86, 9},
        {"", Tr({381}), 0, 9, 20, 9},        {"materialName", QString(), 20, 9, 110, 9},
        {"", Tr({84}), 130, 9, 20, 9},       {"optimizeRate", Tr({84}), 150, 9, 33, 9},
        {"", Tr({382}), 183, 9, 20, 9},      {"resultSumAmound", Tr({382}), 203, 9, 33, 9},
        {"", Tr({63}), 0, 18, 20, 18},       {"strDemand", QString(), 20, 18, 216, 18}};
    for (const Box& box : header)
        AppendDefaultPrintItem<XLineEditItem>(
            printTemplate, widget(QString::fromLatin1(box.key), QString(), box.content, 1),
            {{QStringLiteral("rect"), at(box.x, box.y, box.width, box.height)},
             {QStringLiteral("font"), font},
             {QStringLiteral("borderWidth"), 0.2},
             {QStringLiteral("backgroundColor"), transparent}});

    // The cutting-plan table: one row per result row, its picture the widest column. Automatic zoom
    // goes off first, so that the column widths are kept as given instead of being refitted (and
    // rounded) to the item's width one column at a time.
    XPrintWidgetEntity* table = widget(QStringLiteral("table"), Tr({931}), QString(), 2);
    table->SetTableColumnsList(ResultColumns());
    // The column widths 20 + 20 + 20 + 192 + 20 add up to the item width of 272, which is also the
    // header's 236 plus the picture's 36. The height of 135 equals 15 rows of 9. Change these
    // figures together.
    AppendDefaultPrintItem<XTableItem>(printTemplate, table,
                                       {{QStringLiteral("autoZoom"), false},
                                        {QStringLiteral("rect"), at(0, 36, 272, 135)},
                                        {QStringLiteral("borderWidth"), 0.5},
                                        {QStringLiteral("gridlineWidth"), 0.2},
                                        {QStringLiteral("rows"), 15},
                                        {QStringLiteral("unitFont"), font},
                                        {QStringLiteral("order_width"), 20},
                                        {QStringLiteral("amound_width"), 20},
                                        {QStringLiteral("length_width"), 20},
                                        {QStringLiteral("cuttingPlan_width"), 192},
                                        {QStringLiteral("oddmentsLength_width"), 20},
                                        {QStringLiteral("rowHeight"), 9},
                                        {QStringLiteral("headerHeight"), 9}});

    // The signature row: borderless captions and the batch's signatories.
    const QList<Box> signatures{
        {"", Tr({361}), 0, 171, 20, 9},   {"designer", Tr({361}), 20, 171, 20, 9},
        {"", Tr({362}), 40, 171, 20, 9},  {"drafting", Tr({362}), 60, 171, 20, 9},
        {"", Tr({360}), 80, 171, 20, 9},  {"proofreader", Tr({360}), 100, 171, 20, 9},
        {"", Tr({358}), 120, 171, 20, 9}, {"approver", Tr({358}), 140, 171, 20, 9}};
    // The signature boxes start at 171, where the table ends (36 + 135), so a higher table means
    // moving them down too.
    for (const Box& box : signatures)
        AppendDefaultPrintItem<XLineEditItem>(
            printTemplate, widget(QString::fromLatin1(box.key), QString(), box.content, 1),
            {{QStringLiteral("rect"), at(box.x, box.y, box.width, box.height)},
             {QStringLiteral("font"), font},
             {QStringLiteral("borderWidth"), 0},
             {QStringLiteral("backgroundColor"), transparent}});

    // The right half of the bottom strip, 9 high and drawn in by 5 on both sides. In an area 280
    // wide it runs from 145 to 275, counted from the left edge. Unlike the other boxes it follows
    // the size of the area.
    const QRectF pageNumber =
        QRectF(r.topLeft(), QSizeF(r.width() * 0.5, 9)).translated(r.width() * 0.5, r.height() - 9).adjusted(5, 0, -5, 0);
    AppendDefaultPrintItem<XLineEditItem>(printTemplate, widget(QString(), QString(), QString(), 1),
                                          {{QStringLiteral("rect"), pageNumber},
                                           {QStringLiteral("font"), font},
                                           {QStringLiteral("fontAlignment"), 130},
                                           {QStringLiteral("borderWidth"), 0},
                                           {QStringLiteral("backgroundColor"), transparent},
                                           {QStringLiteral("pageNumber"), true}});

    // The same key as in GetProperty, which delivers the material as a row; that is why the
    // picture takes its columns from a material entity.
    XPrintWidgetEntity* picture = widget(QStringLiteral("materialImg"), QString(), QString(), 3);
    QList<XPrintWidgetEntity*> pictureColumns;
    qav::entity::material::XMaterialEntity().GetPrintPropertyList(BAR_TEMPLATE, pictureColumns);
    picture->SetTableColumnsList(pictureColumns);
    // One cell is enough, since GetProperty supplies no more than one material.
    AppendDefaultPrintItem<XImageItem>(printTemplate, picture,
                                       {{QStringLiteral("rect"), at(236, 0, 36, 36)},
                                        {QStringLiteral("borderWidth"), 0.2},
                                        {QStringLiteral("gridlineWidth"), 0.2},
                                        {QStringLiteral("rowCount"), 1},
                                        {QStringLiteral("colCount"), 1}});
}

} // namespace qav::entity::produce
