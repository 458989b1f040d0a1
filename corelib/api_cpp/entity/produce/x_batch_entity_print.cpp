// Named values, menu, text and the material plan print layout of a production batch.
#include "api_cpp/entity/customer/x_entity_menu.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/ui/print/x_default_print_item.h"
#include "api_cpp/ui/print/x_line_edit_item.h"
#include "api_cpp/ui/print/x_table_item.h"
#include <QFont>

namespace qav::entity::produce {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {
// Both print methods of the batch build something only for this template type; a new type needs a
// branch in each of them.
const qav::core::XPrintTemplateType PLAN_TEMPLATE = 6;

// The columns come from a default-built plan entity, so they describe a column set and not a
// particular line of the batch. The type is passed straight on, which lets each caller pick its
// own set.
QList<XPrintWidgetEntity*> PlanColumns(qav::core::XPrintTemplateType type)
{
    QList<XPrintWidgetEntity*> columns;
    XMaterialPlanEntity().GetPrintPropertyList(type, columns);
    return columns;
}
} // namespace

// The base class gets the first try, and a result it has already set is kept. Otherwise the value
// goes into the info as parameter "value" and the result flag is raised. An unknown name leaves
// the flag down, which is how a caller can tell that nothing was found.
void XBatchEntity::GetProperty(const QString& name, XInfo& info)
{
    XBaseEntity::GetProperty(name, info);
    if (info.GetIsFunResult())
        return;
    QVariant value;
    if (name == QLatin1String("projectName")) {
        // The parent project wins over the project held in the second field. With neither, a fixed
        // text takes the place of the name, so this branch has a result even without a project.
        const auto* project = parentProject_ ? parentProject_ : project_;
        value = project ? project->GetName() : XLanguage::Tr(301);
    } else if (name == QLatin1String("mpTable")) {
        // The template printer reads table rows as base entities.
        QList<qav::core::XBaseEntity*> rows;
        // A list of plan pointers does not convert to a list of base pointers, and a variant gives
        // back only the exact type put into it, so the list is rebuilt element by element. Only
        // pointers are copied: the rows are still the batch's own plan lines and must outlive the
        // use of the value.
        for (XMaterialPlanEntity* line : materialPlans_)
            rows.append(line);
        value = QVariant::fromValue(rows);
    } else if (name == QLatin1String("mpTotalAmount")) {
        value = XMaterialPlanEntity::GetTotal(materialPlans_);
    } else {
        // Leaves before the flag is raised, so an unknown name is not reported as an empty value.
        return;
    }
    info.AppendParam(QStringLiteral("value"), value);
    info.SetIsFunResult(true);
}

QMenu* XBatchEntity::GetMenu(QWidget* parent) const
{
    using qav::entity::customer::AddEntityAction;
    // The menu belongs to the given parent widget; with a null parent the caller has to delete it.
    // The submenu is owned by this menu. Entries appear in the order they are added, with the
    // submenu in second place.
    auto* menu = new QMenu(parent);
    const QString id = GetId();
    AddEntityAction(menu, XLanguage::Tr(79), 203, &id);
    QMenu* create = menu->addMenu(XLanguage::Tr(2));
    AddEntityAction(create, XLanguage::Tr(177), 206, &id);
    AddEntityAction(menu, XLanguage::Tr(77), 202, &id);
    AddEntityAction(menu, XLanguage::Tr(602), 217, &id);
    return menu;
}

// The flag is read the other way round from GetProperty: there a raised flag ends the method, here
// a lowered one does, because the text below only extends what the base class has written.
void XBatchEntity::ToString(XInfo& info)
{
    XBaseEntity::ToString(info);
    if (!info.GetIsFunResult())
        return;
    const auto pair = [](qav::core::XLanguageContentType caption, const QString& value) {
        return QLatin1Char('[') + XLanguage::Tr(caption) + QLatin1Char('=') + value + QLatin1Char(']');
    };
    QString text;
    // Unlike GetProperty, this does not fall back to the second project field, so without a parent
    // project the whole pair is left out.
    if (parentProject_)
        text += pair(3, parentProject_->GetName());
    // These pairs are written even when their value is empty; an invalid date, for example, gives
    // a caption followed by "=" and nothing.
    text += pair(824, beginDatetime_.toString(Qt::TextDate)) + pair(825, endDatetime_.toString(Qt::TextDate)) +
            pair(361, designer_) + pair(290, drafting_) + pair(360, proofreader_) + pair(358, approver_) +
            pair(157, QString::number(sort_)) + pair(46, remark_);
    info.Append(text);
}

void XBatchEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type, QList<XPrintWidgetEntity*>& list)
{
    // Runs before the type is checked, so a caller with another type still receives whatever the
    // base class adds, together with the log line.
    XBaseEntity::GetPrintPropertyList(type, list);
    if (type != PLAN_TEMPLATE) {
        X_LOG_INFO << QStringLiteral("未处理的打印模型类型");
        return;
    }
    // The keys have to match the names that GetProperty answers: projectName, mpTotalAmount and
    // mpTable are resolved there, while remark is not among its branches and is left to the base
    // class. Renaming a key on one side only cuts the widget off from its value.
    list.append(new XPrintWidgetEntity(QStringLiteral("projectName"), XLanguage::Tr(355), XLanguage::Tr(355), 1));
    list.append(new XPrintWidgetEntity(QStringLiteral("remark"), XLanguage::Tr(46), QString(), 1));
    list.append(new XPrintWidgetEntity(QStringLiteral("mpTotalAmount"), XLanguage::Tr({604, 1256}),
                                       QString(), 1));
    // The last argument is 2 for the table and 1 for the single values; the default layout uses
    // the same two numbers.
    auto* table = new XPrintWidgetEntity(QStringLiteral("mpTable"), XLanguage::Tr(90), QString(), 2);
    table->SetTableColumnsList(PlanColumns(PLAN_TEMPLATE));
    list.append(table);
}

