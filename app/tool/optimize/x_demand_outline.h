// The outlines of a piece as the bar searches lay it, and a quick test that it cannot fit a rest.
#pragma once
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include <QVector>
#include <QVector2D>
#include <algorithm>

namespace qav::core::optimize {

// The outlines of a demand's piece, as laid unturned and turned, and the least distance from a
// left point of an outline (where a piece is anchored) to one of its right points.
struct XDemandOutline
{
    QVector<QVector2D> outline;
    QVector<QVector2D> turned;
    double reach = 0.0;
    bool ready = false;

    void Make(const qav::entity::produce::XOptimizeDemandEntity* demand, bool overturn)
    {
        demand->GetPolylineVector(outline, 0, false);
        if (overturn)
            demand->GetPolylineVector(turned, 0, true);
        else
            turned = outline;
        reach = std::min(LeastReach(outline), LeastReach(turned));
        ready = true;
    }

    // True when the placement cannot lay a piece on `rest`: wherever it anchors the piece (at the
    // left end of the rest's lower or upper edge, moved left by the tip at most), both right
    // points of the piece lie beyond the rest by more than a millimetre, so neither is inside
    // it. Saves the placement's polygon tests for the many demands that no longer fit.
    bool CannotFit(const QVector<QVector2D>& rest, int tip) const { return CannotFit(XRoom(rest, tip)); }

    // Where a rest anchors pieces and where it ends, for many pieces tried on one rest.
    struct XRoom
    {
        XRoom() = default;
        XRoom(const QVector<QVector2D>& rest, int tip)
        {
            if (rest.size() < 4)
                return;
            valid = true;
            right = rest.at(0).x();
            for (const QVector2D& point : rest)
                right = std::max(right, double(point.x()));
            left = std::min(rest.at(0).x(), rest.at(3).x()) - double(std::max(0, tip));
        }
        bool valid = false;
        double left = 0.0;
        double right = 0.0;
    };
    bool CannotFit(const XRoom& room) const
    {
        return room.valid && outline.size() >= 4 && turned.size() >= 4 && room.left + reach > room.right + 1.0;
    }

private:
    static double LeastReach(const QVector<QVector2D>& points)
    {
        if (points.size() < 4)
            return 0.0;
        double least = points.at(1).x() - points.at(0).x();
        for (int anchor : {0, 3}) {
            for (int end : {1, 2})
                least = std::min(least, double(points.at(end).x()) - double(points.at(anchor).x()));
        }
        return least;
    }
};

} // namespace qav::core::optimize
