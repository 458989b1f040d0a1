// Service of the procurement inquiries.
#pragma once
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_h/service/x_base_service_decl.h"

namespace qav::entity::material {
class XMaterialEntity;
}

// Compiled once, in x_procurement_inquiry_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XProcurementInquiryEntity>;

namespace qav::service::jxc {

// Process-wide service of XProcurementInquiryEntity: the inquiries' lines and the
// price book (current, lowest and highest price per material and parameter text).
class QAV_CORE_API XProcurementInquiryService : public qav::core::XBaseService<qav::entity::jxc::XProcurementInquiryEntity>
{
public:
    ~XProcurementInquiryService() override;
    static XProcurementInquiryService& GetService();

    // Key "pii": the inquiries' lines (each inquiry becomes its lines' parent), loaded further with
    // the same map.
    void QueryParam(const QList<qav::entity::jxc::XProcurementInquiryEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;
    // One text row per selected reply of the enterprise's submitted inquiries (see the repository).
    QList<QList<QString>> GetAllMaterial(const QString& enterpriseId);
    // New material copies (owned by the caller), one per material and parameter text of the lines
    // that have replies, each carrying copies of its current (latest quoted), lowest and highest
    // reply; ties keep the reply seen first. A line whose material is not among `materials` is
    // skipped with a log line.
    QList<qav::entity::material::XMaterialEntity*> GetMaterialByCurLowestHighest(
        const QList<qav::entity::jxc::XProcurementInquiryEntity*>& inquiries,
        const QList<qav::entity::material::XMaterialEntity*>& materials);
    // The same comparing unit prices: a reply's money (for its whole line) divided by the line's
    // quantity, integer division, the money itself for a quantity of 0 or less. The held reply
    // copies carry that unit price and are marked removed, so that no save ever writes them.
    QList<qav::entity::material::XMaterialEntity*> GetMaterialByCurLowestHighestUnitPrice(
        const QList<qav::entity::jxc::XProcurementInquiryEntity*>& inquiries,
        const QList<qav::entity::material::XMaterialEntity*>& materials);

private:
    XProcurementInquiryService();
};

} // namespace qav::service::jxc
