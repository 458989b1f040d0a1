// Named values, menu, text, print fields and the default print layout of a process drawing.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_entity_menu.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/entity/produce/x_process_draw_param_value_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_string_tool.h"
#include "api_cpp/ui/print/x_default_print_item.h"
#include "api_cpp/ui/print/x_image_item.h"
#include "api_cpp/ui/print/x_line_edit_item.h"
#include "api_cpp/ui/print/x_table_item.h"
#include <QFont>

namespace qav::entity::produce {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {
// Supplies what the menu, text dump and printed sheets show of a process drawing. GetProperty
// answers a value by name: the base class gets the first try, then the value is worked out from
// the linked project, job, batch and instance. GetPrintPropertyList offers those names as
// printable fields, and GetDefPrintPropertyList places them on a ready-made sheet. The key strings
// tie the three together, so a rename in one must be made in the others. Links are read at the
// moment of asking, so a record that is not loaded leaves a name unanswered or its text shorter.
const qav::core::XPrintTemplateType DRAWING_TEMPLATE = 7;

// Joins the texts in the order given with no separator: Tr({287, 45}) is text 287 directly
// followed by text 45, and a single id gives just that text.
QString Tr(std::initializer_list<qav::core::XLanguageContentType> ids)
{
    QString text;
    for (qav::core::XLanguageContentType id : ids)
        text += XLanguage::Tr(id);
    return text;
}

// The printable field list and the default sheet both take their table columns from here, so the
// two offer the same set.
QList<XPrintWidgetEntity*> MaterialColumns()
{
    QList<XPrintWidgetEntity*> columns;
    // A blank temporary material is enough, because the columns describe the type and not one
    // record.
    qav::entity::material::XMaterialEntity().GetPrintPropertyList(DRAWING_TEMPLATE, columns);
    return columns;
}

// The craft column of a record that may not be loaded (or may not carry one): "" then.
QVariant Craft(const QObject* entity, const char* column)
{
    // Reading by property name lets one helper serve projects, jobs and instances alike;
    // QObject::property returns an invalid variant for a name the object lacks.
    return entity ? entity->property(column) : QVariant();
}
} // namespace

// Walks the parameters of the window type, so the text follows their order and a stored value
// whose parameter is not in that list is left out. The drawing's own values are applied to
// whichever instance is passed in, not just the one it holds.
QString XProcessDrawEntity::GetParamValueByStr(qav::entity::doorwindow::XDoorWindowEntity* instance) const
{
    auto* windowType = instance ? instance->GetWindowTypeEntity() : nullptr;
    if (!windowType)
        return QString();
    QStringList parts;
    for (const auto* param : windowType->GetParamList()) {
        // Three sources are tried from weakest to strongest, each overwriting the last: with
        // default 50, instance value 60 and drawing value 65 the result is 65, and without the
        // drawing value it is 60. Swapping the two loops would let the instance win.
        double value = param->GetDefVal();
        for (const auto* own : instance->GetDoorWindowParamValueList()) {
            if (own && own->GetWindowTypeParamId() == param->GetId()) {
                value = own->GetValue();
                // The first match in a list wins, so a later duplicate for the same parameter has
                // no effect.
                break;
            }
        }
        // These entries are used without a null test, unlike the instance's, so the drawing's list
        // must hold no null; AppendParamValue keeps to that by not taking one.
        for (const XProcessDrawParamValueEntity* own : paramValues_) {
            if (own->GetWindowTypeParamId() == param->GetId()) {
                value = own->GetValue();
                break;
            }
        }
        QString text = param->GetName();
        if (!param->GetRemark().isEmpty())
            text += QLatin1Char('(') + param->GetRemark() + QLatin1Char(')');
        parts.append(text + QLatin1Char('=') + qav::core::XFormatTool::FormatDouble(value, 2));
    }
    return parts.join(QLatin1Char(','));
}

// A name that cannot be answered leaves `info` without its result flag, which is how a caller
// tells "no value" from an empty one. A new name needs a branch here that sets `value` and falls
// through to the end.
void XProcessDrawEntity::GetProperty(const QString& name, XInfo& info)
{
    XBaseEntity::GetProperty(name, info);
    // A name the base class has answered must not be answered again, or a second "value" would be
    // appended.
    if (info.GetIsFunResult())
        return;
    QVariant value;
    if (name == QLatin1String("projectName")) {
        const auto* project = GetProjectEntity();
        if (!project)
            return;
        value = project->GetName();
    } else if (name == QLatin1String("eNameAndDwCode")) {
        // Takes the parent job alone, not the fallbacks of GetEngineeringEntity. Job "A" and
        // instance code "C1" give "A/C1"; without a job the slash is dropped and "C1" remains.
        QString text = parentEngineering_ ? parentEngineering_->GetName() : QString();
        if (doorWindow_)
            text += (text.isEmpty() ? QString() : QStringLiteral("/")) + doorWindow_->GetCode();
        value = text;
    } else if (name == QLatin1String("bNameAndPdName")) {
        // The batch holding the drawing goes before the one loaded with it; with neither, or with
        // an unnamed batch, the drawing's name stands alone without a slash.
        const XBatchEntity* batch = parentBatch_ ? parentBatch_ : batch_;
        QString text = batch ? batch->GetName() : QString();
        if (!text.isEmpty())
            text += QLatin1Char('/');
        value = text + GetName();
    } else if (name == QLatin1String("pdArea")) {
        // Area of one piece times the quantity made. With unit area 2.5, 3 left and 2 right
        // pieces, a symmetric type gives 2.5 * 5 = 12.5 and any other type 2.5 * 2 = 5. Without a
        // loaded window type the quantity is 0, so the area is answered as 0.
        value = unitArea_ * GetAmoundByWindowType();
    } else if (name == QLatin1String("pdStrAmound")) {
        // The window type decides the wording, so without it the name stays unanswered. Counts 3
        // and 2 read "<left title>:3,<right title>:2" on a symmetric type, and just "2" otherwise.
        const auto* windowType = doorWindow_ ? doorWindow_->GetWindowTypeEntity() : nullptr;
        if (!windowType)
            return;
        if (windowType->GetIsSymmetric())
            value = windowType->GetLeftSymmetricTitle() + QLatin1Char(':') + QString::number(amound_) +
                    QLatin1Char(',') + windowType->GetRightSymmetricTitle() + QLatin1Char(':') +
                    QString::number(rightSymmetricAmound_);
        else
            value = QString::number(rightSymmetricAmound_);
    } else if (name == QLatin1String("makeCraft") || name == QLatin1String("installCraft")) {
        // The requested names are camel case while the stored properties use underscores, so the
        // name is mapped before the lookup.
        const char* column = name == QLatin1String("makeCraft") ? "make_craft" : "install_craft";
        // Runs from the general to the particular: project, job, instance, then this drawing's own
        // text.
        value = qav::core::XStringTool::Concatenation(
            {Craft(GetProjectEntity(), column), Craft(GetEngineeringEntity(), column), Craft(doorWindow_, column),
             property(column)},
            QStringLiteral(","));
    } else if (name == QLatin1String("designer") || name == QLatin1String("drafting") ||
               name == QLatin1String("proofreader") || name == QLatin1String("approver")) {
        if (!parentBatch_)
            return;
        // The four names are passed on unchanged, so they must be spelled as the batch's
        // properties are. The temporary byte array lives until the call ends, which keeps the
        // pointer valid for it.
        value = parentBatch_->property(name.toLatin1().constData());
    } else if (name == QLatin1String("imgList")) {
        // A QVariant keeps the exact type put in, so the rows are gathered as base entity pointers
        // and a reader must ask for that same list type. The pictures stay owned by the drawing,
        // so the rows must not be deleted or kept beyond it.
        QList<qav::core::XBaseEntity*> rows;
        for (XProcessDrawImgEntity* img : imgs_) {
            if (img->GetIsOpen())
                rows.append(img);
        }
        value = QVariant::fromValue(rows);
    } else if (name == QLatin1String("mTable")) {
        // Borrowed pointers again: replacing the material list makes rows handed out earlier
        // dangle.
        QList<qav::core::XBaseEntity*> rows;
        for (qav::entity::material::XMaterialEntity* material : materials_)
            rows.append(material);
        value = QVariant::fromValue(rows);
    } else {
        // An unknown name is left unanswered, not answered with an empty value.
        return;
    }
    info.AppendParam(QStringLiteral("value"), value);
    info.SetIsFunResult(true);
}

// With a parent widget Qt deletes the menu along with it; with null the caller has to. The two
// command numbers must stay in step with GetViewCommandType and GetDelCommandType.
QMenu* XProcessDrawEntity::GetMenu(QWidget* parent) const
{
    using qav::entity::customer::AddEntityAction;
    auto* menu = new QMenu(parent);
    const QString id = GetId();
    AddEntityAction(menu, XLanguage::Tr(79), 208, &id);
    AddEntityAction(menu, XLanguage::Tr(77), 207, &id);
    return menu;
}

void XProcessDrawEntity::ToString(XInfo& info)
{
    XBaseEntity::ToString(info);
    // The pairs only extend a text the base class has produced; without one there is nothing to
    // add to.
    if (!info.GetIsFunResult())
        return;
    const auto pair = [](qav::core::XLanguageContentType caption, const QString& value) {
        return QLatin1Char('[') + XLanguage::Tr(caption) + QLatin1Char('=') + value + QLatin1Char(']');
    };
    // Both counts are written as stored, whatever the window type, so 3 left and 2 right appear as
    // "[...=3][...=2]" even where the left count is not part of the quantity made.
    info.Append(pair(297, QString::number(amound_)) + pair(625, QString::number(rightSymmetricAmound_)) +
                pair(274, makeCraft_) + pair(275, installCraft_) + pair(157, QString::number(sort_)));
}

void XProcessDrawEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type, QList<XPrintWidgetEntity*>& list)
{
    XBaseEntity::GetPrintPropertyList(type, list);
    // The base class has already added its fields by now, so another template type still gets
    // those, plus a log line.
    if (type != DRAWING_TEMPLATE) {
        X_LOG_INFO << QStringLiteral("未处理的打印模板类型");
        return;
    }
    struct Field
    {
        const char* key;
        QString title;
        bool sample; // the title doubles as the sample content
        int type;
    };
    // Each key is a name that GetProperty answers, and the order here is the order in which the
    // fields are appended.
    const QList<Field> fields{{"projectName", Tr({355}), true, 1},
                              {"eNameAndDwCode", Tr({176}) + QLatin1Char('/') + Tr({368}), true, 1},
                              {"bNameAndPdName", Tr({287, 45}) + QLatin1Char('/') + Tr({177, 45}), true, 1},
                              {"pdArea", Tr({267}), true, 1},
                              {"pdStrAmound", Tr({382}), false, 1},
                              {"makeCraft", Tr({274}), false, 1},
                              {"installCraft", Tr({275}), false, 1},
                              {"imgList", Tr({126}), true, 3},
                              {"designer", Tr({361}), false, 1},
                              {"drafting", Tr({362}), false, 1},
                              {"proofreader", Tr({1140}), false, 1},
                              {"approver", Tr({358}), false, 1},
                              {"mTable", Tr({299}), false, 2}};
    for (const Field& field : fields) {
        // Fields without a sample get empty content, so their title is not shown as though it were
        // a value.
        auto* widget = new XPrintWidgetEntity(QString::fromLatin1(field.key), field.title,
                                              field.sample ? field.title : QString(), field.type);
        // Type 2 is the table kind and needs its columns before the field is handed over.
        if (field.type == 2)
            widget->SetTableColumnsList(MaterialColumns());
        list.append(widget);
    }
}

