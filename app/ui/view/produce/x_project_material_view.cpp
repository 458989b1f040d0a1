// The concrete materials of one project, per series and material type.
#include "ui/view/produce/x_project_material_view.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_json_tool.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/x_tempering_configuration_dialog.h"
#include "ui/dialog/x_tool_tip_dialog.h"
#include "ui/view/produce/x_cost_view_pattern.h"
#include "x_application.h"
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QVBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XSeriesEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::material::XSectionPolylineEntity;
using qav::entity::produce::XProjectMaterialEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {

// The rows of each series table built with the view: a table of its least height (300) shows nine.
constexpr int EAGER_ROWS = 12;

// Read from the application at each call and may be null, so the lookups below test it first.
// AppendChoice is the exception: it relies on its callers having done so.
qav::entity::customer::XEnterpriseEntity* Current()
{
    return qav::X_APPLICATION.enterprise;
}

// The id is wrapped in a QVariant because the bean lookup takes one. Callers treat a null result
// as "not found".
template <typename T>
T* ById(const QList<T*>& list, const QString& id)
{
    return qav::core::XBeanTool::GetEntityById<T>(list, QVariant(id));
}

// The shells that colour a profile: the material's own, else its type's.
QList<XSectionPolylineEntity*> Shells(const XMaterialEntity* material, const XMaterialTypeEntity* type)
{
    // Both pointers may be null. The result is then an empty list, which ColorUnit takes as the
    // case of one single colour.
    QList<XSectionPolylineEntity*> shells = material ? material->GetSectionPolylineShellList() : QList<XSectionPolylineEntity*>();
    if (shells.isEmpty() && type)
        shells = type->GetSectionPolylineShellList();
    return shells;
}

// "id,colour,id,colour..." read into shell id -> colour name.
QMap<QString, QString> ShellColours(const QString& text)
{
    // "s1,#ffff0000,s2,#ff0000ff" gives two entries. A plain colour such as "#ffff0000" is one
    // part without a partner, so it gives an empty map and each shell falls back to its own
    // colour. If an id occurs twice, the later colour wins.
    QMap<QString, QString> colours;
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Steps over whole pairs; the test on i + 1 drops an id at the end that has no colour after
    // it.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        colours.insert(parts.at(i), parts.at(i + 1));
    return colours;
}

// A null type is mapped to XMT_COUNT, which has no case of its own, so it gets the default unit.
QString UnitText(const XMaterialTypeEntity* type, bool optimized)
{
    switch (type ? type->GetTypeToEnum() : qav::entity::material::XMT_COUNT) {
    // The only unit that depends on the optimise flag. This is one reason why PropertyChange pages
    // again when is_optimize_line is edited.
    case qav::entity::material::XMT_LINE: return XLanguage::Tr(optimized ? 605 : 682);
    case qav::entity::material::XMT_SLAB: return XLanguage::Tr(271);
    case qav::entity::material::XMT_LIQUID: return XLanguage::Tr(607);
    default: return XLanguage::Tr(606);
    }
}

} // namespace

// A null project is tolerated here and refused in InitUiAndData. The tooltip dialog gets no
// parent, so the unique_ptr is its only owner.
XProjectMaterialView::XProjectMaterialView(qav::entity::customer::XProjectEntity* project, QWidget* parent)
    : XBaseView(4, project ? project->GetId() : QString(), parent), project_(project),
      toolTip_(std::make_unique<qav::ui::dialog::XToolTipDialog>(nullptr))
{
    SetHelpType(82);
    SetSavePrivilegesTypeList({6});
    // Lets the view receive the drags that dragEnterEvent and dropEvent handle.
    setAcceptDrops(true);
}

// The view owns the project, so a pointer obtained from GetEntity is invalid once the view is
// gone. Deleting a null project does nothing.
XProjectMaterialView::~XProjectMaterialView()
{
    delete project_;
}

// Null for an unknown id and also when there is no current enterprise, so one test of the result
// covers both.
XMaterialEntity* XProjectMaterialView::Material(const QString& id) const
{
    return Current() ? ById(Current()->GetMaterialList(), id) : nullptr;
}

XMaterialTypeEntity* XProjectMaterialView::Type(const QString& id) const
{
    return Current() ? Current()->GetMaterialTypeById(id) : nullptr;
}

// Finds records marked deleted too, unlike LiveChoice. It dereferences project_, so it may be
// called only for a view that has a project.
XProjectMaterialEntity* XProjectMaterialView::Record(const QString& id) const
{
    return ById(project_->GetProjectMaterialList(), id);
}

