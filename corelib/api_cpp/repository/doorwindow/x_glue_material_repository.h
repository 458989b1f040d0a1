// Repository of the liquids placed in window types.
#pragma once
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

namespace qav::core {
class XInfo;
}

// Compiled once, in x_glue_material_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XGlueMaterialEntity>;

namespace qav::repository::doorwindow {

// Process-wide repository of XGlueMaterialEntity; the generic members serve it.
class QAV_CORE_API XGlueMaterialRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XGlueMaterialEntity>
{
public:
    ~XGlueMaterialRepository() override;
    static XGlueMaterialRepository& GetRepository();

    // Within the enterprise's window types, every placement of material type `oldTypeId` gets
    // `newTypeId`; other enterprises and the other placement tables stay. The form with `info`
    // reports a failed statement (then no row changed).
    void ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId);
    bool ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId,
                             qav::core::XInfo& info);

private:
    XGlueMaterialRepository();
};

} // namespace qav::repository::doorwindow
