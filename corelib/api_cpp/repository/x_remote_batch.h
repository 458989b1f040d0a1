// Writes of one document gathered into one batch for the cloud service.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QString>
#include <functional>

namespace qav::core {

class XBaseEntity;

// In network mode there is no client-side transaction; a document and its lines are made atomic
// by sending all their statements as one batch, which the service runs whole or not at all.
// While a batch is open on the calling thread, repository writes append their statements here
// instead of posting them; the outermost End posts the batch once. Entity states change only when
// the service accepted the batch: the repositories' state changes wait in success callbacks, and
// states changed earlier by the callers (remembered here) are put back when the batch fails.
// Batches nest by joining, like transactions; only the outermost End posts.
class QAV_CORE_API XRemoteBatch
{
public:
    static bool GetIsOpen();
    static void Begin();
    // Framed statements (XRemoteSql::FrameStatement), each followed by XRemoteSql::SEPARATOR.
    static void Append(const QString& statements);
    // Runs after the service accepted the whole batch.
    static void AppendOnSuccess(std::function<void()> callback);
    // Runs after the success callbacks of an accepted batch: a check that fails (its message in
    // the `XInfo`) makes the batch's outcome a failure. What the service wrote stays written.
    static void AppendCheck(std::function<bool(XInfo&)> check);
    // Remembers the entity's state (first call per entity) to put it back if the batch fails.
    static void Remember(XBaseEntity* entity);
    // Ends one level; `ok` false fails the whole batch. The outermost level posts the statements
    // and returns the service's outcome (its message in `info`); inner levels return `ok`.
    static bool End(bool ok, XInfo& info);
};

} // namespace qav::core
