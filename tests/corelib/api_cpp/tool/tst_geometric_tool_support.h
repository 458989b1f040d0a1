// Helpers shared by the geometric tool's test classes.
#pragma once
#include "api_cpp/other/x_info.h"
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector2D>
#include <QVector3D>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace qav::test {

// The message text that the given parts (ints as language ids, texts as literals) produce.
inline QString MessageOf(const QList<QVariant>& parts)
{
    core::XInfo info;
    info.AppendList(parts);
    return info.GetInfo();
}

inline bool Near(double a, double b, double tol = 1e-3) { return std::fabs(a - b) <= tol; }
inline bool Near(const QVector2D& a, const QVector2D& b, double tol = 1e-3)
{
    return Near(a.x(), b.x(), tol) && Near(a.y(), b.y(), tol);
}
inline bool Near(const QVector3D& a, const QVector3D& b, double tol = 1e-3)
{
    return Near(a.x(), b.x(), tol) && Near(a.y(), b.y(), tol) && Near(a.z(), b.z(), tol);
}
inline QString Text(const QVector2D& v) { return QStringLiteral("(%1, %2)").arg(v.x(), 0, 'g', 9).arg(v.y(), 0, 'g', 9); }
inline QString Text(const QVector3D& v)
{
    return QStringLiteral("(%1, %2, %3)").arg(v.x(), 0, 'g', 9).arg(v.y(), 0, 'g', 9).arg(v.z(), 0, 'g', 9);
}

// Test classes register a factory here; the one executable runs them all.
using TestFactory = std::function<std::unique_ptr<QObject>()>;
std::vector<TestFactory>& GeometryTests();

template <typename T>
struct RegisterGeometryTest
{
    RegisterGeometryTest() { GeometryTests().push_back([] { return std::make_unique<T>(); }); }
};

} // namespace qav::test

#define QAV_NEAR2(actual, expected, tol) \
    QVERIFY2(qav::test::Near((actual), (expected), (tol)), \
             qPrintable(qav::test::Text(actual) + QStringLiteral(" != ") + qav::test::Text(expected)))
