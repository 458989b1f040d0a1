// The service singleton of the production batches.
#pragma once
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include "api_h/service/x_result.h"

namespace qav::entity::material {
class XMaterialEntity;
}

// Compiled once, in x_batch_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XBatchEntity>;

namespace qav::service::produce {

// The generic service of XBatchEntity over XBatchRepository: batches found by typed names, the
// materials a batch's door/window models need, and the loading of drawings, plans and project.
class QAV_CORE_API XBatchService : public qav::core::XBaseService<qav::entity::produce::XBatchEntity>
{
public:
    ~XBatchService() override;
    static XBatchService& GetService();

    // The batch `batchName` of the enterprise's project `projectName` (the first project of that
    // name the database returns), or null. The caller owns it.
    qav::entity::produce::XBatchEntity* GetEntityByProjectBatchName(const QString& enterpriseId,
                                                                    const QString& projectName,
                                                                    const QString& batchName);
    // The same into `result`: flag true, the batch appended when found (owned by the result).
    void GetEntityByProjectBatchName(const QString& enterpriseId, const QString& projectName,
                                     const QString& batchName,
                                     qav::core::XResult<qav::entity::produce::XBatchEntity>& result);
    // Appends the materials that the window types of the batch's drawings need, one list per
    // drawing in drawing order (the caller owns them). On a failing formula or listing, or a
    // drawing without its loaded instance or window type, `materials` ends empty (also of what it
    // held before), `info` says why and its function result is false. Progress 20, then 100 on success.
    void GetMaterialByBatch(qav::entity::produce::XBatchEntity* batch,
                            QList<qav::entity::material::XMaterialEntity*>& materials, qav::core::XInfo& info);

    // Keys: "bp" the project (a copy per batch); "pd" the process drawings (ascending "sort"),
    // loaded further with the same keys; "mp" the material plans (oldest first). Every batch
    // keeps its state (XRelationLoader::XKeptStates).
    void QueryParam(const QList<qav::entity::produce::XBatchEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XBatchService();
};

} // namespace qav::service::produce
