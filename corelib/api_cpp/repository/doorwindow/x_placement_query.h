// The statements that the repositories of placed materials share, table by table.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QStringList>

namespace qav::core {
class XInfo;
class XObjectRepository;
} // namespace qav::core

namespace qav::repository::doorwindow {

// Switches the placements of one table from one material type to another within an enterprise;
// the line, sheet, piece and liquid repositories differ only in their table and in whether the
// cloud service is told the entity name.
class QAV_CORE_API XPlacementQuery
{
public:
    // The four placement tables: profiles, sheets, counted pieces, liquids.
    static const QStringList& GetTables();
    // One SELECT per placement table, `select` with "%1" standing for the table, joined by UNION ALL.
    static QString UnionAll(const QString& select);

    // One update of `table`: "material_type_id" becomes `newTypeId` where it is `oldTypeId` and the
    // row's window type belongs to the enterprise. False, reported through the repository's
    // SendErrorInfo and `info`, when the statement failed (then no row changed).
    static bool ReplaceMaterialType(qav::core::XObjectRepository& repository, const QString& table,
                                    const QString& entityName, const QString& enterpriseId,
                                    const QString& oldTypeId, const QString& newTypeId, qav::core::XInfo& info);
};

} // namespace qav::repository::doorwindow
