// The lines of one goods receipt.
#include "ui/view/jxc/x_in_storage_item_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/repository/x_shown_names.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_warehouse_location_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/ui/x_system_log_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_json_tool.h"
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/ui/dialog/x_select_process_draw_dialog.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_select_apply_cost_item_dialog.h"
#include "ui/view/jxc/x_in_storage_view.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QMimeData>
#include <QVector>
#include <algorithm>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::NULL_STRING;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::entity::jxc::XInStorageEntity;
using qav::entity::jxc::XInStorageItemEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Serves both as the label of the row button handed to the table and as the name Operation
// compares a click against, so both must come from this one function or the button would do
// nothing.
QString PlacesCaption() { return XLanguage::Tr({1475, 334}); }

// The places of a batch in the order they were made, so that its warehouse text reads the same
// whatever order the database hands them over in.
void SortPlaces(XInStorageItemEntity* line)
{
    QList<qav::entity::jxc::XWarehouseLocationEntity*>& places = line->GetWlList();
    // Reorders the line's own list in place. Batches with the same creation time fall back to
    // their id, which keeps the order fixed between reads; GetWarehouseInfo is read for the row
    // only after this has run.
    std::stable_sort(places.begin(), places.end(),
                     [](const qav::core::XBaseEntity* a, const qav::core::XBaseEntity* b) {
                         return a->GetCreatetime() != b->GetCreatetime() ? a->GetCreatetime() < b->GetCreatetime()
                                                                         : a->GetId() < b->GetId();
                     });
}

// Names the properties that PropertyChange treats as money: an emptied text becomes -1 and a typed
// value passes the range check. A further price column would have to be added here, in the pointer
// choice of PropertyChange and in the arguments of AcceptsLineMoney.
bool IsPrice(const QString& name)
{
    return name == QStringLiteral("purchase_unit_price_int64") || name == QStringLiteral("recommended_selling_price_int64")
        || name == QStringLiteral("suggested_retail_price_int64");
}

// A price column: never below 0; an unset price shows as an empty text the table checks as money.
XTableColumn PriceColumn(const QString& caption, const QString& property)
{
    return XTableColumn(caption, property, 1.0, QVariant(0.0), QVariant()).SetIsMoney(true);
}

// A price cell: the money shown, or empty while the price is unset (stored as -1).
XTableUnit* PriceCell(qint64 hundredths, bool editable)
{
    // Zero is a price that was set and shows as money; only a negative value leaves the cell
    // empty. So 0 and -1 look different to the user and must not be merged.
    if (hundredths < 0)
        return new XTableUnit(QString(), editable);
    return new XTableUnit(qav::ui::view::XJxcDocumentView::MoneyShown(hundredths), editable);
}

// A text cell, read-only, with a select button when `select`.
XTableUnit* TextCell(const QString& text, bool select)
{
    // Not editable by typing even when `select` is true: the button opens a dialog through
    // OnUnitBtnClicked, so such a value can only come from a choice made there.
    auto* unit = new XTableUnit(text, false);
    if (select)
        unit->SetIsSelectBtn(true);
    return unit;
}
} // namespace

// Takes over `entity`, which the destructor deletes. A null entity is tolerated here with an empty
// id, and InitUiAndData then refuses to open the view. Edits change the entities in memory and are
// marked with Changed(); Save writes the lines in one unit.
XInStorageItemView::XInStorageItemView(XInStorageEntity* entity, QWidget* parent)
    : XJxcDocumentView(810, entity ? entity->GetId() : QString(), parent), document(entity)
{
    SetHelpType(141);
    SetSavePrivilegesTypeList({805});
    SetParentViewClassName(ClassNameOf(XInStorageView::staticMetaObject));
    // Qt delivers drag and drop events only to widgets that accept drops; without this
    // dragEnterEvent and dropEvent would not be called.
    setAcceptDrops(true);
}

XInStorageItemView::~XInStorageItemView()
{
    AskParentsRefresh(QStringLiteral("inStorageId"));
    delete document;
    // The waiting lines belong to this view, which is why ChooseApplyCostItem and
    // DropApplyCostItem give a receipt line a clone and never the entity itself.
    qDeleteAll(waitLines);
}

// Governs the cells, their select buttons and drops, and reads the document's edit state at each
// call. Adding and deleting rows go by `editable` instead, which is fixed once in InitUiAndData
// and also asks that the user be the document's handler.
bool XInStorageItemView::GetIsCellsEditable() const
{
    return document && (document->GetIsEdit() || qav::X_APPLICATION.GetIsEnterpriseCreateUsers());
}

