// The usage search of the material types: one place per type where it is used, in few statements.
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/doorwindow/x_glue_material_service.h"
#include "api_cpp/service/doorwindow/x_line_material_service.h"
#include "api_cpp/service/doorwindow/x_parts_material_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_slab_material_service.h"
#include "api_cpp/service/doorwindow/x_window_type_script_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/material/x_type_name_finder.h"
#include "api_cpp/service/x_relation_loader.h"
#include <QHash>
#include <QSet>
#include <array>

namespace qav::service::material {

using qav::core::XInfo;
using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::core::XRelationLoader;
using qav::entity::material::XMaterialTypeEntity;

namespace {

constexpr int KIND_COUNT = 4;
// Values per IN list: a statement of about 40 kB, which every supported database takes (SQLite's
// statement length, MariaDB's max_allowed_packet), however many types are searched. Every type's
// rows come whole from the statement of its part, in that statement's order.
constexpr int IN_PART = 1000;

typedef QList<QList<QVariant>> XRows;

// The rows of `columns` whose `column` is IN `values`, with the conditions of `where`, read in
// parts of IN_PART values. False, with the database's reason in `info`, when a part failed.
template <typename Service>
bool ReadIn(Service& service, const XQueryObject& where, const QString& column, const QList<QVariant>& values,
            const QList<QString>& columns, XRows& rows, XInfo& info)
{
    for (int from = 0; from < values.size(); from += IN_PART) {
        XQueryObject query = where;
        query.AppendParam(XQueryParam(column, qav::core::XQPO_IN, values.mid(from, IN_PART), true));
        rows += service.FindPropertyMList(query, columns, info);
        if (!info.GetIsFunResult())
            return false;
    }
    return true;
}

// The rows of `query`, whose size does not depend on the types searched. False as ReadIn.
template <typename Service>
bool ReadAll(Service& service, XQueryObject query, const QList<QString>& columns, XRows& rows, XInfo& info)
{
    rows = service.FindPropertyMList(query, columns, info);
    return info.GetIsFunResult();
}

QString Text(const QList<QVariant>& row, int column)
{
    return row.value(column).toString();
}

// Appends `id` unless it is the null marker or already listed.
void AppendOnce(QList<QVariant>& ids, QSet<QString>& listed, const QString& id)
{
    if (id != qav::core::NULL_STRING && !listed.contains(id)) {
        listed.insert(id);
        ids.append(id);
    }
}

// A placed material as the search needs it: the rest of the entity is not read.
struct XPlacement
{
    QString name;
    QString typeId;
    QString windowTypeId;
};

// A window type as the search needs it, with the name of its series (empty when not found).
struct XModel
{
    QString id;
    QString name;
    QString seriesId;
    QString seriesName;
};

// The placements of the types as plain value rows: a placed material entity is a drawable, far
// heavier than the three values the search reads.
template <typename Service>
bool LoadPlacements(Service& service, const QList<QVariant>& typeIds, QList<XPlacement>& placements, XInfo& info)
{
    XRows rows;
    if (!ReadIn(service, XQueryObject(), QStringLiteral("material_type_id"), typeIds,
                {QStringLiteral("name"), QStringLiteral("material_type_id"), QStringLiteral("window_type_id")}, rows, info))
        return false;
    for (const QList<QVariant>& row : qAsConst(rows)) {
        if (row.size() == 3)
            placements.append({Text(row, 0), Text(row, 1), Text(row, 2)});
    }
    return true;
}

// The first placement of each type, in load order.
QHash<QString, const XPlacement*> FirstByType(const QList<XPlacement>& placements)
{
    QHash<QString, const XPlacement*> first;
    for (const XPlacement& placement : placements) {
        if (!first.contains(placement.typeId))
            first.insert(placement.typeId, &placement);
    }
    return first;
}

// Window type rows (id, name, series_id first) as models with their series' names.
bool ToModels(const XRows& rows, QList<XModel>& models, XInfo& info)
{
    QList<QVariant> seriesIds;
    QSet<QString> listed;
    for (const QList<QVariant>& row : rows) {
        models.append({Text(row, 0), Text(row, 1), Text(row, 2), QString()});
        AppendOnce(seriesIds, listed, models.last().seriesId);
    }
    XRows series;
    if (!ReadIn(qav::service::doorwindow::XSeriesService::GetService(), XQueryObject(), QStringLiteral("id"), seriesIds,
                {QStringLiteral("id"), QStringLiteral("name")}, series, info))
        return false;
    QHash<QString, QString> seriesNames;
    for (const QList<QVariant>& row : qAsConst(series))
        seriesNames.insert(Text(row, 0), Text(row, 1));
    for (XModel& model : models)
        model.seriesName = seriesNames.value(model.seriesId);
    return true;
}

// "series-window type": a window type whose series is gone is named by itself.
QString ModelText(const XModel& model)
{
    return model.seriesName.isEmpty() ? model.name : model.seriesName + QLatin1Char('-') + model.name;
}

// "enterprise_id" = the enterprise AND `column` is not empty: every text a type can be named in,
// read once whatever the number of types (a condition per name would grow with the list).
XQueryObject TextQuery(const QString& enterpriseId, const QString& column)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, enterpriseId, true));
    query.AppendParam(XQueryParam(column, qav::core::XQPO_NOT_EQUAL, QStringLiteral(""), true));
    return query;
}

