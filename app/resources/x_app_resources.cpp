// The program's compiled-in resource tree (pictures and Chinese catalogues under ":/").
#include "resources/x_app_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace, so it is called from outside qav.
static void InitQavAppResource()
{
    Q_INIT_RESOURCE(qav_app);
    Q_INIT_RESOURCE(basedata);
}

namespace qav {

void InitAppResources()
{
    InitQavAppResource();
}

} // namespace qav
