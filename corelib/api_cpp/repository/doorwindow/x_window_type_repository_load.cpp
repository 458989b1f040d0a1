// Loading complete window types table by table, and the window types of a project.
#include "api_cpp/entity/doorwindow/x_arc_entity.h"
#include "api_cpp/entity/doorwindow/x_flat_opening_fan_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_rectangular_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_angle_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_line_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_radius_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/doorwindow/x_arc_repository.h"
#include "api_cpp/repository/doorwindow/x_flat_opening_fan_repository.h"
#include "api_cpp/repository/doorwindow/x_polyline_point_repository.h"
#include "api_cpp/repository/doorwindow/x_polyline_repository.h"
#include "api_cpp/repository/doorwindow/x_polyline_sep_repository.h"
#include "api_cpp/repository/doorwindow/x_rectangular_repository.h"
#include "api_cpp/repository/doorwindow/x_straight_line_repository.h"
#include "api_cpp/repository/doorwindow/x_sub_window_type_repository.h"
#include "api_cpp/repository/doorwindow/x_tag_angle_repository.h"
#include "api_cpp/repository/doorwindow/x_tag_line_repository.h"
#include "api_cpp/repository/doorwindow/x_tag_radius_repository.h"
#include "api_cpp/repository/doorwindow/x_window_type_param_repository.h"
#include "api_cpp/repository/doorwindow/x_window_type_repository.h"
#include "api_cpp/repository/x_hand_query.h"
#include <QHash>

using qav::core::XBaseEntity;
using qav::core::XInfo;
using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::entity::doorwindow::XWindowTypeEntity;

namespace {

// The rows of one child table whose window_type_id is IN the ids, appended to `rows`; `order`
// (ascending) where the table keeps its own sequence. False, written into `info`, on failure.
template <typename R, typename C>
bool LoadRows(R& repository, const QList<QVariant>& ids, const QString& order, QList<C*>& rows, XInfo& info)
{
    // Reads one table with a single IN statement for all window types at once, so a row's owner
    // must be found afterwards from its window_type_id.
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("window_type_id"), qav::core::XQPO_IN, ids, true));
    if (!order.isEmpty())
        query.GetQueryProjections().SetOrder(order).SetDesc(false);
    // The read gets its own result object, so that `info` is touched only on failure and the test
    // below sees this statement alone.
    XInfo own;
    rows = repository.Find(query, own);
    if (own.GetIsFunResult())
        return true;
    info.SetError();
    info.SetIsFunResult(false);
    info.Append(own.GetInfo());
    return false;
}

// Frees the window types and the drawables after a failed load. Parameters are in neither list, so
// the caller deletes them itself. The lists inside `drawables` are not emptied and must not be
// read afterwards.
void Fail(QList<XWindowTypeEntity*>& types, QList<QList<XBaseEntity*>>& drawables)
{
    qDeleteAll(types);
    types.clear();
    for (QList<XBaseEntity*>& list : drawables)
        qDeleteAll(list);
}

// Turns one table's typed rows into a list of base pointers, so that one loop can hand out all
// tables. Only pointers are copied: the entities must be freed or handed over through `drawables`
// from then on, not through `rows` as well. A table without rows still adds an empty list.
template <typename C>
void Collect(QList<C*>& rows, QList<QList<XBaseEntity*>>& drawables)
{
    QList<XBaseEntity*> list;
    for (C* row : rows)
        list.append(row);
    drawables.append(list);
}

} // namespace

