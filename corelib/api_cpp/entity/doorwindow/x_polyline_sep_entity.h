// A separator (mullion or transom) of a window outline with the two regions on its sides.
#pragma once
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/other/x_polyline_region_show_type.h"
#include "api_cpp/other/x_window_type_post_direction.h"

namespace qav::entity::doorwindow {

// Describes a dividing line by two kinds of state: columns exposed as Qt properties, and derived
// data that is written from outside and not stored. The column setters are defined out of line,
// while the derived setters are inline and only assign their field, so calling one has no further
// effect. The start of the line is the inherited position and its end is held here. The two side
// regions belong to the separator; the other polyline pointers are borrowed, so they have to be
// dropped through ForgetDerived before the region tree they point into is rebuilt.
class XPolylineEntity;

// A straight line from its base point (x, y) to its vector point (vx, vy) in the local coordinates
// of its polyline. The construction of frames, posts and regions writes its begin and end data and
// fills its left and right region polylines, which it owns. Left and right are taken looking from
// the base point towards the vector point, y upward.
class QAV_CORE_API XPolylineSepEntity : public qav::core::XOpenglBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_CLASSINFO("FreeProperties", "polyline_id")
    Q_PROPERTY(QString polyline_id READ GetPolylineId WRITE SetPolylineId)
    Q_PROPERTY(double vx READ GetVx WRITE SetVx)
    Q_PROPERTY(double vy READ GetVy WRITE SetVy)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)
    Q_PROPERTY(double ah READ GetAh WRITE SetAh)
    Q_PROPERTY(QString left_region_type READ GetLeftRegionType WRITE SetLeftRegionType)
    Q_PROPERTY(QString right_region_type READ GetRightRegionType WRITE SetRightRegionType)
    Q_PROPERTY(int level READ GetLevel WRITE SetLevel)
    Q_PROPERTY(int left_show_type READ GetLeftShowType WRITE SetLeftShowType)
    Q_PROPERTY(int right_show_type READ GetRightShowType WRITE SetRightShowType)
    Q_PROPERTY(double left_pixel_scale READ GetLeftPixelScale WRITE SetLeftPixelScale)
    Q_PROPERTY(double right_pixel_scale READ GetRightPixelScale WRITE SetRightPixelScale)
    Q_PROPERTY(double left_x READ GetLeftX WRITE SetLeftX)
    Q_PROPERTY(double left_y READ GetLeftY WRITE SetLeftY)
    Q_PROPERTY(double right_x READ GetRightX WRITE SetRightX)
    Q_PROPERTY(double right_y READ GetRightY WRITE SetRightY)
    Q_PROPERTY(bool left_is_show READ GetLeftIsShow WRITE SetLeftIsShow)
    Q_PROPERTY(bool right_is_show READ GetRightIsShow WRITE SetRightIsShow)

