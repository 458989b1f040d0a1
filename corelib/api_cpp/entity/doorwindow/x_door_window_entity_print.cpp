// Named values, print fields and the default cost-analysis layout of a door/window instance.
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/ui/print/x_image_item.h"
#include "api_cpp/ui/print/x_line_edit_item.h"
#include "api_cpp/ui/print/x_pie_chart_item.h"
#include "api_cpp/ui/print/x_default_print_item.h"
#include "api_cpp/ui/print/x_table_item.h"
#include <QColor>
#include <QFont>

namespace qav::entity::doorwindow {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {

// Turns a door/window instance into printable data in three ways: answering one named value,
// listing the fields a template type offers, and filling a template with a ready layout. The
// property names passed to Field tie these together, because GetProperty compares the same strings
// when a value is asked for, so a name has to be spelled alike wherever it occurs. The base class
// is asked first, and names without a branch here, such as "position", are left to it. Cost
// figures, cost rows and the pie chart are read from members as they stand, so they have to be
// filled before a value is asked for.
XPrintWidgetEntity* Field(const char* name, const QString& title, const QString& content, int type)
{
    return new XPrintWidgetEntity(QString::fromLatin1(name), title, content, type);
}

// The type 8 fields of a sample row record, for the columns of a table field.
template <typename Row>
QList<XPrintWidgetEntity*> RowColumns()
{
    QList<XPrintWidgetEntity*> columns;
    // The record is default constructed and lives only for this call, so the returned fields
    // describe the columns of a table and carry no data of a real row.
    Row row;
    row.GetPrintPropertyList(8, columns);
    return columns;
}

} // namespace

// Matches the series id held by the window type against the series list of the enterprise that the
// caller put into info as "enterprise". The result is null without a window type, without a usable
// enterprise, or when no series has that id. The pointer is borrowed from the enterprise's list
// and must not be deleted.
XSeriesEntity* XDoorWindowEntity::FindSeries(XInfo& info) const
{
    // A missing parameter yields an invalid QVariant, whose value<QObject*>() is null, and
    // qobject_cast passes null on and gives null for an object of another class. The single test
    // below therefore covers all these cases.
    auto* enterprise = qobject_cast<qav::entity::customer::XEnterpriseEntity*>(
        info.GetParam(QStringLiteral("enterprise")).value<QObject*>());
    if (!windowType_ || !enterprise)
        return nullptr;
    for (XSeriesEntity* series : enterprise->GetSeriesList()) {
        if (series && series->GetId() == windowType_->GetSeriesId())
            return series;
    }
    return nullptr;
}

// Collects the same craft text from project, engineering and instance, from the widest scope to
// the narrowest, and joins what is not empty. With "A" on the project, nothing on the engineering
// and "B" on the instance the result is "A,B".
QString XDoorWindowEntity::CraftText(const char* column) const
{
    const auto* project = GetParentByProject();
    const auto* engineering = GetParentByEngineering();
    QStringList texts;
    // The casts give the three pointers one common type, which the braced list needs. A null
    // parent stays null through the cast and is caught in the loop.
    for (const QObject* source : {static_cast<const QObject*>(project), static_cast<const QObject*>(engineering),
                                  static_cast<const QObject*>(this)}) {
        // The text is read through Qt's property system, so the column must be a property name of
        // the source's class. An unknown name raises no error: it gives an invalid QVariant, which
        // reads as an empty string and drops out of the result.
        const QString text = source ? source->property(column).toString() : QString();
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts.join(QLatin1Char(','));
}

// Appends the result to info as "value" and sets the result flag. A name that neither the base
// class nor this method knows leaves both untouched, which is how a caller can tell an unknown
// name from an empty value.
void XDoorWindowEntity::GetProperty(const QString& name, XInfo& info)
{
    // The base class goes first, and its answer is final: a branch below for a name it already
    // answers would not be reached.
    XBaseEntity::GetProperty(name, info);
    if (info.GetIsFunResult())
        return;
    // Fallback text for names that hang on a parent, a window type, a series or a brand that may
    // be absent.
    const QString none = XLanguage::Tr(301);
    // A QVariant hands a list back only under the exact type it was stored with, so lists of
    // derived pointers are rebuilt as lists of XBaseEntity pointers. Only the pointers are copied;
    // the rows still belong to whoever held them and must outlive the use of the value.
    const auto entities = [](const auto& list) {
        QList<qav::core::XBaseEntity*> rows;
        for (auto* row : list)
            rows.append(row);
        return QVariant::fromValue(rows);
    };
    QVariant value;
    if (name == QLatin1String("specsFormula")) {
        value = specsFormula_;
    } else if (name == QLatin1String("amoundByWt")) {
        value = GetAmoundByWindowType();
    } else if (name == QLatin1String("areaByWt")) {
        // Count times the area of one piece: 3 pieces of 2.5 give 7.5.
        value = GetAmoundByWindowType() * unitArea_;
    } else if (name == QLatin1String("positionAndAmound")) {
        value = position_ + GetStrAmound();
    } else if (name == QLatin1String("baseAbstract")) {
        // One line of code, name, position, count, unit area and total area, parted by blanks. The
        // areas are shown with six significant digits, so 1234.5678 reads 1234.57 and a value from
        // a million upwards may turn to exponent form. A count of 3 with a unit area of 2.5 ends
        // the line with "3 2.5 7.5".
        const int amount = GetAmoundByWindowType();
        value = code_ + QLatin1Char(' ') + GetName() + QLatin1Char(' ') + position_ + QLatin1Char(' ')
            + QString::number(amount) + QLatin1Char(' ') + QString::number(unitArea_, 'g', 6) + QLatin1Char(' ')
            + QString::number(amount * unitArea_, 'g', 6);
    } else if (name == QLatin1String("img")) {
        value = GetDefPixmap(QSize(500, 500));
    } else if (name == QLatin1String("pName")) {
        const auto* project = GetParentByProject();
        value = project ? project->GetName() : none;
    } else if (name == QLatin1String("eName")) {
        const auto* engineering = GetParentByEngineering();
        value = engineering ? engineering->GetName() : none;
    } else if (name == QLatin1String("dwbName")) {
        const XSeriesEntity* series = FindSeries(info);
        // Set before the search, so the fallback stays both when there is no series and when the
        // series names a brand the enterprise does not list.
        value = none;
        if (series) {
            // No null test is needed here: FindSeries returned a series, which it does only after
            // this same cast has succeeded.
            auto* enterprise = qobject_cast<qav::entity::customer::XEnterpriseEntity*>(
                info.GetParam(QStringLiteral("enterprise")).value<QObject*>());
            for (const XDoorWindowBrandEntity* brand : enterprise->GetDoorWindowBrandList()) {
                if (brand && brand->GetId() == series->GetBrandId()) {
                    value = brand->GetName();
                    break;
                }
            }
        }
    } else if (name == QLatin1String("sName")) {
        const XSeriesEntity* series = FindSeries(info);
        value = series ? series->GetName() : none;
    } else if (name == QLatin1String("wtName")) {
        value = windowType_ ? windowType_->GetName() : none;
    } else if (name == QLatin1String("unitPrice")) {
        value = unitPrice_;
    } else if (name == QLatin1String("unitTotalPrice")) {
        value = unitTotalPrice_;
    } else if (name == QLatin1String("unitArea")) {
        value = unitArea_;
    } else if (name == QLatin1String("makeCraft")) {
        value = CraftText("make_craft");
    } else if (name == QLatin1String("installCraft")) {
        value = CraftText("install_craft");
    } else if (name == QLatin1String("pTotalArea")) {
        value = pTotalArea_;
    } else if (name == QLatin1String("eTotalArea")) {
        value = eTotalArea_;
    } else if (name == QLatin1String("ucaPieChart")) {
        value = QVariant::fromValue(ucaPieChart_);
    } else if (name == QLatin1String("unitTotalCost")) {
        value = unitTotalCost_;
    } else if (name == QLatin1String("ucaProfit")) {
        value = ucaProfit_;
    } else if (name == QLatin1String("pcTable")) {
        value = entities(pcTable_);
    } else if (name == QLatin1String("ucaMaterialTable")) {
        value = entities(ucaMaterialTable_);
    } else if (name == QLatin1String("ucaImg")) {
        // A list with the instance itself as its single row. The default layout gives the "ucaImg"
        // widget the type 4 fields as columns, and those names are answered by this same entity.
        value = QVariant::fromValue(QList<qav::core::XBaseEntity*>{this});
    } else {
        return;
    }
    // Only recognised names get here, because the last branch returns. An empty text or list still
    // counts as answered.
    info.AppendParam(QStringLiteral("value"), value);
    info.SetIsFunResult(true);
}

// Appends the fields offered for a template type and leaves what is already in the list alone. The
// widgets are newly allocated and handed over as raw pointers, so the holder of the list has to
// see to their release. A type without a case is logged and adds nothing.
void XDoorWindowEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type, QList<XPrintWidgetEntity*>& list)
{
    const auto text = [](qav::core::XLanguageContentType id) { return XLanguage::Tr(id); };
    switch (type) {
    case 3:
    {
        const QList<QPair<const char*, qav::core::XLanguageContentType>> fields{
            {"code", 120}, {"specsFormula", 369}, {"amoundByWt", 73}, {"areaByWt", 353}, {"positionAndAmound", 249}};
        // The heading serves both as the title and as the content of the field.
        for (const auto& field : fields)
            list.append(Field(field.first, text(field.second), text(field.second), 1));
    }
        break;
    case 4:
        list.append(Field("img", text(126), text(126), 3));
        // The content shown for the combined field is its part headings joined by commas.
        list.append(Field("baseAbstract", text(242),
                          QStringList{text(120), text(45), text(300), text(266), text(905)}.join(QLatin1Char(',')), 1));
        list.append(Field("positionAndAmound", text(249), text(249), 1));
        break;
    case 8: {
        // Of the handled types only this one also takes the base class's fields, and they come
        // ahead of the fields added here.
        XBaseEntity::GetPrintPropertyList(type, list);
        list.append(Field("ucaImg", text(126), text(126), 3));
        const QList<QPair<const char*, QString>> texts{
            {"code", text(120)},
            {"pName", text(355)},
            {"eName", text(176)},
            {"dwbName", text(131) + text(45)},
            {"sName", text(557) + text(45)},
            {"wtName", text(20) + text(45)},
            {"unitPrice", text(867)},
            {"unitTotalPrice", text(913)},
            {"unitTotalCost", text(918)},
            {"unitArea", text(266)},
            {"position", text(273)},
            {"makeCraft", text(274)},
            {"installCraft", text(275)},
            {"pTotalArea", text(3) + text(267)},
            {"eTotalArea", text(5) + text(267)},
            {"ucaProfit", text(915)}};
        for (const auto& field : texts)
            list.append(Field(field.first, field.second, field.second, 1));
        list.append(Field("ucaPieChart", QStringLiteral("成本分析饼图"), QString(), 5));
        // A table field needs its own column list. It is built anew on each call, so the two
        // tables and repeated calls do not share column widgets.
        XPrintWidgetEntity* costs = Field("pcTable", text(916), QString(), 2);
        costs->SetTableColumnsList(RowColumns<qav::entity::produce::XProjectCostEntity>());
        list.append(costs);
        XPrintWidgetEntity* materials = Field("ucaMaterialTable", text(916), QString(), 2);
        materials->SetTableColumnsList(RowColumns<qav::entity::material::XMaterialEntity>());
        list.append(materials);
        break;
    }
    default:
        X_LOG_INFO << QStringLiteral("未处理的打印模板类别");
        break;
    }
}

// Fills a type 8 template with a ready landscape layout: picture and text rows on the left, cost
// table and pie chart at the top right, material table below them. A null template is ignored, and
// a template of another type is logged and left unchanged, including its direction and title. The
// mode is only passed on to the base class.
void XDoorWindowEntity::GetDefPrintPropertyList(XPrintTemplateEntity* printTemplate, int mode)
{
    using qav::ui::print::AppendDefaultPrintItem;
    if (!printTemplate)
        return;
    if (printTemplate->GetType() != 8) {
        X_LOG_INFO << QStringLiteral("未处理的打印模板类型");
        return;
    }
    using Properties = QList<QPair<QString, QVariant>>;
    printTemplate->SetPrintDirectionToEnum(QPageLayout::Landscape);
    printTemplate->SetPrintTitle(XLanguage::Tr({927, 931}));
    XBaseEntity::GetDefPrintPropertyList(printTemplate, mode);
    qav::ui::print::XDefaultLayoutFrame frame(printTemplate);
    const QFont font(QStringLiteral("宋体"), 11);
    const QColor transparent(Qt::transparent);
    // Positions go through the frame, so the numbers below share one grid. The cost table spans x
    // 90 to 180 and the pie chart 180 to 272; the material table starts at y 90 below both and
    // spans 90 + 182 = 272, ending at y 180 like the last text row (171 + 9).
    const auto cell = [&frame](double x, double y, double w, double h) { return frame.Rect(x, y, w, h); };
    // Each widget is dressed through a temporary designer item of its kind, named by its place in
    // the layout and handed over.
    const auto widget = [&frame](const char* name, const QString& title, const QString& content, int type) {
        return frame.Named(Field(name, title, content, type));
    };

    XPrintWidgetEntity* picture = widget("ucaImg", XLanguage::Tr(126), QString(), 3);
    QList<XPrintWidgetEntity*> pictureColumns;
    // The type 4 fields serve as the picture's columns: the image, the combined line, and the
    // position with its count.
    GetPrintPropertyList(4, pictureColumns);
    picture->SetTableColumnsList(pictureColumns);
    AppendDefaultPrintItem<qav::ui::print::XImageItem>(printTemplate, picture,
        {{QStringLiteral("rect"), cell(2, 2, 86, 76)},
         {QStringLiteral("borderWidth"), 0},
         {QStringLiteral("gridlineWidth"), 0},
         {QStringLiteral("rowCount"), 1},
         {QStringLiteral("colCount"), 1}});

    // One text cell of the left block. An empty name makes a fixed caption, while a filled one
    // ties the cell to the property of that name.
    struct Text
    {
        const char* name;
        QString content;
        QRectF rect;
    };
    const QString none;
    // The order counts, because widgets are named by their place. With the picture as item 0,
    // "sName" is item 1, the caption Tr(274) at index 16 becomes item 17 and Tr(275) at index 18
    // becomes item 19. A cell put in ahead of them shifts these numbers, and the test for "17" and
    // "19" below has to follow.
    const QList<Text> texts{
        {"sName", XLanguage::Tr(432), {0, 80, 22, 9}},
        {"wtName", XLanguage::Tr(400), {22, 80, 22, 9}},
        {"unitPrice", XLanguage::Tr(867), {44, 80, 22, 9}},
        {"unitTotalPrice", XLanguage::Tr(913), {66, 80, 22, 9}},
        {"", XLanguage::Tr(355), {0, 89, 20, 9}},
        {"pName", XLanguage::Tr(355), {20, 89, 70, 9}},
        {"", XLanguage::Tr(176), {0, 98, 20, 9}},
        {"eName", XLanguage::Tr(176), {20, 98, 70, 9}},
        {"", XLanguage::Tr(45), {0, 107, 20, 9}},
        {"name", XLanguage::Tr(45), {20, 107, 25, 9}},
        {"", XLanguage::Tr(120), {45, 107, 20, 9}},
        {"code", none, {65, 107, 25, 9}},
        {"", XLanguage::Tr(266), {0, 116, 20, 9}},
        {"unitArea", none, {20, 116, 70, 9}},
        {"", XLanguage::Tr(273), {0, 125, 20, 9}},
        {"position", none, {20, 125, 70, 9}},
        {"", XLanguage::Tr(274), {0, 134, 20, 9}},
        {"makeCraft", none, {20, 134, 70, 14}},
        {"", XLanguage::Tr(275), {0, 148, 20, 9}},
        {"installCraft", none, {20, 148, 70, 14}},
        {"", XLanguage::Tr({3, 267}), {0, 162, 20, 9}},
        {"pTotalArea", none, {20, 162, 70, 9}},
        {"", XLanguage::Tr({5, 267}), {0, 171, 20, 9}},
        {"eTotalArea", none, {20, 171, 70, 9}}};
    for (const Text& text : texts) {
        XPrintWidgetEntity* entity = widget(text.name, QString(), text.content, 1);
        Properties properties{{QStringLiteral("rect"), cell(text.rect.x(), text.rect.y(), text.rect.width(), text.rect.height())},
                              {QStringLiteral("font"), font},
                              {QStringLiteral("borderWidth"), 0},
                              {QStringLiteral("backgroundColor"), transparent}};
        // The two process labels (items 17 and 19) sit at the top left of their taller rows.
        if (entity->GetName() == QLatin1String("17") || entity->GetName() == QLatin1String("19"))
            properties.append({QStringLiteral("fontAlignment"), 33});
        AppendDefaultPrintItem<qav::ui::print::XLineEditItem>(printTemplate, entity, properties);
    }

    // Builds either table with the same look; only name, columns, rectangle and column widths
    // differ. Nine rows and a header at 9 each come to 90, the height of both rectangles passed
    // in.
    const auto table = [&](const char* name, QList<XPrintWidgetEntity*> columns, const QRectF& rect,
                           const Properties& widths) {
        XPrintWidgetEntity* entity = widget(name, XLanguage::Tr(931), QString(), 2);
        entity->SetTableColumnsList(columns);
        Properties properties{{QStringLiteral("rect"), rect},
                              {QStringLiteral("backgroundColor"), transparent},
                              {QStringLiteral("borderWidth"), 0.5},
                              {QStringLiteral("gridlineWidth"), 0.2},
                              {QStringLiteral("rows"), 9},
                              {QStringLiteral("font"), font},
                              {QStringLiteral("unitFont"), font}};
        properties += widths;
        properties += Properties{{QStringLiteral("rowHeight"), 9},
                                 {QStringLiteral("headerHeight"), 9},
                                 {QStringLiteral("autoZoom"), false}};
        AppendDefaultPrintItem<qav::ui::print::XTableItem>(printTemplate, entity, properties);
    };
    // The four widths, 24 + 22 + 22 + 22, add up to 90 and so fill the rectangle exactly. Changing
    // one of them calls for changing another or the rectangle.
    table("pcTable", RowColumns<qav::entity::produce::XProjectCostEntity>(), cell(90, 0, 90, 90),
          {{QStringLiteral("cName_width"), 24},
           {QStringLiteral("strValue_width"), 22},
           {QStringLiteral("price_width"), 22},
           {QStringLiteral("proportion_width"), 22}});

    XPrintWidgetEntity* pie = widget("ucaPieChart", QString(), QString(), 5);
    AppendDefaultPrintItem<qav::ui::print::XPieChartItem>(printTemplate, pie,
        {{QStringLiteral("rect"), cell(180, 0, 92, 90)},
         {QStringLiteral("font"), font},
         {QStringLiteral("borderWidth"), 0},
         {QStringLiteral("backgroundColor"), transparent},
         {QStringLiteral("rectDev"), 15},
         {QStringLiteral("textDev"), 5},
         {QStringLiteral("percentageDev"), -15}});

    table("ucaMaterialTable", RowColumns<qav::entity::material::XMaterialEntity>(), cell(90, 90, 182, 90),
          {{QStringLiteral("brandName_width"), 30},
           {QStringLiteral("unitPrice_width"), 20},
           {QStringLiteral("unit_width"), 20},
           {QStringLiteral("ucaAmound_width"), 20},
           {QStringLiteral("ucaPrice_width"), 20},
           {QStringLiteral("loss_width"), 20},
           {QStringLiteral("ucaSubtotal_width"), 20}});
}

} // namespace qav::entity::doorwindow
