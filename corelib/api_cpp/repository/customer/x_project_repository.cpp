// Repository singleton of XProjectEntity.
#include "api_cpp/repository/customer/x_project_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_hand_query.h"

// Serves the generic repository members for projects and adds one grouped count of projects per
// customer. The short form of GetNumByCustomer hands over to the form with `info`, which builds
// the SQL, lets XHandQuery read it and copies the rows into the caller's map.
X_REGISTER_ENTITY(qav::entity::customer::XProjectEntity)

namespace qav::repository::customer {

XProjectRepository::XProjectRepository() = default;
XProjectRepository::~XProjectRepository() = default;

XProjectRepository& XProjectRepository::GetRepository()
{
    static XProjectRepository repository;
    return repository;
}

void XProjectRepository::GetNumByCustomer(const QList<QVariant>& customerIds, QMap<QString, int>& counts)
{
    // This `info` ends with the call, so a caller of this form cannot tell a failed read from
    // customers without projects.
    qav::core::XInfo info;
    GetNumByCustomer(customerIds, counts, info);
}

bool XProjectRepository::GetNumByCustomer(const QList<QVariant>& customerIds, QMap<QString, int>& counts,
                                          qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    // Cleared before the read, so a failure leaves the map empty instead of holding the numbers of
    // an earlier call.
    counts.clear();
    qav::core::XHandQuery query(QStringLiteral("GetNumByCustomer"),
                                QStringLiteral("SELECT customer_id, COUNT(id) FROM tb_project WHERE customer_id IN (")
                                    + qav::core::XBeanTool::GetIn(customerIds)
                                    + QStringLiteral(") GROUP BY customer_id"));
    if (!query.ReadForKeys(customerIds, *this, info))
        return false;
    // Customers A, B and C with rows (A, 2) and (C, 1) give {A: 2, C: 1}; B stays absent.
    for (const QList<QVariant>& row : query.GetRows()) {
        if (!row.isEmpty())
            counts.insert(row.at(0).toString(), row.value(1).toInt());
    }
    return true;
}

} // namespace qav::repository::customer

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::customer::XProjectEntity>;
