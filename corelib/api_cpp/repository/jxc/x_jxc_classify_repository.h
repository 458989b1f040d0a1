// Repository of the classification nodes (storehouse, customer and department trees).
#pragma once
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_jxc_classify_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XJxcClassifyEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XJxcClassifyEntity; the generic members serve it.
class QAV_CORE_API XJxcClassifyRepository : public qav::core::XBaseRepository<qav::entity::jxc::XJxcClassifyEntity>
{
public:
    ~XJxcClassifyRepository() override;
    static XJxcClassifyRepository& GetRepository();

private:
    XJxcClassifyRepository();
};

} // namespace qav::repository::jxc
