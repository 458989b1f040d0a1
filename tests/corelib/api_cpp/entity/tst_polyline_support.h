// Shared fixtures of the polyline tests: outlines, separators and point lists to compare.
#pragma once
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include <QStringList>
#include <memory>

namespace qav::test {

// A closed anticlockwise window outline named "W" with the given corners, frame depth and post half
// width, marked for its first construction.
inline std::unique_ptr<qav::entity::doorwindow::XPolylineEntity> Outline(const QVector<QVector2D>& corners,
                                                                        double frameOffset, double postOffset = 0)
{
    auto outline = std::make_unique<qav::entity::doorwindow::XPolylineEntity>(corners);
    outline->SetName(QStringLiteral("W"));
    outline->SetIsDrawTag(true);
    outline->SetFrameOffset(frameOffset);
    outline->SetPostOffset(postOffset);
    outline->SetUpdateFormePostRegion(true);
    return outline;
}

inline std::unique_ptr<qav::entity::doorwindow::XPolylineEntity> Square(double size, double frameOffset,
                                                                       double postOffset = 0)
{
    return Outline({{0, 0}, {float(size), 0}, {float(size), float(size)}, {0, float(size)}}, frameOffset, postOffset);
}

// Appends a separator from base to vector point with the given sort and level; the outline owns it.
inline qav::entity::doorwindow::XPolylineSepEntity* AddSep(qav::entity::doorwindow::XPolylineEntity& outline,
                                                           QVector2D base, QVector2D vector, int sort, int level = 0)
{
    auto* sep = new qav::entity::doorwindow::XPolylineSepEntity(base, vector);
    sep->SetSort(sort);
    sep->SetLevel(level);
    outline.AppendSep(sep);
    return sep;
}

// "(x,y)" of each point, rounded to two decimals, for comparing point runs in one line.
inline QString PointsText(const QVector<qav::entity::doorwindow::XPolylinePointEntity*>& points)
{
    QStringList parts;
    for (const auto* p : points)
        parts << QStringLiteral("(%1,%2)").arg(qRound(p->GetX() * 100) / 100.0).arg(qRound(p->GetY() * 100) / 100.0);
    return parts.join(QLatin1Char(' '));
}

} // namespace qav::test
