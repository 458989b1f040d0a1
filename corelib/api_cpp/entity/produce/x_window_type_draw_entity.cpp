// The signature block of a window type drawing: customer, engineering job and the names that sign it.
#include "api_cpp/entity/produce/x_window_type_draw_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/produce/x_window_type_draw_service.h"

namespace qav::entity::produce {

// Holds one signature record whose setters tie each field to its column name, starts both owner
// ids at NULL_STRING, and leaves storing to the service that Save() hands the entity to.
XWindowTypeDrawEntity::XWindowTypeDrawEntity()
{
    SetCustomerId(qav::core::NULL_STRING);
    SetEngineeringId(qav::core::NULL_STRING);
}

// The fields are listed by hand, so a new one left out here would fall back to its default in each
// Clone(). The base part keeps id and state but not undo history or pending changed names.
XWindowTypeDrawEntity::XWindowTypeDrawEntity(const XWindowTypeDrawEntity& other)
    : XBaseEntity(other), customerId_(other.customerId_), engineeringId_(other.engineeringId_),
      drafting_(other.drafting_), proofreader_(other.proofreader_), approver_(other.approver_)
{
}

X_COLUMN_SETTER(XWindowTypeDrawEntity, SetCustomerId, const QString&, customerId_, "customer_id")
X_COLUMN_SETTER(XWindowTypeDrawEntity, SetEngineeringId, const QString&, engineeringId_, "engineering_id")
X_COLUMN_SETTER(XWindowTypeDrawEntity, SetDrafting, const QString&, drafting_, "drafting")
X_COLUMN_SETTER(XWindowTypeDrawEntity, SetProofreader, const QString&, proofreader_, "proofreader")
X_COLUMN_SETTER(XWindowTypeDrawEntity, SetApprover, const QString&, approver_, "approver")

bool XWindowTypeDrawEntity::Save(qav::core::XInfo& info)
{
    return qav::service::produce::XWindowTypeDrawService::GetService().Save(this, false, info);
}

} // namespace qav::entity::produce
