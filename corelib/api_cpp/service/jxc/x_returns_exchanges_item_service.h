// Service of the returns-and-exchanges lines.
#pragma once
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_returns_exchanges_item_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XReturnsExchangesItemEntity>;

namespace qav::service::jxc {

// Process-wide service of XReturnsExchangesItemEntity: its generic finders and writes, and the
// relations of its lines.
class QAV_CORE_API XReturnsExchangesItemService : public qav::core::XBaseService<qav::entity::jxc::XReturnsExchangesItemEntity>
{
public:
    ~XReturnsExchangesItemService() override;
    static XReturnsExchangesItemService& GetService();

    // "re": each line gets its own copy of its document; "isi": each line gets its own copy of its
    // stock batch, the batches loaded with the map less "rei" (their own returns lines are not
    // read back through this way). Every line keeps its state (XRelationLoader::XKeptStates).
    void QueryParam(const QList<qav::entity::jxc::XReturnsExchangesItemEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XReturnsExchangesItemService();
};

} // namespace qav::service::jxc
