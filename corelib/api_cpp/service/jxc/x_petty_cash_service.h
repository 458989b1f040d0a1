// Service of the petty-cash records.
#pragma once
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XPettyCashEntity; so far its generic finders and writes.
class QAV_CORE_API XPettyCashService : public qav::core::XBaseService<qav::entity::jxc::XPettyCashEntity>
{
public:
    ~XPettyCashService() override;
    static XPettyCashService& GetService();

private:
    XPettyCashService();
};

} // namespace qav::service::jxc
