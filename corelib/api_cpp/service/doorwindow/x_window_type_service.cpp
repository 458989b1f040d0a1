// The service singleton of the window types and the loader of a whole window type.
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_h/service/x_base_service.h"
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
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <utility>
// placed materials
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/service/doorwindow/x_glue_material_service.h"
#include "api_cpp/service/doorwindow/x_line_material_service.h"
#include "api_cpp/service/doorwindow/x_parts_material_service.h"
#include "api_cpp/service/doorwindow/x_slab_material_service.h"

namespace qav::service::doorwindow {

using qav::core::XBaseEntity;
using qav::core::XInfo;
using qav::core::XRelationLoader;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::core::XQueryObject;

namespace {
// Loads window types together with the rows that belong to them, one nesting level at a time.
// QueryParam passes to LoadRelations, which fetches each requested kind of row for all listed
// owners at once and deals the rows out by window_type_id. LoadSubWindowTypes then picks the
// nested models and calls LoadRelations again for them, until a level names no further model. A
// failed read adds a warning to the XInfo passed down through all levels, and loading goes on with
// the next kind. Outlines have to be in place before their points and separators.
const char* LINK = "window_type_id";

// The keys Get(id) loads with. The loader in this class only tests whether a key is present, so
// the value true has no effect there.
const QMap<QString, QVariant>& AllKeys()
{
    static const QMap<QString, QVariant> keys{{QStringLiteral("pel"), true}, {QStringLiteral("wtp"), true},
                                              {QStringLiteral("sf"), true},  {QStringLiteral("subWt"), true},
                                              {QStringLiteral("wts"), true}};
    return keys;
}

// The rows of one relation of the listed window types, in one statement; false (reported in
// `info` and the log, `rows` empty) when the statement failed.
template <typename S, typename E = std::remove_pointer_t<decltype(std::declval<S&>().Get(QString()))>>
bool FetchByOwner(S& service, const QList<QVariant>& ids, QList<E*>& rows, XInfo& info,
                  const QString& order = QString(), bool desc = false)
{
    XQueryObject query = XRelationLoader::WhereIn(QString::fromLatin1(LINK), ids);
    if (!order.isEmpty())
        query.GetQueryProjections().SetOrder(order).SetDesc(desc);
    qav::core::XResult<E> result;
    service.GetAll(query, result);
    if (!result.isResult) {
        const QString text = QStringLiteral("模型关联数据读取失败，保留原有数据：") + service.GetTableName() + QLatin1Char(' ')
            + result.info.GetInfo();
        X_LOG_WARNING << text;
        info.SetWarning();
        info.Append(text);
        return false;
    }
    // The swap hands the fetched pointers to the caller, who must give them to an owner or delete
    // them.
    rows.swap(result.list);
    return true;
}

// Hands rows loaded for several window types to their owners (by window_type_id) as sub-entities,
// oldest first: in the reverse of the fetch (newest first by creation time), or, for a table
// without a creation time, in the fetch's own (stored) order; rows of no listed owner are deleted.
template <typename C>
void AppendByOwner(const QList<XWindowTypeEntity*>& owners, QList<C*> rows)
{
    // The first row can answer for the whole list because all rows are of the one entity type C;
    // an empty list is tested first, since first() needs an element.
    const bool stored = !rows.isEmpty() && rows.first()->GetNonMappingProperties().contains(QStringLiteral("createtime"));
    XRelationLoader::Distribute(owners, rows, LINK, [stored](XWindowTypeEntity* owner, QList<C*> own) {
        if (stored)
            std::reverse(own.begin(), own.end());
        QList<XBaseEntity*> subs;
        for (C* row : own) {
            row->SetEntityState(2);
            subs.append(row);
        }
        owner->AppendSubByList(subs);
    });
    qDeleteAll(rows);
}

// Loads one kind of row and appends it to its owners. The entity type is taken from what
// service.Get(QString) returns, so a call names only the service. When the fetch fails nothing is
// appended, and the caller simply goes on to its next kind.
template <typename S>
void LoadSubs(const QList<XWindowTypeEntity*>& owners, const QList<QVariant>& ids, S& service, XInfo& info,
              const QString& order = QString(), bool desc = false)
{
    using E = std::remove_pointer_t<decltype(service.Get(QString()))>;
    QList<E*> rows;
    if (FetchByOwner(service, ids, rows, info, order, desc))
        AppendByOwner(owners, rows);
}
} // namespace

XWindowTypeService::XWindowTypeService() : XBaseService(qav::repository::doorwindow::XWindowTypeRepository::GetRepository()) {}
XWindowTypeService::~XWindowTypeService() = default;

XWindowTypeService& XWindowTypeService::GetService()
{
    // Built on the first call and shared from then on; C++ runs this initialisation once even when
    // several threads arrive together.
    static XWindowTypeService service;
    return service;
}

// The warnings of the load end in a local XInfo and are lost. A caller that must notice a partly
// loaded window type uses the overload with `info`.
XWindowTypeEntity* XWindowTypeService::Get(const QString& id)
{
    XInfo info;
    return Get(id, info);
}

XWindowTypeEntity* XWindowTypeService::Get(const QString& id, XInfo& info)
{
    // The qualified base call reads only the window type's own row; its relations follow in
    // QueryParam, and only if the row exists. The returned entity belongs to the caller.
    XWindowTypeEntity* entity = XBaseService::Get(QStringLiteral("id"), QVariant(id));
    if (entity)
        QueryParam({entity}, AllKeys(), info);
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
    // An empty key map returns before LoadRelations, so the formula lists are not built in that
    // case either.
    if (entities.isEmpty() || params.isEmpty())
        return;
    // The given window types are level 1 and have no ancestors; the models they name are loaded as
    // level 2.
    LoadRelations(entities, params, {}, 1, info);
}

// Runs once per nesting level and calls itself through LoadSubWindowTypes. `ancestors` is keyed by
// window type id because the entities of one level can have been reached by different routes. The
// relation kinds are independent: a failed one is reported and the next is still tried.
void XWindowTypeService::LoadRelations(const QList<XWindowTypeEntity*>& entities, const QMap<QString, QVariant>& params,
                                       const QHash<QString, QSet<QString>>& ancestors, int depth, XInfo& info)
{
    // Held until the function returns, so its lifetime spans every relation that is set on the
    // entities below.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    if (entities.isEmpty())
        return;
    const QList<QVariant> ids = XRelationLoader::GetPropertyValueList(entities, "id");
    if (params.contains(QStringLiteral("wts"))) {
        // The key is removed from a copy, so the branches below and the nested levels still work
        // with the caller's full set.
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("swt"));
        if (!XRelationLoader::LoadToOne(entities, XSeriesService::GetService(), "series_id", nested,
                                        [](XWindowTypeEntity* owner, qav::entity::doorwindow::XSeriesEntity* series) {
                                            owner->SetSeriesEntity(series);
                                        })) {
            info.SetWarning();
            info.Append(QStringLiteral("模型系列读取失败"));
        }
    }
    if (params.contains(QStringLiteral("wtp"))) {
        QList<qav::entity::doorwindow::XWindowTypeParamEntity*> rows;
        if (FetchByOwner(XWindowTypeParamService::GetService(), ids, rows, info, QStringLiteral("name"), true)) {
            XRelationLoader::Distribute(entities, rows, LINK,
                                        [](XWindowTypeEntity* owner, const QList<qav::entity::doorwindow::XWindowTypeParamEntity*>& own) {
                                            for (auto* param : own)
                                                param->SetEntityState(2);
                                            // Parameters go into a list of their own through
                                            // SetParamList, and semi-finished goods likewise
                                            // below; neither joins the sub-entities that the
                                            // drawing rows are appended to.
                                            owner->SetParamList(own.toVector());
                                        });
            // Only rows without an owner may still be in the list here. A row that was handed over
            // belongs to its window type, and deleting it would leave a dangling pointer there.
            qDeleteAll(rows);
        }
    }
    if (params.contains(QStringLiteral("sf"))) {
        using qav::entity::produce::XSemiFinishedEntity;
        QList<XSemiFinishedEntity*> rows;
        if (FetchByOwner(qav::service::produce::XSemiFinishedService::GetService(), ids, rows, info,
                         QStringLiteral("name"), true)) {
            XRelationLoader::Distribute(entities, rows, LINK, [](XWindowTypeEntity* owner, const QList<XSemiFinishedEntity*>& own) {
                for (auto* good : own)
                    good->SetEntityState(2);
                owner->SetSemiFinishedList(own.toVector());
            });
            qDeleteAll(rows);
        }
    }
    // Both "subWt" and "subWtOnly" depend on "pel". For example, {"subWt"} alone reads no sub
    // window types, {"pel", "subWtOnly"} reads their rows without models, and {"pel", "subWtOnly",
    // "subWt"} reads the rows and the models but no drawing.
    if (params.contains(QStringLiteral("pel"))) {
        if (!params.contains(QStringLiteral("subWtOnly")))
            LoadDrawing(entities, ids, info);
        LoadSubWindowTypes(entities, ids, params, ancestors, depth, info);
    }
    // Comes last, when all relations of this level, nested models included, have been handled. It
    // also runs for entities with a relation that could not be read.
    for (XWindowTypeEntity* entity : entities)
        entity->InitFormulaToList();
}

