// States of the entities saved inside the calling thread's open transaction.
#pragma once
#include "api_cpp/other/x_core_api.h"

namespace qav::core {

class XBaseEntity;

// A save inside a transaction sets the entity's new state at once; when the transaction is rolled
// back the journal puts the old states back, so no entity claims to be stored when it is not.
// Entities deleted in the meantime are skipped (they are held through QPointer).
class QAV_CORE_API XTransactionJournal
{
public:
    static void Begin();
    // Remembers the state an entity had before a successful statement; ignored outside a transaction.
    static void Record(XBaseEntity* entity, int oldState);
    // Ends the transaction: a commit forgets the old states, a rollback restores them.
    static void End(bool committed);
    static bool GetIsActive();
};

} // namespace qav::core
