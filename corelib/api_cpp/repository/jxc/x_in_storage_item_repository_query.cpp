// The stock-in lines' hand-written queries: lines by semi-finished key, cost-application line or
// material, the lines still holding stock, and the materials of a warehouse.
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/jxc/x_in_storage_item_repository.h"
#include "api_cpp/repository/x_hand_query.h"
#include "api_h/tool/x_bean_tool.h"
#include <QHash>

using qav::core::XBeanTool;
using qav::core::XHandQuery;
using qav::core::XInfo;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::entity::jxc::XInStorageItemEntity;
using qav::entity::jxc::XOutStorageItemEntity;

namespace {

// Gives the mapped columns of an entity type other than this repository's own, which has the
// member GetMappingPropertiesVector().
QVector<QString> ColumnsOf(const QMetaObject& meta)
{
    return XBeanTool::GetMappingPropertiesVector(meta);
}

// " AND tbisi.storage_id=..." unless the storage id stands for every warehouse.
QString StorageCondition(const QString& storageId)
{
    // Only the null marker lifts the filter. An empty id does not, unlike in GetAmoundByExisting:
    // it is quoted and compared like any other. The result ends in a blank and relies on the alias
    // tbisi and on an existing WHERE.
    if (storageId == qav::core::NULL_STRING)
        return QString();
    return QStringLiteral("AND tbisi.storage_id=") + XHandQuery::Quote(storageId) + QLatin1Char(' ');
}

} // namespace

