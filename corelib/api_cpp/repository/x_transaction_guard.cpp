// Scoped transaction on the calling thread's local connection.
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/repository/x_transaction_journal.h"
#include <QSqlError>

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
    QSqlDatabase db = XObjectRepository::X_DATA_SOURCE->GetSqlDatabase();
    if (!db.transaction()) {
        X_LOG_INFO << "transaction not opened:" << db.lastError().text();
        return false;
    }
    XTransactionJournal::Begin();
    return true;
}

bool XTransactionGuard::CommitCurrent()
{
    if (!GetHasLocalDatabase())
        return false;
    QSqlDatabase db = XObjectRepository::X_DATA_SOURCE->GetSqlDatabase();
    if (db.commit()) {
        XTransactionJournal::End(true);
        return true;
    }
    X_LOG_INFO << "commit failed:" << db.lastError().text();
    RollbackCurrent();
    return false;
}

bool XTransactionGuard::RollbackCurrent()
{
    if (!GetHasLocalDatabase())
        return false;
    const bool ok = XObjectRepository::X_DATA_SOURCE->GetSqlDatabase().rollback();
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
