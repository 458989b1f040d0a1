// The one way the program starts other processes (its own restart, the updater).
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace qav {

// Starts a detached process that inherits no descriptor but the standard three. Tests install a starter (through Scope) that records the request
// instead of starting anything.
class XProcessStarter
{
public:
    using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;

    class Scope
    {
    public:
        explicit Scope(Starter starter);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Starter previous_;
    };

    // True when the process was started (or the installed starter said so).
    static bool StartDetached(const QString& program, const QStringList& arguments);

private:
    static Starter& Current();
};

} // namespace qav
