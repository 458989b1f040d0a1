// Shared helpers of the drawable tests: point comparison, a view whose pick box sits on a world point.
#pragma once
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QString>
#include <QVector3D>
#include <QVector>

namespace qav::test {

inline bool Near(const QVector3D& a, const QVector3D& b, float tol = 1e-3f) { return (a - b).length() <= tol; }
inline QString Text(const QVector3D& v) { return QStringLiteral("(%1, %2, %3)").arg(v.x()).arg(v.y()).arg(v.z()); }

// A top view centred on `at`, 100 world units to one unit of normalised device coordinates, with a
// pick box of half size `half` world units around the cursor at the centre. (The geometric tool's
// tolerances are absolute: at this scale they are one world unit.)
inline qav::ui::custom::XOpenglParam PickAt(const QVector3D& at, float half = 2.0f)
{
    qav::ui::custom::XOpenglParam param;
    param.viewMatrix.scale(0.01f);
    param.viewMatrix.translate(-at.x(), -at.y(), 0.0f);
    // A 1000 x 1000 viewport: `half` world units are half / 100 normalised units, 5 x half pixels.
    param.viewSize = QSize(1000, 1000);
    param.cursorNormalized = QVector2D(0, 0);
    param.selectCursorSize = qRound(half * 5.0f);
    return param;
}

// Owns the items a drawable hands out during one test.
struct XItems
{
    QVector<qav::ui::custom::XOpenglVerticesItem*> vertices;
    QVector<qav::ui::custom::XOpenglTexturesItem*> textures;
    XItems() = default;
    XItems(const XItems&) = delete;
    XItems& operator=(const XItems&) = delete;
    ~XItems();
};

} // namespace qav::test
