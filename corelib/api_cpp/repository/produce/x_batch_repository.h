// The repository singleton of the production batches (table tb_batch).
#pragma once
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_batch_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XBatchEntity>;

namespace qav::repository::produce {

// Generic SQL of XBatchEntity; no hand-written queries.
class QAV_CORE_API XBatchRepository : public qav::core::XBaseRepository<qav::entity::produce::XBatchEntity>
{
public:
    ~XBatchRepository() override;
    static XBatchRepository& GetRepository();

private:
    XBatchRepository();
};

} // namespace qav::repository::produce
