// Repository of the cost application lines.
#pragma once
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

namespace qav::core {
class XInfo;
}

// Compiled once, in x_apply_cost_item_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XApplyCostItemEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XApplyCostItemEntity; the generic members serve it.
class QAV_CORE_API XApplyCostItemRepository : public qav::core::XBaseRepository<qav::entity::jxc::XApplyCostItemEntity>
{
public:
    ~XApplyCostItemRepository() override;
    static XApplyCostItemRepository& GetRepository();

    // The lines with a material of the user's applications that are approved and not yet submitted
    // for write-off (status flag 16 without 32), in application number then line number order.
    // The caller owns them; the form with `info` tells a failed read from none.
    QList<qav::entity::jxc::XApplyCostItemEntity*> GetAllByInStorage(const QString& enterpriseId, const QString& usersId);
    QList<qav::entity::jxc::XApplyCostItemEntity*> GetAllByInStorage(const QString& enterpriseId, const QString& usersId,
                                                                     qav::core::XInfo& info);
    // Every line of the enterprise's applications whose write-off is approved (status flag 128).
    QList<qav::entity::jxc::XApplyCostItemEntity*> GetAllByPayment(const QString& enterpriseId);
    QList<qav::entity::jxc::XApplyCostItemEntity*> GetAllByPayment(const QString& enterpriseId, qav::core::XInfo& info);

private:
    XApplyCostItemRepository();
};

} // namespace qav::repository::jxc
