// The service singleton of the sub window types.
#include "api_cpp/service/doorwindow/x_sub_window_type_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_sub_window_type_repository.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include <QSet>

namespace qav::service::doorwindow {

// Hands the generic base the repository that its finders and writes run on; GetSubWindowTypeIdList
// calls the same repository directly.
XSubWindowTypeService::XSubWindowTypeService() : XBaseService(qav::repository::doorwindow::XSubWindowTypeRepository::GetRepository()) {}
XSubWindowTypeService::~XSubWindowTypeService() = default;

XSubWindowTypeService& XSubWindowTypeService::GetService()
{
    // Built on the first call; C++ guarantees that concurrent first calls still construct one
    // instance.
    static XSubWindowTypeService service;
    return service;
}

// Breadth-first walk over rows held in memory, with no database read. With rows A->B and B->C,
// asking to nest A in C walks A, B, C and is refused. Asking to nest C in A ends at C and is
// allowed.
qav::core::XInfo XSubWindowTypeService::GetIsAdd(
    const QList<qav::entity::doorwindow::XSubWindowTypeEntity*>& subWindowTypes, const QString& windowTypeId,
    const QString& subWindowTypeId)
{
    // Walk down from the window type to nest; every window type is visited once, so a cycle already
    // stored among the rows cannot keep the walk going.
    QSet<QString> visited;
    QStringList pending{subWindowTypeId};
    bool cycle = false;
    while (!pending.isEmpty() && !cycle) {
        const QString current = pending.takeFirst();
        // Tested before the row scan, so nesting a window type in itself is refused on the first
        // round.
        if (current == windowTypeId) {
            cycle = true;
            break;
        }
        if (visited.contains(current))
            continue;
        visited.insert(current);
        for (const auto* row : subWindowTypes) {
            if (row && row->GetWindowTypeId() == current)
                pending.append(row->GetSubWindowTypeId());
        }
    }
    qav::core::XInfo info;
    if (cycle) {
        info.SetError();
        info.SetIsFunResult(false);
        info.Append(QStringLiteral("子模型包含当前模型，会形成循环引用，不可以添加！"));
    } else {
        info.SetIsFunResult(true);
    }
    return info;
}

QList<qav::entity::doorwindow::XSubWindowTypeEntity*> XSubWindowTypeService::GetAllByEnterpriseId(const QString& enterpriseId)
{
    qav::core::XInfo info;
    // The outcome in this local info is discarded, so here an empty list does not tell a failed
    // read from no rows.
    return GetAllByEnterpriseId(enterpriseId, info);
}

QList<qav::entity::doorwindow::XSubWindowTypeEntity*> XSubWindowTypeService::GetAllByEnterpriseId(const QString& enterpriseId,
                                                                                                qav::core::XInfo& info)
{
    // Set first because the flag is tested after FindProperty to tell a failure.
    info.SetIsFunResult(true);
    qav::core::XQueryObject owners;
    owners.AppendParam(qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, enterpriseId, true));
    const QList<QVariant> ids = XWindowTypeService::GetService().FindProperty(owners, QStringLiteral("id"), info);
    // No window types means no rows, so the second query is not run with an empty id list.
    if (!info.GetIsFunResult() || ids.isEmpty())
        return {};
    qav::core::XQueryObject query = qav::core::XRelationLoader::WhereIn(QStringLiteral("window_type_id"), ids);
    qav::core::XResult<qav::entity::doorwindow::XSubWindowTypeEntity> result;
    GetAll(query, result);
    if (!result.isResult) {
        info = result.info;
        // Set after the copy, so the caller sees a failure whatever flag the copied info carried.
        info.SetIsFunResult(false);
        return {};
    }
    QList<qav::entity::doorwindow::XSubWindowTypeEntity*> rows;
    // The swap empties the result's list, leaving the returned list as the one that holds the
    // entities.
    rows.swap(result.list);
    return rows;
}

QList<QVariant> XSubWindowTypeService::GetSubWindowTypeIdList(const QList<QVariant>& ids)
{
    QList<QVariant> all = ids;
    // The call extends the list behind the given ids, and mid() then cuts those off: [A] grown to
    // [A, B, C] yields [B, C].
    qav::repository::doorwindow::XSubWindowTypeRepository::GetRepository().RecursionGetSubWindowTypeId(all);
    return all.mid(ids.size());
}

QMap<QVariant, QList<QVariant>> XSubWindowTypeService::GetSubIdByParent(const QList<QVariant>& ids)
{
    QMap<QVariant, QList<QVariant>> map;
    // One walk per id. With the row A->B, the ids [A, B] give A -> [B] and B -> [].
    for (const QVariant& id : ids)
        map.insert(id, GetSubWindowTypeIdList({id}));
    return map;
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XSubWindowTypeEntity>;
