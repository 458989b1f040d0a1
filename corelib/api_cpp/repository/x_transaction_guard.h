// Scoped transaction on the calling thread's local connection.
#pragma once
#include "api_cpp/other/x_core_api.h"

namespace qav::core {

// Begins a transaction on construction, commits only when told, and rolls back in its destructor,
// so an early return can never leave half a document behind. Entity states set by saves inside it
// are put back on rollback. In network mode (or without a data source) it does nothing.
class QAV_CORE_API XTransactionGuard
{
public:
    XTransactionGuard();
    ~XTransactionGuard();
    XTransactionGuard(const XTransactionGuard&) = delete;
    XTransactionGuard& operator=(const XTransactionGuard&) = delete;

    // Whether the transaction was opened.
    bool GetIsActive() const { return active_; }
    // Commits; false when the database refused (the transaction is then rolled back).
    bool Commit();
    void Rollback();

    // The members behind XBaseRepository's Transaction, Commit and Rollback.
    static bool Begin();
    static bool CommitCurrent();
    static bool RollbackCurrent();

private:
    bool active_ = false;
};

} // namespace qav::core
