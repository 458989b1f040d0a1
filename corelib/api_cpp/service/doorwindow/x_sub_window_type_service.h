// The service singleton of the sub window types.
#pragma once
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::doorwindow {

// The generic service of XSubWindowTypeEntity over XSubWindowTypeRepository.
class QAV_CORE_API XSubWindowTypeService : public qav::core::XBaseService<qav::entity::doorwindow::XSubWindowTypeEntity>
{
public:
    ~XSubWindowTypeService() override;
    static XSubWindowTypeService& GetService();

    // Whether the window type `subWindowTypeId` may be nested in `windowTypeId`: refused (error,
    // function result false) when it is that window type or, through the nesting rows given in
    // `subWindowTypes` (owner window_type_id -> nested sub_window_type_id), contains it.
    static qav::core::XInfo GetIsAdd(const QList<qav::entity::doorwindow::XSubWindowTypeEntity*>& subWindowTypes,
                                     const QString& windowTypeId, const QString& subWindowTypeId);

private:
    XSubWindowTypeService();
};

} // namespace qav::service::doorwindow
