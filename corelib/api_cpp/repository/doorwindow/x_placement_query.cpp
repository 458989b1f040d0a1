// The statements that the repositories of placed materials share, table by table.
#include "api_cpp/repository/doorwindow/x_placement_query.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_hand_query.h"

namespace qav::repository::doorwindow {

// The order of the names is the order of the SELECTs that UnionAll builds, and the list is created
// once, on the first call.
const QStringList& XPlacementQuery::GetTables()
{
    static const QStringList tables{QStringLiteral("tb_line_material"), QStringLiteral("tb_slab_material"),
                                    QStringLiteral("tb_parts_material"), QStringLiteral("tb_glue_material")};
    return tables;
}

QString XPlacementQuery::UnionAll(const QString& select)
{
    QStringList parts;
    // Each pass fills "%1" in a fresh copy of `select`. The text must end in a blank: "... ) "
    // joins to "... ) UNION ALL SELECT ...", while without it the bracket or word would run into
    // UNION.
    for (const QString& table : GetTables())
        parts << select.arg(table);
    return parts.join(QStringLiteral("UNION ALL "));
}

bool XPlacementQuery::ReplaceMaterialType(qav::core::XObjectRepository& repository, const QString& table,
                                          const QString& entityName, const QString& enterpriseId,
                                          const QString& oldTypeId, const QString& newTypeId, qav::core::XInfo& info)
{
    using qav::core::XHandQuery;
    info.SetIsFunResult(true);
    // The four values go into one arg() call, which substitutes them in a single pass; with
    // chained calls, a "%2" inside an id would be taken for a placeholder.
    XHandQuery update(QStringLiteral("ReplaceMaterialType"),
                      QStringLiteral("Update %1 SET material_type_id=%2 WHERE window_type_id IN( SELECT id FROM "
                                     "tb_window_type WHERE enterprise_id=%3 ) AND material_type_id=%4 ")
                          .arg(table, XHandQuery::Quote(newTypeId), XHandQuery::Quote(enterpriseId),
                               XHandQuery::Quote(oldTypeId)));
    return update.Update(repository, info, nullptr, entityName);
}

} // namespace qav::repository::doorwindow
