// One edit handle of a drawable entity.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QVector3D>
#include <QVector>

namespace qav::core {

// A handle the user can drag or delete: its number within the entity, caption and position.
struct QAV_CORE_API XOperationPoint
{
    XOperationPoint() = default;
    explicit XOperationPoint(const QVector3D& point);
    // Each int element of `caption` is a language id, any other element its text.
    XOperationPoint(int index, const QVector<QVariant>& caption, const QVector3D& point);

    int index = 0;
    XInfo info;
    QVector3D point;
    bool flag = true; // true for a captioned handle, false for a bare point
};

} // namespace qav::core