QList<QString> Names(const QList<XMaterialTypeEntity*>& types)
{
    QList<QString> names;
    for (const XMaterialTypeEntity* type : types)
        names.append(type->GetName());
    return names;
}

// Step one: placements on window types. `unplaced`: the types not placed anywhere known.
bool SearchPlacements(const QList<XMaterialTypeEntity*>& types, QList<XMaterialTypeEntity*>& unplaced, XInfo& info)
{
    std::array<QList<QVariant>, KIND_COUNT> idsByKind;
    std::array<QSet<QString>, KIND_COUNT> listedByKind;
    for (XMaterialTypeEntity* type : types) {
        const int kind = type->GetType();
        if (kind >= 0 && kind < KIND_COUNT)
            AppendOnce(idsByKind[kind], listedByKind[kind], type->GetId());
        else
            X_LOG_INFO << QStringLiteral("未知物品类型");
    }
    std::array<QList<XPlacement>, KIND_COUNT> placements;
    if (!LoadPlacements(qav::service::doorwindow::XLineMaterialService::GetService(), idsByKind[0], placements[0], info)
        || !LoadPlacements(qav::service::doorwindow::XSlabMaterialService::GetService(), idsByKind[1], placements[1], info)
        || !LoadPlacements(qav::service::doorwindow::XPartsMaterialService::GetService(), idsByKind[2], placements[2], info)
        || !LoadPlacements(qav::service::doorwindow::XGlueMaterialService::GetService(), idsByKind[3], placements[3], info))
        return false;
    QList<QVariant> windowTypeIds;
    QSet<QString> listed;
    for (const QList<XPlacement>& kind : placements) {
        for (const XPlacement& placement : kind)
            AppendOnce(windowTypeIds, listed, placement.windowTypeId);
    }
    XRows modelRows;
    QList<XModel> modelList;
    if (!ReadIn(qav::service::doorwindow::XWindowTypeService::GetService(), XQueryObject(), QStringLiteral("id"),
                windowTypeIds, {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("series_id")}, modelRows, info)
        || !ToModels(modelRows, modelList, info))
        return false;
    QHash<QString, XModel> models;
    for (const XModel& model : qAsConst(modelList))
        models.insert(model.id, model);
    std::array<QHash<QString, const XPlacement*>, KIND_COUNT> firstByType;
    for (int kind = 0; kind < KIND_COUNT; ++kind)
        firstByType[kind] = FirstByType(placements[kind]);
    for (XMaterialTypeEntity* type : types) {
        const int kind = type->GetType();
        if (kind < 0 || kind >= KIND_COUNT) {
            X_LOG_INFO << QStringLiteral("未知物品类型");
            unplaced.append(type);
            continue;
        }
        const XPlacement* found = firstByType[kind].value(type->GetId());
        const auto model = found ? models.constFind(found->windowTypeId) : models.constEnd();
        if (model == models.constEnd()) {
            unplaced.append(type);
            continue;
        }
        type->SetUsePostitionByLastTime(ModelText(*model) + QLatin1Char('-') + found->name);
    }
    return true;
}

