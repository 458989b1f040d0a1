// A line material (profile bar) placed in a window type.
#pragma once
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include <QList>
#include <QVariant>

namespace qav::entity::material {
class XSectionPolylineEntity;
} // namespace qav::entity::material

namespace qav::entity::doorwindow {

class XCurveEntity;

// How a profile bar is cut at its two ends.
enum class XSeriesWindowTypeMaterialType : int
{
    Angle45 = 0, // one 45 degree cut at both ends
    Angle90 = 1, // square ends
    AngleV = 2,  // V-shaped ends (left and right side angles)
    Custom = 3,  // one cut per end at base_angle / endpoint_angle
};

// A straight length of one profile, cut at both ends by its end type and swept along local +x for
// the shown length. Any change marks the swept solid for rebuilding before the next drawing.
class QAV_CORE_API XLineMaterialEntity : public qav::core::XOpenglMaterialBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties",
                "createtime,arc_length,cta,vta,ox,oy,oz,a,ex,ey,ez,mx,my,mz,r,arcuate_area,efc,efcl")
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_CLASSINFO("FreeProperties", "material_type_id,polyline_id,semi_finished_id")
    Q_PROPERTY(double length READ GetLength WRITE SetLength)
    Q_PROPERTY(double base_angle READ GetBaseAngle WRITE SetBaseAngle)
    Q_PROPERTY(double base_right_angle READ GetBaseRightAngle WRITE SetBaseRightAngle)
    Q_PROPERTY(double endpoint_angle READ GetEndpointAngle WRITE SetEndpointAngle)
    Q_PROPERTY(double endpoint_right_angle READ GetEndpointRightAngle WRITE SetEndpointRightAngle)
    Q_PROPERTY(int endpoint_type READ GetEndpointType WRITE SetEndpointType)
    Q_PROPERTY(double finished READ GetFinished WRITE SetFinished)
    Q_PROPERTY(double ex READ GetEx)
    Q_PROPERTY(double ey READ GetEy)
    Q_PROPERTY(double ez READ GetEz)
    Q_PROPERTY(double mx READ GetMx WRITE SetMx)
    Q_PROPERTY(double my READ GetMy WRITE SetMy)
    Q_PROPERTY(double mz READ GetMz WRITE SetMz)
    Q_PROPERTY(double efc READ GetEndFaceCompensate WRITE SetEndFaceCompensateByProperty)
    Q_PROPERTY(double efcl READ GetEndFaceCompensateLength)

