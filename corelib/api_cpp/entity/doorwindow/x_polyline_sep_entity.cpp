// A separator (mullion or transom) of a window outline with the two regions on its sides.
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/doorwindow/x_polyline_sep_service.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QRegExp>
#include <cmath>

namespace qav::entity::doorwindow {

using qav::core::XEntityProperty;
using qav::core::XGeometricTool;
using qav::core::XInfo;

namespace {

// A name's number after `prefix` (digits only); false when there is none.
bool IndexAfter(const QString& name, int prefix, int& n)
{
    bool ok = false;
    n = name.mid(prefix).toInt(&ok);
    return ok;
}

void RefuseNumber(XInfo& info, const QString& name, const QVariant& value)
{
    info.Append(qav::core::XLanguageContentType(10092));
    info.Append(QStringLiteral("name=") + name + QStringLiteral(",value=") + value.toString());
    info.SetWarning();
}

void SetValue(XInfo& info, const QVariant& value)
{
    info.SetIsFunResult(true);
    info.AppendParam(QStringLiteral("value"), value);
}

} // namespace

XPolylineSepEntity::XPolylineSepEntity()
    : XPolylineSepEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QVector2D(0, 0), QVector2D(0, 0))
{
}

XPolylineSepEntity::XPolylineSepEntity(const QString& windowTypeId, const QString& polylineId)
    : XPolylineSepEntity(windowTypeId, polylineId, QVector2D(0, 0), QVector2D(0, 0))
{
}

XPolylineSepEntity::XPolylineSepEntity(const QString& windowTypeId, const QString& polylineId, const QVector2D& base,
                                       const QVector2D& vector)
    : XOpenglBaseEntity(windowTypeId)
{
    SetEntityName(1029);
    CreateRegions(windowTypeId);
    SetPolylineId(polylineId);
    SetBasePoint(QVector3D(base, 0));
    SetVx(vector.x());
    SetVy(vector.y());
}

XPolylineSepEntity::XPolylineSepEntity(const QVector2D& base, const QVector2D& vector)
    : XPolylineSepEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, base, vector)
{
}

XPolylineSepEntity::XPolylineSepEntity(double x, double y, double vx, double vy)
    : XPolylineSepEntity(QVector2D(float(x), float(y)), QVector2D(float(vx), float(vy)))
{
}

XPolylineSepEntity::XPolylineSepEntity(const XPolylineSepEntity& other)
    : XOpenglBaseEntity(other), polylineId_(other.polylineId_), vx_(other.vx_), vy_(other.vy_), sort_(other.sort_),
      ah_(other.ah_), leftRegionType_(other.leftRegionType_), rightRegionType_(other.rightRegionType_),
      level_(other.level_), leftShowType_(other.leftShowType_), rightShowType_(other.rightShowType_),
      leftPixelScale_(other.leftPixelScale_), rightPixelScale_(other.rightPixelScale_), leftX_(other.leftX_),
      leftY_(other.leftY_), rightX_(other.rightX_), rightY_(other.rightY_), leftIsShow_(other.leftIsShow_),
      rightIsShow_(other.rightIsShow_)
{
    SetEntityName(1029);
    leftRegion_ = other.leftRegion_->Clone();
    rightRegion_ = other.rightRegion_->Clone();
    for (XPolylineEntity* region : {leftRegion_, rightRegion_}) {
        region->SetRegionSep(this);
        // The clone must not reach into the source's tree; the next construction refills it.
        region->SetParentRegion(nullptr);
        for (XPolylinePointEntity* p : region->GetPointList()) {
            p->SetSourcePoint(nullptr);
            p->SetParam(nullptr);
        }
    }
}

XPolylineSepEntity::~XPolylineSepEntity()
{
    delete leftRegion_;
    delete rightRegion_;
}

