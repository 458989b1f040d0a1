// Property names of a window outline and its regions, read and written by formulas and scripts.
#include "api_cpp/entity/doorwindow/x_polyline_coordinate_limit.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_h/tool/x_bean_tool.h"
#include <QRegExp>
#include <QVector4D>
#include <cmath>

namespace qav::entity::doorwindow {

using qav::core::XBaseEntity;
using qav::core::XDataTypeTool;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XLanguageContentType;
using qav::core::X_POLYLINE_FRAME;

namespace {

// Success and value are set together. A reader that recognises a name but has no value for it
// skips this call and so leaves the result as false.
void SetValue(XInfo& info, const QVariant& value)
{
    info.SetIsFunResult(true);
    info.AppendParam(QStringLiteral("value"), value);
}

// The number between `prefix` and the first "." (or the end); `checked` refuses what is not a number,
// otherwise it counts as 0.
bool IndexOf(const QString& name, int prefix, int& n, bool checked)
{
    // For "frame12.bx" and prefix 5 the dot is at 7, so the text "12" is converted. Without a dot
    // the rest of the name is taken. Digits too large for an int fail like any other text.
    const int dot = name.indexOf(QLatin1Char('.'), prefix);
    bool ok = false;
    n = name.mid(prefix, dot < 0 ? -1 : dot - prefix).toInt(&ok);
    return ok || !checked;
}

// Strips one level: "region0.frame2.bx" becomes "frame2.bx", which the sub-region then resolves by
// itself. A name without a dot comes back unchanged.
QString SubName(const QString& name)
{
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.mid(dot + 1);
}

void RangeMessage(XInfo& info, int count, int n, const QString& name)
{
    const int part = info.Append(XLanguageContentType(10358));
    info.Insert(part, 0, QStringLiteral("0"));
    info.Insert(part, 1, QString::number(count));
    info.Insert(part, 2, QString::number(n));
    info.Append(QStringLiteral(":") + name);
    info.SetWarning();
}

// Refuses an index that would grow a list beyond the limit; true when it may be written.
bool WithinLimit(XInfo& info, int n, const QString& name)
{
    if (n >= 0 && n < XPolylineEntity::MAX_NAME_INDEX)
        return true;
    RangeMessage(info, XPolylineEntity::MAX_NAME_INDEX, n, name);
    return false;
}

void RefuseNumber(XInfo& info, const QString& name, const QVariant& value)
{
    info.Append(XLanguageContentType(10092));
    info.Append(QStringLiteral("name=") + name + QStringLiteral(",value=") + value.toString());
    info.SetWarning();
}

// A number written to a coordinate or an offset must lie within the outline's limit; what is not a
// number is left to the writer.
bool IsCoordinateValue(const QString& name, const QVariant& value, XInfo& info)
{
    bool isNumber = false;
    const double v = value.toDouble(&isNumber);
    return !isNumber || XPolylineCoordinateLimit::IsWithin(name, v, info);
}

void RefuseMissing(XInfo& info, const QString& name)
{
    info.AppendList({10089, QStringLiteral(":"), name});
    info.SetWarning();
}

// The parameters that apply at a point or separator; null for anything else.
QVector<QVariant>* ParamsOf(qav::core::XOpenglBaseEntity* entity)
{
    // qobject_cast gives null for a null entity, so callers may pass a missing source. The pointer
    // leads into the entity's own list, so writing through it changes the entity.
    if (auto* p = qobject_cast<XPolylinePointEntity*>(entity))
        return &p->GetFrameParamVector();
    if (auto* s = qobject_cast<XPolylineSepEntity*>(entity))
        return &s->GetParamVector();
    return nullptr;
}

// Grows the list up to n and fills the places between with -1, the value that reading a missing
// parameter also gives. Storing at 3 in a list of one entry leaves -1 at 1 and 2. n must not be
// negative and should have passed WithinLimit, because the list grows to whatever n asks for.
void Store(QVector<QVariant>& v, int n, const QVariant& value)
{
    while (v.size() <= n)
        v.append(-1);
    v[n] = value;
}

// The radius of the arc from p to next, its arch height capped at half the chord; false when straight.
bool ArcRadius(const XPolylinePointEntity* p, const XPolylinePointEntity* next, double& r)
{
    if (!p->GetIsArc() || !next)
        return false;
    const double c = XGeometricTool::GetDistance3D(p->GetBasePoint(), next->GetBasePoint());
    // The cap works on the size and copysign puts the direction back: a chord of 100 with a height
    // of -80 gives -50.
    const double h = std::copysign(std::min(std::fabs(p->GetArchHeight()), c / 2.0), p->GetArchHeight());
    XInfo local;
    r = XGeometricTool::GetRadius(c, h, local);
    return local.GetIsFunResult();
}

// A frame piece lies in the plane of its outline: its points are stored as x and y only, and z is
// the plane's, the same for begin, end, middle and centre. `planeZ` is that z.
bool FrameValue(const X_POLYLINE_FRAME& f, const QString& sub, float planeZ, QVariant& out)
{
    static const QHash<QString, int> names{{"bx", 0},  {"by", 1},  {"ex", 2}, {"ey", 3}, {"mx", 4}, {"my", 5},
                                           {"cx", 6},  {"cy", 7},  {"ah", 8}, {"ca", 9}, {"r", 10}, {"l", 11},
                                           {"cl", 12}, {"ba", 13}, {"ea", 14}, {"rz", 15},
                                           {"bc", 16}, {"ec", 17}};
    // Serves both whole frames and their pieces. A name that is not in the table gives -1 and
    // drops through to the names compared below; false means that the name is no frame value at
    // all.
    switch (names.value(sub, -1)) {
    case 0: out = f.begin.x(); return true;
    case 1: out = f.begin.y(); return true;
    case 2: out = f.end.x(); return true;
    case 3: out = f.end.y(); return true;
    case 4: out = f.middle.x(); return true;
    case 5: out = f.middle.y(); return true;
    case 6: out = f.center.x(); return true;
    case 7: out = f.center.y(); return true;
    case 8: out = f.archHeight; return true;
    case 9: out = f.arcAngle; return true;
    case 10: out = f.radius; return true;
    case 11: out = f.length; return true;
    case 12: out = f.chord; return true;
    case 13: out = f.beginAngle; return true;
    case 14: out = f.endAngle; return true;
    case 15: out = f.direction; return true;
    case 16: out = f.beginCut; return true;
    case 17: out = f.endCut; return true;
    default: break;
    }
    if (sub == QLatin1String("region_type")) {
        out = f.regionTypes;
        return true;
    }
    if (sub == QLatin1String("bz") || sub == QLatin1String("ez") || sub == QLatin1String("mz")
        || sub == QLatin1String("cz")) {
        out = planeZ;
        return true;
    }
    return false;
}

} // namespace

// ---- reading

bool XPolylineEntity::RebuildForRead(const QString& name, XInfo& info)
{
    // Writes only mark the outline, so the first read that depends on built data pays for the
    // rebuild. An open outline is not rebuilt, nor is one asked for a property known to its meta
    // object. Returns false only if the rebuild fails.
    if (!updateNeeded_ || !isClose_ || qav::core::XBeanTool::GetIsProperties(metaObject(), name))
        return true;
    InitFramePostRegion(info);
    return info.GetIsFunResult();
}

// Tries the names in a fixed order: numbered ones, fixed ones, dotted paths into parts, and last
// the base class. A name that is recognised but has no value, such as an index out of range, ends
// with the result still false.
void XPolylineEntity::GetProperty(const QString& name, XInfo& info)
{
    if (!RebuildForRead(name, info))
        return;
    // Reset after the rebuild, which may have left a success in `info` that says nothing about
    // this name.
    info.SetIsFunResult(false);
    if (GetIndexedProperty(name, info) || GetFixedProperty(name, info))
        return;
    static const QRegExp frame(QStringLiteral("^frame\\d+.*")), sep(QStringLiteral("^sep\\d+.*")),
        sepI(QStringLiteral("^sep_i\\d+.*")), point(QStringLiteral("^point\\d+.*")),
        region(QStringLiteral("^region\\d+.*"));
    int n = 0;
    if (frame.exactMatch(name))
        return GetFrameProperty(name, info);
    // "sep" counts within this region's own separators, while "sep_i" below goes by sort number
    // over the whole outline. So "sep0" depends on the region that is asked and "sep_i0" does not.
    if (sep.exactMatch(name)) {
        IndexOf(name, 3, n, false);
        if (n >= 0 && n < subSeps_.size())
            subSeps_[n]->GetProperty(SubName(name), info);
        return;
    }
    if (sepI.exactMatch(name)) {
        IndexOf(name, 5, n, false);
        if (XPolylineSepEntity* s = GetLiveSepBySort(n))
            s->GetProperty(SubName(name), info);
        return;
    }
    if (point.exactMatch(name))
        return GetRegionPointProperty(name, info);
    if (region.exactMatch(name)) {
        IndexOf(name, 6, n, false);
        if (n >= 0 && n < subRegions_.size())
            subRegions_[n]->GetProperty(SubName(name), info);
        return;
    }
    XBaseEntity::GetProperty(name, info);
}

// Searches the outermost outline's list, whichever region is asked. If two live separators share a
// sort number, the first in the list answers.
XPolylineSepEntity* XPolylineEntity::GetLiveSepBySort(int sort)
{
    for (XPolylineSepEntity* s : GetRoot()->seps_)
        if (!s->GetIsDelEntityState() && s->GetSort() == sort)
            return s;
    return nullptr;
}

// Returns true as soon as the pattern of a name is recognised, also when there is no value to
// give; `info` then stays at false and the search ends. False lets GetProperty try the other kinds
// of names.
bool XPolylineEntity::GetIndexedProperty(const QString& name, XInfo& info)
{
    static const QRegExp xyzr(QStringLiteral("^[xyzr]\\d+")), ah(QStringLiteral("^ah\\d+")),
        oxyz(QStringLiteral("^o[xyz]\\d+")), orr(QStringLiteral("^or\\d+")), oah(QStringLiteral("^oah\\d+")),
        param(QStringLiteral("^param\\d+"));
    XPolylineEntity* root = GetRoot();
    int n = 0;
    if (xyzr.exactMatch(name)) {
        // Live points only, as the writes count them: a deleted vertex answers no name.
        XPolylinePointEntity* p = IndexOf(name, 1, n, true) ? GetLivePoint(n) : nullptr;
        if (!p)
            return true;
        const QChar key = name.at(0);
        if (key == QLatin1Char('r')) {
            // The radius belongs to the edge that starts at this point; for the last point that
            // edge leads back to the first. A straight edge has no radius and gives no value.
            XPolylinePointEntity* next = GetNextPoint(p) ? GetNextPoint(p) : GetRootPoint();
            double r = 0.0;
            if (ArcRadius(p, next, r))
                SetValue(info, r);
            return true;
        }
        // Coordinates are answered after the outermost outline's transform, not as stored in the
        // point.
        const QVector3D w = root->GetCoordTransform(p->GetBasePoint2D());
        SetValue(info, key == QLatin1Char('x') ? w.x() : key == QLatin1Char('y') ? w.y() : w.z());
        return true;
    }
    if (ah.exactMatch(name)) {
        if (XPolylinePointEntity* p = IndexOf(name, 2, n, true) ? GetLivePoint(n) : nullptr)
            SetValue(info, p->GetArchHeight());
        return true;
    }
    // Names beginning with "o" address the built points of this region, while x, y, z, r and ah
    // above address the editable vertices. The two lists can differ in length and order.
    const int count = regionPoints_.size();
    if (oxyz.exactMatch(name) || orr.exactMatch(name) || oah.exactMatch(name)) {
        // The number starts after "oah" at 3, but after "ox" or "or" at 2.
        const bool isArch = oah.exactMatch(name);
        if (!IndexOf(name, isArch ? 3 : 2, n, true) || n < 0 || n >= count)
            return true;
        const XPolylinePointEntity* p = regionPoints_[n];
        const QChar key = name.at(1);
        if (isArch) {
            SetValue(info, p->GetArchHeight());
        } else if (key == QLatin1Char('r')) {
            double r = 0.0;
            if (ArcRadius(p, regionPoints_[(n + 1) % count], r))
                SetValue(info, r);
        } else {
            const QVector3D w = root->GetCoordTransform(p->GetBasePoint2D());
            SetValue(info, key == QLatin1Char('x') ? w.x() : key == QLatin1Char('y') ? w.y() : w.z());
        }
        return true;
    }
    if (param.exactMatch(name)) {
        const bool valid = IndexOf(name, 5, n, true);
        QStringList texts;
        // Collects the parameter from this region and then from each parent up to the outline,
        // skipping empty ones. With "A" here, nothing in the parent and "B" in the outline the
        // answer is "A,B"; with no value at all it is -1.
        for (XPolylineEntity* p = this; p; p = p->parentRegion_) {
            if (valid && n >= 0 && n < p->params_.size() && !p->params_.at(n).toString().isEmpty())
                texts.append(p->params_.at(n).toString());
        }
        SetValue(info, texts.isEmpty() ? QVariant(-1) : QVariant(texts.join(QLatin1Char(','))));
        return true;
    }
    return false;
}

// Handles names without an index. False means that the name is unknown here, and GetProperty goes
// on to the dotted paths.
bool XPolylineEntity::GetFixedProperty(const QString& name, XInfo& info)
{
    double sum = 0.0;
    if (name == QLatin1String("frameOffset"))
        SetValue(info, frameOffset_);
    else if (name == QLatin1String("sepOffset"))
        SetValue(info, postOffset_);
    else if (name == QLatin1String("outsideOffset"))
        SetValue(info, outsideOffset_);
    else if (name == QLatin1String("frameLength") || name == QLatin1String("c")) {
        for (const X_POLYLINE_FRAME& f : frames_)
            sum += f.length;
        SetValue(info, sum);
    } else if (name == QLatin1String("frameCount"))
        SetValue(info, frames_.size());
    else if (name == QLatin1String("pointCount"))
        SetValue(info, regionPoints_.size());
    else if (name == QLatin1String("pointList")) {
        QVector<QVector4D> list;
        // x, y and z of the transformed point, with the arch height carried as the fourth
        // component.
        for (const XPolylinePointEntity* p : regionPoints_)
            list.append(QVector4D(GetRoot()->GetCoordTransform(p->GetBasePoint2D()), float(p->GetArchHeight())));
        SetValue(info, QVariant::fromValue(list));
    } else if (name == QLatin1String("sepLength")) {
        // Only live separators on this region's own level count towards the length, so those of
        // deeper divisions are left out.
        for (const XPolylineSepEntity* s : subSeps_)
            if (!s->GetIsDelEntityState() && s->GetLevel() == regionLevel_)
                sum += s->GetLength();
        SetValue(info, sum);
    } else if (name == QLatin1String("sepCount"))
        SetValue(info, subSeps_.size());
    else if (name == QLatin1String("isSep"))
        SetValue(info, subSeps_.isEmpty() ? 0 : 1);
    else if (name == QLatin1String("i") || name == QLatin1String("region_index"))
        SetValue(info, regionIndex_);
    else if (name == QLatin1String("i_x"))
        SetValue(info, regionIndexByX_);
    else if (name == QLatin1String("i_y"))
        SetValue(info, regionIndexByY_);
    else if (name == QLatin1String("isFirst"))
        SetValue(info, regionIndex_ == 0 ? 1 : 0);
    else if (name == QLatin1String("isLast")) {
        // A region without a parent has no siblings to be the last of, so the name is accepted but
        // gives no value.
        if (parentRegion_)
            SetValue(info, regionIndex_ == parentRegion_->subRegions_.size() - 1 ? 1 : 0);
    } else if (name == QLatin1String("bx") || name == QLatin1String("by"))
        SetValue(info, name == QLatin1String("bx") ? regionOrigin_.x() : regionOrigin_.y());
    else if (name == QLatin1String("length") || name == QLatin1String("width"))
        SetValue(info, name == QLatin1String("length") ? regionSize_.width() : regionSize_.height());
    else if (name == QLatin1String("region_count"))
        SetValue(info, subRegions_.size());
    else if (name == QLatin1String("region_type"))
        SetValue(info, regionType_);
    else if (name == QLatin1String("region_level"))
        SetValue(info, regionLevel_);
    else if (name == QLatin1String("region_last"))
        SetValue(info, regionLast_ != 0 ? 1 : 0);
    else if (name == QLatin1String("isUpdate"))
        SetValue(info, scriptUpdate_ ? 1 : 0);
    else
        return false;
    return true;
}

// Resolves "frame<n>.<name>", and "frame<n>.subFrame<k>.<name>" for the pieces of a frame. An
// index out of range returns quietly, with the result still false.
void XPolylineEntity::GetFrameProperty(const QString& name, XInfo& info)
{
    int n = 0;
    IndexOf(name, 5, n, false);
    if (n < 0 || n >= frames_.size())
        return;
    const X_POLYLINE_FRAME& f = frames_[n];
    const QString sub = SubName(name);
    static const QRegExp param(QStringLiteral("^param\\d+")), subFrame(QStringLiteral("subFrame\\d+.*"));
    QVariant value;
    int m = 0;
    // The height of the outline's plane, found by transforming its origin. One value serves the
    // frame and all its pieces.
    const float planeZ = GetRoot()->GetCoordTransform(QVector2D(0, 0)).z();
    if (FrameValue(f, sub, planeZ, value))
        return SetValue(info, value);
    if (sub == QLatin1String("i"))
        return SetValue(info, n);
    if (sub == QLatin1String("isFirst"))
        return SetValue(info, n == 0 ? 1 : 0);
    if (sub == QLatin1String("isLast"))
        return SetValue(info, n == frames_.size() - 1 ? 1 : 0);
    if (sub == QLatin1String("isFrame"))
        return SetValue(info, f.flag ? 1 : 0);
    if (sub == QLatin1String("subCount"))
        return SetValue(info, f.subFrames.size());
    if (sub == QLatin1String("ao")) {
        // Frame n belongs to region point n. The offset is kept at the outline vertex behind that
        // point, so a point without one gives no value.
        const XPolylinePointEntity* source = n < regionPoints_.size() ? regionPoints_[n]->GetSourcePoint() : nullptr;
        if (source)
            SetValue(info, source->GetAuxiliaryOffset());
        return;
    }
    const QVector<QVariant>* params = ParamsOf(f.source);
    if (param.exactMatch(sub)) {
        const bool ok = IndexOf(sub, 5, m, true);
        // A missing parameter of a frame is a successful read of -1, so formulas can test for it.
        return SetValue(info, ok && params && m >= 0 && m < params->size() ? params->at(m) : QVariant(-1));
    }
    if (!subFrame.exactMatch(sub))
        return;
    int k = 0;
    // "subFrame" has eight letters, so "subFrame2.param1" gives k = 2 and leaves "param1" as the
    // next name.
    IndexOf(sub, 8, k, false);
    if (k < 0 || k >= f.subFrames.size())
        return;
    const X_POLYLINE_FRAME& piece = f.subFrames[k];
    const QString sub2 = SubName(sub);
    if (FrameValue(piece, sub2, planeZ, value))
        return SetValue(info, value);
    if (sub2 == QLatin1String("i"))
        return SetValue(info, k);
    if (sub2 == QLatin1String("isFirst"))
        return SetValue(info, k == 0 ? 1 : 0);
    if (sub2 == QLatin1String("isLast"))
        return SetValue(info, k == f.subFrames.size() - 1 ? 1 : 0);
    if (param.exactMatch(sub2)) {
        if (IndexOf(sub2, 5, m, true) && params && m >= 0 && m < params->size())
            return SetValue(info, params->at(m));
        // Unlike on the frame itself, a parameter that is missing at a piece is an error and not
        // -1.
        info.SetIsFunResult(false);
        info.Append(QStringLiteral("不是有效的索引：") + sub2);
        info.SetError();
    }
}

void XPolylineEntity::GetRegionPointProperty(const QString& name, XInfo& info)
{
    int n = 0;
    IndexOf(name, 5, n, false);
    const int count = regionPoints_.size();
    if (n < 0 || n >= count)
        return;
    XPolylinePointEntity* p = regionPoints_[n];
    const QString sub = SubName(name);
    static const QRegExp param(QStringLiteral("^param\\d+"));
    if (sub == QLatin1String("x") || sub == QLatin1String("y")) {
        const QVector3D w = GetRoot()->GetCoordTransform(p->GetBasePoint2D());
        return SetValue(info, sub == QLatin1String("x") ? w.x() : w.y());
    }
    if (sub == QLatin1String("r")) {
        double r = 0.0;
        if (ArcRadius(p, regionPoints_[(n + 1) % count], r))
            SetValue(info, r);
        return;
    }
    if (sub == QLatin1String("ah"))
        return SetValue(info, p->GetArchHeight());
    if (sub == QLatin1String("ao")) {
        // A point cut by a separator has no outline point behind it: no value.
        if (p->GetSourcePoint())
            SetValue(info, p->GetSourcePoint()->GetAuxiliaryOffset());
        return;
    }
    if (param.exactMatch(sub)) {
        int m = 0;
        const bool ok = IndexOf(sub, 5, m, true);
        // The parameters lie at the entity the point refers to, if it has one, and otherwise at
        // the point itself. SetRegionPointProperty chooses the same way, so a written value is
        // found again here.
        QVector<QVariant>* params = p->GetParam() ? ParamsOf(p->GetParam()) : &p->GetFrameParamVector();
        return SetValue(info, ok && params && m >= 0 && m < params->size() ? params->at(m) : QVariant(QStringLiteral("-1")));
    }
    // An unknown name at a point is reported as an error, whereas an unknown name at a frame just
    // yields no value.
    info.SetIsFunResult(false);
    info.Append(XLanguageContentType(1041));
    info.Append(name);
    info.SetError();
}

// ---- writing

void XPolylineEntity::MarkForRebuild(const QString& name)
{
    // Only sets the flag. The work is done by the next read that needs built data or by writing
    // "isUpdate", so a run of writes costs one rebuild.
    X_LOG_DEBUG << QStringLiteral("修改属性") << name << QStringLiteral("，区域需要刷新：索引") << regionIndex_
                << QStringLiteral("级别") << regionLevel_;
    updateNeeded_ = true;
}

bool XPolylineEntity::SetPropertyVal(const QString& name, const QVariant& value, XInfo& info)
{
    static const QRegExp pointName(QStringLiteral("^([xyzr]|ah)\\d+")), angle(QStringLiteral("^angleOffset[0-9]+$")),
        param(QStringLiteral("^param\\d+"));
    const QVariant copy = value;
    // Only the outline itself has its vertices written by these names; in a sub-region the same
    // name goes on to the checks below.
    if (!parentRegion_ && pointName.exactMatch(name))
        return SetPointProperty(name, copy, info);
    if (name == QLatin1String("isUpdate")) {
        XPolylineEntity* highest = nullptr;
        // The walk goes on to the top and overwrites `highest` each time, so it ends with the
        // outermost region that has a rebuild pending. Rebuilding starts there, and scriptUpdate_
        // changes only if that succeeds.
        for (XPolylineEntity* p = this; p; p = p->parentRegion_)
            if (p->updateNeeded_)
                highest = p;
        if (highest) {
            highest->InitFramePostRegion(info);
            if (!info.GetIsFunResult())
                return false;
        }
        scriptUpdate_ = copy.toBool();
        return true;
    }
    // The three offsets share one path: check against the limit, store, mark. The conditional
    // expression yields the member itself, so a single assignment writes the chosen one.
    if (name == QLatin1String("frameOffset") || name == QLatin1String("sepOffset")
        || name == QLatin1String("outsideOffset")) {
        if (!IsCoordinateValue(name, copy, info))
            return false;
        (name == QLatin1String("frameOffset") ? frameOffset_
         : name == QLatin1String("sepOffset") ? postOffset_
                                              : outsideOffset_) = copy.toDouble();
        MarkForRebuild(name);
        return true;
    }
    if (name == QLatin1String("clearOffset")) {
        ClearOffset();
        MarkForRebuild(name);
        info.SetIsFunResult(true);
        return true;
    }
    if (angle.exactMatch(name)) {
        // "angleOffset" has eleven letters, so "angleOffset2" gives k = 2.
        const int k = name.mid(11).toInt();
        if (!IsCoordinateValue(name, copy, info))
            return false;
        const double v = copy.toDouble();
        // An offset of practically zero removes the entry, so the map holds only angles that
        // really are offset.
        if (XGeometricTool::GetDoubleEqual(v, 0, 1))
            angleOffsets_.remove(k);
        else
            angleOffsets_.insert(k, v);
        MarkForRebuild(name);
        return true;
    }
    // Parameters are read straight from params_, so this write does not ask for a rebuild. The
    // limit must be checked before Store, which would otherwise grow the list to any index it is
    // given.
    if (param.exactMatch(name)) {
        int n = -1;
        if (!XDataTypeTool::GetStrIndex(name, QStringLiteral("param"), n, -1)) {
            info.Append(XLanguageContentType(10422));
            return false;
        }
        if (!WithinLimit(info, n, name))
            return false;
        Store(params_, n, copy);
        return true;
    }
    // `handled` tells a refused name from one that is no dotted path. Only the latter is offered
    // to the base class.
    bool handled = false;
    const bool result = SetDottedProperty(name, value, info, handled);
    return handled ? result : SetBaseProperty(name, copy, info);
}

// Revives a deleted point if there is one and makes a new one otherwise. A revived point gets a
// fresh sort number, because its old one would put it back into its former place at the next
// SubSort.
XPolylinePointEntity* XPolylineEntity::SupplyPoint()
{
    if (XPolylinePointEntity* dead = GetDelPoint()) {
        const int sort = GetNewSort();
        dead->SetEntityNew();
        dead->SetSort(sort);
        return dead;
    }
    auto* p = new XPolylinePointEntity();
    AppendPoint(p);
    return p;
}

bool XPolylineEntity::SetPointProperty(const QString& name, const QVariant& value, XInfo& info)
{
    QString key = name.startsWith(QLatin1String("ah")) ? QStringLiteral("ah") : name.left(1);
    bool ok = false;
    const int n = name.mid(key.size()).toInt(&ok);
    // A number too large for an int fails to convert and is passed on as -1, so the range check
    // refuses it as well.
    if (!WithinLimit(info, ok ? n : -1, name))
        return false;
    if (key != QLatin1String("r") && !IsCoordinateValue(name, value, info))
        return false;
    const int count = GetPointCount();
    // A radius belongs to an arc that is there already: a refused write supplies no points.
    if (key == QLatin1String("r") && n >= count) {
        const int part = info.Append(XLanguageContentType(10088));
        info.Insert(part, 0, key);
        return false;
    }
    // Writing x5 to an outline with three live points supplies the points 3, 4 and 5, so that
    // point n exists when it is fetched below. The limit checked above keeps this loop short.
    for (int live = count; live <= n; ++live)
        SupplyPoint();
    XPolylinePointEntity* p = GetLivePoint(n);
    // Taken after missing points are supplied and before the value is written, so the difference
    // below comes from this write alone.
    const QSizeF before = GetSize();
    QVariant v = value;
    if (key == QLatin1String("r")) {
        if (!p->GetIsArc()) {
            const int part = info.Append(XLanguageContentType(10088));
            info.Insert(part, 0, key);
            return false;
        }
        bool isNumber = false;
        const double radius = value.toDouble(&isNumber);
        if (!isNumber) {
            RefuseNumber(info, name, value);
            return false;
        }
        XPolylinePointEntity* next = GetNextPoint(p) ? GetNextPoint(p) : GetRootPoint();
        // A radius is not stored but converted into an arch height over the present chord: chord
        // 100 and radius 50 give a height of 50. A radius for which no height can be found is
        // refused, and the arc stays as it was.
        const double c = XGeometricTool::GetDistance3D(p->GetBasePoint(), next->GetBasePoint());
        double ah = 0.0;
        if (!XGeometricTool::GetArchHeight(c, radius, ah, info))
            return false;
        key = QStringLiteral("ah");
        // The old sign is kept, so a new radius does not flip the arc to the other side.
        v = p->GetArchHeight() < 0 ? -ah : ah;
    }
    if (!p->SetPropertyVal(key, v, info))
        return false;
    if (!info.GetParamByBool(QStringLiteral("isEqual"))) {
        const QSizeF after = GetSize();
        // Positive when the outline shrinks, negative when it grows, hence the subtractions below.
        const double dw = before.width() - after.width(), dh = before.height() - after.height();
        for (XPolylineSepEntity* s : seps_) {
            const auto direction = s->GetDirection();
            if (!XGeometricTool::GetDoubleEqual(dw, 0, 2) && direction == qav::core::XWTPD_HORIZONTAL) {
                // Keeps the separator at the same share of the width. From 1000 to 1200, dw is
                // -200; a separator at 400 has k = 0.4 and moves to 400 + 80 = 480, again 40
                // percent. Vx takes the same shift, so the line is not turned. A former width of
                // nearly zero has no shares, so k is 0 and nothing moves.
                const double k = std::fabs(before.width()) < 0.01 ? 0.0 : s->GetX() / before.width();
                s->SetX(s->GetX() - k * dw);
                s->SetVx(s->GetVx() - k * dw);
            }
            if (!XGeometricTool::GetDoubleEqual(dh, 0, 2) && direction == qav::core::XWTPD_VERTICAL) {
                const double k = std::fabs(before.height()) < 0.01 ? 0.0 : s->GetY() / before.height();
                s->SetY(s->GetY() - k * dh);
                s->SetVy(s->GetVy() - k * dh);
            }
        }
    }
    MarkForRebuild(name);
    return true;
}

// Sends a path to the part it names. Names of points, regions and frames are settled here even
// when refused, while a separator that is not found leaves `handled` false, and the name ends in
// SetBaseProperty.
bool XPolylineEntity::SetDottedProperty(const QString& name, const QVariant& value, XInfo& info, bool& handled)
{
    static const QRegExp sep(QStringLiteral("^sep\\d+.*")), sepI(QStringLiteral("^sep_i\\d+.*")),
        point(QStringLiteral("^point\\d+.*")), region(QStringLiteral("^region\\d+.*")),
        frame(QStringLiteral("^frame\\d+.*"));
    int n = 0;
    handled = true;
    if (sep.exactMatch(name)) {
        IndexOf(name, 3, n, false);
        if (n >= 0 && n < subSeps_.size() && !subSeps_[n]->GetIsDelEntityState())
            return subSeps_[n]->SetPropertyVal(SubName(name), value, info);
    } else if (sepI.exactMatch(name)) {
        IndexOf(name, 5, n, false);
        if (XPolylineSepEntity* s = GetLiveSepBySort(n))
            return s->SetPropertyVal(SubName(name), value, info);
    } else if (point.exactMatch(name)) {
        return SetRegionPointProperty(name, value, info);
    } else if (region.exactMatch(name)) {
        if (!XDataTypeTool::GetStrIndex(name, QStringLiteral("region"), n, -1)) {
            info.Append(XLanguageContentType(10422));
            return false;
        }
        if (n < 0 || n >= subRegions_.size()) {
            RangeMessage(info, subRegions_.size(), n, name);
            return false;
        }
        // The sub-region receives the name with one level removed and runs the whole dispatch
        // again, so "region1.region0.param2" descends twice. Any rebuild mark is then set at the
        // region that takes the value.
        return subRegions_[n]->SetPropertyVal(SubName(name), value, info);
    } else if (frame.exactMatch(name)) {
        return SetFrameProperty(name, value, info);
    }
    handled = false;
    return false;
}

bool XPolylineEntity::SetRegionPointProperty(const QString& name, const QVariant& value, XInfo& info)
{
    int n = 0;
    if (!XDataTypeTool::GetStrIndex(name, QStringLiteral("point"), n, -1)) {
        info.Append(XLanguageContentType(10422));
        return false;
    }
    if (n < 0 || n >= regionPoints_.size()) {
        RangeMessage(info, regionPoints_.size(), n, name);
        return false;
    }
    XPolylinePointEntity* p = regionPoints_[n];
    const QString sub = SubName(name);
    static const QRegExp param(QStringLiteral("^param[0-9]+$"));
    if (sub == QLatin1String("ao")) {
        // Text that is not a number is refused here, because IsWithin needs a number and a failed
        // conversion would arrive as 0.
        bool ok = false;
        const double v = value.toDouble(&ok);
        if (!ok) {
            RefuseNumber(info, name, value);
            return false;
        }
        if (!XPolylineCoordinateLimit::IsWithin(name, v, info))
            return false;
        // A point cut by a separator has no outline point whose frame it could deepen.
        if (!p->GetSourcePoint()) {
            RefuseMissing(info, name);
            return false;
        }
        // The offset goes to the outline vertex behind the built point, which is where both
        // "point<n>.ao" and "frame<n>.ao" read it.
        p->GetSourcePoint()->SetAuxiliaryOffset(v);
        MarkForRebuild(name);
        return true;
    }
    if (param.exactMatch(sub)) {
        const int m = sub.mid(5).toInt();
        if (!WithinLimit(info, m, name))
            return false;
        // Parameters may belong to the entity the point refers to, so points that refer to the
        // same entity share what is written here.
        QVector<QVariant>* params = p->GetParam() ? ParamsOf(p->GetParam()) : &p->GetFrameParamVector();
        if (!params) {
            RefuseMissing(info, name);
            return false;
        }
        Store(*params, m, value);
        return true;
    }
    info.AppendList({10089, QStringLiteral(":"), sub});
    info.SetWarning();
    return false;
}

bool XPolylineEntity::SetFrameProperty(const QString& name, const QVariant& value, XInfo& info)
{
    int n = 0;
    if (!XDataTypeTool::GetStrIndex(name, QStringLiteral("frame"), n, -1)) {
        info.Append(XLanguageContentType(10422));
        return false;
    }
    if (n < 0 || n >= frames_.size()) {
        RangeMessage(info, frames_.size(), n, name);
        return false;
    }
    X_POLYLINE_FRAME& f = frames_[n];
    const QString sub = SubName(name);
    static const QRegExp param(QStringLiteral("^param[0-9]+$")), paramRest(QStringLiteral("^param[0-9]+.*")),
        subFrame(QStringLiteral("subFrame\\d+.*"));
    int m = 0;
    // Frame n and region point n belong together, so "frame2.ao" is written as "point2.ao" and
    // gets the same checks. There can be more frames than points, hence the separate range check.
    if (sub == QLatin1String("ao")) {
        if (n >= regionPoints_.size()) {
            RangeMessage(info, regionPoints_.size(), n, name);
            return false;
        }
        return SetRegionPointProperty(QStringLiteral("point") + QString::number(n) + QStringLiteral(".ao"), value, info);
    }
    QVector<QVariant>* params = ParamsOf(f.source);
    // "param3" writes the parameter itself. "param3.x" writes x of the entity whose id is stored
    // in parameter 3, which needs a window type to look the id up in.
    if (param.exactMatch(sub) || (paramRest.exactMatch(sub) && GetRoot()->GetWindowTypeEntity())) {
        if (!XDataTypeTool::GetStrIndex(sub, QStringLiteral("param"), m, -1)) {
            info.Append(XLanguageContentType(10422));
            return false;
        }
        if (!params) {
            RefuseMissing(info, name);
            return false;
        }
        XWindowTypeEntity* windowType = GetRoot()->GetWindowTypeEntity();
        if (!param.exactMatch(sub)) {
            // With no such parameter, or no entity behind its id, there is nothing to write to;
            // the call still counts as done.
            if (m >= params->size())
                return true;
            XBaseEntity* target = windowType->GetSubById(params->at(m).toString());
            return target ? target->SetPropertyVal(SubName(sub), value, info) : true;
        }
        if (!WithinLimit(info, m, name))
            return false;
        // A value that is the name of a part of the window type is stored as that part's id, which
        // is what the lookup by id above needs. Any other value is stored as given.
        XBaseEntity* named = windowType ? windowType->GetSubByName(value.toString()) : nullptr;
        Store(*params, m, named ? QVariant(named->GetId()) : value);
        return true;
    }
    if (subFrame.exactMatch(sub)) {
        int k = 0;
        if (!XDataTypeTool::GetStrIndex(sub, QStringLiteral("subFrame"), k, -1)) {
            info.Append(XLanguageContentType(10422));
            return false;
        }
        const QString sub2 = SubName(sub);
        if (k < 0 || k >= f.subFrames.size()) {
            RangeMessage(info, f.subFrames.size(), k, name);
            return false;
        }
        // Only the parameters of a piece can be written here; other names go to the base class
        // with their full path.
        if (!param.exactMatch(sub2))
            return SetBaseProperty(name, value, info);
        if (!XDataTypeTool::GetStrIndex(sub2, QStringLiteral("param"), m, -1)) {
            info.Append(XLanguageContentType(10422));
            return false;
        }
        // A piece has a source of its own, so its parameters can lie at another entity than those
        // of the whole frame.
        QVector<QVariant>* own = ParamsOf(f.subFrames[k].source);
        if (!own) {
            RefuseMissing(info, name);
            return false;
        }
        if (!WithinLimit(info, m, name))
            return false;
        Store(*own, m, value);
        return true;
    }
    return SetBaseProperty(name, value, info);
}

// The last stop for names that nothing else took. The base class does the write; if it refuses,
// the name and value are added to the message. After a success the value is also passed on to the
// separators that hold region settings, and the outline is marked.
bool XPolylineEntity::SetBaseProperty(const QString& name, const QVariant& value, XInfo& info)
{
    if (!XBaseEntity::SetPropertyVal(name, value, info)) {
        info.Append(name + QStringLiteral("=") + value.toString() + QStringLiteral(","));
        info.Append(XLanguageContentType(10093));
        info.Append(QStringLiteral(","));
        info.Append(XLanguageContentType(10089));
        return false;
    }
    // A region that lies beside a separator shares its settings with that side of it, so a written
    // setting is copied there too. regionLeftOrRight_ is true for the left side.
    if (XPolylineSepEntity* s = regionSep_) {
        const bool left = regionLeftOrRight_;
        if (name == QLatin1String("region_type"))
            left ? s->SetLeftRegionType(value.toString()) : s->SetRightRegionType(value.toString());
        else if (name == QLatin1String("region_show_type"))
            left ? s->SetLeftShowType(value.toInt()) : s->SetRightShowType(value.toInt());
        else if (name == QLatin1String("region_pixel_scale"))
            left ? s->SetLeftPixelScale(value.toDouble()) : s->SetRightPixelScale(value.toDouble());
        else if (name == QLatin1String("region_pixel_x"))
            left ? s->SetLeftX(value.toDouble()) : s->SetRightX(value.toDouble());
        else if (name == QLatin1String("region_pixel_y"))
            left ? s->SetLeftY(value.toDouble()) : s->SetRightY(value.toDouble());
        else if (name == QLatin1String("region_is_show"))
            left ? s->SetLeftIsShow(value.toBool()) : s->SetRightIsShow(value.toBool());
    }
    // A type set on the outline fills only the separator sides that have none. With "A" on the
    // left and nothing on the right, writing "B" leaves "A" and sets the right side to "B".
    if (!parentRegion_ && name == QLatin1String("region_type") && !value.toString().isEmpty()) {
        for (XPolylineSepEntity* s : seps_) {
            if (s->GetLeftRegionType().isEmpty())
                s->SetLeftRegionType(value.toString());
            if (s->GetRightRegionType().isEmpty())
                s->SetRightRegionType(value.toString());
        }
    }
    MarkForRebuild(name);
    return true;
}

// ---- numeric names and names at a point

bool XPolylineEntity::IsSubAnddoubleValByName(const QString& name, double& value) const
{
    // Takes one letter and a live point number: "x12" reads the Qt property "x" of point 12. "ah3"
    // is refused, because "h3" is no number. The point's own value is given, without the transform
    // that GetProperty applies.
    if (name.size() < 2)
        return false;
    bool ok = false;
    const int n = name.mid(1).toInt(&ok);
    const XPolylinePointEntity* p = ok ? GetLivePoint(n) : nullptr;
    if (!p)
        return false;
    const QVariant v = p->property(name.left(1).toUtf8().constData());
    const double d = v.toDouble(&ok);
    // An unknown property gives an invalid QVariant. `value` is written only on success, so a
    // caller's default survives a failure.
    if (!v.isValid() || !ok)
        return false;
    value = d;
    return true;
}

// Finds the names under which the coordinates at `point` can be written. Several vertices in the
// same place each add their three names; no match gives an empty list.
QList<QString> XPolylineEntity::GetPropertyNameByPoint(const QVector3D& point)
{
    QList<QString> names;
    int n = 0;
    for (const XPolylinePointEntity* p : points_) {
        if (p->GetIsDelEntityState())
            continue;
        if (XGeometricTool::GetCompareByPoint(p->GetBasePoint(), point, 6)) {
            const QString i = QString::number(n);
            names << QStringLiteral("x") + i << QStringLiteral("y") + i << QStringLiteral("z") + i;
        }
        // Counts live points only, as GetLivePoint does for reads and writes. If the second of
        // three points is deleted, the third is called x1, y1 and z1.
        ++n;
    }
    return names;
}

} // namespace qav::entity::doorwindow
