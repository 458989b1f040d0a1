// The starter materials a project's series takes as its first project materials.
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/produce/x_project_material_service.h"
#include "api_h/service/x_base_service.h"
#include "api_h/tool/x_bean_tool.h"
#include <QSet>
#include <memory>
#include <vector>

namespace qav::service::produce {

using qav::core::XInfo;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::produce::XProjectMaterialEntity;

// Gives a project's series its first materials, in three stages: read what the series holds, build
// the new records in memory, then write them inside one transaction. The order matters, because
// the read decides whether anything is built, and the transaction opens only once all records are
// complete. Each failure path returns false before the final count is stored. A series that
// already holds records passes through the same stages with nothing to write and reports success.
bool XProjectMaterialService::AppendStarterMaterials(const QString& projectId, const QString& seriesId,
                                                     const QList<XMaterialEntity*>& starters,
                                                     const QList<XMaterialTypeEntity*>& types, XInfo& info)
{
    // Set before anything can fail, so a caller finds a count of 0 on every early return; the
    // insert at the end replaces it.
    info.GetParamsMap().insert(QStringLiteral("addedCount"), 0);
    qav::core::XResult<XProjectMaterialEntity> held;
    GetAll(QStringLiteral("project_id"), QVariant(projectId), QStringLiteral("series_id"), QVariant(seriesId), held);
    if (!held.isResult) {
        // A failed read is no empty series: nothing is added on a guess.
        info.Append(QStringLiteral("读取项目物品失败，未添加默认物品：") + held.info.GetInfo());
        info.SetError();
        info.SetIsFunResult(false);
        return false;
    }
    std::vector<std::unique_ptr<XProjectMaterialEntity>> records;
    if (held.list.isEmpty()) {
        // One record per type, the earliest starter winning: starters of types A, A, B with both
        // types listed give records for the first and the third, so addedCount becomes 2. A null
        // starter, or one whose type is not listed, is skipped and uses up no type.
        QSet<QString> typesTaken;
        for (const XMaterialEntity* material : starters) {
            const XMaterialTypeEntity* type =
                material ? qav::core::XBeanTool::GetEntityById<XMaterialTypeEntity>(types, QVariant(material->GetTypeId()))
                         : nullptr;
            if (!type || typesTaken.contains(type->GetId()))
                continue;
            typesTaken.insert(type->GetId());
            // The vector owns the new records and frees them on every return; Save below only
            // borrows them.
            records.emplace_back(XProjectMaterialEntity::NewForMaterial(projectId, seriesId, *material, type, true));
        }
    }
    qav::core::XTransactionGuard guard;
    for (const auto& record : records) {
        if (!Save(record.get(), false, info)) {
            // One failed record undoes those saved before it, so the series stays empty and a
            // later call can start again from the beginning.
            guard.Rollback();
            info.SetError();
            info.SetIsFunResult(false);
            return false;
        }
    }
    // The commit is attempted only while the guard is active; otherwise the method goes straight
    // on to the success result.
    if (guard.GetIsActive() && !guard.Commit()) {
        info.Append(QStringLiteral("项目默认物品的事务提交失败"));
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    info.GetParamsMap().insert(QStringLiteral("addedCount"), int(records.size()));
    info.SetIsFunResult(true);
    return true;
}

} // namespace qav::service::produce
