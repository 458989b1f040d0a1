// The repository singleton of the materials (table tb_material).
#pragma once
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_h/repository/x_base_repository_decl.h"
#include <QMap>

namespace qav::core {
class XInfo;
class XPage;
class XQueryObject;
}

// Compiled once, in x_material_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::material::XMaterialEntity>;

namespace qav::repository::material {

// Generic SQL of XMaterialEntity, the count per brand and the page of ids.
class QAV_CORE_API XMaterialRepository : public qav::core::XBaseRepository<qav::entity::material::XMaterialEntity>
{
public:
    ~XMaterialRepository() override;
    static XMaterialRepository& GetRepository();

    // Every given brand id (as text) with its number of materials, 0 for a brand without any; an
    // empty map without a statement for an empty list, its read of the materials noted all the
    // same (see XHandQuery::ReadForKeys). A failed read gives every id 0; the form with `info`
    // also tells it (function result false, the error text).
    QMap<QString, int> GetNumByBrand(const QList<QVariant>& brandIds);
    QMap<QString, int> GetNumByBrand(const QList<QVariant>& brandIds, qav::core::XInfo& info);
    // The ids of one page of materials (joined with their material type), newest first, matching
    // the query's conditions with their and/or links; no condition lists every material. Every
    // condition must name a material column (plain or "entity."), else the query is refused with
    // no statement. The page's total count is set to the number of matching materials.
    QList<QVariant> Paging(qav::core::XQueryObject& query, qav::core::XPage& page);
    QList<QVariant> Paging(qav::core::XQueryObject& query, qav::core::XPage& page, qav::core::XInfo& info);

private:
    XMaterialRepository();
};

} // namespace qav::repository::material
