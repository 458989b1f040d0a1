// Steps shared by the list views that edit a list of stored records in a table.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>

namespace qav::ui::view {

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

// Writes the list to the user log (when there is one) and saves its records in order; the first
// refusal is shown as an error and ends the save (records saved before it stay saved). True when
// every record was saved.
template <typename Entity>
bool SaveEachLogged(XBaseView& view, const QList<Entity*>& list, qav::service::ui::XUsersLogService* usersLog)
{
    if (usersLog) {
        QList<qav::core::XBaseEntity*> logged;
        for (Entity* entity : list)
            logged << entity;
        usersLog->Info(logged);
    }
    for (Entity* entity : list) {
        qav::core::XInfo info;
        if (!entity->Save(info)) {
            info.SetError();
            emit view.SendCommandMsg(info);
            return false;
        }
    }
    return true;
}

} // namespace qav::ui::view
