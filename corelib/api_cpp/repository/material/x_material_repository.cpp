// The repository singleton of the materials (table tb_material).
#include "api_cpp/repository/material/x_material_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_page.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_hand_query.h"
#include <functional>

// Adds two hand-written reads to the generic repository of the materials: a count per brand and
// one page of ids. Each has a short form that passes a local XInfo to the full form and drops it,
// so only callers of the full form learn of a failure. Paging vets the conditions first, then
// reads the ids, then lets the generic FindNum supply the page's total.
X_REGISTER_ENTITY(qav::entity::material::XMaterialEntity)

namespace qav::repository::material {

XMaterialRepository::XMaterialRepository() = default;
XMaterialRepository::~XMaterialRepository() = default;

// The instance is built on the first call, and C++ guarantees a single construction even when
// threads race for it.
XMaterialRepository& XMaterialRepository::GetRepository()
{
    static XMaterialRepository repository;
    return repository;
}

QMap<QString, int> XMaterialRepository::GetNumByBrand(const QList<QVariant>& brandIds)
{
    qav::core::XInfo info;
    return GetNumByBrand(brandIds, info);
}

QMap<QString, int> XMaterialRepository::GetNumByBrand(const QList<QVariant>& brandIds, qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    QMap<QString, int> counts;
    qav::core::XHandQuery query(QStringLiteral("GetNumByBrand"),
                                QStringLiteral("SELECT m.brand_id, COUNT(*) FROM tb_material AS m WHERE m.brand_id IN(")
                                    + qav::core::XBeanTool::GetIn(brandIds) + QStringLiteral(") GROUP BY m.brand_id"));
    query.ReadForKeys(brandIds, *this, info);
    const QList<int> numbers = qav::core::XHandQuery::CountsByKey(query.GetRows(), brandIds);
    // Ids and numbers are paired by position, so CountsByKey has to give one number per id in the
    // order of brandIds. A repeated id writes the same key again, leaving the map smaller than the
    // list.
    for (int i = 0; i < brandIds.size(); ++i)
        counts.insert(brandIds.at(i).toString(), numbers.at(i));
    return counts;
}

QList<QVariant> XMaterialRepository::Paging(qav::core::XQueryObject& query, qav::core::XPage& page)
{
    qav::core::XInfo info;
    return Paging(query, page, info);
}

QList<QVariant> XMaterialRepository::Paging(qav::core::XQueryObject& query, qav::core::XPage& page,
                                            qav::core::XInfo& info)
{
    using qav::core::XQueryParam;
    info.SetIsFunResult(true);
    // Conditions apply to the material's own columns only: a name of another table, or no column
    // at all, is refused before any statement.
    const QVector<QString>& columns = GetMappingPropertiesVector();
    // Held in a std::function because the check calls itself: a parameter with members is a group,
    // and its members are tested down to the plain conditions. "entity.type_id" is looked up as
    // "type_id".
    std::function<bool(const XQueryParam&)> ownColumns = [&](const XQueryParam& param) {
        if (param.GetParam().isEmpty()) {
            QString name = param.GetName();
            if (name.startsWith(QLatin1String("entity.")))
                name = name.mid(7);
            if (!columns.contains(name)) {
                ReportError(QStringLiteral("Paging: \"%1\" is not a column of %2").arg(param.GetName(), GetTableName()),
                            &info);
                return false;
            }
            return true;
        }
        for (const XQueryParam& member : param.GetParam()) {
            if (!ownColumns(member))
                return false;
        }
        return true;
    };
    // A refusal here returns before SetTotalCount, so the page keeps its earlier total.
    for (const XQueryParam& param : query.GetParam()) {
        if (!ownColumns(param))
            return {};
    }
    if (!CheckQuery(query, &info))
        return {};
    // Only materials whose type exists are listed; the conditions name the material's columns,
    // which the sub-select on the types cannot shadow.
    QString sql = QStringLiteral("SELECT entity.id FROM tb_material AS entity "
                                 "WHERE entity.type_id IN (SELECT tbmt.id FROM tb_material_type AS tbmt) ");
    // The first six characters, the length of "WHERE ", are cut off because the statement already
    // has its WHERE. The brackets keep an OR inside the type filter: "WHERE a OR b" becomes "AND
    // (a OR b)"; without them, b alone would admit a row.
    const QString where = GetWhereSql(query, false);
    if (!where.isEmpty())
        sql += QStringLiteral("AND (") + where.mid(6).trimmed() + QStringLiteral(") ");
    // The offset comes before the row count: a first result of 20 with 10 per page gives "LIMIT
    // 20,10", the 21st to 30th rows.
    sql += QStringLiteral("ORDER BY entity.createtime DESC LIMIT %1,%2")
               .arg(page.GetFirstResultNum())
               .arg(page.GetNumPerPage());
    qav::core::XHandQuery read(QStringLiteral("Paging"), sql);
    QList<QVariant> ids;
    if (read.Read(*this, info))
        ids = read.GetColumn(0);
    // The count reports into its own XInfo and is merged only on failure, so a successful count
    // cannot hide a failed read. The ids already read are still returned when the count fails.
    qav::core::XInfo countInfo;
    page.SetTotalCount(FindNum(query, QStringLiteral("id"), countInfo));
    if (!countInfo.GetIsFunResult()) {
        info.SetError();
        info.SetIsFunResult(false);
        info.Append(countInfo.GetInfo());
    }
    return ids;
}

} // namespace qav::repository::material

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::material::XMaterialEntity>;
