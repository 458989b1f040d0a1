// Collects the failures a repository reports while one service call runs on this thread.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QMetaObject>
#include <mutex>

class QThread;

namespace qav::core {

class XInfo;
class XObjectRepository;

// Listens to the repository's SendErrorInfo for as long as it lives and writes every failure that
// arises on the constructing thread into the caller's XInfo (error type, function result false).
// Failures of other threads using the same shared repository are ignored, except those of threads
// that work for the constructing thread (SetWorkingFor: the parts of a relation read in parallel).
class QAV_CORE_API XStatementErrorScope
{
public:
    XStatementErrorScope(XObjectRepository& repository, XInfo& info);
    ~XStatementErrorScope();
    XStatementErrorScope(const XStatementErrorScope&) = delete;
    XStatementErrorScope& operator=(const XStatementErrorScope&) = delete;

    // Statements of the calling thread count from now on as those of `thread` (null: its own);
    // gives the previous setting.
    static QThread* SetWorkingFor(QThread* thread);

    bool GetIsFailed() const { return failed_; }
    // Sets the info's function result: true unless a failure was seen.
    void Finish();

private:
    XInfo& info_;
    QThread* thread_;
    QMetaObject::Connection connection_;
    // Threads working for this one report at the same time.
    std::mutex mutex_;
    bool failed_ = false;
};

} // namespace qav::core
