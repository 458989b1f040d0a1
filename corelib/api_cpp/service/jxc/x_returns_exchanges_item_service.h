// Service of the returns-and-exchanges lines.
#pragma once
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_returns_exchanges_item_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XReturnsExchangesItemEntity>;

namespace qav::service::jxc {

// Process-wide service of XReturnsExchangesItemEntity; so far its generic finders and writes.
class QAV_CORE_API XReturnsExchangesItemService : public qav::core::XBaseService<qav::entity::jxc::XReturnsExchangesItemEntity>
{
public:
    ~XReturnsExchangesItemService() override;
    static XReturnsExchangesItemService& GetService();

private:
    XReturnsExchangesItemService();
};

} // namespace qav::service::jxc
