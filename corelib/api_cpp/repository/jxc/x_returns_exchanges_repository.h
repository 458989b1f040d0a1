// Repository of the returns-and-exchanges documents.
#pragma once
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_returns_exchanges_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XReturnsExchangesEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XReturnsExchangesEntity; the generic members serve it.
class QAV_CORE_API XReturnsExchangesRepository : public qav::core::XBaseRepository<qav::entity::jxc::XReturnsExchangesEntity>
{
public:
    ~XReturnsExchangesRepository() override;
    static XReturnsExchangesRepository& GetRepository();

private:
    XReturnsExchangesRepository();
};

} // namespace qav::repository::jxc