// Skips records marked deleted, so a material that was removed from a series can be chosen for it
// again before the save.
XProjectMaterialEntity* XProjectMaterialView::LiveChoice(const QString& seriesId, const QString& materialId) const
{
    for (XProjectMaterialEntity* record : project_->GetProjectMaterialList()) {
        if (!record->GetIsDelEntityState() && record->GetSeriesId() == seriesId && record->GetMaterialId() == materialId)
            return record;
    }
    return nullptr;
}

// The order here is a contract with PagingTable, which appends one unit per column in the same
// sequence, twenty in all. A column added or moved here needs the same change there. The names
// m_color, is_optimize_line and unit_price are also compared as text in the slots below, so they
// must be renamed together.
QList<XTableColumn> XProjectMaterialView::Columns() const
{
    return {XTableColumn(XLanguage::Tr(45), 2.0),
            XTableColumn(XLanguage::Tr(40), QStringLiteral("m_color"), 1.0),
            XTableColumn(XLanguage::Tr(817), QStringLiteral("is_enable"), 0.4),
            XTableColumn(XLanguage::Tr(818), QStringLiteral("is_def"), 0.4),
            XTableColumn(XLanguage::Tr(249), QStringLiteral("position"), 1.0, 0, 200),
            XTableColumn(XLanguage::Tr(819), QStringLiteral("is_optimize_line"), 0.4),
            XTableColumn(QStringLiteral("优化长度(mm)"), QStringLiteral("def_optimize_length"), 1.0, 1.0, 999999.0),
            XTableColumn(QStringLiteral("变长阈值"), QStringLiteral("optimize_threshold"), 0.8),
            XTableColumn(QStringLiteral("变长下限"), QStringLiteral("optimize_min_elongate"), 0.8),
            XTableColumn(QStringLiteral("变长上限"), QStringLiteral("optimize_max_elongate"), 0.8),
            XTableColumn(XLanguage::Tr(867), QStringLiteral("unit_price"), 0.5, 0.0, 99999999.0),
            XTableColumn(XLanguage::Tr(378), 0.5),
            XTableColumn(XLanguage::Tr(1279), QStringLiteral("supplier_id"), 1.0),
            XTableColumn(XLanguage::Tr(926), QStringLiteral("loss"), 1.0, 0.0, 100.0),
            XTableColumn(XLanguage::Tr({295, 436}), QStringLiteral("is_process_draw_show"), 1.0),
            XTableColumn(XLanguage::Tr({295, 436, 72}), QStringLiteral("is_process_draw_sort"),
                         1.0),
            XTableColumn(XLanguage::Tr(131), 1.0, true),
            XTableColumn(XLanguage::Tr(47), 1.0, true),
            XTableColumn(XLanguage::Tr(46), 1.0, true),
            XTableColumn(XLanguage::Tr(236), 1.0, true)};
}

bool XProjectMaterialView::InitUiAndData(XInfo& info)
{
    // The methods that page, edit and save use project_ without a test, so the view must stop here
    // when it has none.
    if (!project_) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(260) + QStringLiteral("[") + project_->GetName() + QStringLiteral("]"));
    layout_ = new QVBoxLayout(this);
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    auto* enterprise = Current();
    // A second enterprise object with the same id, filled once from storage and kept apart from
    // the current one. OnUnitPriceSearch reads the prices of the stored projects from it; without
    // an enterprise it stays empty and adds no prompts.
    reference_ = std::make_unique<qav::entity::customer::XEnterpriseEntity>();
    if (enterprise) {
        reference_->SetId(enterprise->GetId());
        qav::service::customer::XEnterpriseService::GetService().QueryParam(
            {reference_.get()}, qav::core::XBeanTool::InitLoadMap({"p", "pm"}));
        project_->SetEnterpriseEntity(enterprise);
    }
    // Has to run before the needs are collected below, since these are worked out from what the
    // project holds in memory.
    qav::service::customer::XProjectService::GetService().QueryParam(
        {project_}, qav::core::XBeanTool::InitLoadMap({"e", "edw", "wt", "pel", "subWt", "pm"}));
    emit SendInitProgress(key, GetTitle(), 40);
    // Keyed by series id, then material type id, then a further id whose key BuildSeries does not
    // use; the innermost vector holds the positions shown in the label tooltips.
    QMap<QString, QMap<QString, QMap<QString, QVector<QString>>>> needs;
    project_->GetSIdAndMtIdAndWtIdAndPosition(needs);
    emit SendInitProgress(key, GetTitle(), 80);

    suppliers_ = XNameLookup::Customers(enterprise ? enterprise->GetId() : QString());
    // Adds a named entry for NULL_STRING to the looked-up suppliers, so that the list offered in
    // the supplier cell has it too. It must be there before Paging hands the names to the rows.
    suppliers_.Insert(QVariant(qav::core::NULL_STRING), XLanguage::Tr(173));
    // Built once and shared by the tables of all series.
    const QList<XTableColumn> columns = Columns();
    for (auto it = needs.cbegin(); it != needs.cend(); ++it)
        BuildSeries(it.key(), it.value(), columns);
    // A new project has no instances yet, so no series to choose materials for: the view says so
    // rather than staying blank.
    if (needs.isEmpty()) {
        auto* hint = new QLabel(QStringLiteral("项目还没有门窗实例：为项目的工程新建实例后，这里按系列列出要配置的物品。"), this);
        hint->setObjectName(QStringLiteral("emptyProjectHint"));
        layout_->addWidget(hint);
    }
    // Takes up the spare height below the groups. A group added to the layout after this would end
    // up under the gap.
    layout_->addStretch();
    // Needs the tables and labels that BuildSeries has registered: it fills the rows and sets the
    // group titles and label texts.
    Paging();
    // The button with caption 1280 is the one ViewExtendBtn handles itself; the others are left to
    // the base class.
    AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{41, 81, 1280});
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

