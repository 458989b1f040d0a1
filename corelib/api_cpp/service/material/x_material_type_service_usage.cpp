// The usage search of the material types: one place per type where it is used, in few statements.
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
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
#include "api_cpp/service/x_relation_loader.h"
#include <QHash>
#include <QRegularExpression>
#include <array>

namespace qav::service::material {

using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::core::XRelationLoader;
using qav::entity::material::XMaterialTypeEntity;

namespace {

constexpr int KIND_COUNT = 4;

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
    QString formula;
};

// The placements of the types as plain value rows: a placed material entity is a drawable, far
// heavier than the four values the search reads.
template <typename Service>
QList<XPlacement> LoadPlacements(Service& service, const QList<QVariant>& typeIds)
{
    QList<XPlacement> placements;
    if (typeIds.isEmpty())
        return placements;
    XQueryObject query = XRelationLoader::WhereIn(QStringLiteral("material_type_id"), typeIds);
    const QList<QList<QVariant>> rows = service.FindPropertyMList(
        query, {QStringLiteral("name"), QStringLiteral("material_type_id"), QStringLiteral("window_type_id")});
    for (const QList<QVariant>& row : rows) {
        if (row.size() == 3)
            placements.append({row.at(0).toString(), row.at(1).toString(), row.at(2).toString()});
    }
    return placements;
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

// The window types of `query` (only the columns the texts need) with their series' names: two statements.
QList<XModel> LoadModels(XQueryObject& query, bool withFormula)
{
    QList<QString> columns{QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("series_id")};
    if (withFormula)
        columns << QStringLiteral("formula");
    const QList<qav::entity::doorwindow::XWindowTypeEntity*> entities =
        qav::service::doorwindow::XWindowTypeService::GetService().GetAllByProperty(query, columns);
    QList<XModel> models;
    for (const auto* entity : entities)
        models.append({entity->GetId(), entity->GetName(), entity->GetSeriesId(), QString(), entity->GetFormula()});
    const QList<QVariant> seriesIds = XRelationLoader::GetPropertyValueList(entities, "series_id");
    qDeleteAll(entities);
    if (seriesIds.isEmpty())
        return models;
    const QList<qav::entity::doorwindow::XSeriesEntity*> series =
        qav::service::doorwindow::XSeriesService::GetService().GetAllByProperty(
            seriesIds, {QStringLiteral("id"), QStringLiteral("name")});
    QHash<QString, QString> seriesNames;
    for (const auto* one : series)
        seriesNames.insert(one->GetId(), one->GetName());
    qDeleteAll(series);
    for (XModel& model : models)
        model.seriesName = seriesNames.value(model.seriesId);
    return models;
}

// "series-window type": a window type whose series is gone is named by itself.
QString ModelText(const XModel& model)
{
    return model.seriesName.isEmpty() ? model.name : model.seriesName + QLatin1Char('-') + model.name;
}

// The name between a character that is not an ASCII letter and a full stop, its last character
// possibly repeated. The name is escaped: a type "A.B" must not match "AxB.".
QRegularExpression NamePattern(const QString& name)
{
    return QRegularExpression(QStringLiteral("[^A-Za-z]+%1+\\.").arg(QRegularExpression::escape(name)));
}

// The cleaned text from 20 characters before the match, 40 characters longer than the match.
QString Snippet(const QString& text, const QRegularExpressionMatch& match)
{
    const int start = qMax(0, match.capturedStart() - 20);
    return text.mid(start, match.capturedLength() + 40);
}

QString WithoutWhitespace(QString text)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s"));
    return text.remove(whitespace);
}

// "enterprise_id" = the enterprise AND (`column` LIKE name OR ...): LIKE escapes the names' wildcards.
XQueryObject NameQuery(const QString& enterpriseId, const QString& column, const QList<QVariant>& names)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, enterpriseId, true));
    if (names.size() == 1) {
        query.AppendParam(XQueryParam(column, qav::core::XQPO_LIKE, names.first(), true));
        return query;
    }
    XQueryParam group(true);
    for (const QVariant& name : names)
        group.AppendParam(XQueryParam(column, qav::core::XQPO_LIKE, name, false));
    query.AppendParam(group);
    return query;
}

// The first text (in load order) whose cleaned form names the type; the match in `snippet`.
template <typename Text>
int FindByName(const QString& name, const QList<Text>& texts, QString& snippet)
{
    if (name.isEmpty())
        return -1;
    const QRegularExpression pattern = NamePattern(name);
    for (int i = 0; i < texts.size(); ++i) {
        const QRegularExpressionMatch match = pattern.match(texts.at(i));
        if (match.hasMatch()) {
            snippet = Snippet(texts.at(i), match);
            return i;
        }
    }
    return -1;
}

