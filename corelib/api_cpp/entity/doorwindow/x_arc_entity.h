// A circular arc of a window type's drawing, stored as chord length and arch height.
#pragma once
#include "api_cpp/entity/x_opengl_base_entity.h"

namespace qav::entity::doorwindow {

// The base point is the start, the placement turns the chord (the local x axis from 0 to `cl`).
// The signed arch height `ah` bulges towards local -y when positive; |ah| never exceeds cl / 2.
// Everything else (end, middle, centre, radius, angles, lengths, areas) is derived on each call.
class QAV_CORE_API XArcEntity : public qav::core::XOpenglBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties",
                "createtime,cx,cy,cz,ex,ey,ez,r,diameter,cta,vta,ox,oy,oz,al,a,area,arcuate_area")
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_PROPERTY(double cl READ GetChordLength WRITE SetChordLength)
    Q_PROPERTY(double ah READ GetArchHeight WRITE SetArchHeight)
    Q_PROPERTY(double cx READ GetCx)
    Q_PROPERTY(double cy READ GetCy)
    Q_PROPERTY(double cz READ GetCz)
    Q_PROPERTY(double ex READ GetEx)
    Q_PROPERTY(double ey READ GetEy)
    Q_PROPERTY(double ez READ GetEz)
    Q_PROPERTY(double r READ GetR WRITE SetR)
    Q_PROPERTY(double diameter READ GetDiameter WRITE SetDiameter)
    Q_PROPERTY(double cta READ GetCTAngle)
    Q_PROPERTY(double vta READ GetVTAngle)
    Q_PROPERTY(double ox READ GetOx WRITE SetOx)
    Q_PROPERTY(double oy READ GetOy WRITE SetOy)
    Q_PROPERTY(double oz READ GetOz WRITE SetOz)
    Q_PROPERTY(double al READ GetArcLength)
    Q_PROPERTY(double a READ GetCenterAngle WRITE SetCenterAngle)
    Q_PROPERTY(double area READ GetArea)
    Q_PROPERTY(double arcuate_area READ GetArcuateArea)

public:
    XArcEntity();
    explicit XArcEntity(const QString& windowTypeId);
    XArcEntity(const QString& windowTypeId, const QVector3D& start, const QVector3D& end, double archHeight);
    // The short arc of the circle (centre, radius) between two polar angles (degrees, about Z).
    XArcEntity(const QString& windowTypeId, double cx, double cy, double cz, double radius, double startAngle,
               double endAngle);
    XArcEntity(const XArcEntity& other);
    ~XArcEntity() override;

    XArcEntity* Clone() override;

    Q_INVOKABLE double GetChordLength() const { return cl_; }
    // Stores the magnitude; a too high arch height is lowered to half the new chord.
    Q_INVOKABLE XArcEntity& SetChordLength(double value);
    Q_INVOKABLE double GetArchHeight() const { return ah_; }
    // Clamped to +-cl / 2.
    Q_INVOKABLE XArcEntity& SetArchHeight(double value);
    Q_INVOKABLE double GetDiameter() const { return 2.0 * GetR(); }
    Q_INVOKABLE void SetDiameter(double value) { SetR(value / 2.0); }

    double GetR() const;
    // Keeps the chord and the side; a radius below half the chord gives a half circle.
    XArcEntity& SetR(double value);
    double GetCx() const { return GetMiddle().x(); }
    double GetCy() const { return GetMiddle().y(); }
    double GetCz() const { return GetMiddle().z(); }
    double GetEx() const { return GetEndPoint().x(); }
    double GetEy() const { return GetEndPoint().y(); }
    double GetEz() const { return GetEndPoint().z(); }
    double GetOx() const { return GetCenter().x(); }
    double GetOy() const { return GetCenter().y(); }
    double GetOz() const { return GetCenter().z(); }
    // Move the whole arc along one world axis so that its centre gets that coordinate.
    XArcEntity& SetOx(double value);
    XArcEntity& SetOy(double value);
    XArcEntity& SetOz(double value);
    double GetCTAngle() const;
    double GetVTAngle() const;
    double GetArcLength() const;
    double GetCenterAngle() const;
    // Keeps the radius; the arc becomes the short arc of that centre angle, bulging to local -y.
    void SetCenterAngle(double degrees);
    double GetArea() const;
    double GetArcuateArea() const;

    QVector3D GetEndPoint() const;
    QVector3D GetMiddle() const;
    QVector3D GetChordMiddle() const;
    // (0, 0, 0), unplaced, when the arc has no radius.
    QVector3D GetCenter() const;
    // Chord length and placement angles so that the chord runs from the start to `end`; the angles
    // fit the entity's rotation order, which stays, as does angle_x.
    XArcEntity& SetEndPoint(const QVector3D& end);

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
    QList<QString> GetPropertyNameByPoint(const QVector3D& point) override;

private:
    void MoveBy(const QVector3D& d);
    // The snapping points along the placed arc (at least 30); false with the tool's message.
    bool GetSnapPoints(QVector<QVector3D>& points, qav::core::XInfo& info) const;

    double cl_ = 0.0;
    double ah_ = 0.0;
};

} // namespace qav::entity::doorwindow
