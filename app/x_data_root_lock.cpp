// The claim of one running QavApp on its data root.
#include "x_data_root_lock.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "x_log_message_handler.h"
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <cstdio>
#include <cstdlib>

namespace qav {

const QString XDataRootLock::FILE_NAME = QStringLiteral("QavApp.lock");

namespace {

// The lock held at this moment. A component that ends the process with exit() while the program
// runs (the web engine does so when it refuses to start) skips every destructor on the stack: the
// lock is then given back at exit, and the terminal gets the program's own line.
XDataRootLock* HOLDER = nullptr;

void ReleaseAtExit()
{
    if (!HOLDER)
        return;
    HOLDER->Unlock();
    const QString line = QStringLiteral("QavApp：程序在运行中被它所用的组件结束（原因见上方该组件的输出），数据文件夹已释放；详情见日志 ")
                         + QDir::toNativeSeparators(GetLogFilePath());
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

XDataRootLock::XDataRootLock() = default;

XDataRootLock::~XDataRootLock()
{
    Unlock();
}

XDataRootLock::State XDataRootLock::Lock()
{
    Unlock();
    const QString root = qav::core::XDataRoot::GetPath();
    // A read-only root may still hold the lock file of an earlier run, which then cannot be taken
    // over: it is told as what it is, not as a root in use.
    if (!qav::core::XDataRoot::MakeFolder(root) || !QFileInfo(root).isWritable())
        return NOT_WRITABLE;
    file_ = std::make_unique<QLockFile>(QDir(root).filePath(FILE_NAME));
    // The holder may run for days: its lock never ages into a stale one; only a lock whose process
    // no longer runs is stale.
    file_->setStaleLockTime(0);
    if (file_->tryLock(0)) {
        static const bool registered = std::atexit(ReleaseAtExit) == 0;
        Q_UNUSED(registered)
        HOLDER = this;
        return HELD;
    }
    const QLockFile::LockError error = file_->error();
    file_.reset();
    return error == QLockFile::LockFailedError ? IN_USE : NOT_WRITABLE;
}

void XDataRootLock::Unlock()
{
    if (HOLDER == this)
        HOLDER = nullptr;
    if (file_)
        file_->unlock();
    file_.reset();
}

QString XDataRootLock::GetRefusalText(State state)
{
    const qav::core::XLanguageContentType text = state == IN_USE ? 30006 : 30005;
    return QStringLiteral("QavApp：") + qav::core::XLanguage::Tr(text) + QDir::toNativeSeparators(qav::core::XDataRoot::GetPath());
}

} // namespace qav
