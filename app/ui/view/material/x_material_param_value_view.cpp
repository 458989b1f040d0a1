// The parameter values of one material of the enterprise's catalogue.
#include "ui/view/material/x_material_param_value_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/service/material/x_material_param_value_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/material/x_material_param_view.h"
#include "ui/view/material/x_material_view.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QColor>
#include <QHBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialParamEntity;
using qav::entity::material::XMaterialParamValueEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {

// Finds the material's own value for one parameter by walking its value list; the material must
// not be null. Values marked deleted are passed over, so a parameter whose value was deleted
// counts as having none. Null therefore means "nothing stored yet": Fill then shows the
// parameter's default, and PropertyChange creates a new value.
XMaterialParamValueEntity* ValueOf(const XMaterialEntity* material, const QString& paramId)
{
    for (XMaterialParamValueEntity* value : material->GetMaterialParamValueList())
        if (value->GetParamId() == paramId && !value->GetIsDelEntityState())
            return value;
    return nullptr;
}

// Turns stored text such as "#ff0000" into a colour for a table cell. Text that names no colour
// gives an invalid QColor instead of a failure, so a caller that needs a real colour has to test
// isValid().
QColor ColorOf(const QString& text)
{
    QColor color;
    color.setNamedColor(text);
    return color;
}

} // namespace

// Reads only the id from the pointer and does not take the material over. A null pointer is
// accepted and leaves the id empty; nothing is reported here, because InitUiAndData is where a
// material that can't be found is refused.
XMaterialParamValueView::XMaterialParamValueView(qav::core::XBaseEntity* material, QWidget* parent)
    : XBaseView(405, material ? material->GetId() : QString(), parent),
      materialId(material ? material->GetId() : QString()),
      materialService(&qav::service::material::XMaterialService::GetService()),
      materialParamService(&qav::service::material::XMaterialParamService::GetService()),
      materialParamValueService(&qav::service::material::XMaterialParamValueService::GetService())
{
    SetHelpType(65);
    SetSavePrivilegesTypeList({402});
}

XMaterialParamValueView::~XMaterialParamValueView()
{
    // Sent whenever the view is destroyed, whether or not anything was saved. The class name comes
    // from the meta object, so renaming XMaterialView breaks the build here instead of silently
    // missing the parent view.
    emit SendRefreshParentView(QString::fromLatin1(XMaterialView::staticMetaObject.className()), QString(),
                               {{QStringLiteral("materialId"), materialId}});
}

// Looks the material up afresh on each call. Use the result within the current method only and
// don't keep it in a member, since a reload of the enterprise's list may free it. Null also comes
// back when no enterprise is loaded.
XMaterialEntity* XMaterialParamValueView::GetMaterial() const
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    return enterprise ? qav::core::XBeanTool::GetEntityById<XMaterialEntity>(enterprise->GetMaterialList(), materialId)
                      : nullptr;
}

// Goes from the kept id to the material and from there to its type. A missing enterprise, material
// or type gives null, which Fill shows as an empty table and PropertyChange takes as a reason to
// ignore the edit.
XMaterialTypeEntity* XMaterialParamValueView::GetMaterialType() const
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    const XMaterialEntity* material = GetMaterial();
    if (!enterprise || !material)
        return nullptr;
    return enterprise->GetMaterialTypeById(material->GetTypeId());
}

