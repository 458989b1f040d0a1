// The service singleton of the production batches.
#pragma once
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::produce {

// The generic service of XBatchEntity over XBatchRepository.
class QAV_CORE_API XBatchService : public qav::core::XBaseService<qav::entity::produce::XBatchEntity>
{
public:
    ~XBatchService() override;
    static XBatchService& GetService();

private:
    XBatchService();
};

} // namespace qav::service::produce
