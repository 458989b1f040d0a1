// Repository of the petty-cash records.
#pragma once
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_petty_cash_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XPettyCashEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XPettyCashEntity; the generic members serve it.
class QAV_CORE_API XPettyCashRepository : public qav::core::XBaseRepository<qav::entity::jxc::XPettyCashEntity>
{
public:
    ~XPettyCashRepository() override;
    static XPettyCashRepository& GetRepository();

private:
    XPettyCashRepository();
};

} // namespace qav::repository::jxc
