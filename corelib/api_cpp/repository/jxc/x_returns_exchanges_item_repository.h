// Repository of the returns-and-exchanges lines.
#pragma once
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_returns_exchanges_item_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XReturnsExchangesItemEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XReturnsExchangesItemEntity; the generic members serve it.
class QAV_CORE_API XReturnsExchangesItemRepository : public qav::core::XBaseRepository<qav::entity::jxc::XReturnsExchangesItemEntity>
{
public:
    ~XReturnsExchangesItemRepository() override;
    static XReturnsExchangesItemRepository& GetRepository();

private:
    XReturnsExchangesItemRepository();
};

} // namespace qav::repository::jxc
