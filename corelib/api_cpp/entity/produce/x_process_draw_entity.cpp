// A process drawing: the production record of one door/window instance inside a batch.
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/entity/produce/x_process_draw_param_value_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/produce/x_process_draw_img_service.h"
#include <QFile>
#include "api_cpp/service/produce/x_process_draw_service.h"

namespace qav::entity::produce {

namespace {
// Ties a process drawing to its door or window instance, its batch and its child rows, and stores
// it. The drawing owns its batch_, its instance and its lists, while parentBatch_ and
// parentEngineering_ are links that the destructor leaves alone. The lookups for engineering,
// project and enterprise try those parent links first and then fall back on the owned objects.
// Save writes the drawing, its parameter values and its pictures in one transaction, and deletes
// the files of removed pictures only after the commit.
const qav::core::XLanguageContentType CAPTION = 177;
const qav::core::XPT_TYPE EDIT_PRIVILEGE = 206;
} // namespace

// Called by the four-argument constructor and the copy constructor. The default constructor gets
// it by delegating to the former.
void XProcessDrawEntity::InitCaption()
{
    SetEntityName(CAPTION);
    SetEditPrivilegesTypeList({EDIT_PRIVILEGE});
}

XProcessDrawEntity::XProcessDrawEntity()
    : XProcessDrawEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, qav::core::NULL_STRING, QString())
{
}

XProcessDrawEntity::XProcessDrawEntity(const QString& enterpriseId, const QString& batchId,
                                       const QString& doorWindowId, const QString& name)
{
    InitCaption();
    SetEnterpriseId(enterpriseId);
    SetBatchId(batchId);
    SetDoorWindowId(doorWindowId);
    SetName(name);
}

// Parameter values, pictures and materials are cloned, so each drawing deletes only its own. The
// two parent links are shared with the original, and batch_ and the in-storage items are not taken
// over.
XProcessDrawEntity::XProcessDrawEntity(const XProcessDrawEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), batchId_(other.batchId_),
      doorWindowId_(other.doorWindowId_), amound_(other.amound_), rightSymmetricAmound_(other.rightSymmetricAmound_),
      makeCraft_(other.makeCraft_), installCraft_(other.installCraft_), sort_(other.sort_),
      unitArea_(other.unitArea_), number_(other.number_), parentBatch_(other.parentBatch_),
      parentEngineering_(other.parentEngineering_), paramValues_(qav::core::CloneList(other.paramValues_)),
      imgs_(qav::core::CloneList(other.imgs_)), materials_(qav::core::CloneList(other.materials_))
{
    InitCaption();
    // The clone goes in through the setter, which makes the copy its parent drawing in place of
    // the original.
    if (other.doorWindow_)
        SetDoorWindowEntity(other.doorWindow_->Clone());
}

// Deletes what the drawing owns. The parent batch and parent engineering are missing here because
// they are only borrowed.
XProcessDrawEntity::~XProcessDrawEntity()
{
    delete batch_;
    qDeleteAll(imgs_);
    qDeleteAll(paramValues_);
    delete doorWindow_;
    qDeleteAll(inStorageItems_);
    qDeleteAll(materials_);
}

// Each line below joins a setter, its parameter type, its member and its column name, and the four
// must be changed together.
X_COLUMN_SETTER(XProcessDrawEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XProcessDrawEntity, SetBatchId, const QString&, batchId_, "batch_id")
X_COLUMN_SETTER(XProcessDrawEntity, SetDoorWindowId, const QString&, doorWindowId_, "door_window_id")
X_COLUMN_SETTER(XProcessDrawEntity, SetAmound, int, amound_, "amound")
X_COLUMN_SETTER(XProcessDrawEntity, SetRightSymmetricAmound, int, rightSymmetricAmound_, "right_symmetric_amound")
X_COLUMN_SETTER(XProcessDrawEntity, SetMakeCraft, const QString&, makeCraft_, "make_craft")
X_COLUMN_SETTER(XProcessDrawEntity, SetInstallCraft, const QString&, installCraft_, "install_craft")
X_COLUMN_SETTER(XProcessDrawEntity, SetSort, int, sort_, "sort")
X_COLUMN_SETTER(XProcessDrawEntity, SetUnitArea, double, unitArea_, "unit_area")
X_COLUMN_SETTER(XProcessDrawEntity, SetNumber, const QString&, number_, "number")

