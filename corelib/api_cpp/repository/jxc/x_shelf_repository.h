// Repository of the records of XShelfEntity.
#pragma once
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_shelf_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XShelfEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XShelfEntity; the generic members serve it.
class QAV_CORE_API XShelfRepository : public qav::core::XBaseRepository<qav::entity::jxc::XShelfEntity>
{
public:
    ~XShelfRepository() override;
    static XShelfRepository& GetRepository();

private:
    XShelfRepository();
};

} // namespace qav::repository::jxc
