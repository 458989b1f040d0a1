// Base of every entity of a window type that the OpenGL views draw: placement, copies, visibility.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_rotation_order.h"
#include <QMatrix4x4>
#include <QVector3D>

namespace qav::core {

// A record placed in space: a base point, three rotation angles applied in a chosen order, a number
// of offset copies and a visibility flag. Derived classes build their geometry in local coordinates
// and place it in the world with this class's matrix. Every setter reports through PropertyChanged.
class QAV_CORE_API XOpenglBaseEntity : public XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString window_type_id READ GetWindowTypeId WRITE SetWindowTypeId)
    Q_PROPERTY(double x READ GetX WRITE SetX)
    Q_PROPERTY(double y READ GetY WRITE SetY)
    Q_PROPERTY(double z READ GetZ WRITE SetZ)
    // The two rotation orders are doubles to the property system and ints in the entity.
    Q_PROPERTY(double angle_order READ GetAngleOrder WRITE SetAngleOrderByDouble)
    Q_PROPERTY(double angle_x READ GetAngleX WRITE SetAngleX)
    Q_PROPERTY(double angle_y READ GetAngleY WRITE SetAngleY)
    Q_PROPERTY(double angle_z READ GetAngleZ WRITE SetAngleZ)
    Q_PROPERTY(int amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(bool is_opengl_show READ GetIsShow WRITE SetIsShow)
    Q_PROPERTY(double offset READ GetOffset WRITE SetOffset)
    Q_PROPERTY(double offset_angle_order READ GetOffsetAngleOrder WRITE SetOffsetAngleOrderByDouble)
    Q_PROPERTY(double offset_angle_x READ GetOffsetAngleX WRITE SetOffsetAngleX)
    Q_PROPERTY(double offset_angle_y READ GetOffsetAngleY WRITE SetOffsetAngleY)
    Q_PROPERTY(double offset_angle_z READ GetOffsetAngleZ WRITE SetOffsetAngleZ)

public:
    explicit XOpenglBaseEntity(const QString& windowTypeId);
    XOpenglBaseEntity(const QString& windowTypeId, const QString& name);
    // Copies every column; no change is recorded.
    XOpenglBaseEntity(const XOpenglBaseEntity& other);
    ~XOpenglBaseEntity() override;

    XOpenglBaseEntity* Clone() override;

    Q_INVOKABLE const QString& GetWindowTypeId() const { return windowTypeId_; }
    Q_INVOKABLE XOpenglBaseEntity& SetWindowTypeId(const QString& value);
    Q_INVOKABLE double GetX() const { return x_; }
    Q_INVOKABLE XOpenglBaseEntity& SetX(double value);
    Q_INVOKABLE double GetY() const { return y_; }
    Q_INVOKABLE XOpenglBaseEntity& SetY(double value);
    Q_INVOKABLE double GetZ() const { return z_; }
    Q_INVOKABLE XOpenglBaseEntity& SetZ(double value);
    Q_INVOKABLE int GetAngleOrder() const { return angleOrder_; }
    Q_INVOKABLE XOpenglBaseEntity& SetAngleOrder(int value);
    Q_INVOKABLE double GetAngleX() const { return angleX_; }
    Q_INVOKABLE XOpenglBaseEntity& SetAngleX(double value);
    Q_INVOKABLE double GetAngleY() const { return angleY_; }
    Q_INVOKABLE XOpenglBaseEntity& SetAngleY(double value);
    Q_INVOKABLE double GetAngleZ() const { return angleZ_; }
    Q_INVOKABLE XOpenglBaseEntity& SetAngleZ(double value);
    Q_INVOKABLE int GetAmound() const { return amound_; }
    Q_INVOKABLE XOpenglBaseEntity& SetAmound(int value);
    Q_INVOKABLE bool GetIsShow() const { return isOpenglShow_; }
    Q_INVOKABLE XOpenglBaseEntity& SetIsShow(bool value);
    Q_INVOKABLE double GetOffset() const { return offset_; }
    Q_INVOKABLE XOpenglBaseEntity& SetOffset(double value);
    Q_INVOKABLE int GetOffsetAngleOrder() const { return offsetAngleOrder_; }
    Q_INVOKABLE XOpenglBaseEntity& SetOffsetAngleOrder(int value);
    Q_INVOKABLE double GetOffsetAngleX() const { return offsetAngleX_; }
    Q_INVOKABLE XOpenglBaseEntity& SetOffsetAngleX(double value);
    Q_INVOKABLE double GetOffsetAngleY() const { return offsetAngleY_; }
    Q_INVOKABLE XOpenglBaseEntity& SetOffsetAngleY(double value);
    Q_INVOKABLE double GetOffsetAngleZ() const { return offsetAngleZ_; }
    Q_INVOKABLE XOpenglBaseEntity& SetOffsetAngleZ(double value);

    XRotationOrder GetAngleOrderByEnum() const { return XRotationOrder(angleOrder_); }
    void SetAngleOrderByEnum(XRotationOrder order) { SetAngleOrder(int(order)); }
    XRotationOrder GetOffsetAngleOrderByEnum() const { return XRotationOrder(offsetAngleOrder_); }
    void SetOffsetAngleOrderByEnum(XRotationOrder order) { SetOffsetAngleOrder(int(order)); }

    // (x, y, z) in single precision; the setter goes through SetX, SetY and SetZ.
    QVector3D GetBasePoint() const;
    void SetBasePoint(const QVector3D& point);
    // (angle_x, angle_y, angle_z) in degrees; the setter goes through SetAngleX, SetAngleY and SetAngleZ.
    QVector3D GetBaseAngle() const;
    void SetBaseAngle(const QVector3D& angles);

    // The placement: translation to the base point, then the rotations in the order of angle_order.
    void GetMatrix(QMatrix4x4& matrix) const;
    // Maps a point from the entity's local coordinates to world coordinates, in place.
    void GetCoordTransform(QVector3D& point) const;

private:
    void SetAngleOrderByDouble(double value) { SetAngleOrder(int(value)); }
    void SetOffsetAngleOrderByDouble(double value) { SetOffsetAngleOrder(int(value)); }

    QString windowTypeId_;
    double x_ = 0.0;
    double y_ = 0.0;
    double z_ = 0.0;
    int angleOrder_ = 0;
    double angleX_ = 0.0;
    double angleY_ = 0.0;
    double angleZ_ = 0.0;
    int amound_ = 1;
    bool isOpenglShow_ = true;
    double offset_ = 0.0;
    int offsetAngleOrder_ = 0;
    double offsetAngleX_ = 0.0;
    double offsetAngleY_ = 0.0;
    double offsetAngleZ_ = 0.0;
};

} // namespace qav::core
