// Double-precision helpers shared by the source files of the geometric tool (not installed).
#pragma once
#include <QString>
#include <QVector2D>
#include <QVector3D>
#include <QVector>
#include <cmath>
#include <limits>

namespace qav::core::geometry {

constexpr double kPi = 3.141592653589793;
constexpr double kZero = 1e-12;     // zero lengths and values
constexpr double kSame = 0.01;      // same point, same angle, parallel
constexpr double kCoarse = 0.1;     // the coarser tests that name it

// A plane point in double precision; results go back into the single-precision Qt types last.
struct D2
{
    double x = 0.0;
    double y = 0.0;
    D2() = default;
    D2(double px, double py) : x(px), y(py) {}
    explicit D2(const QVector2D& v) : x(v.x()), y(v.y()) {}
    QVector2D ToVector() const { return QVector2D(float(x), float(y)); }
    D2 operator+(const D2& o) const { return D2(x + o.x, y + o.y); }
    D2 operator-(const D2& o) const { return D2(x - o.x, y - o.y); }
    D2 operator*(double k) const { return D2(x * k, y * k); }
    double Dot(const D2& o) const { return x * o.x + y * o.y; }
    double Cross(const D2& o) const { return x * o.y - y * o.x; }
    double Length() const { return std::hypot(x, y); }
};

// A space point in double precision.
struct D3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    D3() = default;
    D3(double px, double py, double pz) : x(px), y(py), z(pz) {}
    explicit D3(const QVector3D& v) : x(v.x()), y(v.y()), z(v.z()) {}
    explicit D3(const D2& v) : x(v.x), y(v.y), z(0.0) {}
    QVector3D ToVector() const { return QVector3D(float(x), float(y), float(z)); }
    D2 XY() const { return D2(x, y); }
    D3 operator+(const D3& o) const { return D3(x + o.x, y + o.y, z + o.z); }
    D3 operator-(const D3& o) const { return D3(x - o.x, y - o.y, z - o.z); }
    D3 operator*(double k) const { return D3(x * k, y * k, z * k); }
    double Dot(const D3& o) const { return x * o.x + y * o.y + z * o.z; }
    D3 Cross(const D3& o) const { return D3(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x); }
    double Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// The tolerance 10^-n built by repeated multiplication or division; beyond a few hundred steps the
// value is already 0 or infinite, so the loop stops there.
inline double Tolerance(int n)
{
    double t = 1.0;
    const int steps = n < 0 ? (n < -400 ? 400 : -n) : (n > 400 ? 400 : n);
    for (int i = 0; i < steps; ++i)
        t = n > 0 ? t / 10.0 : t * 10.0;
    return t;
}

inline bool EqualUnder(double a, double b, int n) { return std::fabs(a - b) < Tolerance(n); }

// Direction angle in degrees in [0, 360); within 0.01 of 360 counts as 0.
inline double DirectionAngle(double dx, double dy)
{
    double r = std::atan2(dy, dx) * 180.0 / kPi;
    if (dy < 0)
        r += 360.0;
    if (std::fabs(r - 360.0) < kSame)
        r = 0.0;
    return r + 0.0; // no negative zero
}

inline D2 UnitOfAngle(double deg)
{
    const double rad = deg * kPi / 180.0;
    return D2(std::cos(rad), std::sin(rad));
}

// a + d along the direction angle of b - a (a = b steps along +x).
inline D2 StepAlong(const D2& a, const D2& b, double d)
{
    return a + UnitOfAngle(DirectionAngle(b.x - a.x, b.y - a.y)) * d;
}

// p turned counter-clockwise about c by deg.
inline D2 Rotate(const D2& p, const D2& c, double deg)
{
    const double rad = deg * kPi / 180.0;
    const double cs = std::cos(rad);
    const double sn = std::sin(rad);
    const D2 v = p - c;
    return D2(c.x + v.x * cs - v.y * sn, c.y + v.x * sn + v.y * cs);
}

// Truncation towards zero into an int without the undefined behaviour of out-of-range casts.
inline int TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

// p turned about the axis through the origin with unit direction k by deg (right-handed).
inline D3 RotateAbout(const D3& p, const D3& k, double deg)
{
    const double rad = deg * kPi / 180.0;
    const double cs = std::cos(rad);
    const double sn = std::sin(rad);
    return p * cs + k.Cross(p) * sn + k * (k.Dot(p) * (1.0 - cs));
}

// Newell's normal of a closed outline (not normalised); the zero vector for an outline without area.
D3 NewellNormal(const QVector<QVector3D>& poly);

// Three points in line: the distance of one from the line through the other two (over the
// longest side) is below the same-point tolerance, or all three coincide.
bool Collinear(const D3& a, const D3& b, const D3& c);

// A number as message text: up to 6 significant digits.
inline QString NumberText(double v) { return QString::number(v, 'g', 6); }

// A plane point as message text: "x=" + x + ",y=" + y with at most two decimals.
QString PointText(const QVector2D& p);

// The distance from p to the line through a and b, or to a when the line has no length.
double PointLineDistance(const D3& a, const D3& b, const D3& p);

// p on the closed segment a-b under the tolerance tol (the segment test of the tool, in double).
bool PointOnSegment(const D3& a, const D3& b, const D3& p, double tol);

} // namespace qav::core::geometry
