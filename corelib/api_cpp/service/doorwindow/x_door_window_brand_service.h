// Service of the door/window brands.
#pragma once
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_door_window_brand_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowBrandEntity>;

namespace qav::service::doorwindow {

// Process-wide service of XDoorWindowBrandEntity; so far its generic finders and writes.
class QAV_CORE_API XDoorWindowBrandService : public qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowBrandEntity>
{
public:
    ~XDoorWindowBrandService() override;
    static XDoorWindowBrandService& GetService();

    // The enterprise's brands, oldest first, each with its number of series. The caller owns them.
    QList<qav::entity::doorwindow::XDoorWindowBrandEntity*> GetAllEntity(const QString& enterpriseId);
    // One series count per brand id, in the given order, 0 where none.
    QList<int> GetSeriesCount(const QList<QVariant>& brandIds);
    // The same; a failed read is told through `info` (its result false).
    QList<int> GetSeriesCount(const QList<QVariant>& brandIds, qav::core::XInfo& info);

private:
    XDoorWindowBrandService();
};

} // namespace qav::service::doorwindow