// Step two: materials of the type ("name-code" of the newest). `unfound`: the types without one.
bool SearchMaterials(const QList<XMaterialTypeEntity*>& types, QList<XMaterialTypeEntity*>& unfound, XInfo& info)
{
    if (types.isEmpty())
        return true;
    XRows rows;
    if (!ReadIn(XMaterialService::GetService(), XQueryObject(), QStringLiteral("type_id"),
                XRelationLoader::GetPropertyValueList(types, "id"),
                {QStringLiteral("type_id"), QStringLiteral("name"), QStringLiteral("code")}, rows, info))
        return false;
    QHash<QString, QString> firstByType;
    for (const QList<QVariant>& row : qAsConst(rows)) {
        if (!firstByType.contains(Text(row, 0)))
            firstByType.insert(Text(row, 0), Text(row, 1) + QLatin1Char('-') + Text(row, 2));
    }
    for (XMaterialTypeEntity* type : types) {
        const auto found = firstByType.constFind(type->GetId());
        if (found != firstByType.constEnd())
            type->SetUsePostitionByLastTime(*found);
        else
            unfound.append(type);
    }
    return true;
}

// Step three: window-type formulas of the first type's enterprise. `unfound`: the types not named there.
bool SearchFormulas(const QList<XMaterialTypeEntity*>& types, QList<XMaterialTypeEntity*>& unfound, XInfo& info)
{
    if (types.isEmpty())
        return true;
    XRows rows;
    QList<XModel> models;
    if (!ReadAll(qav::service::doorwindow::XWindowTypeService::GetService(),
                 TextQuery(types.first()->GetEnterpriseId(), QStringLiteral("formula")),
                 {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("series_id"), QStringLiteral("formula")},
                 rows, info)
        || !ToModels(rows, models, info))
        return false;
    QList<QString> formulas;
    for (const QList<QVariant>& row : qAsConst(rows))
        formulas.append(Text(row, 3));
    const XTypeNameFinder finder(formulas, Names(types));
    for (XMaterialTypeEntity* type : types) {
        QString snippet;
        const int at = finder.Find(type->GetName(), snippet);
        if (at >= 0)
            type->SetUsePostitionByLastTime(ModelText(models.at(at)) + QStringLiteral(":...") + snippet + QStringLiteral("..."));
        else
            unfound.append(type);
    }
    return true;
}

// Step four: window-type scripts of the first type's enterprise.
bool SearchScripts(const QList<XMaterialTypeEntity*>& types, XInfo& info)
{
    if (types.isEmpty())
        return true;
    XRows rows;
    if (!ReadAll(qav::service::doorwindow::XWindowTypeScriptService::GetService(),
                 TextQuery(types.first()->GetEnterpriseId(), QStringLiteral("content")),
                 {QStringLiteral("name"), QStringLiteral("content")}, rows, info))
        return false;
    QList<QString> contents;
    for (const QList<QVariant>& row : qAsConst(rows))
        contents.append(Text(row, 1));
    const XTypeNameFinder finder(contents, Names(types));
    for (XMaterialTypeEntity* type : types) {
        QString snippet;
        const int at = finder.Find(type->GetName(), snippet);
        if (at >= 0)
            type->SetUsePostitionByLastTime(Text(rows.at(at), 0) + QStringLiteral(":...") + snippet + QStringLiteral("..."));
    }
    return true;
}

} // namespace

void XMaterialTypeService::GetUsePostition(const QList<XMaterialTypeEntity*>& types)
{
    XInfo info;
    GetUsePostition(types, info);
}

bool XMaterialTypeService::GetUsePostition(const QList<XMaterialTypeEntity*>& types, XInfo& info)
{
    info.SetIsFunResult(true);
    for (XMaterialTypeEntity* type : types) {
        type->SetUsePostitionByLastTime(QString());
        type->SetIsUsageKnown(false);
    }
    QList<XMaterialTypeEntity*> unplaced, unfound, unnamed;
    const bool searched = SearchPlacements(types, unplaced, info) && SearchMaterials(unplaced, unfound, info)
        && SearchFormulas(unfound, unnamed, info) && SearchScripts(unnamed, info);
    for (XMaterialTypeEntity* type : types) {
        // A search that did not run says nothing: no text of its first steps is kept.
        if (!searched)
            type->SetUsePostitionByLastTime(QString());
        type->SetIsUsageKnown(searched);
    }
    if (!searched) {
        info.SetError();
        info.SetIsFunResult(false);
    }
    return searched;
}

} // namespace qav::service::material
