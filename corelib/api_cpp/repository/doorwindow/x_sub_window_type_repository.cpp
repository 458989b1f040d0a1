// The repository singleton of the sub window types (table tb_sub_window_type).
#include "api_cpp/repository/doorwindow/x_sub_window_type_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_hand_query.h"
#include <QSet>

// Adds to the generic repository a breadth-first walk through nested window types, run as a loop
// with one SELECT per level instead of recursive calls. The caller's list is both the starting
// point and the collector of results.
X_REGISTER_ENTITY(qav::entity::doorwindow::XSubWindowTypeEntity)

namespace qav::repository::doorwindow {

XSubWindowTypeRepository::XSubWindowTypeRepository() = default;
XSubWindowTypeRepository::~XSubWindowTypeRepository() = default;

XSubWindowTypeRepository& XSubWindowTypeRepository::GetRepository()
{
    static XSubWindowTypeRepository repository;
    return repository;
}

void XSubWindowTypeRepository::RecursionGetSubWindowTypeId(QList<QVariant>& ids)
{
    qav::core::XInfo info;
    RecursionGetSubWindowTypeId(ids, info);
}

bool XSubWindowTypeRepository::RecursionGetSubWindowTypeId(QList<QVariant>& ids, qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    // Holds each id that has been queried or is waiting in `level`. Repeated starting ids stay in
    // `ids` but are queried once.
    QSet<QString> expanded;
    QList<QVariant> level;
    for (const QVariant& id : qAsConst(ids)) {
        if (!expanded.contains(id.toString())) {
            expanded.insert(id.toString());
            level.append(id);
        }
    }
    while (!level.isEmpty()) {
        qav::core::XHandQuery query(QStringLiteral("RecursionGetSubWindowTypeId"),
                                    QStringLiteral("SELECT sub_window_type_id FROM tb_sub_window_type "
                                                   "WHERE window_type_id IN(")
                                        + qav::core::XBeanTool::GetIn(level) + QLatin1Char(')'));
        if (!query.Read(*this, info))
            return false;
        // The old level can go, since its ids are already in the statement text; `level` now
        // collects the next one.
        level.clear();
        for (const QVariant& value : query.GetColumn(0)) {
            const QString id = value.toString();
            // Appended before the check, so repeats stay in the result. With rows A-B, A-C, B-C
            // and C-A, starting from A gives A, B, C, C, A after two statements; the second level
            // finds nothing new and the loop ends.
            ids.append(id);
            if (!expanded.contains(id)) {
                expanded.insert(id);
                level.append(id);
            }
        }
    }
    return true;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XSubWindowTypeEntity>;