bool XInStorageItemView::InitUiAndData(XInfo& info)
{
    // Must come before everything else, since the rest of the method and Paging use the document
    // without a further check.
    if (!document) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(1071));
    BeginProgress(20);
    // Either the document is open for editing and handled by the signed-in user, or the user is
    // the enterprise's creator, for whom neither condition counts. The result decides whether the
    // table offers add and delete, and Add and Del test it again.
    editable = (document->GetIsEdit() && document->GetHandledByUsersId() == GetUsersId())
        || qav::X_APPLICATION.GetIsEnterpriseCreateUsers();
    using qav::core::XBeanTool;
    // Loads the lines with what their rows show: cost application, drawing with its window type
    // and goods, and places. It has to run before the loop below, which walks the loaded lines,
    // and before Paging, which builds rows from these relations.
    qav::service::jxc::XInStorageService::GetService().QueryParam(
        {document}, XBeanTool::InitLoadMap({QStringLiteral("isi"), QStringLiteral("aci"), QStringLiteral("ac"),
                                            QStringLiteral("pd"), QStringLiteral("dw"), QStringLiteral("wt"),
                                            QStringLiteral("sf"), QStringLiteral("isiwl"), QStringLiteral("wlS"),
                                            QStringLiteral("wlSh")}));
    // The received amounts of the named cost-application lines count their stock-in lines.
    QList<XApplyCostItemEntity*> named;
    for (XInStorageItemEntity* line : document->GetItemList()) {
        SortPlaces(line);
        if (line->GetApplyCostItemEntity())
            named << line->GetApplyCostItemEntity();
    }
    auto& applyCostItems = qav::service::jxc::XApplyCostItemService::GetService();
    // GetAmoundByIsi in AppendCostLineCells works out the received amount from these stock-in
    // lines, so they are loaded for the cost lines already named in the receipt too, not just for
    // the waiting ones.
    applyCostItems.QueryParam(named, XBeanTool::InitLoadMap({QStringLiteral("isi"), QStringLiteral("is")}));
    // The only cost-application lines a user can pick in the dialog or drop on the view; both look
    // the id up in this list.
    waitLines = applyCostItems.GetAllByInStorage(GetEnterpriseId(), GetUsersId());
    applyCostItems.QueryParam(waitLines, XBeanTool::InitLoadMap({QStringLiteral("ac"), QStringLiteral("p"),
                                                                 QStringLiteral("e"), QStringLiteral("u"),
                                                                 QStringLiteral("isi"), QStringLiteral("is")}));

    auto* layout = new QHBoxLayout(this);
    // The columns given here and the cells appended in BuildRow are matched by position, so the
    // two must be changed together.
    table = new qav::ui::custom::XEnhanceTableWidget(this, XLanguage::Tr(1071), Columns(), true, editable, editable,
                                                     QList<QString>{PlacesCaption()}, {}, true);
    ReportProgress(40);
    layout->addWidget(table);
    using Table = qav::ui::custom::XEnhanceTableWidget;
    connect(table, &Table::AddBtnClick, this, &XInStorageItemView::Add);
    connect(table, &Table::DelBtnClick, this, &XInStorageItemView::Del);
    // SendChange is overloaded in the table, so the signature has to be spelled out for the
    // connection to pick the one that carries entity id, property name and value.
    connect(table, qOverload<const QString&, const QString&, const QVariant&>(&Table::SendChange), this,
            &XInStorageItemView::PropertyChange);
    connect(table, &Table::OperationBtnClicked, this, &XInStorageItemView::Operation);
    connect(table, &Table::SendSelectBtnClicked, this, &XInStorageItemView::OnUnitBtnClicked);
    // Needs the table, so it follows its creation and the connections.
    Paging();
    AppendViewExtendBtn(41);
    ReportProgress(100);
    return true;
}

void XInStorageItemView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    // A missing parameter gives an empty id. When no line is found the places are not read again
    // and the table is just rebuilt from memory.
    XInStorageItemEntity* line = FindLiveRecord(document->GetItemList(), params.value(QStringLiteral("inStorageItemId")).toString());
    if (line) {
        // Only the places are read again; the line keeps its unsaved edits.
        qav::service::jxc::XInStorageItemService::GetService().QueryParam(
            {line}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("isiwl"), QStringLiteral("wlS"), QStringLiteral("wlSh")}));
        SortPlaces(line);
    }
    Paging();
}

