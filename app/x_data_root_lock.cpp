// The claim of one running QavApp on its data root.
#include "x_data_root_lock.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace qav {

const QString XDataRootLock::FILE_NAME = QStringLiteral("QavApp.lock");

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
    if (file_->tryLock(0))
        return HELD;
    const QLockFile::LockError error = file_->error();
    file_.reset();
    return error == QLockFile::LockFailedError ? IN_USE : NOT_WRITABLE;
}

void XDataRootLock::Unlock()
{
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
