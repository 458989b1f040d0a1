// The lines of one write-off (a cost application).
#include "ui/view/jxc/x_write_off_item_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "ui/view/jxc/x_write_off_view.h"
#include "ui/view/x_entity_list_edit.h"
#include <QHBoxLayout>
#include <cfloat>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XApplyCostEntity;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

// A null `entity` is accepted here: the base class gets an empty id and InitUiAndData later
// refuses to open. The base initialiser runs before the member is set, so the `entity` it tests
// has to be the parameter, which hides the member of the same name.
XWriteOffItemView::XWriteOffItemView(XApplyCostEntity* entity, QWidget* parent)
    : XJxcDocumentView(817, entity ? entity->GetId() : QString(), parent), entity(entity)
{
    SetHelpType(135);
    SetSavePrivilegesTypeList({802});
    SetParentViewClassName(ClassNameOf(XWriteOffView::staticMetaObject));
}

XWriteOffItemView::~XWriteOffItemView()
{
    // The key has to stay the one XWriteOffView::SubViewAskRefresh looks up in its parameters;
    // under another name the list would find no application to reload. The request goes out while
    // the entity and the lines still exist.
    if (entity)
        AskParentsRefresh(QStringLiteral("applyCostId"));
    delete entity;
    qDeleteAll(lines);
    qDeleteAll(customers);
}

// Builds the view in a fixed order: the handler, lines and customers are loaded first, then
// `choices` and `editable` are derived from them, then the table is made, and Paging fills it
// last. FillRow reads `choices` and `editable` for its cells, so both must be complete before
// Paging runs.
bool XWriteOffItemView::InitUiAndData(XInfo& info)
{
    // Leaves before the first use of `entity`, with the reason in `info`; the table is then never
    // created.
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr({1065, 1091}));
    auto& applications = qav::service::jxc::XApplyCostService::GetService();
    applications.QueryParam({entity}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("u")}));
    auto& items = qav::service::jxc::XApplyCostItemService::GetService();
    lines = items.GetAll(QStringLiteral("apply_cost_id"), entity->GetId(), QStringLiteral("number"), false);
    items.QueryParam(lines, qav::core::XBeanTool::InitLoadMap({QStringLiteral("isi"), QStringLiteral("is")}));
    customers = qav::service::customer::XCustomerService::GetService().GetAll(QStringLiteral("enterprise_id"),
                                                                             GetEnterpriseId());
    qav::entity::basics::XUsersEntity* handler = entity->GetWoUsersEntity();
    // The null id is the key for the handler, so a line whose customer id is NULL_STRING shows the
    // handler as the party to be paid. Without a handler the entry is still there, with an empty
    // label.
    choices.insert(qav::core::NULL_STRING, handler ? handler->GetNameAndPhone(GetEnterpriseId()) : QString());
    // The label is the name with the contacts in brackets: name "A" and contacts "B" give "A(B)",
    // and empty contacts give just "A". Entries are keyed by id, so two customers with the same
    // label remain separate choices.
    for (const auto* customer : customers)
        choices.insert(customer->GetId(), customer->GetContacts().isEmpty()
                                              ? customer->GetName()
                                              : customer->GetName() + QStringLiteral("(") + customer->GetContacts()
                                                  + QStringLiteral(")"));

    auto* layout = new QHBoxLayout(this);
    // The bounds lie symmetrically around zero, so the column's range takes in negative write-off
    // money too.
    const double limit = double(FLT_MAX);
    // The order here is a contract with FillRow, which appends one cell per column in the same
    // sequence; a column added or moved here needs the same change there. The property names given
    // to two of the columns are the ones the entity's SetPropertyVal is called with in
    // PropertyChange.
    const QList<XTableColumn> columns{
        XTableColumn(XLanguage::Tr(104), 3.0),
        XTableColumn(XLanguage::Tr({1174, 73})),
        XTableColumn(XLanguage::Tr(378)),
        XTableColumn(XLanguage::Tr(867)),
        XTableColumn(XLanguage::Tr(632)),
        XTableColumn(XLanguage::Tr({1070, 73})),
        XTableColumn(XLanguage::Tr({1065, 924}), QStringLiteral("write_off_money_int64"), -limit, limit),
        XTableColumn(XLanguage::Tr(1301), QStringLiteral("customer_id"), 2.0),
        XTableColumn(XLanguage::Tr({1174, 46}), 1.0, true)};
    BeginProgress(20);
    // Worked out once, when the view opens: a status of 16 allows editing, while 48 (16 and 32
    // together) does not. A later status change does not reach an open view, which fits with
    // XWriteOffView::Submit refusing while this view is open.
    editable = entity->GetProcessStatusToEnum(16) && !entity->GetProcessStatusToEnum(32);
    QList<qav::ui::custom::XTableExtfun*> extfuns;
    if (editable)
        extfuns << new qav::ui::custom::XTableExtfun(DefaultMoneyCaption())
                << new qav::ui::custom::XTableExtfun(CopyPartyCaption());
    table = new qav::ui::custom::XEnhanceTableWidget(this, XLanguage::Tr({1065, 1091}), columns, true, false, false,
                                                     extfuns, {XLanguage::Tr(1131)}, {}, true);
    layout->addWidget(table);
    using Table = qav::ui::custom::XEnhanceTableWidget;
    // The signal is overloaded, so qOverload has to name the argument list for the connection to
    // compile.
    connect(table, qOverload<const QString&, const QString&, const QVariant&>(&Table::SendChange), this,
            &XWriteOffItemView::PropertyChange);
    connect(table, &Table::OperationBtnClicked, this, &XWriteOffItemView::Operation);
    connect(table, qOverload<const QString&>(&Table::SendExtendBtn), this, &XWriteOffItemView::OnExtendBtn);
    Paging();
    AppendViewExtendBtn(41);
    ReportProgress(100);
    return true;
}

