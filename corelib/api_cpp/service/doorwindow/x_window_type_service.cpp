// The service singleton of the window types and the loader of a whole window type.
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/service/produce/x_semi_finished_service.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/doorwindow/x_window_type_repository.h"
#include "api_cpp/service/doorwindow/x_arc_service.h"
#include "api_cpp/service/doorwindow/x_curve_service.h"
#include "api_cpp/service/doorwindow/x_flat_opening_fan_service.h"
#include "api_cpp/service/doorwindow/x_rectangular_service.h"
#include "api_cpp/service/doorwindow/x_straight_line_service.h"
#include "api_cpp/service/doorwindow/x_tag_angle_service.h"
#include "api_cpp/service/doorwindow/x_tag_line_service.h"
#include "api_cpp/service/doorwindow/x_tag_radius_service.h"
#include "api_cpp/service/doorwindow/x_polyline_point_service.h"
#include "api_cpp/service/doorwindow/x_polyline_sep_service.h"
#include "api_cpp/service/doorwindow/x_polyline_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_sub_window_type_service.h"
#include "api_cpp/service/doorwindow/x_window_type_param_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::doorwindow {

using qav::core::XBaseEntity;
using qav::core::XInfo;
using qav::core::XRelationLoader;
using qav::entity::doorwindow::XWindowTypeEntity;

namespace {
const char* LINK = "window_type_id";

const QMap<QString, QVariant>& AllKeys()
{
    static const QMap<QString, QVariant> keys{{QStringLiteral("pel"), true},
                                              {QStringLiteral("wtp"), true},
                                              {QStringLiteral("sf"), true},
                                              {QStringLiteral("subWt"), true}};
    return keys;
}

// Hands rows loaded for several window types to their owners (by window_type_id) as sub-entities.
template <typename C>
void AppendByOwner(const QList<XWindowTypeEntity*>& owners, QList<C*> rows)
{
    XRelationLoader::Distribute(owners, rows, LINK, [](XWindowTypeEntity* owner, const QList<C*>& own) {
        QList<XBaseEntity*> subs;
        for (int i = own.size() - 1; i >= 0; --i) // Distribute gathers them from the last to the first
            subs.append(own.at(i));
        owner->AppendSubByList(subs);
    });
    qDeleteAll(rows); // rows of no listed owner
}
} // namespace

XWindowTypeService::XWindowTypeService() : XBaseService(qav::repository::doorwindow::XWindowTypeRepository::GetRepository()) {}
XWindowTypeService::~XWindowTypeService() = default;

XWindowTypeService& XWindowTypeService::GetService()
{
    static XWindowTypeService service;
    return service;
}

XWindowTypeEntity* XWindowTypeService::Get(const QString& id)
{
    XInfo info;
    return Get(id, info);
}

XWindowTypeEntity* XWindowTypeService::Get(const QString& id, XInfo& info)
{
    XWindowTypeEntity* entity = XBaseService::Get(QStringLiteral("id"), QVariant(id));
    if (entity)
        LoadRelations({entity}, AllKeys(), {}, info);
    return entity;
}

void XWindowTypeService::QueryParam(const QList<XWindowTypeEntity*>& entities, const QMap<QString, QVariant>& params)
{
    XInfo info;
    QueryParam(entities, params, info);
}

void XWindowTypeService::QueryParam(const QList<XWindowTypeEntity*>& entities, const QMap<QString, QVariant>& params,
                                    XInfo& info)
{
    LoadRelations(entities, params, {}, info);
}

