// The one way the program hands a web address to the user's browser.
#include "x_url_opener.h"
#include <QDesktopServices>

namespace qav {

XUrlOpener::Opener& XUrlOpener::Current()
{
    static Opener opener;
    return opener;
}

XUrlOpener::Scope::Scope(Opener opener) : previous_(Current())
{
    Current() = std::move(opener);
}

XUrlOpener::Scope::~Scope()
{
    Current() = previous_;
}

bool XUrlOpener::Open(const QUrl& url)
{
    if (Current())
        return Current()(url);
    return QDesktopServices::openUrl(url);
}

} // namespace qav
