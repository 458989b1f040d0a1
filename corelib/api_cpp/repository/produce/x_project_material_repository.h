// The repository singleton of the project materials (table tb_project_material).
#pragma once
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_h/repository/x_base_repository_decl.h"
#include "api_h/service/x_result.h"

namespace qav::core {
class XInfo;
}

// Compiled once, in x_project_material_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XProjectMaterialEntity>;

namespace qav::repository::produce {

// Generic SQL of XProjectMaterialEntity and the project material queries.
class QAV_CORE_API XProjectMaterialRepository : public qav::core::XBaseRepository<qav::entity::produce::XProjectMaterialEntity>
{
public:
    ~XProjectMaterialRepository() override;
    static XProjectMaterialRepository& GetRepository();

    // Every query has a form with `info` that tells a failed read (function result false, the
    // error text, SendErrorInfo) from none. The caller owns returned entities.

    // The project's enabled admissions whose material type occurs more than once among all its
    // admissions, ordered by that type, each carrying its material; the flag is false (the list
    // left as it was) when there is none.
    void GetAllByTypeRepeat(const QString& projectId, qav::core::XResult<qav::entity::produce::XProjectMaterialEntity>& result);
    void GetAllByTypeRepeat(const QString& projectId, qav::core::XResult<qav::entity::produce::XProjectMaterialEntity>& result,
                            qav::core::XInfo& info);
    // The admissions of the given materials in the enterprise's other projects, each with its own
    // copy of its project. An empty list without a statement.
    QList<qav::entity::produce::XProjectMaterialEntity*> GetAllEntityAndProjectByNotProject(
        const QString& enterpriseId, const QString& projectId, const QList<QVariant>& materialIds);
    QList<qav::entity::produce::XProjectMaterialEntity*> GetAllEntityAndProjectByNotProject(
        const QString& enterpriseId, const QString& projectId, const QList<QVariant>& materialIds, qav::core::XInfo& info);
    // The project's admissions, each once, with its material holding each of its parameter values once.
    QList<qav::entity::produce::XProjectMaterialEntity*> GetAllEntityByProject(const QString& projectId);
    QList<qav::entity::produce::XProjectMaterialEntity*> GetAllEntityByProject(const QString& projectId,
                                                                              qav::core::XInfo& info);
    // One count of admissions per given material id, in order, 0 where none (and, after a failed
    // read, everywhere). An empty list without a statement, its read of the admissions noted all
    // the same (see XHandQuery::ReadForKeys).
    QList<int> GetMaterialUseNum(const QList<QVariant>& materialIds);
    QList<int> GetMaterialUseNum(const QList<QVariant>& materialIds, qav::core::XInfo& info);

private:
    XProjectMaterialRepository();
};

} // namespace qav::repository::produce
