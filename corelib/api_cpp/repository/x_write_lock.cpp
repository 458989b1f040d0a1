// Scoped hold of the local database's write lock for a hand-written write.
#include "api_cpp/repository/x_write_lock.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_object_repository.h"

namespace qav::core {

XWriteLock::XWriteLock()
    : XWriteLock(XObjectRepository::NETWORK_OR_DATA_SOURCE ? nullptr : XObjectRepository::X_DATA_SOURCE)
{
}

XWriteLock::XWriteLock(XDataSource* source)
{
    if (!source)
        return;
    locked_ = source->LockWrites();
    if (locked_)
        source_ = source;
}

XWriteLock::~XWriteLock()
{
    if (source_)
        source_->UnlockWrites();
}

} // namespace qav::core
