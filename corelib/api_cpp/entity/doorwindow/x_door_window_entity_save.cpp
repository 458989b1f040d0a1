// Saving a door/window instance with its pictures, parameter values and material choices as one whole.
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/doorwindow/x_alone_material_select_service.h"
#include "api_cpp/service/doorwindow/x_door_window_img_service.h"
#include "api_cpp/service/doorwindow/x_door_window_param_value_service.h"
#include "api_cpp/service/doorwindow/x_door_window_propose_param_value_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_repeat_material_select_service.h"
#include <QFile>
#include <QFileInfo>

namespace qav::entity::doorwindow {

using qav::core::XInfo;

namespace {

template <typename T>
void MarkDeleted(const QList<T*>& list)
{
    for (T* item : list)
        item->SetEntityState(4);
}

// The rows of one child table that belong to the instance.
template <typename Service>
bool RemoveRows(Service& service, const QString& doorWindowId, XInfo& info)
{
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("door_window_id"), qav::core::XQPO_EQUAL, doorWindowId, true));
    return service.Remove(query, false, info);
}

} // namespace

bool XDoorWindowEntity::SaveChildren(XInfo& info)
{
    // Records that save themselves: the first refusal ends the save with its message.
    QList<qav::core::XBaseEntity*> records;
    for (XDoorWindowParamValueEntity* value : qAsConst(paramValues_))
        records.append(value);
    for (XDoorWindowProposeParamValueEntity* value : qAsConst(proposeValues_))
        records.append(value);
    for (XDoorWindowImgEntity* image : qAsConst(images_))
        records.append(image);
    for (qav::core::XBaseEntity* record : qAsConst(records)) {
        info.ClearInfo();
        if (!record->Save(info))
            return false;
    }
    for (XRepeatMaterialSelectEntity* select : qAsConst(repeatSelects_)) {
        if (!qav::service::doorwindow::XRepeatMaterialSelectService::GetService().Save(select, false, info))
            return false;
    }
    for (XAloneMaterialSelectEntity* select : qAsConst(aloneSelects_)) {
        if (!qav::service::doorwindow::XAloneMaterialSelectService::GetService().Save(select, false, info))
            return false;
    }
    return true;
}

bool XDoorWindowEntity::RemoveChildren(XInfo& info, QStringList& pictureFiles)
{
    using namespace qav::service::doorwindow;
    // Every stored picture of the instance, also those not loaded, leaves its file behind otherwise.
    qav::core::XQueryObject pictures;
    pictures.AppendParam(qav::core::XQueryParam(QStringLiteral("door_window_id"), qav::core::XQPO_EQUAL, GetId(), true));
    XInfo read;
    const QList<QVariant> ids = XDoorWindowImgService::GetService().FindProperty(pictures, QStringLiteral("id"), read);
    if (!read.GetIsFunResult()) {
        info.Append(read);
        return false;
    }
    for (const QVariant& id : ids) {
        XDoorWindowImgEntity probe;
        probe.SetId(id.toString());
        if (!probe.GetPath().isEmpty())
            pictureFiles.append(probe.GetPath());
    }
    for (const XDoorWindowImgEntity* image : qAsConst(images_)) {
        if (!image->GetPath().isEmpty() && !pictureFiles.contains(image->GetPath()))
            pictureFiles.append(image->GetPath());
    }
    return RemoveRows(XDoorWindowParamValueService::GetService(), GetId(), info)
        && RemoveRows(XDoorWindowProposeParamValueService::GetService(), GetId(), info)
        && RemoveRows(XDoorWindowImgService::GetService(), GetId(), info)
        && RemoveRows(XRepeatMaterialSelectService::GetService(), GetId(), info)
        && RemoveRows(XAloneMaterialSelectService::GetService(), GetId(), info);
}

bool XDoorWindowEntity::Save(XInfo& info)
{
    const auto markChildrenDeleted = [this]() {
        MarkDeleted(paramValues_);
        MarkDeleted(proposeValues_);
        MarkDeleted(images_);
        MarkDeleted(repeatSelects_);
        MarkDeleted(aloneSelects_);
    };
    if (GetEntityState() == 4) {
        markChildrenDeleted();
        info.SetIsFunResult(true);
        return true;
    }
    auto& service = qav::service::doorwindow::XDoorWindowService::GetService();
    const bool removing = GetEntityState() == 3;
    QStringList pictureFiles;
    // Files of pictures not stored before: written during the save, they go again when it fails.
    QStringList newFiles;
    for (const XDoorWindowImgEntity* image : qAsConst(images_)) {
        if (image->GetEntityState() == 0 && !image->GetExists())
            newFiles.append(image->GetPath());
        // A picture removed on its own inside this transaction leaves its file to this save.
        if (image->GetEntityState() == 3 && !image->GetPath().isEmpty())
            pictureFiles.append(image->GetPath());
    }
    // One transaction (joined when the caller has one open): on the first refusal the guard rolls
    // every row back and puts the entity states back. Without a local database the guard is
    // inactive and the save stops at the first refusal.
    qav::core::XTransactionGuard guard;
    bool ok = removing ? RemoveChildren(info, pictureFiles) && service.Save(this, true, info)
                       : service.Save(this, true, info) && SaveChildren(info);
    if (ok && guard.GetIsActive() && !guard.Commit()) {
        qav::core::XTransactionOutcome::AppendLastError(info);
        ok = false;
    }
    if (!ok) {
        guard.Rollback();
        for (const QString& path : qAsConst(newFiles)) {
            if (!path.isEmpty() && QFileInfo::exists(path))
                QFile::remove(path);
        }
        info.SetIsFunResult(false);
        return false;
    }
    if (removing)
        markChildrenDeleted();
    // Files go once the rows are gone for good, not while an outer transaction may still roll back.
    if (qav::core::XDataSource::GetTransactionDepth() == 0) {
        for (const QString& path : qAsConst(pictureFiles)) {
            if (QFileInfo::exists(path))
                QFile::remove(path);
        }
    }
    info.SetIsFunResult(true);
    return true;
}

} // namespace qav::entity::doorwindow