void XBatchEntity::GetDefPrintPropertyList(XPrintTemplateEntity* printTemplate, int layout)
{
    using qav::ui::print::AppendDefaultPrintItem;
    using qav::ui::print::XLineEditItem;
    using qav::ui::print::XTableItem;
    if (!qav::ui::print::GetCanBuildDefaultLayout(printTemplate, PLAN_TEMPLATE))
        return;
    // The direction is set before the frame is built from the template, because all positions
    // below are worked out from the frame's area.
    printTemplate->SetPrintDirectionToEnum(QPageLayout::Landscape);
    XBaseEntity::GetDefPrintPropertyList(printTemplate, layout);
    const QFont font(QStringLiteral("宋体"), 11);
    const QVariant transparent = QColor(Qt::transparent);
    qav::ui::print::XDefaultLayoutFrame frame(printTemplate);
    const QRectF& r = frame.Area();
    const auto at = [&frame](double x, double y, double width, double height) { return frame.At(x, y, width, height); };
    const auto widget = [&frame](const QString& key, const QString& title, const QString& content, int type) {
        return frame.Widget(key, title, content, type);
    };
    // A plain aggregate, so the entries below are filled by position: key, title, content, then x,
    // y, width and height.
    struct Box
    {
        const char* key;
        QString title;
        QString content;
        double x, y, width, height;
    };
    // Two header rows, both 272 wide: 20 + 120 + 20 + 112 in the first and 20 + 252 in the second.
    // The first is 9 high and the second 18, so the header ends at 27, where the table starts.
    // Changing a height here means moving the table too.
    const QList<Box> header{{"", QString(), XLanguage::Tr(355), 0, 0, 20, 9},
                            {"projectName", XLanguage::Tr(355), XLanguage::Tr(355), 20, 0, 120, 9},
                            {"", QString(), XLanguage::Tr(287), 140, 0, 20, 9},
                            {"name", XLanguage::Tr(176), XLanguage::Tr(176), 160, 0, 112, 9},
                            {"", QString(), XLanguage::Tr(367), 0, 9, 20, 18},
                            {"remark", QString(), QString(), 20, 9, 252, 18}};
    for (const Box& box : header)
        AppendDefaultPrintItem<XLineEditItem>(printTemplate,
                                              widget(QString::fromLatin1(box.key), box.title, box.content, 1),
                                              {{QStringLiteral("rect"), at(box.x, box.y, box.width, box.height)},
                                               {QStringLiteral("font"), font},
                                               {QStringLiteral("borderWidth"), 0.5},
                                               {QStringLiteral("backgroundColor"), transparent}});

    // Automatic zoom goes off first, so that the column widths are kept as given.
    XPrintWidgetEntity* table = widget(QStringLiteral("mpTable"), XLanguage::Tr(931), QString(), 2);
    table->SetTableColumnsList(PlanColumns(5));
    // The 36 taken off the height is the 27 of the header plus the 9 of the last line: in an area
    // 190 high the table is 154 high and ends at 181, exactly where the total row begins. The
    // column widths add up to 272 like the header rows, so a wider column needs a narrower one
    // elsewhere.
    AppendDefaultPrintItem<XTableItem>(printTemplate, table,
                                       {{QStringLiteral("autoZoom"), false},
                                        {QStringLiteral("rect"), at(0, 27, r.width(), r.height() - 36)},
                                        {QStringLiteral("backgroundColor"), transparent},
                                        {QStringLiteral("borderWidth"), 0.5},
                                        {QStringLiteral("gridlineWidth"), 0.5},
                                        {QStringLiteral("rows"), 15},
                                        {QStringLiteral("font"), font},
                                        {QStringLiteral("unitFont"), font},
                                        {QStringLiteral("order_width"), 20},
                                        {QStringLiteral("materialName_width"), 60},
                                        {QStringLiteral("code_width"), 20},
                                        {QStringLiteral("amound_width"), 20},
                                        {QStringLiteral("unit_width"), 20},
                                        {QStringLiteral("specsFormula_width"), 20},
                                        {QStringLiteral("unit_price_width"), 20},
                                        {QStringLiteral("subtotal_width"), 20},
                                        {QStringLiteral("remark_width"), 72},
                                        {QStringLiteral("rowHeight"), 9},
                                        {QStringLiteral("headerHeight"), 9}});
    // The last line: the total row under the table, the page number right of it.
    const double numberLeft = XMaterialPlanEntity::AppendDefaultTotalRow(printTemplate, frame, r.height() - 9, font);

    // Needs the total row to be placed first, since that call returns the left edge of this box.
    // The width stops 5 short of the right edge: with an area 272 wide and a left edge of 200, the
    // box is 67 wide and ends at 267.
    AppendDefaultPrintItem<XLineEditItem>(
        printTemplate, widget(QString(), QString(), QString(), 1),
        {{QStringLiteral("rect"), at(numberLeft, r.height() - 9, r.width() - numberLeft - 5, 9)},
         {QStringLiteral("font"), font},
         {QStringLiteral("fontAlignment"), 130},
         {QStringLiteral("borderWidth"), 0},
         {QStringLiteral("backgroundColor"), transparent},
         {QStringLiteral("pageNumber"), true}});
}

} // namespace qav::entity::produce
