// The parallel reads of relations over many parents (see the header).
#include "api_cpp/service/x_relation_loader.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/service/x_statement_error_scope.h"
#include "api_cpp/thread/x_run_parts.h"
#include <QSet>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace qav::core {

namespace {

// Whether loads on this thread may be read in parts, and whether this thread is one of the parts.
thread_local bool tl_parallelReads = false;
thread_local bool tl_inReadPart = false;

std::atomic<int> g_readPartSize{2000};

// Threads the parts of all loads of the process may use beyond their calling threads.
int ReadThreadAllowance()
{
    static const int allowance = std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, 15);
    return allowance;
}

std::atomic<int> g_readThreadsInUse{0};

// Takes up to `wanted` threads from the allowance; gives how many it took.
int TakeReadThreads(int wanted)
{
    int inUse = g_readThreadsInUse.load();
    for (;;) {
        const int take = std::min(wanted, ReadThreadAllowance() - inUse);
        if (take <= 0)
            return 0;
        if (g_readThreadsInUse.compare_exchange_weak(inUse, inUse + take))
            return take;
    }
}

// Marks the calling thread, for as long as it lives, as working for `owner`: as one part of its read
// (no further parts), or as one of its side-by-side loads (parallel reads on).
class XWorkingFor
{
public:
    XWorkingFor(QThread* owner, bool asPart)
        : wasInPart_(tl_inReadPart),
          wasParallel_(tl_parallelReads),
          previousOwner_(XStatementErrorScope::SetWorkingFor(owner))
    {
        if (asPart)
            tl_inReadPart = true;
        else
            tl_parallelReads = true;
    }
    ~XWorkingFor()
    {
        tl_inReadPart = wasInPart_;
        tl_parallelReads = wasParallel_;
        XStatementErrorScope::SetWorkingFor(previousOwner_);
    }
    XWorkingFor(const XWorkingFor&) = delete;
    XWorkingFor& operator=(const XWorkingFor&) = delete;

private:
    bool wasInPart_;
    bool wasParallel_;
    QThread* previousOwner_;
};

} // namespace

XRelationLoader::XParallelReads::XParallelReads() : previous_(tl_parallelReads)
{
    tl_parallelReads = true;
}

XRelationLoader::XParallelReads::~XParallelReads()
{
    tl_parallelReads = previous_;
}

// Only a loaded or changed record records a column write (see XBaseEntity::PropertyChanged); one
// listed twice is held once, with the state it came with.
void XRelationLoader::XKeptStates::Hold(XBaseEntity* entity)
{
    if (!entity)
        return;
    const XEntityState state = entity->GetEntityState();
    if (state != 1 && state != 2)
        return;
    kept_.emplace_back(entity, state);
    entity->SetEntityState(0);
}

XRelationLoader::XKeptStates::~XKeptStates()
{
    for (const auto& entry : kept_) {
        if (entry.first->GetEntityState() == 0)
            entry.first->SetEntityState(entry.second);
    }
}

int XRelationLoader::GetReadPartSize()
{
    return g_readPartSize.load();
}

void XRelationLoader::SetReadPartSize(int size)
{
    g_readPartSize.store(std::max(1, size));
}

bool XRelationLoader::GetIsReadableElsewhere()
{
    // Other threads' connections see neither the rows of the calling thread's open transaction nor
    // an in-memory database; the cloud service's requests belong to the thread that made them.
    const XDataSource* source = XObjectRepository::X_DATA_SOURCE;
    return !XObjectRepository::NETWORK_OR_DATA_SOURCE && source && source->GetIsSharedByThreads()
        && XDataSource::GetTransactionDepth() == 0;
}

namespace {

// Whether a read of this query may be split at all on this thread.
bool GetIsSplittable(const XQueryObject& query)
{
    if (!tl_parallelReads || tl_inReadPart)
        return false;
    const XQueryProjections& projections = query.GetQueryProjections();
    return !projections.GetLimit() && projections.GetGroupList().isEmpty() && projections.GetHaving().isEmpty()
        && projections.GetJoinList().isEmpty();
}

// Parts for `count` values, each of at least the part size (1: no parts), when there are threads
// to share them with at all. The parts are many and small: the threads of all loads take them one
// by one, so a load that started when every thread was busy gets threads as the others end.
int PartsOf(int count)
{
    const int partSize = XRelationLoader::GetReadPartSize();
    if (count < 2 * partSize || ReadThreadAllowance() == 0)
        return 1;
    return std::min(count / partSize, 256);
}

} // namespace

int XRelationLoader::TakeReadParts(int count, const XQueryObject& query)
{
    if (count < 2 * GetReadPartSize() || !GetIsSplittable(query) || !GetIsReadableElsewhere())
        return 1;
    return PartsOf(count);
}

bool XRelationLoader::GetIsRowSplitWorth(int count, const XQueryObject& query)
{
    return count < 2 * GetReadPartSize() && GetIsSplittable(query) && GetIsReadableElsewhere();
}

int XRelationLoader::TakeRowParts(const QList<QVariant>& ids)
{
    if (ids.size() < 2 * GetReadPartSize())
        return 1;
    QSet<QString> seen;
    seen.reserve(ids.size());
    for (const QVariant& id : ids) {
        const QString text = id.toString();
        if (text.isEmpty() || seen.contains(text))
            return 1;
        seen.insert(text);
    }
    return PartsOf(ids.size());
}

void XRelationLoader::RunReadParts(int parts, const std::function<void(int)>& part)
{
    QThread* owner = QThread::currentThread();
    std::atomic<int> next{0};
    std::atomic<int> helping{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    // Works the next part; false when none is left (or one failed).
    const auto workOne = [&] {
        const int index = next.fetch_add(1);
        if (index >= parts)
            return false;
        try {
            part(index);
        } catch (...) {
            std::lock_guard<std::mutex> lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
            next.store(parts);
        }
        return true;
    };
    const auto work = [&] {
        XWorkingFor marked(owner, true);
        while (workOne()) {
        }
    };
    std::vector<std::future<void>> helpers;
    // Another thread while more parts are left than threads work on them and the allowance has
    // one; it gives its place back as soon as it finds no part left.
    const auto grow = [&] {
        while (parts - next.load() > helping.load() + 1 && TakeReadThreads(1) == 1) {
            ++helping;
            try {
                helpers.push_back(std::async(std::launch::async, [&] {
                    work();
                    --helping;
                    g_readThreadsInUse.fetch_sub(1);
                }));
            } catch (const std::system_error&) {
                --helping;
                g_readThreadsInUse.fetch_sub(1);
                return;
            }
        }
    };
    grow();
    {
        // The calling thread works too, and between its parts takes threads that became free.
        XWorkingFor marked(owner, true);
        while (workOne())
            grow();
    }
    for (std::future<void>& helper : helpers)
        helper.get();
    if (failure)
        std::rethrow_exception(failure);
}

void XRelationLoader::RunSideBySide(const std::vector<std::function<void()>>& loads)
{
    if (loads.size() < 2 || !GetIsReadableElsewhere()) {
        for (const std::function<void()>& load : loads)
            load();
        return;
    }
    RunOnThreads(int(loads.size()), [&loads](int index) { loads[size_t(index)](); }, false);
}

void XRelationLoader::RunOnThreads(int count, const std::function<void(int)>& work, bool asPart)
{
    QThread* owner = QThread::currentThread();
    qav::XRunParts(count, [&work, owner, asPart](int index) {
        XWorkingFor marked(owner, asPart);
        work(index);
    });
}

} // namespace qav::core
