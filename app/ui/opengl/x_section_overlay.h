// Painter overlays shared by the section editor and the model data preview.
#pragma once

#include <QVector3D>

class QPainter;
namespace qav::core { class XOpenglBaseEntity; }
namespace qav::ui::custom { class XOpenglParam; }

namespace qav::ui::custom {

// Draws what both material views put over their GL picture: the highlighted entity's name at the
// cursor and the three-coloured insert point marker.
class XSectionOverlay
{
public:
    static void DrawEntityLabel(QPainter& painter, const XOpenglParam& param,
                                const qav::core::XOpenglBaseEntity* entity);
    static void DrawInsertPointMarker(QPainter& painter, const XOpenglParam& param,
                                      const QVector3D& point);
};

} // namespace qav::ui::custom