void XWindowTypeService::LoadRelations(const QList<XWindowTypeEntity*>& entities,
                                       const QMap<QString, QVariant>& params, const QStringList& ancestors,
                                       XInfo& info)
{
    if (entities.isEmpty())
        return;
    const QList<QVariant> ids = XRelationLoader::GetPropertyValueList(entities, "id");
    const QString order = QStringLiteral("sort");
    if (params.contains(QStringLiteral("pel"))) {
        // Outlines first, so that their points and separators find them.
        AppendByOwner(entities, XPolylineService::GetService().GetAll(LINK, ids));
        AppendByOwner(entities, XPolylinePointService::GetService().GetAll(LINK, ids, order, false));
        AppendByOwner(entities, XPolylineSepService::GetService().GetAll(LINK, ids, order, false));
        AppendByOwner(entities, XCurveService::GetService().GetAll(LINK, ids));
        AppendByOwner(entities, XStraightLineService::GetService().GetAll(LINK, ids));
        AppendByOwner(entities, XArcService::GetService().GetAll(LINK, ids));
        AppendByOwner(entities, XRectangularService::GetService().GetAll(LINK, ids));
        AppendByOwner(entities, XFlatOpeningFanService::GetService().GetAll(LINK, ids));
        AppendByOwner(entities, XTagLineService::GetService().GetAll(LINK, ids));
        AppendByOwner(entities, XTagAngleService::GetService().GetAll(LINK, ids));
        AppendByOwner(entities, XTagRadiusService::GetService().GetAll(LINK, ids));
    }
    if (params.contains(QStringLiteral("wtp")))
        AppendByOwner(entities, XWindowTypeParamService::GetService().GetAll(LINK, ids));
    if (params.contains(QStringLiteral("sf"))) {
        QList<qav::entity::produce::XSemiFinishedEntity*> goods =
            qav::service::produce::XSemiFinishedService::GetService().GetAll(LINK, ids);
        XRelationLoader::Distribute(entities, goods, LINK,
                                    [](XWindowTypeEntity* owner, const QList<qav::entity::produce::XSemiFinishedEntity*>& own) {
                                        QVector<qav::entity::produce::XSemiFinishedEntity*> list;
                                        for (int i = own.size() - 1; i >= 0; --i)
                                            list.append(own.at(i));
                                        owner->SetSemiFinishedList(list);
                                    });
        qDeleteAll(goods);
    }
    if (params.contains(QStringLiteral("subWt"))) {
        AppendByOwner(entities, XSubWindowTypeService::GetService().GetAll(LINK, ids));
        LoadNested(entities, params, ancestors, info);
    }
    // Each window type holds its own copy of its series record.
    const QList<QVariant> seriesIds = XRelationLoader::GetPropertyValueList(entities, "series_id");
    if (!seriesIds.isEmpty()) {
        QList<qav::entity::doorwindow::XSeriesEntity*> series = XSeriesService::GetService().GetAll(QStringLiteral("id"), seriesIds);
        for (XWindowTypeEntity* entity : entities) {
            if (auto* found = XRelationLoader::FindById(series, entity->GetSeriesId()))
                entity->SetSeriesEntity(found->Clone());
        }
        qDeleteAll(series);
    }
    for (XWindowTypeEntity* entity : entities)
        entity->InitFormulaToList();
}

void XWindowTypeService::LoadNested(const QList<XWindowTypeEntity*>& entities, const QMap<QString, QVariant>& params,
                                    const QStringList& ancestors, XInfo& info)
{
    for (XWindowTypeEntity* owner : entities) {
        const QStringList chain = ancestors + QStringList{owner->GetId()};
        for (XBaseEntity* sub : owner->GetSubList(false, true)) {
            auto* nested = qobject_cast<qav::entity::doorwindow::XSubWindowTypeEntity*>(sub);
            if (!nested || nested->GetSubWindowTypeEntity())
                continue;
            const QString modelId = nested->GetSubWindowTypeId();
            QString refusal;
            if (chain.contains(modelId))
                refusal = QStringLiteral("子模型包含当前模型，会形成循环引用，不加载：");
            else if (chain.size() > MAX_NESTING_DEPTH)
                refusal = QStringLiteral("子模型嵌套层数超过上限%1，不加载：").arg(MAX_NESTING_DEPTH);
            if (!refusal.isEmpty()) {
                X_LOG_WARNING << refusal + modelId;
                info.SetWarning();
                info.Append(refusal + modelId);
                continue;
            }
            XWindowTypeEntity* model = XBaseService::Get(QStringLiteral("id"), QVariant(modelId));
            if (!model)
                continue;
            LoadRelations({model}, params, chain, info);
            // The sub window type holds its own copy of the stored model.
            nested->SetSubWindowTypeEntity(model->Clone());
            delete model;
        }
    }
}

} // namespace qav::service::doorwindow
