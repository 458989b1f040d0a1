// A picture attached to a process drawing.
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/entity/x_column_setter.h"

namespace qav::entity::produce {

XProcessDrawImgEntity::XProcessDrawImgEntity() = default;

XProcessDrawImgEntity::XProcessDrawImgEntity(const XProcessDrawImgEntity& other)
    : XBaseEntity(other), processDrawId_(other.processDrawId_), sort_(other.sort_)
{
}

X_COLUMN_SETTER(XProcessDrawImgEntity, SetProcessDrawId, const QString&, processDrawId_, "process_draw_id")
X_COLUMN_SETTER(XProcessDrawImgEntity, SetSort, int, sort_, "sort")

} // namespace qav::entity::produce
