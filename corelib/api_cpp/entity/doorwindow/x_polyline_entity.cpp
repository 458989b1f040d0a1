// A window outline: points, separators, copies, entity-state cascades, saving, JSON and undo.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/doorwindow/x_polyline_service.h"
#include <QJsonArray>
#include <QVector4D>
#include <algorithm>

namespace qav::entity::doorwindow {

using qav::core::XBaseEntity;
using qav::core::XInfo;

namespace {

// Deletes each element, then empties the list keeping its capacity.
template <typename T>
void DeleteAll(QVector<T*>& list)
{
    for (T* item : list)
        delete item;
    list.resize(0);
}

// Deleted points and separators stay in their lists with a mark, so code that wants the current
// outline must filter through this test. A null pointer counts as not live.
bool IsLive(const XBaseEntity* e) { return e && !e->GetIsDelEntityState(); }

// The result is a snapshot with points before separators, deleted ones included. It owns nothing.
QVector<XBaseEntity*> ChildrenOf(const QVector<XPolylinePointEntity*>& points, const QVector<XPolylineSepEntity*>& seps)
{
    QVector<XBaseEntity*> out;
    for (XPolylinePointEntity* p : points)
        out.append(p);
    for (XPolylineSepEntity* s : seps)
        out.append(s);
    return out;
}

} // namespace

XPolylineEntity::XPolylineEntity() : XPolylineEntity(qav::core::NULL_STRING, false) {}

XPolylineEntity::XPolylineEntity(const QString& windowTypeId) : XPolylineEntity(windowTypeId, false) {}

XPolylineEntity::XPolylineEntity(const QString& windowTypeId, bool isClose) : XOpenglBaseEntity(windowTypeId)
{
    Init(isClose);
}

XPolylineEntity::XPolylineEntity(const QString& windowTypeId, bool isClose, const QString& name)
    : XOpenglBaseEntity(windowTypeId, name)
{
    Init(isClose);
}

// Makes a closed outline without a window type. AppendPoint numbers the points 0, 1, 2 and so on
// in the order given, and the outline owns them.
XPolylineEntity::XPolylineEntity(const QVector<QVector2D>& points) : XOpenglBaseEntity(qav::core::NULL_STRING)
{
    Init(true);
    for (const QVector2D& p : points)
        AppendPoint(new XPolylinePointEntity(p));
}

void XPolylineEntity::Init(bool isClose)
{
    SetEntityName(95);
    SetIsClose(isClose);
    SetSlabMaterialId(qav::core::NULL_STRING);
}

// Fields are copied by hand, so a new one must be added to this list. The points and separators
// are cloned rather than shared, because each outline deletes its own. parentRegion_ is copied as
// a plain pointer, so the copy of a region names the same parent.
XPolylineEntity::XPolylineEntity(const XPolylineEntity& other)
    : XOpenglBaseEntity(other), isClose_(other.isClose_), slabMaterialId_(other.slabMaterialId_),
      regionType_(other.regionType_), isDrawTag_(other.isDrawTag_), regionShowType_(other.regionShowType_),
      regionPixelScale_(other.regionPixelScale_), regionPixelX_(other.regionPixelX_),
      regionPixelY_(other.regionPixelY_), regionIsShow_(other.regionIsShow_), postOffset_(other.postOffset_),
      frameOffset_(other.frameOffset_), outsideOffset_(other.outsideOffset_), isShowHTag_(other.isShowHTag_), isShowVTag_(other.isShowVTag_),
      angleOffsets_(other.angleOffsets_), parentRegion_(other.parentRegion_),
      regionLeftOrRight_(other.regionLeftOrRight_), regionLevel_(other.regionLevel_)
{
    SetEntityName(95);
    // Dead points are not copied: a copy made into a new window type would otherwise bring them back.
    for (XPolylinePointEntity* p : other.points_) {
        if (!IsLive(p))
            continue;
        XPolylinePointEntity* copy = p->Clone();
        copy->SetPolyline(this);
        points_.append(copy);
    }
    for (XPolylineSepEntity* s : other.seps_) {
        if (!IsLive(s))
            continue;
        XPolylineSepEntity* copy = s->Clone();
        copy->SetPolyline(this);
        seps_.append(copy);
    }
    // The region tree is derived: the copy builds its own on first use.
    updateNeeded_ = true;
}

// Only these three lists are owned. The pointers in subRegions_ and subSeps_ are not deleted here.
XPolylineEntity::~XPolylineEntity()
{
    DeleteAll(regionPoints_);
    DeleteAll(seps_);
    DeleteAll(points_);
}

XPolylineEntity* XPolylineEntity::Clone() { return new XPolylineEntity(*this); }

// ---- columns

XPolylineEntity& XPolylineEntity::SetIsClose(bool value)
{
    SetColumnValue(isClose_, "is_close", value);
    return *this;
}

XPolylineEntity& XPolylineEntity::SetSlabMaterialId(const QString& value)
{
    SetColumnValue(slabMaterialId_, "slab_material_id", value);
    return *this;
}

XPolylineEntity& XPolylineEntity::SetRegionType(const QString& value)
{
    SetColumnValue(regionType_, "region_type", value);
    return *this;
}

XPolylineEntity& XPolylineEntity::SetIsDrawTag(bool value)
{
    SetColumnValue(isDrawTag_, "is_draw_tag", value);
    return *this;
}

XPolylineEntity& XPolylineEntity::SetRegionShowType(int value)
{
    SetColumnValue(regionShowType_, "region_show_type", value);
    return *this;
}

XPolylineEntity& XPolylineEntity::SetRegionPixelScale(double value)
{
    SetColumnValue(regionPixelScale_, "region_pixel_scale", value);
    return *this;
}

XPolylineEntity& XPolylineEntity::SetRegionPixelX(double value)
{
    SetColumnValue(regionPixelX_, "region_pixel_x", value);
    return *this;
}

XPolylineEntity& XPolylineEntity::SetRegionPixelY(double value)
{
    SetColumnValue(regionPixelY_, "region_pixel_y", value);
    return *this;
}

XPolylineEntity& XPolylineEntity::SetRegionIsShow(bool value)
{
    SetColumnValue(regionIsShow_, "region_is_show", value);
    return *this;
}

// ---- point list

void XPolylineEntity::AppendPoint(XPolylinePointEntity* point)
{
    if (!point)
        return;
    point->SetWindowTypeId(GetWindowTypeId());
    point->SetPolylineId(GetId());
    // The sort number must be taken before the point joins the list, since GetNewSort() reads the
    // last element.
    point->SetSort(GetNewSort());
    point->SetPolyline(this);
    points_.append(point);
}

// A deleted last point still counts: if it has sort 4 the next point gets 5, so no number is used
// twice should the deleted point come back.
int XPolylineEntity::GetNewSort() const { return points_.isEmpty() ? 0 : points_.last()->GetSort() + 1; }

// The index counts every element of points_, deleted ones included, unlike the index of
// GetLivePoint(). The point is only marked, so pointers to it stay valid.
bool XPolylineEntity::RemovePoint(int index)
{
    if (index < 0 || index >= points_.size())
        return false;
    points_[index]->SetEntityDel();
    return true;
}

void XPolylineEntity::RemoveLastPoint()
{
    if (XPolylinePointEntity* last = GetLastPoint())
        last->SetEntityDel();
}

void XPolylineEntity::RemoveAllPoint()
{
    for (XPolylinePointEntity* p : points_)
        p->SetEntityDel();
}

int XPolylineEntity::GetPointCount() const
{
    return int(std::count_if(points_.cbegin(), points_.cend(), IsLive));
}

int XPolylineEntity::GetPointIndex(XPolylinePointEntity* point) const { return point ? points_.indexOf(point) : -1; }

XPolylinePointEntity* XPolylineEntity::GetRootPoint() const
{
    for (XPolylinePointEntity* p : points_)
        if (IsLive(p))
            return p;
    return nullptr;
}

XPolylinePointEntity* XPolylineEntity::GetLastPoint() const
{
    for (int i = points_.size() - 1; i >= 0; --i)
        if (IsLive(points_[i]))
            return points_[i];
    return nullptr;
}

// Does not wrap round: after the last live point the result is null even for a closed outline. The
// given point may itself be deleted, as only its place in the list matters.
XPolylinePointEntity* XPolylineEntity::GetNextPoint(XPolylinePointEntity* point) const
{
    const int at = GetPointIndex(point);
    if (at < 0)
        return nullptr;
    for (int i = at + 1; i < points_.size(); ++i)
        if (IsLive(points_[i]))
            return points_[i];
    return nullptr;
}

XPolylinePointEntity* XPolylineEntity::GetPrevPoint(XPolylinePointEntity* point) const
{
    const int at = GetPointIndex(point);
    // For a point that is not in the list the index is -1, so the loop starts at -2, does not run,
    // and the result is null.
    for (int i = at - 1; i >= 0; --i)
        if (IsLive(points_[i]))
            return points_[i];
    return nullptr;
}

QVector<XPolylinePointEntity*> XPolylineEntity::GetPointVector() const
{
    QVector<XPolylinePointEntity*> out;
    out.reserve(points_.size());
    for (XPolylinePointEntity* p : points_)
        if (IsLive(p))
            out.append(p);
    return out;
}

XPolylinePointEntity* XPolylineEntity::GetLivePoint(int index) const
{
    if (index < 0)
        return nullptr;
    for (XPolylinePointEntity* p : points_) {
        if (!IsLive(p))
            continue;
        // Counts down over live points only: in a list of live A, deleted B, live C, index 1 gives
        // C.
        if (index-- == 0)
            return p;
    }
    return nullptr;
}

XPolylinePointEntity* XPolylineEntity::GetDelPoint() const
{
    for (XPolylinePointEntity* p : points_)
        if (!IsLive(p))
            return p;
    return nullptr;
}

// This value and the two after it come from the first live point, and are 0 when the outline has
// none.
double XPolylineEntity::GetMtx() const
{
    const XPolylinePointEntity* p = GetRootPoint();
    return p ? p->GetX() : 0.0;
}

double XPolylineEntity::GetMty() const
{
    const XPolylinePointEntity* p = GetRootPoint();
    return p ? p->GetY() : 0.0;
}

double XPolylineEntity::GetMtz() const
{
    const XPolylinePointEntity* p = GetRootPoint();
    return p ? p->GetZ() : 0.0;
}

QString XPolylineEntity::ToStringByPointList() const
{
    QString text;
    for (XPolylinePointEntity* p : GetPointVector())
        text += p->ToString();
    return text;
}

// Brings the number of live points to n in three steps: keep the first n and mark the rest
// deleted, then revive points that were already deleted, then append new ones at (0, 0). With
// three live and two deleted points, n = 6 keeps three, revives two and adds one.
XPolylineEntity& XPolylineEntity::SetPointCount(int n)
{
    QVector<XPolylinePointEntity*> dead;
    for (XPolylinePointEntity* p : points_) {
        if (!IsLive(p))
            dead.append(p);
        else if (n > 0)
            --n;
        else
            p->SetEntityDel();
    }
    for (XPolylinePointEntity* p : dead) {
        if (n <= 0)
            break;
        // A revived point keeps its old place in the list and its old coordinates until the caller
        // sets new ones.
        p->SetEntityNew();
        --n;
    }
    for (; n > 0; --n)
        AppendPoint(new XPolylinePointEntity(QVector2D(0, 0)));
    return *this;
}

XPolylineEntity& XPolylineEntity::UpdatePointList(const QVector<QVector4D>& points)
{
    SetPointCount(points.size());
    // The live points are fetched after the count is adjusted, so the k-th entry meets the k-th
    // live point. An entry of (100, 0, 0, 25) puts the point at (100, 0, 0) with arch height 25.
    const QVector<XPolylinePointEntity*> live = GetPointVector();
    for (int k = 0; k < points.size() && k < live.size(); ++k) {
        live[k]->SetBasePoint(points[k].toVector3D());
        live[k]->SetArchHeight(points[k].w());
    }
    return *this;
}

// ---- separator list

void XPolylineEntity::LogRefresh(const QString& what) const
{
    X_LOG_DEBUG << what << QStringLiteral("，区域需要刷新：索引") << regionIndex_ << QStringLiteral("级别")
                << regionLevel_;
}

void XPolylineEntity::AppendSep(XPolylineSepEntity* sep)
{
    if (!sep)
        return;
    sep->SetPolyline(this);
    sep->SetWindowTypeId(GetWindowTypeId());
    sep->SetPolylineId(GetId());
    // The name follows the sort number, so the sort must be set before the call: outline "A" and
    // sort 2 give "A.sep_i2".
    sep->SetName(GetName() + QStringLiteral(".sep_i") + QString::number(sep->GetSort()));
    seps_.append(sep);
    // Keeps the list in ascending sort order; separators with equal numbers stay in the order in
    // which they were added.
    std::stable_sort(seps_.begin(), seps_.end(),
                     [](const XPolylineSepEntity* a, const XPolylineSepEntity* b) { return a->GetSort() < b->GetSort(); });
    LogRefresh(QStringLiteral("添加了分隔"));
    updateNeeded_ = true;
}

bool XPolylineEntity::RemoveSep(const QString& id)
{
    const auto it = std::find_if(seps_.begin(), seps_.end(), [&](XPolylineSepEntity* s) { return s->GetId() == id; });
    if (it == seps_.end())
        return false;
    XPolylineSepEntity* sep = *it;
    // State 0 is a separator that was never stored, so it can be deleted at once and the caller's
    // pointers to it become invalid. A stored one is only marked, which leaves it in the list for
    // Save() and undo.
    if (sep->GetEntityState() == 0) {
        // The tree may hold its regions, its points and frames may name it: forget all of it first.
        ForgetRegionTree();
        seps_.erase(it);
        delete sep;
    } else {
        sep->SetEntityDel();
    }
    LogRefresh(QStringLiteral("删除了分隔"));
    updateNeeded_ = true;
    return true;
}

// Hands the separator over instead of deleting it: it leaves the list unmarked, and whoever called
// must keep or free it.
bool XPolylineEntity::RemoveSep(XPolylineSepEntity* sep)
{
    if (!sep || !seps_.contains(sep))
        return false;
    // Must come before the separator leaves the list, because ForgetRegionTree() reaches the
    // separators through the root's list.
    ForgetRegionTree();
    seps_.removeOne(sep);
    sep->SetPolyline(nullptr);
    updateNeeded_ = true;
    return true;
}

void XPolylineEntity::RemoveSepByAll()
{
    // Runs backwards because removing element i shifts those after it, which have been handled
    // already.
    for (int i = seps_.size() - 1; i >= 0; --i) {
        XPolylineSepEntity* sep = seps_[i];
        // A separator already marked deleted stays: an undo step may give it back.
        if (sep->GetIsDelEntityState())
            continue;
        if (sep->GetEntityState() == 0) {
            ForgetRegionTree();
            seps_.remove(i);
            delete sep;
        } else {
            sep->SetEntityDel();
        }
        LogRefresh(QStringLiteral("删除了分隔"));
        updateNeeded_ = true;
    }
}

// With onLevel only separators on this region's own level count; withDeleted adds those marked
// deleted.
int XPolylineEntity::GetSepCount(bool onLevel, bool withDeleted) const
{
    int count = 0;
    for (const XPolylineSepEntity* s : seps_) {
        if (!withDeleted && !IsLive(s))
            continue;
        if (onLevel && s->GetLevel() != regionLevel_)
            continue;
        ++count;
    }
    return count;
}

// Gives -1 when there is no live separator, so one more than the result is 0 for the first.
int XPolylineEntity::GetSepMaxSort() const
{
    int max = -1;
    for (const XPolylineSepEntity* s : seps_)
        if (IsLive(s))
            max = std::max(max, s->GetSort());
    return max;
}

// Reads the root's list, so a region deep in the tree gets the same answer as the outline itself.
QVector<XPolylineSepEntity*> XPolylineEntity::GetRootSepList(int level)
{
    QVector<XPolylineSepEntity*> out;
    for (XPolylineSepEntity* s : GetRoot()->seps_)
        if (IsLive(s) && s->GetLevel() == level)
            out.append(s);
    return out;
}

bool XPolylineEntity::GetIsContainSep(const QString& id) const
{
    return std::any_of(seps_.cbegin(), seps_.cend(), [&](const XPolylineSepEntity* s) { return s->GetId() == id; });
}

// ---- the derived tree

void XPolylineEntity::ClearDerived()
{
    // Just the region points are deleted; the region and separator pointers are dropped without
    // deleting what they point to.
    DeleteAll(regionPoints_);
    frames_.clear();
    subRegions_.clear();
    subSeps_.clear();
}

void XPolylineEntity::ClearRegionTree()
{
    ClearDerived();
    // The points are destroyed rather than marked, so neither undo nor Save() can reach them
    // afterwards.
    DeleteAll(points_);
}

void XPolylineEntity::ForgetRegionTree()
{
    // Works from the root whichever region it is called on, because the derived data hangs
    // together across the whole tree. The raised flag asks for a new build on the next use.
    XPolylineEntity* root = GetRoot();
    root->ClearDerived();
    root->updateNeeded_ = true;
    for (XPolylineSepEntity* s : root->seps_)
        s->ForgetDerived();
}

XPolylineEntity* XPolylineEntity::GetRoot()
{
    XPolylineEntity* p = this;
    // Bounded: a region tree is never deeper than its separator count plus one.
    for (int guard = 0; p->parentRegion_ && guard < 100000; ++guard)
        p = p->parentRegion_;
    return p;
}

// Follows the last sub-region downwards, setting the regions on each level to 0, and puts 1 on the
// leaf where the walk ends. An outline without sub-regions is itself that leaf.
XPolylineEntity& XPolylineEntity::InitRegionLast()
{
    XPolylineEntity* current = this;
    while (current) {
        current->regionLast_ = 0;
        for (XPolylineEntity* sub : current->subRegions_)
            sub->regionLast_ = 0;
        if (current->subRegions_.isEmpty()) {
            current->regionLast_ = 1;
            break;
        }
        current = current->subRegions_.last();
    }
    return *this;
}

// The level picks the channel by its remainder mod 3 and shifts it by 50 per level. For level 4
// the remainder is 1, so green becomes (210 + 200) % 255 = 155 and the colour is (100, 155, 180)
// with alpha 0.
QColor XPolylineEntity::GetRegionColor() const
{
    QColor color(100, 210, 180, 0);
    const int level = regionLevel_;
    const int rest = level % 3;
    if (rest == 0)
        color.setRed((100 + 50 * level) % 255);
    else if (rest == 1)
        color.setGreen((210 + 50 * level) % 255);
    else if (rest == 2)
        color.setBlue((180 + 50 * level) % 255);
    return color;
}

// ---- sub-entities

void XPolylineEntity::AppendSubByList(const QList<XBaseEntity*>& subs)
{
    // Points and separators become owned by the outline; entries of other types are passed over
    // and stay with the caller.
    for (XBaseEntity* e : subs) {
        if (auto* p = qobject_cast<XPolylinePointEntity*>(e))
            AppendPoint(p);
        else if (auto* s = qobject_cast<XPolylineSepEntity*>(e))
            AppendSep(s);
    }
}

// Points are not part of the result. The flags affect just the separators: regions of all depths
// follow them in either case, as far as the tree is currently built.
QVector<XBaseEntity*> XPolylineEntity::GetSubList(bool isRecursive, bool isWithDeleted) const
{
    QVector<XBaseEntity*> out;
    for (XPolylineSepEntity* s : seps_) {
        if (!isWithDeleted && !IsLive(s))
            continue;
        out.append(s);
        if (isRecursive)
            out += s->GetSubList(isRecursive, isWithDeleted);
    }
    QVector<XPolylineEntity*> regions;
    GetSubRegionByAll(regions);
    for (XPolylineEntity* r : regions)
        out.append(r);
    return out;
}

void XPolylineEntity::GetSubRegionByAll(QVector<XPolylineEntity*>& out) const
{
    // Each region comes directly before its own sub-regions: A with A1 and A2, then B, gives A,
    // A1, A2, B. The output list is added to, not cleared.
    for (XPolylineEntity* r : subRegions_) {
        out.append(r);
        r->GetSubRegionByAll(out);
    }
}

XBaseEntity* XPolylineEntity::GetSubById(const QString& id)
{
    // A region does not answer; the search belongs to the root outline, which looks through
    // itself, its separators, its points and then its regions.
    if (parentRegion_)
        return nullptr;
    if (XBaseEntity* self = XBaseEntity::GetSubById(id))
        return self;
    for (XPolylineSepEntity* s : seps_)
        if (XBaseEntity* e = s->GetSubById(id))
            return e;
    for (XPolylinePointEntity* p : points_)
        if (XBaseEntity* e = p->GetSubById(id))
            return e;
    QVector<XPolylineEntity*> regions;
    GetSubRegionByAll(regions);
    // Compares the id directly, because GetSubById() returns null on a region that has a parent.
    for (XPolylineEntity* r : regions)
        if (r->GetId() == id)
            return r;
    return nullptr;
}

// Handles separators only; ids of points are ignored. The returned pointers are still owned by the
// outline, where the separators stay marked as deleted.
QVector<XBaseEntity*> XPolylineEntity::DelSubEntityByIdList(const QVector<QVariant>& ids)
{
    QVector<XBaseEntity*> out;
    for (XPolylineSepEntity* s : seps_) {
        if (ids.contains(QVariant(s->GetId()))) {
            s->SetEntityDel();
            out.append(s);
        }
    }
    if (!out.isEmpty()) {
        LogRefresh(QStringLiteral("删除了子对象"));
        updateNeeded_ = true;
    }
    return out;
}

qav::core::XOpenglBaseEntity& XPolylineEntity::SetWindowTypeEntity(XWindowTypeEntity* windowType)
{
    // The qualified call runs the base version on each child, not an override the child may have.
    for (XPolylinePointEntity* p : points_)
        p->XOpenglBaseEntity::SetWindowTypeEntity(windowType);
    for (XPolylineSepEntity* s : seps_)
        s->XOpenglBaseEntity::SetWindowTypeEntity(windowType);
    XOpenglBaseEntity::SetWindowTypeEntity(windowType);
    return *this;
}

// Looks at points only and compares ids, so another object with the same id as a point counts as
// contained, and so does a point marked deleted.
bool XPolylineEntity::ContainsSubById(XOpenglBaseEntity* entity) const
{
    if (!entity)
        return false;
    return std::any_of(points_.cbegin(), points_.cend(),
                       [&](const XPolylinePointEntity* p) { return p->GetId() == entity->GetId(); });
}

bool XPolylineEntity::GetStretchingVerticesItem(qav::core::XOpenglParam* param,
                                                QVector<qav::core::XOpenglVerticesItem*>& items, XInfo& info)
{
    Q_UNUSED(param);
    Q_UNUSED(items);
    Q_UNUSED(info);
    return true;
}

// ---- offsets and parameters

XPolylineEntity& XPolylineEntity::ClearOffset()
{
    // The fields are written directly, without SetColumnValue(). The walk then goes down through
    // both regions of each separator, so a separator must be able to return its left and right
    // region.
    frameOffset_ = 0.0;
    outsideOffset_ = 0.0;
    postOffset_ = 0.0;
    angleOffsets_.clear();
    for (XPolylinePointEntity* p : points_)
        p->SetAuxiliaryOffset(0.0);
    for (XPolylineSepEntity* s : seps_) {
        s->SetAuxiliaryOffsetByLeft(0.0).SetAuxiliaryOffsetByRight(0.0);
        s->GetLeftRegion()->ClearOffset();
        s->GetRightRegion()->ClearOffset();
    }
    return *this;
}

XPolylineEntity& XPolylineEntity::ClearParam()
{
    // Takes the same path through the regions as ClearOffset(), but empties the parameter vectors
    // and leaves the offsets alone.
    for (XPolylinePointEntity* p : points_)
        p->GetFrameParamVector().clear();
    for (XPolylineSepEntity* s : seps_) {
        s->GetParamVector().clear();
        s->GetLeftRegion()->ClearParam();
        s->GetRightRegion()->ClearParam();
    }
    return *this;
}

// ---- lifecycle

void XPolylineEntity::UpdateId()
{
    // The outline's own id must change first, since the points and separators are given the result
    // of GetId() below; otherwise they would keep naming the old outline.
    XBaseEntity::UpdateId();
    for (XPolylinePointEntity* p : points_) {
        p->UpdateId();
        p->SetPolylineId(GetId());
    }
    for (XPolylineSepEntity* s : seps_) {
        s->UpdateId();
        s->SetPolylineId(GetId());
    }
}

void XPolylineEntity::UpdateNewEntity()
{
    XBaseEntity::UpdateNewEntity();
    for (XPolylinePointEntity* p : points_)
        p->UpdateNewEntity();
}

// The points and separators go with the polyline; those already gone (undone, replaced by a
// preset) are remembered as such, so that bringing the polyline back brings back only what went
// with it.
void XPolylineEntity::SetEntityDel()
{
    XBaseEntity::SetEntityDel();
    for (XBaseEntity* child : ChildrenOf(points_, seps_)) {
        // The check comes before the marking, so only children that go now are remembered. A
        // second call finds them all deleted and adds nothing, which keeps the first list intact.
        if (child->GetIsDelEntityState())
            continue;
        child->SetEntityDel();
        goneWithPolyline_.append(child);
    }
}

void XPolylineEntity::SetEntityNew()
{
    XBaseEntity::SetEntityNew();
    const QVector<XBaseEntity*> children = ChildrenOf(points_, seps_);
    // The remembered pointers are QPointers, so one whose object was deleted meanwhile reads as
    // null and is skipped. The second test skips a separator that was handed out by RemoveSep().
    for (const QPointer<XBaseEntity>& child : qAsConst(goneWithPolyline_))
        if (child && children.contains(child.data()))
            child->SetEntityNew();
    // Emptied so that a later deletion starts a new list and does not revive children from this
    // one.
    goneWithPolyline_.clear();
}

bool XPolylineEntity::Save(XInfo& info)
{
    // The outline is saved before its children, and its state is read only afterwards, because the
    // save can change it. A failure at any child ends the method at once and nothing already saved
    // is taken back here.
    if (!qav::service::doorwindow::XPolylineService::GetService().Save(this, false, info))
        return false;
    if (GetEntityState() == 4) {
        // The rows of stored points and separators go with the polyline's (no orphan rows); those
        // never written are only marked.
        for (XBaseEntity* child : ChildrenOf(points_, seps_)) {
            if (child->GetEntityState() == 0 || child->GetEntityState() == 4) {
                child->SetEntityState(4);
                continue;
            }
            // State 3 makes the child's own Save() remove its row, whether or not the child was
            // marked before.
            child->SetEntityState(3);
            if (!child->Save(info))
                return false;
        }
        return true;
    }
    // The ids are set again before each save, so every row names the outline and window type as
    // they are now. Deleted children are saved too, which is how their rows get removed.
    for (XPolylinePointEntity* p : points_) {
        p->SetWindowTypeId(GetWindowTypeId());
        p->SetPolylineId(GetId());
        if (!p->Save(info))
            return false;
    }
    for (XPolylineSepEntity* s : seps_) {
        s->SetWindowTypeId(GetWindowTypeId());
        s->SetPolylineId(GetId());
        if (!s->Save(info))
            return false;
    }
    return true;
}

QJsonObject XPolylineEntity::ToJsonObject(const QMap<QString, QString>& names)
{
    QJsonObject json = XBaseEntity::ToJsonObject(names);
    QJsonArray points;
    for (XPolylinePointEntity* p : points_)
        points.append(p->ToJsonObject(names));
    // The points go in list order beside the values the base class wrote; separators are not added
    // by this method.
    json.insert(QStringLiteral("pointList"), points);
    return json;
}

void XPolylineEntity::AddGiveUpAndRedo(qav::core::XGiveUpAndRedoOperationType type)
{
    XBaseEntity::AddGiveUpAndRedo(type);
    // The points record a step of their own for types 2 and 3, so that their histories can move
    // together with the outline's.
    if (type == 2 || type == 3)
        for (XPolylinePointEntity* p : points_)
            p->AddGiveUpAndRedo(type);
}

qav::core::XGiveUpAndRedoOperationType XPolylineEntity::GiveUp()
{
    // The base class takes its step back first and returns the type of that step, which decides
    // whether the points step back as well. Redo() mirrors this.
    const auto type = XBaseEntity::GiveUp();
    if (type == 2)
        for (XPolylinePointEntity* p : points_)
            p->GiveUp();
    return type;
}

qav::core::XGiveUpAndRedoOperationType XPolylineEntity::Redo()
{
    const auto type = XBaseEntity::Redo();
    if (type == 2)
        for (XPolylinePointEntity* p : points_)
            p->Redo();
    return type;
}

} // namespace qav::entity::doorwindow