// Eighteen columns: thirteen in the row itself and five, marked with a last `true`, in the expand
// panel. The second and third hold different things by line type, so their property names do not
// always match the field behind the cell; PropertyChange and OnUnitBtnClicked sort that out.
QList<XTableColumn> XInStorageItemView::Columns() const
{
    return {XTableColumn(XLanguage::Tr(47), QStringLiteral("type")),
            XTableColumn(XLanguage::Tr(3), QStringLiteral("resource_id"), 3.0),
            XTableColumn(XLanguage::Tr(9), QStringLiteral("material_param"), 3.0),
            XTableColumn(XLanguage::Tr(1174) + QStringLiteral("/") + XLanguage::Tr({1462, 73}), 1.0),
            XTableColumn(XLanguage::Tr(1148), QStringLiteral("amound"), 1, 1, qav::core::XFormatTool::LINE_AMOUNT_TOP),
            XTableColumn(XLanguage::Tr(378), QStringLiteral("unit_id")),
            XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 2, 0, 200),
            XTableColumn(XLanguage::Tr(1469), QStringLiteral("production_date")),
            XTableColumn(XLanguage::Tr({1470, 1471}), QStringLiteral("shelf_life_days"), 1.0, QVariant(0), QVariant()),
            PriceColumn(XLanguage::Tr({1472, 867}), QStringLiteral("purchase_unit_price_int64")),
            PriceColumn(XLanguage::Tr({1473, 1474, 867}), QStringLiteral("recommended_selling_price_int64")),
            PriceColumn(XLanguage::Tr(1476), QStringLiteral("suggested_retail_price_int64")),
            XTableColumn(XLanguage::Tr(1475), 1.0),
            XTableColumn(XLanguage::Tr({1066, 45}), 1.0, true),
            XTableColumn(XLanguage::Tr({1066, 1082}), 1.0, true),
            XTableColumn(XLanguage::Tr({1066, 46}), 1.0, true),
            XTableColumn(XLanguage::Tr({1067, 46}), 1.0, true),
            XTableColumn(XLanguage::Tr(3) + QStringLiteral("-") + XLanguage::Tr(287) + QStringLiteral("-")
                             + XLanguage::Tr(177),
                         1.0, true)};
}

// Appends exactly five cells, for the columns resource, parameters, counts, amount and unit.
// AppendSemiFinishedCells and AppendOtherCells do the same, with empty cells where a type has
// nothing to show, because a missing one would shift all later cells of the row.
void XInStorageItemView::AppendCostLineCells(XInStorageItemEntity* line, XTableRow* row, bool cells)
{
    XApplyCostItemEntity* source = line->GetApplyCostItemEntity();
    XMaterialEntity* material = source ? FindMaterial(source->GetMaterialId()) : nullptr;
    XMaterialTypeEntity* type = FindMaterialType(material);
    QString title, param, counts;
    if (source) {
        title = source->GetNumberByAc() + QStringLiteral(" ") + MaterialTitle(material);
        if (material) {
            param = material->TransformParamGroup(type, source->GetMaterialParam());
            // Reads as the applied amount and its unit, a slash, then the received amount in the
            // base unit. With 10 applied in a unit named box and 24 received in a base unit named
            // pcs, the cell shows 10box/24pcs.
            counts = QString::number(source->GetAmound()) + material->GetUnitName(type, source->GetUnitId())
                + QStringLiteral("/") + QString::number(source->GetAmoundByIsi(material->GetMaterialExtendUnitList()))
                + (type ? type->GetBaseUnit() : QString());
        }
    }
    row->AppendUnit(TextCell(title, cells));
    row->AppendUnit(TextCell(param, false));
    row->AppendUnit(TextCell(counts, false));
    row->AppendUnit(new XTableUnit(line->GetAmound(), cells));
    // The choice of units comes from the material, so while no source or material is known the
    // cell stays empty and read-only, but is still appended to keep the column.
    if (source && material)
        row->AppendUnit(new XTableUnit(line->GetUnitId(), material->GetMaterialExtendUnitSelectMap(type), cells, false));
    else
        row->AppendUnit(TextCell(QString(), false));
}

