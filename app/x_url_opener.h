// The one way the program hands a web address to the user's browser.
#pragma once
#include <QUrl>
#include <functional>

namespace qav {

// Opens an address in the system's web browser. Tests install an opener (through Scope) that
// records the address instead of starting a browser.
class XUrlOpener
{
public:
    using Opener = std::function<bool(const QUrl& url)>;

    class Scope
    {
    public:
        explicit Scope(Opener opener);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Opener previous_;
    };

    // True when the browser took the address (or the installed opener said so).
    static bool Open(const QUrl& url);

private:
    static Opener& Current();
};

} // namespace qav
