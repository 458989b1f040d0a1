// Service of the records of XWindowTypeDrawEntity.
#pragma once
#include "api_cpp/entity/produce/x_window_type_draw_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_window_type_draw_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XWindowTypeDrawEntity>;

namespace qav::service::produce {

// Process-wide service of XWindowTypeDrawEntity; so far its generic finders and writes.
class QAV_CORE_API XWindowTypeDrawService : public qav::core::XBaseService<qav::entity::produce::XWindowTypeDrawEntity>
{
public:
    ~XWindowTypeDrawService() override;
    static XWindowTypeDrawService& GetService();

private:
    XWindowTypeDrawService();
};

} // namespace qav::service::produce
