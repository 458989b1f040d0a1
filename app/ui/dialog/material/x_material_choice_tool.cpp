// What the three material choice dialogs of a door/window share.
#include "ui/dialog/material/x_material_choice_tool.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "x_application.h"

namespace qav::ui::dialog {

using qav::core::XLanguage;
using qav::entity::customer::XEnterpriseEntity;

namespace {
// Looks up master data by id, builds label texts and table rows, and filters selection records,
// all without keeping any state. A caller gets its enterprise from EnterpriseOf and passes it to
// the look-ups. A null enterprise or an unknown id gives a null pointer, which the text builders
// turn into an empty string, so the calls can be chained unchecked. PlacedRows is such a chain: a
// placement's type id goes through TypeById and TypeText into a cell. The selection filters skip
// records marked deleted but leave them in the door/window's lists, where the dialogs can find
// them again.
template <typename T>
T* ById(const QList<T*>& list, const QString& id)
{
    // A linear search in which the first match wins. The entries are dereferenced unchecked, so
    // the list must not hold null pointers.
    for (T* entity : list)
        if (entity->GetId() == id)
            return entity;
    return nullptr;
}
} // namespace

XEnterpriseEntity* XMaterialChoiceTool::EnterpriseOf(qav::entity::doorwindow::XDoorWindowEntity* doorWindow)
{
    // The fallback serves both a null door/window and one whose parents lead to no enterprise.
    if (doorWindow) {
        if (XEnterpriseEntity* enterprise = doorWindow->GetParentByEnterprise())
            return enterprise;
    }
    return qav::X_APPLICATION.enterprise;
}

qav::entity::doorwindow::XSeriesEntity* XMaterialChoiceTool::SeriesById(XEnterpriseEntity* enterprise,
                                                                       const QString& id)
{
    return enterprise ? ById(enterprise->GetSeriesList(), id) : nullptr;
}

qav::entity::material::XMaterialEntity* XMaterialChoiceTool::MaterialOf(
    XEnterpriseEntity* enterprise, const qav::entity::produce::XProjectMaterialEntity* pm)
{
    // Both pointers are tested before the material id is read, because && binds tighter than the
    // conditional operator.
    return enterprise && pm ? ById(enterprise->GetMaterialList(), pm->GetMaterialId()) : nullptr;
}

qav::entity::material::XMaterialTypeEntity* XMaterialChoiceTool::TypeById(XEnterpriseEntity* enterprise,
                                                                         const QString& id)
{
    return enterprise ? enterprise->GetMaterialTypeById(id) : nullptr;
}

QString XMaterialChoiceTool::TypeIdOf(XEnterpriseEntity* enterprise,
                                      const qav::entity::produce::XProjectMaterialEntity* pm)
{
    const qav::entity::material::XMaterialEntity* material = MaterialOf(enterprise, pm);
    return material ? material->GetTypeId() : QString();
}

QString XMaterialChoiceTool::TypeText(const qav::entity::material::XMaterialTypeEntity* type)
{
    if (!type)
        return QString();
    // Name and kind text follow each other without a separator: title "T", name "N" and kind "K"
    // give "T(NK)".
    return type->GetTitle() + QLatin1Char('(') + type->GetName() + type->GetTypeToStr() + QLatin1Char(')');
}

QString XMaterialChoiceTool::MaterialLabel(const qav::entity::material::XMaterialEntity* material)
{
    if (!material)
        return QString();
    return material->GetName() + QLatin1Char('(') + material->GetCode() + QLatin1Char(')');
}

QList<qav::ui::custom::XTableColumn> XMaterialChoiceTool::PlacedColumns()
{
    using qav::ui::custom::XTableColumn;
    // The order must match the cells that PlacedRows appends. A dialog with further columns adds
    // them behind these three and appends their cells to the finished rows.
    return {XTableColumn(XLanguage::Tr(45)), XTableColumn(XLanguage::Tr(47)), XTableColumn(XLanguage::Tr(249))};
}

qav::ui::custom::XEnhanceTableWidget* XMaterialChoiceTool::NewTable(
    QWidget* parent, const QList<qav::ui::custom::XTableColumn>& columns, const QList<QString>& operationButtons)
{
    return new qav::ui::custom::XEnhanceTableWidget(parent, XLanguage::Tr(299), columns, true, false, false,
                                                    operationButtons, {}, true);
}

// The rows are newly allocated and handed out as raw pointers, so the caller has to pass them on
// to a table. The placed pointers still belong to the window type's tree.
QList<XMaterialChoiceTool::XPlacedRow> XMaterialChoiceTool::PlacedRows(
    qav::entity::doorwindow::XWindowTypeEntity* windowType, const QString& seriesId, XEnterpriseEntity* enterprise)
{
    QList<XPlacedRow> rows;
    if (!windowType)
        return rows;
    int counter = 0;
    for (qav::core::XBaseEntity* candidate : windowType->GetSubList(true, false)) {
        ++counter; // every candidate counts, whether it gives a row or not
        // Sub-entities of other kinds cast to null and are skipped below. If the first of three
        // candidates is such a one and the other two fit the series, the rows are numbered 2 and
        // 3.
        auto* placed = qobject_cast<qav::core::XOpenglMaterialBaseEntity*>(candidate);
        if (!placed || !placed->GetWindowTypeEntity() || placed->GetWindowTypeEntity()->GetSeriesId() != seriesId)
            continue;
        // The row carries the placement's id, so a change reported for the row leads back to the
        // placed material.
        auto* row = new qav::ui::custom::XTableRow(placed->GetId(), counter);
        row->AppendUnit(placed->GetName());
        row->AppendUnit(TypeText(TypeById(enterprise, placed->GetMaterialTypeId())));
        row->AppendUnit(placed->GetPosition());
        rows.append({row, placed});
    }
    return rows;
}

QList<qav::entity::doorwindow::XAloneMaterialSelectEntity*> XMaterialChoiceTool::LiveAloneSelects(
    qav::entity::doorwindow::XDoorWindowEntity* doorWindow, int type, const QString& placedId)
{
    QList<qav::entity::doorwindow::XAloneMaterialSelectEntity*> live;
    // The door/window is not tested for null here, so the caller has to do that first.
    for (auto* select : doorWindow->GetAloneMaterialSelectListByType(type))
        if (!select->GetIsDelEntityState() && select->GetWindowTypeMaterialId() == placedId)
            live.append(select);
    return live;
}

QList<qav::entity::doorwindow::XRepeatMaterialSelectEntity*> XMaterialChoiceTool::LiveRepeatSelects(
    qav::entity::doorwindow::XDoorWindowEntity* doorWindow)
{
    // The result is a separate list, so a caller can mark records deleted or append to the
    // door/window's own list while walking through it.
    QList<qav::entity::doorwindow::XRepeatMaterialSelectEntity*> live;
    for (auto* select : doorWindow->GetRepeatMaterialSelectList())
        if (!select->GetIsDelEntityState())
            live.append(select);
    return live;
}

} // namespace qav::ui::dialog
