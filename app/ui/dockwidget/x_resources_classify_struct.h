// One resource class page of the resources dock.
#pragma once
#include <QString>

class QTabWidget;

namespace qav::ui::dockwidget {

// A resource class from the cloud service, the inner tab widget and index of its page, and
// whether its resources were requested already.
struct XResourcesClassifyStruct
{
    QString id;
    QString name;
    int type = 0; // 0 window type, 1 material catalogue, 2 window-type script
    QTabWidget* tabWidget = nullptr;
    int tabIndex = -1;
    bool isLoaded = false;
};

} // namespace qav::ui::dockwidget
