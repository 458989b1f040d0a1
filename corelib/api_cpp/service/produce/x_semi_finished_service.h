// The service singleton of the semi-finished goods.
#pragma once
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_semi_finished_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XSemiFinishedEntity>;

namespace qav::service::produce {

// The generic service of XSemiFinishedEntity over XSemiFinishedRepository.
class QAV_CORE_API XSemiFinishedService : public qav::core::XBaseService<qav::entity::produce::XSemiFinishedEntity>
{
public:
    ~XSemiFinishedService() override;
    static XSemiFinishedService& GetService();

    // The semi-finished goods of the window type of the drawing's door/window instance. Caller owns them.
    QList<qav::entity::produce::XSemiFinishedEntity*> GetAllByProcessDraw(const QString& processDrawId);

    // Key "wt": each product's window type (a copy, loaded further without "sf"). Every product
    // keeps its state (XRelationLoader::XKeptStates).
    void QueryParam(const QList<qav::entity::produce::XSemiFinishedEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XSemiFinishedService();
};

} // namespace qav::service::produce
