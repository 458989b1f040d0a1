// Stock of the semi-finished goods made for a process drawing.
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_log.h"

namespace qav::entity::produce {

// Totals the stock movements of one semi-finished good from the entries the drawing holds. An
// entry counts once its own document is loaded and confirmed; the outgoing total asks that first
// and then the same of each outgoing line's document, so goods are never counted out of an entry
// that was not counted in. The lists must be loaded beforehand, as an empty one gives 0.
int XProcessDrawEntity::GetInStorageAmoundBySemiFinished(const QString& semiFinishedId) const
{
    int sum = 0;
    for (const qav::entity::jxc::XInStorageItemEntity* item : inStorageItems_) {
        if (item->GetSemiFinishedId() != semiFinishedId)
            continue;
        const auto* document = item->GetInStorageEntity();
        if (!document) {
            X_LOG_INFO << QStringLiteral("在加工图纸获取半成品入库数量时，未加载入库表实体。");
            X_LOG_INFO << QStringLiteral("加工图纸：") + GetId() + QStringLiteral("，入库明细：") + item->GetId();
            continue;
        }
        // Truncation happens at each step: two amounts of 1.5 give 1, then int(2.5) = 2, not 3.
        if (document->GetIsConfirm())
            sum = int(sum + item->GetAmound());
    }
    return sum;
}

int XProcessDrawEntity::GetOutStorageAmoundBySemiFinished(const QString& semiFinishedId) const
{
    int sum = 0;
    for (const qav::entity::jxc::XInStorageItemEntity* item : inStorageItems_) {
        // An entry without its document is passed over silently here; the incoming total logs that
        // case.
        if (item->GetSemiFinishedId() != semiFinishedId || !item->GetInStorageEntity() ||
            !item->GetInStorageEntity()->GetIsConfirm())
            continue;
        for (const qav::entity::jxc::XOutStorageItemEntity* out : item->GetOutStorageItemList()) {
            const auto* document = out->GetOutStorageEntity();
            if (!document) {
                X_LOG_INFO << QStringLiteral("在加工图纸获取半成品出库数量时，未加载出库表实体。");
                X_LOG_INFO << QStringLiteral("加工图纸：") + GetId() + QStringLiteral("，入库明细：") + item->GetId() +
                                  QStringLiteral("，出库明细：") + out->GetId();
                // Skips just this line; the entry's other outgoing lines still count.
                continue;
            }
            if (document->GetIsConfirm())
                sum = int(sum + out->GetAmound());
        }
    }
    return sum;
}

} // namespace qav::entity::produce
