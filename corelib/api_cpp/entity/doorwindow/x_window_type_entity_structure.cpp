// A window type's structure: queries over its sub-entities, deletion, the parents reached through
// its door/window instance, and the picture folders.
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/other/x_data_root.h"
#include <QFileInfo>
#include <QPixmap>
#include <QSet>

namespace qav::entity::doorwindow {

using qav::core::XBaseEntity;
using qav::core::XOpenglBaseEntity;
using qav::core::XOpenglMaterialBaseEntity;

namespace {
// Answers questions about the entries of subs_, marks or removes them, and passes calls down into
// nested models; the parent lookups climb the other way, from the door/window instance to its
// drawing, batch and engineering. Most queries skip entries marked deleted through IsLive, but
// ContainsSubById, DelSubByList and DelSubByNotSemiFinished treat marked entries like the rest.
// Deletion takes two forms: DelSubEntityByIdList marks entities and leaves them in the list, while
// DelSubByNotSemiFinished takes them out and frees them. GetParentByEngineering depends on the
// link that SetParentByDw stores, so that call has to come first.
bool IsLive(const XBaseEntity* entity) { return !entity->GetIsDelEntityState(); }
} // namespace

XWindowTypeEntity& XWindowTypeEntity::SetParentByDw(XDoorWindowEntity* doorWindow)
{
    doorWindow_ = doorWindow;
    // The pointer is handed on as given, so passing null clears the link in the live nested models
    // too. Nested entries marked deleted keep the link they had.
    for (XBaseEntity* sub : subs_) {
        auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub);
        if (nested && IsLive(nested) && nested->GetSubWindowTypeEntity())
            nested->GetSubWindowTypeEntity()->SetParentByDw(doorWindow);
    }
    return *this;
}

QList<XOpenglBaseEntity*> XWindowTypeEntity::GetSubByMaterialList() const
{
    QList<XOpenglBaseEntity*> materials;
    for (XBaseEntity* sub : subs_) {
        // The cast result is tested before IsLive, which dereferences its argument without a
        // check.
        if (auto* material = qobject_cast<XOpenglMaterialBaseEntity*>(sub); material && IsLive(material))
            materials.append(material);
    }
    return materials;
}

QList<XOpenglBaseEntity*> XWindowTypeEntity::GetSubListByNonRepeatingClass() const
{
    QList<XOpenglBaseEntity*> firsts;
    QSet<QString> classes;
    for (XBaseEntity* sub : subs_) {
        auto* drawable = qobject_cast<XOpenglBaseEntity*>(sub);
        if (!drawable || !IsLive(drawable))
            continue;
        // The runtime class name is compared exactly, so a derived class and its base count as two
        // classes. Live entries of classes A, B, A give the first A and the B.
        const QString name = QString::fromLatin1(drawable->metaObject()->className());
        if (!classes.contains(name)) {
            classes.insert(name);
            firsts.append(drawable);
        }
    }
    return firsts;
}

QList<XBaseEntity*> XWindowTypeEntity::GetRepeatNameSubList() const
{
    // Counted first, then taken in sub-list order, so the answer never depends on hash order.
    QHash<QString, int> counts;
    for (XBaseEntity* sub : subs_) {
        if (IsLive(sub))
            ++counts[sub->GetName()];
    }
    QList<XBaseEntity*> repeated;
    for (XBaseEntity* sub : subs_) {
        // Names a, b, a count as a=2 and b=1, so both entries named a are returned. Live entries
        // with an empty name count as repeats of each other as well.
        if (IsLive(sub) && counts.value(sub->GetName()) > 1)
            repeated.append(sub);
    }
    return repeated;
}

bool XWindowTypeEntity::ContainsSubById(XOpenglBaseEntity* entity) const
{
    if (!entity)
        return false;
    for (XBaseEntity* sub : subs_) {
        // The match is by id and not by pointer, so another object carrying the same id counts as
        // contained. Entries that don't match are searched in depth before the next one is tried.
        if (sub->GetId() == entity->GetId())
            return true;
        auto* drawable = qobject_cast<XOpenglBaseEntity*>(sub);
        if (drawable && drawable->ContainsSubById(entity))
            return true;
    }
    return false;
}

bool XWindowTypeEntity::IsSubAnddoubleValByName(const QString& name, double& value) const
{
    if (subs_.isEmpty())
        return false;
    // Only the first dot splits the name: "A.B.x" looks up the entry "A" and passes "B.x" on to
    // it. A name with no dot, a leading dot or nothing after the dot is refused, and value is then
    // left untouched.
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return false;
    const XOpenglBaseEntity* sub = GetSubByName(name.left(dot));
    return sub && sub->IsSubAnddoubleValByName(name.mid(dot + 1), value);
}

void XWindowTypeEntity::SubSort()
{
    // The order of subs_ itself stays as it is; the call is only passed on to the live drawable
    // entries.
    for (XBaseEntity* sub : subs_) {
        if (auto* drawable = qobject_cast<XOpenglBaseEntity*>(sub); drawable && IsLive(drawable))
            drawable->SubSort();
    }
}

void XWindowTypeEntity::DelSubByList(XOpenglBaseEntity* entity)
{
    // This unlinks the first matching pointer and neither frees nor marks the entity, so the
    // caller still has to deal with the object.
    if (entity)
        subs_.removeOne(entity);
}

