// Scoped transaction on the calling thread's local connection.
#pragma once
#include "api_cpp/other/x_core_api.h"

namespace qav::core {

// Begins a transaction on construction, commits only when told, and rolls back in its destructor,
// so an early return can never leave half a document behind. Entity states set by saves inside it
// are put back on rollback. In network mode (or without a data source) it does nothing.
//
// Guards nest by joining (see XDataSource): a guard made while the thread's transaction is open
// joins it; its rollback, or its destruction without a commit, fails the whole transaction, so the
// outermost commit rolls back and reports false. Only the outermost commit commits. A part that
// saves inside its owner's transaction therefore needs no knowledge of the owner.
class QAV_CORE_API XTransactionGuard
{
public:
    XTransactionGuard();
    ~XTransactionGuard();
    XTransactionGuard(const XTransactionGuard&) = delete;
    XTransactionGuard& operator=(const XTransactionGuard&) = delete;

    // Whether a level was opened or joined: locally always (a refused BEGIN opens a failed one).
    bool GetIsActive() const { return active_; }
    // Commits (outermost guard) or leaves the joined transaction; false when the database refused
    // or a part of the transaction failed (the transaction is then rolled back).
    bool Commit();
    void Rollback();

    // The members behind the Transaction, Commit and Rollback of repositories and services; they
    // nest as guards do; Begin as GetIsActive. Commit and Rollback are false without an open transaction.
    static bool Begin();
    static bool CommitCurrent();
    static bool RollbackCurrent();

private:
    bool active_ = false;
};

} // namespace qav::core
