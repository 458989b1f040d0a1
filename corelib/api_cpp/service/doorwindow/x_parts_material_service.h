// Service of the counted pieces placed in window types.
#pragma once
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_parts_material_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XPartsMaterialEntity>;

namespace qav::service::doorwindow {

// Process-wide service of XPartsMaterialEntity; so far its generic finders and writes.
class QAV_CORE_API XPartsMaterialService : public qav::core::XBaseService<qav::entity::doorwindow::XPartsMaterialEntity>
{
public:
    ~XPartsMaterialService() override;
    static XPartsMaterialService& GetService();

    // Within the enterprise's window types, every placement of this table with material type
    // `oldTypeId` gets `newTypeId`; no change signal. The form with `info` tells a failure.
    void ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId);
    bool ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId,
                             qav::core::XInfo& info);

private:
    XPartsMaterialService();
};

} // namespace qav::service::doorwindow
