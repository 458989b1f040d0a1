// Repository of the procurement inquiries.
#pragma once
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_h/repository/x_base_repository_decl.h"
#include <QList>
#include <QString>

namespace qav::core {
class XInfo;
}

// Compiled once, in x_procurement_inquiry_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XProcurementInquiryEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XProcurementInquiryEntity; the generic members serve it.
class QAV_CORE_API XProcurementInquiryRepository : public qav::core::XBaseRepository<qav::entity::jxc::XProcurementInquiryEntity>
{
public:
    ~XProcurementInquiryRepository() override;
    static XProcurementInquiryRepository& GetRepository();

    // Per item of the enterprise's submitted inquiries with a selected reply, seven texts: material
    // id, material parameter text, quoted money, selection flag ("1"), quotation time, supplier id,
    // inquiry id; the same from the database and from the cloud service. A NULL gives an empty text.
    // The form with `info` tells a failed read from none.
    QList<QList<QString>> GetAllProcurementInquiryItem(const QString& enterpriseId);
    QList<QList<QString>> GetAllProcurementInquiryItem(const QString& enterpriseId, qav::core::XInfo& info);

private:
    XProcurementInquiryRepository();
};

} // namespace qav::repository::jxc
