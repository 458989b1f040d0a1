// Writes of one document gathered into one batch for the cloud service.
#include "api_cpp/repository/x_remote_batch.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/repository/x_remote_sql.h"
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QPointer>

namespace qav::core {

namespace {

struct XBatchState
{
    int depth = 0;
    bool failed = false;
    QString statements;
    QList<std::function<void()>> callbacks;
    QList<std::function<bool(XInfo&)>> checks;
    QList<QPair<QPointer<XBaseEntity>, XEntityState>> remembered;
};

XBatchState& State()
{
    thread_local XBatchState state;
    return state;
}

} // namespace

bool XRemoteBatch::GetIsOpen() { return State().depth > 0; }

void XRemoteBatch::Begin() { ++State().depth; }

void XRemoteBatch::Append(const QString& statements) { State().statements += statements; }

void XRemoteBatch::AppendOnSuccess(std::function<void()> callback) { State().callbacks.append(std::move(callback)); }

void XRemoteBatch::AppendCheck(std::function<bool(XInfo&)> check) { State().checks.append(std::move(check)); }

void XRemoteBatch::Remember(XBaseEntity* entity)
{
    XBatchState& state = State();
    if (!entity || state.depth == 0)
        return;
    for (const auto& entry : qAsConst(state.remembered)) {
        if (entry.first == entity)
            return;
    }
    state.remembered.append({QPointer<XBaseEntity>(entity), entity->GetEntityState()});
}

bool XRemoteBatch::End(bool ok, XInfo& info)
{
    XBatchState& state = State();
    if (state.depth == 0)
        return ok;
    if (!ok)
        state.failed = true;
    if (--state.depth > 0)
        return ok;
    XBatchState done = std::move(state);
    state = XBatchState();
    bool posted = !done.failed;
    if (posted && !done.statements.isEmpty()) {
        QJsonObject reply;
        posted = XRemoteSql::Post(XRemoteSql::UPDATE_PATH, done.statements, QString(), reply, info);
    }
    if (posted) {
        for (const auto& callback : qAsConst(done.callbacks))
            callback();
        bool checked = true;
        for (const auto& check : qAsConst(done.checks))
            checked = check(info) && checked;
        info.SetIsFunResult(checked);
        return checked;
    }
    for (const auto& entry : qAsConst(done.remembered)) {
        if (entry.first)
            entry.first->SetEntityState(entry.second);
    }
    info.SetIsFunResult(false);
    return false;
}

} // namespace qav::core
