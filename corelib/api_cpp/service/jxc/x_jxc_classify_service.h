// Service of the classification nodes (storehouse, customer and department trees).
#pragma once
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_jxc_classify_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XJxcClassifyEntity>;

namespace qav::service::jxc {

// Process-wide service of XJxcClassifyEntity; so far its generic finders and writes.
class QAV_CORE_API XJxcClassifyService : public qav::core::XBaseService<qav::entity::jxc::XJxcClassifyEntity>
{
public:
    ~XJxcClassifyService() override;
    static XJxcClassifyService& GetService();

    // The enterprise's nodes of one tree kind as trees (roots, owned by the caller), marked
    // loaded; type 0 files the storehouses and type 1 the customers under their nodes, each member
    // holding a copy of its node's columns. Nodes whose parent is missing are left out.
    QList<qav::core::XTreeItemBaseEntity*> GetAllEntity(const QString& enterpriseId, qav::core::XJCT_Type type);

private:
    XJxcClassifyService();
};

} // namespace qav::service::jxc
