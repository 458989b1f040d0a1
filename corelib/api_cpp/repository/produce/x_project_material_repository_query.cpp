// The project materials' hand-written queries: repeated types, other projects' admissions, the
// admissions with their materials and parameter values, and the use count of materials.
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/produce/x_project_material_repository.h"
#include "api_cpp/repository/x_hand_query.h"
#include <QHash>

using qav::core::XBeanTool;
using qav::core::XHandQuery;
using qav::core::XInfo;
using qav::entity::customer::XProjectEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialParamValueEntity;
using qav::entity::produce::XProjectMaterialEntity;

namespace qav::repository::produce {

// Here a false flag in the result can mean either no repeated type or a failed read, because the
// info is dropped.
void XProjectMaterialRepository::GetAllByTypeRepeat(const QString& projectId,
                                                    qav::core::XResult<XProjectMaterialEntity>& result)
{
    XInfo info;
    GetAllByTypeRepeat(projectId, result, info);
}

// Reads admission and material from one joined row, builds the two entities separately and links
// them by row index before handing over the list.
void XProjectMaterialRepository::GetAllByTypeRepeat(const QString& projectId,
                                                    qav::core::XResult<XProjectMaterialEntity>& result, XInfo& info)
{
    info.SetIsFunResult(true);
    const QVector<QString> columns = GetMappingPropertiesVector();
    // Both tables have columns of the same name, such as id, so each entity is selected and read
    // back under its own prefix, "pm" or "m".
    const QVector<QString> materialColumns = XBeanTool::GetMappingPropertiesVector(XMaterialEntity::staticMetaObject);
    const QString project = XHandQuery::Quote(projectId);
    // The single arg() fills both %1 places with the quoted project. The inner select counts
    // disabled admissions as well: a type with one enabled and one disabled admission counts 2, so
    // its enabled one is listed. Materials without a type drop out, as COUNT ignores NULL.
    XHandQuery query(QStringLiteral("GetAllByTypeRepeat"),
                     QStringLiteral("SELECT ") + XBeanTool::GetSqlAs(columns, QStringLiteral("pm")) + QLatin1Char(',')
                         + XBeanTool::GetSqlAs(materialColumns, QStringLiteral("m"))
                         + QStringLiteral(" FROM tb_project_material AS pm INNER JOIN tb_material AS m ON pm.material_id = m.id "
                                          "WHERE pm.project_id=%1 AND pm.is_enable=1 AND m.type_id IN ("
                                          "SELECT m2.type_id FROM tb_project_material AS pm2 INNER JOIN tb_material AS m2 "
                                          "ON pm2.material_id = m2.id WHERE pm2.project_id=%1 GROUP BY m2.type_id "
                                          "HAVING COUNT(m2.type_id)>1) ORDER BY m.type_id")
                               .arg(project));
    if (!query.Read(*this, info)) {
        result.isResult = false;
        return;
    }
    QList<XProjectMaterialEntity*> admissions = query.GetEntities<XProjectMaterialEntity>(columns, QStringLiteral("pm"));
    QList<XMaterialEntity*> materials = query.GetEntities<XMaterialEntity>(materialColumns, QStringLiteral("m"));
    // Row i of the query stands behind entry i of both lists, so neither list may be sorted or
    // filtered before this loop.
    for (int i = 0; i < admissions.size(); ++i) {
        admissions.at(i)->SetMaterialEntity(i < materials.size() ? materials.at(i) : nullptr);
        admissions.at(i)->SetEntityState(2);
    }
    // Materials beyond the last admission have no owner to go to and would leak.
    for (int i = admissions.size(); i < materials.size(); ++i)
        delete materials.at(i);
    if (admissions.isEmpty()) {
        result.isResult = false;
        return;
    }
    result.isResult = true;
    result.SetList(admissions);
}

QList<XProjectMaterialEntity*> XProjectMaterialRepository::GetAllEntityAndProjectByNotProject(
    const QString& enterpriseId, const QString& projectId, const QList<QVariant>& materialIds)
{
    XInfo info;
    return GetAllEntityAndProjectByNotProject(enterpriseId, projectId, materialIds, info);
}

// Each row becomes an admission and a project, paired by index. Two admissions of one project get
// two separate project objects, so changing one does not show in the other.
QList<XProjectMaterialEntity*> XProjectMaterialRepository::GetAllEntityAndProjectByNotProject(
    const QString& enterpriseId, const QString& projectId, const QList<QVariant>& materialIds, XInfo& info)
{
    info.SetIsFunResult(true);
    if (materialIds.isEmpty())
        return {};
    const QVector<QString> columns = GetMappingPropertiesVector();
    const QVector<QString> projectColumns = XBeanTool::GetMappingPropertiesVector(XProjectEntity::staticMetaObject);
    // The two-argument arg() replaces both places in one pass, so a "%2" inside the enterprise id
    // stays as it is. The id list is appended after that and is not touched by the substitution.
    XHandQuery query(QStringLiteral("GetAllEntityAndProjectByNotProject"),
                     QStringLiteral("SELECT ") + XBeanTool::GetSqlAs(projectColumns, QStringLiteral("tbp")) + QLatin1Char(',')
                         + XBeanTool::GetSqlAs(columns, QStringLiteral("tbpm"))
                         + QStringLiteral(" FROM tb_project AS tbp INNER JOIN tb_project_material AS tbpm "
                                          "ON tbpm.project_id=tbp.id WHERE tbp.enterprise_id=%1 AND tbp.id!=%2 "
                                          "AND tbpm.material_id IN (")
                               .arg(XHandQuery::Quote(enterpriseId), XHandQuery::Quote(projectId))
                         + XBeanTool::GetIn(materialIds) + QLatin1Char(')'));
    if (!query.Read(*this, info))
        return {};
    QList<XProjectEntity*> projects = query.GetEntities<XProjectEntity>(projectColumns, QStringLiteral("tbp"));
    QList<XProjectMaterialEntity*> admissions = query.GetEntities<XProjectMaterialEntity>(columns, QStringLiteral("tbpm"));
    for (int i = 0; i < admissions.size(); ++i) {
        admissions.at(i)->SetProjectEntity(i < projects.size() ? projects.at(i) : nullptr);
        admissions.at(i)->SetEntityState(2);
    }
    // Projects left without an admission are freed here, as nobody else holds them.
    for (int i = admissions.size(); i < projects.size(); ++i)
        delete projects.at(i);
    return admissions;
}

QList<XProjectMaterialEntity*> XProjectMaterialRepository::GetAllEntityByProject(const QString& projectId)
{
    XInfo info;
    return GetAllEntityByProject(projectId, info);
}

// The join repeats an admission and its material once per parameter value. The loop keeps the
// first copy of each admission, frees the later copies and gathers the values on the kept
// material: an admission with three values comes as three rows and leaves as one entity holding
// three.
QList<XProjectMaterialEntity*> XProjectMaterialRepository::GetAllEntityByProject(const QString& projectId, XInfo& info)
{
    info.SetIsFunResult(true);
    const QVector<QString> columns = GetMappingPropertiesVector();
    const QVector<QString> materialColumns = XBeanTool::GetMappingPropertiesVector(XMaterialEntity::staticMetaObject);
    const QVector<QString> valueColumns =
        XBeanTool::GetMappingPropertiesVector(XMaterialParamValueEntity::staticMetaObject);
    // The LEFT JOIN keeps admissions whose material has no parameter values. There is no ORDER BY,
    // so the result follows the order in which the database first delivers each admission.
    XHandQuery query(QStringLiteral("GetAllEntityByProject"),
                     QStringLiteral("SELECT ") + XBeanTool::GetSqlAs(columns, QStringLiteral("pm")) + QLatin1Char(',')
                         + XBeanTool::GetSqlAs(materialColumns, QStringLiteral("m")) + QLatin1Char(',')
                         + XBeanTool::GetSqlAs(valueColumns, QStringLiteral("mpv"))
                         + QStringLiteral(" FROM tb_project_material AS pm INNER JOIN tb_material AS m ON pm.material_id=m.id "
                                          "LEFT JOIN tb_material_param_value AS mpv ON m.id=mpv.material_id "
                                          "WHERE pm.project_id=")
                         + XHandQuery::Quote(projectId));
    if (!query.Read(*this, info))
        return {};
    QList<XProjectMaterialEntity*> admissions = query.GetEntities<XProjectMaterialEntity>(columns, QStringLiteral("pm"));
    QList<XMaterialEntity*> materials = query.GetEntities<XMaterialEntity>(materialColumns, QStringLiteral("m"));
    QList<XMaterialParamValueEntity*> values =
        query.GetEntities<XMaterialParamValueEntity>(valueColumns, QStringLiteral("mpv"));
    QList<XProjectMaterialEntity*> result;
    // Points to the same objects as result and owns none of them.
    QHash<QString, XProjectMaterialEntity*> byId;
    for (int i = 0; i < admissions.size(); ++i) {
        XProjectMaterialEntity* admission = admissions.at(i);
        // value() gives a null pointer past the end of the list, where at() would need a valid
        // index.
        XMaterialEntity* material = materials.value(i);
        // This row's copies are not linked to each other yet, so both are deleted. From here on
        // material means the one kept earlier, so that this row's value goes to it and not to a
        // deleted object.
        if (XProjectMaterialEntity* known = byId.value(admission->GetId())) {
            delete admission;
            delete material;
            material = known->GetMaterialEntity();
        } else {
            if (material)
                material->SetEntityState(2);
            admission->SetMaterialEntity(material);
            admission->SetEntityState(2);
            byId.insert(admission->GetId(), admission);
            result.append(admission);
        }
        XMaterialParamValueEntity* value = values.value(i);
        if (!value)
            continue;
        // A row without a parameter value fills its columns with nothing: its link names no material.
        bool keep = material && value->GetMaterialId() == material->GetId();
        // Compares with the values already held, so a value delivered twice is attached once. The
        // empty list stands in when there is no material to ask.
        for (const XMaterialParamValueEntity* held : material ? material->GetMaterialParamValueList()
                                                                : QList<XMaterialParamValueEntity*>()) {
            keep = keep && held->GetId() != value->GetId();
        }
        // Each value ends up either with the material or deleted, so none is left without an
        // owner.
        if (keep)
            material->AppendMaterialParamValue(value);
        else
            delete value;
    }
    // The loop above runs over the admissions, so surplus materials and values were not handled
    // there and are freed here.
    for (int i = admissions.size(); i < materials.size(); ++i)
        delete materials.at(i);
    for (int i = admissions.size(); i < values.size(); ++i)
        delete values.at(i);
    return result;
}

QList<int> XProjectMaterialRepository::GetMaterialUseNum(const QList<QVariant>& materialIds)
{
    XInfo info;
    return GetMaterialUseNum(materialIds, info);
}

// Collects the grouped rows of all parts first and turns them into counts once at the end, so that
// the result lines up with the full id list and not with a single part.
QList<int> XProjectMaterialRepository::GetMaterialUseNum(const QList<QVariant>& materialIds, XInfo& info)
{
    info.SetIsFunResult(true);
    // The ids go in parts of a few thousand: one IN list of a whole catalogue (100,000 materials)
    // makes the database sort it into a temporary index larger than its cache, and the time grows
    // faster than the list. A part that fails fails the whole (every count 0, the reason in info).
    // No ids make one part of none, which reads nothing but is noted as a read of the uses.
    constexpr int PART = 2000;
    QList<QList<QVariant>> rows;
    int from = 0;
    // The test stands at the end so that an empty list still makes one pass: from becomes 2000,
    // which is not below 0, and the loop stops.
    do {
        // mid() shortens the last part by itself: 4500 ids are read as 2000, 2000 and 500.
        const QList<QVariant> part = materialIds.mid(from, PART);
        XHandQuery query(QStringLiteral("GetMaterialUseNum"),
                         QStringLiteral("SELECT pm.material_id, COUNT(*) FROM tb_project_material AS pm WHERE material_id IN(")
                             + XBeanTool::GetIn(part) + QStringLiteral(") GROUP BY pm.material_id"));
        query.ReadForKeys(part, *this, info);
        // Success is read from info. Passing no rows gives 0 for every id and drops what earlier
        // parts delivered, so a partial count cannot pass for a complete one.
        if (!info.GetIsFunResult())
            return XHandQuery::CountsByKey({}, materialIds);
        rows += query.GetRows();
        from += PART;
    } while (from < materialIds.size());
    // Ids without a row were absent from the GROUP BY result and get their 0 here.
    return XHandQuery::CountsByKey(rows, materialIds);
}

} // namespace qav::repository::produce
