// One vertex of a window outline or of a region cut out of it.
#pragma once
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/other/x_polyline_point_type.h"

namespace qav::entity::doorwindow {

class XPolylineEntity;

// A point of a polyline; a non-zero arch height `ah` makes the segment to the next point an arc
// (positive: bulging to the right of the direction of travel). Region points also carry the marks
// the frame, post and region construction writes: frame or post, which one, side, offsets, parameters.
class QAV_CORE_API XPolylinePointEntity : public qav::core::XOpenglBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_CLASSINFO("FreeProperties", "polyline_id")
    Q_PROPERTY(QString polyline_id READ GetPolylineId WRITE SetPolylineId)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)
    Q_PROPERTY(int type READ GetType WRITE SetType)
    Q_PROPERTY(double ah READ GetArchHeight WRITE SetArchHeight)

public:
    XPolylinePointEntity();
    XPolylinePointEntity(const QString& windowTypeId, const QString& polylineId, const QVector3D& point, int sort);
    XPolylinePointEntity(const QString& windowTypeId, const QString& polylineId, int sort);
    explicit XPolylinePointEntity(const QVector2D& point);
    XPolylinePointEntity(double x, double y);
    // Keeps the marks and references; the auxiliary offset and the frame parameters start empty.
    XPolylinePointEntity(const XPolylinePointEntity& other);
    ~XPolylinePointEntity() override;

    XPolylinePointEntity* Clone() override;
    // Writes the row by the entity's state; false with the database's message when it fails.
    bool Save(qav::core::XInfo& info) override;
    using XBaseEntity::ToString;
    // "[p<sort>:x=<x>,y=<y>,ah=<ah>]" with two decimals, trailing zeros dropped.
    virtual QString ToString();

    Q_INVOKABLE const QString& GetPolylineId() const { return polylineId_; }
    Q_INVOKABLE XPolylinePointEntity& SetPolylineId(const QString& value);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XPolylinePointEntity& SetSort(int value);
    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE XPolylinePointEntity& SetType(int value);
    Q_INVOKABLE double GetArchHeight() const { return ah_; }
    Q_INVOKABLE XPolylinePointEntity& SetArchHeight(double value);
    qav::core::XPolylinePointType GetTypeToEnum() const { return qav::core::XPolylinePointType(type_); }
    void SetTypeToEnum(qav::core::XPolylinePointType value) { SetType(int(value)); }

    QVector2D GetBasePoint2D() const { return QVector2D(float(GetX()), float(GetY())); }

    // ---- arc geometry of the segment to `next` (0 or (0, 0) when straight or without `next`)
    bool GetIsArc() const;
    double GetR(const XPolylinePointEntity* next) const;
    // The centre left of this -> next when `side` and ah >= 0; `r` receives the radius.
    QVector2D GetCenter(const XPolylinePointEntity* next, bool side, double& r) const;
    QVector2D GetCenter(const XPolylinePointEntity* next) const;
    // Angle between the chord and the arc's tangent at this point, degrees.
    double GetCTAngle(const XPolylinePointEntity* next) const;
    double GetToNextLength(const XPolylinePointEntity* next) const;

    // ---- references and marks (not stored)
    XPolylineEntity* GetPolyline() const { return polyline_; }
    void SetPolyline(XPolylineEntity* polyline) { polyline_ = polyline; }
    XPolylinePointEntity* GetSourcePoint() const { return sourcePoint_; }
    void SetSourcePoint(XPolylinePointEntity* point) { sourcePoint_ = point; }
    qav::core::XOpenglBaseEntity* GetParam() const { return param_; }
    void SetParam(qav::core::XOpenglBaseEntity* param) { param_ = param; }
    bool GetFrameOrPost() const { return frameOrPost_; }
    XPolylinePointEntity& SetFrameOrPost(bool value) { frameOrPost_ = value; return *this; }
    int GetFrameOrPostIndex() const { return frameOrPostIndex_; }
    XPolylinePointEntity& SetFrameOrPostIndex(int value) { frameOrPostIndex_ = value; return *this; }
    bool GetPostLeftOrRight() const { return postLeftOrRight_; }
    XPolylinePointEntity& SetPostLeftOrRight(bool value) { postLeftOrRight_ = value; return *this; }
    bool GetSmallFrame() const { return smallFrame_; }
    XPolylinePointEntity& SetSmallFrame(bool value) { smallFrame_ = value; return *this; }
    double GetAuxiliaryOffset() const { return auxiliaryOffset_; }
    XPolylinePointEntity& SetAuxiliaryOffset(double value) { auxiliaryOffset_ = value; return *this; }
    QVector<QVariant>& GetFrameParamVector() { return frameParams_; }

private:
    QString polylineId_;
    int sort_ = 0;
    int type_ = 0;
    double ah_ = 0.0;
    XPolylineEntity* polyline_ = nullptr;                 // not owned
    XPolylinePointEntity* sourcePoint_ = nullptr;         // not owned
    qav::core::XOpenglBaseEntity* param_ = nullptr;       // not owned
    bool frameOrPost_ = true;
    int frameOrPostIndex_ = -1;
    bool postLeftOrRight_ = true;
    bool smallFrame_ = false;
    double auxiliaryOffset_ = 0.0;
    QVector<QVariant> frameParams_;
};

} // namespace qav::entity::doorwindow
