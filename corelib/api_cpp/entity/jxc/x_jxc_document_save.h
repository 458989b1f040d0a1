// Writing a purchase-sale-inventory document together with its lines.
#pragma once
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_journal.h"
#include "api_h/service/x_base_service.h"
#include <functional>

namespace qav::entity::jxc {

// One routine for every document with lines: the row and its lines are written in one
// transaction (joining an open one), the first failure ends the save with the database's message
// and the transaction rolls back (entity states are restored by the journal). A document that the
// save deleted takes its line rows with it, whether the lines are loaded or not.
class XJxcDocumentSave
{
public:
    // `lineColumn` is the lines' column that names the document; `removeMore` (optional) removes
    // rows that hang below the lines (e.g. replies) before the lines go.
    template <typename D, typename L>
    static bool Save(qav::core::XBaseService<D>& service, D* document, qav::core::XBaseService<L>& lineService,
                     const QList<L*>& lines, const QString& lineColumn, qav::core::XInfo& info,
                     const std::function<bool(qav::core::XInfo&)>& removeMore = {})
    {
        qav::core::XTransactionGuard guard;
        if (!service.Save(document, false, info))
            return Fail(info);
        if (document->GetEntityState() == 4) {
            if (removeMore && !removeMore(info))
                return Fail(info);
            qav::core::XQueryObject query;
            query.AppendParam(qav::core::XQueryParam(lineColumn, qav::core::XQPO_EQUAL, document->GetId(), true));
            if (!lineService.Remove(query, false, info))
                return Fail(info);
            for (L* line : lines)
                MarkDeleted(line);
        } else {
            for (L* line : lines) {
                if (line && !line->Save(info))
                    return Fail(info);
            }
        }
        return Finish(guard, info);
    }

    // Marks an entity deleted in memory; a rollback of the open transaction puts its state back.
    static void MarkDeleted(qav::core::XBaseEntity* entity)
    {
        if (!entity || entity->GetEntityState() == 4)
            return;
        qav::core::XTransactionJournal::Record(entity, entity->GetEntityState());
        entity->SetEntityState(4);
    }

    // Commits the guard's transaction (when one was opened) and reports the outcome in `info`.
    static bool Finish(qav::core::XTransactionGuard& guard, qav::core::XInfo& info)
    {
        if (guard.GetIsActive() && !guard.Commit()) {
            info.Append(QStringLiteral("事务提交失败"));
            return Fail(info);
        }
        info.SetIsFunResult(true);
        return true;
    }

    static bool Fail(qav::core::XInfo& info)
    {
        info.SetIsFunResult(false);
        return false;
    }
};

} // namespace qav::entity::jxc