// Makes fifteen fetches per level, however many window types are listed. All these kinds end up in
// the owner's sub-entities, so the order of the calls is also the order in which the kinds are
// appended.
void XWindowTypeService::LoadDrawing(const QList<XWindowTypeEntity*>& entities, const QList<QVariant>& ids, XInfo& info)
{
    using namespace qav::entity::doorwindow;
    const QString sort = QStringLiteral("sort");
    // Outlines first, so that their points and separators find them.
    LoadSubs(entities, ids, XPolylineService::GetService(), info);
    // Points and separators ask for an order by their "sort" column; the other kinds pass no order
    // and leave it to the service.
    LoadSubs(entities, ids, XPolylinePointService::GetService(), info, sort, true);
    LoadSubs(entities, ids, XPolylineSepService::GetService(), info, sort, true);
    LoadSubs(entities, ids, XStraightLineService::GetService(), info);
    LoadSubs(entities, ids, XArcService::GetService(), info);
    LoadSubs(entities, ids, XRectangularService::GetService(), info);
    LoadSubs(entities, ids, XFlatOpeningFanService::GetService(), info);
    LoadSubs(entities, ids, XTagLineService::GetService(), info);
    LoadSubs(entities, ids, XTagAngleService::GetService(), info);
    LoadSubs(entities, ids, XTagRadiusService::GetService(), info);
    LoadSubs(entities, ids, XLineMaterialService::GetService(), info);
    // The sheets have to be appended before the binding step at the end, which pairs them with
    // outlines loaded at the top.
    LoadSubs(entities, ids, XSlabMaterialService::GetService(), info);
    LoadSubs(entities, ids, XPartsMaterialService::GetService(), info);
    LoadSubs(entities, ids, XGlueMaterialService::GetService(), info);
    LoadSubs(entities, ids, XCurveService::GetService(), info);
    // Each sheet takes its region polyline (with its points) out of the outlines.
    for (XWindowTypeEntity* owner : entities)
        owner->BindSlabMaterialRegions();
}

