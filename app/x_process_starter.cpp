// The one way the program starts other processes (its own restart, the updater).
#include "x_process_starter.h"
#include <QProcess>
#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <cstdlib>
#endif

namespace qav {

namespace {

// Marks every descriptor above the standard three close-on-exec. A detached program otherwise
// inherits the files and sockets this process opened without that flag, among them the web
// engine's sockets to its helper processes: those helpers end only when the last copy of the
// socket closes, so they would outlive this process for as long as the started program runs.
void KeepDescriptorsFromChildren()
{
#ifdef Q_OS_UNIX
    const auto mark = [](int fd) {
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    };
    if (DIR* folder = ::opendir("/proc/self/fd")) {
        const int own = ::dirfd(folder);
        while (const dirent* entry = ::readdir(folder)) {
            char* end = nullptr;
            const long fd = std::strtol(entry->d_name, &end, 10);
            if (end != entry->d_name && *end == '\0' && fd > 2 && fd != own)
                mark(int(fd));
        }
        ::closedir(folder);
        return;
    }
    // Without /proc every possible descriptor is looked at.
    const long limit = ::sysconf(_SC_OPEN_MAX);
    for (int fd = 3; fd < (limit > 0 && limit < 65536 ? limit : 65536); ++fd)
        mark(fd);
#endif
}

} // namespace

XProcessStarter::Starter& XProcessStarter::Current()
{
    static Starter starter;
    return starter;
}

XProcessStarter::Scope::Scope(Starter starter) : previous_(Current())
{
    Current() = std::move(starter);
}

XProcessStarter::Scope::~Scope()
{
    Current() = previous_;
}

bool XProcessStarter::StartDetached(const QString& program, const QStringList& arguments)
{
    if (Current())
        return Current()(program, arguments);
    KeepDescriptorsFromChildren();
    return QProcess::startDetached(program, arguments);
}

} // namespace qav
