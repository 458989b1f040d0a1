// Stock taken in and issued of a semi-finished good.
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"

namespace qav::entity::produce {

namespace {
// Adds up amounts over a list of in-storage items, counting an item only when it has an in-storage
// entity and that entity is confirmed. Neither total looks at the good's own fields, so the caller
// must pass only the items that belong to it.
bool IsConfirmed(const qav::entity::jxc::XInStorageItemEntity* item)
{
    return item && item->GetInStorageEntity() && item->GetInStorageEntity()->GetIsConfirm();
}
} // namespace

int XSemiFinishedEntity::GetInStorageAmound(const QList<qav::entity::jxc::XInStorageItemEntity*>& items) const
{
    // Amounts of 1.5 and 1.5 would give 1 and then 2, not 3.
    int total = 0;
    for (const auto* item : items) {
        if (IsConfirmed(item))
            total = int(total + item->GetAmound());
    }
    return total;
}

int XSemiFinishedEntity::GetOutStorageAmound(const QList<qav::entity::jxc::XInStorageItemEntity*>& items) const
{
    int total = 0;
    for (const auto* item : items) {
        // Issues from an unconfirmed receipt are skipped even when they are confirmed themselves.
        if (!IsConfirmed(item))
            continue;
        for (const auto* out : item->GetOutStorageItemList()) {
            if (out && out->GetOutStorageEntity() && out->GetOutStorageEntity()->GetIsConfirm())
                total = int(total + out->GetAmound());
        }
    }
    return total;
}

} // namespace qav::entity::produce
