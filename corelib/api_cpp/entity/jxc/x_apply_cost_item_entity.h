// A cost-application line (goods applied for).
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::jxc {

// A cost-application line (goods applied for); so far only its identity.
class QAV_CORE_API XApplyCostItemEntity : public qav::core::XBaseEntity
{
    Q_OBJECT

public:
    XApplyCostItemEntity() = default;
    XApplyCostItemEntity(const XApplyCostItemEntity& other) : XBaseEntity(other) {}
    XApplyCostItemEntity* Clone() override { return new XApplyCostItemEntity(*this); }
};

} // namespace qav::entity::jxc
