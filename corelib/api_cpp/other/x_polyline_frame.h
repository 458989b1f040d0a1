// One frame piece of a polyline region.
#pragma once
#include <QString>
#include <QVector2D>
#include <QVector>

namespace qav::core {

class XOpenglBaseEntity;

// The geometry of one frame segment of an outline: end points, arc data, angles, the parts between
// posts and the point or separator it comes from. Lists of frames are ordered by the distance of
// the begin point from a reference point.
struct X_POLYLINE_FRAME
{
    QString id;
    QVector2D begin;
    QVector2D end;
    QVector2D middle;
    QVector2D center;
    double archHeight = 0.0;
    double arcAngle = 0.0;
    double radius = 0.0;
    double length = 0.0;
    double chord = 0.0;
    double beginAngle = 0.0; // half the corner angle between the tangents at the begin
    double endAngle = 0.0;
    // The angles between the bar and its joints' cuts at the begin and the end: a cut runs from the
    // bars' outer corner (the region's `outsideOffset`) to their inner corner (this frame's ends).
    double beginCut = 0.0;
    double endCut = 0.0;
    double direction = 0.0;
    QVector<X_POLYLINE_FRAME> subFrames; // the parts of the segment between posts
    QString regionTypes;
    XOpenglBaseEntity* source = nullptr; // not owned
    bool flag = true;
};

} // namespace qav::core
