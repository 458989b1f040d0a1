// The project material chosen for each placed material of one door/window.
#include "ui/dialog/material/x_set_alone_material_dialog.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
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
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;
using Tool = XMaterialChoiceTool;

// Builds a tab for each series that has project materials to choose from, and in it a row per
// placed material with a choice cell. The options are the project materials whose material type
// equals that of the placement, plus an entry for no choice. An edited cell reaches
// MaterialChanged, which marks, revives or appends selection records on the door/window and then
// emits SendChanged. Yes only closes the dialog, as the choices are applied by then. The
// door/window pointer is kept for the dialog's lifetime, so the object must outlive it.
XSetAloneMaterialDialog::XSetAloneMaterialDialog(qav::entity::doorwindow::XDoorWindowEntity* doorWindow,
                                                 QWidget* parent)
    : XBaseDialog(parent), doorWindowEntity(doorWindow)
{
    auto* layout = new QVBoxLayout(this);
    tabWidget = new QTabWidget(this);
    layout->addWidget(tabWidget);
    auto* bottom = new QHBoxLayout();
    bottom->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* yes = new QPushButton(XLanguage::Tr(15), this);
    connect(yes, &QPushButton::clicked, this, qOverload<bool>(&XSetAloneMaterialDialog::Yes));
    bottom->addWidget(yes);
    layout->addLayout(bottom);
    resize(600, 400);

    qav::entity::doorwindow::XWindowTypeEntity* windowType = doorWindow ? doorWindow->GetWindowTypeEntity() : nullptr;
    qav::entity::customer::XProjectEntity* project = doorWindow ? doorWindow->GetParentByProject() : nullptr;
    // Without a door/window, window type or project, the dialog stays usable but has no tabs, and
    // its button still closes it.
    if (!windowType || !project)
        return;
    auto* enterprise = Tool::EnterpriseOf(doorWindow);
    for (const QVariant& seriesIdValue : windowType->GetSeriesIdBySub()) {
        const QString seriesId = seriesIdValue.toString();
        const auto repeated = project->GetProjectMaterialByRepeatMt(seriesId);
        // A series without such project materials offers nothing to choose and gets no tab.
        if (repeated.isEmpty())
            continue;
        QList<XTableColumn> columns = Tool::PlacedColumns();
        // This fourth column belongs to the choice cell, which is appended to each row behind the
        // three cells from PlacedRows.
        columns.append(XTableColumn(XLanguage::Tr(104), QStringLiteral("windowTypeMaterialId")));
        XEnhanceTableWidget* table = Tool::NewTable(tabWidget, columns, {});
        const auto* series = Tool::SeriesById(enterprise, seriesId);
        // An unknown series still gets its tab, with an empty title, so its placements stay
        // editable.
        tabWidget->addTab(table, series ? series->GetName() : QString());
        connect(table, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange),
                this, &XSetAloneMaterialDialog::MaterialChanged);
        QList<XTableRow*> rows;
        for (const auto& placedRow : Tool::PlacedRows(windowType, seriesId, enterprise)) {
            // The null marker is put in first, so a row without any fitting project material still
            // has a valid option to show.
            QMap<QVariant, QString> options{{QVariant(NULL_STRING), XLanguage::Tr(173)}};
            // With a placement of type T1 and project materials of types T1, T2 and T1, the first
            // and third are offered. The key is the project material's id, which comes back as the
            // value of a change.
            for (const auto* pm : repeated)
                if (Tool::TypeIdOf(enterprise, pm) == placedRow.placed->GetMaterialTypeId())
                    options.insert(pm->GetId(), Tool::MaterialLabel(Tool::MaterialOf(enterprise, pm)));
            const auto live = Tool::LiveAloneSelects(doorWindow, qav::entity::doorwindow::XAMS_SINGLE,
                                                     placedRow.placed->GetId());
            // If several selections are in effect, the first is shown. The others stay until the
            // next change of this row clears them.
            const QString value = live.isEmpty() ? NULL_STRING : live.first()->GetProjectMaterialId();
            placedRow.row->AppendUnit(new XTableUnit(QVariant(value), options, true, false));
            rows.append(placedRow.row);
        }
        table->Refresh(rows);
    }
}

XSetAloneMaterialDialog::~XSetAloneMaterialDialog() = default;

void XSetAloneMaterialDialog::MaterialChanged(const QString& rowId, const QString& propertyName,
                                              const QVariant& value)
{
    Q_UNUSED(propertyName);
    if (!doorWindowEntity)
        return;
    const QString chosen = value.toString();
    // One choice in effect per placed material: the new one replaces it, the null marker removes it.
    bool present = false;
    // The helper returns its own list, so marking records here does not disturb the loop. With A,
    // B and B in effect and B chosen, A and the second B are marked deleted and the first B is
    // kept.
    for (XAloneMaterialSelectEntity* select :
         Tool::LiveAloneSelects(doorWindowEntity, qav::entity::doorwindow::XAMS_SINGLE, rowId)) {
        if (select->GetProjectMaterialId() == chosen && !present)
            present = true;
        else
            select->SetEntityDel();
    }
    // The null marker or an empty value ends here with the old choice already marked deleted, so
    // the placement is left without one.
    if (!present && chosen != NULL_STRING && !chosen.isEmpty()) {
        // A removed record of the same choice comes back rather than a second record.
        XAloneMaterialSelectEntity* revived = nullptr;
        // This searches the door/window's full list, since the helper would hide the deleted
        // records wanted here. Changing from A to B and back to A thus finds the first record of
        // A.
        for (XAloneMaterialSelectEntity* select :
             doorWindowEntity->GetAloneMaterialSelectListByType(qav::entity::doorwindow::XAMS_SINGLE)) {
            if (select->GetIsDelEntityState() && select->GetWindowTypeMaterialId() == rowId
                && select->GetProjectMaterialId() == chosen) {
                revived = select;
                break;
            }
        }
        if (revived)
            revived->SetEntityNew();
        else
            doorWindowEntity->AppendAloneMaterialSelect(new XAloneMaterialSelectEntity(
                doorWindowEntity->GetId(), chosen, rowId, qav::entity::doorwindow::XAMS_SINGLE));
    }
    // Emitted after the records are up to date, and also when the chosen material was already in
    // effect.
    emit SendChanged();
}

// Takes the button's clicked signal, whose bool argument the overload without parameters does not
// need.
void XSetAloneMaterialDialog::Yes(bool checked)
{
    Q_UNUSED(checked);
    Yes();
}

void XSetAloneMaterialDialog::Yes()
{
    done(1);
}

} // namespace qav::ui::dialog
