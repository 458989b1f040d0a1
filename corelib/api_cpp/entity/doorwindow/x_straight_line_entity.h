// A straight line segment of a window type's drawing.
#pragma once
#include "api_cpp/entity/x_opengl_base_entity.h"

namespace qav::entity::doorwindow {

// Stored as its start (the base point), a length and the placement angles: the segment is the local
// x axis from 0 to the length. The end point is derived from them and can be written.
class QAV_CORE_API XStraightLineEntity : public qav::core::XOpenglBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,x1,y1,z1")
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_PROPERTY(double length READ GetLength WRITE SetLength)
    Q_PROPERTY(double x1 READ GetX1 WRITE SetX1)
    Q_PROPERTY(double y1 READ GetY1 WRITE SetY1)
    Q_PROPERTY(double z1 READ GetZ1 WRITE SetZ1)

public:
    XStraightLineEntity();
    XStraightLineEntity(const QString& windowTypeId, const QVector3D& start, const QVector3D& end);
    XStraightLineEntity(const XStraightLineEntity& other);
    ~XStraightLineEntity() override;

    XStraightLineEntity* Clone() override;

    Q_INVOKABLE double GetLength() const { return length_; }
    Q_INVOKABLE XStraightLineEntity& SetLength(double value);
    Q_INVOKABLE double GetX1() const { return GetEndPoint().x(); }
    Q_INVOKABLE void SetX1(double value);
    Q_INVOKABLE double GetY1() const { return GetEndPoint().y(); }
    Q_INVOKABLE void SetY1(double value);
    Q_INVOKABLE double GetZ1() const { return GetEndPoint().z(); }
    Q_INVOKABLE void SetZ1(double value);

    // The local point (length, 0, 0) placed in the world.
    QVector3D GetEndPoint() const;
    // Sets the length and the angles so that the line runs from its base point to `end`; the rotation
    // order is kept.
    void SetEndPoint(const QVector3D& end);

    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    // Writes the row by the entity's state; false with the database's message when it fails.
    bool Save(qav::core::XInfo& info) override;
    bool GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                          QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                          QVector<qav::core::XOpenglTexturesItem*>& textures,
                                          qav::core::XInfo& info) override;
    void GetOpenglVerticesOperationPointList(qav::core::XOpenglParam* param,
                                             QVector<qav::core::XOperationPoint>& points) override;
    void OperationPointEdit(qav::core::XOpenglParam* param, const QList<int>& indexes, const QVector3D& from,
                            const QVector3D& to) override;
    bool GetOpenglVerticesItemCatchList(qav::core::XOpenglParam* param,
                                        QVector<qav::core::XOpenglVerticesItem*>& items,
                                        qav::core::XInfo& info) override;
    bool GetOpenglMinAndMax(qav::core::XOpenglParam* param, QVector3D& min, QVector3D& max,
                            qav::core::XInfo& info) override;
    bool GetCatchData(qav::core::XOpenglParam* param, qav::core::XCatchData* data) override;

private:
    double length_ = 0.0;
};

} // namespace qav::entity::doorwindow
