// A supplier's quotation for a material.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::jxc {

// A supplier's quotation for a material; so far only its identity.
class QAV_CORE_API XProcurementInquiryReplyEntity : public qav::core::XBaseEntity
{
    Q_OBJECT

public:
    XProcurementInquiryReplyEntity() = default;
    XProcurementInquiryReplyEntity(const XProcurementInquiryReplyEntity& other) : XBaseEntity(other) {}
    XProcurementInquiryReplyEntity* Clone() override { return new XProcurementInquiryReplyEntity(*this); }
};

} // namespace qav::entity::jxc
