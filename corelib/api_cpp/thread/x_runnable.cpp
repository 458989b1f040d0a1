// Abstract work item of an XThreadPool.
#include "api_cpp/thread/x_runnable.h"

namespace qav {

XRunnable::XRunnable() : QObject(nullptr)
{
    // Outside a pool an item is deleted by QThreadPool after running; XThreadPool::Append turns this off.
    setAutoDelete(true);
}

XRunnable::~XRunnable() = default;

} // namespace qav
