// Service of the accounting cost items.
#include "api_cpp/service/financial/x_accounting_cost_service.h"
#include "api_cpp/repository/financial/x_accounting_cost_repository.h"

namespace qav::service::financial {

XAccountingCostService::XAccountingCostService() : XBaseService(qav::repository::financial::XAccountingCostRepository::GetRepository()) {}
XAccountingCostService::~XAccountingCostService() = default;

XAccountingCostService& XAccountingCostService::GetService()
{
    static XAccountingCostService service;
    return service;
}

QList<qav::entity::financial::XAccountingCostEntity*> XAccountingCostService::GetAllEntity(const QString& enterpriseId)
{
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, enterpriseId, true));
    // Row order: the order in which the items were created.
    query.GetQueryProjections().SetOrderList({QStringLiteral("createtime")});
    query.GetQueryProjections().SetDescList({false});
    qav::core::XInfo info;
    const QList<qav::entity::financial::XAccountingCostEntity*> rows = GetAll(query, info);
    return qav::entity::financial::XAccountingCostEntity::BuildTree(rows);
}

} // namespace qav::service::financial
