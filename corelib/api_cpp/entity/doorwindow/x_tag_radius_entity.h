// The radius or diameter dimension of a circular arc.
#pragma once
#include "api_cpp/entity/x_opengl_base_entity.h"

namespace qav::entity::doorwindow {

// 0 radius ("R" and r), 1 diameter ("Φ" and 2r); other values show as a radius.
enum XTagRadiusType { XTRT_RADIUS = 0, XTRT_DIAMETER = 1 };

// A leader from the centre (the base point) of length r at angle_t, labelled at its end.
class QAV_CORE_API XTagRadiusEntity : public qav::core::XOpenglBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime")
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_PROPERTY(int type READ GetType WRITE SetType)
    Q_PROPERTY(double r READ GetR WRITE SetR)
    Q_PROPERTY(double angle_t READ GetAngleT WRITE SetAngleT)

public:
    XTagRadiusEntity();
    XTagRadiusEntity(const QString& windowTypeId, XTagRadiusType type);
    XTagRadiusEntity(const XTagRadiusEntity& other);
    ~XTagRadiusEntity() override;

    XTagRadiusEntity* Clone() override;

    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE void SetType(int value);
    Q_INVOKABLE double GetR() const { return r_; }
    Q_INVOKABLE void SetR(double value);
    Q_INVOKABLE double GetAngleT() const { return angleT_; }
    Q_INVOKABLE void SetAngleT(double value);
    void SetToType(XTagRadiusType type) { SetType(int(type)); }

    // "R500" or "Φ1000" with the given decimals.
    QString GetLabel(int decimals) const;
    // The leader's end in local coordinates.
    QVector3D GetLocalEnd() const;

    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    bool Save(qav::core::XInfo& info) override;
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

private:
    int type_ = 0;
    double r_ = 0.0;
    double angleT_ = 0.0;
};

} // namespace qav::entity::doorwindow
