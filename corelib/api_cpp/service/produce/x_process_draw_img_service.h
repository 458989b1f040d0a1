// Service of the records of XProcessDrawImgEntity.
#pragma once
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_process_draw_img_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XProcessDrawImgEntity>;

namespace qav::service::produce {

// Process-wide service of XProcessDrawImgEntity; so far its generic finders and writes.
class QAV_CORE_API XProcessDrawImgService : public qav::core::XBaseService<qav::entity::produce::XProcessDrawImgEntity>
{
public:
    ~XProcessDrawImgService() override;
    static XProcessDrawImgService& GetService();

private:
    XProcessDrawImgService();
};

} // namespace qav::service::produce
