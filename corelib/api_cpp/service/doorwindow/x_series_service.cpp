// The service singleton of the series.
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_series_repository.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/service/doorwindow/x_door_window_brand_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/produce/x_project_unit_price_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include <memory>

namespace qav::service::doorwindow {

XSeriesService::XSeriesService() : XBaseService(qav::repository::doorwindow::XSeriesRepository::GetRepository()) {}
XSeriesService::~XSeriesService() = default;

XSeriesService& XSeriesService::GetService()
{
    static XSeriesService service;
    return service;
}

namespace {
using qav::entity::doorwindow::XSeriesEntity;

// Each series whose brand_id names a loaded brand gets its own copy of it.
void SetBrands(const QList<XSeriesEntity*>& series, bool setLoaded)
{
    qav::core::XRelationLoader::LoadToOne(series, XDoorWindowBrandService::GetService(), "brand_id", {},
                                          [setLoaded](XSeriesEntity* owner, qav::entity::doorwindow::XDoorWindowBrandEntity* brand) {
                                              owner->SetDoorWindowBrandEntity(brand);
                                              if (setLoaded)
                                                  owner->SetEntityState(2);
                                          });
}
} // namespace

QList<XSeriesEntity*> XSeriesService::GetAllEntity(const QString& enterpriseId, const QVector<QString>& ids,
                                                   bool windowTypeCount, bool brand)
{
    QList<XSeriesEntity*> series = ids.isEmpty() ? GetAll(QStringLiteral("enterprise_id"), QVariant(enterpriseId)) : GetAll(ids);
    // Counted (a noted read of the window types) for no series too, so that a list opened empty
    // follows them.
    if (windowTypeCount) {
        const QList<int> counts = GetWindowTypeCount(qav::core::XRelationLoader::GetPropertyValueList(series, "id"));
        for (int i = 0; i < series.size() && i < counts.size(); ++i)
            series.at(i)->SetWindowTypeCount(counts.at(i));
    }
    if (brand)
        SetBrands(series, true);
    return series;
}

QList<int> XSeriesService::GetWindowTypeCount(const QList<QVariant>& seriesIds)
{
    return qav::repository::doorwindow::XSeriesRepository::GetRepository().GetWindowTypeCount(seriesIds);
}

QList<int> XSeriesService::GetWindowTypeCount(const QList<QVariant>& seriesIds, qav::core::XInfo& info)
{
    return qav::repository::doorwindow::XSeriesRepository::GetRepository().GetWindowTypeCount(seriesIds, info);
}

QList<QVariant> XSeriesService::GetSeriesIdByProject(const QString& projectId)
{
    return qav::repository::doorwindow::XSeriesRepository::GetRepository().GetSeriesIdByProject(projectId);
}

QList<XSeriesEntity*> XSeriesService::GetSeriesByProject(const QString& projectId, bool brand, bool unitPrice)
{
    const QList<QVariant> ids = GetSeriesIdByProject(projectId);
    QList<XSeriesEntity*> series = ids.isEmpty() ? QList<XSeriesEntity*>() : GetAll(ids);
    if (series.isEmpty())
        return series;
    if (brand)
        SetBrands(series, false);
    if (unitPrice) {
        QList<qav::entity::produce::XProjectUnitPriceEntity*> prices =
            qav::service::produce::XProjectUnitPriceService::GetService().GetAll(QStringLiteral("project_id"), QVariant(projectId));
        for (XSeriesEntity* one : series) {
            for (auto* price : prices) {
                if (price->GetSeriesId() == one->GetId()) {
                    one->SetProjectUnitPrice(price->GetUnitPrice());
                    break;
                }
            }
        }
        qDeleteAll(prices);
    }
    return series;
}

void XSeriesService::GetSeriesByProject(const QString& projectId, qav::core::XResult<XSeriesEntity>& result, bool brand,
                                        bool unitPrice)
{
    QList<XSeriesEntity*> series = GetSeriesByProject(projectId, brand, unitPrice);
    result.SetList(series);
    result.isResult = true;
}

QMap<QString, double> XSeriesService::GetDoorWindowAreaByEngineering(const QString& engineeringId, qav::core::XInfo& info)
{
    using qav::entity::doorwindow::XDoorWindowEntity;
    auto* enterprise = qobject_cast<qav::entity::customer::XEnterpriseEntity*>(info.GetParam(QStringLiteral("enterprise")).value<QObject*>());
    std::unique_ptr<qav::entity::customer::XProjectEntity> project(
        qav::service::customer::XProjectService::GetService().QueryParamAndParent(engineeringId, QStringLiteral("e_p"), {}));
    QMap<QString, double> areas;
    if (!project || project->GetEngineeringList().isEmpty())
        return areas;
    project->SetEnterpriseEntity(enterprise);
    qav::entity::customer::XEngineeringEntity* job = project->GetEngineeringList().first();
    // Instances in their list order where the record has one, else in creation order.
    const QString order = XDoorWindowEntity::staticMetaObject.indexOfProperty("sort") >= 0 ? QStringLiteral("sort")
                                                                                          : QStringLiteral("createtime");
    QList<XDoorWindowEntity*> instances =
        XDoorWindowService::GetService().GetAll(QStringLiteral("engineering_id"), QVariant(engineeringId), order, false);
    XDoorWindowService::GetService().QueryParam(instances, {{QStringLiteral("wt"), QString()}, {QStringLiteral("wtp"), QString()},
                                                            {QStringLiteral("pel"), QString()}, {QStringLiteral("subWt"), QString()}});
    job->SetDoorWindowList(instances);
    for (XDoorWindowEntity* instance : job->GetDoorWindowList()) {
        qav::entity::doorwindow::XWindowTypeEntity* model = instance->GetWindowTypeEntity();
        if (!model)
            continue;
        model->BeginProperty(info);
        if (!info.GetIsFunResult())
            continue;
        instance->SetUnitArea(info.GetParam(QStringLiteral("area")).toDouble());
        areas[model->GetSeriesId()] += instance->GetUnitArea() * instance->GetAmoundByWindowType();
    }
    return areas;
}

void XSeriesService::QueryParam(const QList<XSeriesEntity*>& entities, const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    if (entities.isEmpty() || params.isEmpty())
        return;
    if (params.contains(QStringLiteral("swt"))) {
        qav::core::XQueryObject query;
        query.GetQueryProjections().SetOrder(QStringLiteral("sort")).SetDesc(true);
        qav::core::XRelationLoader::LoadToMany(entities, XWindowTypeService::GetService(), QStringLiteral("series_id"), params,
                                               [](XSeriesEntity* owner, const QList<qav::entity::doorwindow::XWindowTypeEntity*>& own) {
                                                   owner->SetWindowTypeList(own);
                                               },
                                               query);
    }
    if (params.contains(QStringLiteral("dwb")))
        SetBrands(entities, false);
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XSeriesEntity>;
