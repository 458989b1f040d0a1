// A window outline of straight and arched segments, its separators and the regions cut out of it.
#pragma once
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/other/x_polyline_frame.h"
#include "api_cpp/other/x_polyline_region_show_type.h"
#include <QHash>
#include <QPointer>
#include <QSize>
#include <QSizeF>

namespace qav::entity::doorwindow {

class XPolylinePointEntity;
class XPolylineRegionTypeEntity;
class XPolylineSepEntity;

// The outline of a window type (points with arch heights, optionally closed) with its separators;
// the same class serves as every region of the tree that the frame, post and region construction
// (InitFramePostRegion) builds below the outline. The polyline owns its points, its separators and
// its region points; the regions of the tree belong to the separators. Dead points and separators
// (to delete, deleted) stay in the lists until the polyline goes; navigation and names skip them.
class QAV_CORE_API XPolylineEntity : public qav::core::XOpenglBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_CLASSINFO("FreeProperties", "slab_material_id")
    Q_PROPERTY(bool is_close READ GetIsClose WRITE SetIsClose)
    Q_PROPERTY(QString slab_material_id READ GetSlabMaterialId WRITE SetSlabMaterialId)
    Q_PROPERTY(QString region_type READ GetRegionType WRITE SetRegionType)
    Q_PROPERTY(bool is_draw_tag READ GetIsDrawTag WRITE SetIsDrawTag)
    Q_PROPERTY(int region_show_type READ GetRegionShowType WRITE SetRegionShowType)
    Q_PROPERTY(double region_pixel_scale READ GetRegionPixelScale WRITE SetRegionPixelScale)
    Q_PROPERTY(double region_pixel_x READ GetRegionPixelX WRITE SetRegionPixelX)
    Q_PROPERTY(double region_pixel_y READ GetRegionPixelY WRITE SetRegionPixelY)
    Q_PROPERTY(bool region_is_show READ GetRegionIsShow WRITE SetRegionIsShow)
    Q_PROPERTY(double postOffset READ GetPostOffset WRITE SetPostOffset)
    Q_PROPERTY(double frameOffset READ GetFrameOffset WRITE SetFrameOffset)
    Q_PROPERTY(bool is_show_htag READ GetIsShowHTag WRITE SetIsShowHTag)
    Q_PROPERTY(bool is_show_vtag READ GetIsShowVTag WRITE SetIsShowVTag)

public:
    // One stop of a dimension run: where it stands (local, z 0) and what stands there.
    struct HVPoint
    {
        QVector3D point;
        QStringList sepIdList;
        QStringList pointIdList;
    };

    // Largest index a name may address (points, parameters): a formula cannot grow a list further.
    static constexpr int MAX_NAME_INDEX = 10000;

    XPolylineEntity();
    explicit XPolylineEntity(const QString& windowTypeId);
    XPolylineEntity(const QString& windowTypeId, bool isClose);
    XPolylineEntity(const QString& windowTypeId, bool isClose, const QString& name);
    explicit XPolylineEntity(const QVector<QVector2D>& points);
    // Copies the columns, the live points and the live separators; the region tree is rebuilt on demand.
    XPolylineEntity(const XPolylineEntity& other);
    ~XPolylineEntity() override;

