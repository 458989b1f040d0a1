// A hardware part (fitting) placed in a window type.
#pragma once
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include <QColor>

namespace qav::entity::doorwindow {

// A counted material drawn from the OBJ model of its material (or material type) scaled to its
// shown size, or as a box of that size. The symmetry flags tell the listing whether the part
// differs between the left-hand and the right-hand window and which one this placement is.
class QAV_CORE_API XPartsMaterialEntity : public qav::core::XOpenglMaterialBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_CLASSINFO("FreeProperties", "material_type_id,polyline_id,semi_finished_id")
    Q_PROPERTY(bool is_symmetric READ GetIsSymmetric WRITE SetIsSymmetric)
    Q_PROPERTY(bool is_symmetric_left_or_right READ GetIsSymmetricLeftOrRight WRITE SetIsSymmetricLeftOrRight)

public:
    XPartsMaterialEntity();
    XPartsMaterialEntity(const QString& windowTypeId, const QString& materialTypeId, const QString& name);
    XPartsMaterialEntity(const XPartsMaterialEntity& other);
    ~XPartsMaterialEntity() override;

    XPartsMaterialEntity* Clone() override;

    Q_INVOKABLE bool GetIsSymmetric() const { return isSymmetric_; }
    Q_INVOKABLE XPartsMaterialEntity& SetIsSymmetric(bool bIsSymmetric);
    Q_INVOKABLE bool GetIsSymmetricLeftOrRight() const { return isSymmetricLeftOrRight_; }
    Q_INVOKABLE XPartsMaterialEntity& SetIsSymmetricLeftOrRight(bool bIsSymmetricLeftOrRight);

    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    // Writes the row through the parts service; false with the store's message when it refuses.
    bool Save(qav::core::XInfo& info) override;
    bool GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                          QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                          QVector<qav::core::XOpenglTexturesItem*>& textures,
                                          qav::core::XInfo& info) override;
    void GetOpenglVerticesOperationPointList(qav::core::XOpenglParam* param,
                                             QVector<qav::core::XOperationPoint>& points) override;
    void OperationPointEdit(qav::core::XOpenglParam* param, const QList<int>& indexes, const QVector3D& from,
                            const QVector3D& to) override;

private:
    // The box in local coordinates: top face at z = 0, bottom face at z = `depth`.
    void GetOVIByParts(qav::core::XOpenglParam* param, QVector<qav::core::XOpenglVerticesItem*>& items,
                       const QColor& faceColor, const QColor& edgeColor, double lineWidth, double length,
                       double width, double depth);
    // The model text of the part's material, else of its material type; `fromMaterial` tells which.
    QString GetModelText(bool& fromMaterial, QString& owner) const;
    bool GetOVIByModel(qav::core::XOpenglParam* param, const QString& text, bool fromMaterial, const QString& owner,
                       const QColor& faceColor, const QColor& edgeColor,
                       QVector<qav::core::XOpenglVerticesItem*>& items, qav::core::XInfo& info);

    bool isSymmetric_ = false;
    bool isSymmetricLeftOrRight_ = false;
};

} // namespace qav::entity::doorwindow
