// The formula evaluator's view of a window type's sub-entities during one evaluation.
#pragma once
#include "api_cpp/tool/x_formula_entity_source.h"
#include <QHash>
#include <QVector>

namespace qav::core {
class XBaseEntity;
} // namespace qav::core

namespace qav::entity::doorwindow {

// Answers "entity.property" over the snapshot of the sub list taken before the first formula: the
// first entity of that name in list order that is not marked deleted. A name index replaces the
// scan; the evaluation calls Invalidate after a formula wrote a name, and a lookup that meets an
// entity whose name no longer matches rebuilds the index, so renames never leave it stale.
class XWindowTypeFormulaSource : public qav::core::XFormulaEntitySource
{
public:
    // Keeps a copy of the list (the entities are not owned).
    explicit XWindowTypeFormulaSource(const QVector<qav::core::XBaseEntity*>& entities);

    bool ReadEntityProperty(const QString& entityName, const QString& propertyName,
                            qav::core::XInfo& info) const override;
    void Invalidate() { built_ = false; }
    const QVector<qav::core::XBaseEntity*>& GetEntities() const { return entities_; }

private:
    void Build() const;
    // The first live entity of that name by the index, or null; `stale` tells a mismatch.
    qav::core::XBaseEntity* Find(const QString& name, bool& stale) const;

    QVector<qav::core::XBaseEntity*> entities_;
    mutable QHash<QString, QVector<int>> index_;
    mutable bool built_ = false;
};

} // namespace qav::entity::doorwindow
