// The service singleton of the project materials.
#pragma once
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include "api_h/service/x_result.h"

namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
}

// Compiled once, in x_project_material_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XProjectMaterialEntity>;

namespace qav::service::produce {

// The generic service of XProjectMaterialEntity over XProjectMaterialRepository.
class QAV_CORE_API XProjectMaterialService : public qav::core::XBaseService<qav::entity::produce::XProjectMaterialEntity>
{
public:
    ~XProjectMaterialService() override;
    static XProjectMaterialService& GetService();

    void GetAllByTypeRepeat(const QString& projectId, qav::core::XResult<qav::entity::produce::XProjectMaterialEntity>& result);
    QList<qav::entity::produce::XProjectMaterialEntity*> GetAllEntityAndProjectByNotProject(
        const QString& enterpriseId, const QString& projectId, const QList<QVariant>& materialIds);
    // The project's configurations with their materials, parameter values and section outlines
    // (all outlines in one statement; a material used twice gives them to the first). The caller
    // owns them; `materialTypes` are all the enterprise's types.
    QList<qav::entity::produce::XProjectMaterialEntity*> GetAllEntityByProject(
        const QString& projectId, const QList<qav::entity::material::XMaterialTypeEntity*>& materialTypes);
    // The materials that the configurations use (flag false when none of them exists).
    void GetMaterial(const QList<QVariant>& projectMaterialIds, qav::core::XResult<qav::entity::material::XMaterialEntity>& result);
    void GetMaterial(const QString& projectMaterialId, qav::core::XResult<qav::entity::material::XMaterialEntity>& result);
    QList<int> GetMaterialUseNum(const QList<QVariant>& materialIds);

    // The defaults of a series that a project holds no material of yet (x_project_material_service_
    // defaults.cpp): one record of `starters` per material type (the first of each type whose type
    // is among `types`), default, priced and cut as NewForMaterial makes it, all written in one
    // transaction. A series that has records already is left as it is. False, with the reason in
    // `info` and nothing written, when the project's records cannot be read or one cannot be
    // written; on success `info` carries "addedCount".
    bool AppendStarterMaterials(const QString& projectId, const QString& seriesId,
                                const QList<qav::entity::material::XMaterialEntity*>& starters,
                                const QList<qav::entity::material::XMaterialTypeEntity*>& types, qav::core::XInfo& info);

    // Key "pmm": each configuration's material (a copy), loaded further with the same keys. Every
    // configuration keeps its state (XRelationLoader::XKeptStates).
    void QueryParam(const QList<qav::entity::produce::XProjectMaterialEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XProjectMaterialService();
};

} // namespace qav::service::produce