// Works in three steps: it selects the models that may be loaded, loads them as the next level,
// and gives each sub window type a copy of its model. The sub window type rows are attached in any
// case, also when their model is refused, not requested or not found.
void XWindowTypeService::LoadSubWindowTypes(const QList<XWindowTypeEntity*>& entities, const QList<QVariant>& ids,
                                            const QMap<QString, QVariant>& params,
                                            const QHash<QString, QSet<QString>>& ancestors, int depth, XInfo& info)
{
    using qav::entity::doorwindow::XSubWindowTypeEntity;
    QList<XSubWindowTypeEntity*> rows;
    if (!FetchByOwner(XSubWindowTypeService::GetService(), ids, rows, info))
        return;
    // The models of the next level, each once; a model that is one of the ancestors of the window
    // type that names it would close a cycle and is left out.
    QList<QVariant> modelIds;
    // Maps a model to the ids above it, joined over all window types that name it. If A and B on
    // this level both name C, C is fetched once and below[C] holds A, B and all their ancestors.
    // The union refuses only real cycles, because each of those ids leads down to C.
    QHash<QString, QSet<QString>> below;
    QSet<XSubWindowTypeEntity*> refused;
    const bool loadModels = params.contains(QStringLiteral("subWt"));
    for (XSubWindowTypeEntity* row : rows) {
        const QString owner = row->GetWindowTypeId();
        const QString model = row->GetSubWindowTypeId();
        // An unset reference can be an empty text or NULL_STRING; both mean that there is no model
        // to load.
        if (!loadModels || model.isEmpty() || model == qav::core::NULL_STRING)
            continue;
        // The owner is added to its own path, so a model that names itself is refused as well. For
        // A naming B and B naming A: level 1 stores below[B] = {A}; on level 2 the path of B is
        // {A, B}, which contains A, and the walk ends.
        QSet<QString> path = ancestors.value(owner);
        path.insert(owner);
        // `depth` is the level of the naming window type, starting at 1. With a limit of 32, a
        // window type on level 32 still gets its models, which form level 33; whatever those name
        // is refused.
        QString refusal;
        if (path.contains(model))
            refusal = QStringLiteral("子模型包含当前模型，会形成循环引用，不加载：");
        else if (depth > MAX_NESTING_DEPTH)
            refusal = QStringLiteral("子模型嵌套层数超过上限%1，不加载：").arg(MAX_NESTING_DEPTH);
        if (!refusal.isEmpty()) {
            X_LOG_WARNING << refusal + model;
            info.SetWarning();
            info.Append(refusal + model);
            // Remembered by row and not by model id, because another row of the same level may
            // name the same model legitimately.
            refused.insert(row);
            continue;
        }
        // `below` also serves as the list of models already queued, so this test has to come
        // before the next statement creates the key.
        if (!below.contains(model))
            modelIds.append(model);
        below[model].unite(path);
    }
    qav::core::XResult<XWindowTypeEntity> models;
    if (!modelIds.isEmpty()) {
        GetAll(modelIds, models);
        if (!models.isResult) {
            X_LOG_WARNING << QStringLiteral("子模型读取失败：") + models.info.GetInfo();
            info.SetWarning();
            info.Append(QStringLiteral("子模型读取失败：") + models.info.GetInfo());
        }
        // The models must be complete before they are cloned below, so the recursion comes first.
        // With an empty list LoadRelations returns at once.
        LoadRelations(models.list, params, below, depth + 1, info);
    }
    XRelationLoader::Distribute(entities, rows, LINK, [&](XWindowTypeEntity* owner, const QList<XSubWindowTypeEntity*>& own) {
        QList<XBaseEntity*> subs;
        for (XSubWindowTypeEntity* sub : own) {
            // The `refused` test is needed although refused ids are not queued. If A and B are on
            // one level, A names B and B names itself, B is in the list because of A, and without
            // the test B's own row would receive it too.
            if (!models.list.isEmpty() && !refused.contains(sub)) {
                if (XWindowTypeEntity* model = XRelationLoader::FindById(models.list, sub->GetSubWindowTypeId()))
                    sub->SetSubWindowTypeEntity(model->Clone());
                else
                    X_LOG_INFO << QStringLiteral("加载子模型的模型时为空");
            }
            sub->SetEntityState(2);
            subs.append(sub);
        }
        owner->AppendSubByList(subs);
    });
    qDeleteAll(rows);
}

QList<QVariant> XWindowTypeService::GetAllIdByProjectId(const QString& projectId, bool withSub)
{
    return qav::repository::doorwindow::XWindowTypeRepository::GetRepository().GetAllIdByProjectId(projectId, withSub);
}

QMap<QVariant, QString> XWindowTypeService::GetWindowTypeAndSeriesNameMap(const QList<QVariant>& ids)
{
    return qav::repository::doorwindow::XWindowTypeRepository::GetRepository().GetWindowTypeAndSeriesNameMap(ids);
}

QPixmap XWindowTypeService::GetThumbnail(const XWindowTypeEntity* entity, int width, int height) const
{
    // Zero, negative and small sizes are raised: -5 x 300 gives 20 x 300. The pixmap is therefore
    // never requested with an empty size, on which a QPainter could not start. Qt leaves new
    // pixmap content undefined, so a caller has to fill it before showing it.
    QPixmap pixmap(qMax(width, 20), qMax(height, 20));
    if (entity) {
        // The drawing of a thumbnail is not built: the painter is set up and released.
        QPainter painter(&pixmap);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    }
    return pixmap;
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XWindowTypeEntity>;
