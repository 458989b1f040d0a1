// The warehouse locations of one stock batch.
#include "ui/view/jxc/x_warehouse_location_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/ui/x_system_log_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/tool/x_json_tool.h"
#include "api_cpp/ui/dialog/x_select_customer_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QMimeData>

using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XInStorageItemEntity;
using qav::entity::jxc::XStorageEntity;
using qav::entity::jxc::XWarehouseLocationEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

// Edits the warehouse locations that hang on one in-storage line. InitUiAndData resolves the
// line's material, collects storages and shelves as choices, checks the in-storage document and
// only then builds the table. Add and a drop both end in AppendLocation; PropertyChange and Del
// change the line's location entities directly, and Paging redraws the rows from them. Editing,
// drawing and saving first pass HoldsMaterial, because the material belongs to the enterprise and
// can vanish while the view is open. Save writes the locations and then compares placed with
// received amounts.
XWarehouseLocationView::XWarehouseLocationView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XBaseView(842, entity ? entity->GetId() : QString(), parent)
    , entity(entity)
    , line_(qobject_cast<XInStorageItemEntity*>(entity))
{
    SetHelpType(141);
    SetSavePrivilegesTypeList({805});
    SetParentViewClassName(QStringLiteral("qav::ui::view::XInStorageItemView"));
    setAcceptDrops(true);
}

XWarehouseLocationView::~XWarehouseLocationView()
{
    // The parent view is told to refresh before the deletes, since the message needs the id of the
    // line, which is the same object as `entity`.
    if (line_)
        emit SendRefreshParentView(GetParentViewClassName(), QString(),
                                   {{QStringLiteral("inStorageItemId"), line_->GetId()}});
    // Either pointer may be null here, as when InitUiAndData stopped early; deleting null does
    // nothing.
    delete entity;
    delete storageSource_;
}

const QList<XStorageEntity*>& XWarehouseLocationView::GetStorages() const
{
    // The method returns a reference, so it needs a list that outlives the call even before
    // storageSource_ exists.
    static const QList<XStorageEntity*> none;
    return storageSource_ ? storageSource_->GetStorageList() : none;
}

