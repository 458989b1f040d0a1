// One vertex of a profile section outline.
#pragma once
#include "api_cpp/entity/x_opengl_base_entity.h"
#include <QVector2D>

namespace qav::entity::material {

// Position (the inherited x and y), the bulge of the edge to the next vertex (DXF meaning,
// clamped to -1..1) and the place in the outline. Saved by its polyline.
class QAV_CORE_API XSectionPolylinePointEntity : public qav::core::XOpenglBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name,window_type_id,z,angle_order,angle_x,angle_y,angle_z,"
                                        "amound,is_opengl_show,offset,offset_angle_order,offset_angle_x,"
                                        "offset_angle_y,offset_angle_z")
    Q_CLASSINFO("OwnerProperties", "polyline_id:XSectionPolylineEntity")
    Q_PROPERTY(QString polyline_id READ GetPolylineId WRITE SetPolylineId)
    Q_PROPERTY(double bulge READ GetBulge WRITE SetBulge)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)

public:
    XSectionPolylinePointEntity();
    explicit XSectionPolylinePointEntity(const QString& polylineId);
    XSectionPolylinePointEntity(const QString& polylineId, double x, double y, double bulge);
    XSectionPolylinePointEntity(const QVector2D& position, double bulge);
    XSectionPolylinePointEntity(const XSectionPolylinePointEntity& other);
    XSectionPolylinePointEntity* Clone() override { return new XSectionPolylinePointEntity(*this); }

    Q_INVOKABLE const QString& GetPolylineId() const { return polylineId_; }
    Q_INVOKABLE XSectionPolylinePointEntity& SetPolylineId(const QString& value);
    Q_INVOKABLE double GetBulge() const { return bulge_; }
    Q_INVOKABLE XSectionPolylinePointEntity& SetBulge(double value);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XSectionPolylinePointEntity& SetSort(int value);

    // |bulge| >= 0.01: the edge to the next point is an arc.
    bool GetIsArc() const;
    // The signed sagitta of the edge to `next`: chord × 0.5 × bulge.
    double GetArchHeight(const XSectionPolylinePointEntity* next) const;
    double GetR(const XSectionPolylinePointEntity* next) const;
    QVector2D GetCenter(const XSectionPolylinePointEntity* next) const;
    double GetToNextLength(const XSectionPolylinePointEntity* next) const;

private:
    QString polylineId_ = qav::core::NULL_STRING;
    double bulge_ = 0.0;
    int sort_ = 0;
};

} // namespace qav::entity::material
