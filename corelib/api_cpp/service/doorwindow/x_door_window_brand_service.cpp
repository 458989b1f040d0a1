// Service of the door/window brands.
#include "api_cpp/service/doorwindow/x_door_window_brand_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_door_window_brand_repository.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::doorwindow {

XDoorWindowBrandService::XDoorWindowBrandService() : XBaseService(qav::repository::doorwindow::XDoorWindowBrandRepository::GetRepository()) {}
XDoorWindowBrandService::~XDoorWindowBrandService() = default;

XDoorWindowBrandService& XDoorWindowBrandService::GetService()
{
    static XDoorWindowBrandService service;
    return service;
}

QList<qav::entity::doorwindow::XDoorWindowBrandEntity*> XDoorWindowBrandService::GetAllEntity(const QString& enterpriseId)
{
    QList<qav::entity::doorwindow::XDoorWindowBrandEntity*> brands =
        GetAll(QStringLiteral("enterprise_id"), QVariant(enterpriseId), QStringLiteral("createtime"), false);
    // Counted (a noted read of the series) for no brands too, so that a list opened empty follows them.
    const QList<int> counts = GetSeriesCount(qav::core::XRelationLoader::GetPropertyValueList(brands, "id"));
    for (int i = 0; i < brands.size() && i < counts.size(); ++i)
        brands.at(i)->SetSeriesCount(counts.at(i));
    return brands;
}

QList<int> XDoorWindowBrandService::GetSeriesCount(const QList<QVariant>& brandIds)
{
    return qav::repository::doorwindow::XDoorWindowBrandRepository::GetRepository().GetSeriesCount(brandIds);
}

QList<int> XDoorWindowBrandService::GetSeriesCount(const QList<QVariant>& brandIds, qav::core::XInfo& info)
{
    return qav::repository::doorwindow::XDoorWindowBrandRepository::GetRepository().GetSeriesCount(brandIds, info);
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowBrandEntity>;