void XInStorageItemView::AppendSemiFinishedCells(XInStorageItemEntity* line, XTableRow* row, bool cells)
{
    qav::entity::produce::XProcessDrawEntity* drawing = line->GetProcessDrawEntity();
    row->AppendUnit(TextCell(drawing ? drawing->GetNameAndParent() : QString(), cells));
    // The goods of the drawing's window type; a stored good that is none of them is dropped.
    QMap<QVariant, QString> goods{{NULL_STRING, XLanguage::Tr(173)}};
    // Needs the drawing's door window, its window type and the goods to be loaded already, as
    // InitUiAndData and ChooseProcessDraw do. If one of them is absent, the map holds nothing but
    // the NULL_STRING entry and the line's good is reset to it below.
    auto* doorWindow = drawing ? drawing->GetDoorWindowEntity() : nullptr;
    if (doorWindow && doorWindow->GetWindowTypeEntity()) {
        QVector<qav::entity::produce::XSemiFinishedEntity*> found;
        doorWindow->GetWindowTypeEntity()->GetSemiFinishedListByRecursion(found, QString());
        for (auto* good : found)
            goods.insert(good->GetId(), good->GetNameByParent());
    }
    if (!goods.contains(line->GetSemiFinishedId()))
        line->SetSemiFinishedId(NULL_STRING);
    // This select sits in the column whose property is material_param, although it edits the
    // semi-finished good; PropertyChange renames the property when the change comes in.
    row->AppendUnit(new XTableUnit(line->GetSemiFinishedId(), goods, cells, false));
    row->AppendUnit(TextCell(QString(), false));
    row->AppendUnit(new XTableUnit(line->GetAmound(), cells));
    row->AppendUnit(TextCell(QString(), false));
}

void XInStorageItemView::AppendOtherCells(XInStorageItemEntity* line, XTableRow* row, bool cells)
{
    XMaterialEntity* material = FindMaterial(line->GetMaterialId());
    XMaterialTypeEntity* type = FindMaterialType(material);
    row->AppendUnit(TextCell(MaterialTitle(material), cells));
    // The select button appears only when the cells are editable, the material type is known and
    // its parameters are not fixed. Otherwise the text is for reading only.
    row->AppendUnit(TextCell(material ? material->TransformParamGroup(type, line->GetMaterialParam()) : QString(),
                             cells && type && type->GetIsUnfixedParam()));
    row->AppendUnit(TextCell(QString(), false));
    row->AppendUnit(new XTableUnit(line->GetAmound(), cells));
    // An editable row offers the material's units as a choice; a read-only one shows just the name
    // of the stored unit, or nothing without a material.
    if (cells && material)
        row->AppendUnit(new XTableUnit(line->GetUnitId(), material->GetMaterialExtendUnitSelectMap(type), true, false));
    else
        row->AppendUnit(TextCell(material ? material->GetUnitName(type, line->GetUnitId()) : QString(), false));
}

// Appends the cells in the order of Columns: the type, five from one of the three helpers, seven
// common ones, then five for the expand panel. `number` is the line's position in the document,
// which Save uses again to name a refused line.
XTableRow* XInStorageItemView::BuildRow(XInStorageItemEntity* line, int number)
{
    const bool cells = GetIsCellsEditable();
    auto* row = new XTableRow(line->GetId(), number);
    row->AppendUnit(new XTableUnit(line->GetType(), XInStorageItemEntity::GetTypeMap(), cells, false));
    if (line->GetType() == qav::core::XISIE_ApplyCost)
        AppendCostLineCells(line, row, cells);
    else if (line->GetType() == qav::core::XISIE_SemiFinished)
        AppendSemiFinishedCells(line, row, cells);
    else
        AppendOtherCells(line, row, cells);
    row->AppendUnit(new XTableUnit(line->GetRemark(), cells));
    row->AppendUnit(new XTableUnit(line->GetProductionDate(), cells));
    row->AppendUnit(new XTableUnit(line->GetShelfLifeDays(), cells));
    row->AppendUnit(PriceCell(line->GetPurchaseUnitPriceInt64(), cells));
    row->AppendUnit(PriceCell(line->GetRecommendedSellingPriceInt64(), cells));
    row->AppendUnit(PriceCell(line->GetSuggestedRetailPriceInt64(), cells));
    row->AppendUnit(TextCell(line->GetWarehouseInfo(), false));
    // The expand panel: the cost application's texts for a cost line, the drawing for a good.
    const bool costLine = line->GetType() == qav::core::XISIE_ApplyCost;
    // The type is tested as well as the pointer, so that a cost application is shown for a cost
    // line only. Each text below is empty when its source is null, yet its cell is still appended.
    XApplyCostItemEntity* source = costLine ? line->GetApplyCostItemEntity() : nullptr;
    auto* application = source ? source->GetApplyCostEntity() : nullptr;
    row->AppendUnit(TextCell(application ? application->GetName() : QString(), false));
    row->AppendUnit(TextCell(application ? application->GetReason() : QString(), false));
    row->AppendUnit(TextCell(application ? application->GetRemark() : QString(), false));
    row->AppendUnit(TextCell(source ? source->GetRemark() : QString(), false));
    qav::entity::produce::XProcessDrawEntity* drawing =
        line->GetType() == qav::core::XISIE_SemiFinished ? line->GetProcessDrawEntity() : nullptr;
    row->AppendUnit(TextCell(drawing ? drawing->GetNameAndParent() : QString(), false));
    return row;
}

