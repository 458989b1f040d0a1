// A straight line segment of a window type's drawing.
#pragma once
#include "api_cpp/entity/x_opengl_base_entity.h"

namespace qav::entity::doorwindow {

// Stored as its start (the base point), a length and the placement angles: the segment is the local
// x axis from 0 to the length. The end point is derived from them and can be written.
class QAV_CORE_API XStraightLineEntity : public qav::core::XOpenglBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime")
    Q_PROPERTY(double length READ GetLength WRITE SetLength)

public:
    XStraightLineEntity();
    XStraightLineEntity(const XStraightLineEntity& other);
    ~XStraightLineEntity() override;

    XStraightLineEntity* Clone() override;

    Q_INVOKABLE double GetLength() const { return length_; }
    Q_INVOKABLE XStraightLineEntity& SetLength(double value);

    // The local point (length, 0, 0) placed in the world.
    QVector3D GetEndPoint() const;
    // Sets the length and the angles so that the line runs from its base point to `end`; the rotation
    // order is kept.
    void SetEndPoint(const QVector3D& end);

private:
    double length_ = 0.0;
};

} // namespace qav::entity::doorwindow