XProcessDrawEntity& XProcessDrawEntity::SetBatchEntity(XBatchEntity* batch)
{
    // Passing the batch already held must do nothing, as deleting it first would leave batch_
    // pointing at freed memory. Another batch, or null, replaces the old one, which is deleted.
    if (batch != batch_) {
        delete batch_;
        batch_ = batch;
    }
    return *this;
}

XProcessDrawEntity& XProcessDrawEntity::SetDoorWindowEntity(qav::entity::doorwindow::XDoorWindowEntity* doorWindow)
{
    // The drawing owns its instance, so the one held before goes (keeping it would leak it).
    if (doorWindow != doorWindow_) {
        delete doorWindow_;
        doorWindow_ = doorWindow;
    }
    // This also runs when the same instance is set again, so the instance's link back to this
    // drawing is renewed each time.
    if (doorWindow_)
        doorWindow_->SetParentProcessDraw(this);
    return *this;
}

// The borrowed parent wins over anything the instance knows. Of the instance's two links, its own
// engineering entity comes before its parent engineering, and without an instance the answer is
// null.
qav::entity::customer::XEngineeringEntity* XProcessDrawEntity::GetEngineeringEntity() const
{
    if (parentEngineering_)
        return parentEngineering_;
    if (!doorWindow_)
        return nullptr;
    if (doorWindow_->GetEngineeringEntity())
        return doorWindow_->GetEngineeringEntity();
    return doorWindow_->GetParentEngineering();
}

// A parent link counts only if it leads to a project, otherwise the next source is tried. The last
// resort is the project entity held by batch_ itself, and the instance is not consulted.
qav::entity::customer::XProjectEntity* XProcessDrawEntity::GetProjectEntity() const
{
    if (parentBatch_ && parentBatch_->GetParentProject())
        return parentBatch_->GetParentProject();
    if (parentEngineering_ && parentEngineering_->GetParentProject())
        return parentEngineering_->GetParentProject();
    if (!batch_)
        return nullptr;
    return batch_->GetParentProject() ? batch_->GetParentProject() : batch_->GetProjectEntity();
}

// Unlike GetProjectEntity, this ends with the instance's links and not with the project entity
// held by batch_. Those links are read one by one because the instance's own lookup steps back to
// this drawing, and the two could call each other without end.
qav::entity::customer::XProjectEntity* XProcessDrawEntity::GetParentByProject() const
{
    if (parentBatch_ && parentBatch_->GetParentProject())
        return parentBatch_->GetParentProject();
    if (parentEngineering_ && parentEngineering_->GetParentProject())
        return parentEngineering_->GetParentProject();
    if (batch_ && batch_->GetParentProject())
        return batch_->GetParentProject();
    if (!doorWindow_)
        return nullptr;
    // The instance's lookup without its step back to this drawing.
    if (doorWindow_->GetParentEngineering() && doorWindow_->GetParentEngineering()->GetParentProject())
        return doorWindow_->GetParentEngineering()->GetParentProject();
    return doorWindow_->GetEngineeringEntity() ? doorWindow_->GetEngineeringEntity()->GetParentProject() : nullptr;
}

// Follows the same order as GetParentByProject. A source that exists but knows no enterprise is
// passed over, so the search goes on to the next one.
qav::entity::customer::XEnterpriseEntity* XProcessDrawEntity::GetParentByEnterprise() const
{
    if (parentBatch_ && parentBatch_->GetParentByEnterprise())
        return parentBatch_->GetParentByEnterprise();
    if (parentEngineering_ && parentEngineering_->GetParentByEnterprise())
        return parentEngineering_->GetParentByEnterprise();
    if (batch_ && batch_->GetParentByEnterprise())
        return batch_->GetParentByEnterprise();
    if (!doorWindow_)
        return nullptr;
    // The instance's lookup without its step back to this drawing.
    if (doorWindow_->GetParentEngineering() && doorWindow_->GetParentEngineering()->GetParentByEnterprise())
        return doorWindow_->GetParentEngineering()->GetParentByEnterprise();
    return doorWindow_->GetEngineeringEntity() ? doorWindow_->GetEngineeringEntity()->GetParentByEnterprise() : nullptr;
}

