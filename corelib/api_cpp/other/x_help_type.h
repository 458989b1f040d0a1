// Numeric ids of the help topics that views, dialogs, tool buttons and tree items carry.
#pragma once
#include <QtGlobal>

namespace qav::core {
// A help topic; a new dialog or tree item starts with 1.
typedef qint32 XHelpType;
} // namespace qav::core
