// The repository singleton of the sub window types (table tb_sub_window_type).
#pragma once
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

namespace qav::core {
class XInfo;
}

// Compiled once, in x_sub_window_type_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XSubWindowTypeEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XSubWindowTypeEntity and the read of nested window types.
class QAV_CORE_API XSubWindowTypeRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XSubWindowTypeEntity>
{
public:
    ~XSubWindowTypeRepository() override;
    static XSubWindowTypeRepository& GetRepository();

    // Appends to `ids` the window types nested in them as sub window types, level by level, one
    // statement per level: each level lists a nested id once per row that names it. Every id is
    // expanded once, so stored rows that form a cycle end instead of recursing without end.
    // A failed level stops there (what the levels above found stays); the form with `info` tells it.
    void RecursionGetSubWindowTypeId(QList<QVariant>& ids);
    bool RecursionGetSubWindowTypeId(QList<QVariant>& ids, qav::core::XInfo& info);

private:
    XSubWindowTypeRepository();
};

} // namespace qav::repository::doorwindow
