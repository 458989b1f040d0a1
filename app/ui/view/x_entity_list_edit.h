// Steps shared by the list views that edit a list of stored records in a table.
#pragma once
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_remote_batch.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QString>

namespace qav::ui::view {

// The live record of `list` with `id`: one deleted or to delete in memory is never found. Every
// look-up of a list view for a refresh or a reload of one record goes through it, so that a record
// the user deleted (saved or not) is never read again into a live state; null when none.
template <typename Entity>
Entity* FindLiveRecord(const QList<Entity*>& list, const QString& id)
{
    if (id.isEmpty())
        return nullptr;
    for (Entity* entity : list) {
        if (entity && !entity->GetIsDelEntityState() && entity->GetId() == id)
            return entity;
    }
    return nullptr;
}

// A table edit of the row `id`: its record takes the value and the view is marked changed, or
// the record's refusal goes to the command dock and nothing changes.
template <typename Entity>
void ApplyRowEdit(XBaseView& view, const QList<Entity*>& list, const QString& id, const QString& property,
                  const QVariant& value)
{
    for (Entity* entity : list) {
        if (entity->GetId() != id)
            continue;
        qav::core::XInfo info;
        if (entity->SetPropertyVal(property, value, info))
            view.Changed();
        else
            emit view.SendCommandMsg(info);
        return;
    }
}

// Writes the log of the list (when there is one) and the records in list order, deletions
// included, as one unit: one transaction locally (joining an open one), one batch in network mode.
// `saveOne(entity, info)` stores one record with what it holds; the first refusal ends the unit and
// nothing of it is stored, not even the log, and the records take back their states. A save cut
// short (the program killed) stores nothing either. False with the database's message in `info`.
template <typename Entity, typename SaveOne>
bool SaveAsOneUnit(const QList<Entity*>& list, qav::service::ui::XUsersLogService* usersLog, qav::core::XInfo& info,
                   SaveOne saveOne)
{
    return qav::entity::jxc::XJxcDocumentSave::Run(info, [&](qav::core::XInfo& writeInfo) {
        QList<qav::core::XBaseEntity*> logged;
        for (Entity* entity : list) {
            qav::core::XRemoteBatch::Remember(entity);
            logged << entity;
        }
        if (usersLog)
            usersLog->Info(logged);
        for (Entity* entity : list) {
            if (entity && !saveOne(entity, writeInfo))
                return false;
        }
        return true;
    });
}

// The records' own Save, for SaveAsOneUnit and SaveEachLogged.
struct XSaveRecord
{
    bool operator()(qav::core::XBaseEntity* entity, qav::core::XInfo& info) const { return entity->Save(info); }
};

// The save of a list view: the list and its log as one unit (see SaveAsOneUnit). A refusal is shown
// as an error and nothing of the list is stored, so the edits stay on screen, unsaved. True when
// every record was saved.
template <typename Entity, typename SaveOne = XSaveRecord>
bool SaveEachLogged(XBaseView& view, const QList<Entity*>& list, qav::service::ui::XUsersLogService* usersLog,
                    SaveOne saveOne = {})
{
    qav::core::XInfo info;
    if (SaveAsOneUnit(list, usersLog, info, saveOne))
        return true;
    info.SetError();
    emit view.SendCommandMsg(info);
    return false;
}

} // namespace qav::ui::view
