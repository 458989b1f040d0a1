// Repository of the door/window brands.
#pragma once
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

namespace qav::core {
class XInfo;
}

// Compiled once, in x_door_window_brand_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XDoorWindowBrandEntity>;

namespace qav::repository::doorwindow {

// Process-wide repository of XDoorWindowBrandEntity; the generic members serve it.
class QAV_CORE_API XDoorWindowBrandRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XDoorWindowBrandEntity>
{
public:
    ~XDoorWindowBrandRepository() override;
    static XDoorWindowBrandRepository& GetRepository();

    // One series count per given brand id, in the given order (repeats included), 0 where the
    // brand has none; an empty list without a statement, its read of the series noted all the
    // same (see XHandQuery::ReadForKeys). A failed read gives one 0 per id; the form with `info`
    // also tells it.
    QList<int> GetSeriesCount(const QList<QVariant>& brandIds);
    QList<int> GetSeriesCount(const QList<QVariant>& brandIds, qav::core::XInfo& info);

private:
    XDoorWindowBrandRepository();
};

} // namespace qav::repository::doorwindow
