// The service singleton of the line dimension tags.
#pragma once
#include "api_cpp/entity/doorwindow/x_tag_line_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_tag_line_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XTagLineEntity>;

namespace qav::service::doorwindow {

// The generic service of XTagLineEntity over XTagLineRepository.
class QAV_CORE_API XTagLineService : public qav::core::XBaseService<qav::entity::doorwindow::XTagLineEntity>
{
public:
    ~XTagLineService() override;
    static XTagLineService& GetService();

private:
    XTagLineService();
};

} // namespace qav::service::doorwindow
