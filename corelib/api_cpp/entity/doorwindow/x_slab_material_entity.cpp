// A slab material (glass or panel sheet) placed in a window type.
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/doorwindow/x_slab_material_service.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QVector4D>
#include <cmath>
#include <memory>

namespace qav::entity::doorwindow {

using qav::core::XEntityProperty;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XOperationPoint;
using qav::core::XOpenglVerticesItem;
namespace gl = qav::core;

namespace {

// The closed 100 x 100 outline a sheet has until it is given one.
XPolylineEntity* NewDefaultRegion(const QString& windowTypeId, const QString& slabId)
{
    auto* region = new XPolylineEntity(windowTypeId, true);
    region->SetSlabMaterialId(slabId);
    for (const QVector2D& p : {QVector2D(0, 0), QVector2D(100, 0), QVector2D(100, 100), QVector2D(0, 100)})
        region->AppendPoint(new XPolylinePointEntity(p));
    return region;
}

} // namespace

XSlabMaterialEntity::XSlabMaterialEntity() : XSlabMaterialEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString()) {}

// The base constructor has already run when the body starts, so the window type id and sheet id
// that the default outline is bound to can be read here.
XSlabMaterialEntity::XSlabMaterialEntity(const QString& windowTypeId, const QString& materialTypeId,
                                         const QString& name)
    : XOpenglMaterialBaseEntity(windowTypeId, materialTypeId, name)
{
    SetEntityName(122);
    region_ = NewDefaultRegion(GetWindowTypeId(), GetId());
    ConnectChanged();
}

// Clones the region along with the sheet, because each sheet deletes its own in the destructor and
// a shared pointer would be freed twice. The connection is made anew, since Qt does not copy
// connections with an object.
XSlabMaterialEntity::XSlabMaterialEntity(const XSlabMaterialEntity& other)
    : XOpenglMaterialBaseEntity(other), length_(other.length_), width_(other.width_)
{
    SetEntityName(122);
    region_ = other.region_ ? other.region_->Clone() : nullptr;
    ConnectChanged();
}

XSlabMaterialEntity::~XSlabMaterialEntity() { delete region_; }

void XSlabMaterialEntity::ConnectChanged()
{
    connect(this, &XBaseEntity::SendChanged, this, &XSlabMaterialEntity::OnChanged);
}

XSlabMaterialEntity* XSlabMaterialEntity::Clone() { return new XSlabMaterialEntity(*this); }

// Stores the magnitude, so -250 is kept as 250. The region keeps its shape, and GetShowLength goes
// on measuring the region instead of this value.
XSlabMaterialEntity& XSlabMaterialEntity::SetLength(double fLength)
{
    SetColumnValue(length_, "length", std::abs(fLength));
    return *this;
}

XSlabMaterialEntity& XSlabMaterialEntity::SetWidth(double fWidth)
{
    SetColumnValue(width_, "width", std::abs(fWidth));
    return *this;
}

double XSlabMaterialEntity::GetShowLength() const { return region_ ? region_->GetLength() : 0.0; }

// Resizes the region and leaves length_ as it was; without a region the call changes nothing.
XSlabMaterialEntity& XSlabMaterialEntity::SetShowLength(double fLength)
{
    if (region_)
        region_->SetLength(fLength);
    return *this;
}

double XSlabMaterialEntity::GetShowWidth() const { return region_ ? region_->GetWidth() : 0.0; }

XSlabMaterialEntity& XSlabMaterialEntity::SetShowWidth(double fWidth)
{
    if (region_)
        region_->SetWidth(fWidth);
    return *this;
}

bool XSlabMaterialEntity::GetIsIrregular() const { return region_ && region_->GetIsIrregular(); }

double XSlabMaterialEntity::GetArea() const
{
    XInfo info;
    return region_ ? region_->GetArea(info) : 0.0;
}

double XSlabMaterialEntity::GetPerimeter() const { return region_ ? region_->GetPerimeter() : 0.0; }

