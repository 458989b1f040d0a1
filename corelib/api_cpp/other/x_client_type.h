// Edition of the running client: where its data is kept.
#pragma once
#include <QtGlobal>

namespace qav::core {
// 1 personal edition (local database), 2 enterprise edition (through the cloud service).
typedef qint32 XClientType;
} // namespace qav::core
