// One loose line or arc of a DXF drawing, before it is joined into a section outline.
#pragma once
#include <QVector2D>

namespace qav::ui::custom {

// A line has bulge 0; an arc carries the tangent of a quarter of its counter-clockwise sweep from
// begin to end (the DXF bulge of the edge).
struct XDxfSegment
{
    QVector2D begin;
    QVector2D end;
    double bulge = 0.0;
};

} // namespace qav::ui::custom
