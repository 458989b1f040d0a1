// A door/window brand: the maker under whose name an enterprise groups its series.
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/x_column_setter.h"

namespace qav::entity::doorwindow {

XDoorWindowBrandEntity::XDoorWindowBrandEntity() = default;

XDoorWindowBrandEntity::XDoorWindowBrandEntity(const XDoorWindowBrandEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), seriesCount_(other.seriesCount_)
{
}

X_COLUMN_SETTER(XDoorWindowBrandEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")

} // namespace qav::entity::doorwindow
