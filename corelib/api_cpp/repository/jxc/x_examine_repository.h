// Repository of the approval records.
#pragma once
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_examine_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XExamineEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XExamineEntity; the generic members serve it.
class QAV_CORE_API XExamineRepository : public qav::core::XBaseRepository<qav::entity::jxc::XExamineEntity>
{
public:
    ~XExamineRepository() override;
    static XExamineRepository& GetRepository();

private:
    XExamineRepository();
};

} // namespace qav::repository::jxc