namespace qav::repository::doorwindow {

// Drops the failure report, so an empty result here can mean either no match or a failed
// statement.
QList<XWindowTypeEntity*> XWindowTypeRepository::GetAllEntity(const QList<QVariant>& ids)
{
    XInfo info;
    return GetAllEntity(ids, info);
}

QList<XWindowTypeEntity*> XWindowTypeRepository::GetAllEntity(const QList<QVariant>& ids, XInfo& info)
{
    using namespace qav::entity::doorwindow;
    info.SetIsFunResult(true);
    QList<QVariant> keys;
    // Ids are compared as text: the number 5 and the string "5" become one key. The first
    // occurrence sets the position, so 7, 5, 7 gives 7, 5.
    for (const QVariant& id : ids) {
        if (!keys.contains(QVariant(id.toString())))
            keys.append(id.toString());
    }
    // Without keys the IN list would be empty, so no statement is run and the result counts as a
    // success.
    if (keys.isEmpty())
        return {};
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("id"), qav::core::XQPO_IN, keys, true));
    XInfo own;
    QList<XWindowTypeEntity*> found = Find(query, own);
    if (!own.GetIsFunResult()) {
        info.SetError();
        info.SetIsFunResult(false);
        info.Append(own.GetInfo());
        return {};
    }
    // The result in the order of the given ids.
    QList<XWindowTypeEntity*> types;
    // Index by id text, used here to take each id once and further down to find the owner of every
    // child row.
    QHash<QString, XWindowTypeEntity*> byId;
    // The statement sets no order, so the records are picked key by key: for keys b, a and found
    // records a, b the result is b, a. An id without a record is simply passed over.
    for (const QVariant& key : keys) {
        for (XWindowTypeEntity* type : qAsConst(found)) {
            if (type->GetId() == key.toString() && !byId.contains(type->GetId())) {
                types.append(type);
                byId.insert(type->GetId(), type);
            }
        }
    }
    // Find handed over every record in `found`. One that was not placed, for instance because its
    // id differs from the key in letter case, would leak if not deleted here.
    for (XWindowTypeEntity* type : qAsConst(found)) {
        if (!types.contains(type))
            delete type;
    }
    // The child tables are asked only for window types that were really found, so rows of unknown
    // ids are not read.
    const QList<QVariant> present = [&types] {
        QList<QVariant> list;
        for (XWindowTypeEntity* type : types)
            list.append(type->GetId());
        return list;
    }();
    // No record matched: this is a success with an empty result, and the eleven child statements
    // are skipped.
    if (present.isEmpty())
        return {};

    QList<XWindowTypeParamEntity*> params;
    QList<XStraightLineEntity*> lines;
    QList<XRectangularEntity*> rectangles;
    QList<XArcEntity*> arcs;
    QList<XPolylineEntity*> polylines;
    QList<XPolylinePointEntity*> points;
    QList<XPolylineSepEntity*> separators;
    QList<XTagLineEntity*> lineTags;
    QList<XTagAngleEntity*> angleTags;
    QList<XTagRadiusEntity*> radiusTags;
    QList<XFlatOpeningFanEntity*> fans;
    const QString none;
    const QString sort = QStringLiteral("sort");
    // The table order matters for the hand-out: outlines come before their points and separators,
    // so the window type places those under their outline.
    const bool ok = LoadRows(XWindowTypeParamRepository::GetRepository(), present, none, params, info)
        && LoadRows(XStraightLineRepository::GetRepository(), present, none, lines, info)
        && LoadRows(XRectangularRepository::GetRepository(), present, none, rectangles, info)
        && LoadRows(XArcRepository::GetRepository(), present, none, arcs, info)
        && LoadRows(XPolylineRepository::GetRepository(), present, none, polylines, info)
        && LoadRows(XPolylinePointRepository::GetRepository(), present, sort, points, info)
        && LoadRows(XPolylineSepRepository::GetRepository(), present, sort, separators, info)
        && LoadRows(XTagLineRepository::GetRepository(), present, none, lineTags, info)
        && LoadRows(XTagAngleRepository::GetRepository(), present, none, angleTags, info)
        && LoadRows(XTagRadiusRepository::GetRepository(), present, none, radiusTags, info)
        && LoadRows(XFlatOpeningFanRepository::GetRepository(), present, none, fans, info);
    // Filled before `ok` is tested, because the tables read before a failure already hold entities
    // that must be freed. The && chain stops at the first failure, so the lists of later tables
    // are still empty. The Collect calls keep the table order, which the hand-out below follows.
    QList<QList<XBaseEntity*>> drawables;
    Collect(lines, drawables);
    Collect(rectangles, drawables);
    Collect(arcs, drawables);
    Collect(polylines, drawables);
    Collect(points, drawables);
    Collect(separators, drawables);
    Collect(lineTags, drawables);
    Collect(angleTags, drawables);
    Collect(radiusTags, drawables);
    Collect(fans, drawables);
    // All or nothing: one failed table discards the whole result, so a caller never gets a window
    // type with some of its parts missing. LoadRows has already written the reason into `info`.
    if (!ok) {
        qDeleteAll(params);
        Fail(types, drawables);
        return {};
    }
    // The window type owns a parameter only when AppendParam returns true; a parameter that is
    // refused or has no owner is still ours and is deleted.
    for (XWindowTypeParamEntity* param : qAsConst(params)) {
        XWindowTypeEntity* owner = byId.value(param->GetWindowTypeId());
        if (!owner || !owner->AppendParam(param))
            delete param;
    }
    for (const QList<XBaseEntity*>& list : qAsConst(drawables)) {
        for (XBaseEntity* sub : list) {
            // The list holds base pointers of ten entity types, so the owner's id is read through
            // the Qt property by name instead of a typed getter.
            const QString owner = sub->property("window_type_id").toString();
            XWindowTypeEntity* type = byId.value(owner);
            // A drawable whose id the window type already knows is deleted, so the first one with
            // that id stays. The lookup must come before AppendSub, or it would find the new
            // entity itself.
            if (type && !type->GetSubById(sub->GetId()))
                type->AppendSub(sub);
            else
                delete sub;
        }
    }
    return types;
}

