// The warehouses of the enterprise.
#include "ui/view/jxc/x_storage_view.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_cpp/service/jxc/x_warehouse_location_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_select_department_dialog.h"
#include <QHBoxLayout>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XStorageEntity;

namespace qav::ui::view {

// Shows the enterprise's warehouses as icons and edits them through the entities in storages_,
// which the view owns. The list widget reports its events by entity id; each handler looks the
// entity up with Find, changes it and calls Changed(), and RefreshList rebuilds the icons where
// entries come or go. Apart from adding, which stores at once, edits wait in the entities until
// Save writes them. Deleting first asks the database whether the warehouse is still in use.
XStorageView::XStorageView(QWidget* parent) : XBaseView(807, parent)
{
    SetHelpType(139);
    SetSavePrivilegesTypeList({804});
    // Its 添加 stores the new row without a message of its own.
    SetAddSaysSaved(false);
}

XStorageView::~XStorageView()
{
    // The list widget is given ids, texts and icons, not these entities, so they have to be
    // deleted here.
    qDeleteAll(storages_);
}

bool XStorageView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr({1068, 7}));
    const QString progress = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progress, GetTitle(), 20);
    layout_ = new QHBoxLayout(this);
    imageList_ = new qav::ui::custom::XEnhanceImageListWidget(this, XLanguage::Tr(1068), true, true, true, false, true,
                                                              false);
    layout_->addWidget(imageList_);
    connect(imageList_, &qav::ui::custom::XEnhanceImageListWidget::AddBtnClicked, this, &XStorageView::Add);
    qav::ui::custom::XImageListView* list = imageList_->GetImageListView();
    // MenuClicked recognises the entry by this same translated text, so the language id has to be
    // the same in both places.
    list->AppendMenu({XLanguage::Tr(1367)});
    list->SetLabelMaxLength(XStorageEntity::NAME_MAX_LENGTH);
    connect(list, &qav::ui::custom::XImageListView::SendItemLabelChanged, this, &XStorageView::NameChanged);
    connect(list, &qav::ui::custom::XImageListView::DelBtnClicked, this, &XStorageView::Del);
    connect(list, &qav::ui::custom::XImageListView::DoubleEntityClicked, this, &XStorageView::Open);
    connect(list, &qav::ui::custom::XImageListView::SendMenuClicked, this, &XStorageView::MenuClicked);
    emit SendInitProgress(progress, GetTitle(), 40);

    auto& service = qav::service::jxc::XStorageService::GetService();
    // From here on storages_ holds the view's own entities. Both loads come before RefreshList,
    // which reads names, remarks and classifications from them.
    storages_ = service.GetAll(QStringLiteral("enterprise_id"), GetEnterpriseId());
    service.QueryParam(storages_, qav::core::XBeanTool::InitLoadMap({QStringLiteral("c")}));
    RefreshList();
    AppendViewExtendBtn(41);
    // ViewExtendBtn compares the caption with this exact text; changing it in one place only would
    // send the click to the base class.
    AppendViewExtendBtn(QStringLiteral("补货明细"));
    emit SendInitProgress(progress, GetTitle(), 100);
    return true;
}

// Rebuilds the whole icon list from storages_. A classified warehouse shows its classification in
// brackets: name "A" with the classification "B" becomes "A(B)".
void XStorageView::RefreshList()
{
    qav::ui::custom::XImageListView* list = imageList_->GetImageListView();
    list->RemoveAllData();
    const QPixmap icon(QStringLiteral(":/jxc/warehouse.png"));
    QVector<qav::core::XILIM_Data> items;
    for (XStorageEntity* storage : storages_) {
        // A warehouse marked as deleted disappears from the icons but stays in storages_, because
        // Save still has to write the deletion.
        if (storage->GetIsDelEntityState())
            continue;
        qav::core::XILIM_Data item;
        item.id = storage->GetId();
        item.text = storage->GetName();
        if (qav::entity::jxc::XJxcClassifyEntity* classify = storage->GetJxcClassifyEntity())
            item.text += QStringLiteral("(") + classify->GetFullName() + QStringLiteral(")");
        item.pixmap = icon;
        item.toolTip = storage->GetRemark();
        items << item;
    }
    list->UpdateAll(items);
}

// Returns a pointer that storages_ keeps owning, or nullptr for an unknown id. Warehouses marked
// as deleted are found too, since they remain in the list.
XStorageEntity* XStorageView::Find(const QString& id) const
{
    for (XStorageEntity* storage : storages_)
        if (storage->GetId() == id)
            return storage;
    return nullptr;
}

void XStorageView::Add()
{
    // The save also writes what was pending; a warehouse stored stays listed even when a pending
    // change after it failed.
    AddAndStore(storages_, new XStorageEntity(GetEnterpriseId(), XLanguage::Tr(1068), QString()), true);
    RefreshList();
}

