// The cost applications' petty-cash query: what each user has written off from petty cash.
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/jxc/x_apply_cost_repository.h"
#include "api_cpp/repository/x_hand_query.h"

namespace qav::repository::jxc {

// For callers that need no error text: `info` ends here, so a failed read and no petty cash at all
// both come back as an empty map.
QMap<QString, qint64> XApplyCostRepository::GetUsePettyCashMonth64ByUsers(const QString& enterpriseId)
{
    qav::core::XInfo info;
    return GetUsePettyCashMonth64ByUsers(enterpriseId, info);
}

// Maps each user id to one sum, in the integer unit of the column. The LEFT JOIN keeps
// applications without lines, and COALESCE turns their missing sum into 0, so such a user still
// has an entry; a user with no matching application has none. Lines of 300 and 200 on two
// applications of one user give 500.
QMap<QString, qint64> XApplyCostRepository::GetUsePettyCashMonth64ByUsers(const QString& enterpriseId,
                                                                        qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    // Flags compared with 0 and 1 read alike in both dialects.
    qav::core::XHandQuery query(
        QStringLiteral("GetUsePettyCashMonth64ByUsers"),
        QStringLiteral("SELECT tbac.wo_users_id AS usersId, COALESCE(SUM(tbaci.write_off_money_int64),0) AS woMoney64 "
                       "FROM tb_apply_cost AS tbac "
                       "LEFT JOIN tb_apply_cost_item AS tbaci ON tbac.id=tbaci.apply_cost_id "
                       "WHERE tbac.enterprise_id=")
            + qav::core::XHandQuery::Quote(enterpriseId)
            + QStringLiteral(" AND tbac.focus_or_own=1 AND tbac.is_petty_cash=1 AND (tbac.process_status&128)<>0 "
                             "GROUP BY tbac.wo_users_id"));
    QMap<QString, qint64> money;
    if (!query.Read(*this, info))
        return money;
    for (const QList<QVariant>& row : query.GetRows()) {
        if (row.size() >= 2)
            money.insert(row.at(0).toString(), row.at(1).toLongLong());
    }
    return money;
}

} // namespace qav::repository::jxc
