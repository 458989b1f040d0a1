// The cost application lines' hand-written queries: lines to receive into stock and lines to pay.
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/jxc/x_apply_cost_item_repository.h"
#include "api_cpp/repository/x_hand_query.h"

namespace qav::repository::jxc {

using qav::entity::jxc::XApplyCostItemEntity;

// Drops the failure report: an empty list may also mean that the read failed.
QList<XApplyCostItemEntity*> XApplyCostItemRepository::GetAllByInStorage(const QString& enterpriseId,
                                                                         const QString& usersId)
{
    qav::core::XInfo info;
    return GetAllByInStorage(enterpriseId, usersId, info);
}

// Both quoted ids go into one arg call, which fills %1 and %2 in a single pass; chained calls
// could replace a "%2" contained in the first id. Traced through the flags, 18 (16+2) and 82
// (64+16+2) pass, while 50 (32+16+2) is left out because flag 32 is set.
QList<XApplyCostItemEntity*> XApplyCostItemRepository::GetAllByInStorage(const QString& enterpriseId,
                                                                         const QString& usersId,
                                                                         qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    // The same column list builds the SELECT and later reads the rows back, and the alias "tbaci"
    // must also agree in both places, or values would not find their properties.
    const QVector<QString> columns = GetMappingPropertiesVector();
    // Approved (flag 16) and not submitted for write-off (no flag 32): stored codes 18 and 82.
    qav::core::XHandQuery query(
        QStringLiteral("GetAllByInStorage"),
        QStringLiteral("SELECT ") + qav::core::XBeanTool::GetSqlAs(columns, QStringLiteral("tbaci"))
            + QStringLiteral(" FROM tb_apply_cost_item AS tbaci INNER JOIN tb_apply_cost AS tbac "
                             "ON tbac.id=tbaci.apply_cost_id WHERE tbac.enterprise_id=%1 AND tbac.wo_users_id=%2 "
                             "AND (tbac.process_status&16)<>0 AND (tbac.process_status&32)=0 "
                             "AND tbaci.material_id IS NOT NULL ORDER BY tbac.number,tbaci.number")
                  .arg(qav::core::XHandQuery::Quote(enterpriseId), qav::core::XHandQuery::Quote(usersId)));
    if (!query.Read(*this, info))
        return {};
    return query.GetEntities<XApplyCostItemEntity>(columns, QStringLiteral("tbaci"));
}

QList<XApplyCostItemEntity*> XApplyCostItemRepository::GetAllByPayment(const QString& enterpriseId)
{
    qav::core::XInfo info;
    return GetAllByPayment(enterpriseId, info);
}

// The flag test lets 178 (128+32+16+2) and 434 (256+178) through. Unlike the stock query it keeps
// lines without a material and sets no order, so callers cannot rely on the sequence.
QList<XApplyCostItemEntity*> XApplyCostItemRepository::GetAllByPayment(const QString& enterpriseId,
                                                                       qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    const QVector<QString> columns = GetMappingPropertiesVector();
    // Write-off approved (flag 128): stored codes 178 and 434.
    qav::core::XHandQuery query(
        QStringLiteral("GetAllByPayment"),
        QStringLiteral("SELECT ") + qav::core::XBeanTool::GetSqlAs(columns, QStringLiteral("tbaci"))
            + QStringLiteral(" FROM tb_apply_cost_item AS tbaci INNER JOIN tb_apply_cost AS tbac "
                             "ON tbac.id=tbaci.apply_cost_id WHERE tbac.enterprise_id=")
            + qav::core::XHandQuery::Quote(enterpriseId) + QStringLiteral(" AND (tbac.process_status&128)<>0"));
    if (!query.Read(*this, info))
        return {};
    // The entities are created from the rows already read, and the caller must delete them.
    return query.GetEntities<XApplyCostItemEntity>(columns, QStringLiteral("tbaci"));
}

} // namespace qav::repository::jxc
