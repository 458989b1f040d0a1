// One step of an entity's own undo history.
#pragma once
#include "api_cpp/other/x_map.h"
#include <QString>
#include <QVariant>

namespace qav::core {

// Undo operation types: 0 nothing, 1 created, 2 edit begins (or continues), 3 edit ends, 4 deleted.
typedef qint32 XGiveUpAndRedoOperationType;

// A recorded step: its type and, for an edit, each changed column's value before and after it, in
// the order of first change. It holds values only, never a pointer to an object.
struct XGiveUpAndRedoItem
{
    XGiveUpAndRedoOperationType type = 0;
    XMap<QString, QVariant> oldValues;
    XMap<QString, QVariant> newValues;
};

} // namespace qav::core
