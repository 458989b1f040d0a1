// The formula evaluator's view of a window type's sub-entities during one evaluation.
#include "api_cpp/entity/doorwindow/x_window_type_formula_source.h"
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::doorwindow {

using qav::core::XBaseEntity;

// Resolves entity names for formulas through an index from each name to its positions in the
// copied list. ReadEntityProperty builds the index on first use or after Invalidate, and rebuilds
// it once when Find meets a name that has changed.
XWindowTypeFormulaSource::XWindowTypeFormulaSource(const QVector<XBaseEntity*>& entities) : entities_(entities) {}

void XWindowTypeFormulaSource::Build() const
{
    index_.clear();
    for (int i = 0; i < entities_.size(); ++i) {
        // Null entries are left out of the index, which lets Find dereference each position
        // without a check.
        if (entities_.at(i))
            index_[entities_.at(i)->GetName()].append(i);
    }
    built_ = true;
}

XBaseEntity* XWindowTypeFormulaSource::Find(const QString& name, bool& stale) const
{
    stale = false;
    const auto it = index_.constFind(name);
    if (it == index_.constEnd())
        return nullptr;
    // Positions were appended in ascending order, so the first live match is also the first in the
    // list.
    for (int position : *it) {
        XBaseEntity* entity = entities_.at(position);
        if (entity->GetName() != name) {
            stale = true;
            return nullptr;
        }
        if (!entity->GetIsDelEntityState())
            return entity;
    }
    return nullptr;
}

bool XWindowTypeFormulaSource::ReadEntityProperty(const QString& entityName, const QString& propertyName,
                                                  qav::core::XInfo& info) const
{
    if (!built_)
        Build();
    bool stale = false;
    XBaseEntity* entity = Find(entityName, stale);
    if (stale) {
        Build();
        entity = Find(entityName, stale);
    }
    if (!entity)
        return false;
    // True means only that the entity was found; the outcome of GetProperty is not examined here.
    entity->GetProperty(propertyName, info);
    return true;
}

} // namespace qav::entity::doorwindow
