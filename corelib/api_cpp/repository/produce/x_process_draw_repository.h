// The repository singleton of the process drawings (table tb_process_draw).
#pragma once
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::produce {

// Generic SQL of XProcessDrawEntity; no hand-written queries.
class QAV_CORE_API XProcessDrawRepository : public qav::core::XBaseRepository<qav::entity::produce::XProcessDrawEntity>
{
public:
    ~XProcessDrawRepository() override;
    static XProcessDrawRepository& GetRepository();

private:
    XProcessDrawRepository();
};

} // namespace qav::repository::produce
