// Service of the cost application lines.
#pragma once
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_apply_cost_item_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XApplyCostItemEntity>;

namespace qav::service::jxc {

// Process-wide service of XApplyCostItemEntity: loads the items' relations and lists the items to
// take into storage and to pay.
class QAV_CORE_API XApplyCostItemService : public qav::core::XBaseService<qav::entity::jxc::XApplyCostItemEntity>
{
public:
    ~XApplyCostItemService() override;
    static XApplyCostItemService& GetService();

    // Keys: "ac" the application, "acim" the material, "c" the customer, "pay" the payment, "pc"
    // the petty-cash record (each a copy). Nothing for an empty map; otherwise every item ends in
    // the loaded state.
    void QueryParam(const QList<qav::entity::jxc::XApplyCostItemEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;
    // The items with a material of the user's approved applications not yet submitted for
    // write-off, by application number, then item number.
    QList<qav::entity::jxc::XApplyCostItemEntity*> GetAllByInStorage(const QString& enterpriseId, const QString& usersId);
    // The items of the enterprise's applications whose write-off is approved.
    QList<qav::entity::jxc::XApplyCostItemEntity*> GetAllByPayment(const QString& enterpriseId);
    // Reads `column` of the lines `ids` inside the caller's unit, before a bulk write links or
    // releases them: `values` maps each line's id to the stored value (the null marker for none).
    // A line no longer stored (deleted with its application in another view or by another user)
    // refuses the unit: false, with the line and its application kind named. A failed read is false
    // too, reported into `info`.
    bool ReadLines(const QList<QVariant>& ids, const QString& column, QMap<QString, QString>& values,
                   qav::core::XInfo& info);

private:
    XApplyCostItemService();
};

} // namespace qav::service::jxc
