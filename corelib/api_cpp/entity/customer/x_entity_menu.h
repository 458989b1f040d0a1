// Menu entries of the organisation records: command actions that carry the record's id.
#pragma once
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_action.h"
#include <QMenu>

namespace qav::entity::customer {

// Adds an action (caption, origin 2, command type) to `menu`, owned by the menu; with `id` not
// null the action needs type 1 and carries "curEntityId" = id.
inline qav::ui::custom::XAction* AddEntityAction(QMenu* menu, const QString& caption, qav::core::XCommandType type,
                                                 const QString* id)
{
    auto* action = new qav::ui::custom::XAction(caption, 2, type, menu);
    if (id) {
        action->AddNeed(1);
        action->AddParam(QStringLiteral("curEntityId"), *id);
    }
    menu->addAction(action);
    return action;
}

} // namespace qav::entity::customer
