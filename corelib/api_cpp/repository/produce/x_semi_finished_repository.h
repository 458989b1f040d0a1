// The repository singleton of the semi-finished goods (table tb_semi_finished).
#pragma once
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::produce {

// Generic SQL of XSemiFinishedEntity; no hand-written queries.
class QAV_CORE_API XSemiFinishedRepository : public qav::core::XBaseRepository<qav::entity::produce::XSemiFinishedEntity>
{
public:
    ~XSemiFinishedRepository() override;
    static XSemiFinishedRepository& GetRepository();

private:
    XSemiFinishedRepository();
};

} // namespace qav::repository::produce
