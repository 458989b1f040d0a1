// One line of a cost application.
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"

namespace qav::entity::jxc {

XApplyCostItemEntity::XApplyCostItemEntity() : XApplyCostItemEntity(qav::core::NULL_STRING, qav::core::NULL_STRING) {}

XApplyCostItemEntity::XApplyCostItemEntity(const QString& enterpriseId, const QString& applyCostId)
{
    SetEnterpriseId(enterpriseId);
    SetApplyCostId(applyCostId);
}

XApplyCostItemEntity::~XApplyCostItemEntity() = default;

XApplyCostItemEntity* XApplyCostItemEntity::Clone() { return new XApplyCostItemEntity(*this); }

#define X_APPLY_COST_ITEM_SETTER(Name, Type, field, column) \
    XApplyCostItemEntity& XApplyCostItemEntity::Set##Name(Type value) \
    { \
        SetColumnValue(field, column, value); \
        return *this; \
    }

X_APPLY_COST_ITEM_SETTER(EnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_APPLY_COST_ITEM_SETTER(ApplyCostId, const QString&, applyCostId_, "apply_cost_id")
X_APPLY_COST_ITEM_SETTER(MaterialId, const QString&, materialId_, "material_id")
X_APPLY_COST_ITEM_SETTER(PaymentId, const QString&, paymentId_, "payment_id")
X_APPLY_COST_ITEM_SETTER(PettyCashId, const QString&, pettyCashId_, "petty_cash_id")
X_APPLY_COST_ITEM_SETTER(IsPettyCash, bool, isPettyCash_, "is_petty_cash")
X_APPLY_COST_ITEM_SETTER(Amound, int, amound_, "amound")
X_APPLY_COST_ITEM_SETTER(UnitId, const QString&, unitId_, "unit_id")
X_APPLY_COST_ITEM_SETTER(MoneyInt64, qint64, moneyInt64_, "money_int64")
X_APPLY_COST_ITEM_SETTER(WriteOffMoneyInt64, qint64, writeOffMoneyInt64_, "write_off_money_int64")

#undef X_APPLY_COST_ITEM_SETTER

} // namespace qav::entity::jxc