// One group per series: its material type labels, three to a row, and the table under them. A series
// that the enterprise does not know is left out with one warning, never dereferenced.
void XProjectMaterialView::BuildSeries(const QString& seriesId,
                                       const QMap<QString, QMap<QString, QVector<QString>>>& types,
                                       const QList<XTableColumn>& columns)
{
    auto* enterprise = Current();
    const XSeriesEntity* series = enterprise ? ById(enterprise->GetSeriesList(), seriesId) : nullptr;
    if (!series) {
        XInfo warning(QStringLiteral("未找到系列:") + seriesId);
        warning.SetWarning();
        emit SendCommandMsg(warning);
        return;
    }
    if (types.isEmpty()) {
        XInfo warning(QStringLiteral("系列“") + series->GetName() + QStringLiteral("”不包含需要配置的材料!"));
        warning.SetWarning();
        emit SendCommandMsg(warning);
        return;
    }
    // The brand is optional: without it the caption and the table name carry the series name
    // alone.
    const auto* brand = ById(enterprise->GetDoorWindowBrandList(), series->GetBrandId());
    const QString name = brand ? brand->GetName() + QStringLiteral("->") + series->GetName() : series->GetName();
    const QString caption = XLanguage::Tr(432) + QStringLiteral(":") + name + QStringLiteral(",") + XLanguage::Tr(867)
        + QStringLiteral(":") + qav::core::XFormatTool::FormatMoney(series->GetUnitPrice());
    // Titled by Paging, which knows which types have a material.
    auto* box = new QGroupBox(caption, this);
    auto* grid = new QGridLayout(box);
    // Counts the labels really placed, not the types visited, so an unknown type leaves no hole in
    // the grid.
    int k = 0;
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        const XMaterialTypeEntity* type = Type(it.key());
        if (!type) {
            XInfo warning(QStringLiteral("未找到物品类型:") + it.key());
            warning.SetWarning();
            emit SendCommandMsg(warning);
            continue;
        }
        // One position per line, gathered over all inner keys. A position listed under two of them
        // appears twice.
        QString tip;
        for (const QVector<QString>& positions : it.value())
            for (const QString& position : positions)
                tip += position + QLatin1Char('\n');
        auto* label = new QLabel(type->GetTitle(), box);
        label->setToolTip(tip);
        label->setToolTipDuration(100000);
        // Sends the label's tooltip events through eventFilter, which shows the text in the view's
        // own dialog.
        label->installEventFilter(this);
        // Three labels to a row: the fifth label has k = 4 and lands in row 1, column 1.
        grid->addWidget(label, k / 3, k % 3);
        // Only types that were found get an entry. PagingTable matches entries to their table by
        // the series pointer, so both lists must store the same one.
        labels_.append({series, it.key(), label});
        ++k;
    }
    auto* table = new XEnhanceTableWidget(this, name + QStringLiteral(":") + XLanguage::Tr(261), columns, true, true,
                                          true, {XLanguage::Tr(1247)}, {}, false);
    table->setMinimumHeight(300);
    // Every edit that changes what a row shows (a tick of "optimise", a deletion, an addition) pages
    // all ten tables again: rows of the same kinds keep their widgets and only take the new values.
    table->GetTableWidget()->SetIsReuseCells(true);
    // A project has a table per series, each a few rows high on screen: the rows below the first
    // ones (more than a table shows) get their widgets, editors too, when scrolled into view.
    table->GetTableWidget()->SetEagerRows(EAGER_ROWS, true);
    // The table goes below the last label row and spans its three columns. With four labels k is
    // 4, the labels fill rows 0 and 1, and the table sits in row 2.
    grid->addWidget(table, k / 3 + 1, 0, 1, 3);
    // The lambda below keeps its own copy of the id, since it runs long after this call has
    // returned.
    const QString id = series->GetId();
    // SendChange is overloaded, so the signature with record id, property name and value has to be
    // picked explicitly.
    connect(table, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XProjectMaterialView::PropertyChange);
    // Add takes no argument and reads the series from addingSeriesId_, so the id must be set
    // before the call.
    connect(table, &XEnhanceTableWidget::AddBtnClick, this, [this, id]() {
        addingSeriesId_ = id;
        Add();
    });
    connect(table, &XEnhanceTableWidget::DelBtnClick, this, &XProjectMaterialView::Del);
    connect(table, &XEnhanceTableWidget::OperationBtnClicked, this, &XProjectMaterialView::Operation);
    connect(table, &XEnhanceTableWidget::SendInputPrompt, this, &XProjectMaterialView::OnUnitPriceSearch);
    connect(table, &XEnhanceTableWidget::SendPromptChanged, this, &XProjectMaterialView::OnUnitPriceSearchChanged);
    // The caption is kept because PagingTable rebuilds the group title each time, with or without
    // the pending types in front of it.
    tables_.append({series, table, box, caption});
    layout_->addWidget(box);
}

