// Service of the customer order lines.
#pragma once
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_jxc_order_item_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XJxcOrderItemEntity>;

namespace qav::service::jxc {

// Process-wide service of XJxcOrderItemEntity; so far its generic finders and writes.
class QAV_CORE_API XJxcOrderItemService : public qav::core::XBaseService<qav::entity::jxc::XJxcOrderItemEntity>
{
public:
    ~XJxcOrderItemService() override;
    static XJxcOrderItemService& GetService();

    // Keys: "jo" the order, "joim" the material, "meu" the extend unit (each a copy). Nothing for
    // an empty map; otherwise every line ends in the loaded state.
    void QueryParam(const QList<qav::entity::jxc::XJxcOrderItemEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XJxcOrderItemService();
};

} // namespace qav::service::jxc
