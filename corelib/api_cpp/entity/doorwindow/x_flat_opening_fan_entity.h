// A flat opening sash (casement or hopper leaf) with its opening directions.
#pragma once
#include "api_cpp/entity/x_opengl_quadrilateral_base_entity.h"

namespace qav::entity::doorwindow {

// The quadrilateral base plus the opening directions as bits (1, 2, 4, 8 inward left, right, top,
// bottom; 16, 32, 64, 128 the same outward). Draws the opening marks instead of its outline: solid
// for inward, dashed for outward opening, meeting at the hinge side.
class QAV_CORE_API XFlatOpeningFanEntity : public qav::core::XOpenglQuadrilateralBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime")
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_PROPERTY(int direction READ GetDirection WRITE SetDirection)

public:
    XFlatOpeningFanEntity();
    XFlatOpeningFanEntity(const QString& windowTypeId, double x, double y, double z, double w, double h,
                          int direction);
    XFlatOpeningFanEntity(const XFlatOpeningFanEntity& other);
    ~XFlatOpeningFanEntity() override;

    XFlatOpeningFanEntity* Clone() override;

    Q_INVOKABLE int GetDirection() const { return direction_; }
    // Clamps to 0..255 and records the change.
    Q_INVOKABLE void SetDirection(int value);
    // Set or clear bits silently (no clamping, no change record).
    void AddDirection(int bits) { direction_ |= bits; }
    void RemoveDirection(int bits) { direction_ &= ~bits; }

    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    // Writes the row by the entity's state; false with the database's message when it fails.
    bool Save(qav::core::XInfo& info) override;
    bool SetPropertyVal(const QString& name, const QVariant& value, qav::core::XInfo& info) override;
    bool GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                          QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                          QVector<qav::core::XOpenglTexturesItem*>& textures,
                                          qav::core::XInfo& info) override;
    bool GetCatchData(qav::core::XOpenglParam* param, qav::core::XCatchData* data) override;

private:
    void AppendOpeningMarks(qav::core::XOpenglVerticesItem* item) const;

    int direction_ = 0;
};

} // namespace qav::entity::doorwindow
