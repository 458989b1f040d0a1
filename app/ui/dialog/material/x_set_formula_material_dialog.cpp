// The formula priority material of each placed material of one door/window.
#include "ui/dialog/material/x_set_formula_material_dialog.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "ui/dialog/material/x_material_choice_tool.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::NULL_STRING;
using qav::core::XLanguage;
using qav::entity::doorwindow::XAloneMaterialSelectEntity;
using qav::entity::doorwindow::XAMS_FORMULA;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;
using Tool = XMaterialChoiceTool;

namespace {
// The key under which a choice cell keeps the material type of its column.
const QString TYPE_KEY = QStringLiteral("materialTypeId");
} // namespace

// Builds one tab per series of the window type, with a row per placed material and a choice cell
// per repeated project material of the series. A choice made in a cell arrives in MaterialChanged,
// which marks the replaced alone selections deleted, revives or adds the chosen one, and then has
// ShowInRow bring the row's cells into line. The material type kept in each choice cell under
// TYPE_KEY links these steps. Choices go straight to the door/window, so nothing is held back for
// Yes.
XSetFormulaMaterialDialog::XSetFormulaMaterialDialog(qav::entity::doorwindow::XDoorWindowEntity* doorWindow,
                                                     QWidget* parent)
    : XBaseDialog(parent), doorWindowEntity(doorWindow)
{
    auto* layout = new QVBoxLayout(this);
    tabWidget = new QTabWidget(this);
    layout->addWidget(tabWidget);
    auto* bottom = new QHBoxLayout();
    bottom->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* yes = new QPushButton(XLanguage::Tr(15), this);
    connect(yes, &QPushButton::clicked, this, qOverload<bool>(&XSetFormulaMaterialDialog::Yes));
    bottom->addWidget(yes);
    layout->addLayout(bottom);
    resize(600, 400);

    qav::entity::doorwindow::XWindowTypeEntity* windowType = doorWindow ? doorWindow->GetWindowTypeEntity() : nullptr;
    qav::entity::customer::XProjectEntity* project = doorWindow ? doorWindow->GetParentByProject() : nullptr;
    // doorWindow may be null. Without a window type or a project the dialog keeps its button but
    // gets no tabs.
    if (!windowType || !project)
        return;
    auto* enterprise = Tool::EnterpriseOf(doorWindow);
    for (const QVariant& seriesIdValue : windowType->GetSeriesIdBySub()) {
        const QString seriesId = seriesIdValue.toString();
        // A series without repeated materials gets no tab, as its rows would have no choice cell.
        const auto repeated = project->GetProjectMaterialByRepeatMt(seriesId);
        if (repeated.isEmpty())
            continue;
        QList<XTableColumn> columns = Tool::PlacedColumns();
        // Each heading is the material's type, so one type can head several columns: with A1 and
        // A2 of type A and B1 of type B, the headings are A, A, B. The choice columns share one
        // property name, so that name cannot tell them apart.
        for (const auto* pm : repeated)
            columns.append(XTableColumn(Tool::TypeText(Tool::TypeById(enterprise, Tool::TypeIdOf(enterprise, pm))),
                                        QStringLiteral("windowTypeMaterialId")));
        XEnhanceTableWidget* table = Tool::NewTable(tabWidget, columns, {});
        // The list only serves lookups by row; the tab widget becomes the tables' parent and
        // deletes them.
        tables.append(table);
        const auto* series = Tool::SeriesById(enterprise, seriesId);
        tabWidget->addTab(table, series ? series->GetName() : QString());
        connect(table, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange),
                this, &XSetFormulaMaterialDialog::MaterialChanged);
        QList<XTableRow*> rows;
        for (const auto& placedRow : Tool::PlacedRows(windowType, seriesId, enterprise)) {
            const auto live = Tool::LiveAloneSelects(doorWindow, XAMS_FORMULA, placedRow.placed->GetId());
            // Walks the same list as the headings, so the cells are appended in heading order. In
            // the example above both A cells offer the empty choice, A1 and A2, while the B cell
            // offers the empty choice and B1.
            for (const auto* column : repeated) {
                const QString typeId = Tool::TypeIdOf(enterprise, column);
                QMap<QVariant, QString> options{{QVariant(NULL_STRING), XLanguage::Tr(173)}};
                QString value = NULL_STRING;
                for (const auto* option : repeated) {
                    if (Tool::TypeIdOf(enterprise, option) != typeId)
                        continue;
                    options.insert(option->GetId(), Tool::MaterialLabel(Tool::MaterialOf(enterprise, option)));
                    // The order that counts is that of the repeated materials, not of the
                    // selections: with A1 and A2 both live, the cell shows A2 even if A1 was
                    // selected later.
                    for (const auto* select : live)
                        if (select->GetProjectMaterialId() == option->GetId())
                            value = option->GetId(); // the last one in the list's order wins
                }
                auto* unit = new XTableUnit(QVariant(value), options, true, false);
                // Marks the unit as a choice cell. ShowInRow finds the cells of a type by this
                // entry, and TypesShownEmpty skips units that lack it.
                unit->GetParamMap().insert(TYPE_KEY, typeId);
                placedRow.row->AppendUnit(unit);
            }
            rows.append(placedRow.row);
        }
        table->Refresh(rows);
    }
}

XSetFormulaMaterialDialog::~XSetFormulaMaterialDialog() = default;