// Builds the sheet from boxes at fixed positions. Neighbouring blocks share edges, so changing one
// height or width means moving the blocks below or beside it.
void XProcessDrawEntity::GetDefPrintPropertyList(XPrintTemplateEntity* printTemplate, int layout)
{
    using qav::ui::print::AppendDefaultPrintItem;
    using qav::ui::print::XDefaultPrintProperties;
    using qav::ui::print::XImageItem;
    using qav::ui::print::XLineEditItem;
    using qav::ui::print::XTableItem;
    // The test comes before the first change, so a refused template keeps its direction and items.
    if (!qav::ui::print::GetCanBuildDefaultLayout(printTemplate, DRAWING_TEMPLATE))
        return;
    // The blocks reach x = 272 (120 + 152) but only y = 180 (171 + 9), so the layout counts on a
    // wide page. The direction is set before the frame is built from the template.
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
    struct Box
    {
        const char* key;
        QString title;
        QString content;
        double x, y, width, height;
    };
    // Appends one text item per box in list order; the numbers in the comments below count the
    // items that way, so an inserted box shifts those after it. A box with an empty key is a fixed
    // caption, while a keyed one names a value to fill in.
    const auto boxes = [&](const QList<Box>& list, const XDefaultPrintProperties& extra) {
        for (const Box& box : list) {
            XDefaultPrintProperties properties{{QStringLiteral("rect"), at(box.x, box.y, box.width, box.height)}};
            properties += extra;
            AppendDefaultPrintItem<XLineEditItem>(
                printTemplate, widget(QString::fromLatin1(box.key), box.title, box.content, 1), properties);
        }
    };
    const XDefaultPrintProperties framed{{QStringLiteral("font"), font},
                                         {QStringLiteral("borderWidth"), 0.2},
                                         {QStringLiteral("backgroundColor"), transparent}};
    // Same as the framed set but with no border, for values laid over a frame and for the
    // signature row.
    const XDefaultPrintProperties bare{{QStringLiteral("font"), font},
                                       {QStringLiteral("borderWidth"), 0},
                                       {QStringLiteral("backgroundColor"), transparent}};

    // 0-13: the labelled values of the left block.
    boxes({{"", QString(), Tr({355}), 0, 0, 20, 9},
           {"projectName", Tr({355}), Tr({355}), 20, 0, 40, 9},
           {"", QString(), Tr({363}), 60, 0, 20, 9},
           {"createtime", Tr({363}), Tr({363}), 80, 0, 40, 9},
           {"", QString(), Tr({5, 827}), 0, 9, 20, 9},
           {"eNameAndDwCode", Tr({176}), Tr({176}), 20, 9, 40, 9},
           {"", QString(), Tr({826, 827}), 60, 9, 20, 9},
           {"bNameAndPdName", QString(), Tr({827}), 80, 9, 40, 9},
           {"", QString(), Tr({73}), 0, 18, 20, 18},
           {"pdStrAmound", QString(), QString(), 20, 18, 20, 18},
           {"", QString(), Tr({266}), 40, 18, 20, 18},
           {"unit_area", QString(), QString(), 60, 18, 20, 18},
           {"", QString(), Tr({267}), 80, 18, 20, 18},
           {"pdArea", QString(), QString(), 100, 18, 20, 18}},
          framed);

    // 14: the open pictures.
    XPrintWidgetEntity* pictures = widget(QStringLiteral("imgList"), Tr({425}), QString(), 3);
    QList<XPrintWidgetEntity*> pictureColumns;
    // As with the materials, a blank picture record is asked for the columns.
    XProcessDrawImgEntity().GetPrintPropertyList(DRAWING_TEMPLATE, pictureColumns);
    pictures->SetTableColumnsList(pictureColumns);
    // Starts at y = 36, under the two 9-high rows and the 18-high one, and ends at 36 + 81 = 117,
    // where the process texts begin. The grid is one row by one column.
    AppendDefaultPrintItem<XImageItem>(printTemplate, pictures,
                                       {{QStringLiteral("rect"), at(0, 36, 120, 81)},
                                        {QStringLiteral("borderWidth"), 0.2},
                                        {QStringLiteral("gridlineWidth"), 0.2},
                                        {QStringLiteral("rowCount"), 1},
                                        {QStringLiteral("colCount"), 1}});

    // 15-18: the process texts, each value lying borderless on its captioned frame.
    XDefaultPrintProperties caption = framed;
    // Changes a copy, so the boxes that use `framed` keep their alignment.
    caption.append({QStringLiteral("fontAlignment"), 33});
    // The frame goes in before its value. The value starts at x = 20, leaving room for the
    // caption, and ends at 20 + 100 = 120 like the frame; its transparent background lets the
    // frame show through.
    boxes({{"", QString(), Tr({274}), 0, 117, 120, 27}}, caption);
    boxes({{"makeCraft", QString(), QString(), 20, 117, 100, 27}}, bare);
    boxes({{"", QString(), Tr({275}), 0, 144, 120, 27}}, caption);
    boxes({{"installCraft", QString(), QString(), 20, 144, 100, 27}}, bare);

    // 19-20: the material details.
    boxes({{"", QString(), Tr({600}), 120, 0, 152, 9}},
          {{QStringLiteral("font"), font},
           {QStringLiteral("borderWidth"), 0.5},
           {QStringLiteral("backgroundColor"), transparent}});
    XPrintWidgetEntity* table = widget(QStringLiteral("mTable"), Tr({931}), QString(), 2);
    // The five column widths below add up to the table's width, 48 + 26 + 48 + 15 + 15 = 152, and
    // 17 rows of height 9 make its height of 153. Change one of these and the matching sum has to
    // be restored.
    table->SetTableColumnsList(MaterialColumns());
    // Automatic zoom goes off first, so that the column widths are kept as given.
    AppendDefaultPrintItem<XTableItem>(printTemplate, table,
                                       {{QStringLiteral("autoZoom"), false},
                                        {QStringLiteral("rect"), at(120, 9, 152, 153)},
                                        {QStringLiteral("backgroundColor"), transparent},
                                        {QStringLiteral("borderWidth"), 0.5},
                                        {QStringLiteral("gridlineWidth"), 0.2},
                                        {QStringLiteral("rows"), 17},
                                        {QStringLiteral("font"), font},
                                        {QStringLiteral("unitFont"), font},
                                        {QStringLiteral("nameAndProcessDrawMaterialPelSort_width"), 48},
                                        {QStringLiteral("code_width"), 26},
                                        {QStringLiteral("specifications_width"), 48},
                                        {QStringLiteral("rightAndLeftAmound_width"), 15},
                                        {QStringLiteral("position_width"), 15},
                                        {QStringLiteral("rowHeight"), 9},
                                        {QStringLiteral("headerHeight"), 9}});

    // 21-28: the signature row.
    boxes({{"", QString(), Tr({361}), 0, 171, 20, 9},
           {"designer", QString(), Tr({361}), 20, 171, 20, 9},
           {"", QString(), Tr({362}), 40, 171, 20, 9},
           {"drafting", QString(), Tr({362}), 60, 171, 20, 9},
           {"", QString(), Tr({360}), 80, 171, 20, 9},
           {"proofreader", QString(), Tr({360}), 100, 171, 20, 9},
           {"", QString(), Tr({358}), 120, 171, 20, 9},
           {"approver", QString(), Tr({358}), 140, 171, 20, 9}},
          bare);

    // 29: the page number.
    const QRectF pageNumber = QRectF(r.topLeft(), QSizeF(r.width() * 0.5, 9))
                                  .translated(r.width() * 0.5, r.height() - 9)
                                  .adjusted(5, 0, -5, 0);
    // Placed from the real area and not through `at`, so it follows the page size: in an area 280
    // by 190 it starts 145 from the left and 181 from the top, and is 140 - 10 = 130 wide.
    AppendDefaultPrintItem<XLineEditItem>(printTemplate, widget(QString(), QString(), QString(), 1),
                                          {{QStringLiteral("rect"), pageNumber},
                                           {QStringLiteral("font"), font},
                                           {QStringLiteral("fontAlignment"), 130},
                                           {QStringLiteral("borderWidth"), 0},
                                           {QStringLiteral("backgroundColor"), transparent},
                                           {QStringLiteral("pageNumber"), true}});
}

} // namespace qav::entity::produce
