// A picture of a door/window instance, grouped for its print pages.
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/x_column_setter.h"

namespace qav::entity::doorwindow {

XDoorWindowImgEntity::XDoorWindowImgEntity() = default;

XDoorWindowImgEntity::XDoorWindowImgEntity(const XDoorWindowImgEntity& other)
    : XBaseEntity(other), doorWindowId_(other.doorWindowId_), groupIndex_(other.groupIndex_),
      groupSort_(other.groupSort_)
{
}

X_COLUMN_SETTER(XDoorWindowImgEntity, SetDoorWindowId, const QString&, doorWindowId_, "door_window_id")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetGroupIndex, int, groupIndex_, "group_index")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetGroupSort, int, groupSort_, "group_sort")

} // namespace qav::entity::doorwindow
