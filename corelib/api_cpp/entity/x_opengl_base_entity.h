// Base of every entity of a window type that the OpenGL views draw: placement, copies, visibility.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_catch_data.h"
#include "api_cpp/other/x_coordinate_axis.h"
#include "api_cpp/other/x_operation_point.h"
#include "api_cpp/other/x_rotation_order.h"
#include <QList>
#include <QMatrix4x4>
#include <QVector2D>
#include <QVector3D>
#include <QVector>
#include <limits>

namespace qav::ui::custom {
class XOpenglParam;
class XOpenglVerticesItem;
class XOpenglTexturesItem;
} // namespace qav::ui::custom

namespace qav::entity::doorwindow {
class XWindowTypeEntity;
} // namespace qav::entity::doorwindow

namespace qav::core {

using qav::ui::custom::XOpenglParam;
using qav::ui::custom::XOpenglTexturesItem;
using qav::ui::custom::XOpenglVerticesItem;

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
    // Copies every column and the owning window type; no change is recorded. The to-eye length and
    // the basic point start afresh.
    XOpenglBaseEntity(const XOpenglBaseEntity& other);
    ~XOpenglBaseEntity() override;

    XOpenglBaseEntity* Clone() override;
    void GetEntityProperty(QVector<XEntityProperty>& rows) override;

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
    QVector2D GetBasePoint2D() const { return QVector2D(float(x_), float(y_)); }
    void SetBasePoint(const QVector3D& point);
    // (angle_x, angle_y, angle_z) in degrees; the setter goes through SetAngleX, SetAngleY and SetAngleZ.
    QVector3D GetBaseAngle() const;
    void SetBaseAngle(const QVector3D& angles);

    // The placement: translation to the base point, then the rotations in the order of angle_order.
    void GetMatrix(QMatrix4x4& matrix) const;
    // Maps local coordinates to world coordinates with the placement matrix (built once per call).
    QVector3D GetCoordTransform(const QVector2D& point) const;
    void GetCoordTransform(QVector3D& point) const;
    void GetCoordTransform(QList<QVector3D>& points) const;
    void GetCoordTransform(QVector<QVector3D>& points) const;
    // Appends the placed points to `out`, which keeps what it held.
    void GetCoordTransform(const QList<QVector2D>& points, QList<QVector3D>& out) const;
    void GetCoordTransform(const QVector<QVector2D>& points, QVector<QVector3D>& out) const;
    void GetCoordTransform(XOpenglVerticesItem* item) const;
    void GetCoordTransform(XOpenglTexturesItem* item) const;
    void GetCoordTransform(QVector<XOpenglVerticesItem*>& items) const;
    void GetCoordTransform(QVector<XOpenglTexturesItem*>& items) const;

    // The window type whose model holds this entity (not owned; null until adopted).
    qav::entity::doorwindow::XWindowTypeEntity* GetWindowTypeEntity() const { return windowType_; }
    void SetWindowTypeEntity(qav::entity::doorwindow::XWindowTypeEntity* windowType) { windowType_ = windowType; }
    // Depth under the cursor, written by the views' pick query; no notification.
    double GetToEyeLength() const { return toEyeLength_; }
    void SetToEyeLength(double value) { toEyeLength_ = value; }
    const QVector3D& GetBasicPoint() const { return basicPoint_; }
    void SetBasicPoint(const QVector3D& point) { basicPoint_ = point; }

    // ---- what the views call: drawing, handles, snapping, bounds, moving (all overridable)
    // Appends the entity's items in world coordinates (owned by the caller); false with a message on failure.
    virtual bool GetOpenglVerticesAndTexturesList(XOpenglParam* param, QVector<XOpenglVerticesItem*>& vertices,
                                                  QVector<XOpenglTexturesItem*>& textures, XInfo& info);
    virtual void GetOpenglVerticesOperationPointList(XOpenglParam* param, QVector<XOperationPoint>& points);
    virtual void OperationPointEdit(XOpenglParam* param, const QList<int>& indexes, const QVector3D& from,
                                    const QVector3D& to);
    virtual void OperationPointDel(const QList<int>& indexes);
    virtual bool GetOpenglVerticesItemCatchList(XOpenglParam* param, QVector<XOpenglVerticesItem*>& items,
                                                XInfo& info);
    virtual bool GetOpenglMinAndMax(XOpenglParam* param, QVector3D& min, QVector3D& max, XInfo& info);
    virtual bool ContainsSubById(XOpenglBaseEntity* entity) const;
    virtual bool GetCatchData(XOpenglParam* param, XCatchData* data);
    virtual void Move(double dx, double dy, double dz);
    virtual void MoveTo(XCoordinateAxis axis, double a, double b, double c);
    virtual bool IsSubAnddoubleValByName(const QString& name, double& value) const;
    virtual void Rotate(const QVector3D& centre, const QString& axis, double degrees);
    virtual bool GetStretchingVerticesItem(XOpenglParam* param, QVector<XOpenglVerticesItem*>& items, XInfo& info);
    virtual QList<QString> GetPropertyNameByPoint(const QVector3D& point);
    virtual void SubSort();

    static constexpr double INITIAL_TO_EYE_LENGTH = double(std::numeric_limits<float>::max());
    static constexpr double FLOAT_LIMIT = double(std::numeric_limits<float>::max());

protected:
    // Appends, for copies 1 .. amound - 1, copies of the local items shifted along the offset
    // direction; stencil items are re-attached to the copy of their parent made in the same round.
    void GetOffsetVerticesAndTexturesList(const QVector<XOpenglVerticesItem*>& vertices,
                                          QVector<XOpenglVerticesItem*>& vertexCopies,
                                          const QVector<XOpenglTexturesItem*>& textures,
                                          QVector<XOpenglTexturesItem*>& textureCopies) const;
    // The drawing contract's first steps: false when the entity is hidden and the view does not
    // draw hidden entities; otherwise the colour and line width to draw with.
    bool GetDrawStyle(const XOpenglParam* param, QColor& color, float& lineWidth) const;
    // Adds the offset copies to the local items, places all of them and hands them to the caller.
    void AppendPlacedItems(QVector<XOpenglVerticesItem*>& local, QVector<XOpenglVerticesItem*>& out) const;
    // The row of the sheet with the float limits, editable, help 9 and the property name.
    static XEntityProperty FloatRow(const QVector<QVariant>& caption, const QString& name, const QVariant& value,
                                    bool readOnly = false);
    // Sets angle_y and angle_z so that the local x axis, `length` long, runs from `start` to `end`
    // under the entity's rotation order and its angle_x, which stays.
    void TurnLocalXTowards(const QVector3D& start, const QVector3D& end, double length);
    // A square of half size h around p in the XY plane, for snap markers. Caller owns it.
    static XOpenglVerticesItem* GetMarkerSquare(const QVector3D& p, int h, const QColor& color);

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
    qav::entity::doorwindow::XWindowTypeEntity* windowType_ = nullptr; // not owned
    double toEyeLength_ = INITIAL_TO_EYE_LENGTH;
    QVector3D basicPoint_;
};

} // namespace qav::core