void XPolylineSepEntity::CreateRegions(const QString& windowTypeId)
{
    leftRegion_ = new XPolylineEntity(windowTypeId, true);
    rightRegion_ = new XPolylineEntity(windowTypeId, true);
    for (XPolylineEntity* region : {leftRegion_, rightRegion_}) {
        region->SetRegionSep(this);
        region->SetRegionLevel(level_);
        region->SetEntityName(1273);
    }
    leftRegion_->SetRegionLeftOrRight(true);
    rightRegion_->SetRegionLeftOrRight(false);
}

XPolylineSepEntity* XPolylineSepEntity::Clone() { return new XPolylineSepEntity(*this); }

bool XPolylineSepEntity::Save(XInfo& info)
{
    return qav::service::doorwindow::XPolylineSepService::GetService().Save(this, false, info);
}

void XPolylineSepEntity::ForgetDerived()
{
    region_ = nullptr;
    sepRegion_ = nullptr;
    beginParam_ = nullptr;
    endParam_ = nullptr;
    for (XPolylineEntity* region : {leftRegion_, rightRegion_}) {
        region->SetParentRegion(nullptr);
        region->SetUpdateFormePostRegion(true);
        // Region points and cut points may name other separators: the rebuild makes them afresh.
        region->ClearRegionTree();
    }
}

// ---- columns

