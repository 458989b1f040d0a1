// Base of every material placed in a window type: profiles, sheets, parts and glue.
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"

namespace qav::core {

using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::produce::XProjectMaterialEntity;

namespace {
// The instance that holds the window type or one of its parents.
XDoorWindowEntity* DoorWindowOf(const XWindowTypeEntity* type)
{
    // The type itself is tried first and then its parents, so the nearest instance wins. The cap
    // of 64 steps ends the walk even if the parent links form a loop, and a null type falls
    // straight through to the null result.
    for (int depth = 0; type && depth < 64; type = type->GetParentWindowType(), ++depth) {
        if (type->GetDoorWindowEntity())
            return type->GetDoorWindowEntity();
    }
    return nullptr;
}
} // namespace

XOpenglMaterialBaseEntity::XOpenglMaterialBaseEntity(const QString& windowTypeId, const QString& materialTypeId,
                                                     const QString& name)
    : XOpenglBaseEntity(windowTypeId, name)
{
    // The ids go through the setters and so through SetColumnValue, unlike in the copy
    // constructor, which fills the fields directly. Position, sort and the three sizes are not
    // touched here.
    SetMaterialTypeId(materialTypeId);
    SetPolylineId(NULL_STRING);
    SetSemiFinishedId(NULL_STRING);
}

// A column added to this class must also be added to this list, or clones lose its value without
// any error. The base part brings the owning window type along, so a copy resolves its material
// type through the same enterprise.
XOpenglMaterialBaseEntity::XOpenglMaterialBaseEntity(const XOpenglMaterialBaseEntity& other)
    : XOpenglBaseEntity(other), materialTypeId_(other.materialTypeId_), position_(other.position_),
      sort_(other.sort_), showLength_(other.showLength_), showWidth_(other.showWidth_),
      showThickness_(other.showThickness_), polylineId_(other.polylineId_), semiFinishedId_(other.semiFinishedId_)
{
}

XOpenglMaterialBaseEntity::~XOpenglMaterialBaseEntity() = default;

// The caller owns the result. A derived class has to override this, otherwise its clone is a plain
// object of this class without the derived fields.
XOpenglMaterialBaseEntity* XOpenglMaterialBaseEntity::Clone() { return new XOpenglMaterialBaseEntity(*this); }

// The id is not checked here. It takes effect later, as the key of GetMaterialTypeEntity and as
// the filter in GetProjectMaterialCandidates.
XOpenglMaterialBaseEntity& XOpenglMaterialBaseEntity::SetMaterialTypeId(const QString& value)
{
    SetColumnValue(materialTypeId_, "material_type_id", value);
    return *this;
}

// Holds a single position. GetProjectMaterialEntity looks for it among the comma-separated parts
// of a candidate's position, so a value that itself contains a comma can never match. An empty
// value means that the position does not restrict the pick.
XOpenglMaterialBaseEntity& XOpenglMaterialBaseEntity::SetPosition(const QString& value)
{
    SetColumnValue(position_, "position", value);
    return *this;
}

XOpenglMaterialBaseEntity& XOpenglMaterialBaseEntity::SetSort(int value)
{
    SetColumnValue(sort_, "sort", value);
    return *this;
}

XOpenglMaterialBaseEntity& XOpenglMaterialBaseEntity::SetShowLength(double value)
{
    // The sign is dropped: -1200 is stored as 1200. The box therefore grows from the base point
    // towards local +x, and with the width towards +y, which the anchors below rely on.
    SetColumnValue(showLength_, "show_length", qAbs(value));
    return *this;
}

XOpenglMaterialBaseEntity& XOpenglMaterialBaseEntity::SetShowWidth(double value)
{
    SetColumnValue(showWidth_, "show_width", qAbs(value));
    return *this;
}

XOpenglMaterialBaseEntity& XOpenglMaterialBaseEntity::SetShowThickness(double value)
{
    // Stored without a sign as well; the anchors apply the minus themselves, so the thickness runs
    // towards local -z.
    SetColumnValue(showThickness_, "show_thickness", qAbs(value));
    return *this;
}

XOpenglMaterialBaseEntity& XOpenglMaterialBaseEntity::SetPolylineId(const QString& value)
{
    SetColumnValue(polylineId_, "polyline_id", value);
    return *this;
}

XOpenglMaterialBaseEntity& XOpenglMaterialBaseEntity::SetSemiFinishedId(const QString& value)
{
    SetColumnValue(semiFinishedId_, "semi_finished_id", value);
    return *this;
}

// ---- anchors and bounds

QVector3D XOpenglMaterialBaseEntity::GetAnchor(double x, double y, double z) const
{
    // Takes local coordinates and returns world coordinates: the point is narrowed to float and
    // then overwritten in place by the placement. Each call builds its own matrix, which counts
    // when many anchors are fetched in a loop.
    QVector3D p{float(x), float(y), float(z)};
    GetCoordTransform(p);
    return p;
}

// The J anchors lie on the local plane z = 0. With length 1000 and width 60, this one is local
// (500, 0, 0) and GetPointByJM is (500, 30, 0), both before placement.
QVector3D XOpenglMaterialBaseEntity::GetPointByJCB() const { return GetAnchor(GetShowLength() / 2, 0, 0); }
QVector3D XOpenglMaterialBaseEntity::GetPointByJLT() const { return GetAnchor(0, GetShowWidth(), 0); }
QVector3D XOpenglMaterialBaseEntity::GetPointByJM() const
{
    return GetAnchor(GetShowLength() / 2, GetShowWidth() / 2, 0);
}
QVector3D XOpenglMaterialBaseEntity::GetPointByJRB() const { return GetAnchor(GetShowLength(), 0, 0); }
QVector3D XOpenglMaterialBaseEntity::GetPointByJRT() const { return GetAnchor(GetShowLength(), GetShowWidth(), 0); }
// The Y anchors repeat the four corners of the J plane at z = -thickness; with thickness 0 the two
// sets coincide.
QVector3D XOpenglMaterialBaseEntity::GetPointByYLB() const { return GetAnchor(0, 0, -showThickness_); }
QVector3D XOpenglMaterialBaseEntity::GetPointByYLT() const { return GetAnchor(0, GetShowWidth(), -showThickness_); }
QVector3D XOpenglMaterialBaseEntity::GetPointByYRB() const { return GetAnchor(GetShowLength(), 0, -showThickness_); }
QVector3D XOpenglMaterialBaseEntity::GetPointByYRT() const
{
    return GetAnchor(GetShowLength(), GetShowWidth(), -showThickness_);
}

QVector<QVector3D> XOpenglMaterialBaseEntity::GetBoxCorners() const
{
    // The base point stands for local (0, 0, 0): the rotations leave the origin in place and the
    // translation moves it there, so it needs no transform. The order matters to GetCatchData,
    // which takes the first corner that hits.
    return {GetBasePoint(),    GetPointByJRB(), GetPointByJLT(), GetPointByJRT(),
            GetPointByYLB(),   GetPointByYRT(), GetPointByYRB(), GetPointByYLT()};
}

bool XOpenglMaterialBaseEntity::GetOpenglMinAndMax(XOpenglParam* param, QVector3D& min, QVector3D& max, XInfo& info)
{
    Q_UNUSED(param);
    Q_UNUSED(info);
    // All eight corners go in, because after a rotation any of them can hold an extreme.
    // Visibility and offset copies play no part: the bounds are those of the base placement alone.
    XGeometricTool::GetMinAndMaxPoint(GetBoxCorners(), min, max, true);
    return true;
}

bool XOpenglMaterialBaseEntity::GetCatchData(XOpenglParam* param, XCatchData* data)
{
    // The base class goes first, and a hit there ends the search. It also receives the pointers
    // before they are tested for null below.
    if (XOpenglBaseEntity::GetCatchData(param, data))
        return true;
    if (!param || !data)
        return false;
    if (data->catchType == 2) {
        for (const QVector3D& corner : GetBoxCorners()) {
            // Corners are tested in screen space, but the world point is what gets reported. The
            // first corner inside the pick box wins, not the one nearest to the cursor, so where
            // corners overlap on screen the earlier one in GetBoxCorners is taken.
            if (param->IsInPickBox(param->Project(corner, false))) {
                data->point = corner;
                data->title = 730;
                return true;
            }
        }
        return false;
    }
    if (data->catchType == 4) {
        // Only the edge along the local x axis, from the base point to GetPointByJRB, is offered
        // as a segment. Both of its ends are returned in world coordinates.
        const QVector3D base = GetBasePoint(), end = GetPointByJRB();
        if (param->IsSegmentInPickBox(param->Project(base, false), param->Project(end, false))) {
            data->point = base;
            data->point2 = end;
            return true;
        }
    }
    return false;
}

// ---- lookups

XMaterialTypeEntity* XOpenglMaterialBaseEntity::GetMaterialTypeEntity() const
{
    // The type is reached through window type and enterprise, and a missing link gives null. An
    // entity that no window type has adopted yet is such a case, so callers must test the result.
    XWindowTypeEntity* windowType = GetWindowTypeEntity();
    if (!windowType)
        return nullptr;
    qav::entity::customer::XEnterpriseEntity* enterprise = windowType->GetParentByEnterprise();
    if (!enterprise)
        return nullptr;
    return enterprise->GetMaterialTypeById(materialTypeId_);
}

// Enabled project materials of the window type's series whose material (found in the enterprise's
// list; a missing one disqualifies) is of this placement's material type, in the project's order.
QList<XProjectMaterialEntity*> XOpenglMaterialBaseEntity::GetProjectMaterialCandidates(
    XProjectMaterialEntity*& firstDefault) const
{
    // Cleared before the early return, so the caller never reads a stale default when the list
    // comes back empty.
    firstDefault = nullptr;
    QList<XProjectMaterialEntity*> candidates;
    // The window type must not be null here. GetProjectMaterialEntity ensures this, since
    // DoorWindowOf finds no instance for a null type and the method returns before calling.
    XWindowTypeEntity* windowType = GetWindowTypeEntity();
    qav::entity::customer::XEnterpriseEntity* enterprise = windowType->GetParentByEnterprise();
    qav::entity::customer::XProjectEntity* project = windowType->GetParentByProject();
    if (!enterprise || !project)
        return candidates;
    for (XProjectMaterialEntity* projectMaterial : project->GetProjectMaterialList()) {
        // These cheap tests come before the scan of the enterprise's materials, which runs once
        // for each project material that passes them.
        if (!projectMaterial->GetIsEnable() || projectMaterial->GetSeriesId() != windowType->GetSeriesId())
            continue;
        const XMaterialEntity* material = nullptr;
        for (const XMaterialEntity* m : enterprise->GetMaterialList()) {
            if (m->GetId() == projectMaterial->GetMaterialId()) {
                material = m;
                break;
            }
        }
        if (!material || material->GetTypeId() != materialTypeId_)
            continue;
        candidates.append(projectMaterial);
        // The first default in project order is kept; later defaults remain ordinary candidates.
        if (!firstDefault && projectMaterial->GetIsDef())
            firstDefault = projectMaterial;
    }
    return candidates;
}

XProjectMaterialEntity* XOpenglMaterialBaseEntity::GetProjectMaterialEntity() const
{
    // Without an instance there are no choices to consult, so a window type outside any door or
    // window yields null even if the project has fitting materials.
    XDoorWindowEntity* doorWindow = DoorWindowOf(GetWindowTypeEntity());
    if (!doorWindow)
        return nullptr;
    XProjectMaterialEntity* pick = nullptr;
    // From here pick holds the first default, or null if no candidate is marked as one.
    const QList<XProjectMaterialEntity*> candidates = GetProjectMaterialCandidates(pick);
    if (candidates.isEmpty())
        return nullptr;
    // Searches the candidates only, so a choice that names a disabled material, or one of another
    // series or type, gives null.
    const auto byId = [&candidates](const QString& id) -> XProjectMaterialEntity* {
        for (XProjectMaterialEntity* candidate : candidates) {
            if (candidate->GetId() == id)
                return candidate;
        }
        return nullptr;
    };
    // A single material choice of the instance for this placement decides alone. Choices marked
    // for removal no longer count: a removed choice must not stay in effect until a reload.
    for (const auto* choice : doorWindow->GetAloneMaterialSelectList()) {
        // The first live choice for this placement ends the method even when byId returns null;
        // there is no fallback to a default.
        if (!choice->GetIsDelEntityState() && choice->GetType() == qav::entity::doorwindow::XAMS_SINGLE
            && choice->GetWindowTypeMaterialId() == GetId())
            return byId(choice->GetProjectMaterialId());
    }
    // Among repeated materials the last matching choice wins.
    for (const auto* choice : doorWindow->GetRepeatMaterialSelectList()) {
        if (choice->GetIsDelEntityState())
            continue;
        // A choice outside the candidates leaves pick as it was. With default A and choices B, C
        // and D, where D is no candidate, pick ends as C.
        if (XProjectMaterialEntity* chosen = byId(choice->GetProjectMaterialId()))
            pick = chosen;
    }
    // Without a position, the repeated choice or the default stands, and failing both the first
    // candidate, which exists because the empty list was handled above.
    if (position_.isEmpty())
        return pick ? pick : candidates.first();
    for (XProjectMaterialEntity* candidate : candidates) {
        // Whole parts are compared, so position 1 matches "1,3" but not "11,3". Blanks count too:
        // "1, 3" does not contain 3.
        if (candidate->GetPosition().split(QLatin1Char(',')).contains(position_))
            return candidate;
    }
    return nullptr;
}

// ---- texts

void XOpenglMaterialBaseEntity::ToTitle(XInfo& info)
{
    XOpenglBaseEntity::ToTitle(info);
    // If the base class reports failure, its result is passed on unchanged.
    if (!info.GetIsFunResult())
        return;
    QString text;
    if (const XMaterialTypeEntity* type = GetMaterialTypeEntity())
        text = QLatin1Char('[') + type->GetTitle() + QLatin1Char('-') + type->GetName() + QLatin1Char(']');
    info.Append(text);
}

void XOpenglMaterialBaseEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XOpenglBaseEntity::GetEntityProperty(rows);
    const XMaterialTypeEntity* type = GetMaterialTypeEntity();
    // A missing type gets a placeholder text, so the sheet can still be shown where GetDrawColors
    // would fail.
    const QString typeText = type ? type->GetTitle() + QLatin1Char('(') + type->GetName() + QLatin1Char(')')
                                  : QStringLiteral("未知");
    XEntityProperty typeRow({237}, QString(), typeText, {}, true, 0, 0, QString());
    typeRow.sort = 0;
    rows.append(typeRow);
    rows.append(XEntityProperty({249}, QStringLiteral("position"), position_, {9, QStringLiteral("position"), 10288},
                                false, 0, 50, QString()));
    rows.append(XEntityProperty({157}, QStringLiteral("sort"), sort_, {9, QStringLiteral("sort"), 10289}, false, 0,
                                999999, QString()));
    // Sizes are doubles but are narrowed to float in GetAnchor, hence the float limits. Negative
    // values lie within the range of the rows, and the size setters store them as positive.
    const double f = FLOAT_LIMIT;
    rows.append(XEntityProperty({1039}, QStringLiteral("show_length"), GetShowLength(),
                                {9, QStringLiteral("show_length"), 1039}, false, -f, f, QString()));
    rows.append(XEntityProperty({160}, QStringLiteral("show_width"), GetShowWidth(),
                                {9, QStringLiteral("show_width"), 160}, false, -f, f, QString()));
    rows.append(XEntityProperty({1040}, QStringLiteral("show_thickness"), showThickness_,
                                {9, QStringLiteral("show_thickness"), 1040}, false, -f, f, QString()));
}

