// The bend of a window type: where and how far its line and slab materials are bent.
#pragma once
#include "api_cpp/entity/x_opengl_base_entity.h"

namespace qav::entity::doorwindow {

// Where a bend starts along a material: 0 from the middle to both sides, 1 at the start angle,
// 2 at the end angle, 3 closed (not bent), 4 at the nearest position.
enum XCurveStartPositionType : qint32 {
    XCSPT_MIDDLE = 0,
    XCSPT_START = 1,
    XCSPT_END = 2,
    XCSPT_CLOSE = 3,
    XCSPT_NEAREST = 4
};

// A bend axis from B (the base point) to E, a bend start point V (the direction in which the bend
// starts, seen from B) and the bend angle; the placement rotations are not used. `entityids` lists
// the materials it bends ("all" for every material of its window type).
class QAV_CORE_API XCurveEntity : public qav::core::XOpenglBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties",
                "createtime,angle_order,angle_x,angle_y,angle_z,amound,is_opengl_show,offset,offset_angle_order,"
                "offset_angle_x,offset_angle_y,offset_angle_z,is_global,length")
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_CLASSINFO("FreeProperties", "polyline_id")
    Q_PROPERTY(double ex READ GetEx WRITE SetEx)
    Q_PROPERTY(double ey READ GetEy WRITE SetEy)
    Q_PROPERTY(double ez READ GetEz WRITE SetEz)
    Q_PROPERTY(double vx READ GetVx WRITE SetVx)
    Q_PROPERTY(double vy READ GetVy WRITE SetVy)
    Q_PROPERTY(double vz READ GetVz WRITE SetVz)
    Q_PROPERTY(double angle READ GetAngle WRITE SetAngle)
    Q_PROPERTY(QString entityids READ GetEntityids WRITE SetEntityids)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)
    Q_PROPERTY(int start_position_type READ GetStartPositionType WRITE SetStartPositionType)
    Q_PROPERTY(QString polyline_id READ GetPolylineId WRITE SetPolylineId)
    Q_PROPERTY(bool is_global READ GetIsGlobal WRITE SetIsGlobal)
    Q_PROPERTY(double length READ GetLength WRITE SetLength)

public:
    XCurveEntity();
    explicit XCurveEntity(const QString& windowTypeId);
    XCurveEntity(const QString& windowTypeId, const QVector3D& basePoint, const QVector3D& endPoint);
    XCurveEntity(const XCurveEntity& other);
    ~XCurveEntity() override;

    XCurveEntity* Clone() override;

    Q_INVOKABLE double GetEx() const { return ex_; }
    Q_INVOKABLE XCurveEntity& SetEx(double value);
    Q_INVOKABLE double GetEy() const { return ey_; }
    Q_INVOKABLE XCurveEntity& SetEy(double value);
    Q_INVOKABLE double GetEz() const { return ez_; }
    Q_INVOKABLE XCurveEntity& SetEz(double value);
    Q_INVOKABLE double GetVx() const { return vx_; }
    Q_INVOKABLE XCurveEntity& SetVx(double value);
    Q_INVOKABLE double GetVy() const { return vy_; }
    Q_INVOKABLE XCurveEntity& SetVy(double value);
    Q_INVOKABLE double GetVz() const { return vz_; }
    Q_INVOKABLE XCurveEntity& SetVz(double value);
    Q_INVOKABLE double GetAngle() const { return angle_; }
    Q_INVOKABLE XCurveEntity& SetAngle(double value);
    Q_INVOKABLE const QString& GetEntityids() const { return entityids_; }
    Q_INVOKABLE XCurveEntity& SetEntityids(const QString& value);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XCurveEntity& SetSort(int value);
    Q_INVOKABLE int GetStartPositionType() const { return startPositionType_; }
    Q_INVOKABLE XCurveEntity& SetStartPositionType(int value);
    Q_INVOKABLE const QString& GetPolylineId() const { return polylineId_; }
    Q_INVOKABLE XCurveEntity& SetPolylineId(const QString& value);
    Q_INVOKABLE bool GetIsGlobal() const;
    Q_INVOKABLE XCurveEntity& SetIsGlobal(bool global);
    Q_INVOKABLE double GetLength() const;
    // Moves E along B -> E to the distance |length| from B.
    Q_INVOKABLE XCurveEntity& SetLength(double length);

    XCurveStartPositionType GetStartPositionTypeToEnum() const { return XCurveStartPositionType(startPositionType_); }
    void SetStartPositionTypeToEnum(XCurveStartPositionType type) { SetStartPositionType(int(type)); }

    QVector3D GetEndPoint() const;
    void SetEndPoint(const QVector3D& point);
    QVector3D GetVPoint() const;
    void SetVPoint(const QVector3D& point);
    // S: the point 2000 from B toward V, and S turned about the bend axis by half and the whole angle.
    QVector3D GetBsvPoint() const;
    QVector3D GetMsvPoint() const;
    QVector3D GetEsvPoint() const;
    // c - a + b: the fourth corner of the parallelogram a, b, c.
    QVector3D GetEsvPoint(const QVector3D& a, const QVector3D& b, const QVector3D& c) const;
    // V turned about the bend axis by the angle: the end of the bend direction.
    QVector3D GetEVPoint() const;

    // Appends a material id (an empty id changes nothing; an id already listed is listed again).
    void AppendEntityId(const QString& id);

    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    // Writes the row by the entity's state; false with the database's message when it fails.
    bool Save(qav::core::XInfo& info) override;
    // "x", "y", "z" move the whole curve; "add" names a line or slab material of the window type.
    bool SetPropertyVal(const QString& name, const QVariant& value, qav::core::XInfo& info) override;
    bool GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                          QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                          QVector<qav::core::XOpenglTexturesItem*>& textures,
                                          qav::core::XInfo& info) override;
    void GetOpenglVerticesOperationPointList(qav::core::XOpenglParam* param,
                                             QVector<qav::core::XOperationPoint>& points) override;
    void OperationPointEdit(qav::core::XOpenglParam* param, const QList<int>& indexes, const QVector3D& from,
                            const QVector3D& to) override;
    bool GetOpenglMinAndMax(qav::core::XOpenglParam* param, QVector3D& min, QVector3D& max,
                            qav::core::XInfo& info) override;
    // B, E and V move and turn together, so a moved or turned bend keeps its axis.
    void Move(double dx, double dy, double dz) override;
    void Rotate(const QVector3D& centre, const QString& axis, double degrees) override;

private:
    // R(degrees): the turn about the bend axis through B; the identity when E equals B.
    QMatrix4x4 GetBendTurn(double degrees) const;
    void MoveEndAndV(const QVector3D& d);

    double ex_ = 0.0;
    double ey_ = 0.0;
    double ez_ = 0.0;
    double vx_ = 0.0;
    double vy_ = 0.0;
    double vz_ = 1.0;
    double angle_ = 45.0;
    QString entityids_;
    int sort_ = 0;
    int startPositionType_ = XCSPT_MIDDLE;
    QString polylineId_;
};

} // namespace qav::entity::doorwindow
