// One closed outline (shell or hole) of a profile cross-section.
#pragma once
#include "api_cpp/entity/material/x_section_polyline_point_entity.h"
#include "api_cpp/entity/x_opengl_base_entity.h"
#include <QColor>
#include <QList>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

namespace qav::entity::material {

// Vertices with DXF bulge arcs; a shell holds the holes that lie inside it. It draws itself in the
// section view (outline, handles, snapping) and gives a bar its 3D end faces. Owns its points, its
// deleted points (kept until the next save removes their rows) and its inner holes.
class QAV_CORE_API XSectionPolylineEntity : public qav::core::XOpenglBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "name,window_type_id,x,y,z,angle_order,angle_x,angle_y,angle_z,amound,"
                                        "is_opengl_show,offset,offset_angle_order,offset_angle_x,offset_angle_y,"
                                        "offset_angle_z")
    Q_CLASSINFO("OwnerProperties", "material_id:XMaterialEntity,material_type_id:XMaterialTypeEntity")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString material_type_id READ GetMaterialTypeId WRITE SetMaterialTypeId)
    Q_PROPERTY(QString material_id READ GetMaterialId WRITE SetMaterialId)
    Q_PROPERTY(QString color READ GetColor WRITE SetColor)
    Q_PROPERTY(int group_index READ GetGroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(bool is_shell READ GetIsShell WRITE SetIsShell)
    Q_PROPERTY(double roughness READ GetRoughness WRITE SetRoughness)

public:
    typedef XSectionPolylinePointEntity Point;

    XSectionPolylineEntity();
    XSectionPolylineEntity(const QString& enterpriseId, const QString& materialTypeId, const QString& materialId,
                           const QString& color);
    XSectionPolylineEntity(const XSectionPolylineEntity& other);
    ~XSectionPolylineEntity() override;
    XSectionPolylineEntity* Clone() override { return new XSectionPolylineEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XSectionPolylineEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetMaterialTypeId() const { return materialTypeId_; }
    Q_INVOKABLE XSectionPolylineEntity& SetMaterialTypeId(const QString& value);
    Q_INVOKABLE const QString& GetMaterialId() const { return materialId_; }
    Q_INVOKABLE XSectionPolylineEntity& SetMaterialId(const QString& value);
    Q_INVOKABLE const QString& GetColor() const { return color_; }
    Q_INVOKABLE XSectionPolylineEntity& SetColor(const QString& value);
    Q_INVOKABLE int GetGroupIndex() const { return groupIndex_; }
    Q_INVOKABLE XSectionPolylineEntity& SetGroupIndex(int value);
    Q_INVOKABLE bool GetIsShell() const { return isShell_; }
    Q_INVOKABLE XSectionPolylineEntity& SetIsShell(bool value);
    Q_INVOKABLE double GetRoughness() const { return roughness_; }
    Q_INVOKABLE XSectionPolylineEntity& SetRoughness(double value);

    bool GetIsLoop() const { return isLoop_; }
    void SetIsLoop(bool value) { isLoop_ = value; }
    const QColor& GetShowColor() const { return showColor_; }
    void SetShowColor(const QColor& color) { showColor_ = color; }

    // ---- points
    const QList<Point*>& GetPointList() const { return points_; }
    int GetPointSize() const { return points_.size(); }
    Point* GetPointBySort(int sort) const;
    const QList<Point*>& GetDelPointList() const { return deletedPoints_; }
    void AppendPoint(Point* point);
    // Takes ownership; a point at the last point's place is merged (see the source).
    void AppendPointByDxf(Point* point);
    void InsertPoint(int sort, Point* point);
    void InsertPoint(int sort, const QVector3D& position);
    void RemoveLastPoint();
    XSectionPolylineEntity& ReversePointVector();
    void SetPointList(const QList<Point*>& points);
    const QList<XSectionPolylineEntity*>& GetInnerHoleList() const { return innerHoles_; }
    void AppendInnerHole(XSectionPolylineEntity* hole);
    void SetInnerHoleList(const QList<XSectionPolylineEntity*>& holes);

    // ---- geometry
    void GetPointList(QVector<QVector2D>& out) const;
    // The outline as points: every vertex once, followed by the inner points of its arc; `indexes`
    // gets where each vertex starts. Holes with dash > 0 come as dash segments.
    void GetPointList(qav::core::XInfo& info, QVector<QVector2D>& out, QVector<int>& indexes, int arcPoints,
                      double dash) const;
    QVector2D GetMiddle(const Point* point, const Point* next) const;
    bool GetIsCounterclockwise() const;
    QVector2D GetLowerLeftBasePoint() const;
    void MoveByLowerLeftBasePoint(const QVector2D& target);
    void MoveByMatrix(const QMatrix4x4& m);
    XSectionPolylineEntity& InitMaxX();
    Point* GetPointByMaxX() const { return pointByMaxX_; }
    // Hangs every hole of `polylines` under the first shell that it touches (outlines with
    // `arcPoints` points per arc) and returns the shells followed by the holes that touch none.
    static QList<XSectionPolylineEntity*> ArrangeShellsAndHoles(const QList<XSectionPolylineEntity*>& polylines,
                                                                int arcPoints);
    // The shells of `polylines`, by the x of their rightmost point descending (0 without points).
    static QList<XSectionPolylineEntity*> GetShellList(const QList<XSectionPolylineEntity*>& polylines);
    // A new rectangle b wide and a high (the caller owns it).
    static XSectionPolylineEntity* GetDef(const QString& color, double a, double b);

    // ---- 3D working data of the bar drawing
    QVector<QVector3D>& GetBeginSectionVector() { return beginSection_; }
    QVector<QVector3D>& GetEndSectionVector() { return endSection_; }
    QVector<QVector<int>>& GetTriangleFanVector() { return triangleFans_; }
    QList<QList<QVector3D>>& GetBeginToEndSectionList() { return beginToEnd_; }
    QVector<QVector3D>& GetBeginSectionTriangleVector() { return beginSectionTriangles_; }
    QList<QList<QVector3D>>& GetArcPointList() { return arcPoints_; }
    const QVector<int>& GetPointIndexVector() const { return pointIndexes_; }
    int GetPointIndexByLeft() const { return pointIndexByLeft_; }

    void InitSpacePointList(qav::core::XInfo& info, double x0, double y0, int arcPoints);
    void InitBeginToEndSectionList();
    void SetBeginSectionVectorByMatrix(const QMatrix4x4& m);
    // Trims both faces to saw cuts. On parallel cut lines it fails with the tool's text and leaves
    // both faces as they were.
    void LineCut(bool straight, double length, double startAngle, double endAngle, qav::core::XInfo& info);

    // ---- drawable operations
    bool GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param, QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                          QVector<qav::core::XOpenglTexturesItem*>& textures, qav::core::XInfo& info) override;
    void GetOpenglVerticesOperationPointList(qav::core::XOpenglParam* param, QVector<qav::core::XOperationPoint>& points) override;
    void OperationPointEdit(qav::core::XOpenglParam* param, const QList<int>& indexes, const QVector3D& from,
                            const QVector3D& to) override;
    void OperationPointDel(const QList<int>& indexes) override;
    bool GetCatchData(qav::core::XOpenglParam* param, qav::core::XCatchData* data) override;
    void Move(double dx, double dy, double dz) override;
    void Rotate(const QVector3D& centre, const QString& axis, double degrees) override;
    void SubSort() override;

    // ---- record operations
    void UpdateNewEntity() override;
    qav::core::XBaseEntity* GetSubById(const QString& id) override;
    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    // Checks the outline first; the polyline, its points and its removed points are written in one
    // transaction. A self-crossing outline writes nothing and returns false.
    bool Save(qav::core::XInfo& info) override;
    QJsonObject ToJsonObject(const QMap<QString, QString>& names) override;
    void InitByJson(const QJsonObject& json, const QMap<QString, QString>& names) override;
    bool SetPropertyVal(const QString& name, const QVariant& value, qav::core::XInfo& info) override;
    void AddGiveUpAndRedo(qav::core::XGiveUpAndRedoOperationType type) override;
    qav::core::XGiveUpAndRedoOperationType GiveUp() override;
    qav::core::XGiveUpAndRedoOperationType Redo() override;

private:
    Point* NextOf(int i) const { return points_.isEmpty() ? nullptr : points_.at((i + 1) % points_.size()); }
    bool SavePoints(qav::core::XInfo& info);
    bool CatchArc(qav::core::XOpenglParam* param, int i, qav::core::XCatchData* data) const;
    bool CatchStraight(qav::core::XOpenglParam* param, int i, qav::core::XCatchData* data) const;

    QString enterpriseId_ = qav::core::NULL_STRING;
    QString materialTypeId_ = qav::core::NULL_STRING;
    QString materialId_ = qav::core::NULL_STRING;
    QString color_ = QStringLiteral("#FF000000");
    int groupIndex_ = 0;
    bool isShell_ = true;
    double roughness_ = 50.0;
    bool isLoop_ = true;
    QColor showColor_;
    QList<Point*> points_;                       // owned
    QList<Point*> deletedPoints_;                // owned
    QList<XSectionPolylineEntity*> innerHoles_;  // owned
    QVector<QVector3D> beginSection_;
    QVector<QVector3D> endSection_;
    QVector<QVector<int>> triangleFans_;
    QList<QList<QVector3D>> beginToEnd_;
    QVector<QVector3D> beginSectionTriangles_;
    QList<QList<QVector3D>> arcPoints_;
    QVector<int> pointIndexes_;
    int pointIndexByLeft_ = -1;
    Point* pointByMaxX_ = nullptr; // not owned: one of points_
};

} // namespace qav::entity::material
