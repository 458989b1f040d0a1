// One edit handle of a drawable entity.
#include "api_cpp/other/x_operation_point.h"

namespace qav::core {

// Overrides the default flag of true; index keeps 0.
XOperationPoint::XOperationPoint(const QVector3D& point) : point(point), flag(false) {}

XOperationPoint::XOperationPoint(int index, const QVector<QVariant>& caption, const QVector3D& point)
    : index(index), point(point)
{
    // Only an exact int counts as an id: 784 is appended as one, while "784" or a qint64 784 goes
    // in as text.
    for (const QVariant& part : caption) {
        if (part.userType() == QMetaType::Int)
            info.Append(XLanguageContentType(part.toInt()));
        else
            info.Append(part.toString());
    }
}

} // namespace qav::core
