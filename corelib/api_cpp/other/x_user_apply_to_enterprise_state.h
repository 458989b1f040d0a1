// State of a user's application to join an enterprise; the user views give the values their meaning.
#pragma once
#include <QtGlobal>

namespace qav::core {
typedef qint32 XUserApplyToEnterpriseState;
} // namespace qav::core