XPolylineEntity* XSlabMaterialEntity::TakePolylineEntity()
{
    XPolylineEntity* taken = region_;
    // The replacement keeps region_ set, so the sheet can still be measured, drawn and saved after
    // the hand-over.
    region_ = NewDefaultRegion(GetWindowTypeId(), GetId());
    // A deleted sheet's stand-in outline must not be written as a row of its own.
    if (GetIsDelEntityState())
        region_->SetEntityDel();
    return taken;
}

void XSlabMaterialEntity::SetPolylineEntity(XPolylineEntity* region)
{
    // Passing the region the sheet already holds must stop here: the delete below would free it
    // and the calls after that would use freed memory.
    if (!region || region == region_)
        return;
    delete region_;
    region_ = region;
    // The new outline may have belonged to another sheet or window type, so its links, base point
    // and closed flag are overwritten with this sheet's before the sheet is marked as changed.
    region_->SetWindowTypeId(GetWindowTypeId());
    region_->SetSlabMaterialId(GetId());
    region_->SetBasePoint(GetBasePoint());
    region_->SetIsClose(true);
    SetEntityUpdate();
}

void XSlabMaterialEntity::GetPointBySlab(QVector<QVector3D>& points) const
{
    if (!region_)
        return;
    // The region keeps a placement of its own, so the sheet's base point, angle and angle order
    // are copied into it before the read; without that the points would come out at the region's
    // last placement. The method is const, yet it changes the region through the pointer.
    region_->SetBasePoint(GetBasePoint());
    region_->SetBaseAngle(GetBaseAngle());
    region_->SetAngleOrder(GetAngleOrder());
    region_->GetPointByPolyline(points);
}

QList<qav::core::XBaseEntity*> XSlabMaterialEntity::GetAloneSubEntityList() const
{
    QList<qav::core::XBaseEntity*> list;
    if (!region_ || !region_->GetIsIrregular())
        return list;
    XSlabMaterialEntity* alone = const_cast<XSlabMaterialEntity*>(this)->Clone();
    alone->SetBaseAngle(QVector3D(0, 0, 0));
    alone->SetBasePoint(QVector3D(0, 0, 0));
    alone->SetAmound(1);
    list.append(alone);
    list += region_->GetTagEntityList();
    return list;
}

void XSlabMaterialEntity::GetProperty(const QString& name, XInfo& info)
{
    XOpenglMaterialBaseEntity::GetProperty(name, info);
    // The region is asked only when the base class has not answered, so a name known to both
    // yields the sheet's value.
    if (!info.GetIsFunResult() && region_)
        region_->GetProperty(name, info);
}

// Tries the base class, then the region, then the point list, and stops at the first that accepts
// the name. A name refused by all three adds a message that starts with the attempt, such as foo=5
// and a comma.
bool XSlabMaterialEntity::SetPropertyVal(const QString& name, const QVariant& value, XInfo& info)
{
    if (XOpenglMaterialBaseEntity::SetPropertyVal(name, value, info))
        return true;
    if (region_ && region_->SetPropertyVal(name, value, info))
        return true;
    if (name == QLatin1String("pointList")) {
        if (!value.canConvert<QVector<QVector4D>>()) {
            info.Append(QStringLiteral("获取点列表失败，请检查多边形区域属性名称是否正确。"));
            info.SetWarning();
            return false;
        }
        if (region_)
            region_->UpdatePointList(value.value<QVector<QVector4D>>());
        return true;
    }
    info.Append(name + QLatin1Char('=') + value.toString() + QLatin1Char(','));
    info.Append(10093);
    info.Append(QStringLiteral(","));
    info.Append(10089);
    return false;
}

void XSlabMaterialEntity::SetEntityDel()
{
    if (region_)
        region_->SetEntityDel();
    XOpenglMaterialBaseEntity::SetEntityDel();
}

void XSlabMaterialEntity::SetEntityNew()
{
    XOpenglMaterialBaseEntity::SetEntityNew();
    if (region_)
        region_->SetEntityNew();
}