    // ---- columns
    Q_INVOKABLE bool GetIsClose() const { return isClose_; }
    Q_INVOKABLE XPolylineEntity& SetIsClose(bool value);
    Q_INVOKABLE const QString& GetSlabMaterialId() const { return slabMaterialId_; }
    Q_INVOKABLE XPolylineEntity& SetSlabMaterialId(const QString& value);
    Q_INVOKABLE const QString& GetRegionType() const { return regionType_; }
    Q_INVOKABLE XPolylineEntity& SetRegionType(const QString& value);
    Q_INVOKABLE bool GetIsDrawTag() const { return isDrawTag_; }
    Q_INVOKABLE XPolylineEntity& SetIsDrawTag(bool value);
    Q_INVOKABLE int GetRegionShowType() const { return regionShowType_; }
    Q_INVOKABLE XPolylineEntity& SetRegionShowType(int value);
    Q_INVOKABLE double GetRegionPixelScale() const { return regionPixelScale_; }
    Q_INVOKABLE XPolylineEntity& SetRegionPixelScale(double value);
    Q_INVOKABLE double GetRegionPixelX() const { return regionPixelX_; }
    Q_INVOKABLE XPolylineEntity& SetRegionPixelX(double value);
    Q_INVOKABLE double GetRegionPixelY() const { return regionPixelY_; }
    Q_INVOKABLE XPolylineEntity& SetRegionPixelY(double value);
    Q_INVOKABLE bool GetRegionIsShow() const { return regionIsShow_; }
    Q_INVOKABLE XPolylineEntity& SetRegionIsShow(bool value);
    Q_INVOKABLE bool GetIsShowHTag() const { return isShowHTag_; }
    Q_INVOKABLE XPolylineEntity& SetIsShowHTag(bool value) { isShowHTag_ = value; return *this; }
    Q_INVOKABLE bool GetIsShowVTag() const { return isShowVTag_; }
    Q_INVOKABLE XPolylineEntity& SetIsShowVTag(bool value) { isShowVTag_ = value; return *this; }
    double GetFrameOffset() const { return frameOffset_; }
    void SetFrameOffset(double value) { frameOffset_ = value; }
    double GetPostOffset() const { return postOffset_; }
    void SetPostOffset(double value) { postOffset_ = value; }
    qav::core::XPolylineRegionShowType GetRegionShowTypeByEnum() const { return qav::core::XPolylineRegionShowType(regionShowType_); }
    XPolylineEntity& SetRegionShowTypeByEnum(qav::core::XPolylineRegionShowType v) { return SetRegionShowType(int(v)); }

    // ---- point list
    const QVector<XPolylinePointEntity*>& GetPointList() const { return points_; }
    void AppendPoint(XPolylinePointEntity* point);
    int GetNewSort() const;
    bool RemovePoint(int index);
    void RemoveLastPoint();
    void RemoveAllPoint();
    int GetPointCount() const;
    int GetPointIndex(XPolylinePointEntity* point) const;
    XPolylinePointEntity* GetRootPoint() const;
    XPolylinePointEntity* GetLastPoint() const;
    XPolylinePointEntity* GetNextPoint(XPolylinePointEntity* point) const;
    XPolylinePointEntity* GetPrevPoint(XPolylinePointEntity* point) const;
    QVector<XPolylinePointEntity*> GetPointVector() const;
    // The live point at position `index` among the live points; null when there is none.
    XPolylinePointEntity* GetLivePoint(int index) const;
    XPolylinePointEntity* GetDelPoint() const;
    // x, y, z of the first live point; 0 without one.
    Q_INVOKABLE double GetMtx() const;
    Q_INVOKABLE double GetMty() const;
    Q_INVOKABLE double GetMtz() const;
    QString ToStringByPointList() const;
    XPolylineEntity& SetPointCount(int n);
    XPolylineEntity& UpdatePointList(const QVector<QVector4D>& points);

    // ---- separator list
    const QVector<XPolylineSepEntity*>& GetSepList() const { return seps_; }
    void AppendSep(XPolylineSepEntity* sep);
    // A never-saved separator is deleted at once (the region tree forgets it first); others are marked.
    bool RemoveSep(const QString& id);
    bool RemoveSep(XPolylineSepEntity* sep);
    // Every live separator goes: a never-saved one is freed, others are marked; those already
    // marked deleted stay as they are (an undo step may hold them).
    void RemoveSepByAll();
    int GetSepCount(bool onLevel, bool withDeleted) const;
    int GetSepMaxSort() const;
    QVector<XPolylineSepEntity*> GetRootSepList(int level);
    bool GetIsContainSep(const QString& id) const;