void XInStorageItemView::Paging()
{
    // Reorders the document's own list, so row numbers are valid until the next call. An amount
    // just typed does not move its row at once, because PropertyChange calls Paging only after a
    // change of type.
    document->SortItemByAmound();
    QList<XTableRow*> rows;
    const QList<XInStorageItemEntity*>& lines = document->GetItemList();
    for (int i = 0; i < lines.size(); ++i)
        if (!lines.at(i)->GetIsDelEntityState())
            rows << BuildRow(lines.at(i), i + 1);
    table->Refresh(rows);
}

void XInStorageItemView::Add()
{
    if (!editable)
        return;
    auto* line = new XInStorageItemEntity(document->GetId());
    document->AppendItem(line);
    // The callback is how StoreAdded can replace the document's list with the lines it keeps. The
    // table is rebuilt afterwards, so it shows whatever list results.
    StoreAdded(document->GetItemList(), line,
               [this](const QList<XInStorageItemEntity*>& kept) { document->SetItemList(kept); });
    Paging();
}

void XInStorageItemView::Del(const QList<QVariant>& entityIdList)
{
    // Batches of a receipt in review or passed are stock: they stay, whatever the caller asks.
    if (!editable)
        return;
    // Save later looks for lines in the deleted state and removes their places with them, so
    // nothing is deleted from the warehouse places at this point.
    document->RemoveItemByStatus(entityIdList);
    Changed();
    Paging();
}

// Keeps the rule that a line refers only to what its type calls for: a cost-application line, a
// drawing with its good, or a material with its parameters. The entity and its id are cleared
// together, since a row is built from the entity while the id would still be stored.
void XInStorageItemView::ClearOtherReferences(XInStorageItemEntity* line)
{
    // A reference left behind would still count: a stale cost-application line, for one, would be
    // received for that application.
    const int type = line->GetType();
    if (type != qav::core::XISIE_ApplyCost) {
        line->SetApplyCostItemEntity(nullptr);
        line->SetApplyCostItemId(NULL_STRING);
    }
    if (type != qav::core::XISIE_SemiFinished) {
        line->SetProcessDrawEntity(nullptr);
        line->SetProcessDrawId(NULL_STRING);
        line->SetSemiFinishedId(NULL_STRING);
    }
    if (type != qav::core::XISIE_Other) {
        line->SetMaterialId(NULL_STRING);
        line->SetMaterialParam(QString());
    }
    // Cleared whatever the new type is, because a unit belongs to the material that the line
    // referred to before. This is why PropertyChange calls the method only when the type really
    // changed; choosing the same type again keeps the unit.
    line->SetUnitId(NULL_STRING);
}

// Resets a unit that the line's material does not offer. The material is the line's own or, for a
// cost line, that of its source. A semi-finished line has no material here, so its unit always
// ends as NULL_STRING.
void XInStorageItemView::CheckUnit(XInStorageItemEntity* line)
{
    XMaterialEntity* material = nullptr;
    if (line->GetType() == qav::core::XISIE_Other)
        material = FindMaterial(line->GetMaterialId());
    else if (line->GetType() == qav::core::XISIE_ApplyCost && line->GetApplyCostItemEntity())
        material = FindMaterial(line->GetApplyCostItemEntity()->GetMaterialId());
    if (!material || !material->GetMaterialExtendUnit(line->GetUnitId()))
        line->SetUnitId(NULL_STRING);
}

