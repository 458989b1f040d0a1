// The service singleton of the process drawings.
#pragma once
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include "api_h/service/x_result.h"

namespace qav::entity::customer {
class XProjectEntity;
}

// Compiled once, in x_process_draw_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XProcessDrawEntity>;

namespace qav::service::produce {

// The generic service of XProcessDrawEntity over XProcessDrawRepository.
class QAV_CORE_API XProcessDrawService : public qav::core::XBaseService<qav::entity::produce::XProcessDrawEntity>
{
public:
    ~XProcessDrawService() override;
    static XProcessDrawService& GetService();

    // Per door/window id with drawings: the sums of "amound" and "right_symmetric_amound".
    QMap<QString, QList<int>> GetAmoundByDoorWindowIdList(const QList<QVariant>& doorWindowIds);
    // The drawing `number` of the named batch of the named project, or null with the reason
    // appended to `info` (its type and function result untouched). The caller owns the drawing.
    qav::entity::produce::XProcessDrawEntity* GetEntityByName(const QString& enterpriseId, const QString& projectName,
                                                              const QString& batchName, const QString& number,
                                                              qav::core::XInfo& info);
    // The project of the drawing (through its instance and engineering job), in `result`; a
    // missing instance or job replaces the result's message (10169, 10074).
    void GetProject(const QString& processDrawId, qav::core::XResult<qav::entity::customer::XProjectEntity>& result);

    // Keys, fetched in this order: "pdb" the batch (loaded further without "pd"), "pdi" pictures
    // (ascending "sort"), "pdp" parameter values, "dw" the door/window instance (loaded further
    // without "pd"), "pdsfisi" stock receipt lines. Copies for to-one relations; every drawing
    // keeps its state (XRelationLoader::XKeptStates).
    void QueryParam(const QList<qav::entity::produce::XProcessDrawEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XProcessDrawService();
};

} // namespace qav::service::produce