bool XMaterialParamValueView::InitUiAndData(XInfo& info)
{
    // The material may have left the enterprise's list since the constructor ran, so it is checked
    // before any widget is made. Returning false here leaves table null.
    XMaterialEntity* material = GetMaterial();
    if (!material) {
        info.Append(QStringLiteral("查看材料参数值时未查询到材料实体"));
        return false;
    }
    SetTitle(XLanguage::Tr(240) + QStringLiteral("[") + material->GetName() + QStringLiteral("(") + material->GetCode() +
             QStringLiteral(")]"));
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, GetTitle(), 20);
    mainLayout = new QHBoxLayout(this);
    // Fill appends its cells by position, so these seven columns and the seven AppendUnit steps
    // there must stay in the same order. The last column is the one that can be edited, and the
    // only one given a property name.
    table = new XEnhanceTableWidget(this, XLanguage::Tr(137),
                                    {XTableColumn(XLanguage::Tr(254), 1.0), XTableColumn(XLanguage::Tr(45), 1.0),
                                     XTableColumn(XLanguage::Tr({236, 47}), 1.0),
                                     XTableColumn(XLanguage::Tr({134, 47}), 1.0),
                                     XTableColumn(XLanguage::Tr(52), 2.0), XTableColumn(XLanguage::Tr(46), 1.0),
                                     // limits by row: see XMaterialParamView::ValueUnit
                                     XTableColumn(XLanguage::Tr(239), QStringLiteral("value"), 1.0)},
                                    true, false, false, true);
    mainLayout->addWidget(table);
    // SendChange is overloaded, so qOverload picks the form with three arguments. Its first
    // argument is the id of the row, which in this table is a parameter's id and not the id of a
    // stored value.
    connect(table, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XMaterialParamValueView::PropertyChange);
    connect(table->GetTableWidget(), &qav::ui::custom::XTableWidget::SendUnitInfo, this,
            [this](XInfo& cellInfo) { emit SendCommandMsg(cellInfo); });
    emit SendInitProgress(progressId, GetTitle(), 40);
    Fill();
    AppendViewExtendBtn(41);
    emit SendInitProgress(progressId, GetTitle(), 100);
    return true;
}

// Rebuilds all rows from the entities as they are now. Without a material or a type the list stays
// empty and Refresh clears the table, so no old rows remain.
void XMaterialParamValueView::Fill()
{
    QList<XTableRow*> rows;
    XMaterialEntity* material = GetMaterial();
    XMaterialTypeEntity* type = GetMaterialType();
    if (material && type) {
        // Must run before the loop, because the row numbers follow the sorted order. It is called
        // on the enterprise's own type, not on a copy.
        type->SortByParamTypeValueType();
        int number = 0;
        for (XMaterialParamEntity* param : type->GetMaterialParamList()) {
            if (param->GetIsDelEntityState())
                continue;
            const bool colour = param->GetValueTypeToEnum() == qav::entity::material::XMPVT_COLOR;
            // The number rises for shown rows only: with three parameters of which the second is
            // deleted, the rows are numbered 1 and 2. The parameter's id becomes the row's id and
            // comes back as entityId in PropertyChange.
            auto* row = new XTableRow(param->GetId(), ++number);
            row->AppendUnit(new XTableUnit(param->GetTitle(), false));
            row->AppendUnit(new XTableUnit(param->GetName(), false));
            row->AppendUnit(new XTableUnit(param->GetParamTypeStr(), false));
            row->AppendUnit(new XTableUnit(param->GetValueTypeStr(), false));
            row->AppendUnit(colour ? new XTableUnit(ColorOf(param->GetDefValue()), false)
                                   : new XTableUnit(param->GetDefValue(), false));
            row->AppendUnit(new XTableUnit(param->GetRemark(), false));
            // Only fixed parameters take a value from the material. The others still get an empty,
            // locked cell, so that every row has a unit for each column.
            if (param->GetParamTypeToEnum() != qav::entity::material::XMPPT_FIXED) {
                row->AppendUnit(new XTableUnit(QString(), false));
            } else {
                // Showing the default does not store it: no value entity exists until the user
                // edits the cell. Until then a later change of the parameter's default also
                // changes what is shown here.
                XMaterialParamValueEntity* value = ValueOf(material, param->GetId());
                const QString text = value ? value->GetValue() : param->GetDefValue();
                switch (param->GetValueTypeToEnum()) {
                case qav::entity::material::XMPVT_COLOR:
                    row->AppendUnit(new XTableUnit(ColorOf(text), true));
                    break;
                case qav::entity::material::XMPVT_RADIO:
                case qav::entity::material::XMPVT_MULTIPLE: {
                    QMap<QVariant, QString> choices;
                    QList<QString> chosen;
                    // The parameter fills both the possible choices and the chosen ones; value may
                    // be null here. The chosen entries are then joined with commas, so "a" and "c"
                    // become the cell text "a,c".
                    param->GetMapAndValue(choices, chosen, value, {});
                    row->AppendUnit(new XTableUnit(QStringList(chosen).join(QLatin1Char(',')), choices, true,
                                                   param->GetValueTypeToEnum() == qav::entity::material::XMPVT_MULTIPLE));
                    break;
                }
                default:
                    // ValueUnit also sets the limits on the row, which is why it is handed the row
                    // as well as the text.
                    row->AppendUnit(XMaterialParamView::ValueUnit(row, *param, text));
                    break;
                }
            }
            rows.append(row);
        }
    }
    table->Refresh(rows);
}