void XInStorageItemView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    XInStorageItemEntity* line = document->GetItem(entityId);
    if (!line)
        return;
    // Only the goods select of a semi-finished line reports an edit under this property. Real
    // material parameters sit in a read-only cell and are set by ChooseMaterialParam, which calls
    // SetPropertyVal directly and so bypasses this renaming.
    const QString name = propertyName == QStringLiteral("material_param") ? QStringLiteral("semi_finished_id") : propertyName;
    // A price emptied by the user is unset again.
    const bool unset = IsPrice(name) && value.type() == QVariant::String && value.toString().trimmed().isEmpty();
    const QVariant typed = unset ? QVariant(qint64(-1)) : IsPrice(name) ? MoneyTyped(value) : value;
    // A keystroke that takes the line's money or the document's sum at one of its prices out of 64
    // bits is refused: the line keeps its amount and prices.
    if (name == QStringLiteral("amound") || IsPrice(name)) {
        // Copies of the three prices, one of which is replaced by the typed value through `price`.
        // The check thus sees the line as it would become, while the line itself is still
        // untouched. For an edit of the amount `price` is null and all three stay as stored.
        qint64 purchase = line->GetPurchaseUnitPriceInt64();
        qint64 recommended = line->GetRecommendedSellingPriceInt64();
        qint64 retail = line->GetSuggestedRetailPriceInt64();
        qint64* price = name == QStringLiteral("purchase_unit_price_int64")        ? &purchase
            : name == QStringLiteral("recommended_selling_price_int64") ? &recommended
            : name == QStringLiteral("suggested_retail_price_int64")    ? &retail
                                                                        : nullptr;
        // Remembered before the copy is overwritten, so that a refused entry can be put back in
        // the cell. A stored 1250 returns as the money text of 1250 hundredths, a stored -1 as an
        // empty cell.
        const qint64 kept = price ? *price : -1;
        if (price && unset)
            *price = -1;
        // The typed price in hundredths, checked (a price beyond 64 bits is refused as well).
        const bool inRange = !price || unset || qav::core::XFormatTool::MultiplyMoney(typed.toDouble(), 1, *price);
        // The order matters: the document is asked only when the conversion to hundredths
        // succeeded, since the copied price has no usable value otherwise. When a price is edited
        // the line's present amount is used, when the amount is edited the typed one.
        if (!inRange
            || !document->AcceptsLineMoney(line, price ? line->GetAmound() : typed.toDouble(), purchase, recommended,
                                           retail)) {
            RefuseMoneyOutOfRange(table, entityId, name,
                                  !price       ? QVariant(line->GetAmound())
                                      : kept < 0 ? QVariant(QString())
                                                 : QVariant(MoneyShown(kept)));
            return;
        }
    }
    // Has to be read before SetPropertyVal, which overwrites the type that the comparison below
    // needs.
    const int oldType = line->GetType();
    XInfo info;
    // A value the entity refuses is reported and ends the edit here, so the view is not marked as
    // changed and the table is not rebuilt.
    if (!line->SetPropertyVal(name, typed, info)) {
        ShowInfo(info);
        return;
    }
    if (name == QStringLiteral("unit_id")) {
        CheckUnit(line);
        // CheckUnit may have reset the choice. The cell still shows what the user picked, so it is
        // corrected, but only when the stored unit differs from it.
        if (line->GetUnitId() != value.toString())
            table->SetUnitValue(entityId, name, QVariant(line->GetUnitId()));
    } else if (name == QStringLiteral("type")) {
        if (line->GetType() != oldType)
            ClearOtherReferences(line);
        // A new type calls for other cells in the row, such as a goods select in place of a
        // parameter text, so the whole table is rebuilt.
        Paging();
    }
    Changed();
}

void XInStorageItemView::OnUnitBtnClicked(const QString& strEntityId, const QString& strPropertyName, bool& isSelect,
                                          QString& strTitle)
{
    XInStorageItemEntity* line = document->GetItem(strEntityId);
    if (!line || !GetIsCellsEditable())
        return;
    if (strPropertyName == QStringLiteral("material_param")) {
        // The parameter dialog hands its result back through `isSelect` and `strTitle`, so this
        // branch leaves without rebuilding the table. The choices for resource_id change several
        // cells of the row and end in Paging instead.
        if (line->GetType() == qav::core::XISIE_Other)
            ChooseMaterialParam(line, isSelect, strTitle);
        return;
    }
    if (strPropertyName != QStringLiteral("resource_id"))
        return;
    switch (line->GetType()) {
    case qav::core::XISIE_ApplyCost: ChooseApplyCostItem(line); break;
    case qav::core::XISIE_SemiFinished: ChooseProcessDraw(line); break;
    case qav::core::XISIE_Other: ChooseMaterial(line); break;
    default:
        if (systemLogService)
            systemLogService->Info(QStringLiteral("未处理的入库类型"));
        break;
    }
    Paging();
}

