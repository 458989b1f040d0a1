// Service of the enterprises.
#pragma once
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <functional>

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
    // enterprise keeps its state (XRelationLoader::XKeptStates). Nothing happens for an empty list or map.
    void QueryParam(const QList<qav::entity::customer::XEnterpriseEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

    // QueryParam of every key of `groups`, each group loaded on a thread of its own side by side
    // (the first on the calling thread), with their large relations read in parts (see
    // XRelationLoader::XParallelReads, whose conditions hold here too: where other threads would
    // not see what the calling thread sees, the groups load one after the other on it). The groups
    // must fill different lists of the enterprise, and every key they name must read plain records.
    // Progress and the loaded state as QueryParam gives them for all the keys at once (the steps
    // follow when every group has ended).
    void QueryParamSideBySide(const QList<qav::entity::customer::XEnterpriseEntity*>& entities,
                              const QList<QMap<QString, QVariant>>& groups);

private:
    XEnterpriseService();
    // The keys' loads of QueryParam in table order, `progress` (if set) given each key's step after
    // its rows, loaded or not.
    static void LoadKeys(const QList<qav::entity::customer::XEnterpriseEntity*>& entities,
                         const QMap<QString, QVariant>& params, const std::function<void(int)>& progress);
};

} // namespace qav::service::customer
