// Scoped transaction on the calling thread's local connection.
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/repository/x_transaction_journal.h"

namespace qav::core {

namespace {

bool GetHasLocalDatabase()
{
    return !XObjectRepository::NETWORK_OR_DATA_SOURCE && XObjectRepository::X_DATA_SOURCE;
}

} // namespace

bool XTransactionGuard::Begin()
{
    if (!GetHasLocalDatabase())
        return false;
    // A transaction that the database refused to begin is a level all the same, a failed one (its
    // statements are not run, its commit is false with the reason): the save that goes on inside
    // it stores nothing, and the guard ends the level as any other.
    XObjectRepository::X_DATA_SOURCE->BeginTransaction();
    // Entity states are put back only when the whole transaction ends, so only its first level
    // starts the journal.
    if (XDataSource::GetTransactionDepth() == 1)
        XTransactionJournal::Begin();
    return true;
}

bool XTransactionGuard::CommitCurrent()
{
    if (!GetHasLocalDatabase() || XDataSource::GetTransactionDepth() == 0)
        return false;
    const bool ok = XObjectRepository::X_DATA_SOURCE->CommitTransaction();
    if (XDataSource::GetTransactionDepth() == 0)
        XTransactionJournal::End(ok);
    return ok;
}

bool XTransactionGuard::RollbackCurrent()
{
    if (!GetHasLocalDatabase() || XDataSource::GetTransactionDepth() == 0)
        return false;
    const bool ok = XObjectRepository::X_DATA_SOURCE->RollbackTransaction();
    if (XDataSource::GetTransactionDepth() == 0)
        XTransactionJournal::End(false);
    return ok;
}

XTransactionGuard::XTransactionGuard() : active_(Begin()) {}

XTransactionGuard::~XTransactionGuard()
{
    if (active_)
        RollbackCurrent();
}

bool XTransactionGuard::Commit()
{
    if (!active_)
        return false;
    active_ = false;
    return CommitCurrent();
}

void XTransactionGuard::Rollback()
{
    if (!active_)
        return;
    active_ = false;
    RollbackCurrent();
}

} // namespace qav::core
