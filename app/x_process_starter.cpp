// The one way the program starts other processes (its own restart, the updater).
#include "x_process_starter.h"
#include <QProcess>

namespace qav {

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
    return QProcess::startDetached(program, arguments);
}

} // namespace qav
