// One advert class page of the resources dock.
#pragma once
#include <QString>

namespace qav::ui::dockwidget {

// An advert class from the cloud service and the index of its page in the dock's advert tabs.
struct XAdvertClassifyStruct
{
    QString id;
    QString name;
    int tabIndex = -1;
};

} // namespace qav::ui::dockwidget
