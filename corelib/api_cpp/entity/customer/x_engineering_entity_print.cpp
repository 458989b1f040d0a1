// Print lists and default print layouts of an engineering job: the door/window table (template
// type 3), the window-type drawings (4) and the material plan (5).
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/ui/print/x_default_print_item.h"
#include "api_cpp/ui/print/x_image_item.h"
#include "api_cpp/ui/print/x_line_edit_item.h"
#include "api_cpp/ui/print/x_table_item.h"
#include <QColor>
#include <QFont>

namespace qav::entity::customer {

using qav::core::XLanguage;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {

using Properties = QList<QPair<QString, QVariant>>;

// The column entries of the row entity's table for one template type.
QList<XPrintWidgetEntity*> RowColumns(qav::core::XPrintTemplateType type)
{
    // The row entity holds no data and is asked for its column entries alone. It is destroyed at
    // the end of its branch, before the list is returned, so the widgets it appends must not
    // depend on it.
    QList<XPrintWidgetEntity*> columns;
    // Type 5 lists material plan lines. The other types passed in this code, 3 and 4, both use a
    // door/window row, which tells them apart by the type handed on to it.
    if (type == 5) {
        qav::entity::material::XMaterialPlanEntity row;
        row.GetPrintPropertyList(type, columns);
    } else {
        qav::entity::doorwindow::XDoorWindowEntity row;
        row.GetPrintPropertyList(type, columns);
    }
    return columns;
}

// Builds a text entry, item type 1. An empty name marks a fixed label or the page number; a value
// cell carries the name of the field it shows. The caller receives a plain new object and has to
// hand it to a list or template.
XPrintWidgetEntity* Text(const char* name, const QString& title, const QString& content)
{
    return new XPrintWidgetEntity(QString::fromLatin1(name), title, content, 1);
}

// A table entry also carries the columns of its row entity, chosen by rowType rather than by
// itemType. The callers pair item type 2 with row types 3 and 5, and item type 3 with row type 4.
XPrintWidgetEntity* Table(const char* name, const QString& title, int itemType, qav::core::XPrintTemplateType rowType)
{
    auto* entity = new XPrintWidgetEntity(QString::fromLatin1(name), title, QString(), itemType);
    entity->SetTableColumnsList(RowColumns(rowType));
    return entity;
}

// Builds the layout's widgets in order: each is named by its place in the layout, dressed through a
// temporary designer item and handed to the template.
class LayoutBuilder
{
public:
    // The frame takes the template here, so page settings that the layout relies on have to be on
    // the template before a builder is made. GetDefPrintPropertyList keeps that order.
    LayoutBuilder(XPrintTemplateEntity* printTemplate, double top)
        : template_(printTemplate), frame_(printTemplate, top), font_(QStringLiteral("宋体"), 11)
    {
    }

    // Positions count from the frame's own origin, not from the page corner, so one layout works
    // with either top value that GetDefPrintPropertyList passes.
    QRectF Cell(double x, double y, double w, double h) const { return frame_.Rect(x, y, w, h); }
    XPrintTemplateEntity* Template() const { return template_; }
    qav::ui::print::XDefaultLayoutFrame& Frame() { return frame_; }
    double Width() const { return frame_.Area().width(); }
    double Height() const { return frame_.Area().height(); }
    const QFont& Font() const { return font_; }

    // Item is the designer item type that turns the properties into widget settings. It has to
    // suit the entity's item type: the layouts use XLineEditItem for text entries, XTableItem for
    // type 2 and XImageItem for type 3.
    template <typename Item>
    void Add(XPrintWidgetEntity* entity, const Properties& properties)
    {
        qav::ui::print::AppendDefaultPrintItem<Item>(template_, frame_.Named(entity), properties);
    }

    // A label or value cell; `border` 0.5 or 0, `alignment` 0 for none.
    void AddText(XPrintWidgetEntity* entity, const QRectF& rect, double border = 0.5, int alignment = 0)
    {
        Properties properties{{QStringLiteral("rect"), rect},
                              {QStringLiteral("font"), font_},
                              {QStringLiteral("borderWidth"), border},
                              {QStringLiteral("backgroundColor"), QColor(Qt::transparent)}};
        // An alignment of 0 is not sent as a property at all, so the item keeps whatever alignment
        // it starts with.
        if (alignment)
            properties.append({QStringLiteral("fontAlignment"), alignment});
        Add<qav::ui::print::XLineEditItem>(entity, properties);
    }

    // The keys in widths are a column's name followed by "_width", so they have to match the names
    // the row entity gives its columns. Both callers pass widths that add up to 272, the right
    // edge reached by the cells of their first line.
    void AddTable(XPrintWidgetEntity* entity, const QRectF& rect, const Properties& widths)
    {
        Properties properties{{QStringLiteral("rect"), rect},
                              {QStringLiteral("backgroundColor"), QColor(Qt::transparent)},
                              {QStringLiteral("borderWidth"), 0.5},
                              {QStringLiteral("gridlineWidth"), 0.5},
                              {QStringLiteral("rows"), 15},
                              {QStringLiteral("font"), font_},
                              {QStringLiteral("unitFont"), font_}};
        properties += widths;
        properties += Properties{{QStringLiteral("rowHeight"), 9},
                                 {QStringLiteral("headerHeight"), 9},
                                 {QStringLiteral("autoZoom"), false}};
        Add<qav::ui::print::XTableItem>(entity, properties);
    }

    // The page number on the last line, from `left` (mm; the middle of the page by default) to
    // 5 mm before the right edge.
    void AddPageNumber(double left = -1)
    {
        // Any negative value stands for "not given". With a width of 272 the cell then starts at
        // 272 / 2 + 5 = 141 and is 272 - 141 - 5 = 126 wide, ending at 267.
        if (left < 0)
            left = Width() / 2 + 5;
        // The strip is 9 high and starts where the tables end: they begin at 27 and are Height() -
        // 36 high, so their lower edge is Height() - 9. Changing one of these numbers means
        // changing the others.
        const QRectF rect = Cell(left, Height() - 9, Width() - left - 5, 9);
        // AddText has no way to pass the pageNumber property, so this cell lists its properties
        // itself.
        Add<qav::ui::print::XLineEditItem>(Text("", QString(), QString()),
                                           {{QStringLiteral("rect"), rect},
                                            {QStringLiteral("font"), font_},
                                            {QStringLiteral("fontAlignment"), 130},
                                            {QStringLiteral("borderWidth"), 0},
                                            {QStringLiteral("backgroundColor"), QColor(Qt::transparent)},
                                            {QStringLiteral("pageNumber"), true}});
    }

private:
    // Borrowed, not owned: the template must outlive the builder, which lives only for one call of
    // GetDefPrintPropertyList.
    XPrintTemplateEntity* template_;
    qav::ui::print::XDefaultLayoutFrame frame_;
    QFont font_;
};

// Lays out two header lines, the table and the page number. The first line is 20 + 60 + 20 + 60 +
// 22 + 38 + 22 + 30 = 272 wide. The names projectName, dwArea, dwAmound, remarkCraft and dwTable
// also appear under type 3 in GetPrintPropertyList, so a rename, spelling included, has to be made
// in both places.
void DoorWindowTableLayout(LayoutBuilder& b)
{
    const QString project = XLanguage::Tr(355);
    const QString job = XLanguage::Tr(176);
    const QString amount = XLanguage::Tr(382);
    b.AddText(Text("", QString(), project), b.Cell(0, 0, 20, 9));
    b.AddText(Text("projectName", project, project), b.Cell(20, 0, 60, 9));
    b.AddText(Text("", QString(), job), b.Cell(80, 0, 20, 9));
    b.AddText(Text("name", job, job), b.Cell(100, 0, 60, 9));
    b.AddText(Text("", QString(), XLanguage::Tr(267) + QStringLiteral("(m²)")), b.Cell(160, 0, 22, 9));
    b.AddText(Text("dwArea", QString(), QString()), b.Cell(182, 0, 38, 9));
    b.AddText(Text("", QString(), amount), b.Cell(220, 0, 22, 9));
    b.AddText(Text("dwAmound", amount, QString()), b.Cell(242, 0, 30, 9));
    b.AddText(Text("", QString(), XLanguage::Tr(367)), b.Cell(0, 9, 20, 18));
    // The content joins three texts with '|'. They are the same texts that title remark,
    // make_craft and install_craft in GetPrintPropertyList, in that order.
    b.AddText(Text("remarkCraft", QString(),
                   XLanguage::Tr(46) + QLatin1Char('|') + XLanguage::Tr(274) + QLatin1Char('|') + XLanguage::Tr(275)),
              b.Cell(20, 9, b.Width() - 20, 18));
    // The table starts at 27, below the header lines of 9 and 18, and leaves the last 9 for the
    // page number. The column widths are 20 + 60 + 30 + 30 + 132 = 272.
    b.AddTable(Table("dwTable", XLanguage::Tr(931), 2, 3), b.Cell(0, 27, b.Width(), b.Height() - 36),
               {{QStringLiteral("code_width"), 20},
                {QStringLiteral("specsFormula_width"), 60},
                {QStringLiteral("amoundByWt_width"), 30},
                {QStringLiteral("areaByWt_width"), 30},
                {QStringLiteral("positionAndAmound_width"), 132}});
    b.AddPageNumber();
}

// Follows the same vertical plan as the door/window table: header to 27, table, then a last line
// of 9. The total row is appended while the argument of AddPageNumber is being evaluated, so it
// enters the template before the page number. Its return value becomes the left edge of the page
// number, and a negative one would select the middle of the page instead.
void MaterialPlanLayout(LayoutBuilder& b)
{
    const QString project = XLanguage::Tr(355);
    const QString job = XLanguage::Tr(176);
    b.AddText(Text("", QString(), project), b.Cell(0, 0, 20, 9));
    b.AddText(Text("projectName", project, project), b.Cell(20, 0, 120, 9));
    b.AddText(Text("", QString(), job), b.Cell(140, 0, 20, 9));
    b.AddText(Text("name", job, job), b.Cell(160, 0, 112, 9));
    b.AddText(Text("", QString(), XLanguage::Tr(367)), b.Cell(0, 9, 20, 18));
    b.AddText(Text("remark", QString(), QString()), b.Cell(20, 9, 252, 18));
    // Row type 5 fetches the columns from the material plan entity. The nine widths are 20 + 60 +
    // 6 * 20 + 72 = 272, so widening one column means narrowing another.
    b.AddTable(Table("mpTable", XLanguage::Tr(931), 2, 5), b.Cell(0, 27, b.Width(), b.Height() - 36),
               {{QStringLiteral("order_width"), 20},
                {QStringLiteral("materialName_width"), 60},
                {QStringLiteral("code_width"), 20},
                {QStringLiteral("amound_width"), 20},
                {QStringLiteral("unit_width"), 20},
                {QStringLiteral("specsFormula_width"), 20},
                {QStringLiteral("unit_price_width"), 20},
                {QStringLiteral("subtotal_width"), 20},
                {QStringLiteral("remark_width"), 72}});
    // The last line: the total row under the table, the page number right of it.
    b.AddPageNumber(qav::entity::material::XMaterialPlanEntity::AppendDefaultTotalRow(b.Template(), b.Frame(),
                                                                                     b.Height() - 9, b.Font()));
}

// Splits the page into the drawings grid, 0 to 226, and an information column 46 wide beside it.
// That column is stacked by hand: four rows of 20 down to 80, one cell to 100, one to 150, four of
// 10 to 190, and the page number to 200. A changed height shifts everything below it.
void DrawingsLayout(LayoutBuilder& b)
{
    struct Row
    {
        const char* name;
        qav::core::XLanguageContentType content;
        bool titled; // the value cell carries the content's text as its title too
    };
    // The first two rows give their value cell a title and the last two leave it empty. The
    // enterprise row is also singled out in the loop, where its content stays empty.
    const Row rows[] = {{"projectName", 355, true}, {"name", 176, true}, {"customerName", 356, false},
                        {"enterpriseName", 357, false}};
    double y = 0;
    for (const Row& row : rows) {
        const QString text = XLanguage::Tr(row.content);
        // The bordered label cell takes the full 20, and the borderless value cell is laid over
        // its lower half. For the second row, y is 20: the label spans 20 to 40 and the value 30
        // to 40.
        b.AddText(Text("", QString(), text), b.Cell(226, y, 46, 20), 0.5, 33);
        // Wrapping both names in QLatin1String compares their characters; comparing the bare
        // pointers would not be a reliable test.
        const bool enterprise = QLatin1String(row.name) == QLatin1String("enterpriseName");
        b.AddText(Text(row.name, row.titled ? text : QString(), enterprise ? QString() : text),
                  b.Cell(226, y + 10, 46, 10), 0);
        y += 20;
    }
    b.AddText(Text("", QString(), XLanguage::Tr(358)), b.Cell(226, 80, 46, 20), 0.5, 33);
    b.AddText(Text("", QString(), XLanguage::Tr(359)), b.Cell(226, 100, 46, 50), 0.5, 33);
    // Continues below the cell that spans 100 to 150. The loop places its cells at 150, 160, 170
    // and 180, which leaves 190 for the page number.
    y = 150;
    for (qav::core::XLanguageContentType id : {360, 361, 362, 363}) {
        b.AddText(Text("", QString(), XLanguage::Tr(id)), b.Cell(226, y, 46, 10), 0.5, 129);
        y += 10;
    }
    // AddPageNumber is not used here because it makes a borderless cell 9 high at the bottom,
    // while this one closes the bordered column.
    b.Add<qav::ui::print::XLineEditItem>(Text("", QString(), QString()),
                                         {{QStringLiteral("rect"), b.Cell(226, 190, 46, 10)},
                                          {QStringLiteral("font"), b.Font()},
                                          {QStringLiteral("borderWidth"), 0.5},
                                          {QStringLiteral("backgroundColor"), QColor(Qt::transparent)},
                                          {QStringLiteral("pageNumber"), true}});
    // Added last, after the whole information column. The image item shows a grid of 2 rows by 2
    // columns; its entries are the door/window columns for type 4.
    b.Add<qav::ui::print::XImageItem>(Table("wtdTable", XLanguage::Tr(263), 3, 4),
                                      {{QStringLiteral("rect"), b.Cell(0, 0, 226, b.Height())},
                                       {QStringLiteral("borderWidth"), 0.5},
                                       {QStringLiteral("gridlineWidth"), 0.5},
                                       {QStringLiteral("rowCount"), 2},
                                       {QStringLiteral("colCount"), 2}});
}

} // namespace

// Appends to the caller's list without clearing it, the base class entries first. These are the
// fields on offer for a template type, while the layouts above place a selection of them, so a
// field's name has to agree in both.
void XEngineeringEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type, QList<XPrintWidgetEntity*>& list)
{
    XBaseEntity::GetPrintPropertyList(type, list);
    const QString customer = XLanguage::Tr(356);
    const QString project = XLanguage::Tr(355);
    switch (type) {
    case 3:
        list.append(Text("customerName", customer, customer));
        list.append(Text("projectName", project, project));
        list.append(Text("dwArea", XLanguage::Tr(267), XLanguage::Tr(267)));
        list.append(Text("dwAmound", XLanguage::Tr(382) + QLatin1Char('/') + XLanguage::Tr(382), QString()));
        list.append(Text("remarkCraft", XLanguage::Tr(367), QString()));
        list.append(Text("remark", XLanguage::Tr(46), QString()));
        list.append(Text("make_craft", XLanguage::Tr(274), QString()));
        list.append(Text("install_craft", XLanguage::Tr(275), QString()));
        list.append(Table("dwTable", XLanguage::Tr(90), 2, 3));
        break;
    case 4:
        list.append(Text("customerName", customer, customer));
        list.append(Text("projectName", project, project));
        list.append(Table("wtdTable", XLanguage::Tr(263), 3, 4));
        break;
    case 5:
        list.append(Text("projectName", project, project));
        list.append(Text("remarkCraft", XLanguage::Tr(367), QString()));
        list.append(Text("remark", XLanguage::Tr(46), QString()));
        list.append(Text("mpTotalAmount", XLanguage::Tr({604, 1256}), QString()));
        list.append(Table("mpTable", XLanguage::Tr(90), 2, 5));
        break;
    // An unknown type is not an error for the caller: the list keeps what the base class appended
    // and the case is only logged.
    default:
        X_LOG_INFO << QStringLiteral("未处理的打印模型类型");
        break;
    }
}