    // ---- sub-entities and lifecycle
    XPolylineEntity* Clone() override;
    void UpdateId() override;
    void UpdateNewEntity() override;
    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    void SetEntityDel() override;
    void SetEntityNew() override;
    void AppendSubByList(const QList<qav::core::XBaseEntity*>& subs) override;
    QVector<qav::core::XBaseEntity*> GetSubList(bool isRecursive, bool isWithDeleted) const override;
    void GetSubRegionByAll(QVector<XPolylineEntity*>& out) const;
    qav::core::XBaseEntity* GetSubById(const QString& id) override;
    QVector<qav::core::XBaseEntity*> DelSubEntityByIdList(const QVector<QVariant>& ids) override;
    // Writes itself, then its points and separators; false at the first refused row with its message.
    bool Save(qav::core::XInfo& info) override;
    QJsonObject ToJsonObject(const QMap<QString, QString>& names) override;
    bool SetPropertyVal(const QString& name, const QVariant& value, qav::core::XInfo& info) override;
    void AddGiveUpAndRedo(qav::core::XGiveUpAndRedoOperationType type) override;
    qav::core::XGiveUpAndRedoOperationType GiveUp() override;
    qav::core::XGiveUpAndRedoOperationType Redo() override;
    bool ContainsSubById(qav::core::XOpenglBaseEntity* entity) const override;
    bool IsSubAnddoubleValByName(const QString& name, double& value) const override;
    bool GetStretchingVerticesItem(qav::core::XOpenglParam* param, QVector<qav::core::XOpenglVerticesItem*>& items,
                                   qav::core::XInfo& info) override;
    QList<QString> GetPropertyNameByPoint(const QVector3D& point) override;
    // Stores the window type on the polyline, its points and its separators.
    virtual qav::core::XOpenglBaseEntity& SetWindowTypeEntity(XWindowTypeEntity* windowType);

    // ---- offsets and parameters
    XPolylineEntity& ClearOffset();
    XPolylineEntity& ClearParam();
    const QHash<int, double>& GetAngleOffsetMap() const { return angleOffsets_; }
    QVector<QVariant>& GetParamVector() { return params_; }

    // ---- region tree (derived data)
    XPolylineEntity* GetParentRegion() const { return parentRegion_; }
    XPolylineEntity& SetParentRegion(XPolylineEntity* parent) { parentRegion_ = parent; return *this; }
    XPolylineEntity* GetRoot();
    const QVector<XPolylineEntity*>& GetSubRegionVector() const { return subRegions_; }
    const QVector<XPolylineSepEntity*>& GetSubSepVector() const { return subSeps_; }
    XPolylineSepEntity* GetRegionSep() const { return regionSep_; }
    void SetRegionSep(XPolylineSepEntity* sep) { regionSep_ = sep; }
    bool GetRegionLeftOrRight() const { return regionLeftOrRight_; }
    void SetRegionLeftOrRight(bool value) { regionLeftOrRight_ = value; }
    int GetRegionLevel() const { return regionLevel_; }
    XPolylineEntity& SetRegionLevel(int value) { regionLevel_ = value; return *this; }
    int GetRegionIndex() const { return regionIndex_; }
    int GetRegionIndexByX() const { return regionIndexByX_; }
    int GetRegionIndexByY() const { return regionIndexByY_; }
    bool GetRegionLast() const { return regionLast_ != 0; }
    XPolylineEntity& InitRegionLast();
    const QVector<XPolylinePointEntity*>& GetRegionPointList() const { return regionPoints_; }
    const QVector<qav::core::X_POLYLINE_FRAME>& GetFrameList() const { return frames_; }
    const QVector2D& GetRegionOrigin() const { return regionOrigin_; }
    const QSize& GetRegionSize() const { return regionSize_; }
    QColor GetRegionColor() const;
    // Empties the derived data and deletes the points of a region (the construction makes them afresh).
    void ClearRegionTree();
    bool GetUpdateFormePostRegion() const { return updateNeeded_; }
    void SetUpdateFormePostRegion(bool value) { updateNeeded_ = value; }
    bool GetIsUpdateFormePostRegionByScript() const { return scriptUpdate_; }
    XPolylineEntity& SetIsUpdateFormePostRegionByScript(bool value) { scriptUpdate_ = value; return *this; }

    // ---- frame, post and region construction; outcome in the function-result flag of `info`
    void InitFramePostRegion(qav::core::XInfo& info);

    // ---- outline expansion and region names
    bool GetPointByLine(const QVector<XPolylinePointEntity*>& points, QVector<QVector2D>& out,
                        qav::core::XInfo& info) const;
    void GetPointByPolyline(QVector<QVector3D>& out);
    bool GetIsBreak(const QVector3D& a, const QVector3D& b, const QVector3D& c, const QVector3D& d, QVector3D& cross);
    QVector2D GetMiddle(XPolylinePointEntity* p, XPolylinePointEntity* next) const;
    bool GetIsWithin(const QVector2D& p);
    QSizeF GetSize();
    QString GetRegionNameByRoot() const;
    XPolylineEntity* GetRegionByName(const QString& name);

