// The service singleton of the repeat material selections.
#pragma once
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_repeat_material_select_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XRepeatMaterialSelectEntity>;

namespace qav::service::doorwindow {

// The generic service of XRepeatMaterialSelectEntity over XRepeatMaterialSelectRepository.
class QAV_CORE_API XRepeatMaterialSelectService : public qav::core::XBaseService<qav::entity::doorwindow::XRepeatMaterialSelectEntity>
{
public:
    ~XRepeatMaterialSelectService() override;
    static XRepeatMaterialSelectService& GetService();

private:
    XRepeatMaterialSelectService();
};

} // namespace qav::service::doorwindow
