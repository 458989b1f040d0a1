// Service of the returns-and-exchanges documents.
#pragma once
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_returns_exchanges_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XReturnsExchangesEntity>;

namespace qav::service::jxc {

// Process-wide service of XReturnsExchangesEntity with its lines.
class QAV_CORE_API XReturnsExchangesService : public qav::core::XBaseService<qav::entity::jxc::XReturnsExchangesEntity>
{
public:
    ~XReturnsExchangesService() override;
    static XReturnsExchangesService& GetService();

    // Key "rei": the document's lines (loaded further with the map without "re", so they do not
    // load their document back). Nothing for an empty map.
    void QueryParam(const QList<qav::entity::jxc::XReturnsExchangesEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XReturnsExchangesService();
};

} // namespace qav::service::jxc
