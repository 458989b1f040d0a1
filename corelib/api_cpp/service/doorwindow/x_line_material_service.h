// Service of the profile bars placed in window types.
#pragma once
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_line_material_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XLineMaterialEntity>;

namespace qav::service::doorwindow {

// Process-wide service of XLineMaterialEntity; so far its generic finders and writes.
class QAV_CORE_API XLineMaterialService : public qav::core::XBaseService<qav::entity::doorwindow::XLineMaterialEntity>
{
public:
    ~XLineMaterialService() override;
    static XLineMaterialService& GetService();

    // Within the enterprise's window types, every placement of this table with material type
    // `oldTypeId` gets `newTypeId`; no change signal. The form with `info` tells a failure.
    void ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId);
    bool ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId,
                             qav::core::XInfo& info);
    // The placements of the window type whose material type is one of the given ones, from the
    // profile, sheet, piece and liquid tables in this order, each newest first; with an empty type
    // list those without a material type. The caller owns them.
    QList<qav::core::XOpenglMaterialBaseEntity*> GetAllMaterialByType(const QString& windowTypeId,
                                                                      const QList<QVariant>& materialTypeIds);
    // The material types placed on the window types of the project's door/window instances and
    // the models nested in them, table by table (repeats across tables kept).
    QList<QVariant> GetAllMaterialTypeIdByProject(const QString& projectId);

private:
    XLineMaterialService();
};

} // namespace qav::service::doorwindow
