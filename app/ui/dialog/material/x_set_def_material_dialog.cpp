// The door/window's own default project materials among its series' project materials.
#include "ui/dialog/material/x_set_def_material_dialog.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "ui/dialog/material/x_material_choice_tool.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::XLanguage;
using qav::entity::doorwindow::XRepeatMaterialSelectEntity;
using qav::entity::produce::XProjectMaterialEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using Tool = XMaterialChoiceTool;

// Lists the project materials of the series used by the door/window's window type and lets the
// user switch its own defaults on and off. Paging rebuilds the rows from the project's list and
// the selections in effect. The row button leads to SetDefBtnClicked, which changes the selection
// records, calls Paging so that the states are current, and emits SendChanged. Both use the
// project material's id as the key that ties row, project material and selection together. Project
// and door/window are held as plain pointers and may be null, which leaves the table empty and the
// button without effect.
XSetDefMaterialDialog::XSetDefMaterialDialog(qav::entity::customer::XProjectEntity* project,
                                             qav::entity::doorwindow::XDoorWindowEntity* doorWindow, QWidget* parent)
    : XBaseDialog(parent), projectEntity(project), doorWindowEntity(doorWindow)
{
    auto* layout = new QVBoxLayout(this);
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(557)), XTableColumn(XLanguage::Tr(45)),
                                      XTableColumn(XLanguage::Tr(120)), XTableColumn(XLanguage::Tr(47)),
                                      XTableColumn(XLanguage::Tr(258))};
    table = Tool::NewTable(this, columns, {XLanguage::Tr(347)});
    layout->addWidget(table);
    auto* bottom = new QHBoxLayout();
    bottom->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* yes = new QPushButton(XLanguage::Tr(15), this);
    connect(yes, &QPushButton::clicked, this, qOverload<bool>(&XSetDefMaterialDialog::Yes));
    bottom->addWidget(yes);
    layout->addLayout(bottom);
    resize(600, 400);
    connect(table, &XEnhanceTableWidget::SendPaging, this, &XSetDefMaterialDialog::Paging);
    connect(table, &XEnhanceTableWidget::OperationBtnClicked, this, &XSetDefMaterialDialog::SetDefBtnClicked);
    // The first filling comes last because Paging needs the table to exist.
    Paging();
}

XSetDefMaterialDialog::~XSetDefMaterialDialog() = default;

void XSetDefMaterialDialog::Paging()
{
    QList<XTableRow*> rows;
    qav::entity::doorwindow::XWindowTypeEntity* windowType =
        doorWindowEntity ? doorWindowEntity->GetWindowTypeEntity() : nullptr;
    // If either is missing, the empty list still goes to Refresh below, so no stale rows remain.
    if (projectEntity && windowType) {
        auto* enterprise = Tool::EnterpriseOf(doorWindowEntity);
        const QList<QVariant> seriesIds = windowType->GetSeriesIdBySub();
        const auto live = Tool::LiveRepeatSelects(doorWindowEntity);
        const QList<XProjectMaterialEntity*>& projectMaterials = projectEntity->GetProjectMaterialList();
        // A project material of a material whose deletion is saved is no default to choose.
        QSet<QString> named;
        // The material ids are collected first, so the enterprise is asked once for the whole set
        // instead of once per row. The set also merges project materials that share a material.
        for (const XProjectMaterialEntity* pm : projectMaterials)
            named.insert(pm->GetMaterialId());
        const QSet<QString> gone = enterprise ? enterprise->GetGoneMaterialIds(named) : QSet<QString>();
        for (int i = 0; i < projectMaterials.size(); ++i) {
            const XProjectMaterialEntity* pm = projectMaterials.at(i);
            // The id is wrapped in a QVariant because the window type returns its series ids as
            // variants.
            if (!seriesIds.contains(QVariant(pm->GetSeriesId())) || gone.contains(pm->GetMaterialId()))
                continue;
            const auto* series = Tool::SeriesById(enterprise, pm->GetSeriesId());
            // A material that is not found does not drop the row; its name, code and type cells
            // stay empty.
            const auto* material = Tool::MaterialOf(enterprise, pm);
            const auto* type = material ? Tool::TypeById(enterprise, material->GetTypeId()) : nullptr;
            // The three states rank upwards: plain, the project material's own default flag, and a
            // selection on this door/window. A later assignment overwrites an earlier one, so a
            // flagged material that is also selected here shows the text 351.
            QString state = XLanguage::Tr(348);
            if (pm->GetIsDef())
                state = XLanguage::Tr(350);
            for (const auto* select : live)
                if (select->GetProjectMaterialId() == pm->GetId())
                    state = XLanguage::Tr(351);
            // The number is the position in the project's full list, so skipped entries leave
            // gaps: if the second of three is skipped, the rows read 1 and 3. The cells below must
            // follow the column order set in the constructor.
            auto* row = new XTableRow(pm->GetId(), i + 1);
            row->AppendUnit(series ? series->GetName() : QString());
            row->AppendUnit(material ? material->GetName() : QString());
            row->AppendUnit(material ? material->GetCode() : QString());
            // Unlike the tool's TypeText, this leaves out the type's title and puts the name
            // before the bracket.
            row->AppendUnit(type ? type->GetName() + QLatin1Char('(') + type->GetTypeToStr() + QLatin1Char(')')
                                 : QString());
            row->AppendUnit(state);
            rows.append(row);
        }
    }
    table->Refresh(rows);
}