bool XSlabMaterialEntity::Save(XInfo& info)
{
    // When the sheet is refused the region is not tried, so no outline row is written for a sheet
    // that failed to save. A sheet without a region is done after its own row.
    if (!qav::service::doorwindow::XSlabMaterialService::GetService().Save(this, false, info))
        return false;
    return region_ ? region_->Save(info) : true;
}

void XSlabMaterialEntity::OnChanged(qav::core::XBaseEntity* pEntity, const QString& propertyName,
                                    const QVariant& oldValue, const QVariant& newValue)
{
    Q_UNUSED(pEntity);
    Q_UNUSED(oldValue);
    if (!region_)
        return;
    if (propertyName == QLatin1String("window_type_id")) {
        region_->SetWindowTypeId(newValue.toString());
        // The points carry the window type id too, so each one is updated along with the region.
        for (XPolylinePointEntity* point : region_->GetPointList())
            point->SetWindowTypeId(region_->GetWindowTypeId());
    } else if (propertyName == QLatin1String("id")) {
        region_->SetSlabMaterialId(newValue.toString());
    }
}

// Needs a region; GetEntityProperty checks for one before calling. Rows are numbered from the root
// point, so point 2 gives x2, y2 and ah2, plus r2 when it starts an arc whose radius can be worked
// out.
void XSlabMaterialEntity::AppendPointRows(QVector<XEntityProperty>& rows) const
{
    XPolylinePointEntity* root = region_->GetRootPoint();
    int i = 0;
    for (XPolylinePointEntity* p = root; p; p = region_->GetNextPoint(p), ++i) {
        const QString n = QString::number(i);
        for (const auto& axis : {qMakePair(510, QStringLiteral("x")), qMakePair(511, QStringLiteral("y"))}) {
            XEntityProperty row = FloatRow({}, axis.second + n, axis.first == 510 ? p->GetX() : p->GetY());
            row.title.Insert(row.title.Append(qav::core::XLanguageContentType(axis.first)), 1, n);
            rows.append(row);
        }
        rows.append(FloatRow({562, n}, QStringLiteral("ah") + n, p->GetArchHeight()));
        if (!p->GetIsArc())
            continue;
        // The last point has no successor, so its chord runs back to the root and closes the
        // outline.
        XPolylinePointEntity* next = region_->GetNextPoint(p);
        if (!next)
            next = root;
        const double c = XGeometricTool::GetDistance3D(p->GetBasePoint(), next->GetBasePoint());
        // An arc no higher than half its chord is at most a semicircle, so the height is limited
        // to that and keeps its sign: with a chord of 100, a height of -80 counts as -50.
        const double h = std::copysign(std::min(std::abs(p->GetArchHeight()), c * 0.5), p->GetArchHeight());
        XInfo radiusInfo;
        const double r = XGeometricTool::GetRadius(c, h, radiusInfo);
        if (radiusInfo.GetIsFunResult())
            rows.append(FloatRow({100, n}, QStringLiteral("r") + n, r));
    }
}

void XSlabMaterialEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XOpenglMaterialBaseEntity::GetEntityProperty(rows);
    const float f = float(FLOAT_LIMIT);
    rows.append(XEntityProperty({74}, QStringLiteral("length"), length_, {9, QStringLiteral("length"), 74}, false, -f, f,
                                QString()));
    rows.append(XEntityProperty({210}, QStringLiteral("width"), width_, {9, QStringLiteral("width"), 210}, false, -f, f,
                                QString()));
    // Irregularity, perimeter and area come from the region and have no setter; their rows pass
    // true where length and width pass false.
    rows.append(XEntityProperty({592}, QStringLiteral("is_irregular"), GetIsIrregular(),
                                {9, QStringLiteral("is_irregular")}, true, 0, 0, QString()));
    rows.append(XEntityProperty({421}, QStringLiteral("perimeter"), GetPerimeter(), {9, QStringLiteral("perimeter")},
                                true, -f, f, QString()));
    rows.append(XEntityProperty({353}, QStringLiteral("area"), GetArea(), {9, QStringLiteral("area")}, true, -f, f,
                                QString()));
    if (region_)
        AppendPointRows(rows);
}

