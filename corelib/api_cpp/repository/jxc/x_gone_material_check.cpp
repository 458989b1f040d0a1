// The refusal of a stock movement line written on goods whose material is gone.
#include "api_cpp/repository/jxc/x_gone_material_check.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/jxc/x_in_storage_item_repository.h"
#include "api_cpp/repository/x_hand_query.h"
#include "api_cpp/repository/x_shown_names.h"
#include <QStringList>

namespace qav::repository::jxc {

namespace {

// An empty id and the null marker both mean that no record is named; testing just one of them
// would send the other to the database as an id.
bool NamesRecord(const QString& id) { return !id.isEmpty() && id != qav::core::NULL_STRING; }

// "<column> names a material that has no stored row" (no material named: not gone).
QString GoneMaterialSql(const QString& column)
{
    // Chains with AND only, so it may follow a WHERE or another AND without parentheses. `column`
    // goes into the SQL as it stands and must be a column name, never a value.
    return column + QStringLiteral(" IS NOT NULL AND ") + column
        + QStringLiteral("<>'' AND NOT EXISTS(SELECT 1 FROM tb_material AS x_material WHERE x_material.`id`=") + column
        + QLatin1Char(')');
}

} // namespace

// Builds a SELECT per named record that yields a row only if its material is gone, so an empty
// answer means accepted. On acceptance this method writes no verdict of its own into `info`;
// callers go by the return value.
bool XGoneMaterialCheck::AcceptsWrite(const qav::core::XBaseEntity& line, const QString& batchId,
                                      const QString& orderLineId, qav::core::XInfo& info)
{
    const qav::core::XEntityState state = line.GetEntityState();
    if (state != 0 && state != 1)
        return true;
    const bool batchNamed = NamesRecord(batchId);
    const bool orderLineNamed = NamesRecord(orderLineId);
    if (!batchNamed && !orderLineNamed)
        return true;
    QStringList reads;
    // The material is a CASE result, and WHERE cannot use an alias of its own SELECT, hence the
    // outer SELECT. A batch of type 0 with a gone material on its cost line gives one row; a batch
    // id without a stored row gives none.
    if (batchNamed) {
        // Goods bought through a cost application hold the material of their cost-application line.
        reads << QStringLiteral("SELECT x_held.material_id FROM (SELECT CASE WHEN x_batch.`type`=0 THEN "
                                "x_cost.material_id ELSE x_batch.material_id END AS material_id "
                                "FROM tb_in_storage_item AS x_batch "
                                "LEFT JOIN tb_apply_cost_item AS x_cost ON x_cost.`id`=x_batch.apply_cost_item_id ")
                + QStringLiteral("WHERE x_batch.`id`=") + qav::core::XHandQuery::Quote(batchId)
                + QStringLiteral(") AS x_held WHERE ") + GoneMaterialSql(QStringLiteral("x_held.material_id"));
    }
    if (orderLineNamed)
        reads << QStringLiteral("SELECT x_line.material_id FROM tb_jxc_order_item AS x_line WHERE x_line.`id`=")
                + qav::core::XHandQuery::Quote(orderLineId) + QStringLiteral(" AND ")
                + GoneMaterialSql(QStringLiteral("x_line.material_id"));
    // One named record gives one SELECT, two are joined; the early return above rules out an empty
    // statement.
    qav::core::XHandQuery query(QStringLiteral("XGoneMaterialCheck"), reads.join(QStringLiteral(" UNION ALL ")));
    if (!query.Read(XInStorageItemRepository::GetRepository(), info)) {
        info.SetIsFunResult(false);
        return false;
    }
    const QList<QVariant> gone = query.GetColumn(0);
    if (gone.isEmpty())
        return true;
    // One refusal names one material, even when batch and order line each hold a gone one.
    const QString materialId = gone.first().toString();
    info.SetError();
    info.SetIsFunResult(false);
    info.Append(qav::core::XShownNames::GetGoneWord(line, QStringLiteral("XMaterialEntity"), materialId));
    // The line is still there; only the material it draws on was deleted: a gone link.
    info.SetGoneLinkId(materialId);
    X_LOG_INFO << QString::fromLatin1(line.metaObject()->className()) + QStringLiteral(" ") + line.GetId()
                      + QStringLiteral(" draws on the material ") + materialId + QStringLiteral(", which is gone");
    return false;
}

} // namespace qav::repository::jxc
