// A window type: the parametric drawing whose model holds shapes and placed materials.
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/x_opengl_base_entity.h"

namespace qav::entity::doorwindow {

namespace {
// Nesting of window types is shallow; the bound keeps a mistaken cycle of parents from hanging.
const int MAX_PARENT_DEPTH = 64;
} // namespace

XWindowTypeEntity::XWindowTypeEntity() = default;

XWindowTypeEntity::~XWindowTypeEntity() { qDeleteAll(subs_); }

XWindowTypeEntity& XWindowTypeEntity::SetSeriesId(const QString& value)
{
    SetColumnValue(seriesId_, "series_id", value);
    return *this;
}

XWindowTypeEntity& XWindowTypeEntity::SetDoorWindowId(const QString& value)
{
    SetColumnValue(doorWindowId_, "door_window_id", value);
    return *this;
}

void XWindowTypeEntity::AppendSubByList(const QList<qav::core::XBaseEntity*>& subs)
{
    for (qav::core::XBaseEntity* sub : subs) {
        if (!sub || subs_.contains(sub))
            continue;
        // An outline hands the window type on to its points and separators.
        if (auto* polyline = qobject_cast<XPolylineEntity*>(sub))
            polyline->SetWindowTypeEntity(this);
        else if (auto* drawable = qobject_cast<qav::core::XOpenglBaseEntity*>(sub))
            drawable->SetWindowTypeEntity(this);
        subs_.append(sub);
    }
}

QVector<qav::core::XBaseEntity*> XWindowTypeEntity::GetSubList(bool isRecursive, bool isWithDeleted) const
{
    Q_UNUSED(isRecursive);
    QVector<qav::core::XBaseEntity*> list;
    for (qav::core::XBaseEntity* sub : subs_) {
        if (isWithDeleted || !sub->GetIsDelEntityState())
            list.append(sub);
    }
    return list;
}

qav::core::XBaseEntity* XWindowTypeEntity::GetSubByName(const QString& name) const
{
    for (qav::core::XBaseEntity* sub : subs_) {
        if (!sub->GetIsDelEntityState() && sub->GetName() == name)
            return sub;
    }
    return nullptr;
}

qav::core::XBaseEntity* XWindowTypeEntity::GetSubById(const QString& id)
{
    for (qav::core::XBaseEntity* sub : subs_) {
        if (qav::core::XBaseEntity* found = sub->GetSubById(id))
            return found;
    }
    return nullptr;
}

qav::entity::customer::XEnterpriseEntity* XWindowTypeEntity::GetParentByEnterprise() const
{
    int depth = 0;
    for (const XWindowTypeEntity* type = this; type && depth < MAX_PARENT_DEPTH; type = type->parent_, ++depth) {
        if (type->seriesEnterprise_)
            return type->seriesEnterprise_;
        if (type->doorWindow_ && type->doorWindow_->GetEnterpriseEntity())
            return type->doorWindow_->GetEnterpriseEntity();
    }
    return nullptr;
}

qav::entity::customer::XProjectEntity* XWindowTypeEntity::GetParentByProject() const
{
    int depth = 0;
    for (const XWindowTypeEntity* type = this; type && depth < MAX_PARENT_DEPTH; type = type->parent_, ++depth) {
        if (type->doorWindow_)
            return type->doorWindow_->GetProjectEntity();
    }
    return nullptr;
}

} // namespace qav::entity::doorwindow
