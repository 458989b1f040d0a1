// The help dock's web page.
#include "ui/custom/x_web_engine_page.h"
#include <QDesktopServices>

namespace qav::ui::custom {

XWebEnginePage::XWebEnginePage(QObject* parent) : QWebEnginePage(parent) {}

bool XWebEnginePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (type == QWebEnginePage::NavigationTypeLinkClicked && !url.toString().contains(QLatin1String("qavmc_help"))) {
        QDesktopServices::openUrl(url);
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

} // namespace qav::ui::custom