// Step one: placements on window types. Returns the types not placed anywhere known.
QList<XMaterialTypeEntity*> SearchPlacements(const QList<XMaterialTypeEntity*>& types)
{
    std::array<QList<QVariant>, KIND_COUNT> idsByKind;
    for (XMaterialTypeEntity* type : types) {
        type->SetUsePostitionByLastTime(QString());
        if (type->GetType() >= 0 && type->GetType() < KIND_COUNT) {
            if (!idsByKind[type->GetType()].contains(type->GetId()))
                idsByKind[type->GetType()].append(type->GetId());
        } else {
            X_LOG_INFO << QStringLiteral("未知物品类型");
        }
    }
    std::array<QList<XPlacement>, KIND_COUNT> placements{
        LoadPlacements(qav::service::doorwindow::XLineMaterialService::GetService(), idsByKind[0]),
        LoadPlacements(qav::service::doorwindow::XSlabMaterialService::GetService(), idsByKind[1]),
        LoadPlacements(qav::service::doorwindow::XPartsMaterialService::GetService(), idsByKind[2]),
        LoadPlacements(qav::service::doorwindow::XGlueMaterialService::GetService(), idsByKind[3])};
    QList<QVariant> windowTypeIds;
    for (const QList<XPlacement>& kind : placements) {
        for (const XPlacement& placement : kind) {
            if (placement.windowTypeId != qav::core::NULL_STRING && !windowTypeIds.contains(placement.windowTypeId))
                windowTypeIds.append(placement.windowTypeId);
        }
    }
    QHash<QString, XModel> models;
    if (!windowTypeIds.isEmpty()) {
        XQueryObject query = XRelationLoader::WhereIn(QStringLiteral("id"), windowTypeIds);
        for (const XModel& model : LoadModels(query, false))
            models.insert(model.id, model);
    }
    std::array<QHash<QString, const XPlacement*>, KIND_COUNT> firstByType;
    for (int kind = 0; kind < KIND_COUNT; ++kind)
        firstByType[kind] = FirstByType(placements[kind]);
    QList<XMaterialTypeEntity*> unplaced;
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
    return unplaced;
}

// Step two: materials of the type ("name-code" of the newest). Returns the types without one.
QList<XMaterialTypeEntity*> SearchMaterials(const QList<XMaterialTypeEntity*>& types)
{
    if (types.isEmpty())
        return types;
    const QList<qav::entity::material::XMaterialEntity*> materials = XMaterialService::GetService().GetAllByProperty(
        QStringLiteral("type_id"), XRelationLoader::GetPropertyValueList(types, "id"),
        {QStringLiteral("id"), QStringLiteral("type_id"), QStringLiteral("name"), QStringLiteral("code")});
    QHash<QString, const qav::entity::material::XMaterialEntity*> firstByType;
    for (const auto* material : materials) {
        if (!firstByType.contains(material->GetTypeId()))
            firstByType.insert(material->GetTypeId(), material);
    }
    QList<XMaterialTypeEntity*> unfound;
    for (XMaterialTypeEntity* type : types) {
        const qav::entity::material::XMaterialEntity* found = firstByType.value(type->GetId());
        if (found)
            type->SetUsePostitionByLastTime(found->GetName() + QLatin1Char('-') + found->GetCode());
        else
            unfound.append(type);
    }
    qDeleteAll(materials);
    return unfound;
}

// Step three: window-type formulas of the first type's enterprise. Returns the types not named there.
QList<XMaterialTypeEntity*> SearchFormulas(const QList<XMaterialTypeEntity*>& types)
{
    if (types.isEmpty())
        return types;
    QList<QVariant> names = XRelationLoader::GetPropertyValueList(types, "name");
    names.removeAll(QVariant(QString())); // an empty name would match every text
    if (names.isEmpty())
        return types;
    XQueryObject query = NameQuery(types.first()->GetEnterpriseId(), QStringLiteral("formula"), names);
    const QList<XModel> models = LoadModels(query, true);
    QList<QString> formulas;
    for (const XModel& model : models)
        formulas.append(WithoutWhitespace(model.formula));
    QList<XMaterialTypeEntity*> unfound;
    for (XMaterialTypeEntity* type : types) {
        QString snippet;
        const int at = FindByName(type->GetName(), formulas, snippet);
        if (at >= 0)
            type->SetUsePostitionByLastTime(ModelText(models.at(at)) + QStringLiteral(":...") + snippet + QStringLiteral("..."));
        else
            unfound.append(type);
    }
    return unfound;
}

// Step four: window-type scripts of the first type's enterprise.
void SearchScripts(const QList<XMaterialTypeEntity*>& types)
{
    if (types.isEmpty())
        return;
    QList<QVariant> names = XRelationLoader::GetPropertyValueList(types, "name");
    names.removeAll(QVariant(QString())); // an empty name would match every text
    if (names.isEmpty())
        return;
    XQueryObject query = NameQuery(types.first()->GetEnterpriseId(), QStringLiteral("content"), names);
    const QList<qav::entity::doorwindow::XWindowTypeScriptEntity*> scripts =
        qav::service::doorwindow::XWindowTypeScriptService::GetService().GetAllByProperty(
            query, {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("content")});
    QList<QString> contents;
    for (const auto* script : scripts)
        contents.append(WithoutWhitespace(script->GetContent()));
    for (XMaterialTypeEntity* type : types) {
        QString snippet;
        const int at = FindByName(type->GetName(), contents, snippet);
        if (at >= 0)
            type->SetUsePostitionByLastTime(scripts.at(at)->GetName() + QStringLiteral(":...") + snippet + QStringLiteral("..."));
    }
    qDeleteAll(scripts);
}

} // namespace

void XMaterialTypeService::GetUsePostition(const QList<XMaterialTypeEntity*>& types)
{
    if (types.isEmpty())
        return;
    SearchScripts(SearchFormulas(SearchMaterials(SearchPlacements(types))));
}

} // namespace qav::service::material
