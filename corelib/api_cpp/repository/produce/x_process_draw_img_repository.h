// Repository of the records of XProcessDrawImgEntity.
#pragma once
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_process_draw_img_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XProcessDrawImgEntity>;

namespace qav::repository::produce {

// Process-wide repository of XProcessDrawImgEntity; the generic members serve it.
class QAV_CORE_API XProcessDrawImgRepository : public qav::core::XBaseRepository<qav::entity::produce::XProcessDrawImgEntity>
{
public:
    ~XProcessDrawImgRepository() override;
    static XProcessDrawImgRepository& GetRepository();

private:
    XProcessDrawImgRepository();
};

} // namespace qav::repository::produce
