// Service of the accounting cost items.
#pragma once
#include "api_cpp/entity/financial/x_accounting_cost_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::financial {

// Process-wide service of XAccountingCostEntity; its generic finders and writes and the tree.
class QAV_CORE_API XAccountingCostService : public qav::core::XBaseService<qav::entity::financial::XAccountingCostEntity>
{
public:
    ~XAccountingCostService() override;
    static XAccountingCostService& GetService();
    // The enterprise's items as trees of top-level items (owned by the caller), full names and
    // storage flags filled; an empty list when the rows cannot be read.
    QList<qav::entity::financial::XAccountingCostEntity*> GetAllEntity(const QString& enterpriseId);

private:
    XAccountingCostService();
};

} // namespace qav::service::financial