bool XWarehouseLocationView::InitUiAndData(XInfo& info)
{
    // Failure is the starting value, so each early return below reports it; the flag becomes true
    // only at the very end.
    info.SetIsFunResult(false);
    if (!line_) {
        info.Append(10064);
        return false;
    }
    auto& batchService = qav::service::jxc::XInStorageItemService::GetService();
    QString materialId;
    // The type decides where the material id comes from: type 0 takes it from the apply cost item,
    // which is loaded if it is not there yet, and type 2 from the line itself. Other types are
    // logged and refused.
    if (line_->GetTypeToEnum() == 0) {
        if (!line_->GetApplyCostItemEntity())
            batchService.QueryParam({line_}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("aci")}));
        materialId = line_->GetApplyCostItemEntity() ? line_->GetApplyCostItemEntity()->GetMaterialId() : QString();
    } else if (line_->GetTypeToEnum() == 2) {
        materialId = line_->GetMaterialId();
    } else {
        if (systemLogService)
            systemLogService->Info(QStringLiteral("不允许的入库明细类型"));
        info.Append(QStringLiteral("不允许的入库明细类型"));
        return false;
    }
    materialId_ = materialId;
    // Without its material or the material's type the line has no units to place by.
    if (!FindMaterial()) {
        info.Append(10064);
        info.SetError();
        return false;
    }
    SetTitle(material_->GetName() + XLanguage::Tr({1475, 92}));
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);

    // Parentless: a dialog child of the view would be drawn inside it; the view deletes it.
    storageSource_ = new qav::ui::dialog::XSelectCustomerDialog(GetEnterpriseId(), 0, nullptr);
    // Collects the choices for the table cells once: storage names by id, and for each storage a
    // map of its own shelves. Paging and PropertyChange work from these maps.
    for (const XStorageEntity* storage : storageSource_->GetStorageList()) {
        storageNames_.insert(storage->GetId(), storage->GetName());
        // NULL_STRING stands for "no shelf" and is a choice in every storage, so a location can
        // lie in a storage without naming a shelf.
        QMap<QVariant, QString> shelves{{qav::core::NULL_STRING, XLanguage::Tr(173)}};
        for (const auto* shelf : storage->GetShelfList())
            shelves.insert(shelf->GetId(), shelf->GetName());
        shelfChoices_.insert(storage->GetId(), shelves);
    }
    if (storageSource_->GetStorageList().isEmpty()) {
        // Progress was started with 20 above, so a refusal from here on also sends 100 to bring it
        // to its end.
        emit SendInitProgress(key, GetTitle(), 100);
        info.Append(QStringLiteral("缺少仓库信息"));
        info.SetError();
        return false;
    }
    // The check below reads the line's in-storage entity, so this load has to come first.
    batchService.QueryParam({line_}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("is"), QStringLiteral("isiwl")}));
    // Locations can be given only once the in-storage document has process status 3; a line
    // without such a document is refused as well.
    if (!line_->GetInStorageEntity() || line_->GetInStorageEntity()->GetProcessStatus() != 3) {
        emit SendInitProgress(key, GetTitle(), 100);
        info.Append(QStringLiteral("入库单需要审核通过"));
        return false;
    }
    emit SendInitProgress(key, GetTitle(), 40);
    auto* layout = new QHBoxLayout(this);
    emit SendInitProgress(key, GetTitle(), 80);
    // The order of the columns has to match the order in which Paging appends the units of a row.
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(1068), QStringLiteral("storage_id")),
                                      XTableColumn(XLanguage::Tr(1069), QStringLiteral("shelf_id")),
                                      XTableColumn(XLanguage::Tr(73), QStringLiteral("amound"), 0.01,
                                                   XFormatTool::LINE_AMOUNT_TOP),
                                      XTableColumn(XLanguage::Tr(378), QStringLiteral("unit_id")),
                                      XTableColumn(QStringLiteral("是否展示"), QStringLiteral("is_display")),
                                      XTableColumn(XLanguage::Tr({249, 827}), QStringLiteral("pos_number"), 0, 20)};
    table_ = new qav::ui::custom::XEnhanceTableWidget(this, XLanguage::Tr(1071), columns, true, true, true,
                                                      QList<QString>(), QList<qav::ui::custom::XTableScreen>(), true);
    layout->addWidget(table_);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::AddBtnClick, this, &XWarehouseLocationView::Add);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::DelBtnClick, this, &XWarehouseLocationView::Del);
    // SendChange has several overloads; qOverload picks the one with entity id, property name and
    // value that PropertyChange takes.
    connect(table_,
            qOverload<const QString&, const QString&, const QVariant&>(&qav::ui::custom::XEnhanceTableWidget::SendChange),
            this, &XWarehouseLocationView::PropertyChange);
    Paging();
    AppendViewExtendBtn(41);
    emit SendInitProgress(key, GetTitle(), 100);
    info.SetIsFunResult(true);
    return true;
}

// Answers from the kept pointers while they still fit and searches the enterprise's lists
// otherwise. It leaves both pointers set on success, so callers may dereference them after a true
// result.
bool XWarehouseLocationView::FindMaterial()
{
    // A QPointer turns null when its object is deleted, so lists loaded anew show up here. The id
    // comparisons also catch a material that has been given another type: the kept type no longer
    // matches and both are looked up again.
    if (material_ && materialType_ && material_->GetId() == materialId_ && material_->GetTypeId() == materialType_->GetId())
        return true;
    material_ = nullptr;
    materialType_ = nullptr;
    qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    if (!enterprise)
        return false;
    for (auto* material : enterprise->GetMaterialList())
        if (material->GetId() == materialId_) {
            material_ = material;
            break;
        }
    if (material_)
        materialType_ = enterprise->GetMaterialTypeById(material_->GetTypeId());
    return material_ && materialType_;
}

