// Service of the returns-and-exchanges documents.
#pragma once
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XReturnsExchangesEntity; so far its generic finders and writes.
class QAV_CORE_API XReturnsExchangesService : public qav::core::XBaseService<qav::entity::jxc::XReturnsExchangesEntity>
{
public:
    ~XReturnsExchangesService() override;
    static XReturnsExchangesService& GetService();

private:
    XReturnsExchangesService();
};

} // namespace qav::service::jxc
