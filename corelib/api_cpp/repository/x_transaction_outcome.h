// Why the calling thread's last transaction did not open or commit, in the user's words.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QString>

namespace qav::core {

class XInfo;

// A commit that the database refuses (a full disk takes the statements but not the commit) has no
// statement of the caller's own to report: the data source keeps the reason here, per thread, and a
// save that sees its commit fail tells it through its XInfo.
class QAV_CORE_API XTransactionOutcome
{
public:
    // The reason of the thread's last BEGIN or COMMIT that failed since its last transaction began;
    // empty when there is none.
    static QString GetLastError();
    static void SetLastError(const QString& text);
    // Makes `info` a failure that says the reason (or, without one, that nothing was committed),
    // after a colon where `info` already says something of its own.
    static void AppendLastError(XInfo& info);
};

} // namespace qav::core
