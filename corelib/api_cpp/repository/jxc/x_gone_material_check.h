// The refusal of a stock movement line written on goods whose material is gone.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QString>

namespace qav::core {
class XBaseEntity;
class XInfo;
} // namespace qav::core

namespace qav::repository::jxc {

// A stock batch and an order line stay stored when their material is deleted, but nothing more is
// written on them: an issue, return or exchange line drawn from such a batch, or issued for such an
// order line, is refused as a line naming the gone material itself is (the order and receipt
// lines' link), in the same words. Deleting such a line stays possible. The material a batch holds
// is its own (other goods) or its cost-application line's (goods bought through a cost
// application); a material is gone when its stored row is.
class QAV_CORE_API XGoneMaterialCheck
{
public:
    // Whether `line` may be written: a delete or an unchanged line always; an insert or update
    // when neither the batch `batchId` nor the order line `orderLineId` (an empty id or the null
    // marker: none) holds a material that is gone. Otherwise false with the refusal in `info`
    // (the line named as the open XShownNames scope shows it, the material as gone link); false
    // too, with the error, when the read failed. One read, inside the save's transaction.
    static bool AcceptsWrite(const qav::core::XBaseEntity& line, const QString& batchId, const QString& orderLineId,
                             qav::core::XInfo& info);
};

} // namespace qav::repository::jxc