// Only parentBatch_ is used, never batch_. Drawing "D" in batch "B" of project "P" gives "P-B-D",
// without a project "B-D", and without a parent batch just "D".
QString XProcessDrawEntity::GetNameAndParent() const
{
    QString text = GetName();
    if (parentBatch_) {
        text = parentBatch_->GetName() + QLatin1Char('-') + text;
        if (parentBatch_->GetParentProject())
            text = parentBatch_->GetParentProject()->GetName() + QLatin1Char('-') + text;
    }
    return text;
}

XSemiFinishedEntity* XProcessDrawEntity::GetSemiFinishedEntity(const QString& id) const
{
    return doorWindow_ ? doorWindow_->GetSemiFinishedEntity(id) : nullptr;
}

int XProcessDrawEntity::GetAmoundByWindowType() const
{
    // The 0 returned here, and below for a missing window type, means that the data was not
    // loaded, not that there is nothing to produce. The log line tells the two cases apart.
    if (!doorWindow_) {
        X_LOG_INFO << QStringLiteral("获取加工图纸真实数量，需要加载实例实体");
        return 0;
    }
    auto* windowType = doorWindow_->GetWindowTypeEntity();
    if (!windowType) {
        X_LOG_INFO << QStringLiteral("获取加工图纸真实数量，需要加载模型实体");
        return 0;
    }
    return windowType->GetIsSymmetric() ? amound_ + rightSymmetricAmound_ : rightSymmetricAmound_;
}

// Merges equal materials into their first occurrence and keeps the order of those first rows. The
// list must hold non-null pointers, each once, because merged rows are deleted and pointers to
// them kept elsewhere become invalid. With bySemiFinished set, rows of different semi-finished
// pieces stay apart.
void XProcessDrawEntity::MergeMaterial(QList<qav::entity::material::XMaterialEntity*>& list, bool bySemiFinished)
{
    using qav::entity::material::XMaterialEntity;
    QList<XMaterialEntity*> pending = list;
    QList<XMaterialEntity*> result;
    // Each round takes out one row and everything equal to it, so pending shrinks until it is
    // empty. With left amounts A 2, B 1, A 3, the first round makes A 5 and leaves B, and the
    // second keeps B as it is.
    while (!pending.isEmpty()) {
        XMaterialEntity* first = pending.takeFirst();
        result.append(first);
        QList<XMaterialEntity*> rest;
        for (XMaterialEntity* m : qAsConst(pending)) {
            const bool same = m->GetId() == first->GetId() && m->GetTypeId() == first->GetTypeId() &&
                              m->GetStrSpecifications() == first->GetStrSpecifications() &&
                              (!bySemiFinished || m->GetSemiFinishedId() == first->GetSemiFinishedId());
            if (!same) {
                rest.append(m);
                continue;
            }
            // All that the duplicate carries, meaning both amounts, its positions and its sort
            // numbers, has to move to the kept row before the duplicate is deleted.
            first->SetLeftAmound(first->GetLeftAmound() + m->GetLeftAmound());
            first->SetRightAmound(first->GetRightAmound() + m->GetRightAmound());
            first->AppendPosition(m->GetPositionMap());
            for (int sort : m->GetProcessDrawMaterialPelSortVector())
                first->AppendProcessDrawMaterialPelSort(sort);
            delete m;
        }
        pending = rest;
    }
    list = result;
}

// The drawing takes ownership of the value and ignores null, as the two append methods below also
// do.
void XProcessDrawEntity::AppendParamValue(XProcessDrawParamValueEntity* value)
{
    if (value)
        paramValues_.append(value);
}

void XProcessDrawEntity::AppendProcessDrawImg(XProcessDrawImgEntity* img)
{
    if (img)
        imgs_.append(img);
}

void XProcessDrawEntity::AppendInStorageItem(qav::entity::jxc::XInStorageItemEntity* item)
{
    if (item)
        inStorageItems_.append(item);
}

void XProcessDrawEntity::SetParamValueList(const QList<XProcessDrawParamValueEntity*>& values)
{
    qav::core::ReplaceOwnedList(paramValues_, values);
}

