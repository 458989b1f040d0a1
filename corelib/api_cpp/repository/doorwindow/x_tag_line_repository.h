// The repository singleton of the line dimension tags (table tb_tag_line).
#pragma once
#include "api_cpp/entity/doorwindow/x_tag_line_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_tag_line_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XTagLineEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XTagLineEntity; no hand-written queries.
class QAV_CORE_API XTagLineRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XTagLineEntity>
{
public:
    ~XTagLineRepository() override;
    static XTagLineRepository& GetRepository();

private:
    XTagLineRepository();
};

} // namespace qav::repository::doorwindow
