// The extension units of one material.
#include "ui/view/material/x_material_extend_unit_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/material/x_material_extend_unit_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QHBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialExtendUnitEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Edits the unit list that hangs on the material this view owns. InitUiAndData loads the
// material's data and builds the table; from then on the table's signals drive slots that change
// the unit entities, and Paging turns the list back into rows. Save writes the list and then
// renews the units of the matching material in the enterprise's list. InitUiAndData has to run
// before the slots, because it creates the table they refresh. A view built without a valid
// material stays empty, and its editing slots and Save return at once.
const QString PROGRESS_TEXT = QStringLiteral("物品拓展参数管理");
// Both bounds are inclusive and are used twice, by the rate column and by PropertyChange. Changing
// them here keeps the two checks equal.
constexpr double RATE_BOTTOM = 1.0;
constexpr double RATE_TOP = 99999999.0;

// The type is looked up in the enterprise's list by the material's type id. Callers must expect
// null, for instance while no enterprise is loaded.
XMaterialTypeEntity* TypeOf(const XMaterialEntity* material)
{
    if (!material || !qav::X_APPLICATION.enterprise)
        return nullptr;
    return qav::X_APPLICATION.enterprise->GetMaterialTypeById(material->GetTypeId());
}
} // namespace

XMaterialExtendUnitView::XMaterialExtendUnitView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(421, entity ? entity->GetId() : QString(), parent)
    , material_(qobject_cast<XMaterialEntity*>(entity))
    , materialService_(qav::service::material::XMaterialService::GetService())
    , unitService_(qav::service::material::XMaterialExtendUnitService::GetService())
{
    // The view has taken over the entity, so one that is not a material is deleted here, as
    // nothing else would hold it. For a null entity the delete does nothing.
    if (!material_)
        delete entity;
    // Units are edited under the privilege of editing materials.
    SetSavePrivilegesTypeList({402});
}

XMaterialExtendUnitView::~XMaterialExtendUnitView()
{
    // The signal needs the material's id, so it goes out before the delete. It is sent on closing
    // whether or not anything was saved.
    if (material_) {
        emit SendRefreshParentView(QStringLiteral("qav::ui::view::XMaterialView"), QString(),
                                   {{QStringLiteral("materialId"), material_->GetId()}});
    }
    delete material_;
}

bool XMaterialExtendUnitView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, PROGRESS_TEXT, 20);
    if (material_)
        materialService_.QueryParam({material_}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("meu")}));
    layout_ = new QHBoxLayout(this);
    // Paging appends its cells in this same order: name, rate, result, remark. A column added or
    // moved here must be added or moved there too. The property names come back in PropertyChange,
    // and "result" is also the name by which that slot finds the cell to rewrite.
    const QList<XTableColumn> columns{
        XTableColumn(XLanguage::Tr(1374), QStringLiteral("name"), 1.0, 0, 50),
        XTableColumn(XLanguage::Tr(1375) + QStringLiteral("(1") + XLanguage::Tr(1374) + QStringLiteral("=?")
                         + XLanguage::Tr({434, 378}) + QStringLiteral(")"),
                     QStringLiteral("conversion_rate"), 2.0, RATE_BOTTOM, RATE_TOP),
        XTableColumn(XLanguage::Tr(1378), QStringLiteral("result"), 1.0),
        XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 1.0, 0, 200)};
    table_ = new qav::ui::custom::XEnhanceTableWidget(this, XLanguage::Tr(1374), columns, true, true, true, true);
    layout_->addWidget(table_);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::SendPaging, this, &XMaterialExtendUnitView::Paging);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::AddBtnClick, this, &XMaterialExtendUnitView::Add);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::DelBtnClick, this, &XMaterialExtendUnitView::Del);
    // SendChange is overloaded, so qOverload picks the form with entity id, property name and
    // value.
    connect(table_,
            qOverload<const QString&, const QString&, const QVariant&>(&qav::ui::custom::XEnhanceTableWidget::SendChange),
            this, &XMaterialExtendUnitView::PropertyChange);
    emit SendInitProgress(key, PROGRESS_TEXT, 40);
    // The type can be null; the title then ends in empty parentheses.
    const XMaterialTypeEntity* type = TypeOf(material_);
    SetTitle(XLanguage::Tr(1374) + QStringLiteral("[") + (material_ ? material_->GetName() : QString())
             + QStringLiteral("(") + (type ? type->GetTypeToStr() : QString()) + QStringLiteral(")]"));
    AppendViewExtendBtn(41);
    // Fills the table for the first time, which needs table_ to exist already.
    Paging();
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

QString XMaterialExtendUnitView::BaseUnit() const
{
    const XMaterialTypeEntity* type = TypeOf(material_);
    return type ? type->GetBaseUnit() : QString();
}

