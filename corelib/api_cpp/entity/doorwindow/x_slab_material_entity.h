// A slab material (glass or panel sheet) placed in a window type.
#pragma once
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include <QColor>
#include <QVector2D>
#include <vector>

namespace qav::entity::doorwindow {

class XPolylineEntity;
struct XSheetVertex;
typedef QVector<XSheetVertex> XSheetPiece;

// A sheet that fills a closed region outline, which it owns: the outline gives its shape, shown
// length and width, area and perimeter. The outline is stored as a polyline row whose
// slab_material_id names the sheet; the sheet keeps that link and the window type id in step.
class QAV_CORE_API XSlabMaterialEntity : public qav::core::XOpenglMaterialBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "is_irregular,area,perimeter")
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_CLASSINFO("FreeProperties", "material_type_id,polyline_id,semi_finished_id")
    Q_PROPERTY(double length READ GetLength WRITE SetLength)
    Q_PROPERTY(double width READ GetWidth WRITE SetWidth)
    Q_PROPERTY(bool is_irregular READ GetIsIrregular)
    Q_PROPERTY(double area READ GetArea)
    Q_PROPERTY(double perimeter READ GetPerimeter)

public:
    XSlabMaterialEntity();
    XSlabMaterialEntity(const QString& windowTypeId, const QString& materialTypeId, const QString& name);
    XSlabMaterialEntity(const XSlabMaterialEntity& other);
    ~XSlabMaterialEntity() override;

    XSlabMaterialEntity* Clone() override;

    Q_INVOKABLE double GetLength() const { return length_; }
    Q_INVOKABLE XSlabMaterialEntity& SetLength(double fLength);
    Q_INVOKABLE double GetWidth() const { return width_; }
    Q_INVOKABLE XSlabMaterialEntity& SetWidth(double fWidth);
    Q_INVOKABLE double GetShowLength() const override;
    Q_INVOKABLE XSlabMaterialEntity& SetShowLength(double fLength) override;
    Q_INVOKABLE double GetShowWidth() const override;
    Q_INVOKABLE XSlabMaterialEntity& SetShowWidth(double fWidth) override;
    Q_INVOKABLE bool GetIsIrregular() const;
    Q_INVOKABLE double GetArea() const;
    Q_INVOKABLE double GetPerimeter() const;

    // The region (still owned by the sheet).
    XPolylineEntity* GetPolylineEntity() const { return region_; }
    // Takes ownership of `region` (the old one is freed) and binds it to this sheet; null changes nothing.
    void SetPolylineEntity(XPolylineEntity* region);
    // Hands the region over to the caller, who owns it from now on; the sheet takes a default
    // outline in its place (marked deleted when the sheet is), so it never frees the region.
    XPolylineEntity* TakePolylineEntity();
    // The outline in world coordinates, arcs divided into points.
    void GetPointBySlab(QVector<QVector3D>& points) const;
    // For an irregular sheet: a clone at the origin followed by one dimension tag per edge (all
    // owned by the caller); empty for a regular one.
    QList<qav::core::XBaseEntity*> GetAloneSubEntityList() const;
    // The facets a bend folds into for its chord: 30 at most, otherwise the chord's whole part
    // rounded up to an even count; 0 (the bend is skipped) for a chord below 1.
    static int GetBendFacetCount(double chord);

    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    bool SetPropertyVal(const QString& name, const QVariant& value, qav::core::XInfo& info) override;
    void SetEntityDel() override;
    void SetEntityNew() override;
    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    // Writes the sheet's row, then its region with the region's points; false with the store's
    // message at the first refusal.
    bool Save(qav::core::XInfo& info) override;
    bool GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                          QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                          QVector<qav::core::XOpenglTexturesItem*>& textures,
                                          qav::core::XInfo& info) override;
    void GetOpenglVerticesOperationPointList(qav::core::XOpenglParam* param,
                                             QVector<qav::core::XOperationPoint>& points) override;
    void OperationPointEdit(qav::core::XOpenglParam* param, const QList<int>& indexes, const QVector3D& from,
                            const QVector3D& to) override;

private slots:
    void OnChanged(qav::core::XBaseEntity* pEntity, const QString& propertyName, const QVariant& oldValue,
                   const QVariant& newValue);

private:
    void ConnectChanged();
    void AppendPointRows(QVector<qav::core::XEntityProperty>& rows) const;
    // The slab of the given thickness over the outline, in local coordinates (flat facets plus
    // side walls and edges); false with the reason in `info`.
    bool GetOVIByIrregularSheet(qav::core::XOpenglParam* param, QVector<qav::core::XOpenglVerticesItem*>& items,
                                const QColor& faceColor, const QColor& edgeColor, double lineWidth,
                                double thickness, const QVector<QVector2D>& outline,
                                const QVector<QVector2D>& corners, qav::core::XInfo& info);

    // Cuts and folds the outline (at depth -depth) along the sheet's bends into flat pieces; one
    // piece when nothing folds it. False with a message when a cut cannot be traced.
    bool FoldPieces(const QVector<QVector2D>& outline, double depth, std::vector<XSheetPiece>& pieces,
                    qav::core::XInfo& info);

    double length_ = 0.0;
    double width_ = 0.0;
    XPolylineEntity* region_ = nullptr; // owned
};

} // namespace qav::entity::doorwindow