XTableUnit* XProjectMaterialView::ColorUnit(const XProjectMaterialEntity* record, const XMaterialEntity* material,
                                            const XMaterialTypeEntity* type) const
{
    // Only line materials are coloured shell by shell. For other types the list stays empty even
    // if the type has shells.
    const QList<XSectionPolylineEntity*> shells =
        type && type->GetTypeToEnum() == qav::entity::material::XMT_LINE ? Shells(material, type)
                                                                          : QList<XSectionPolylineEntity*>();
    // Here the colour data is read as one plain colour, the form PropertyChange writes when the
    // edited id carries no shell part.
    if (shells.isEmpty())
        return new XTableUnit(QColor(record->GetColorData()), true);
    auto* unit = new XTableUnit(qav::ui::custom::XTUS_EditColorBlock, QVariant(), true);
    const QMap<QString, QString> colours = ShellColours(record->GetColorData());
    // A shell without a stored colour shows its own. With the data "s1,#ffff0000" and the shells
    // s1 and s2, s1 is red and s2 keeps the colour from its definition. The shell id given to each
    // block is what PropertyChange expects behind the record id.
    for (const XSectionPolylineEntity* shell : shells)
        unit->AppendEditColorBlock(shell->GetId(), QString(), QColor(colours.value(shell->GetId(), shell->GetColor())));
    return unit;
}

// Refreshes every table from the records in memory. Call it after records are added or deleted, or
// after an edit that changes which cells a row has.
void XProjectMaterialView::Paging()
{
    XInfo info;
    // Runs before the rows are built because they take the supplier names from this lookup. A
    // failure is only reported; the tables are filled all the same.
    if (!suppliers_.Learn(project_->GetProjectMaterialList(), &XProjectMaterialEntity::GetSupplierId, info))
        emit SendCommandMsg(info);
    for (const XSeriesTable& entry : qAsConst(tables_))
        PagingTable(entry);
}

