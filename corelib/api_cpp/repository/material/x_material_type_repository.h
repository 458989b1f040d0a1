// The repository singleton of the material types (table tb_material_type).
#pragma once
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_h/repository/x_base_repository_decl.h"
#include <QMap>

namespace qav::core {
class XInfo;
}

// Compiled once, in x_material_type_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::material::XMaterialTypeEntity>;

namespace qav::repository::material {

// Generic SQL of XMaterialTypeEntity; no hand-written queries.
class QAV_CORE_API XMaterialTypeRepository : public qav::core::XBaseRepository<qav::entity::material::XMaterialTypeEntity>
{
public:
    ~XMaterialTypeRepository() override;
    static XMaterialTypeRepository& GetRepository();

    // Every given type id (as text) with the number of placements using it over the profile,
    // sheet, piece and liquid tables; an empty map without a statement for an empty list, its
    // read of those tables noted all the same (see XHandQuery::ReadForKeys). A failed read gives
    // every id 0; the form with `info` also tells it.
    QMap<QString, int> GetUseNum(const QList<QVariant>& typeIds);
    QMap<QString, int> GetUseNum(const QList<QVariant>& typeIds, qav::core::XInfo& info);

private:
    XMaterialTypeRepository();
};

} // namespace qav::repository::material