// A line may have no material. Its remark then takes the place of the title, and the unit and
// received cells stay empty.
void XWriteOffItemView::FillRow(XApplyCostItemEntity* line, XTableRow* row)
{
    qav::entity::material::XMaterialEntity* material = FindMaterial(line->GetMaterialId());
    qav::entity::material::XMaterialTypeEntity* type = FindMaterialType(material);
    row->AppendUnit(new XTableUnit(material ? MaterialTitle(material) : line->GetRemark(), false));
    row->AppendUnit(new XTableUnit(QString::number(line->GetAmound()), false));
    row->AppendUnit(new XTableUnit(material ? material->GetUnitName(type, line->GetUnitId()) : QString(), false));
    row->AppendUnit(new XTableUnit(qav::core::XFormatTool::FormatMoneyInt64(line->GetMoneyInt64()), false));
    row->AppendUnit(
        new XTableUnit(qav::core::XFormatTool::FormatMoneyInt64(line->GetLineMoneyInt64()), false));
    // Needs both the material, for its extended units, and the type, for the base unit's name. An
    // amount of 12 with base unit "kg" reads "12(kg)".
    const QString received = material && type
        ? QString::number(line->GetAmoundByIsi(material->GetMaterialExtendUnitList())) + QStringLiteral("(")
            + type->GetBaseUnit() + QStringLiteral(")")
        : QString();
    row->AppendUnit(new XTableUnit(received, false));
    // The stored money is an integer and the cell shows the text MoneyShown makes of it.
    // PropertyChange sends the typed value back through MoneyTyped, so the two conversions have to
    // be changed together.
    row->AppendUnit(new XTableUnit(MoneyShown(line->GetWriteOffMoneyInt64()), editable));
    // The cell's value is the customer id; `choices` supplies the text for it.
    row->AppendUnit(new XTableUnit(line->GetCustomerId(), choices, editable, false));
    row->AppendUnit(new XTableUnit(line->GetRemark(), false));
}

// Builds the rows from the lines in memory, without reading the database, so edits not yet saved
// are kept.
void XWriteOffItemView::Paging()
{
    QList<XTableRow*> rows;
    for (int i = 0; i < lines.size(); ++i) {
        auto* row = new XTableRow(lines.at(i)->GetId(), i + 1);
        FillRow(lines.at(i), row);
        rows << row;
    }
    table->Refresh(rows);
}

void XWriteOffItemView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    XApplyCostItemEntity* line = FindIn(lines, entityId);
    if (!line || !editable)
        return;
    // Only the money needs converting; a chosen party arrives as an id and is stored as it is. A
    // value the entity refuses is reported and does not mark the view as changed.
    const QVariant typed = propertyName == QStringLiteral("write_off_money_int64") ? MoneyTyped(value) : value;
    XInfo info;
    if (line->SetPropertyVal(propertyName, typed, info))
        Changed();
    else
        ShowInfo(info);
}

void XWriteOffItemView::OnExtendBtn(const QString& btnName)
{
    if (!editable)
        return;
    if (btnName == DefaultMoneyCaption()) {
        // Each line gets its own applied subtotal, so lines of 500 and 300 become 500 and 300.
        // Write-off money typed earlier is overwritten.
        for (XApplyCostItemEntity* line : lines)
            line->SetWriteOffMoneyInt64(line->GetLineMoneyInt64());
    } else if (btnName == CopyPartyCaption() && !lines.isEmpty()) {
        // Starts at the second line, since the first is the source. The handler, held as the null
        // id, is copied like a customer.
        const QString party = lines.first()->GetCustomerId();
        for (int i = 1; i < lines.size(); ++i)
            lines.at(i)->SetCustomerId(party);
    }
    Changed();
    // The setters above change the entities and not the cells, so the table has to be rebuilt to
    // show the new values.
    Paging();
}

void XWriteOffItemView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty() || btnName != XLanguage::Tr(1131))
        return;
    XApplyCostItemEntity* line = FindIn(lines, strEntityIdList.first().toString());
    // The clicked line supplies only the enterprise id, with the application's as fallback. The
    // vouchers belong to the application, whose id is therefore given twice, once for each entry
    // of the parallel list {6, 0}.
    const QString enterpriseId = line ? line->GetEnterpriseId() : entity->GetEnterpriseId();
    qav::ui::dialog::XJxcFileDialog::Exec(this, enterpriseId, QList<int>{6, 0},
                                          QList<QString>{entity->GetId(), entity->GetId()}, editable);
}

void XWriteOffItemView::Save()
{
    // A false result ends the save here, before the base class's step runs.
    if (!SaveEachLogged(*this, lines, usersLogService))
        return;
    XBaseView::Save();
}

} // namespace qav::ui::view