XOpenglMaterialBaseEntity::DrawColors XOpenglMaterialBaseEntity::GetDrawColors(XOpenglParam* param, QColor& face,
                                                                             QColor& edge, bool clearFacesInShowType2,
                                                                             XInfo& info) const
{
    const qav::entity::material::XMaterialTypeEntity* type = GetMaterialTypeEntity();
    // Tested before param and visibility, so a missing type is reported as Failed even for a
    // hidden entity. The message starts with the entity's name to show which one is meant.
    if (!type) {
        info.Append(GetName() + QLatin1Char(':'));
        info.Append(10067);
        return DrawColors::Failed;
    }
    if (!param)
        return DrawColors::Skip;
    face = type->GetColor();
    edge = param->borderColor;
    // An amount below 1 counts as hidden. Hidden entities are skipped, or drawn with the hidden
    // alpha if the view shows them. The colours are already written by then, so callers should use
    // them only on Draw.
    if (!GetIsShow() || GetAmound() < 1) {
        if (!param->isShowHidden)
            return DrawColors::Skip;
        face.setAlpha(param->hiddenAlpha);
        edge.setAlpha(param->hiddenAlpha);
    }
    // This replaces the whole face colour, including a hidden alpha set just above; the edge keeps
    // its own.
    if (clearFacesInShowType2 && param->showType == 2)
        face = param->clearColor;
    // Comes last so that the highlight overrides both the cleared face and the hidden alpha.
    if (param->isHighlight) {
        face = param->highlightEntityColor;
        edge = param->highlightColor;
    }
    return DrawColors::Draw;
}

} // namespace qav::core
