// The help dock's web page.
#pragma once
#include <QWebEnginePage>

namespace qav::ui::custom {

// Keeps the help pages inside the dock and hands every other clicked link to the desktop's web
// browser through QDesktopServices.
class XWebEnginePage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit XWebEnginePage(QObject* parent);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

} // namespace qav::ui::custom