public:
    XLineMaterialEntity();
    XLineMaterialEntity(const QString& windowTypeId, const QString& materialTypeId, const QString& name);
    XLineMaterialEntity(const XLineMaterialEntity& other);
    ~XLineMaterialEntity() override;

    XLineMaterialEntity* Clone() override;

    Q_INVOKABLE double GetLength() const { return length_; }
    Q_INVOKABLE XLineMaterialEntity& SetLength(double fLength);
    Q_INVOKABLE double GetBaseAngle() const { return baseAngle_; }
    Q_INVOKABLE XLineMaterialEntity& SetBaseAngle(double fBaseAngle);
    Q_INVOKABLE double GetBaseRightAngle() const { return baseRightAngle_; }
    Q_INVOKABLE XLineMaterialEntity& SetBaseRightAngle(double fAngle);
    Q_INVOKABLE double GetEndpointAngle() const { return endpointAngle_; }
    Q_INVOKABLE XLineMaterialEntity& SetEndpointAngle(double fEndpointAngle);
    Q_INVOKABLE double GetEndpointRightAngle() const { return endpointRightAngle_; }
    Q_INVOKABLE XLineMaterialEntity& SetEndpointRightAngle(double fAngle);
    Q_INVOKABLE int GetEndpointType() const { return endpointType_; }
    Q_INVOKABLE XLineMaterialEntity& SetEndpointType(int iEndpointType);
    Q_INVOKABLE double GetFinished() const { return finished_; }
    Q_INVOKABLE XLineMaterialEntity& SetFinished(double fFinished);
    Q_INVOKABLE double GetEx() const { return double(GetPointByJRB().x()); }
    Q_INVOKABLE double GetEy() const { return double(GetPointByJRB().y()); }
    Q_INVOKABLE double GetEz() const { return double(GetPointByJRB().z()); }
    Q_INVOKABLE double GetMx() const { return double(GetPointByJCB().x()); }
    Q_INVOKABLE XLineMaterialEntity& SetMx(double fvalue);
    Q_INVOKABLE double GetMy() const { return double(GetPointByJCB().y()); }
    Q_INVOKABLE XLineMaterialEntity& SetMy(double fvalue);
    Q_INVOKABLE double GetMz() const { return double(GetPointByJCB().z()); }
    Q_INVOKABLE XLineMaterialEntity& SetMz(double fvalue);

    XSeriesWindowTypeMaterialType GetEndpointTypeToEnum() const { return XSeriesWindowTypeMaterialType(endpointType_); }
    XLineMaterialEntity& SetEndpointTypeToEnum(XSeriesWindowTypeMaterialType type) { return SetEndpointType(int(type)); }

    double GetEndFaceCompensate() const { return efc_; }
    XLineMaterialEntity& SetEndFaceCompensate(double value);
    // The length that the end-face compensation adds to the bar; 0 (with a log line) when it cannot
    // be computed. The XInfo form reports such a case as a failure with the reason.
    double GetEndFaceCompensateLength() const;
    bool GetEndFaceCompensateLength(double& length, qav::core::XInfo& info) const;

    // Run-time state of the swept solid (never stored).
    bool GetIsRebuild() const { return isRebuild_; }
    void SetIsRebuild(bool value) { isRebuild_ = value; }
    const QList<QVariant>& GetCurveIdList() const { return curveIds_; }
    const QList<qav::entity::material::XSectionPolylineEntity*>& GetSectionList() const { return sections_; }
    int GetSectionArcSegments() const { return sectionArcSegments_; }
    const QVector3D& GetNeutralAxisBegin() const { return neutralAxisBegin_; }
    const QVector3D& GetNeutralAxisEnd() const { return neutralAxisEnd_; }

    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    // Writes the row through the profile service; false with the store's message when it refuses.
    bool Save(qav::core::XInfo& info) override;
    void GetOpenglVerticesOperationPointList(qav::core::XOpenglParam* param,
                                             QVector<qav::core::XOperationPoint>& points) override;
    void OperationPointEdit(qav::core::XOpenglParam* param, const QList<int>& indexes, const QVector3D& from,
                            const QVector3D& to) override;
    // Rebuilds the swept solid when a change asked for it, then draws its faces, edges and ends.
    bool GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                          QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                          QVector<qav::core::XOpenglTexturesItem*>& textures,
                                          qav::core::XInfo& info) override;
    // The curves that bend the bar, by their sort (ties in sub-list order); a changed set, or a
    // change of one of them, marks the solid for rebuilding.
    QList<XCurveEntity*> GetBendingCurves();

public slots:
    void OnChanged(qav::core::XBaseEntity* pEntity, const QString& propertyName, const QVariant& oldValue,
                   const QVariant& newValue);

private:
    void InitRunTime();
    void SetEndFaceCompensateByProperty(double value) { SetEndFaceCompensate(value); }
    void MoveMidpointAxis(int axis, double value);
    // The sweep (x_line_material_entity_sweep.cpp): every section outline cut at both ends and bent
    // around the curves; info's function result tells whether the whole solid was built.
    void BeginDrawData(const QList<XCurveEntity*>& curves, qav::core::XInfo& info);
    // cuts: P0, D0, P1, D1, P0r, D0r, P1r, D1r (start and end cut lines, left then right).
    bool BeginStraightLineMaterial(qav::entity::material::XSectionPolylineEntity* section, bool single,
                                   const QVector2D cuts[8], const QMatrix4x4& local,
                                   const QList<XCurveEntity*>& curves, qav::core::XInfo& info);

    double length_ = 0.0;
    double baseAngle_ = 45.0;
    double baseRightAngle_ = 0.0;
    double endpointAngle_ = 45.0;
    double endpointRightAngle_ = 0.0;
    int endpointType_ = 0;
    double finished_ = 0.0;
    double efc_ = 0.0;

    bool isRebuild_ = true;
    QList<QVariant> curveIds_;
    QList<qav::entity::material::XSectionPolylineEntity*> sections_; // owned
    int sectionArcSegments_ = 30;
    QVector3D neutralAxisBegin_;
    QVector3D neutralAxisEnd_;
    double cutAngles_[4] = {45, 45, 0, 0}; // left start, left end, right start, right end
};

} // namespace qav::entity::doorwindow
