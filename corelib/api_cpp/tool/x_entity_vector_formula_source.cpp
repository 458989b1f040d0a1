// The formula evaluator's view of a plain list of sub-entities.
#include "api_cpp/tool/x_entity_vector_formula_source.h"
#include "api_cpp/entity/x_base_entity.h"

namespace qav::core {

bool XEntityVectorFormulaSource::ReadEntityProperty(const QString& entityName, const QString& propertyName,
                                                    XInfo& info) const
{
    for (XBaseEntity* entity : entities_) {
        if (!entity || entity->GetIsDelEntityState() || entity->GetName() != entityName)
            continue;
        entity->GetProperty(propertyName, info);
        return true;
    }
    return false;
}

} // namespace qav::core