QVector<XBaseEntity*> XWindowTypeEntity::DelSubEntityByIdList(const QVector<QVariant>& ids)
{
    QVector<XBaseEntity*> marked;
    // Entities are marked here and not taken out, so the size read once serves both loops.
    const int count = subs_.size();
    for (const QVariant& id : ids) {
        for (int i = 0; i < count; ++i) {
            XBaseEntity* sub = subs_.at(i);
            // Skipping marked entries keeps an id that is given twice from reporting the same
            // entity twice.
            if (!IsLive(sub))
                continue;
            if (QVariant(sub->GetId()) == id) {
                sub->SetEntityDel();
                marked.append(sub);
                // The materials placed for a deleted outline stay, as placed by hand.
                if (qobject_cast<XPolylineEntity*>(sub)) {
                    for (int j = 0; j < count; ++j) {
                        auto* material = qobject_cast<XOpenglMaterialBaseEntity*>(subs_.at(j));
                        // Clearing the link keeps live materials from referring to an outline that
                        // is marked deleted.
                        if (material && IsLive(material) && material->GetPolylineId() == sub->GetId())
                            material->SetPolylineId(qav::core::NULL_STRING);
                    }
                }
                break;
            }
            // One id is passed at a time, so a hit inside this entry ends the search for that id
            // alone and the outer loop goes on with the next.
            const QVector<XBaseEntity*> inner = sub->DelSubEntityByIdList({id});
            if (!inner.isEmpty()) {
                marked += inner;
                break;
            }
        }
    }
    return marked;
}

void XWindowTypeEntity::DelSubByNotSemiFinished(const QString& semiFinishedId)
{
    QList<XBaseEntity*> kept;
    QList<XBaseEntity*> removed;
    for (XBaseEntity* sub : subs_) {
        if (auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub)) {
            if (nested->GetSubWindowTypeEntity())
                nested->GetSubWindowTypeEntity()->DelSubByNotSemiFinished(semiFinishedId);
            // The nested entry itself stays even when the call above has emptied its model.
            kept.append(sub);
        } else if (auto* material = qobject_cast<XOpenglMaterialBaseEntity*>(sub);
                   material && material->GetSemiFinishedId() == semiFinishedId) {
            kept.append(sub);
        } else {
            // Whatever is neither a nested entry nor a material of this semi-finished id ends up
            // here, outlines included.
            removed.append(sub);
        }
    }
    // The list is replaced before the objects are freed, so subs_ never holds a pointer to a
    // destroyed entity.
    subs_ = kept;
    qDeleteAll(removed);
}

bool XWindowTypeEntity::IsSemiFinishAppointMaterial(const QString& semiFinishedId) const
{
    for (XBaseEntity* sub : subs_) {
        auto* material = qobject_cast<XOpenglMaterialBaseEntity*>(sub);
        // Only materials held directly in subs_ count; nested models are not searched.
        if (material && IsLive(material) && material->GetSemiFinishedId() == semiFinishedId)
            return true;
    }
    return false;
}

qav::entity::produce::XProcessDrawEntity* XWindowTypeEntity::GetParentByProcessDraw() const
{
    XDoorWindowEntity* doorWindow = GetParentByDoorWindow();
    return doorWindow ? doorWindow->GetParentProcessDraw() : nullptr;
}

qav::entity::produce::XBatchEntity* XWindowTypeEntity::GetParentByBatch() const
{
    // The batch that holds the drawing, else the one loaded with it.
    qav::entity::produce::XProcessDrawEntity* processDraw = GetParentByProcessDraw();
    if (!processDraw)
        return nullptr;
    return processDraw->GetParentBatch() ? processDraw->GetParentBatch() : processDraw->GetBatchEntity();
}

qav::entity::customer::XEngineeringEntity* XWindowTypeEntity::GetParentByEngineering() const
{
    // Only a window type that has the instance link itself answers (SetParentByDw reaches every
    // nested model, so a model that never had it is not part of an instance).
    if (!doorWindow_)
        return nullptr;
    // The nearest source wins: the instance's parent, then the engineering entity it carries, and
    // only then the parent of its drawing.
    if (doorWindow_->GetParentEngineering())
        return doorWindow_->GetParentEngineering();
    if (doorWindow_->GetEngineeringEntity())
        return doorWindow_->GetEngineeringEntity();
    qav::entity::produce::XProcessDrawEntity* processDraw = GetParentByProcessDraw();
    return processDraw ? processDraw->GetParentEngineering() : nullptr;
}

QString XWindowTypeEntity::GetDir() { return qav::core::XDataRoot::GetFolder(QStringLiteral("windowTypeImage")); }

QString XWindowTypeEntity::GetPath() const
{
    // The id becomes the file name, so an id that IsUuidId refuses gives an empty path, which
    // GetExists reports as no picture.
    if (!qav::core::XDataRoot::IsUuidId(GetId()))
        return QString();
    return GetDir() + QLatin1Char('/') + GetId() + QStringLiteral(".png");
}

bool XWindowTypeEntity::GetExists() const
{
    const QString path = GetPath();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// A QImage can be loaded outside the GUI thread; the QPixmap variant below needs a running GUI
// application.
QImage XWindowTypeEntity::GetDefImage() { return QImage(QStringLiteral(":/img/defImage.png")); }

QPixmap XWindowTypeEntity::GetDefPixmap() { return QPixmap(QStringLiteral(":/img/defImage.png")); }

QString XWindowTypeEntity::GetAnimationVideoDir()
{
    return qav::core::XDataRoot::GetFolder(QStringLiteral("windowTypeAnimationVideo"));
}

} // namespace qav::entity::doorwindow
