// A window type nested in a region of another window type.
#pragma once
#include "api_cpp/entity/x_opengl_base_entity.h"

namespace qav::entity::customer {
// Only pointers to these classes are used here, so a declaration is enough and their headers stay
// out of this one.
class XEnterpriseEntity;
class XProjectEntity;
} // namespace qav::entity::customer

namespace qav::entity::doorwindow {

// The full type is needed where the model is cloned or deleted, which is why those bodies live in
// the source files.
class XWindowTypeEntity;

// Places one window type (the nested model, owned here once loaded) inside its owner, with a
// relative rotation; writes to its name reach the nested model's parameters first.
class QAV_CORE_API XSubWindowTypeEntity : public qav::core::XOpenglBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_CLASSINFO("FreeProperties", "sub_window_type_id,polyline_id")
    Q_PROPERTY(QString sub_window_type_id READ GetSubWindowTypeId WRITE SetSubWindowTypeId)
    Q_PROPERTY(bool left_or_right READ GetLeftOrRight WRITE SetLeftOrRight)
    Q_PROPERTY(double r_x READ GetRx WRITE SetRx)
    Q_PROPERTY(double r_y READ GetRy WRITE SetRy)
    Q_PROPERTY(double r_z READ GetRz WRITE SetRz)
    Q_PROPERTY(int r_angle_order READ GetRAngleOrder WRITE SetRAngleOrder)
    Q_PROPERTY(double r_angle_x READ GetRAngleX WRITE SetRAngleX)
    Q_PROPERTY(double r_angle_y READ GetRAngleY WRITE SetRAngleY)
    Q_PROPERTY(double r_angle_z READ GetRAngleZ WRITE SetRAngleZ)
    Q_PROPERTY(QString polyline_id READ GetPolylineId WRITE SetPolylineId)

public:
    XSubWindowTypeEntity();
    XSubWindowTypeEntity(const QString& windowTypeId, const QString& subWindowTypeId);
    // Makes a deep copy: the nested model is cloned as well, so changing a parameter in the copy
    // leaves the source's model untouched.
    XSubWindowTypeEntity(const XSubWindowTypeEntity& other);
    // Defined in the source file because deleting the nested model requires its complete type; an
    // inline body here would see only the forward declaration.
    ~XSubWindowTypeEntity() override;
    // Returns a new object with its own nested model, so the cost grows with the size of that
    // model.
    XSubWindowTypeEntity* Clone() override { return new XSubWindowTypeEntity(*this); }

    Q_INVOKABLE const QString& GetSubWindowTypeId() const { return subWindowTypeId_; }
    Q_INVOKABLE XSubWindowTypeEntity& SetSubWindowTypeId(const QString& value);
    Q_INVOKABLE const QString& GetPolylineId() const { return polylineId_; }
    Q_INVOKABLE XSubWindowTypeEntity& SetPolylineId(const QString& value);
    Q_INVOKABLE bool GetLeftOrRight() const { return leftOrRight_; }
    Q_INVOKABLE XSubWindowTypeEntity& SetLeftOrRight(bool value);
    Q_INVOKABLE double GetRx() const { return rx_; }
    Q_INVOKABLE XSubWindowTypeEntity& SetRx(double value);
    Q_INVOKABLE double GetRy() const { return ry_; }
    Q_INVOKABLE XSubWindowTypeEntity& SetRy(double value);
    Q_INVOKABLE double GetRz() const { return rz_; }
    Q_INVOKABLE XSubWindowTypeEntity& SetRz(double value);
    Q_INVOKABLE int GetRAngleOrder() const { return rAngleOrder_; }
    Q_INVOKABLE XSubWindowTypeEntity& SetRAngleOrder(int value);
    Q_INVOKABLE double GetRAngleX() const { return rAngleX_; }
    Q_INVOKABLE XSubWindowTypeEntity& SetRAngleX(double value);
    Q_INVOKABLE double GetRAngleY() const { return rAngleY_; }
    Q_INVOKABLE XSubWindowTypeEntity& SetRAngleY(double value);
    Q_INVOKABLE double GetRAngleZ() const { return rAngleZ_; }
    Q_INVOKABLE XSubWindowTypeEntity& SetRAngleZ(double value);

