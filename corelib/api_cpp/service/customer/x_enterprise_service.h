// Service of the enterprises.
#pragma once
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_enterprise_service.cpp.
extern template class qav::core::XBaseService<qav::entity::customer::XEnterpriseEntity>;

namespace qav::service::customer {

// Process-wide service of XEnterpriseEntity and the bulk load of everything an enterprise owns.
class QAV_CORE_API XEnterpriseService : public qav::core::XBaseService<qav::entity::customer::XEnterpriseEntity>
{
public:
    ~XEnterpriseService() override;
    static XEnterpriseService& GetService();

    // For each key of the enterprise key table present in `params`, in table order, the rows of the
    // enterprises (by `enterprise_id`, one statement for all of them) replace the enterprise's list,
    // oldest first; the document keys "ac", "is", "os", "jxcO", "jxcRe" keep only rows created from
    // January 1st of their year key's value ("acYear" ..., raised to 1970). Marked keys first load
    // their rows' own relations with the same map. A failed read keeps the enterprise's list for
    // that key. Progress "加载企业数据" goes 10, 20 ... 90, 100 under one id whatever the keys; every
    // enterprise ends loaded (state 2). Nothing happens for an empty list or map.
    void QueryParam(const QList<qav::entity::customer::XEnterpriseEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XEnterpriseService();
};

} // namespace qav::service::customer