// Builds the rows and counts the materials per type in one pass, then uses the counts for the
// labels and the group title of the same series.
void XProjectMaterialView::PagingTable(const XSeriesTable& entry)
{
    auto* enterprise = Current();
    // Taken before the refresh and put back after it, so that an edit far down the table does not
    // move the user away from the row.
    const int slider = entry.table->GetSliderPosition();
    QMap<QString, int> counts;
    QList<XTableRow*> rows;
    const QList<XProjectMaterialEntity*>& records = project_->GetProjectMaterialList();
    for (int j = 0; j < records.size(); ++j) {
        const XProjectMaterialEntity* record = records.at(j);
        // Deleted records stay in the project's list, so they have to be filtered out here, as do
        // the records of other series.
        if (record->GetIsDelEntityState() || record->GetSeriesId() != entry.series->GetId())
            continue;
        const XMaterialEntity* material = Material(record->GetMaterialId());
        const XMaterialTypeEntity* type = material ? Type(material->GetTypeId()) : nullptr;
        if (!material || !type)
            continue; // a choice of a material the enterprise no longer lists is not shown
        // Counted after the skips above, so a record that is not shown does not make its type look
        // configured.
        counts[type->GetId()] += 1;
        const bool line = type->GetTypeToEnum() == qav::entity::material::XMT_LINE;
        const auto* brand = enterprise ? enterprise->GetMaterialBrandById(material->GetBrandId()) : nullptr;
        // The row carries the record id, by which the edit slots find the record again. The second
        // argument counts over the project's whole list: records at indexes 0 and 2 pass 1 and 3.
        auto* row = new XTableRow(record->GetId(), j + 1);
        // From here on the units follow the order of Columns exactly; each branch must append as
        // many as the other, or the later values slip into the wrong column.
        row->AppendUnit(new XTableUnit(material->GetName(), false));
        row->AppendUnit(ColorUnit(record, material, type));
        row->AppendUnit(new XTableUnit(record->GetIsEnable(), true));
        row->AppendUnit(new XTableUnit(record->GetIsDef(), true));
        row->AppendUnit(new XTableUnit(record->GetPosition(), true));
        // Only line materials can be optimised. The others get an empty cell to keep the columns
        // aligned.
        if (line)
            row->AppendUnit(new XTableUnit(record->GetIsOptimizeLine(), true));
        else
            row->AppendUnit(new XTableUnit(QString(), false));
        if (line && record->GetIsOptimizeLine()) {
            row->AppendUnit(new XTableUnit(record->GetDefOptimizeLength(), true));
            row->AppendUnit(new XTableUnit(record->GetOptimizeThreshold(), true));
            row->AppendUnit(new XTableUnit(record->GetOptimizeMinElongate(), true));
            row->AppendUnit(new XTableUnit(record->GetOptimizeMaxElongate(), true));
        } else {
            // Four blanks stand in for the length, the threshold and the two limits when the row
            // is not an optimised line.
            for (int i = 0; i < 4; ++i)
                row->AppendUnit(new XTableUnit(QString(), false));
        }
        auto* price = new XTableUnit(record->GetUnitPrice(), true);
        // Turns on the prompt list for this cell, which OnUnitPriceSearch fills with prices found
        // elsewhere.
        price->SetIsInputPrompt(true);
        // The same four places that the prompts and the chosen price are formatted with.
        price->SetDecimalPlaces(4);
        row->AppendUnit(price);
        row->AppendUnit(new XTableUnit(UnitText(type, record->GetIsOptimizeLine()), false));
        // The cell's value is the supplier id; the lookup's names are passed along as the choices.
        row->AppendUnit(new XTableUnit(QVariant(record->GetSupplierId()), suppliers_.GetNames(), true, false));
        row->AppendUnit(new XTableUnit(record->GetLoss(), true));
        row->AppendUnit(new XTableUnit(record->GetIsProcessDrawShow(), true));
        row->AppendUnit(new XTableUnit(record->GetIsProcessDrawSort(), true));
        row->AppendUnit(new XTableUnit(brand ? brand->GetName() : QString(), false));
        row->AppendUnit(new XTableUnit(type->GetTitle(), false));
        row->AppendUnit(new XTableUnit(material->GetRemark(), false));
        row->AppendUnit(new XTableUnit(type->GetMaterialParamDetails(material->GetMaterialParamValueList()), false));
        // Only slabs have the tempering settings that Operation edits, so the button is suppressed
        // in the rows of other types.
        if (type->GetTypeToEnum() != qav::entity::material::XMT_SLAB)
            row->SetIgnoreBtnNameList({XLanguage::Tr(1247)});
        rows << row;
    }
    entry.table->Refresh(rows);
    entry.table->SetSliderPosition(slider);
    // Collected only now because the counts are complete only after the whole record loop.
    QStringList pending;
    for (const XTypeLabel& label : qAsConst(labels_)) {
        // labels_ holds the labels of every series, so those of other groups are passed over.
        if (label.series != entry.series)
            continue;
        const XMaterialTypeEntity* type = Type(label.typeId);
        // A type without any counted record has no entry in the map and reads as 0.
        const int n = counts.value(label.typeId);
        if (n == 0 && type)
            pending << type->GetTitle();
        // A type titled "Frame" with two materials reads "Frame(2)", followed by the position text
        // if the type has one.
        QString text = (type ? type->GetTitle() : QString()) + QStringLiteral("(") + QString::number(n) + QStringLiteral(")");
        const QString position = type ? type->GetPosition() : QString();
        if (!position.isEmpty())
            text += XLanguage::Tr(249) + QStringLiteral(":") + position;
        label.label->setText(text);
        QPalette palette = label.label->palette();
        palette.setColor(QPalette::WindowText, n == 0 ? QColor(Qt::red) : n == 1 ? QColor(Qt::black) : QColor(Qt::blue));
        label.label->setPalette(palette);
    }
    // "To be configured" names only the types that have no material yet; with none the title is the
    // series' own.
    if (entry.box)
        entry.box->setTitle(pending.isEmpty() ? entry.caption
                                              : XLanguage::Tr(10066) + QStringLiteral(":") + pending.join(QStringLiteral("、"))
                                                    + QStringLiteral("(") + entry.caption + QStringLiteral(")"));
}

