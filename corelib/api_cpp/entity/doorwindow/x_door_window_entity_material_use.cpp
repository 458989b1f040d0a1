// Where the material types of an instance's window type are used.
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"

namespace qav::entity::doorwindow {

void XDoorWindowEntity::GetSIdAndMtIdAndWtIdAndPosition(
    QMap<QString, QMap<QString, QMap<QString, QVector<QString>>>>& map)
{
    if (windowType_)
        windowType_->GetSIdAndMtIdAndWtIdAndPosition(map);
}

} // namespace qav::entity::doorwindow