    // The nested model: owned; setting one links it back to this entity.
    XWindowTypeEntity* GetSubWindowTypeEntity() const { return model_; }
    // Takes over the pointer, so the model must not be owned or deleted elsewhere. The stored
    // sub_window_type_id is not adjusted to the new model; a caller who changes one has to see to
    // the other.
    void SetSubWindowTypeEntity(XWindowTypeEntity* model);
    bool GetIsSubBeginProperty() const { return isSubBeginProperty_; }
    // Set from outside and cleared by SetPropertyVal once a nested parameter has been written.
    void SetIsSubBeginProperty(bool value) { isSubBeginProperty_ = value; }
    // The left and right counts are working values: they have no property of their own and start
    // at 0 again in a clone.
    int GetCurLeftAmound() const { return curLeftAmound_; }
    void SetCurLeftAmound(int value) { curLeftAmound_ = value; }
    int GetCurRightAmound() const { return curRightAmound_; }
    void SetCurRightAmound(int value) { curRightAmound_ = value; }

    // A plain cast without a range check; the property list offers the values 0 to 5.
    qav::core::XRotationOrder GetRAngleOrderByEnum() const { return qav::core::XRotationOrder(rAngleOrder_); }
    // Stores the enum's number through the ordinary setter, so GetRAngleOrderByEnum returns the
    // same order.
    XSubWindowTypeEntity& SetRAngleOrderByEnum(qav::core::XRotationOrder order) { return SetRAngleOrder(int(order)); }
    // What the owning window type reaches; null without one.
    qav::entity::customer::XProjectEntity* GetParentByProject() const;
    qav::entity::customer::XEnterpriseEntity* GetParentByEnterprise() const;

    // Falls back to the nested model's parameter of that name, answering with its default value,
    // when the entity itself has no such property.
    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    // False with an error in info when a nested parameter is given something that is not a number.
    bool SetPropertyVal(const QString& name, const QVariant& value, qav::core::XInfo& info) override;
    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    // Writes the row (not the nested model); false with the store's message when refused.
    bool Save(qav::core::XInfo& info) override;

    // ---- drawing and bounds of the nested model, placed, mirrored and copied by this entity
    bool GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                          QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                          QVector<qav::core::XOpenglTexturesItem*>& textures,
                                          qav::core::XInfo& info) override;
    // False without a nested model, leaving min and max untouched, whereas drawing treats the same
    // case as success with nothing to add.
    bool GetOpenglMinAndMax(qav::core::XOpenglParam* param, QVector3D& min, QVector3D& max,
                            qav::core::XInfo& info) override;

private:
    // Identifies the nested window type independently of model_, which can still be null while an
    // id is set.
    QString subWindowTypeId_ = qav::core::NULL_STRING;
    // For a symmetric model, drawing passes this on as the model's hand, inverted when the owner
    // is mirrored: true becomes false under a mirrored owner. A model that is not symmetric is
    // always given false.
    bool leftOrRight_ = false;
    double rx_ = 0;
    double ry_ = 0;
    double rz_ = 0;
    // Holds the index into the order names of the property list, so the default 0 means XYZ.
    int rAngleOrder_ = 0;
    double rAngleX_ = 0;
    double rAngleY_ = 0;
    double rAngleZ_ = 0;
    QString polylineId_ = qav::core::NULL_STRING;
    // Stays null until SetSubWindowTypeEntity is called, so each use has to allow for an entity
    // without a model.
    XWindowTypeEntity* model_ = nullptr; // owned
    bool isSubBeginProperty_ = false;
    int curLeftAmound_ = 0;
    int curRightAmound_ = 0;
};

} // namespace qav::entity::doorwindow