// Needs a current enterprise and a non-null material. It neither pages nor marks the view as
// changed; the callers do both, so several choices can be added with one refresh.
void XProjectMaterialView::AppendChoice(const QString& seriesId, const XMaterialEntity* material)
{
    // (priced and cut as the material's own parameters say, as the starter defaults are)
    const bool isDef = !project_->GetIsDefProjectMaterial(Current()->GetMaterialList(), seriesId, material->GetTypeId());
    // The default flag is worked out before the record is appended, so the new record cannot
    // influence the answer.
    project_->AppendProjectMaterial(
        XProjectMaterialEntity::NewForMaterial(project_->GetId(), seriesId, *material, Type(material->GetTypeId()), isDef));
}

// Compares the materials held before with the selection afterwards and touches only the
// difference. With A and B held and B and C chosen, A is marked deleted, C is appended, and B
// keeps its record with its price and other edits.
void XProjectMaterialView::Add()
{
    // A local copy, so the series stays the same while the modal dialog runs its own event loop.
    const QString seriesId = addingSeriesId_;
    if (seriesId.isEmpty() || !Current())
        return;
    // Live records only: a material marked deleted counts as not held, and choosing it again
    // creates a new record.
    QList<QVariant> held;
    for (const XProjectMaterialEntity* record : project_->GetProjectMaterialList())
        if (!record->GetIsDelEntityState() && record->GetSeriesId() == seriesId)
            held << QVariant(record->GetMaterialId());
    qav::ui::dialog::XSelectMaterialDialog dialog(Current(), true, qav::X_APPLICATION.GetClientType() == 2, held, nullptr);
    connect(&dialog, &qav::ui::dialog::XSelectMaterialDialog::SendCommandInfo, this, &XBaseView::SendCommandMsg);
    // Any result other than 1 leaves the choices as they were.
    if (qav::ui::custom::XModalHook::Exec(&dialog) != 1)
        return;
    const QList<QVariant> chosen = dialog.GetSelectedMaterialIdList();
    for (const QVariant& id : held) {
        if (chosen.contains(id))
            continue;
        // A material held by two live records is listed twice in held; each pass then finds the
        // next record still live, so both are marked.
        if (XProjectMaterialEntity* record = LiveChoice(seriesId, id.toString())) {
            record->SetEntityDel();
            Changed();
        }
    }
    for (const QVariant& id : chosen) {
        if (held.contains(id))
            continue;
        // An id that the enterprise does not list is passed over without a message.
        if (const XMaterialEntity* material = Material(id.toString()))
            AppendChoice(seriesId, material);
    }
    Changed();
    Paging();
}

// Only marks the records; they stay in the project's list, which Save hands over whole. Ids
// without a record are ignored.
void XProjectMaterialView::Del(const QList<QVariant>& entityIdList)
{
    for (const QVariant& id : entityIdList)
        if (XProjectMaterialEntity* record = Record(id.toString()))
            record->SetEntityDel();
    Changed();
    Paging();
}

