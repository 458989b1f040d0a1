// Repository of the stock-out lines.
#include "api_cpp/repository/jxc/x_out_storage_item_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_hand_query.h"

// Registers the stock-out line entity and answers two questions about stock-in lines: which issue
// lines draw on them, and how much was issued in total. Both queries join each line to its
// document, because the process status is read from tb_out_storage. The overloads without an XInfo
// pass a local one on, so their callers can't tell a failed read from an empty result.
X_REGISTER_ENTITY(qav::entity::jxc::XOutStorageItemEntity)

namespace qav::repository::jxc {

XOutStorageItemRepository::XOutStorageItemRepository() = default;
XOutStorageItemRepository::~XOutStorageItemRepository() = default;

XOutStorageItemRepository& XOutStorageItemRepository::GetRepository()
{
    static XOutStorageItemRepository repository;
    return repository;
}

QList<qav::entity::jxc::XOutStorageItemEntity*> XOutStorageItemRepository::GetAllByInStorageItemIdAndProcessStatus(
    const QList<QVariant>& inStorageItemIds, const QList<QVariant>& statuses)
{
    qav::core::XInfo info;
    return GetAllByInStorageItemIdAndProcessStatus(inStorageItemIds, statuses, info);
}

QList<qav::entity::jxc::XOutStorageItemEntity*> XOutStorageItemRepository::GetAllByInStorageItemIdAndProcessStatus(
    const QList<QVariant>& inStorageItemIds, const QList<QVariant>& statuses, qav::core::XInfo& info)
{
    using qav::core::XBeanTool;
    // Set before the early return, so an empty id list counts as a successful read with no lines.
    info.SetIsFunResult(true);
    if (inStorageItemIds.isEmpty())
        return {};
    QList<QVariant> codes;
    // Each status goes into the SQL as an integer: "3" becomes 3, and text that isn't a number
    // becomes 0.
    for (const QVariant& status : statuses)
        codes.append(status.toInt());
    // The same columns and the alias tbosi serve both the SELECT and GetEntities below, so change
    // them together.
    const QVector<QString> columns = GetMappingPropertiesVector();
    QString sql = QStringLiteral("SELECT ") + XBeanTool::GetSqlAs(columns, QStringLiteral("tbosi"))
        + QStringLiteral(" FROM tb_out_storage_item AS tbosi INNER JOIN tb_out_storage AS tbos "
                         "ON tbosi.out_storage_id=tbos.id WHERE tbosi.in_storage_item_id IN(")
        + XBeanTool::GetIn(inStorageItemIds) + QStringLiteral(") ");
    // Without codes the whole condition is left out, as an IN list with no values would not select
    // every state.
    if (!codes.isEmpty())
        sql += QStringLiteral("AND tbos.process_status IN(") + XBeanTool::GetIn(codes) + QStringLiteral(") ");
    qav::core::XHandQuery query(QStringLiteral("GetAllByInStorageItemIdAndProcessStatus"), sql);
    if (!query.Read(*this, info))
        return {};
    return query.GetEntities<qav::entity::jxc::XOutStorageItemEntity>(columns, QStringLiteral("tbosi"));
}

QMap<QString, double> XOutStorageItemRepository::GetOutStorageAmoundByInStorageItem(
    const QList<QVariant>& inStorageItemIds)
{
    qav::core::XInfo info;
    return GetOutStorageAmoundByInStorageItem(inStorageItemIds, info);
}

QMap<QString, double> XOutStorageItemRepository::GetOutStorageAmoundByInStorageItem(
    const QList<QVariant>& inStorageItemIds, qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    if (inStorageItemIds.isEmpty())
        return {};
    // The grouping gives one row per stock-in line. Issues of 4 in status 1, 6 in status 3 and 5
    // in status 2 sum to 10. COALESCE turns the null sum of a line whose amounts are all null into
    // 0.
    qav::core::XHandQuery query(
        QStringLiteral("GetOutStorageAmoundByInStorageItem"),
        QStringLiteral("SELECT tbosi.in_storage_item_id,COALESCE(SUM(tbosi.amound),0) AS outStorageAmound "
                       "FROM tb_out_storage_item AS tbosi "
                       "INNER JOIN tb_out_storage AS tbos ON tbos.id=tbosi.out_storage_id "
                       "WHERE tbosi.in_storage_item_id IN(")
            + qav::core::XBeanTool::GetIn(inStorageItemIds)
            + QStringLiteral(") AND (tbos.process_status=1 OR tbos.process_status=3) "
                             "GROUP BY tbosi.in_storage_item_id"));
    QMap<QString, double> amounts;
    if (!query.Read(*this, info))
        return amounts;
    // The positions follow the SELECT list: 0 is the stock-in line id, which becomes the map key,
    // and 1 is the sum. Reordering the selected columns means changing these indexes too.
    for (const QList<QVariant>& row : query.GetRows()) {
        if (row.size() >= 2)
            amounts.insert(row.at(0).toString(), row.at(1).toDouble());
    }
    return amounts;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XOutStorageItemEntity>;