    // ---- drawing (x_polyline_entity_draw.cpp): never changes the model
    bool GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                          QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                          QVector<qav::core::XOpenglTexturesItem*>& textures,
                                          qav::core::XInfo& info) override;
    // Appends the fills of `region` and the regions below it, in local coordinates.
    qav::core::XInfo GetOpenglVerticesByRegion(qav::core::XOpenglParam* param, XPolylineEntity* region,
                                               QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                               QVector<qav::core::XOpenglTexturesItem*>& textures);
    bool GetOpenglMinAndMax(qav::core::XOpenglParam* param, QVector3D& min, QVector3D& max,
                            qav::core::XInfo& info) override;
    // New dimension tags of every side (line tags) and arc (radius tags), owned by the caller.
    QList<qav::core::XBaseEntity*> GetTagEntityList();

    // ---- property sheet (x_polyline_entity_sheet.cpp)
    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;

    // ---- editing, snapping, measurement, presets (x_polyline_entity_edit.cpp)
    void GetOpenglVerticesOperationPointList(qav::core::XOpenglParam* param,
                                             QVector<qav::core::XOperationPoint>& out) override;
    void OperationPointEdit(qav::core::XOpenglParam* param, const QList<int>& list, const QVector3D& from,
                            const QVector3D& to) override;
    // Live points only, placed where the outline is drawn.
    bool GetCatchData(qav::core::XOpenglParam* param, qav::core::XCatchData* data) override;
    // Shifts so that the first live point lands on the position; the separators go along.
    void MoveTo(qav::core::XCoordinateAxis axis, double a, double b, double c) override;
    void SubSort() override;
    double GetLength();
    double GetWidth();
    double GetArea(qav::core::XInfo& info) const;
    double GetPerimeter() const;
    bool GetIsIrregular();
    // Resize a regular rectangle by its right (top) side, whichever way it winds.
    XPolylineEntity& SetLength(double value);
    XPolylineEntity& SetWidth(double value);
    // Fits the separator into the leaf region that holds its base point: its crossings with that
    // region's outline become its begin and end; false (and both at the origin) otherwise.
    static bool GetItemSepLine(XPolylineEntity* region, XPolylineSepEntity* sep);
    // Where a separator at `distance` across its direction (x for a vertical one, y for a
    // horizontal one, local to the outline) goes through the middle of the pane it cuts: of the
    // panes of the outline's first level (as its last construction left them; the inner contour
    // when it has no separator, the outline itself when it was never built) that the line at that
    // distance crosses, the one nearest to `near` along the line. False when the line crosses
    // none (beyond the outline or on its frame).
    bool GetSepPointByDistance(bool vertical, double distance, double near, QVector2D& point);
    // The live separators that the last construction placed in no region (their base point
    // outside the outline, on its frame or on a post): they have no post and cut no region.
    // None while the tree waits for its rebuild.
    QVector<XPolylineSepEntity*> GetSepListNotBuilt();
    XPolylineEntity& SetRegionEqualDistr(const QString& name, const QString& type, qav::core::XInfo& info);
    void InitRect();
    void InitCircular();
    void InitCircularSquare();
    void InitSemicircle();
    void InitTrapezoid();
    void InitTriangle();