public:
    // Each separator makes its two regions with ids of their own: the rows read from the database
    // are made one by one, not copied from one separator (whose regions would be every row's).
    static constexpr bool OWNS_IDENTIFIED_PARTS = true;

    XPolylineSepEntity();
    XPolylineSepEntity(const QString& windowTypeId, const QString& polylineId);
    XPolylineSepEntity(const QString& windowTypeId, const QString& polylineId, const QVector2D& base,
                       const QVector2D& vector);
    // QVector2D holds floats, so points given this way arrive with float precision only; the
    // overload with four doubles does not narrow its arguments.
    XPolylineSepEntity(const QVector2D& base, const QVector2D& vector);
    XPolylineSepEntity(double x, double y, double vx, double vy);
    // Copies the columns and gives the copy clones of both regions; derived data starts afresh.
    XPolylineSepEntity(const XPolylineSepEntity& other);
    // XPolylineEntity is only forward-declared in this header, so the destructor must be defined
    // where that type is complete; deleting the owned regions through an incomplete type would not
    // reliably run their destructors.
    ~XPolylineSepEntity() override;

    XPolylineSepEntity* Clone() override;
    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    bool SetPropertyVal(const QString& name, const QVariant& value, qav::core::XInfo& info) override;
    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    // Writes the row by the entity's state; false with the database's message when it fails.
    bool Save(qav::core::XInfo& info) override;
    bool GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                          QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                          QVector<qav::core::XOpenglTexturesItem*>& textures,
                                          qav::core::XInfo& info) override;
    void GetOpenglVerticesOperationPointList(qav::core::XOpenglParam* param,
                                             QVector<qav::core::XOperationPoint>& points) override;
    void OperationPointEdit(qav::core::XOpenglParam* param, const QList<int>& indexes, const QVector3D& from,
                            const QVector3D& to) override;
    // Moving or turning a separator takes its vector point along, so the mullion keeps its direction.
    void Move(double dx, double dy, double dz) override;
    void Rotate(const QVector3D& centre, const QString& axis, double degrees) override;

    Q_INVOKABLE const QString& GetPolylineId() const { return polylineId_; }
    Q_INVOKABLE XPolylineSepEntity& SetPolylineId(const QString& value);
    Q_INVOKABLE double GetVx() const { return vx_; }
    // Changes one coordinate of the end point only. Going from (0, 500) to (300, 0) passes through
    // (300, 500) after this call, so the direction and length are meaningful again only once SetVy
    // has run too.
    Q_INVOKABLE XPolylineSepEntity& SetVx(double value);
    Q_INVOKABLE double GetVy() const { return vy_; }
    Q_INVOKABLE XPolylineSepEntity& SetVy(double value);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XPolylineSepEntity& SetSort(int value);
    Q_INVOKABLE double GetAh() const { return ah_; }
    Q_INVOKABLE XPolylineSepEntity& SetAh(double value);
    Q_INVOKABLE const QString& GetLeftRegionType() const { return leftRegionType_; }
    Q_INVOKABLE XPolylineSepEntity& SetLeftRegionType(const QString& value);
    Q_INVOKABLE const QString& GetRightRegionType() const { return rightRegionType_; }
    Q_INVOKABLE XPolylineSepEntity& SetRightRegionType(const QString& value);
    Q_INVOKABLE int GetLevel() const { return level_; }
    // Also the region level of both regions.
    Q_INVOKABLE XPolylineSepEntity& SetLevel(int value);
    Q_INVOKABLE int GetLeftShowType() const { return leftShowType_; }
    Q_INVOKABLE XPolylineSepEntity& SetLeftShowType(int value);
    Q_INVOKABLE int GetRightShowType() const { return rightShowType_; }
    Q_INVOKABLE XPolylineSepEntity& SetRightShowType(int value);
    Q_INVOKABLE double GetLeftPixelScale() const { return leftPixelScale_; }
    Q_INVOKABLE XPolylineSepEntity& SetLeftPixelScale(double value);
    Q_INVOKABLE double GetRightPixelScale() const { return rightPixelScale_; }
    Q_INVOKABLE XPolylineSepEntity& SetRightPixelScale(double value);
    Q_INVOKABLE double GetLeftX() const { return leftX_; }
    Q_INVOKABLE XPolylineSepEntity& SetLeftX(double value);
    Q_INVOKABLE double GetLeftY() const { return leftY_; }
    Q_INVOKABLE XPolylineSepEntity& SetLeftY(double value);
    Q_INVOKABLE double GetRightX() const { return rightX_; }
    Q_INVOKABLE XPolylineSepEntity& SetRightX(double value);
    Q_INVOKABLE double GetRightY() const { return rightY_; }
    Q_INVOKABLE XPolylineSepEntity& SetRightY(double value);
    Q_INVOKABLE bool GetLeftIsShow() const { return leftIsShow_; }
    Q_INVOKABLE XPolylineSepEntity& SetLeftIsShow(bool value);
    Q_INVOKABLE bool GetRightIsShow() const { return rightIsShow_; }
    Q_INVOKABLE XPolylineSepEntity& SetRightIsShow(bool value);
    // The cast does not check the range: a stored number that matches no enumerator comes back as
    // an unnamed enum value, so a switch over the result needs a default branch.
    qav::core::XPolylineRegionShowType GetLeftShowTypeByEnum() const { return qav::core::XPolylineRegionShowType(leftShowType_); }
    // Goes through the int setter rather than the field, so a change made by enum is handled
    // exactly like one made by number.
    XPolylineSepEntity& SetLeftShowTypeByEnum(qav::core::XPolylineRegionShowType v) { return SetLeftShowType(int(v)); }
    qav::core::XPolylineRegionShowType GetRightShowTypeByEnum() const { return qav::core::XPolylineRegionShowType(rightShowType_); }
    XPolylineSepEntity& SetRightShowTypeByEnum(qav::core::XPolylineRegionShowType v) { return SetRightShowType(int(v)); }

    // Returns the end point, not the difference between the ends. With base (100, 0) and vector
    // point (100, 500) the direction is (0, 500), straight up, and the left side is where x is
    // below 100; swapping the two points swaps left and right. The values are narrowed to float,
    // so do not compare them exactly with GetVx and GetVy.
    QVector2D GetVector() const { return QVector2D(float(vx_), float(vy_)); }
    // The argument carries float precision. Reading 2000.1 with GetVector and passing it back here
    // hands over about 2000.09998, so use SetVx and SetVy where the exact double has to survive.
    void SetVector(const QVector2D& p);
    // The start has no field of its own in this class: it is the inherited x and y, with z left
    // out.
    QVector2D GetBasePoint2D() const { return QVector2D(float(GetX()), float(GetY())); }
    qav::core::XWindowTypePostDirection GetDirection() const;
    bool GetIsHorizontal() const;
    bool GetIsVertical() const;
    double GetLength() const;
    double GetLeftLength() const;
    double GetRightLength() const;

    // ---- derived data written by the frame, post and region construction (not stored)
    XPolylineEntity* GetPolyline() const { return polyline_; }
    // Stores the pointer without taking ownership and without freeing the one held before. The
    // caller must keep the polyline alive for as long as it is set here, or set null first.
    XPolylineSepEntity& SetPolyline(XPolylineEntity* p) { polyline_ = p; return *this; }
    XPolylineEntity* GetRegion() const { return region_; }
    XPolylineSepEntity& SetRegion(XPolylineEntity* p) { region_ = p; return *this; }
    XPolylineEntity* GetSepRegion() const { return sepRegion_; }
    XPolylineSepEntity& SetSepRegion(XPolylineEntity* p) { sepRegion_ = p; return *this; }
    // The region stays the property of the separator, so callers may fill it but must not delete
    // it or keep the pointer beyond the separator's life. It has no public setter, unlike the
    // borrowed pointers above.
    XPolylineEntity* GetLeftRegion() const { return leftRegion_; }
    XPolylineEntity* GetRightRegion() const { return rightRegion_; }
    // Typed as the common base because an end can meet either a point or another separator; the
    // caller has to find out which before using anything specific to one of them. Null means no
    // entity is recorded for this end.
    qav::core::XOpenglBaseEntity* GetBeginParam() const { return beginParam_; }
    XPolylineSepEntity& SetBeginParam(qav::core::XOpenglBaseEntity* p) { beginParam_ = p; return *this; }
    qav::core::XOpenglBaseEntity* GetEndParam() const { return endParam_; }
    XPolylineSepEntity& SetEndParam(qav::core::XOpenglBaseEntity* p) { endParam_ = p; return *this; }
    bool GetBeginFrameOrPost() const { return beginFrameOrPost_; }
    XPolylineSepEntity& SetBeginFrameOrPost(bool v) { beginFrameOrPost_ = v; return *this; }
    bool GetEndFrameOrPost() const { return endFrameOrPost_; }
    XPolylineSepEntity& SetEndFrameOrPost(bool v) { endFrameOrPost_ = v; return *this; }
    bool GetBeginPostLeftOrRight() const { return beginPostLeftOrRight_; }
    XPolylineSepEntity& SetBeginPostLeftOrRight(bool v) { beginPostLeftOrRight_ = v; return *this; }
    bool GetEndPostLeftOrRight() const { return endPostLeftOrRight_; }
    XPolylineSepEntity& SetEndPostLeftOrRight(bool v) { endPostLeftOrRight_ = v; return *this; }
    // Refers to the field itself, so a later SetBeginPoint changes what a kept reference shows.
    // Take a copy when the old value is still needed; the same goes for the other point getters
    // below.
    const QVector2D& GetBeginPoint() const { return beginPoint_; }
    XPolylineSepEntity& SetBeginPoint(const QVector2D& p) { beginPoint_ = p; return *this; }
    const QVector2D& GetEndPoint() const { return endPoint_; }
    XPolylineSepEntity& SetEndPoint(const QVector2D& p) { endPoint_ = p; return *this; }
    const QVector2D& GetBeginLeftPoint() const { return beginLeftPoint_; }
    XPolylineSepEntity& SetBeginLeftPoint(const QVector2D& p) { beginLeftPoint_ = p; return *this; }
    const QVector2D& GetBeginRightPoint() const { return beginRightPoint_; }
    XPolylineSepEntity& SetBeginRightPoint(const QVector2D& p) { beginRightPoint_ = p; return *this; }
    const QVector2D& GetEndLeftPoint() const { return endLeftPoint_; }
    XPolylineSepEntity& SetEndLeftPoint(const QVector2D& p) { endLeftPoint_ = p; return *this; }
    const QVector2D& GetEndRightPoint() const { return endRightPoint_; }
    XPolylineSepEntity& SetEndRightPoint(const QVector2D& p) { endRightPoint_ = p; return *this; }
    double GetBeginLeftAngle() const { return beginLeftAngle_; }
    XPolylineSepEntity& SetBeginLeftAngle(double v) { beginLeftAngle_ = v; return *this; }
    double GetBeginRightAngle() const { return beginRightAngle_; }
    XPolylineSepEntity& SetBeginRightAngle(double v) { beginRightAngle_ = v; return *this; }
    double GetEndLeftAngle() const { return endLeftAngle_; }
    XPolylineSepEntity& SetEndLeftAngle(double v) { endLeftAngle_ = v; return *this; }
    double GetEndRightAngle() const { return endRightAngle_; }
    XPolylineSepEntity& SetEndRightAngle(double v) { endRightAngle_ = v; return *this; }
    double GetRotateAngleZ() const { return rotateAngleZ_; }
    XPolylineSepEntity& SetRotateAngleZ(double v) { rotateAngleZ_ = v; return *this; }
    double GetBasePointOffset() const { return basePointOffset_; }
    XPolylineSepEntity& SetBasePointOffset(double v) { basePointOffset_ = v; return *this; }
    // Gives write access to the list itself, so edits through the reference change this separator
    // directly. SetParamVector replaces the whole content, after which references to single
    // elements taken earlier must not be used.
    QVector<QVariant>& GetParamVector() { return params_; }
    XPolylineSepEntity& SetParamVector(const QVector<QVariant>& v) { params_ = v; return *this; }
    double GetAuxiliaryOffsetByLeft() const { return auxiliaryOffsetLeft_; }
    XPolylineSepEntity& SetAuxiliaryOffsetByLeft(double v) { auxiliaryOffsetLeft_ = v; return *this; }
    double GetAuxiliaryOffsetByRight() const { return auxiliaryOffsetRight_; }
    XPolylineSepEntity& SetAuxiliaryOffsetByRight(double v) { auxiliaryOffsetRight_ = v; return *this; }

    // Drops every pointer into a region tree that is about to be rebuilt or lose a separator.
    void ForgetDerived();