void XSlabMaterialEntity::GetOpenglVerticesOperationPointList(qav::core::XOpenglParam* param,
                                                              QVector<XOperationPoint>& points)
{
    if (!region_) {
        X_LOG_INFO << QStringLiteral("板材需求必须的多边形数据");
        return;
    }
    region_->SetBasePoint(GetBasePoint());
    QVector<XOperationPoint> handles;
    region_->GetOpenglVerticesOperationPointList(param, handles);
    // The region's first handle is left out of the box, so at least two are needed for corners to
    // hold a point.
    if (handles.size() > 1) {
        QVector<QVector3D> corners;
        for (int i = 1; i < handles.size(); ++i)
            corners.append(handles.at(i).point);
        QVector3D a, b;
        XGeometricTool::GetMinAndMaxPoint(corners, a, b, true);
        // The whole-sheet handle has index -1 and sits at the middle of the corners' box: corners
        // from (0,0) to (100,100) put it at (50,50). OperationPointEdit recognises it by that
        // index.
        points.append(XOperationPoint(-1, {416}, a + (b - a) * 0.5f));
    }
    points += handles;
}

void XSlabMaterialEntity::OperationPointEdit(qav::core::XOpenglParam* param, const QList<int>& indexes,
                                             const QVector3D& from, const QVector3D& to)
{
    if (indexes.isEmpty())
        return;
    if (!region_) {
        X_LOG_INFO << QStringLiteral("板材需求必须的多边形数据");
        return;
    }
    // Index -1 moves the whole sheet by the drag vector, and other indexes in the same list are
    // then ignored: a drag from (10,0) to (35,0) adds 25 to the base point's x.
    if (indexes.contains(-1)) {
        SetBasePoint(GetBasePoint() + (to - from));
        region_->SetBasePoint(GetBasePoint());
        return;
    }
    region_->OperationPointEdit(param, indexes, from, to);
    // The region may have shifted its base point during the edit; reading it back keeps sheet and
    // region at one place.
    SetBasePoint(region_->GetBasePoint());
}

bool XSlabMaterialEntity::GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                                           QVector<XOpenglVerticesItem*>& vertices,
                                                           QVector<qav::core::XOpenglTexturesItem*>& textures,
                                                           XInfo& info)
{
    Q_UNUSED(textures);
    QColor face;
    QColor edge;
    switch (GetDrawColors(param, face, edge, false, info)) {
    case DrawColors::Failed:
        return false;
    case DrawColors::Skip:
        return true;
    case DrawColors::Draw:
        break;
    }
    QVector<QVector2D> outline;
    XInfo outlineInfo;
    // The region's own message goes to outlineInfo and is dropped; the caller gets message 10438
    // with the sheet's name instead.
    if (!region_ || !region_->GetPointByLine(region_->GetPointVector(), outline, outlineInfo) || outline.isEmpty()) {
        info.Clear();
        info.Append(10438);
        info.Append(QStringLiteral(":"));
        info.Append(GetName());
        info.SetWarning();
        return false;
    }
    QVector<QVector2D> corners;
    for (XPolylinePointEntity* p : region_->GetPointList()) {
        if (!p->GetIsDelEntityState())
            corners.append(p->GetBasePoint2D());
    }
    // Items are collected here first, so a failure can free them all and leave the caller's list
    // as it was.
    QVector<XOpenglVerticesItem*> local;
    if (!GetOVIByIrregularSheet(param, local, face, edge, param->lineWidth, GetShowThickness(), outline, corners,
                                info)) {
        qDeleteAll(local);
        // Prepending works backwards: the separator goes in first and the name second, so the text
        // reads name, colon, reason.
        info.Prepend(QStringLiteral(":"));
        info.Prepend(GetName());
        info.SetWarning();
        return false;
    }
    if (!local.isEmpty())
        AppendPlacedItems(local, vertices);
    return true;
}

} // namespace qav::entity::doorwindow