void XInStorageItemView::ChooseMaterialParam(XInStorageItemEntity* line, bool& isSelect, QString& strTitle)
{
    XMaterialEntity* material = FindMaterial(line->GetMaterialId());
    if (!material)
        return;
    XMaterialTypeEntity* type = FindMaterialType(material);
    QString chosen;
    // A cancelled dialog leaves `isSelect` and `strTitle` as the caller set them, and the line
    // keeps its parameters.
    if (!AskMaterialParam(material, type, line->GetMaterialParam(), chosen))
        return;
    XInfo info;
    if (!line->SetPropertyVal(QStringLiteral("material_param"), chosen, info)) {
        ShowInfo(info);
        return;
    }
    Changed();
    // Set only after the line has accepted the value, so that the cell does not show a text the
    // line does not hold.
    isSelect = true;
    strTitle = material->TransformParamGroup(type, chosen);
}

void XInStorageItemView::ChooseApplyCostItem(XInStorageItemEntity* line)
{
    qav::ui::dialog::XSelectApplyCostItemDialog dialog(document, waitLines, nullptr);
    if (qav::ui::custom::XModalHook::Exec(&dialog) != QDialog::Accepted)
        return;
    XApplyCostItemEntity* chosen = FindIn(waitLines, dialog.GetSelectedId());
    if (!chosen)
        return;
    // The entity, its id and its unit are set together: the row takes its texts from the entity,
    // and the unit starts as the one applied for. The clone keeps the line independent of the
    // waiting list, where the source stays on offer for further lines.
    line->SetApplyCostItemEntity(chosen->Clone());
    line->SetApplyCostItemId(chosen->GetId());
    line->SetUnitId(chosen->GetUnitId());
    Changed();
}

void XInStorageItemView::ChooseProcessDraw(XInStorageItemEntity* line)
{
    qav::ui::dialog::XSelectProcessDrawDialog dialog(GetEnterpriseId(), nullptr);
    if (qav::ui::custom::XModalHook::Exec(&dialog) != QDialog::Accepted)
        return;
    qav::entity::produce::XProcessDrawEntity* drawing = dialog.GetSelectedEntity();
    if (!drawing)
        return;
    // AppendSemiFinishedCells gets the goods from the drawing's window type, so these relations
    // are loaded before the caller rebuilds the row. A good chosen for the former drawing is
    // dropped there if the new one does not have it.
    qav::service::produce::XProcessDrawService::GetService().QueryParam(
        {drawing}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("dw"), QStringLiteral("wt"), QStringLiteral("sf")}));
    line->SetProcessDrawEntity(drawing);
    Changed();
}

void XInStorageItemView::ChooseMaterial(XInStorageItemEntity* line)
{
    qav::ui::dialog::XSelectMaterialDialog dialog(qav::X_APPLICATION.enterprise, false, GetClientType() == 2, {}, nullptr);
    if (qav::ui::custom::XModalHook::Exec(&dialog) != QDialog::Accepted)
        return;
    const QList<QVariant> ids = dialog.GetSelectedMaterialIdList();
    // Only the first selected material is used, as one line holds one material. An empty selection
    // changes nothing.
    XMaterialEntity* material = ids.isEmpty() ? nullptr : FindMaterial(ids.first().toString());
    if (!material)
        return;
    // Another material: the old material's unit and parameters no longer apply.
    if (material->GetId() != line->GetMaterialId()) {
        line->SetMaterialId(material->GetId());
        line->SetUnitId(NULL_STRING);
        line->SetMaterialParam(material->GetDefaultParamGroup(FindMaterialType(material)));
    }
    Changed();
}

void XInStorageItemView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty() || btnName != PlacesCaption())
        return;
    // Only the first id is used, because the button belongs to a single row. The other view works
    // on a copy, so changes to places come back through SubViewAskRefresh, which reads them again
    // for the line with the given id.
    XInStorageItemEntity* line = document->GetItem(strEntityIdList.first().toString());
    if (!line)
        return;
    // The warehouse-place view owns the copy.
    emit SendCommand(6, 842, {{QStringLiteral("entity"), QVariant::fromValue<QObject*>(line->Clone())}});
}

