// Repository of the profile bars placed in window types.
#pragma once
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

namespace qav::core {
class XInfo;
}

// Compiled once, in x_line_material_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XLineMaterialEntity>;

namespace qav::repository::doorwindow {

// Process-wide repository of XLineMaterialEntity; the generic members serve it.
class QAV_CORE_API XLineMaterialRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XLineMaterialEntity>
{
public:
    ~XLineMaterialRepository() override;
    static XLineMaterialRepository& GetRepository();

    // Within the enterprise's window types, every placement of material type `oldTypeId` gets
    // `newTypeId`; other enterprises and the other placement tables stay. The form with `info`
    // reports a failed statement (then no row changed).
    // The material types placed on the given window types, table by table (profiles, sheets, pieces,
    // liquids), each once per table; an empty list without a statement. The form with `info` tells
    // a failed read from none.
    QList<QVariant> GetAllMaterialTypeIdByProject(const QList<QVariant>& windowTypeIds);
    QList<QVariant> GetAllMaterialTypeIdByProject(const QList<QVariant>& windowTypeIds, qav::core::XInfo& info);
    void ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId);
    bool ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId,
                             qav::core::XInfo& info);

private:
    XLineMaterialRepository();
};

} // namespace qav::repository::doorwindow