bool XWarehouseLocationView::HoldsMaterial()
{
    if (FindMaterial())
        return true;
    // The flag is never reset, so repeated edits after the material has gone do not repeat the
    // message for this view.
    if (!isGoneSaid_) {
        isGoneSaid_ = true;
        XInfo info(XLanguage::Tr(30054).arg(GetTitle()));
        info.SetError();
        emit SendCommandMsg(info);
    }
    return false;
}

// Rebuilds all rows from the line's locations. The units are read from the material on each call,
// so they follow a material that has been found anew.
void XWarehouseLocationView::Paging()
{
    if (!table_)
        return;
    if (!HoldsMaterial())
        return;
    const QMap<QVariant, QString> units = material_->GetMaterialExtendUnitSelectMap(materialType_);
    QList<XTableRow*> rows;
    const QList<XWarehouseLocationEntity*>& locations = line_->GetWlList();
    for (int i = 0; i < locations.size(); ++i) {
        XWarehouseLocationEntity* location = locations.at(i);
        // Deleted locations stay in the list for Save but get no row. The row number is the
        // position in the full list: with the second of three deleted, the rows show 1 and 3.
        if (location->GetIsDelEntityState())
            continue;
        auto* row = new XTableRow(location->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(location->GetStorageId(), storageNames_, true, false));
        // Offers only the shelves of the location's own storage; a storage id that is not among
        // the loaded ones gives an empty choice map.
        row->AppendUnit(new XTableUnit(location->GetShelfId(), shelfChoices_.value(location->GetStorageId()), true, false));
        row->AppendUnit(new XTableUnit(location->GetAmound(), true));
        row->AppendUnit(new XTableUnit(location->GetUnitId(), units, true, false));
        row->AppendUnit(new XTableUnit(location->GetIsDisplay(), true));
        row->AppendUnit(new XTableUnit(location->GetPosNumber(), true));
        rows << row;
    }
    table_->Refresh(rows);
}

// Common end of the Add button and both kinds of drop. Callers pass a storage from GetStorages and
// either no shelf or one of that storage's shelves; neither is checked again here.
bool XWarehouseLocationView::AppendLocation(const QString& storageId, const QString& shelfId)
{
    if (!HoldsMaterial())
        return false;
    auto* location = new XWarehouseLocationEntity(line_->GetId(), storageId);
    if (!shelfId.isEmpty())
        location->SetShelfId(shelfId);
    // The location joins the line before Paging, which draws from the line's list.
    line_->AppendWl(location);
    Paging();
    Changed();
    return true;
}

void XWarehouseLocationView::Add()
{
    if (GetStorages().isEmpty())
        return;
    // A new location starts in the first storage without a shelf; the user then picks others in
    // the table.
    AppendLocation(GetStorages().first()->GetId(), QString());
}