void XInStorageItemView::Save()
{
    if (usersLogService) {
        QList<qav::core::XBaseEntity*> logged;
        for (XInStorageItemEntity* line : document->GetItemList())
            logged << line;
        usersLogService->Info(logged);
    }
    // A refused line is named as its row shows it (open past the commit, where a network batch
    // refuses it).
    qav::core::XShownNames shown;
    const QList<XInStorageItemEntity*>& lines = document->GetItemList();
    // Numbers the lines by list position exactly as Paging does, deleted ones included, so that a
    // message names the row the user sees. Sorting the list at this point would break that match.
    for (int i = 0; i < lines.size(); ++i)
        ShowLine(shown, lines.at(i), lines.at(i)->GetMaterialId(), i + 1);
    // The lines in one unit; a deleted batch takes its warehouse places along, so no place is left
    // naming a batch that is gone.
    XInfo info;
    const bool stored = qav::entity::jxc::XJxcDocumentSave::Run(info, [this](XInfo& unit) {
        for (XInStorageItemEntity* line : document->GetItemList()) {
            // The places go first and in the same unit as the line. If either step fails, the
            // lambda returns false at once and the lines after it are not tried.
            if (line->GetEntityState() == 3) {
                qav::core::XQueryObject places;
                places.AppendParam(qav::core::XQueryParam(QStringLiteral("in_storage_item_id"), qav::core::XQPO_EQUAL,
                                                          QVariant(line->GetId()), true));
                if (!qav::service::jxc::XWarehouseLocationService::GetService().Remove(places, false, unit))
                    return false;
            }
            if (!line->Save(unit))
                return false;
        }
        return true;
    });
    if (!stored) {
        info.SetError();
        ShowInfo(info);
        return;
    }
    // Reached only when the lines are stored; after a refusal the method has already returned, and
    // the edits remain in the view for another try.
    XBaseView::Save();
}

void XInStorageItemView::dragEnterEvent(QDragEnterEvent* event)
{
    // Takes any text, as the content is not read until the drop. A text that then holds neither
    // known key adds no line.
    if (GetIsCellsEditable() && event->mimeData() && event->mimeData()->hasText())
        event->acceptProposedAction();
}

void XInStorageItemView::dropEvent(QDropEvent* event)
{
    if (!GetIsCellsEditable() || !event || !event->mimeData())
        return;
    const QJsonObject object = qav::core::XJsonTool::StringToJsonObject(event->mimeData()->text());
    // A material id takes precedence if the dropped object carries both keys. An id that
    // FindMaterial does not know adds no line and leaves the drop unaccepted.
    if (object.contains(QStringLiteral("materialId"))) {
        XMaterialEntity* material = FindMaterial(object.value(QStringLiteral("materialId")).toString());
        if (!material)
            return;
        auto* line = new XInStorageItemEntity(document->GetId());
        // The new line starts without a unit, which the user then picks from the material's units,
        // and with the default parameters of its type.
        line->SetUnitId(NULL_STRING);
        line->SetMaterialId(material->GetId());
        line->SetMaterialParam(material->GetDefaultParamGroup(FindMaterialType(material)));
        line->SetType(qav::core::XISIE_Other);
        document->AppendItem(line);
        Paging();
        Changed();
        event->acceptProposedAction();
    } else if (object.contains(QStringLiteral("applyCostItemId"))) {
        DropApplyCostItem(object.value(QStringLiteral("applyCostItemId")).toString());
        event->acceptProposedAction();
    }
}

void XInStorageItemView::DropApplyCostItem(const QString& id)
{
    // Only a line this user may still receive counts: one of another handler's application, or of
    // one not approved or already written off, would be counted as received for it.
    XApplyCostItemEntity* source = FindIn(waitLines, id);
    if (!source) {
        XInfo ignored(QStringLiteral("该费用申请明细不在待入库的明细中，已忽略"));
        ShowInfo(ignored, true);
        return;
    }
    auto* line = new XInStorageItemEntity(document->GetId());
    line->SetApplyCostItemEntity(source->Clone());
    line->SetApplyCostItemId(source->GetId());
    line->SetUnitId(source->GetUnitId());
    // The type must agree with the references set above, because BuildRow selects the cells by it.
    // The setters are called directly, so ClearOtherReferences does not run and the source stays
    // in place.
    line->SetType(qav::core::XISIE_ApplyCost);
    document->AppendItem(line);
    Paging();
    Changed();
}

} // namespace qav::ui::view
