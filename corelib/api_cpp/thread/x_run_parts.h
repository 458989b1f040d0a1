// Splits a computation over a list into consecutive parts run on several threads at once.
#pragma once
#include <QThread>
#include <QtGlobal>
#include <exception>
#include <future>
#include <system_error>
#include <vector>

namespace qav {

// How many parts `items` are worked in: one per `perPart` items, at most one per core and at most 8.
inline int XPartCount(int items, int perPart)
{
    const int cores = qBound(1, QThread::idealThreadCount(), 8);
    return qBound(1, items / qMax(1, perPart), cores);
}

// The first index of part `part` of `count` over `items`: part i covers [XPartBegin(i), XPartBegin(i + 1)).
inline int XPartBegin(int items, int part, int count)
{
    return int(qint64(items) * part / count);
}

// Runs part(0) … part(count - 1), the parts after the first on helper threads and the first on the
// calling thread, and returns once every part has ended. Parts no thread can be had for run on the
// calling thread after the first. An exception of a part is rethrown once every part has ended
// (the first of the calling thread's, else of the helpers' in part order).
template <typename Part>
void XRunParts(int count, const Part& part)
{
    std::vector<std::future<void>> helpers;
    helpers.reserve(size_t(qMax(0, count - 1)));
    int started = 1;
    for (; started < count; ++started) {
        try {
            helpers.push_back(std::async(std::launch::async, [&part, started] { part(started); }));
        } catch (const std::system_error&) {
            break;
        }
    }
    std::exception_ptr failure;
    try {
        part(0);
        for (int i = started; i < count; ++i)
            part(i);
    } catch (...) {
        failure = std::current_exception();
    }
    for (std::future<void>& helper : helpers) {
        try {
            helper.get();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace qav