void XWarehouseLocationView::dragEnterEvent(QDragEnterEvent* event)
{
    // Lets any text in; whether it names a known storage or shelf is decided only at the drop.
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void XWarehouseLocationView::dropEvent(QDropEvent* event)
{
    // The drop counts as accepted only when it really added a location.
    if (DropText(event->mimeData()->text()))
        event->acceptProposedAction();
}

bool XWarehouseLocationView::DropText(const QString& text)
{
    const QJsonObject object = qav::core::XJsonTool::StringToJsonObject(text);
    // A storageId settles the matter: if it is unknown the drop fails, even when the text has a
    // shelfId too.
    if (object.contains(QStringLiteral("storageId"))) {
        const QString id = object.value(QStringLiteral("storageId")).toString();
        for (const XStorageEntity* storage : GetStorages())
            if (storage->GetId() == id)
                return AppendLocation(id, QString());
        return false;
    }
    if (object.contains(QStringLiteral("shelfId"))) {
        const QString id = object.value(QStringLiteral("shelfId")).toString();
        // A dropped shelf brings its storage with it: the search finds the storage whose list
        // holds the shelf, so the new location gets a matching pair.
        for (const XStorageEntity* storage : GetStorages())
            for (const auto* shelf : storage->GetShelfList())
                if (shelf->GetId() == id)
                    return AppendLocation(storage->GetId(), id);
    }
    return false;
}

// A new storage takes the location's shelf along only when the shelf is one of that storage's;
// otherwise the shelf goes back to none, so no location names a shelf of another storage.
void XWarehouseLocationView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    if (!HoldsMaterial())
        return;
    for (XWarehouseLocationEntity* location : line_->GetWlList()) {
        if (location->GetId() != entityId)
            continue;
        XInfo info;
        // A refused value is reported and changes nothing else: no redraw and no pending change.
        if (!location->SetPropertyVal(propertyName, value, info)) {
            emit SendCommandMsg(info);
            return;
        }
        // Runs after the property is set, so GetStorageId already gives the new storage. Moving
        // from storage A with shelf 1 to storage B without that shelf clears the shelf; a location
        // that had none keeps NULL_STRING, which is in each storage's choices.
        if (propertyName == QStringLiteral("storage_id")
            && !shelfChoices_.value(location->GetStorageId()).contains(location->GetShelfId())) {
            location->SetShelfId(qav::core::NULL_STRING);
        }
        // Only a new storage alters what another cell offers, namely the shelf choices, so only
        // then are the rows rebuilt.
        if (propertyName == QStringLiteral("storage_id"))
            Paging();
        Changed();
        return;
    }
}

void XWarehouseLocationView::Del(const QList<QVariant>& entityIdList)
{
    if (!HoldsMaterial())
        return;
    // Marks the chosen locations without taking them out of the list, so that Save can still write
    // the deletions.
    for (XWarehouseLocationEntity* location : line_->GetWlList())
        if (entityIdList.contains(location->GetId()))
            location->SetEntityDel();
    Changed();
    Paging();
}

void XWarehouseLocationView::Save()
{
    // The unit list below comes from the material, so without it nothing is saved.
    if (!HoldsMaterial())
        return;
    QList<qav::core::XBaseEntity*> logged;
    for (XWarehouseLocationEntity* location : line_->GetWlList())
        logged << location;
    if (usersLogService)
        usersLogService->Info(logged);
    // Received and placed amounts are worked out with the same unit list, which makes them
    // comparable even when locations use different units.
    const auto& units = material_->GetMaterialExtendUnitList();
    const double stocked = line_->GetAmoundByUnit(units);
    double placed = 0;
    for (XWarehouseLocationEntity* location : line_->GetWlList()) {
        // Deleted locations do not count as placed, yet they still go through Save below. The
        // state is read before that call.
        if (!location->GetIsDelEntityState())
            placed += location->GetAmoundByUnit(units);
        XInfo info;
        // The first failure ends the method, so neither the comparison nor XBaseView::Save
        // follows.
        if (!location->Save(info)) {
            info.SetError();
            emit SendCommandMsg(info);
            return;
        }
    }
    // A difference is reported but does not stop the save. With 100 received and 60 and 30 placed,
    // the message names 90, 100 and a difference of 10; with 110 placed the difference is -10.
    if (!qav::core::XGeometricTool::GetDoubleEqual(placed, stocked, 2)) {
        XInfo info(QStringLiteral("仓储配置数量：") + XFormatTool::FormatDouble(placed, 2) + QStringLiteral("，入库数量：")
                   + XFormatTool::FormatDouble(stocked, 2) + QStringLiteral("，相差：")
                   + XFormatTool::FormatDouble(stocked - placed, 2));
        emit SendCommandMsg(info);
    }
    XBaseView::Save();
}

} // namespace qav::ui::view