private:
    void Init(bool isClose);

    // a preset shape: point positions with their arch heights (0: straight)
    void InitPreset(const QVector<QVector3D>& points, const char* logText);
    // The two points of the side that a length (width) edit moves, by walk order.
    QVector<XPolylinePointEntity*> GetResizeSide(bool length) const;

    // the region types of the enterprise that owns the top outline's window type; none without one
    QList<XPolylineRegionTypeEntity*> GetEnterpriseRegionTypes();
    void AppendPointRows(QVector<qav::core::XEntityProperty>& rows);
    void AppendRegionRows(QVector<qav::core::XEntityProperty>& rows);

    // drawing steps (x_polyline_entity_draw.cpp)
    void GetHVPoint(qav::core::XOpenglParam* param, QVector<HVPoint>& horizontal, QVector<HVPoint>& vertical);
    bool DrawRun(qav::core::XOpenglParam* param, const QVector<HVPoint>& run, bool horizontal,
                 QVector<qav::core::XOpenglVerticesItem*>& vertices, QVector<qav::core::XOpenglTexturesItem*>& textures,
                 qav::core::XInfo& info);
    bool DrawDimension(qav::core::XOpenglParam* param, const HVPoint& from, const HVPoint& to, double offset,
                       const QVariantMap& extra, QVector<qav::core::XOpenglVerticesItem*>& vertices,
                       QVector<qav::core::XOpenglTexturesItem*>& textures, qav::core::XInfo& info);
    void AppendRegionPictures(XPolylineEntity* region, const QVector<QVector3D>& corners,
                              const QVector<QVector2D>& texture, const QStringList& codes,
                              QVector<qav::core::XOpenglTexturesItem*>& textures, qav::core::XInfo& result);
    // Forgets the whole derived tree under the outline (regions, region points, frames, the
    // separators' derived pointers) and marks it for rebuild: nothing may point at a freed separator.
    void ForgetRegionTree();
    void ClearDerived();
    void LogRefresh(const QString& what) const;

    // construction steps (x_polyline_entity_region.cpp)
    bool BuildInnerContour(qav::core::XInfo& info);
    bool BuildRegionShape(qav::core::XInfo& info);
    bool BuildOutsideCorners(QVector<QVector2D>& corners, qav::core::XInfo& info) const;
    void BuildFrames(const QVector<QVector2D>& outside);
    bool BuildSeparators(qav::core::XInfo& info);
    void BuildSharedFrames();
    void BuildRegions(qav::core::XInfo& info);
    void TakeDisplayFromSeparator();

    // names (x_polyline_entity_names.cpp)
    bool RebuildForRead(const QString& name, qav::core::XInfo& info);
    bool GetFixedProperty(const QString& name, qav::core::XInfo& info);
    bool GetIndexedProperty(const QString& name, qav::core::XInfo& info);
    void GetFrameProperty(const QString& name, qav::core::XInfo& info);
    void GetRegionPointProperty(const QString& name, qav::core::XInfo& info);
    bool SetPointProperty(const QString& name, const QVariant& value, qav::core::XInfo& info);
    bool SetDottedProperty(const QString& name, const QVariant& value, qav::core::XInfo& info, bool& handled);
    bool SetRegionPointProperty(const QString& name, const QVariant& value, qav::core::XInfo& info);
    bool SetFrameProperty(const QString& name, const QVariant& value, qav::core::XInfo& info);
    bool SetBaseProperty(const QString& name, const QVariant& value, qav::core::XInfo& info);
    // The next live point for a write beyond the last: a dead point comes back, else a new one.
    XPolylinePointEntity* SupplyPoint();
    void MarkForRebuild(const QString& name);
    XPolylineSepEntity* GetLiveSepBySort(int sort);

    bool isClose_ = false;
    QString slabMaterialId_ = qav::core::NULL_STRING;
    QString regionType_ = QStringLiteral("NC");
    bool isDrawTag_ = false;
    int regionShowType_ = 0;
    double regionPixelScale_ = 1.0;
    double regionPixelX_ = 0.0;
    double regionPixelY_ = 0.0;
    bool regionIsShow_ = true;
    double postOffset_ = 0.0;
    double frameOffset_ = 0.0;
    // How far inside the region's edge the outside of its frame bars lies (negative: beyond the
    // edge): the bars' outer corners, and so their joints' cuts, follow from it. Set by formulas.
    double outsideOffset_ = 0.0;
    bool isShowHTag_ = true;
    bool isShowVTag_ = true;

    QVector<XPolylinePointEntity*> points_;       // owned
    QVector<XPolylineSepEntity*> seps_;           // owned
    // The points and separators that were live when the polyline was marked deleted.
    QVector<QPointer<qav::core::XBaseEntity>> goneWithPolyline_;
    QHash<int, double> angleOffsets_;
    QVector<QVariant> params_;
    QVector<qav::core::X_POLYLINE_FRAME> frames_;
    QVector<XPolylinePointEntity*> regionPoints_; // owned
    QVector<XPolylineEntity*> subRegions_;        // not owned
    QVector<XPolylineSepEntity*> subSeps_;        // not owned
    XPolylineEntity* parentRegion_ = nullptr;     // not owned
    XPolylineSepEntity* regionSep_ = nullptr;     // not owned
    bool regionLeftOrRight_ = true;
    int regionLevel_ = -1;
    int regionIndex_ = -1;
    int regionIndexByX_ = 0;
    int regionIndexByY_ = 0;
    int regionLast_ = 0;
    QVector2D regionOrigin_;
    QSize regionSize_;
    bool updateNeeded_ = false;
    bool scriptUpdate_ = true;
};

} // namespace qav::entity::doorwindow