XPolylineSepEntity& XPolylineSepEntity::SetPolylineId(const QString& value)
{
    SetColumnValue(polylineId_, "polyline_id", value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetVx(double value)
{
    SetColumnValue(vx_, "vx", value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetVy(double value)
{
    SetColumnValue(vy_, "vy", value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetSort(int value)
{
    SetColumnValue(sort_, "sort", value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetAh(double value)
{
    SetColumnValue(ah_, "ah", value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetLeftRegionType(const QString& value)
{
    SetColumnValue(leftRegionType_, "left_region_type", value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetRightRegionType(const QString& value)
{
    SetColumnValue(rightRegionType_, "right_region_type", value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetLevel(int value)
{
    SetColumnValue(level_, "level", value);
    leftRegion_->SetRegionLevel(value);
    rightRegion_->SetRegionLevel(value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetLeftShowType(int value)
{
    SetColumnValue(leftShowType_, "left_show_type", value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetRightShowType(int value)
{
    SetColumnValue(rightShowType_, "right_show_type", value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetLeftPixelScale(double value)
{
    SetColumnValue(leftPixelScale_, "left_pixel_scale", value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetRightPixelScale(double value)
{
    SetColumnValue(rightPixelScale_, "right_pixel_scale", value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetLeftX(double value)
{
    SetColumnValue(leftX_, "left_x", value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetLeftY(double value)
{
    SetColumnValue(leftY_, "left_y", value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetRightX(double value)
{
    SetColumnValue(rightX_, "right_x", value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetRightY(double value)
{
    SetColumnValue(rightY_, "right_y", value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetLeftIsShow(bool value)
{
    SetColumnValue(leftIsShow_, "left_is_show", value);
    return *this;
}
XPolylineSepEntity& XPolylineSepEntity::SetRightIsShow(bool value)
{
    SetColumnValue(rightIsShow_, "right_is_show", value);
    return *this;
}

// ---- geometry

void XPolylineSepEntity::SetVector(const QVector2D& p)
{
    SetVx(p.x());
    SetVy(p.y());
}

qav::core::XWindowTypePostDirection XPolylineSepEntity::GetDirection() const
{
    const bool ex = std::fabs(GetX() - vx_) < 1e-4;
    const bool ey = std::fabs(GetY() - vy_) < 1e-4;
    if (!ex && ey)
        return qav::core::XWTPD_HORIZONTAL;
    if (!ex)
        return qav::core::XWTPD_INCLINED;
    if (!ey)
        return qav::core::XWTPD_VERTICAL;
    X_LOG_INFO << QStringLiteral("多边形分隔在计算中梃方向时，出现一个点的情况。基点：") << GetX() << GetY()
               << QStringLiteral("，向量点：") << vx_ << vy_ << QStringLiteral("，分隔主键：") << GetId();
    return qav::core::XWTPD_POINT;
}

bool XPolylineSepEntity::GetIsHorizontal() const { return std::fabs(GetY() - vy_) < 0.01; }
bool XPolylineSepEntity::GetIsVertical() const { return std::fabs(GetX() - vx_) < 0.01; }
double XPolylineSepEntity::GetLength() const { return XGeometricTool::GetDistance(beginPoint_, endPoint_); }
double XPolylineSepEntity::GetLeftLength() const { return XGeometricTool::GetDistance(beginLeftPoint_, endLeftPoint_); }
double XPolylineSepEntity::GetRightLength() const
{
    return XGeometricTool::GetDistance(beginRightPoint_, endRightPoint_);
}

void XPolylineSepEntity::Move(double dx, double dy, double dz)
{
    XOpenglBaseEntity::Move(dx, dy, dz);
    SetVx(vx_ + float(dx));
    SetVy(vy_ + float(dy));
    MarkPolylineForUpdate(polyline_);
}

void XPolylineSepEntity::Rotate(const QVector3D& centre, const QString& axis, double degrees)
{
    QMatrix4x4 matrix;
    matrix.translate(centre);
    if (axis == QLatin1String("x"))
        matrix.rotate(float(degrees), 1, 0, 0);
    else if (axis == QLatin1String("y"))
        matrix.rotate(float(degrees), 0, 1, 0);
    else
        matrix.rotate(float(degrees), 0, 0, 1);
    matrix.translate(-centre);
    const QVector3D v = matrix.map(QVector3D(float(vx_), float(vy_), float(GetZ())));
    XOpenglBaseEntity::Rotate(centre, axis, degrees);
    SetVx(v.x());
    SetVy(v.y());
    MarkPolylineForUpdate(polyline_);
}

void XPolylineSepEntity::MarkPolylineForUpdate(XPolylineEntity* polyline) const
{
    if (polyline)
        polyline->SetUpdateFormePostRegion(true);
}

QVector<QVariant>* XPolylineSepEntity::GetParamVectorOf(qav::core::XOpenglBaseEntity* entity)
{
    if (auto* p = qobject_cast<XPolylinePointEntity*>(entity))
        return &p->GetFrameParamVector();
    if (auto* s = qobject_cast<XPolylineSepEntity*>(entity))
        return &s->GetParamVector();
    return nullptr;
}

XPolylineSepEntity& XPolylineSepEntity::GetRegionType(bool left, QList<QString>& types, XInfo& info)
{
    if (!region_)
        return *this;
    for (XPolylineEntity* r : region_->GetSubRegionVector()) {
        const QVector<XPolylinePointEntity*> points = r->GetPointVector();
        int at = -1;
        for (int i = 0; i < points.size() && at < 0; ++i)
            if (points[i]->GetParam() == this)
                at = i;
        if (at < 0)
            continue;
        const XPolylinePointEntity* q = points[at == 0 ? points.size() - 1 : at - 1];
        double s = 0.0;
        if (!XGeometricTool::GetSide(GetBasePoint2D(), GetVector(), q->GetBasePoint2D(), s, info, 2)) {
            info.SetIsFunResult(false);
            return *this;
        }
        const bool isLeft = s > 0 || std::fabs(s) < 0.01;
        if (isLeft != left)
            continue;
        const XPolylineSepEntity* owner = r->GetRegionSep();
        if (!owner)
            continue;
        const QString code = r->GetRegionLeftOrRight() ? owner->leftRegionType_ : owner->rightRegionType_;
        if (!code.isEmpty() && !types.contains(code))
            types.append(code);
    }
    return *this;
}

// ---- names

void XPolylineSepEntity::GetProperty(const QString& name, XInfo& info)
{
    const auto world = [this](const QVector2D& p) {
        return polyline_ ? polyline_->GetRoot()->GetCoordTransform(p) : QVector3D(p, 0);
    };
    const QVector3D b = world(beginPoint_);
    if (name == QLatin1String("bx") || name == QLatin1String("by"))
        return SetValue(info, name == QLatin1String("bx") ? b.x() : b.y());
    // The separator lies in its outline's plane, like the frame pieces.
    if (name == QLatin1String("bz"))
        return SetValue(info, b.z());
    static const QHash<QString, double (XPolylineSepEntity::*)() const> doubles{
        {QStringLiteral("l"), &XPolylineSepEntity::GetLength},
        {QStringLiteral("ll"), &XPolylineSepEntity::GetLeftLength},
        {QStringLiteral("rl"), &XPolylineSepEntity::GetRightLength},
        {QStringLiteral("lao"), &XPolylineSepEntity::GetAuxiliaryOffsetByLeft},
        {QStringLiteral("rao"), &XPolylineSepEntity::GetAuxiliaryOffsetByRight},
        {QStringLiteral("ba"), &XPolylineSepEntity::GetBeginRightAngle},
        {QStringLiteral("bla"), &XPolylineSepEntity::GetBeginLeftAngle},
        {QStringLiteral("ea"), &XPolylineSepEntity::GetEndRightAngle},
        {QStringLiteral("ela"), &XPolylineSepEntity::GetEndLeftAngle},
        {QStringLiteral("rz"), &XPolylineSepEntity::GetRotateAngleZ},
        {QStringLiteral("bo"), &XPolylineSepEntity::GetBasePointOffset}};
    const auto d = doubles.constFind(name);
    if (d != doubles.constEnd())
        return SetValue(info, (this->**d)());
    if (name == QLatin1String("box") || name == QLatin1String("boy")) {
        const QVector3D o = world(XGeometricTool::GetPointByLine(beginPoint_, rotateAngleZ_, basePointOffset_));
        return SetValue(info, name == QLatin1String("box") ? o.x() : o.y());
    }
    if (name == QLatin1String("bf"))
        return SetValue(info, beginFrameOrPost_ ? 1 : 0);
    if (name == QLatin1String("ef"))
        return SetValue(info, endFrameOrPost_ ? 1 : 0);
    if (name == QLatin1String("i"))
        return SetValue(info, sort_);
    if (name == QLatin1String("region_type_l") || name == QLatin1String("region_type_r")) {
        QList<QString> types;
        GetRegionType(name == QLatin1String("region_type_l"), types, info);
        return SetValue(info, types.isEmpty() ? QStringLiteral("NC") : QStringList(types).join(QLatin1Char(',')));
    }
    if (name == QLatin1String("b_lr"))
        return SetValue(info, beginPostLeftOrRight_ ? 1 : 0);
    if (name == QLatin1String("e_lr"))
        return SetValue(info, endPostLeftOrRight_ ? 1 : 0);
    static const QRegExp beginParam(QStringLiteral("^b_param\\d+")), endParam(QStringLiteral("^e_param\\d+")),
        ownParam(QStringLiteral("^param\\d+"));
    int n = 0;
    if (beginParam.exactMatch(name) || endParam.exactMatch(name)) {
        if (!IndexAfter(name, 7, n))
            return;
        // A separator end that meets nothing known has no parameters: -1, as for a missing element.
        const QVector<QVariant>* v = GetParamVectorOf(name.startsWith(QLatin1Char('b')) ? beginParam_ : endParam_);
        return SetValue(info, v && n >= 0 && n < v->size() ? v->at(n) : QVariant(-1));
    }
    if (ownParam.exactMatch(name)) {
        if (!IndexAfter(name, 5, n))
            return;
        return SetValue(info, n >= 0 && n < params_.size() ? params_.at(n) : QVariant(-1));
    }
    XBaseEntity::GetProperty(name, info);
}

bool XPolylineSepEntity::SetPropertyVal(const QString& name, const QVariant& value, XInfo& info)
{
    const auto number = [&](double& v) {
        bool ok = false;
        v = value.toDouble(&ok);
        if (!ok)
            RefuseNumber(info, name, value);
        return ok;
    };
    double v = 0.0;
    if (name == QLatin1String("value")) {
        if (!number(v))
            return false;
        if (std::fabs(GetX() - vx_) < 0.01) {
            SetX(v);
            SetVx(v);
        } else {
            SetY(v);
            SetVy(v);
        }
        MarkPolylineForUpdate(polyline_);
        return true;
    }
    if (name == QLatin1String("lao") || name == QLatin1String("rao")) {
        if (!number(v))
            return false;
        if (name == QLatin1String("lao"))
            auxiliaryOffsetLeft_ = v;
        else
            auxiliaryOffsetRight_ = v;
        MarkPolylineForUpdate(region_ ? region_ : polyline_);
        return true;
    }
    if (name == QLatin1String("bo")) {
        if (!number(v))
            return false;
        basePointOffset_ = v;
        return true;
    }
    static const QRegExp right(QStringLiteral("^rR.*")), left(QStringLiteral("^rL.*")),
        param(QStringLiteral("^param[0-9]+$"));
    if (right.exactMatch(name) || left.exactMatch(name)) {
        XPolylineEntity* region = right.exactMatch(name) ? rightRegion_ : leftRegion_;
        return region->SetPropertyVal(name.mid(name.indexOf(QLatin1Char('.')) + 1), value, info);
    }
    if (param.exactMatch(name)) {
        int n = -1;
        if (!qav::core::XDataTypeTool::GetStrIndex(name, QStringLiteral("param"), n, -1)) {
            info.Append(qav::core::XLanguageContentType(10422));
            return false;
        }
        if (n >= XPolylineEntity::MAX_NAME_INDEX) {
            info.Append(qav::core::XLanguageContentType(10358));
            info.Insert(0, 0, QStringLiteral("0"));
            info.Insert(0, 1, QString::number(XPolylineEntity::MAX_NAME_INDEX));
            info.Insert(0, 2, QString::number(n));
            info.Append(QStringLiteral(":") + name);
            info.SetWarning();
            return false;
        }
        while (params_.size() <= n)
            params_.append(-1);
        params_[n] = value;
        return true;
    }
    if (!XBaseEntity::SetPropertyVal(name, value, info))
        return false;
    if (name.startsWith(QLatin1String("left_")))
        MarkPolylineForUpdate(leftRegion_);
    else if (name.startsWith(QLatin1String("right_")))
        MarkPolylineForUpdate(rightRegion_);
    else
        MarkPolylineForUpdate(polyline_);
    return true;
}

// ---- sheet, drawing, handles

void XPolylineSepEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XBaseEntity::GetEntityProperty(rows);
    rows.append(FloatRow({569}, QStringLiteral("x"), GetX()));
    rows.append(FloatRow({570}, QStringLiteral("y"), GetY()));
    rows.append(XEntityProperty({QStringLiteral("分隔级别")}, QStringLiteral("level"), level_,
                                {9, QStringLiteral("level")}, false, 0, 100, QString()));
    rows.append(XEntityProperty({72}, QStringLiteral("sort"), sort_, {9, QStringLiteral("sort")}, false, QVariant(),
                                QVariant(), QString()));
    if (std::fabs(GetX() - vx_) < 0.01)
        rows.append(FloatRow({210}, QStringLiteral("value"), GetX()));
    else if (std::fabs(GetY() - vy_) < 0.01)
        rows.append(FloatRow({211}, QStringLiteral("value"), GetY()));
    const auto shown = [&rows](const QString& caption, const QVariant& value) {
        XEntityProperty row({caption}, value);
        row.isReadOnly = true;
        rows.append(row);
    };
    const auto meets = [](bool frame) { return frame ? QStringLiteral("框") : QStringLiteral("分隔"); };
    const auto side = [](bool left) { return left ? QStringLiteral("左侧") : QStringLiteral("右侧"); };
    shown(QStringLiteral("起点对面"), meets(beginFrameOrPost_));
    if (!beginFrameOrPost_)
        shown(QStringLiteral("起点对面"), side(beginPostLeftOrRight_));
    shown(QStringLiteral("起点坐标"), beginPoint_);
    shown(QStringLiteral("起点左侧角度"), beginLeftAngle_);
    shown(QStringLiteral("终点对面"), meets(endFrameOrPost_));
    if (!endFrameOrPost_)
        shown(QStringLiteral("终点对面"), side(endPostLeftOrRight_));
    shown(QStringLiteral("终点坐标"), endPoint_);
    shown(QStringLiteral("终点左侧角度"), endLeftAngle_);
    shown(QStringLiteral("Z轴旋转角度"), rotateAngleZ_);
    shown(QStringLiteral("起点偏移距离"), basePointOffset_);
    for (int i = 0; i < params_.size(); ++i)
        shown(QStringLiteral("辅助参数") + QString::number(i), params_.at(i));
    XEntityProperty leftType({QStringLiteral("左侧区域类型")}, leftRegionType_, {9, QStringLiteral("region_type_l")});
    leftType.isReadOnly = true;
    rows.append(leftType);
    XEntityProperty rightType({QStringLiteral("右侧区域类型")}, rightRegionType_, {9, QStringLiteral("region_type_r")});
    rightType.isReadOnly = true;
    rows.append(rightType);
}

bool XPolylineSepEntity::GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                                          QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                                          QVector<qav::core::XOpenglTexturesItem*>& textures,
                                                          XInfo& info)
{
    Q_UNUSED(textures);
    Q_UNUSED(info);
    if (!polyline_ || !param) {
        X_LOG_INFO << QStringLiteral(
            "多边形中梃获取顶点和纹理数据时，父对象为空！XPolylineSepEntity::GetOpenglVerticesAndTexturesList");
        return true;
    }
    QColor color = param->borderColor;
    if (!polyline_->GetIsShow() || polyline_->GetAmound() < 1) {
        if (!param->isShowHidden)
            return true;
        color.setAlpha(param->hiddenAlpha);
    }
    auto* item = new qav::core::XOpenglVerticesItem(qav::core::Lines, param->isHighlight ? param->highlightColor : color,
                                                    this);
    item->SetLineWidth(float(param->isHighlight ? param->highlightLineWidth : param->lineWidth));
    item->AppendVertices(QVector3D(beginPoint_, 0))->AppendVertices(QVector3D(endPoint_, 0));
    polyline_->GetRoot()->GetCoordTransform(item);
    vertices.append(item);
    return true;
}

void XPolylineSepEntity::GetOpenglVerticesOperationPointList(qav::core::XOpenglParam* param,
                                                             QVector<qav::core::XOperationPoint>& points)
{
    Q_UNUSED(param);
    if (!polyline_)
        return;
    XPolylineEntity* root = polyline_->GetRoot();
    points.append(qav::core::XOperationPoint(0, {232}, root->GetCoordTransform(GetBasePoint2D())));
    points.append(qav::core::XOperationPoint(1, {233, 1439}, root->GetCoordTransform(GetVector())));
}

void XPolylineSepEntity::OperationPointEdit(qav::core::XOpenglParam* param, const QList<int>& indexes,
                                            const QVector3D& from, const QVector3D& to)
{
    Q_UNUSED(param);
    if (indexes != QList<int>{0})
        return;
    const double dx = double(to.x()) - from.x(), dy = double(to.y()) - from.y();
    SetBasePoint(QVector3D(float(GetX() + dx), float(GetY() + dy), float(GetZ())));
    SetVx(vx_ + dx);
    SetVy(vy_ + dy);
    if (polyline_) {
        X_LOG_DEBUG << QStringLiteral("分隔编辑操作点，名称：") << GetName() << QStringLiteral("，区域需要刷新：索引")
                    << polyline_->GetRegionIndex() << QStringLiteral("级别") << polyline_->GetRegionLevel();
        polyline_->SetUpdateFormePostRegion(true);
    }
}

} // namespace qav::entity::doorwindow