// entityId names a parameter, not a value. propertyName can be ignored because the value column is
// the only editable one.
void XMaterialParamValueView::PropertyChange(const QString& entityId, const QString& propertyName,
                                             const QVariant& value)
{
    Q_UNUSED(propertyName);
    XMaterialEntity* material = GetMaterial();
    if (!material) {
        // Its deletion was saved in the catalogue: the edit is kept so that 保存 says why it stores nothing.
        Changed();
        return;
    }
    XMaterialTypeEntity* type = GetMaterialType();
    if (!type)
        return;
    XMaterialParamEntity* param =
        qav::core::XBeanTool::GetEntityById<XMaterialParamEntity>(type->GetMaterialParamList(), entityId);
    if (!param)
        return;
    // Values are stored as text whatever the cell delivers: a red QColor becomes "#ff0000", a
    // double goes through NumberText, and anything else is taken as its string.
    const QString text = value.type() == QVariant::Color    ? value.value<QColor>().name()
                         : value.type() == QVariant::Double ? XMaterialParamEntity::NumberText(value.toDouble())
                                                            : value.toString();
    // Keeps one live value per parameter. For a parameter with default 5, a first edit to 8
    // appends a new value "8", and a second edit to 9 finds that value and overwrites it. The new
    // value receives clones of the material and the parameter, so it does not point at the
    // enterprise's objects.
    if (XMaterialParamValueEntity* stored = ValueOf(material, param->GetId()))
        stored->SetValue(text);
    else
        material->AppendMaterialParamValue(new XMaterialParamValueEntity(material->Clone(), param->Clone(), text));
    Changed();
}

// The edits already sit in the enterprise's material, since PropertyChange writes there directly.
// Saving stores them, reads the list back, and only then lets the base class finish; both early
// returns skip that last step.
void XMaterialParamValueView::Save()
{
    XMaterialEntity* material = GetMaterial();
    if (!material) {
        // The catalogue takes a material out of the enterprise's list once its deletion is saved:
        // the values have no material left to belong to.
        XInfo gone(XLanguage::Tr(30055).arg(XLanguage::Tr(240), XLanguage::Tr(104)));
        gone.SetError();
        gone.SetIsRecordGone();
        emit SendCommandMsg(gone);
        return;
    }
    // After a failure the list is not read back, which would replace the edits not yet stored.
    // They stay in the material for another attempt.
    if (!SaveEachLogged(*this, material->GetMaterialParamValueList(), usersLogService))
        return;
    // Replaces the value entities with the stored ones, so don't keep a value pointer across a
    // save. The table needs no refill for this: its rows carry parameter ids, not pointers to
    // values.
    material->SetMaterialParamValueList(
        materialParamValueService->GetAll(QStringLiteral("material_id"), QVariant(material->GetId())));
    XBaseView::Save();
}

} // namespace qav::ui::view
