// The angle or arc length dimension between two directions from a vertex.
#pragma once
#include "api_cpp/entity/x_opengl_base_entity.h"

namespace qav::entity::doorwindow {

// 0 angle ("∠" and degrees with "°"), 1 arc length ("⌒"); other values show the angle without "°".
enum XTagAngleType { XTAT_ANGLE = 0, XTAT_ARC_LENGTH = 1 };

// Legs from the vertex (the base point) at ba and ea, joined by a dimension arc of radius |o|
// running counter-clockwise from ba to ea; the label stands on the bisector beyond the arc.
class QAV_CORE_API XTagAngleEntity : public qav::core::XOpenglBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime")
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_PROPERTY(double ba READ GetBa WRITE SetBa)
    Q_PROPERTY(double ea READ GetEa WRITE SetEa)
    Q_PROPERTY(int type READ GetType WRITE SetType)
    Q_PROPERTY(double o READ GetO WRITE SetO)

public:
    XTagAngleEntity();
    XTagAngleEntity(const QString& windowTypeId, XTagAngleType type);
    XTagAngleEntity(const XTagAngleEntity& other);
    ~XTagAngleEntity() override;

    XTagAngleEntity* Clone() override;

    Q_INVOKABLE double GetBa() const { return ba_; }
    Q_INVOKABLE XTagAngleEntity& SetBa(double value);
    Q_INVOKABLE double GetEa() const { return ea_; }
    Q_INVOKABLE XTagAngleEntity& SetEa(double value);
    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE XTagAngleEntity& SetType(int value);
    Q_INVOKABLE double GetO() const { return o_; }
    Q_INVOKABLE XTagAngleEntity& SetO(double value);
    void SetToType(XTagAngleType type) { SetType(int(type)); }

    // The counter-clockwise sweep from ba to ea, 0 <= sweep < 360.
    double GetArea() const;
    QString GetLabel(int decimals) const;

    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    bool Save(qav::core::XInfo& info) override;
    bool GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                          QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                          QVector<qav::core::XOpenglTexturesItem*>& textures,
                                          qav::core::XInfo& info) override;
    bool GetOpenglMinAndMax(qav::core::XOpenglParam* param, QVector3D& min, QVector3D& max,
                            qav::core::XInfo& info) override;

private:
    // The local dimension arc from the normalised ba to the normalised ea; false with the tool's
    // message when the radius is 0 or the two directions coincide.
    bool GetArcPoints(int count, QVector<QVector2D>& points, qav::core::XInfo& info) const;
    void AppendArrows(const qav::core::XOpenglParam* param, const QVector<QVector2D>& arc, const QColor& color,
                      QVector<qav::core::XOpenglVerticesItem*>& local, qav::core::XOpenglVerticesItem* lines,
                      qav::core::XInfo& info);
    void AppendLabel(const qav::core::XOpenglParam* param, const QColor& color,
                     QVector<qav::core::XOpenglTexturesItem*>& local);

    double ba_ = 0.0;
    double ea_ = 0.0;
    int type_ = 0;
    double o_ = 100.0;
};

} // namespace qav::entity::doorwindow