QString XMaterialExtendUnitView::ResultText(const XMaterialExtendUnitEntity* unit) const
{
    // Six significant digits are kept in this text, so a rate of 1234567 reads 1.23457e+06. The
    // rate cell gets the number itself, unrounded.
    return QStringLiteral("1") + unit->GetName() + QStringLiteral("=")
        + QString::number(unit->GetConversionRate(), 'g', 6) + BaseUnit();
}

void XMaterialExtendUnitView::Paging()
{
    QList<XTableRow*> rows;
    if (material_) {
        const QList<XMaterialExtendUnitEntity*>& units = material_->GetMaterialExtendUnitList();
        for (int i = 0; i < units.size(); ++i) {
            XMaterialExtendUnitEntity* unit = units.at(i);
            // A unit marked by Del stays in the material's list, because Save must still hand it
            // on for deletion. It is merely left out of the table.
            if (unit->GetIsDelEntityState())
                continue;
            auto* row = new XTableRow(unit->GetId(), i + 1);
            row->AppendUnit(new XTableUnit(unit->GetName(), true));
            row->AppendUnit(new XTableUnit(unit->GetConversionRate(), true));
            // The result is the one cell passed with false: it is derived from the name and the
            // rate, so it is not an input of its own.
            row->AppendUnit(new XTableUnit(ResultText(unit), false));
            row->AppendUnit(new XTableUnit(unit->GetRemark(), true));
            rows << row;
        }
    }
    table_->Refresh(rows);
}

void XMaterialExtendUnitView::Add()
{
    if (!material_)
        return;
    // The new unit joins the material's list before StoreAdded is called with that list. The
    // callback lets StoreAdded give the material a different list, so Paging afterwards reads the
    // list from the material again.
    auto* unit = new XMaterialExtendUnitEntity(material_->GetId());
    material_->AppendMaterialExtendUnitItem(unit);
    StoreAdded(material_->GetMaterialExtendUnitList(), unit,
               [this](const QList<XMaterialExtendUnitEntity*>& kept) { material_->SetMaterialExtendUnitList(kept); });
    Paging();
}

void XMaterialExtendUnitView::Del(const QList<QVariant>& ids)
{
    if (!material_)
        return;
    // Units are marked here and not removed, so the pointers in the list stay valid while the loop
    // runs.
    for (XMaterialExtendUnitEntity* unit : material_->GetMaterialExtendUnitList())
        if (ids.contains(QVariant(unit->GetId())))
            unit->SetEntityDel();
    Changed();
    Paging();
}

void XMaterialExtendUnitView::PropertyChange(const QString& entityId, const QString& propertyName,
                                             const QVariant& value)
{
    if (!material_)
        return;
    XMaterialExtendUnitEntity* unit = material_->GetMaterialExtendUnit(entityId);
    if (!unit)
        return;
    // The table's bounds hold for every way in: a rate below one base unit is refused.
    if (propertyName == QStringLiteral("conversion_rate")
        && !(value.toDouble() >= RATE_BOTTOM && value.toDouble() <= RATE_TOP)) {
        // The condition is a negated "inside the range" test, so NaN, which fails both
        // comparisons, ends up here too. Text that is no number converts to 0 and is refused as
        // well. A rate of 0.5 is refused; 1 and 99999999 pass.
        XInfo info(propertyName + QStringLiteral("=") + value.toString() + XLanguage::Tr(10093));
        info.SetError();
        emit SendCommandMsg(info);
        // The entity has not been touched, so rebuilding the rows puts the old rate back in the
        // cell.
        Paging();
        return;
    }
    XInfo info;
    if (!unit->SetPropertyVal(propertyName, value, info)) {
        emit SendCommandMsg(info);
        return;
    }
    Changed();
    // The result text depends on the name and the rate, so a changed remark leaves it alone.
    // Rewriting the single cell avoids rebuilding the table during an edit.
    if (propertyName == QStringLiteral("conversion_rate") || propertyName == QStringLiteral("name"))
        table_->SetUnitValue(unit->GetId(), QStringLiteral("result"), ResultText(unit));
}

void XMaterialExtendUnitView::Save()
{
    if (!material_)
        return;
    const QList<XMaterialExtendUnitEntity*>& units = material_->GetMaterialExtendUnitList();
    // If saving fails, the enterprise's list keeps its units and the base class's Save is not
    // reached.
    if (!SaveEachLogged(*this, units, usersLogService))
        return;
    // The enterprise's catalogue takes the stored units.
    if (qav::X_APPLICATION.enterprise) {
        for (XMaterialEntity* listed : qav::X_APPLICATION.enterprise->GetMaterialList()) {
            if (listed->GetId() != material_->GetId())
                continue;
            // The units are read back through the service instead of passing on this view's own
            // pointers, since the view deletes its material when it closes.
            listed->SetMaterialExtendUnitList(unitService_.GetAll(QStringLiteral("material_id"), material_->GetId()));
            break;
        }
    }
    XBaseView::Save();
}

} // namespace qav::ui::view