void XProcessDrawEntity::SetProcessDrawImgList(const QList<XProcessDrawImgEntity*>& imgs)
{
    qav::core::ReplaceOwnedList(imgs_, imgs);
}

// These items belong to the drawing, but Save does not write them.
void XProcessDrawEntity::SetInStorageItemList(const QList<qav::entity::jxc::XInStorageItemEntity*>& items)
{
    qav::core::ReplaceOwnedList(inStorageItems_, items);
}

// Materials are likewise owned and cloned with the drawing, yet left out of Save.
void XProcessDrawEntity::SetMaterialList(const QList<qav::entity::material::XMaterialEntity*>& materials)
{
    qav::core::ReplaceOwnedList(materials_, materials);
}

bool XProcessDrawEntity::Save(qav::core::XInfo& info)
{
    // A deleted drawing takes its children with it. They are marked before the states are
    // recorded, so a rollback puts back the marked state and a second Save tries the deletion
    // again.
    if (GetIsDelEntityState()) {
        for (XProcessDrawParamValueEntity* value : qAsConst(paramValues_))
            value->SetEntityDel();
        for (XProcessDrawImgEntity* img : qAsConst(imgs_))
            img->SetEntityDel();
    }
    // States before the save: a rolled-back save puts them back, so the next save inserts what
    // is still not stored instead of updating rows that do not exist.
    QList<QPair<qav::core::XBaseEntity*, qav::core::XEntityState>> states{{this, GetEntityState()}};
    for (XProcessDrawParamValueEntity* value : qAsConst(paramValues_))
        states.append({value, value->GetEntityState()});
    for (XProcessDrawImgEntity* img : qAsConst(imgs_))
        states.append({img, img->GetEntityState()});
    QStringList written; // files this save creates, removed again when it fails

    qav::core::XTransactionGuard guard;
    bool ok = qav::service::produce::XProcessDrawService::GetService().Save(this, false, info);
    // The drawing itself has been saved by now, and the first value that fails ends the loop and
    // keeps the pictures from being saved.
    for (int i = 0; ok && i < paramValues_.size(); ++i)
        ok = paramValues_.at(i)->Save(info);
    // Picture rows (and new files) inside the transaction: each picture's own save joins it; the
    // files of removed pictures go only once the whole drawing is committed.
    QList<XProcessDrawImgEntity*> removed;
    for (int i = 0; ok && i < imgs_.size(); ++i) {
        XProcessDrawImgEntity* img = imgs_.at(i);
        if (img->GetEntityState() == 4) // already gone: nothing to store
            continue;
        if (img->GetIsDelEntityState()) {
            // The row goes through the service and not through the picture's own Save, so that its
            // file is still there if the transaction fails.
            ok = qav::service::produce::XProcessDrawImgService::GetService().Save(img, false, info);
            removed.append(img);
            continue;
        }
        // Whether the file exists is noted before and after the save. Only a file that appeared in
        // between is listed, so a failure never removes one that was there already.
        const bool existed = img->GetExists();
        ok = img->Save(info);
        // This is checked even when the picture's save failed, as the file may have been written
        // before the failure.
        if (!existed && img->GetExists())
            written.append(img->GetPath());
    }
    if (ok && guard.GetIsActive() && !guard.Commit()) {
        qav::core::XTransactionOutcome::AppendLastError(info);
        ok = false;
    }
    if (!ok) {
        // The database is rolled back first, then the states in memory and the new files are
        // brought back in line with it.
        guard.Rollback();
        for (const auto& state : qAsConst(states))
            state.first->SetEntityState(state.second);
        for (const QString& path : qAsConst(written))
            QFile::remove(path);
        info.SetIsFunResult(false);
        return false;
    }
    for (XProcessDrawImgEntity* img : qAsConst(removed)) {
        // The rows are committed by now, so a false result from here on concerns a picture's file
        // and undoes nothing in the database. SaveImg's outcome is read from info.
        img->SaveImg(info);
        if (!info.GetIsFunResult())
            return false;
    }
    info.SetIsFunResult(true);
    return true;
}

} // namespace qav::entity::produce
