// Service of the petty-cash records.
#pragma once
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_petty_cash_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XPettyCashEntity>;

namespace qav::service::jxc {

// Process-wide service of XPettyCashEntity with its items.
class QAV_CORE_API XPettyCashService : public qav::core::XBaseService<qav::entity::jxc::XPettyCashEntity>
{
public:
    ~XPettyCashService() override;
    static XPettyCashService& GetService();

    // Key "aci": the cost-application items it paid ("petty_cash_id"), by descending number, loaded further
    // with the map without "pc".
    void QueryParam(const QList<qav::entity::jxc::XPettyCashEntity*>& entities, const QMap<QString, QVariant>& params) override;

private:
    XPettyCashService();
};

} // namespace qav::service::jxc
