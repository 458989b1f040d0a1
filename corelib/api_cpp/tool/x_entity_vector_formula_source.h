// The formula evaluator's view of a plain list of sub-entities.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/tool/x_formula_entity_source.h"
#include <QVector>

namespace qav::core {

class XBaseEntity;

// Reads "entity.property" from a vector of entities by walking it in order: the first entity with
// that name that is neither to be deleted nor deleted answers through its GetProperty. It only
// refers to the caller's vector, which must outlive it; a null slot is passed over.
class QAV_CORE_API XEntityVectorFormulaSource : public XFormulaEntitySource
{
public:
    explicit XEntityVectorFormulaSource(const QVector<XBaseEntity*>& entities) : entities_(entities) {}

    bool ReadEntityProperty(const QString& entityName, const QString& propertyName, XInfo& info) const override;

private:
    const QVector<XBaseEntity*>& entities_;
};

} // namespace qav::core