private:
    void CreateRegions(const QString& windowTypeId);
    // Serves both sides, with the flag choosing left or right. The return value is a separator
    // reference, so the type codes can only come back through the list and an error only through
    // info.
    XPolylineSepEntity& GetRegionType(bool left, QList<QString>& types, qav::core::XInfo& info);
    // The parameter vector of the entity a separator end meets (a point's or a separator's); null
    // when there is none.
    static QVector<QVariant>* GetParamVectorOf(qav::core::XOpenglBaseEntity* entity);
    // Works on the polyline passed in, which need not be the one in polyline_. Being const
    // protects only the separator's own fields, not the polyline behind the pointer.
    void MarkPolylineForUpdate(XPolylineEntity* polyline) const;

    QString polylineId_;
    double vx_ = 0.0;
    double vy_ = 0.0;
    int sort_ = 0;
    double ah_ = 0.0;
    // Both sides start with this code rather than an empty string, so testing for empty does not
    // tell whether a region type was ever chosen.
    QString leftRegionType_ = QStringLiteral("NC");
    QString rightRegionType_ = QStringLiteral("NC");
    int level_ = 0;
    int leftShowType_ = 0;
    int rightShowType_ = 0;
    // Both scales start at 1.0, unlike the other numeric columns declared here, which start at
    // zero.
    double leftPixelScale_ = 1.0;
    double rightPixelScale_ = 1.0;
    double leftX_ = 0.0;
    double leftY_ = 0.0;
    double rightX_ = 0.0;
    double rightY_ = 0.0;
    bool leftIsShow_ = true;
    bool rightIsShow_ = true;

    XPolylineEntity* polyline_ = nullptr;  // not owned
    XPolylineEntity* region_ = nullptr;    // not owned
    XPolylineEntity* sepRegion_ = nullptr; // not owned
    // These two have the same type as the three borrowed pointers above, so the compiler cannot
    // catch a mix-up: only these may be freed by the separator. A memberwise copy would leave two
    // separators owning the same regions and freeing them twice, which is why the copy constructor
    // clones them.
    XPolylineEntity* leftRegion_ = nullptr;  // owned
    XPolylineEntity* rightRegion_ = nullptr; // owned
    qav::core::XOpenglBaseEntity* beginParam_ = nullptr; // not owned
    qav::core::XOpenglBaseEntity* endParam_ = nullptr;   // not owned
    // The four flags start as true, which is also a valid result, so their value alone does not
    // show whether the construction has written them yet.
    bool beginFrameOrPost_ = true;
    bool endFrameOrPost_ = true;
    bool beginPostLeftOrRight_ = true;
    bool endPostLeftOrRight_ = true;
    // QVector2D starts as (0, 0), which is a possible coordinate too; a zero point therefore
    // cannot serve as a sign that it has not been computed.
    QVector2D beginPoint_, endPoint_, beginLeftPoint_, beginRightPoint_, endLeftPoint_, endRightPoint_;
    double beginLeftAngle_ = 0.0;
    double beginRightAngle_ = 0.0;
    double endLeftAngle_ = 0.0;
    double endRightAngle_ = 0.0;
    double rotateAngleZ_ = 0.0;
    double basePointOffset_ = 0.0;
    // Elements carry their own type. Reading one with a conversion that does not fit yields a
    // default such as 0.0 instead of an error, so writer and reader must agree on order and types.
    QVector<QVariant> params_;
    double auxiliaryOffsetLeft_ = 0.0;
    double auxiliaryOffsetRight_ = 0.0;
};

} // namespace qav::entity::doorwindow
