// One line of a cost application.
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/x_column_setter.h"

namespace qav::entity::jxc {

XApplyCostItemEntity::XApplyCostItemEntity() : XApplyCostItemEntity(qav::core::NULL_STRING, qav::core::NULL_STRING) {}

XApplyCostItemEntity::XApplyCostItemEntity(const QString& enterpriseId, const QString& applyCostId)
{
    SetEnterpriseId(enterpriseId);
    SetApplyCostId(applyCostId);
}

XApplyCostItemEntity::~XApplyCostItemEntity() = default;

XApplyCostItemEntity* XApplyCostItemEntity::Clone() { return new XApplyCostItemEntity(*this); }


X_COLUMN_SETTER(XApplyCostItemEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XApplyCostItemEntity, SetApplyCostId, const QString&, applyCostId_, "apply_cost_id")
X_COLUMN_SETTER(XApplyCostItemEntity, SetMaterialId, const QString&, materialId_, "material_id")
X_COLUMN_SETTER(XApplyCostItemEntity, SetPaymentId, const QString&, paymentId_, "payment_id")
X_COLUMN_SETTER(XApplyCostItemEntity, SetPettyCashId, const QString&, pettyCashId_, "petty_cash_id")
X_COLUMN_SETTER(XApplyCostItemEntity, SetIsPettyCash, bool, isPettyCash_, "is_petty_cash")
X_COLUMN_SETTER(XApplyCostItemEntity, SetAmound, int, amound_, "amound")
X_COLUMN_SETTER(XApplyCostItemEntity, SetUnitId, const QString&, unitId_, "unit_id")
X_COLUMN_SETTER(XApplyCostItemEntity, SetMoneyInt64, qint64, moneyInt64_, "money_int64")
X_COLUMN_SETTER(XApplyCostItemEntity, SetWriteOffMoneyInt64, qint64, writeOffMoneyInt64_, "write_off_money_int64")


} // namespace qav::entity::jxc