void XSetDefMaterialDialog::SetDefBtnClicked(const QString& name, const QList<QVariant>& ids)
{
    Q_UNUSED(name);
    if (!doorWindowEntity || !projectEntity)
        return;
    auto* enterprise = Tool::EnterpriseOf(doorWindowEntity);
    // Searches the project's current list and gives null for an id that is no longer in it, which
    // the callers below test.
    const auto projectMaterialById = [this](const QString& id) -> XProjectMaterialEntity* {
        for (XProjectMaterialEntity* pm : projectEntity->GetProjectMaterialList())
            if (pm->GetId() == id)
                return pm;
        return nullptr;
    };
    // A reference to the door/window's own list, deleted records included, so records appended for
    // an earlier id are seen in later passes.
    QList<XRepeatMaterialSelectEntity*>& repeats = doorWindowEntity->GetRepeatMaterialSelectList();
    QStringList handled;
    for (const QVariant& idValue : ids) {
        const QString id = idValue.toString();
        // Each id works as a switch, so a duplicate would undo the first pass: a material just
        // made the default would be removed again.
        if (handled.contains(id))
            continue;
        handled.append(id);
        // Fetched anew for each id because earlier passes change what is in effect. If X and Y
        // share series and type and both are clicked, X is selected first and then gives way to Y,
        // so the last one stays.
        const auto live = Tool::LiveRepeatSelects(doorWindowEntity);
        bool wasLive = false;
        for (XRepeatMaterialSelectEntity* select : live) {
            if (select->GetProjectMaterialId() == id) {
                select->SetEntityDel(); // the drawing default in effect: the click removes it
                wasLive = true;
            }
        }
        // Switching off ends here; no other selection takes the place of the removed one.
        if (wasLive)
            continue;
        // Making it the default: the default of the same series and material type goes.
        const XProjectMaterialEntity* chosen = projectMaterialById(id);
        // For an id the project does not know, there is no series or type to compare, so the other
        // selections stay as they are.
        if (chosen) {
            const QString typeId = Tool::TypeIdOf(enterprise, chosen);
            for (XRepeatMaterialSelectEntity* select : live) {
                const XProjectMaterialEntity* other = projectMaterialById(select->GetProjectMaterialId());
                // Both must agree: a selection of the same type in another series stays, and so
                // does one of another type in the same series. A selection whose project material
                // is not found is left alone.
                if (other && other->GetSeriesId() == chosen->GetSeriesId()
                    && Tool::TypeIdOf(enterprise, other) == typeId)
                    select->SetEntityDel();
            }
        }
        // A removed record of the same material comes back rather than a second record.
        XRepeatMaterialSelectEntity* revived = nullptr;
        // Switching the same material on, off and on again thus ends with the one record it
        // started with.
        for (XRepeatMaterialSelectEntity* select : repeats) {
            if (select->GetIsDelEntityState() && select->GetProjectMaterialId() == id) {
                revived = select;
                break;
            }
        }
        if (revived)
            revived->SetEntityNew();
        else
            doorWindowEntity->AppendRepeatMaterialSelect(new XRepeatMaterialSelectEntity(doorWindowEntity->GetId(), id));
    }
    // Done once after all ids, so the table shows the final states by the time listeners hear of
    // the change.
    Paging();
    emit SendChanged();
}

// Takes the button's clicked signal and drops its bool argument.
void XSetDefMaterialDialog::Yes(bool checked)
{
    Q_UNUSED(checked);
    Yes();
}

void XSetDefMaterialDialog::Yes()
{
    // Closes with 1 and stores nothing, since SetDefBtnClicked has already changed the
    // door/window.
    done(1);
}

} // namespace qav::ui::dialog
