// Service of the recently used commands.
#include "api_cpp/service/ui/x_lately_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/ui/x_lately_repository.h"

namespace qav::service::ui {

using qav::entity::ui::XLatelyEntity;

// Both append methods put entries on the owning itemList_, nothing is stored until
// SaveEntityByItem walks that list from its end, and the destructor frees whatever was recorded.
XLatelyService::XLatelyService() : XBaseService(qav::repository::ui::XLatelyRepository::GetRepository()) {}

XLatelyService::~XLatelyService() { qDeleteAll(itemList_); }

XLatelyService& XLatelyService::GetService()
{
    static XLatelyService service;
    return service;
}

void XLatelyService::AppendEntityToItem(const QString& usersId, qav::core::XCommandType commandType,
                                        const QString& name, const QString& paramId)
{
    itemList_.append(new XLatelyEntity(usersId, commandType, name, paramId));
}

void XLatelyService::AppendEntityToItem(XLatelyEntity* entity)
{
    // A pointer listed twice would be deleted twice by the destructor.
    if (entity && !itemList_.contains(entity))
        itemList_.append(entity);
}

void XLatelyService::SaveEntityByItem(int n)
{
    const int count = itemList_.size();
    // Clamping n keeps the range valid: of 10 entries, n = 3 gives first = 7 and writes 9, 8 and
    // 7, n = 50 gives first = 0, and n = -1 gives first = 10, so the loop does not run.
    const int first = count - qBound(0, n, count);
    for (int i = count - 1; i >= first; --i) {
        XLatelyEntity* entity = itemList_.at(i);
        if (entity)
            Save(entity, false);
    }
}

} // namespace qav::service::ui

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::ui::XLatelyEntity>;
