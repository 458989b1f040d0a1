// The parameter definitions of one material type.
#include "ui/view/material/x_material_param_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/material/x_material_type_view.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QColor>
#include <QHBoxLayout>
#include <algorithm>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialParamEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableScreen;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {

// Works on its own copy of the list, so the caller's order stays as it was, but the pointers are
// the same and nothing changes owner. The sort is stable: parameters with equal sort numbers keep
// their previous order and rows don't swap places on a refresh.
QList<XMaterialParamEntity*> BySort(QList<XMaterialParamEntity*> list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const XMaterialParamEntity* a, const XMaterialParamEntity* b) { return a->GetSort() < b->GetSort(); });
    return list;
}

} // namespace

// The caption maps translate the stored type numbers into the choices of the two type columns, so
// their keys must match what GetParamType and GetValueType return.
XMaterialParamView::XMaterialParamView(qav::core::XBaseEntity* type, QWidget* parent)
    : XBaseView(404, type ? type->GetId() : QString(), parent), materialType(qobject_cast<XMaterialTypeEntity*>(type)),
      paramTypeCaptions{{0, XLanguage::Tr({1058, 134})}, {1, XLanguage::Tr({1333, 134})}},
      valueTypeCaptions{{0, XLanguage::Tr(1331)}, {1, XLanguage::Tr(1332)}, {2, XLanguage::Tr(40)},
                        {3, XLanguage::Tr(1353)}, {4, XLanguage::Tr(809)}},
      materialParamService(&qav::service::material::XMaterialParamService::GetService())
{
    // The view owns what it is given, even an entity of the wrong class. The cast leaves
    // materialType null in that case, so the entity is freed here; the destructor would no longer
    // know about it. InitUiAndData then refuses to open.
    if (type && !materialType)
        delete type;
    SetHelpType(66);
    SetSavePrivilegesTypeList({406});
}

XMaterialParamView::~XMaterialParamView()
{
    // Has to come before the deletes, because the id is read from materialType. When the
    // constructor rejected the entity there is no type to report, and no signal is sent.
    if (materialType)
        emit SendRefreshParentView(QString::fromLatin1(XMaterialTypeView::staticMetaObject.className()), QString(),
                                   {{QStringLiteral("materialTypeId"), materialType->GetId()}});
    qDeleteAll(params);
    delete materialType;
}

bool XMaterialParamView::InitUiAndData(XInfo& info)
{
    if (!materialType) {
        info.Append(10067);
        return false;
    }
    SetTitle(XLanguage::Tr(240) + QStringLiteral("[") + materialType->GetTitle() + QStringLiteral("(") +
             materialType->GetName() + QStringLiteral(")]"));
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, GetTitle(), 20);
    mainLayout = new QHBoxLayout(this);
    // The names given here come back as propertyName in PropertyChange and are passed on to
    // SetPropertyVal, so they must be names the parameter entity accepts. The last two numbers are
    // limits, for example 1 to 50 for the name and -99999 to 99999 for the sort number. Paging
    // appends its cells in this same order.
    const QList<XTableColumn> columns{
        XTableColumn(XLanguage::Tr(254), QStringLiteral("title"), 1.0, 0, 50),
        XTableColumn(XLanguage::Tr({1352, 45}), QStringLiteral("name"), 1.0, 1, 50),
        XTableColumn(XLanguage::Tr({236, 47}), QStringLiteral("param_type"), 1.0),
        XTableColumn(XLanguage::Tr({134, 47}), QStringLiteral("value_type"), 1.0),
        XTableColumn(XLanguage::Tr(52), QStringLiteral("def_value"), 2.0), // limits by row: see ValueUnit
        XTableColumn(XLanguage::Tr(157), QStringLiteral("sort"), 1.0, -99999, 99999),
        XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 2.0, 0, 200)};
    table = new XEnhanceTableWidget(
        this, materialType->GetTitle() + QStringLiteral("(") + materialType->GetName() + QStringLiteral(")") + XLanguage::Tr(240),
        columns, true, true, true, QList<QString>(),
        {XTableScreen(XLanguage::Tr(45), QStringLiteral("name"), QVariant::String, true)}, true);
    mainLayout->addWidget(table);
    connect(table, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XMaterialParamView::PropertyChange);
    connect(table, &XEnhanceTableWidget::SendPaging, this, &XMaterialParamView::Paging);
    connect(table, &XEnhanceTableWidget::AddBtnClick, this, &XMaterialParamView::Add);
    connect(table, &XEnhanceTableWidget::DelBtnClick, this, &XMaterialParamView::Del);
    // Reads the parameters separately from those held by the enterprise's type. This view can
    // therefore edit and free its own entities without touching the list used elsewhere.
    params = BySort(materialParamService->GetAll(QStringLiteral("type_id"), QVariant(materialType->GetId())));
    for (XMaterialParamEntity* param : params) {
        // Each parameter gets its own clone of the type, so none of them points at the object that
        // this view deletes itself.
        param->SetMaterialTypeEntity(materialType->Clone());
        param->SetEntityState(2);
    }
    Paging();
    AppendViewExtendBtn(41);
    emit SendInitProgress(progressId, GetTitle(), 100);
    return true;
}