// Works by material type, not by column: first the types concerned are found, then their other
// live selections are marked deleted, then the choice is revived or added if it is not yet in
// effect, and last the cells are updated.
void XSetFormulaMaterialDialog::MaterialChanged(const QString& rowId, const QString& propertyName,
                                                const QVariant& value)
{
    Q_UNUSED(propertyName);
    if (!doorWindowEntity)
        return;
    auto* enterprise = Tool::EnterpriseOf(doorWindowEntity);
    auto* project = doorWindowEntity->GetParentByProject();
    // Selections hold only a project material id, so the type has to be looked up through the
    // project's list. An id that is not in the list gives an empty type.
    const auto typeOfChoice = [&](const QString& projectMaterialId) {
        if (!project)
            return QString();
        for (const auto* pm : project->GetProjectMaterialList())
            if (pm->GetId() == projectMaterialId)
                return Tool::TypeIdOf(enterprise, pm);
        return QString();
    };
    const QString chosen = value.toString();
    // The types whose choice goes: the chosen one's type (replaced), or the columns now shown empty.
    QStringList types;
    // An empty choice names no material and so no type. The types are read from the cells instead,
    // and this must happen before ShowInRow changes them.
    if (chosen == NULL_STRING || chosen.isEmpty())
        types = TypesShownEmpty(rowId);
    else
        types.append(typeOfChoice(chosen));
    bool present = false;
    // Keeps at most one live selection of the chosen material and marks the rest of its type
    // deleted. With A1, A1 and A2 live and A1 chosen, the first A1 stays while the second A1 and
    // A2 go. For an empty choice nothing matches, so all selections of the listed types go.
    for (XAloneMaterialSelectEntity* select : Tool::LiveAloneSelects(doorWindowEntity, XAMS_FORMULA, rowId)) {
        if (!types.contains(typeOfChoice(select->GetProjectMaterialId())))
            continue;
        if (select->GetProjectMaterialId() == chosen && !present)
            present = true;
        else
            select->SetEntityDel();
    }
    if (!present && chosen != NULL_STRING && !chosen.isEmpty()) {
        XAloneMaterialSelectEntity* revived = nullptr;
        // A deleted record for the same placed material and choice is used again before a new one
        // is made. Choosing A1, then A2, then A1 again thus brings back the first A1 record
        // instead of adding a third one.
        for (XAloneMaterialSelectEntity* select : doorWindowEntity->GetAloneMaterialSelectListByType(XAMS_FORMULA)) {
            if (select->GetIsDelEntityState() && select->GetWindowTypeMaterialId() == rowId
                && select->GetProjectMaterialId() == chosen) {
                revived = select;
                break;
            }
        }
        if (revived)
            revived->SetEntityNew();
        else
            doorWindowEntity->AppendAloneMaterialSelect(
                new XAloneMaterialSelectEntity(doorWindowEntity->GetId(), chosen, rowId, XAMS_FORMULA));
    }
    // Columns of one type show the one choice in effect.
    for (const QString& type : qAsConst(types))
        ShowInRow(rowId, type, chosen.isEmpty() ? NULL_STRING : chosen);
    // Sent last, so receivers find both the selections and the cells up to date. It is also sent
    // when the choice was already in effect.
    emit SendChanged();
}

void XSetFormulaMaterialDialog::ShowInRow(const QString& rowId, const QString& typeId, const QString& value)
{
    // The row id does not say which tab it belongs to, so every table is asked and those without
    // the row are passed over.
    for (XEnhanceTableWidget* table : qAsConst(tables)) {
        XTableRow* row = table->GetTableWidget()->GetRowByEntityId(rowId);
        if (!row)
            continue;
        for (XTableUnit* unit : row->GetUnitList()) {
            if (unit->GetParamMap().value(TYPE_KEY).toString() != typeId)
                continue;
            // The unit's value and the box on screen are separate, so both are set; a unit without
            // a combo box only gets the value.
            unit->SetValue(value);
            if (auto* box = qobject_cast<qav::ui::custom::XComboBox*>(unit->GetWidget()))
                box->SetCurrentIndexByUserData(value);
        }
    }
}

// Example: if the row's cells show empty for A, A1 for the other A column and B1 for B, the result
// is A alone. MaterialChanged then drops the choice of type A and leaves B1. A type is listed once
// per empty cell, so it can appear twice.
QStringList XSetFormulaMaterialDialog::TypesShownEmpty(const QString& rowId) const
{
    QStringList types;
    for (XEnhanceTableWidget* table : qAsConst(tables)) {
        XTableRow* row = table->GetTableWidget()->GetRowByEntityId(rowId);
        if (!row)
            continue;
        for (XTableUnit* unit : row->GetUnitList()) {
            if (!unit->GetParamMap().contains(TYPE_KEY))
                continue;
            // The box is asked first because it holds what the user sees; the unit's value is used
            // only where there is no box.
            const auto* box = qobject_cast<qav::ui::custom::XComboBox*>(unit->GetWidget());
            const QString shown = box ? box->currentData().toString() : unit->GetValue().toString();
            if (shown == NULL_STRING)
                types.append(unit->GetParamMap().value(TYPE_KEY).toString());
        }
    }
    return types;
}

void XSetFormulaMaterialDialog::Yes(bool checked)
{
    Q_UNUSED(checked);
    Yes();
}

void XSetFormulaMaterialDialog::Yes()
{
    done(1);
}

} // namespace qav::ui::dialog
