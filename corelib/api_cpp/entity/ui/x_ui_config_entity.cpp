// One stored setting of a user in an enterprise.
#include "api_cpp/entity/ui/x_ui_config_entity.h"

namespace qav::entity::ui {

// Carries one setting as a number, a text value and a value type, with both owner ids starting at
// NULL_STRING and later writes going through named column setters.
XUiConfigEntity::XUiConfigEntity()
{
    SetEnterpriseId(qav::core::NULL_STRING);
    SetUsersId(qav::core::NULL_STRING);
}

XUiConfigEntity::~XUiConfigEntity() = default;

XUiConfigEntity* XUiConfigEntity::Clone() { return new XUiConfigEntity(*this); }

void XUiConfigEntity::SetEnterpriseId(const QString& value) { SetColumnValue(enterpriseId_, "enterprise_id", value); }
void XUiConfigEntity::SetUsersId(const QString& value) { SetColumnValue(usersId_, "users_id", value); }
// Nothing here checks the number or links it to value_type, which is set separately; both stay 0
// until a caller sets them.
void XUiConfigEntity::SetType(int value) { SetColumnValue(type_, "type", value); }
void XUiConfigEntity::SetValue(const QString& value) { SetColumnValue(value_, "value", value); }
void XUiConfigEntity::SetValueType(int value) { SetColumnValue(valueType_, "value_type", value); }
void XUiConfigEntity::SetRemark(const QString& value) { SetColumnValue(remark_, "remark", value); }

} // namespace qav::entity::ui