// Rebuilds the table from params, both when the table asks for a page and after a change made
// here. It sorts first, so an edited sort number moves its row at the next call and not at the
// moment of the edit.
void XMaterialParamView::Paging()
{
    // The table does not exist until InitUiAndData has created it.
    if (!table)
        return;
    params = BySort(params);
    QList<XTableRow*> rows;
    for (int i = 0; i < params.size(); ++i) {
        const XMaterialParamEntity* param = params.at(i);
        // Deleted parameters remain in params until the view closes, because Save still has to
        // handle them; they are only left out of the table.
        if (param->GetIsDelEntityState())
            continue;
        auto* row = new XTableRow(param->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(param->GetTitle(), true));
        row->AppendUnit(new XTableUnit(param->GetName(), true));
        row->AppendUnit(new XTableUnit(param->GetParamType(), paramTypeCaptions, true, false));
        row->AppendUnit(new XTableUnit(param->GetValueType(), valueTypeCaptions, true, false));
        // A colour default gets a colour cell, while ValueUnit covers the remaining value types as
        // number or text. The cell kind depends on the value type, so changing that type means
        // building the row again.
        if (param->GetValueTypeToEnum() == qav::entity::material::XMPVT_COLOR)
            row->AppendUnit(new XTableUnit(QColor(param->GetDefValue()), true));
        else
            row->AppendUnit(ValueUnit(row, *param, param->GetDefValue()));
        row->AppendUnit(new XTableUnit(param->GetSort(), true));
        row->AppendUnit(new XTableUnit(param->GetRemark(), true));
        rows.append(row);
    }
    table->Refresh(rows);
}

XTableUnit* XMaterialParamView::ValueUnit(XTableRow* row, const XMaterialParamEntity& param, const QString& text)
{
    // The lower limit 0 serves both kinds: no negative number, and no minimum length for text. The
    // upper limit 200 is set for text alone, because it counts characters and would otherwise cap
    // a number's value.
    row->SetBottom(0);
    if (param.GetValueTypeToEnum() != qav::entity::material::XMPVT_NUMBER) {
        row->SetTop(200);
        return new XTableUnit(text, true);
    }
    auto* unit = new XTableUnit(text.toDouble(), true); // a stored text that is no number shows 0
    unit->SetDecimalPlaces(XMaterialParamEntity::NUMBER_DECIMALS);
    return unit;
}

void XMaterialParamView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    // An id that is not in params is ignored, without a message and without marking the view
    // changed.
    XMaterialParamEntity* param = qav::core::XBeanTool::GetEntityById<XMaterialParamEntity>(params, entityId);
    if (!param)
        return;
    // The entity takes its default value as text, so colours and doubles are converted before they
    // are written. HexArgb keeps the transparency: opaque red becomes "#ffff0000". Other values
    // pass through unchanged.
    QVariant written = value;
    if (value.type() == QVariant::Color)
        written = value.value<QColor>().name(QColor::HexArgb);
    else if (value.type() == QVariant::Double)
        written = XMaterialParamEntity::NumberText(value.toDouble());
    XInfo info;
    // The entity itself decides whether the property and value are acceptable. On a refusal its
    // reason is shown and the view is not marked changed by this edit.
    if (!param->SetPropertyVal(propertyName, written, info)) {
        emit SendCommandMsg(info);
        return;
    }
    Changed();
    // A new value type needs another kind of cell for the default, for example a colour cell in
    // place of a number, so the rows are rebuilt. Other edits leave the rows alone.
    if (propertyName == QLatin1String("value_type"))
        Paging();
}

void XMaterialParamView::Add()
{
    // A new parameter starts as a fixed number with an empty default. Its sort number is the list
    // size plus one, so with four parameters it gets 5; parameters marked deleted still count
    // towards that size.
    AddAndStore(params,
                new XMaterialParamEntity(materialType->GetId(), XLanguage::Tr({2, 236}),
                                         qav::entity::material::XMPPT_FIXED, qav::entity::material::XMPVT_NUMBER,
                                         QString(), QString(), params.size() + 1),
                true);
    Paging();
}

void XMaterialParamView::Del(const QList<QVariant>& entityIdList)
{
    // Only marks the parameters. Taking them out of params here would lose the deletion, since
    // Save works through that list.
    for (XMaterialParamEntity* param : params)
        if (entityIdList.contains(QVariant(param->GetId())))
            param->SetEntityDel();
    Changed();
    Paging();
}

void XMaterialParamView::Save()
{
    // The enterprise's type keeps its parameters: nothing is reloaded after a refusal.
    if (!SaveEachLogged(*this, params, usersLogService))
        return;
    // These are new entities, separate from params. The enterprise's type and this view thus never
    // own the same pointer, and the destructor can free params without harming the type.
    QList<XMaterialParamEntity*> stored =
        materialParamService->GetAll(QStringLiteral("type_id"), QVariant(materialType->GetId()));
    auto* enterprise = qav::X_APPLICATION.enterprise;
    // The type in the enterprise's list is a different object from the view's own copy and may be
    // absent. If it is there, it takes over the stored list; if not, nobody would own those
    // entities, so they are freed.
    XMaterialTypeEntity* held = enterprise ? enterprise->GetMaterialTypeById(materialType->GetId()) : nullptr;
    if (held)
        held->SetMaterialParamList(BySort(stored));
    else
        qDeleteAll(stored);
    XBaseView::Save();
}

} // namespace qav::ui::view
