// Collects the failures a repository reports while one service call runs on this thread.
#include "api_cpp/service/x_statement_error_scope.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_object_repository.h"
#include <QThread>

namespace qav::core {

namespace {

// Errors are handled on whichever thread emits them, and this per-thread value says whose service
// call that thread is serving; Finish turns the gathered flag into the call's result.
thread_local QThread* tl_workingFor = nullptr;

} // namespace

QThread* XStatementErrorScope::SetWorkingFor(QThread* thread)
{
    QThread* previous = tl_workingFor;
    tl_workingFor = thread;
    return previous;
}

XStatementErrorScope::XStatementErrorScope(XObjectRepository& repository, XInfo& info)
    : info_(info), thread_(QThread::currentThread())
{
    connection_ = QObject::connect(
        &repository, &XObjectRepository::SendErrorInfo, &repository,
        [this](const QString& text) {
            // Direct delivery makes currentThread() the emitter: helper B working for A passes A's
            // scope, but with null it counts as B and is ignored.
            if ((tl_workingFor ? tl_workingFor : QThread::currentThread()) != thread_)
                return;
            std::lock_guard<std::mutex> lock(mutex_);
            failed_ = true;
            info_.SetError();
            info_.SetIsFunResult(false);
            // A text already contained in the info, even within a longer message, is not repeated,
            // yet the failure still counts.
            if (!info_.GetInfo().contains(text))
                info_.Append(text);
        },
        Qt::DirectConnection);
}

XStatementErrorScope::~XStatementErrorScope()
{
    QObject::disconnect(connection_);
}

void XStatementErrorScope::Finish()
{
    // Overwrites any earlier result, so a false set elsewhere becomes true if no failure arrived
    // here.
    info_.SetIsFunResult(!failed_);
}

} // namespace qav::core