void XProjectMaterialView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    // The id may be longer than the record's: the first 36 characters name the record, and
    // whatever follows is the id of the shell whose colour block was edited.
    XProjectMaterialEntity* record = Record(entityId.left(36));
    if (!record)
        return;
    const QString shellId = entityId.mid(36);
    if (propertyName == QLatin1String("m_color")) {
        // The value may arrive as a colour or as text, and both are brought to a QColor.
        const QColor colour = value.canConvert<QColor>() ? value.value<QColor>() : QColor(value.toString());
        if (shellId.isEmpty()) {
            // HexArgb keeps the alpha part, so opaque red is stored as "#ffff0000".
            record->SetColorData(colour.name(QColor::HexArgb));
        } else {
            // The data holds the colours of all shells in one string, so it is written anew in
            // full. With the shells s1 and s2, the old data "s1,#ffff0000" and s2 set to opaque
            // blue, the result is "s1,#ffff0000,s2,#ff0000ff". A shell that had no stored colour
            // gets its own written down.
            const XMaterialEntity* material = Material(record->GetMaterialId());
            const QMap<QString, QString> old = ShellColours(record->GetColorData());
            QStringList parts;
            for (const XSectionPolylineEntity* shell :
                 Shells(material, material ? Type(material->GetTypeId()) : nullptr)) {
                parts << shell->GetId()
                      << (shell->GetId() == shellId ? colour.name(QColor::HexArgb)
                                                    : old.value(shell->GetId(), shell->GetColor()));
            }
            // Comma-joined id and colour pairs, the form ShellColours reads back.
            record->SetColorData(parts.join(QLatin1Char(',')));
        }
    } else {
        XInfo info;
        // A refused value is reported and the method leaves before Changed, so it does not count
        // as an edit.
        if (!record->SetPropertyVal(propertyName, value, info)) {
            emit SendCommandMsg(info);
            return;
        }
        // This flag decides whether the four optimisation cells are editable values or blanks, and
        // which unit is shown, so the rows must be built again. Other properties need no refresh.
        if (propertyName == QLatin1String("is_optimize_line"))
            Paging();
    }
    Changed();
}

void XProjectMaterialView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    // The button is recognised by its translated caption, so the text number must be the same as
    // in BuildSeries and PagingTable.
    if (strEntityIdList.isEmpty() || btnName != XLanguage::Tr(1247))
        return;
    // Only the first selected row is edited, even if several are passed.
    XProjectMaterialEntity* record = Record(strEntityIdList.first().toString());
    if (!record)
        return;
    qav::ui::dialog::XTemperingConfigurationDialog dialog(XLanguage::Tr(353), record->GetTemperingArea(),
                                                          XLanguage::Tr(1248), record->GetTemperingLabel());
    // Anything but 1 returns before the record is touched.
    if (qav::ui::custom::XModalHook::Exec(&dialog) != 1)
        return;
    record->SetTemperingArea(dialog.GetNumValue());
    record->SetTemperingLabel(dialog.GetStrValue());
    Changed();
}

// The prices this material has elsewhere: in this project's other series, then in every stored
// project of the enterprise. Read from memory only: no statement per keystroke.
void XProjectMaterialView::OnUnitPriceSearch(const QString& entityId, qav::ui::custom::XLineEdit* pLineEdit,
                                             const QString& text)
{
    Q_UNUSED(text);
    // Prompts come from any prompting cell of the table; only the price column is answered here.
    if (!pLineEdit || pLineEdit->GetPropertyName() != QLatin1String("unit_price"))
        return;
    QListWidget* prompts = pLineEdit->GetInputPromptWidget();
    if (!prompts)
        return;
    const XProjectMaterialEntity* record = Record(entityId.left(36));
    QStringList texts;
    if (record) {
        for (const XProjectMaterialEntity* other : project_->GetProjectMaterialList()) {
            // Leaves out the record being edited, whose own price would be no help.
            if (other != record && other->GetMaterialId() == record->GetMaterialId())
                texts << XLanguage::Tr({1129, 3}) + QStringLiteral(":")
                        + qav::core::XFormatTool::FormatDouble(other->GetUnitPrice(), 4);
        }
        // The reference enterprise exists only after InitUiAndData, hence the test.
        const int projects = reference_ ? reference_->GetProjectList().size() : 0;
        for (int p = 0; p < projects; ++p) {
            auto* project = reference_->GetProjectList().at(p);
            for (const XProjectMaterialEntity* stored : project->GetProjectMaterialList()) {
                // Each entry ends in a colon and the price. OnUnitPriceSearchChanged depends on
                // that form to get the number back.
                if (stored->GetMaterialId() == record->GetMaterialId())
                    texts << project->GetName() + QStringLiteral(":")
                            + qav::core::XFormatTool::FormatDouble(stored->GetUnitPrice(), 4);
            }
        }
    }
    // Each keystroke asks again: a list that says the same stays as it is (with the entry the user
    // moved to), and a new one goes in at once rather than a row at a time.
    bool same = prompts->count() == texts.size();
    // Stops at the first difference. The equal counts tested before guarantee that item(i) exists
    // for every index.
    for (int i = 0; same && i < texts.size(); ++i)
        same = prompts->item(i)->text() == texts.at(i);
    if (same)
        return;
    prompts->clear();
    prompts->addItems(texts);
}