// Fills a template with its default layout: checks the type, sets the page direction, lets the
// base class do its part, then runs the one layout that fits.
void XEngineeringEntity::GetDefPrintPropertyList(XPrintTemplateEntity* printTemplate, int mode)
{
    if (!printTemplate)
        return;
    const int type = printTemplate->GetType();
    // Tested before anything is changed, so a template of another type is left as it was.
    if (type != 3 && type != 4 && type != 5) {
        X_LOG_INFO << QStringLiteral("未处理的打印模型类型");
        return;
    }
    // Direction and base class part come before the builder, since the builder's frame is made
    // from the template and the layouts take their width and height from that frame.
    printTemplate->SetPrintDirectionToEnum(QPageLayout::Landscape);
    // Drawings, type 4, use mode 1 whatever the caller asked for; the other two types pass the
    // caller's mode on.
    XBaseEntity::GetDefPrintPropertyList(printTemplate, type == 4 ? 1 : mode);
    // Drawings start 5 from the top, the two table layouts 25.
    LayoutBuilder builder(printTemplate, type == 4 ? 5 : 25);
    // The last branch can only be type 4, because other types have already returned. A new type
    // needs the check above, a choice of mode and top, and its own branch here.
    if (type == 3)
        DoorWindowTableLayout(builder);
    else if (type == 5)
        MaterialPlanLayout(builder);
    else
        DrawingsLayout(builder);
}

} // namespace qav::entity::customer
