// Writing a purchase-sale-inventory document together with its lines.
#pragma once
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/repository/x_remote_batch.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_journal.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_h/service/x_base_service_decl.h"
#include <functional>

namespace qav::entity::jxc {

// One routine for every document with lines: the row and its lines are written in one
// transaction (joining an open one), the first failure ends the save with the database's message
// and the transaction rolls back (entity states are restored by the journal). In network mode the
// same writes go to the service as one batch, run whole or not at all. A document that the save
// deleted takes its line rows with it, whether the lines are loaded or not.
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
        return Run(info, [&](qav::core::XInfo& writeInfo) {
            return Write(service, document, lineService, lines, lineColumn, writeInfo, removeMore);
        });
    }

    // Runs `write` as one unit: a transaction locally, one batch in network mode.
    static bool Run(qav::core::XInfo& info, const std::function<bool(qav::core::XInfo&)>& write)
    {
        qav::core::XTransactionGuard guard;
        if (qav::core::XObjectRepository::NETWORK_OR_DATA_SOURCE) {
            qav::core::XRemoteBatch::Begin();
            const bool ok = write(info);
            return qav::core::XRemoteBatch::End(ok, info) ? Done(info) : Fail(info);
        }
        if (!write(info))
            return Fail(info);
        return Finish(guard, info);
    }

    template <typename D, typename L>
    static bool Write(qav::core::XBaseService<D>& service, D* document, qav::core::XBaseService<L>& lineService,
                      const QList<L*>& lines, const QString& lineColumn, qav::core::XInfo& info,
                      const std::function<bool(qav::core::XInfo&)>& removeMore)
    {
        qav::core::XRemoteBatch::Remember(document);
        for (L* line : lines)
            qav::core::XRemoteBatch::Remember(line);
        if (!service.Save(document, false, info))
            return false;
        if (document->GetEntityState() == 4) {
            if (removeMore && !removeMore(info))
                return false;
            qav::core::XQueryObject query;
            query.AppendParam(qav::core::XQueryParam(lineColumn, qav::core::XQPO_EQUAL, document->GetId(), true));
            if (!lineService.Remove(query, false, info))
                return false;
            for (L* line : lines)
                MarkDeleted(line);
            return true;
        }
        for (L* line : lines) {
            if (line && !line->Save(info))
                return false;
        }
        return true;
    }

    // Marks an entity deleted in memory; a rollback of the open transaction puts its state back.
    static void MarkDeleted(qav::core::XBaseEntity* entity)
    {
        if (!entity || entity->GetEntityState() == 4)
            return;
        qav::core::XRemoteBatch::Remember(entity);
        qav::core::XTransactionJournal::Record(entity, entity->GetEntityState());
        entity->SetEntityState(4);
    }

    // Commits the guard's transaction (when one was opened) and reports the outcome in `info`.
    static bool Finish(qav::core::XTransactionGuard& guard, qav::core::XInfo& info)
    {
        if (guard.GetIsActive() && !guard.Commit()) {
            info.Append(QStringLiteral("事务提交失败"));
            qav::core::XTransactionOutcome::AppendLastError(info);
            return false;
        }
        info.SetIsFunResult(true);
        return true;
    }

    static bool Done(qav::core::XInfo& info)
    {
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