void XProjectMaterialView::OnUnitPriceSearchChanged(const QString& entityId, qav::ui::custom::XLineEdit* pLineEdit,
                                                    const QString& text)
{
    if (!pLineEdit || pLineEdit->GetPropertyName() != QLatin1String("unit_price"))
        return;
    bool ok = false;
    // Takes what follows the last colon, so a project name may contain colons itself: "A:B:12.5"
    // gives 12.5. Without a colon lastIndexOf returns -1 and the whole text is parsed.
    const double price = text.mid(text.lastIndexOf(QLatin1Char(':')) + 1).toDouble(&ok);
    XProjectMaterialEntity* record = Record(entityId.left(36));
    // A text that is no number leaves both the field and the record alone.
    if (!ok || !record)
        return;
    pLineEdit->setText(qav::core::XFormatTool::FormatDouble(price, 4));
    // Written straight to the record, without going through PropertyChange, so Changed has to be
    // called here as well.
    record->SetUnitPrice(price);
    Changed();
}

void XProjectMaterialView::ViewExtendBtn(const QString& caption)
{
    XBaseView::ViewExtendBtn(caption);
    // The captions of the other buttons end here, after the base class has had its turn.
    if (caption != XLanguage::Tr(1280))
        return;
    QList<QVariant> ids;
    // Gathers the selected rows of all series, so one command can cover records from several
    // tables.
    for (const XSeriesTable& entry : qAsConst(tables_))
        ids << entry.table->GetMultiEntityId();
    // With nothing selected the user gets a message and no command is sent.
    if (ids.isEmpty()) {
        XInfo info(10377);
        emit SendCommandMsg(info);
        return;
    }
    emit SendCommand(6, 408, {{QStringLiteral("projectMaterialIdList"), ids}});
}

void XProjectMaterialView::Print()
{
    // Passed as a plain QObject pointer while the view keeps ownership: a receiver must not delete
    // it, nor use it after the view is closed.
    emit SendCommand(6, 10, {{QStringLiteral("project"), QVariant::fromValue<QObject*>(project_)}});
}

void XProjectMaterialView::Save()
{
    // The base class's save follows only when the list was saved; otherwise it is skipped.
    if (XCostViewPattern::SaveList(*this, usersLogService, project_->GetProjectMaterialList()))
        XBaseView::Save();
}

bool XProjectMaterialView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && !widget->toolTip().isEmpty()) {
            toolTip_->SetText(widget->toolTip());
            // The dialog has no parent, so it is placed in screen coordinates, at the lower left
            // corner of the label.
            toolTip_->move(widget->mapToGlobal(widget->rect().bottomLeft()));
            toolTip_->show();
        }
        // Tooltip events end here even for an empty text, so Qt's standard tooltip does not appear
        // as well.
        return true;
    }
    return XBaseView::eventFilter(watched, event);
}

void XProjectMaterialView::dragEnterEvent(QDragEnterEvent* event)
{
    // Turns away only drags that this view itself started. What the drag carries is not examined
    // until the drop.
    if (event->source() != this)
        event->acceptProposedAction();
}

void XProjectMaterialView::dropEvent(QDropEvent* event)
{
    // The drag carries its material as JSON text; a text without a materialId key is ignored.
    const QJsonObject data = qav::core::XJsonTool::StringToJsonObject(event->mimeData()->text());
    if (!data.contains(QStringLiteral("materialId")))
        return;
    // Also null when there is no enterprise, so the check below gives AppendChoice both things it
    // requires.
    const XMaterialEntity* material = Material(data.value(QStringLiteral("materialId")).toString());
    if (!material)
        return;
    // The drop position is relative to the view while the tables sit inside group boxes, so both
    // are converted to screen coordinates before they are compared.
    const QPoint global = mapToGlobal(event->pos());
    for (const XSeriesTable& entry : qAsConst(tables_)) {
        const QRect area(entry.table->mapToGlobal(QPoint(0, 0)), entry.table->size());
        if (!area.contains(global))
            continue;
        // A drop may not add a material twice to one series; the same material in another series
        // is allowed.
        if (LiveChoice(entry.series->GetId(), material->GetId())) {
            XInfo info(QStringLiteral("已经添加"));
            emit SendCommandMsg(info);
            return;
        }
        AppendChoice(entry.series->GetId(), material);
        Paging();
        Changed();
        event->acceptProposedAction();
        // The first table under the pointer takes the drop and ends the search. A drop beside all
        // tables adds nothing.
        return;
    }
}

} // namespace qav::ui::view
