// Kinds of messages delivered to a user.
#pragma once
#include <QtGlobal>

namespace qav::core {
enum class XUsersMessageType : qint32 { System = 0, Private = 1 };
} // namespace qav::core
