// Repository of the recently used commands.
#pragma once
#include "api_cpp/entity/ui/x_lately_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_lately_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::ui::XLatelyEntity>;

namespace qav::repository::ui {

// Process-wide repository of XLatelyEntity; the generic members serve it.
class QAV_CORE_API XLatelyRepository : public qav::core::XBaseRepository<qav::entity::ui::XLatelyEntity>
{
public:
    ~XLatelyRepository() override;
    static XLatelyRepository& GetRepository();

private:
    XLatelyRepository();
};

} // namespace qav::repository::ui
