// A reference to an object together with a number, as the polyline code passes them.
#pragma once
#include <QObject>

namespace qav::core {

// A pointer (not owned, null by default) and an int beside it.
struct X_POLYLINE_OPEN
{
    X_POLYLINE_OPEN() = default;
    X_POLYLINE_OPEN& operator=(const X_POLYLINE_OPEN& other) = default;

    QObject* object = nullptr;
    int value = 0;
};

} // namespace qav::core
