// Service of the sheets placed in window types.
#pragma once
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_slab_material_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XSlabMaterialEntity>;

namespace qav::service::doorwindow {

// Process-wide service of XSlabMaterialEntity; so far its generic finders and writes.
class QAV_CORE_API XSlabMaterialService : public qav::core::XBaseService<qav::entity::doorwindow::XSlabMaterialEntity>
{
public:
    ~XSlabMaterialService() override;
    static XSlabMaterialService& GetService();

    // Within the enterprise's window types, every placement of this table with material type
    // `oldTypeId` gets `newTypeId`; no change signal. The form with `info` tells a failure.
    void ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId);
    bool ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId,
                             qav::core::XInfo& info);

private:
    XSlabMaterialService();
};

} // namespace qav::service::doorwindow