namespace qav::repository::jxc {

// The local `info` is dropped, so an empty list may also mean a failed statement; use the other
// form where that matters.
QList<XInStorageItemEntity*> XInStorageItemRepository::GetAllAndOutBySemiFinished(const QList<QVariant>& keys)
{
    XInfo info;
    return GetAllAndOutBySemiFinished(keys, info);
}

// Reads lines and issues in one joined statement and folds the rows back: the first row of a line
// creates its entry, later rows only add their issue to it. Objects that do not end up in the
// result are deleted here.
QList<XInStorageItemEntity*> XInStorageItemRepository::GetAllAndOutBySemiFinished(const QList<QVariant>& keys,
                                                                                  XInfo& info)
{
    info.SetIsFunResult(true);
    if (keys.isEmpty())
        return {};
    const QVector<QString> lineColumns = GetMappingPropertiesVector();
    const QVector<QString> outColumns = ColumnsOf(XOutStorageItemEntity::staticMetaObject);
    // MySQL reads || as a logical OR by default, so the key needs CONCAT there. The ids are joined
    // with no separator: drawing D7 and item S2 make D7S2, and the caller must build its keys
    // alike. If either id is NULL, the key is NULL and matches nothing.
    const QString key = GetIsMySqlDialect() ? QStringLiteral("CONCAT(tbisi.process_draw_id, tbisi.semi_finished_id)")
                                            : QStringLiteral("(tbisi.process_draw_id || tbisi.semi_finished_id)");
    // Only issues of documents in review or passed are joined: the state test sits in the join,
    // so a line whose issues are all on other documents keeps its row (with no issue), as its
    // stock is whole.
    XHandQuery query(
        QStringLiteral("GetAllAndOutBySemiFinished"),
        QStringLiteral("SELECT ") + XBeanTool::GetSqlAs(lineColumns, QStringLiteral("tbisi")) + QLatin1Char(',')
            + XBeanTool::GetSqlAs(outColumns, QStringLiteral("tbosi")) + QLatin1Char(' ')
            + QStringLiteral("FROM tb_in_storage_item AS tbisi "
                             "INNER JOIN tb_in_storage AS tbis ON tbisi.in_storage_id=tbis.id "
                             "LEFT JOIN (SELECT o.* FROM tb_out_storage_item AS o INNER JOIN tb_out_storage AS d "
                             "ON d.id=o.out_storage_id AND (d.process_status=1 OR d.process_status=3)) AS tbosi "
                             "ON tbisi.id=tbosi.in_storage_item_id "
                             "WHERE (tbis.process_status=1 OR tbis.process_status=3) AND ")
            + key + QStringLiteral(" IN(") + XBeanTool::GetIn(keys) + QStringLiteral(") "));
    if (!query.Read(*this, info))
        return {};
    // Row i of the statement gives entry i of both lists; the loop depends on the two keeping row
    // order.
    QList<XInStorageItemEntity*> lines = query.GetEntities<XInStorageItemEntity>(lineColumns, QStringLiteral("tbisi"));
    QList<XOutStorageItemEntity*> outs = query.GetEntities<XOutStorageItemEntity>(outColumns, QStringLiteral("tbosi"));
    QList<XInStorageItemEntity*> result;
    QHash<QString, XInStorageItemEntity*> byId;
    for (int i = 0; i < lines.size(); ++i) {
        XInStorageItemEntity* line = lines.at(i);
        // Line A with issues O1 and O2 comes as two rows. On the second, the new object for A is
        // deleted and `line` points to the first one, so O2 lands beside O1 and A stays once in
        // the result.
        if (XInStorageItemEntity* known = byId.value(line->GetId())) {
            delete line;
            line = known;
        } else {
            byId.insert(line->GetId(), line);
            result.append(line);
        }
        XOutStorageItemEntity* out = i < outs.size() ? outs.at(i) : nullptr;
        if (!out)
            continue;
        // A row without an issue fills the columns with nothing: its link names no line.
        bool attached = out->GetInStorageItemId() != line->GetId();
        // Keeps an issue from being attached twice should the same line and issue come in more
        // than one row.
        for (const XOutStorageItemEntity* held : line->GetOutStorageItemList())
            attached = attached || held->GetId() == out->GetId();
        if (attached)
            delete out; // no issue on this row, or one the line holds already
        else
            line->AppendOutStorageItem(out);
    }
    // Issue objects past the last line have no owner, so they are freed here.
    for (int i = lines.size(); i < outs.size(); ++i)
        delete outs.at(i);
    return result;
}

QList<XInStorageItemEntity*> XInStorageItemRepository::GetAllByApplyCostItemIdAndProcessStatus(
    const QList<QVariant>& applyCostItemIds, const QList<QVariant>& statuses)
{
    XInfo info;
    return GetAllByApplyCostItemIdAndProcessStatus(applyCostItemIds, statuses, info);
}

// Each line joins the one document it belongs to, so lines come once and no folding is needed.
// Both filters must hold together: the line's cost-application line among the ids and its document
// in one of the states.
QList<XInStorageItemEntity*> XInStorageItemRepository::GetAllByApplyCostItemIdAndProcessStatus(
    const QList<QVariant>& applyCostItemIds, const QList<QVariant>& statuses, XInfo& info)
{
    info.SetIsFunResult(true);
    if (applyCostItemIds.isEmpty())
        return {};
    // States are converted to int so that the IN list is made of numbers whatever type the caller
    // wrapped them in; text that is no number becomes 0.
    QList<QVariant> codes;
    for (const QVariant& status : statuses)
        codes.append(status.toInt());
    const QVector<QString> columns = GetMappingPropertiesVector();
    QString sql = QStringLiteral("SELECT ") + XBeanTool::GetSqlAs(columns, QStringLiteral("tbisi"))
        + QStringLiteral(" FROM tb_in_storage_item AS tbisi INNER JOIN tb_in_storage AS tbis ON tbisi.in_storage_id=tbis.id "
                         "WHERE tbisi.apply_cost_item_id IN(")
        + XBeanTool::GetIn(applyCostItemIds) + QStringLiteral(") ");
    // Leaving the condition out is what makes an empty list mean any state; an empty IN() would
    // not.
    if (!codes.isEmpty())
        sql += QStringLiteral("AND tbis.process_status IN(") + XBeanTool::GetIn(codes) + QStringLiteral(") ");
    XHandQuery query(QStringLiteral("GetAllByApplyCostItemIdAndProcessStatus"), sql);
    if (!query.Read(*this, info))
        return {};
    return query.GetEntities<XInStorageItemEntity>(columns, QStringLiteral("tbisi"));
}

QList<XInStorageItemEntity*> XInStorageItemRepository::GetAllByApplyCostMaterialId(const QList<QVariant>& materialIds,
                                                                                   const QString& storageId)
{
    XInfo info;
    return GetAllByApplyCostMaterialId(materialIds, storageId, info);
}

// Filters by the material of the cost-application line, not by the stock-in line's own, and loads
// that line in the same read, sparing callers a second one. The INNER JOIN leaves out stock-in
// lines that have no cost-application line.
QList<XInStorageItemEntity*> XInStorageItemRepository::GetAllByApplyCostMaterialId(const QList<QVariant>& materialIds,
                                                                                   const QString& storageId,
                                                                                   XInfo& info)
{
    info.SetIsFunResult(true);
    if (materialIds.isEmpty())
        return {};
    const QVector<QString> columns = GetMappingPropertiesVector();
    const QVector<QString> itemColumns = ColumnsOf(XApplyCostItemEntity::staticMetaObject);
    XHandQuery query(QStringLiteral("GetAllByApplyCostMaterialId"),
                     QStringLiteral("SELECT ") + XBeanTool::GetSqlAs(columns, QStringLiteral("tbisi")) + QLatin1Char(',')
                         + XBeanTool::GetSqlAs(itemColumns, QStringLiteral("tbaci"))
                         + QStringLiteral(" FROM tb_in_storage_item AS tbisi "
                                          "INNER JOIN tb_in_storage AS tbis ON tbisi.in_storage_id=tbis.id "
                                          "INNER JOIN tb_apply_cost_item AS tbaci ON tbisi.apply_cost_item_id=tbaci.id "
                                          "WHERE tbaci.material_id IN(")
                         + XBeanTool::GetIn(materialIds) + QStringLiteral(") AND tbis.process_status=3 ")
                         + StorageCondition(storageId));
    if (!query.Read(*this, info))
        return {};
    QList<XInStorageItemEntity*> lines = query.GetEntities<XInStorageItemEntity>(columns, QStringLiteral("tbisi"));
    QList<XApplyCostItemEntity*> items = query.GetEntities<XApplyCostItemEntity>(itemColumns, QStringLiteral("tbaci"));
    // Lines and items pair by row index. Two stock-in lines for the same cost line get a separate
    // object each, so none is shared between them. An item without a partner is deleted.
    for (int i = 0; i < items.size(); ++i) {
        if (i < lines.size())
            lines.at(i)->SetApplyCostItemEntity(items.at(i));
        else
            delete items.at(i);
    }
    return lines;
}

QList<XInStorageItemEntity*> XInStorageItemRepository::GetAllByOtherMaterialId(const QList<QVariant>& materialIds,
                                                                               const QString& storageId)
{
    XInfo info;
    return GetAllByOtherMaterialId(materialIds, storageId, info);
}

// Compares the stock-in line's own material_id, as the counterpart to GetAllByApplyCostMaterialId;
// no cost-application line is attached here.
QList<XInStorageItemEntity*> XInStorageItemRepository::GetAllByOtherMaterialId(const QList<QVariant>& materialIds,
                                                                               const QString& storageId, XInfo& info)
{
    info.SetIsFunResult(true);
    if (materialIds.isEmpty())
        return {};
    const QVector<QString> columns = GetMappingPropertiesVector();
    XHandQuery query(QStringLiteral("GetAllByOtherMaterialId"),
                     QStringLiteral("SELECT ") + XBeanTool::GetSqlAs(columns, QStringLiteral("tbisi"))
                         + QStringLiteral(" FROM tb_in_storage_item AS tbisi "
                                          "INNER JOIN tb_in_storage AS tbis ON tbisi.in_storage_id=tbis.id "
                                          "WHERE tbisi.material_id IN(")
                         + XBeanTool::GetIn(materialIds) + QStringLiteral(") AND tbis.process_status=3 ")
                         + StorageCondition(storageId));
    if (!query.Read(*this, info))
        return {};
    return query.GetEntities<XInStorageItemEntity>(columns, QStringLiteral("tbisi"));
}

int XInStorageItemRepository::GetAmoundByExisting(const QString& enterpriseId, const QString& storageId,
                                                  const QString& materialId, int type, const QDateTime& from,
                                                  const QDateTime& to)
{
    XInfo info;
    return GetAmoundByExisting(enterpriseId, storageId, materialId, type, from, to, info);
}

// The inner SELECT keeps one row per line whose received quantity exceeds what was drawn, and the
// outer one counts those rows. Received 10 with issues of 4 in review and 5 passed leaves 10 > 9
// and counts as 1, not as the quantity left; a further issue of 1 makes it 10 > 10 and drops the
// line. A line without issues has a drawn sum of 0 through the ELSE branch.
int XInStorageItemRepository::GetAmoundByExisting(const QString& enterpriseId, const QString& storageId,
                                                  const QString& materialId, int type, const QDateTime& from,
                                                  const QDateTime& to, XInfo& info)
{
    info.SetIsFunResult(true);
    QString sql = QStringLiteral(
        "SELECT COALESCE(COUNT(*),0) FROM (SELECT tbisi.id, "
        "SUM(CASE tbos.process_status WHEN 1 THEN tbosi.amound WHEN 3 THEN tbosi.amound ELSE 0 END) AS outStorageAmound,"
        "tbisi.amound AS inStorageAmound FROM tb_in_storage_item AS tbisi "
        "LEFT JOIN tb_in_storage AS tbis ON tbisi.in_storage_id=tbis.id "
        "LEFT JOIN tb_out_storage_item AS tbosi ON tbosi.in_storage_item_id=tbisi.id "
        "LEFT JOIN tb_out_storage AS tbos ON tbosi.out_storage_id=tbos.id ");
    // This join serves only the material condition further down; both stand under the same test,
    // as that condition names tbaci.
    if (!materialId.isEmpty())
        sql += QStringLiteral("LEFT JOIN tb_apply_cost_item AS tbaci ON tbisi.apply_cost_item_id=tbaci.id ");
    sql += QStringLiteral("WHERE tbis.process_status=3 AND tbis.enterprise_id=") + XHandQuery::Quote(enterpriseId)
        + QLatin1Char(' ');
    // Both ends are inclusive. With one date invalid neither limit is applied, so an open-ended
    // range is not possible here. The two-argument arg() fills both markers in one pass.
    if (from.isValid() && to.isValid())
        sql += QStringLiteral("AND tbis.submit_time>=%1 AND tbis.submit_time<=%2 ")
                   .arg(XHandQuery::Quote(from.toString(qav::core::XBaseEntity::DATETIME_FORMAT)),
                        XHandQuery::Quote(to.toString(qav::core::XBaseEntity::DATETIME_FORMAT)));
    if (!storageId.isEmpty())
        sql += QStringLiteral("AND tbisi.storage_id=") + XHandQuery::Quote(storageId) + QLatin1Char(' ');
    // 0 is a real type, so the test is for negative and not for zero.
    if (type >= 0)
        sql += QStringLiteral("AND tbisi.type=%1 ").arg(type);
    // arg() puts the id at both places of %1 and works on this literal alone, before it is
    // appended. The parentheses keep the OR from escaping the conditions joined by AND. A line
    // matches through its own material or its cost-application line's.
    if (!materialId.isEmpty())
        sql += QStringLiteral("AND (tbisi.material_id=%1 OR tbaci.material_id=%1) ").arg(XHandQuery::Quote(materialId));
    // The line's quantity is grouped with it, so every database may compare it after grouping.
    sql += QStringLiteral("GROUP BY tbisi.id, tbisi.amound HAVING tbisi.amound > "
                          "SUM(CASE tbos.process_status WHEN 1 THEN tbosi.amound WHEN 3 THEN tbosi.amound ELSE 0 END)"
                          ") AS itemTable");
    XHandQuery query(QStringLiteral("GetAmoundByExisting"), sql);
    if (!query.Read(*this, info))
        return 0;
    const QList<QVariant> values = query.GetColumn(0);
    return values.isEmpty() ? 0 : values.first().toInt();
}

QList<QVariant> XInStorageItemRepository::GetMaterialIdByApplyCost(const QString& storageId)
{
    XInfo info;
    return GetMaterialIdByApplyCost(storageId, info);
}

// GROUP BY gives each material once. A cost-application line can lack a material; such lines form
// a group of their own, so the query may return a NULL entry. The storage id is always compared,
// so the null marker does not mean every warehouse here.
QList<QVariant> XInStorageItemRepository::GetMaterialIdByApplyCost(const QString& storageId, XInfo& info)
{
    info.SetIsFunResult(true);
    XHandQuery query(QStringLiteral("GetMaterialIdByApplyCost"),
                     QStringLiteral("SELECT tbaci.material_id FROM tb_in_storage_item AS tbisi "
                                    "INNER JOIN tb_in_storage AS tbis ON tbisi.in_storage_id = tbis.id "
                                    "INNER JOIN tb_apply_cost_item AS tbaci ON tbisi.apply_cost_item_id = tbaci.id "
                                    "WHERE tbisi.storage_id = %1 AND tbis.process_status = 3 "
                                    "AND tbis.storage_manager_users_id IS NOT NULL AND tbisi.type = 0 "
                                    "GROUP BY tbaci.material_id ")
                         .arg(XHandQuery::Quote(storageId)));
    if (!query.Read(*this, info))
        return {};
    return query.GetColumn(0);
}

QList<QVariant> XInStorageItemRepository::GetMaterialIdByOther(const QString& storageId)
{
    XInfo info;
    return GetMaterialIdByOther(storageId, info);
}

// Same conditions as GetMaterialIdByApplyCost except for type 2, whose material stands on the
// stock-in line itself, so the cost-application table is not joined.
QList<QVariant> XInStorageItemRepository::GetMaterialIdByOther(const QString& storageId, XInfo& info)
{
    info.SetIsFunResult(true);
    XHandQuery query(QStringLiteral("GetMaterialIdByOther"),
                     QStringLiteral("SELECT tbisi.material_id FROM tb_in_storage_item AS tbisi "
                                    "INNER JOIN tb_in_storage AS tbis ON tbisi.in_storage_id = tbis.id "
                                    "WHERE tbisi.storage_id = %1 AND tbis.process_status = 3 "
                                    "AND tbis.storage_manager_users_id IS NOT NULL AND tbisi.type = 2 "
                                    "GROUP BY tbisi.material_id ")
                         .arg(XHandQuery::Quote(storageId)));
    if (!query.Read(*this, info))
        return {};
    return query.GetColumn(0);
}

void XInStorageItemRepository::StorageManageViewSemiFinishedQuery(const QString& storageId,
                                                                  QList<QMap<QString, QVariant>>& rows)
{
    XInfo info;
    StorageManageViewSemiFinishedQuery(storageId, rows, info);
}

// Builds the statement from one list of columns and adds a map per line. The INNER JOINs require
// each link from drawing to project and from item to its type; a line with one missing is left
// out. A line of 20 with passed issues of 5 and 3 gives inAmound 20 and outAmound 8. On a failed
// read `rows` stays untouched.
bool XInStorageItemRepository::StorageManageViewSemiFinishedQuery(const QString& storageId,
                                                                  QList<QMap<QString, QVariant>>& rows, XInfo& info)
{
    info.SetIsFunResult(true);
    // One entry drives three things: the selected expression, its alias and, for plain columns,
    // the GROUP BY; the second name is also the key in the result. Being static, the list is built
    // once and shared by later calls.
    static const QList<QPair<QString, QString>> columns{
        {QStringLiteral("tbisi.id"), QStringLiteral("inStorageItemId")},
        {QStringLiteral("tbp.name"), QStringLiteral("projectName")},
        {QStringLiteral("tbb.name"), QStringLiteral("batchName")},
        {QStringLiteral("tbpd.name"), QStringLiteral("processDrawName")},
        {QStringLiteral("tbe.name"), QStringLiteral("engineeringName")},
        {QStringLiteral("tbdw.name"), QStringLiteral("doorWindowName")},
        {QStringLiteral("tbdw.window_type_id"), QStringLiteral("windowTypeId")},
        {QStringLiteral("tbdw.code"), QStringLiteral("doorWindowCode")},
        {QStringLiteral("tbsf.name"), QStringLiteral("semiFinishedName")},
        {QStringLiteral("tbsft.name"), QStringLiteral("semiFinishedTypeName")},
        {QStringLiteral("tbisi.amound"), QStringLiteral("inAmound")},
        {QStringLiteral("COALESCE(SUM(tbosi.amound), 0)"), QStringLiteral("outAmound")}};
    QStringList select;
    QStringList groups;
    for (const auto& column : columns) {
        select << column.first + QStringLiteral(" AS ") + column.second;
        // The aggregate is known by its COALESCE prefix and kept out of GROUP BY, where SQL allows
        // no SUM. A new aggregate must begin the same way, and a plain column must not. The others
        // are grouped, as strict databases demand of columns selected beside a sum.
        if (!column.first.startsWith(QLatin1String("COALESCE")))
            groups << column.first;
    }
    // Only issues of passed stock-out documents are joined: the state test sits in the join, so a
    // line whose issues are all on other documents comes with 0 issued instead of not at all.
    XHandQuery query(
        QStringLiteral("StorageManageViewSemiFinishedQuery"),
        QStringLiteral("SELECT ") + select.join(QStringLiteral(", "))
            + QStringLiteral(" FROM tb_in_storage_item AS tbisi "
                             "INNER JOIN tb_in_storage AS tbis ON tbisi.in_storage_id = tbis.id "
                             "INNER JOIN tb_process_draw AS tbpd ON tbisi.process_draw_id = tbpd.id "
                             "INNER JOIN tb_door_window AS tbdw ON tbpd.door_window_id = tbdw.id "
                             "INNER JOIN tb_batch AS tbb ON tbpd.batch_id = tbb.id "
                             "INNER JOIN tb_engineering AS tbe ON tbdw.engineering_id = tbe.id "
                             "INNER JOIN tb_project AS tbp ON tbe.project_id = tbp.id "
                             "INNER JOIN tb_semi_finished AS tbsf ON tbisi.semi_finished_id = tbsf.id "
                             "INNER JOIN tb_semi_finished_type AS tbsft ON tbsf.type_id = tbsft.id "
                             "LEFT JOIN (SELECT o.* FROM tb_out_storage_item AS o INNER JOIN tb_out_storage AS d "
                             "ON d.id = o.out_storage_id AND d.process_status = 3) AS tbosi "
                             "ON tbosi.in_storage_item_id = tbisi.id "
                             "WHERE tbisi.storage_id = ")
            + XHandQuery::Quote(storageId) + QStringLiteral(" AND tbis.process_status = 3 GROUP BY ")
            + groups.join(QStringLiteral(", ")));
    if (!query.Read(*this, info))
        return false;
    for (const QList<QVariant>& values : query.GetRows()) {
        QMap<QString, QVariant> row;
        // Values are matched to names by position, in the order the select list was built; a short
        // row yields a map with fewer keys.
        for (int i = 0; i < columns.size() && i < values.size(); ++i)
            row.insert(columns.at(i).second, values.at(i));
        rows.append(row);
    }
    return true;
}

} // namespace qav::repository::jxc
