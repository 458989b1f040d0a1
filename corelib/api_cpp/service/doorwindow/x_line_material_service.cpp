// Service of the profile bars placed in window types.
#include "api_cpp/service/doorwindow/x_line_material_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_line_material_repository.h"
#include "api_cpp/service/doorwindow/x_glue_material_service.h"
#include "api_cpp/service/doorwindow/x_parts_material_service.h"
#include "api_cpp/service/doorwindow/x_slab_material_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"

namespace qav::service::doorwindow {

// Serves the profile bars of window types and also gathers the materials of a window type across
// four tables. Type replacement and the type ids of a project are handed to the repository, the
// latter after the project's window types have been looked up. The by-type search instead builds
// one filter per table and runs it through the bar, slab, parts and glue services in turn, joining
// the results in a list of their common base type.
XLineMaterialService::XLineMaterialService() : XBaseService(qav::repository::doorwindow::XLineMaterialRepository::GetRepository()) {}
XLineMaterialService::~XLineMaterialService() = default;

XLineMaterialService& XLineMaterialService::GetService()
{
    static XLineMaterialService service;
    return service;
}

void XLineMaterialService::ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId)
{
    qav::repository::doorwindow::XLineMaterialRepository::GetRepository().ReplaceMaterialType(enterpriseId, oldTypeId, newTypeId);
}

// Unlike the form above, which returns nothing, this one passes back the repository's bool and
// lets it report through info. Use it where the caller has to react to a failure.
bool XLineMaterialService::ReplaceMaterialType(const QString& enterpriseId, const QString& oldTypeId, const QString& newTypeId,
                                  qav::core::XInfo& info)
{
    return qav::repository::doorwindow::XLineMaterialRepository::GetRepository().ReplaceMaterialType(enterpriseId, oldTypeId,
                                                                                             newTypeId, info);
}

namespace {
// "window_type_id" = the window type AND "material_type_id" IN the types (IS NULL for none: an
// empty IN list matches nothing).
qav::core::XQueryObject ByType(const QString& windowTypeId, const QList<QVariant>& materialTypeIds)
{
    // Both conditions must hold. For window type w and types a and b, the rows of w with type a or
    // b match. Rows of w without a type are found only by an empty list, since IN never matches
    // NULL in SQL.
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("window_type_id"), qav::core::XQPO_EQUAL, windowTypeId, true));
    if (materialTypeIds.isEmpty())
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("material_type_id"), qav::core::XQPO_IS_NULL, QVariant(QString()), true));
    else
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("material_type_id"), qav::core::XQPO_IN, materialTypeIds, true));
    return query;
}

// A template because each service returns pointers to its own entity type; they become base
// pointers only when appended. The list is extended, not replaced, so results of earlier calls
// stay in front.
template <typename S>
void AppendByType(QList<qav::core::XOpenglMaterialBaseEntity*>& list, S& service, const QString& windowTypeId,
                  const QList<QVariant>& materialTypeIds)
{
    qav::core::XQueryObject query = ByType(windowTypeId, materialTypeIds);
    for (auto* entity : service.GetAll(query))
        list.append(entity);
}
} // namespace

// The result is grouped by table in the order of the calls, with no sorting across tables. With 2
// bars, no slabs, 3 parts and 1 glue strip it has 6 entries, the parts at positions 2 to 4. The
// entities are passed on as pointers, not copied.
QList<qav::core::XOpenglMaterialBaseEntity*> XLineMaterialService::GetAllMaterialByType(const QString& windowTypeId,
                                                                                      const QList<QVariant>& materialTypeIds)
{
    QList<qav::core::XOpenglMaterialBaseEntity*> list;
    AppendByType(list, *this, windowTypeId, materialTypeIds);
    AppendByType(list, XSlabMaterialService::GetService(), windowTypeId, materialTypeIds);
    AppendByType(list, XPartsMaterialService::GetService(), windowTypeId, materialTypeIds);
    AppendByType(list, XGlueMaterialService::GetService(), windowTypeId, materialTypeIds);
    return list;
}

QList<QVariant> XLineMaterialService::GetAllMaterialTypeIdByProject(const QString& projectId)
{
    // The repository filters by window type, not by project, so the project's window type ids are
    // needed first. An empty id list is not caught here but handed on as it is.
    const QList<QVariant> ids = XWindowTypeService::GetService().GetAllIdByProjectId(projectId, true);
    return qav::repository::doorwindow::XLineMaterialRepository::GetRepository().GetAllMaterialTypeIdByProject(ids);
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XLineMaterialEntity>;
