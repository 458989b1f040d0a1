// Scoped hold of the local database's write lock for a hand-written write.
#pragma once
#include "api_cpp/other/x_core_api.h"

namespace qav::core {

class XDataSource;

// Takes the process-wide write lock of the local SQLite database (XDataSource::LockWrites) for
// its scope: the way a domain repository guards a write that it runs on its own. Inside the
// thread's transaction the lock is already held and is taken again at once. MySQL, network mode
// and a missing data source need no lock: the guard then holds nothing and counts as locked.
// XHandQuery::Update and the generic repository writes take the lock themselves.
class QAV_CORE_API XWriteLock
{
public:
    // The lock of XObjectRepository::X_DATA_SOURCE.
    XWriteLock();
    explicit XWriteLock(XDataSource* source);
    ~XWriteLock();
    XWriteLock(const XWriteLock&) = delete;
    XWriteLock& operator=(const XWriteLock&) = delete;

    // false only when the wait for the lock ran out: the write must not run then.
    bool GetIsLocked() const { return locked_; }

private:
    XDataSource* source_ = nullptr;
    bool locked_ = true;
};

} // namespace qav::core
