// A free-standing point of a window type's drawing that views can snap to.
#include "api_cpp/entity/doorwindow/x_point_entity.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"

namespace qav::entity::doorwindow {

XPointEntity::XPointEntity() : XPointEntity(0, 0, 0) {}

XPointEntity::XPointEntity(double x, double y, double z) : XOpenglBaseEntity(qav::core::NULL_STRING)
{
    SetX(x);
    SetY(y);
    SetZ(z);
}

// QVector3D holds floats, so a point built this way has float precision even though the
// coordinates are passed on as doubles.
XPointEntity::XPointEntity(const QVector3D& point) : XPointEntity(point.x(), point.y(), point.z()) {}

XPointEntity::XPointEntity(const XPointEntity& other) : XOpenglBaseEntity(other) {}

XPointEntity::~XPointEntity() = default;

XPointEntity* XPointEntity::Clone() { return new XPointEntity(*this); }

// Without param the marker falls back to size 10 and a default-constructed colour. The result is
// always true, with one item appended for the receiver of the list.
bool XPointEntity::GetOpenglVerticesItemCatchList(qav::core::XOpenglParam* param,
                                                  QVector<qav::core::XOpenglVerticesItem*>& items,
                                                  qav::core::XInfo& info)
{
    Q_UNUSED(info);
    // Half the size in whole numbers: 10 gives 5, so a point at (100, 50) gets corners from (95,
    // 45) to (105, 55), and 7 gives 3. The four corners follow the outline, which LineLoop then
    // closes.
    const int s = (param ? param->pointSize : 10) / 2;
    const QColor color = param ? param->catchPointColor : QColor();
    auto* item = new qav::core::XOpenglVerticesItem(qav::core::LineLoop, color, nullptr);
    const double x = GetX(), y = GetY(), z = GetZ();
    item->AppendVertices(float(x - s), float(y + s), float(z))
        ->AppendVertices(float(x + s), float(y + s), float(z))
        ->AppendVertices(float(x + s), float(y - s), float(z))
        ->AppendVertices(float(x - s), float(y - s), float(z));
    items.append(item);
    return true;
}

} // namespace qav::entity::doorwindow