QList<QVariant> XWindowTypeRepository::GetAllIdByProjectId(const QString& projectId, bool withSub)
{
    XInfo info;
    return GetAllIdByProjectId(projectId, withSub, info);
}

// The inner joins leave out engineering jobs without door/window instances, so a project without
// any gives an empty list and a successful result.
QList<QVariant> XWindowTypeRepository::GetAllIdByProjectId(const QString& projectId, bool withSub, XInfo& info)
{
    info.SetIsFunResult(true);
    qav::core::XHandQuery query(QStringLiteral("GetAllIdByProjectId"),
                                QStringLiteral("SELECT tbdw.window_type_id FROM tb_project AS tbp "
                                               "INNER JOIN tb_engineering AS tbe ON tbp.id=tbe.project_id "
                                               "INNER JOIN tb_door_window AS tbdw ON tbe.id=tbdw.engineering_id "
                                               "WHERE tbp.id=")
                                    + qav::core::XHandQuery::Quote(projectId));
    if (!query.Read(*this, info))
        return {};
    QList<QVariant> ids;
    // Several instances often share a window type. Ids are made text first, so that equal ones
    // match: rows 3, 8, 3 give "3", "8".
    for (const QVariant& value : query.GetColumn(0)) {
        const QVariant id(value.toString());
        if (!ids.contains(id))
            ids.append(id);
    }
    // The ids are returned whatever this call reports, so with `withSub` a caller must look at
    // `info`, not at an empty list, to notice a failure.
    if (withSub && !ids.isEmpty())
        XSubWindowTypeRepository::GetRepository().RecursionGetSubWindowTypeId(ids, info);
    return ids;
}

QMap<QVariant, QString> XWindowTypeRepository::GetWindowTypeAndSeriesNameMap(const QList<QVariant>& ids)
{
    XInfo info;
    return GetWindowTypeAndSeriesNameMap(ids, info);
}

// The inner join on the series drops window types without one, so the map can have fewer entries
// than `ids`.
QMap<QVariant, QString> XWindowTypeRepository::GetWindowTypeAndSeriesNameMap(const QList<QVariant>& ids, XInfo& info)
{
    info.SetIsFunResult(true);
    QMap<QVariant, QString> names;
    // An empty id list would make an empty IN list, so no statement is run.
    if (ids.isEmpty())
        return names;
    qav::core::XHandQuery query(QStringLiteral("GetWindowTypeAndSeriesNameMap"),
                                QStringLiteral("SELECT wt.id,s.name AS sName,wt.name AS wtName FROM tb_window_type AS wt "
                                               "INNER JOIN tb_series AS s ON wt.series_id=s.id WHERE wt.id IN (")
                                    + qav::core::XBeanTool::GetIn(ids) + QLatin1Char(')'));
    if (!query.Read(*this, info))
        return names;
    // The row 7, "S60", "Casement" gives the entry "7" with "S60->Casement". Keys are stored as
    // text whatever type the database returns.
    for (const QList<QVariant>& row : query.GetRows()) {
        if (row.size() >= 3)
            names.insert(QVariant(row.at(0).toString()),
                         row.at(1).toString() + QStringLiteral("->") + row.at(2).toString());
    }
    return names;
}

} // namespace qav::repository::doorwindow
