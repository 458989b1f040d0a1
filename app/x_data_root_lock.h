// The claim of one running QavApp on its data root.
#pragma once
#include <QString>
#include <memory>

class QLockFile;

namespace qav {

// Holds the lock file "QavApp.lock" in the data root while it lives, so that a second program on
// the same root refuses to start: two programs writing one database and one set of state files
// overwrite each other's work. The lock names the holder's process; a lock whose process is gone
// (a crash) is taken over. A data root is never shared: people who work on the same data do so
// through the operator's cloud service.
class XDataRootLock
{
public:
    enum State
    {
        HELD,        // this program holds the root
        IN_USE,      // another running program holds it
        NOT_WRITABLE // the root cannot be made or written (read-only, full disk, no permission)
    };

    XDataRootLock();
    ~XDataRootLock();
    XDataRootLock(const XDataRootLock&) = delete;
    XDataRootLock& operator=(const XDataRootLock&) = delete;

    // Creates the root when missing and tries to take its lock once, without waiting. A lock still
    // held when a component ends the process with exit() is given back then, and the terminal gets
    // a line saying that the program was ended and where its log is.
    State Lock();
    // Gives the lock back (the destructor does it too).
    void Unlock();
    // What the terminal and the message box say for a refused state, naming the root.
    static QString GetRefusalText(State state);
    // The name of the lock file in the data root.
    static const QString FILE_NAME;

private:
    std::unique_ptr<QLockFile> file_;
};

} // namespace qav
