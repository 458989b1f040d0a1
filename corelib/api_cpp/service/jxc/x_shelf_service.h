// Service of the records of XShelfEntity.
#pragma once
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_shelf_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XShelfEntity>;

namespace qav::service::jxc {

// Process-wide service of XShelfEntity; so far its generic finders and writes.
class QAV_CORE_API XShelfService : public qav::core::XBaseService<qav::entity::jxc::XShelfEntity>
{
public:
    ~XShelfService() override;
    static XShelfService& GetService();

    // Relation named in `params`: "sStorage" loads each shelf's warehouse; every shelf is then set loaded.
    void QueryParam(const QList<qav::entity::jxc::XShelfEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XShelfService();
};

} // namespace qav::service::jxc
