// The cost applications' hand-written queries: by line, and whether what they bought has been received.
#include "api_cpp/other/x_info.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/repository/jxc/x_apply_cost_repository.h"
#include "api_cpp/repository/jxc/x_submitted_document_query.h"
#include "api_cpp/repository/x_hand_query.h"
#include <QHash>
#include <QSet>

namespace qav::repository::jxc {

// Drops the error state with its local `info`; an empty list may then mean no match or a failed
// read.
QList<qav::entity::jxc::XApplyCostEntity*> XApplyCostRepository::GetAllByItem(const QList<QVariant>& itemIds)
{
    qav::core::XInfo info;
    return GetAllByItem(itemIds, info);
}

// Finds the applications that own at least one of the lines, each once, in the order of their
// first row. The caller owns the returned objects.
QList<qav::entity::jxc::XApplyCostEntity*> XApplyCostRepository::GetAllByItem(const QList<QVariant>& itemIds,
                                                                             qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    if (itemIds.isEmpty())
        return {};
    // The same column list and alias go into the SELECT and into GetEntities below; the two must
    // stay alike for the values to be found again.
    const QVector<QString> columns = GetMappingPropertiesVector();
    qav::core::XHandQuery query(QStringLiteral("GetAllByItem"),
                                QStringLiteral("SELECT ") + qav::core::XBeanTool::GetSqlAs(columns, QStringLiteral("tbac"))
                                    + QStringLiteral(" FROM tb_apply_cost AS tbac INNER JOIN tb_apply_cost_item AS tbaci "
                                                     "ON tbaci.apply_cost_id=tbac.id WHERE tbaci.id IN(")
                                    + qav::core::XBeanTool::GetIn(itemIds) + QStringLiteral(") "));
    if (!query.Read(*this, info))
        return {};
    QList<qav::entity::jxc::XApplyCostEntity*> result;
    QSet<QString> seen;
    for (auto* application : query.GetEntities<qav::entity::jxc::XApplyCostEntity>(columns, QStringLiteral("tbac"))) {
        // The join gives a row per matched line, and each row became an object. Lines L1 and L2 of
        // application A and L3 of B come as A, A, B: the second A is deleted and the result is A,
        // B.
        if (seen.contains(application->GetId())) {
            delete application;
            continue;
        }
        seen.insert(application->GetId());
        result.append(application);
    }
    return result;
}

namespace {
// Applications to write off: approved (flag 16) or in write-off (flag 64).
const char* const WRITE_OFF = "((tbac.process_status&16)<>0 OR (tbac.process_status&64)<>0) ";
} // namespace

// Counts, per application, the lines that need no further receipt: those without a material and
// those whose passed stock-in quantity reaches the ordered one. A line of 10 received as 6 and 4
// counts, one received as 6 and 3 does not. An application with no such line is absent from the
// map instead of standing at 0. The function result in `info` is not set to true here, so the
// caller has to start it.
QMap<QString, int> XApplyCostRepository::GetWriteOffItemCount(const QString& enterpriseId, qav::core::XInfo& info)
{
    // Every selected column is grouped, so each database compares the line with its own sum.
    qav::core::XHandQuery query(
        QStringLiteral("GetWriteOffItemCount"),
        QStringLiteral("SELECT tbitem.applyCostId, COUNT(tbitem.applyCostItemId) AS itemCount FROM ("
                       "SELECT tbac.id AS applyCostId, tbaci.id AS applyCostItemId, tbaci.material_id AS materialId, "
                       "tbaci.amound AS amound, SUM(CASE WHEN tbis.process_status = 3 THEN tbisi.amound ELSE 0 END) "
                       "AS inStorageAmound FROM tb_apply_cost AS tbac "
                       "INNER JOIN tb_apply_cost_item AS tbaci ON tbac.id = tbaci.apply_cost_id "
                       "LEFT JOIN tb_in_storage_item AS tbisi ON tbaci.id = tbisi.apply_cost_item_id "
                       "LEFT JOIN tb_in_storage AS tbis ON tbisi.in_storage_id = tbis.id WHERE tbac.enterprise_id = ")
            + qav::core::XHandQuery::Quote(enterpriseId) + QStringLiteral(" AND ") + QLatin1String(WRITE_OFF)
            + QStringLiteral("GROUP BY tbac.id, tbaci.id, tbaci.material_id, tbaci.amound "
                             "HAVING tbaci.material_id IS NULL OR SUM(CASE WHEN tbis.process_status = 3 THEN "
                             "tbisi.amound ELSE 0 END) >= tbaci.amound) AS tbitem GROUP BY tbitem.applyCostId"));
    QMap<QString, int> counts;
    if (!query.Read(*this, info))
        return counts;
    for (const QList<QVariant>& row : query.GetRows()) {
        if (row.size() >= 2)
            counts.insert(row.at(0).toString(), row.at(1).toInt());
    }
    return counts;
}

QList<qav::entity::jxc::XApplyCostEntity*> XApplyCostRepository::GetAllByWriteOff(const QString& enterpriseId,
                                                                                 const QString& usersId)
{
    qav::core::XInfo info;
    return GetAllByWriteOff(enterpriseId, usersId, info);
}

// Returns the user's applications whose every line is ready, with their lines attached. The first
// read fetches applications and lines together; GetWriteOffItemCount then tells how many lines of
// each are ready, and an application stays only when that equals the number of lines it has. The
// caller owns the result.
QList<qav::entity::jxc::XApplyCostEntity*> XApplyCostRepository::GetAllByWriteOff(const QString& enterpriseId,
                                                                                 const QString& usersId,
                                                                                 qav::core::XInfo& info)
{
    using qav::entity::jxc::XApplyCostEntity;
    using qav::entity::jxc::XApplyCostItemEntity;
    info.SetIsFunResult(true);
    const QVector<QString> columns = GetMappingPropertiesVector();
    const QVector<QString> itemColumns = qav::core::XBeanTool::GetMappingPropertiesVector(XApplyCostItemEntity::staticMetaObject);
    qav::core::XHandQuery query(
        QStringLiteral("GetAllByWriteOff"),
        QStringLiteral("SELECT ") + qav::core::XBeanTool::GetSqlAs(columns, QStringLiteral("tbac")) + QLatin1Char(',')
            + qav::core::XBeanTool::GetSqlAs(itemColumns, QStringLiteral("tbaci"))
            + QStringLiteral(" FROM tb_apply_cost AS tbac INNER JOIN tb_apply_cost_item AS tbaci "
                             "ON tbaci.apply_cost_id=tbac.id WHERE tbac.enterprise_id=%1 AND tbac.wo_users_id=%2 AND ")
                  .arg(qav::core::XHandQuery::Quote(enterpriseId), qav::core::XHandQuery::Quote(usersId))
            + QLatin1String(WRITE_OFF));
    if (!query.Read(*this, info))
        return {};
    // Both lists are built from the same rows under different aliases, so an application appears
    // once per line in `rows`, while each line appears once in `items`.
    QList<XApplyCostEntity*> rows = query.GetEntities<XApplyCostEntity>(columns, QStringLiteral("tbac"));
    QList<XApplyCostItemEntity*> items = query.GetEntities<XApplyCostItemEntity>(itemColumns, QStringLiteral("tbaci"));
    // Each application once, at its first row; its lines by their application id, in row order.
    QList<XApplyCostEntity*> applications;
    QSet<QString> seen;
    for (XApplyCostEntity* row : rows) {
        if (seen.contains(row->GetId())) {
            delete row;
            continue;
        }
        seen.insert(row->GetId());
        applications.append(row);
    }
    QHash<QString, QList<XApplyCostItemEntity*>> lines;
    for (XApplyCostItemEntity* item : items)
        lines[item->GetApplyCostId()].append(item);
    // Reads the counts of the whole enterprise; entries of other users' applications do no harm,
    // as the map is only looked up by the ids gathered above.
    const QMap<QString, int> ready = GetWriteOffItemCount(enterpriseId, info);
    QList<XApplyCostEntity*> result;
    for (XApplyCostEntity* application : applications) {
        // take() removes the list from the hash, so what is left there after the loop has gone to
        // no application.
        const QList<XApplyCostItemEntity*> own = lines.take(application->GetId());
        application->SetItemList(own);
        // With 3 lines, a count of 3 keeps the application and a count of 2 drops it. After a
        // failed count query each one is dropped, since unknown readiness must not pass as ready.
        if (info.GetIsFunResult() && ready.contains(application->GetId())
            && ready.value(application->GetId()) == own.size())
            result.append(application);
        else
            delete application;
    }
    // Frees the lines that were handed to no application; qAsConst keeps the loop from detaching
    // the hash.
    for (const QList<XApplyCostItemEntity*>& left : qAsConst(lines))
        qDeleteAll(left);
    return info.GetIsFunResult() ? result : QList<XApplyCostEntity*>();
}

QList<qav::entity::jxc::XApplyCostEntity*> XApplyCostRepository::GetAllByWriteOffAndPaymentExamine(
    const QString& enterpriseId, const QString& usersId, int status)
{
    qav::core::XInfo info;
    return GetAllByWriteOffAndPaymentExamine(enterpriseId, usersId, status, info);
}

QList<qav::entity::jxc::XApplyCostEntity*> XApplyCostRepository::GetAllByWriteOffAndPaymentExamine(
    const QString& enterpriseId, const QString& usersId, int status, qav::core::XInfo& info)
{
    // Write-off approval records carry source type 4.
    return XSubmittedDocumentQuery::Read<qav::entity::jxc::XApplyCostEntity>(
        *this, QStringLiteral("tb_apply_cost"), 4, enterpriseId, usersId, info, status);
}

QList<bool> XApplyCostRepository::GetIsInStorage(const QList<qav::entity::jxc::XApplyCostEntity*>& applications)
{
    qav::core::XInfo info;
    return GetIsInStorage(applications, info);
}

// Answers per application, at the same index as the input, whether nothing is left to receive. An
// application is true unless one of its rows speaks against it, so one without lines, for which
// the INNER JOIN gives no row, is true. No pointer in the list may be null, as each is
// dereferenced for its id.
QList<bool> XApplyCostRepository::GetIsInStorage(const QList<qav::entity::jxc::XApplyCostEntity*>& applications,
                                                 qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    if (applications.isEmpty())
        return {};
    QList<QVariant> ids;
    for (const auto* application : applications)
        ids.append(application->GetId());
    // One row per line. Only passed stock-in documents count towards what a line has received;
    // every column of the row is grouped, so no database has to pick a status for the group.
    qav::core::XHandQuery query(
        QStringLiteral("GetIsInStorage"),
        QStringLiteral("SELECT tbac.id AS acId,tbac.process_status AS acProcessStatus,tbaci.material_id AS materialId,"
                       "tbaci.amound AS aciAmound,"
                       "COALESCE(SUM(CASE WHEN tbis.process_status=3 THEN tbisi.amound ELSE 0 END),0) AS isiAmound "
                       "FROM tb_apply_cost AS tbac "
                       "INNER JOIN tb_apply_cost_item AS tbaci ON tbac.id = tbaci.apply_cost_id "
                       "LEFT JOIN tb_in_storage_item AS tbisi ON tbaci.id = tbisi.apply_cost_item_id "
                       "LEFT JOIN tb_in_storage AS tbis ON tbisi.in_storage_id = tbis.id "
                       "WHERE tbac.id IN (")
            + qav::core::XBeanTool::GetIn(ids)
            + QStringLiteral(") GROUP BY tbac.id,tbac.process_status,tbaci.id,tbaci.material_id,tbaci.amound "
                             "ORDER BY tbac.id"));
    // The failure answer keeps the input's length, so a caller may still index it by application.
    if (!query.Read(*this, info))
        return QVector<bool>(applications.size(), false).toList();
    // Holds false verdicts only: one short line settles the application, and no later row can turn
    // it back to true.
    QHash<QString, bool> verdicts;
    for (const QList<QVariant>& row : query.GetRows()) {
        if (row.size() < 5)
            continue;
        const QString id = row.at(0).toString();
        const int status = row.at(1).toInt();
        const QString material = row.at(2).toString();
        const bool hasMaterial = !material.isEmpty() && material != qav::core::NULL_STRING;
        // 1 and 2 are compared as whole values, 8 as a flag: 24 (16+8) is open, 16 alone is not.
        const bool open = status == 1 || status == 2 || (status & 8) != 0;
        // A line without material has nothing to receive and is never short. With material, 4
        // received of 10 is short, 10 of 10 is not.
        const bool short_ = hasMaterial && row.at(4).toDouble() < row.at(3).toDouble();
        if (open || short_)
            verdicts.insert(id, false);
    }
    QList<bool> result;
    // Going through `ids` restores the input order and gives an application listed twice its
    // answer at both places.
    for (const QVariant& id : ids)
        result.append(verdicts.value(id.toString(), true));
    return result;
}

} // namespace qav::repository::jxc