void XStorageView::NameChanged(QString strEntityId, QString name)
{
    XStorageEntity* storage = Find(strEntityId);
    if (!storage)
        return;
    XInfo info;
    // The entity decides whether the name is acceptable. A refused name leaves the view without a
    // new pending change and its reason goes out as a message.
    if (storage->SetPropertyVal(QStringLiteral("name"), name, info))
        Changed();
    else
        emit SendCommandMsg(info);
}

// Asks for one warehouse place first and for one stock-in line only if there is none, so a single
// hit is enough to answer. The unique_ptr objects free the entities the services return.
bool XStorageView::GetIsUsed(const QString& storageId, XInfo& info) const
{
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("storage_id"), qav::core::XQPO_EQUAL, QVariant(storageId), true));
    std::unique_ptr<qav::entity::jxc::XWarehouseLocationEntity> place(
        qav::service::jxc::XWarehouseLocationService::GetService().Get(query, info));
    // No place found and a failed read both give a null pointer; the result flag tells them apart,
    // so a broken query cannot pass for an unused warehouse.
    if (place || !info.GetIsFunResult())
        return true;
    qav::core::XQueryObject lineQuery;
    lineQuery.AppendParam(
        qav::core::XQueryParam(QStringLiteral("storage_id"), qav::core::XQPO_EQUAL, QVariant(storageId), true));
    std::unique_ptr<qav::entity::jxc::XInStorageItemEntity> line(
        qav::service::jxc::XInStorageItemService::GetService().Get(lineQuery, info));
    return line || !info.GetIsFunResult();
}

void XStorageView::Del(QString strEntityId)
{
    XStorageEntity* storage = Find(strEntityId);
    if (!storage)
        return;
    XInfo read;
    if (GetIsUsed(storage->GetId(), read)) {
        // A failed read sends its own message first and the general refusal 10400 after it; a
        // warehouse really in use gets only the refusal.
        if (!read.GetIsFunResult() && !read.GetInfo().isEmpty()) {
            read.SetError();
            emit SendCommandMsg(read);
        }
        XInfo refused(10400);
        refused.SetIInfo();
        emit SendCommandMsg(refused);
        return;
    }
    // Only marks the entity; the row goes with the next Save.
    storage->SetEntityDel();
    Changed();
    RefreshList();
}

void XStorageView::Open(QString strEntityId)
{
    XStorageEntity* storage = Find(strEntityId);
    if (!storage)
        return;
    // Only a warehouse in entity state 2 can be opened; in another state the user gets message
    // 10310 and no view is requested.
    if (storage->GetEntityState() != 2) {
        XInfo info(10310);
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    emit SendCommand(6, 808, {{QStringLiteral("curEntityId"), storage->GetId()}});
}

void XStorageView::MenuClicked(QString title, QString entityId)
{
    if (title != XLanguage::Tr(1367))
        return;
    XStorageEntity* storage = Find(entityId);
    if (!storage)
        return;
    qav::ui::dialog::XSelectDepartmentDialog dialog(GetEnterpriseId(), storage->GetJxcClassifyId(),
                                                    qav::core::XJCT_Storage, nullptr);
    // A result other than 1, such as a cancelled dialog, leaves the classification as it was.
    if (qav::ui::custom::XModalHook::Exec(&dialog) != 1)
        return;
    auto* node = dynamic_cast<qav::entity::jxc::XJxcClassifyEntity*>(dialog.GetSelectedEntity());
    if (!node)
        return;
    // The dialog is a local object and ends with this method, so the warehouse gets a clone and
    // not the dialog's own node.
    storage->SetJxcClassifyEntity(node->CloneNode());
    Changed();
}

void XStorageView::ViewExtendBtn(const QString& caption)
{
    if (caption == QStringLiteral("补货明细"))
        emit SendCommand(6, 844, {});
    else
        XBaseView::ViewExtendBtn(caption);
}

void XStorageView::Save()
{
    if (!storages_.isEmpty()) {
        // The log wants base class pointers, and a QList of derived pointers does not convert to
        // that by itself, hence the copy through iterators. It is written before the loop, ahead
        // of the individual saves.
        if (usersLogService)
            usersLogService->Info(QList<qav::core::XBaseEntity*>(storages_.cbegin(), storages_.cend()));
        for (XStorageEntity* storage : storages_) {
            XInfo info;
            // The first failure ends the save before XBaseView::Save is reached. Warehouses
            // earlier in the list have already been through their own Save by then.
            if (!storage->Save(info)) {
                info.SetError();
                emit SendCommandMsg(info);
                return;
            }
        }
    }
    XBaseView::Save();
}

} // namespace qav::ui::view
