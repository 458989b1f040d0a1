// The service singleton of the material types.
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/material/x_material_type_repository.h"
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/service/material/x_section_polyline_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"

namespace qav::service::material {

using qav::core::XQueryObject;
using qav::core::XRelationLoader;
using qav::entity::material::XMaterialParamEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::material::XSectionPolylineEntity;

XMaterialTypeService::XMaterialTypeService() : XBaseService(qav::repository::material::XMaterialTypeRepository::GetRepository()) {}
XMaterialTypeService::~XMaterialTypeService() = default;

// Built on first use and shared by all callers, who hold a reference and never own it.
XMaterialTypeService& XMaterialTypeService::GetService()
{
    static XMaterialTypeService service;
    return service;
}

void XMaterialTypeService::QueryParam(const QList<XMaterialTypeEntity*>& entities, const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    // The use counts are read (noted) for no types as well: a list opened without types follows
    // the placements written after it opened.
    if (params.contains(QStringLiteral("mtun"))) {
        const QMap<QString, int> counts = GetUseNum(XRelationLoader::GetPropertyValueList(entities, "id"));
        // A type missing from the counts is set to 0 rather than skipped, so a number from an
        // earlier load cannot remain on it.
        for (XMaterialTypeEntity* type : entities)
            type->SetUseNum(counts.value(type->GetId(), 0));
    }
    if (entities.isEmpty())
        return;
    if (params.contains(QStringLiteral("mtp"))) {
        XQueryObject query;
        query.GetQueryProjections().SetOrder(QStringLiteral("sort")).SetDesc(true);
        XRelationLoader::LoadToMany(
            entities, XMaterialParamService::GetService(), QStringLiteral("type_id"), params,
            [](XMaterialTypeEntity* type, const QList<XMaterialParamEntity*>& list) { type->SetMaterialParamList(list); },
            query);
    }
    if (params.contains(QStringLiteral("mts"))) {
        // Only line material types carry section outlines; the others always get an empty list.
        QList<XMaterialTypeEntity*> lineTypes;
        // Splits the types by kind before anything is read. Kind 0 goes on to the query; any other
        // kind is given an empty list at once, which also clears outlines set earlier.
        for (XMaterialTypeEntity* type : entities) {
            if (type->GetType() == 0)
                lineTypes.append(type);
            else
                type->SetSectionPolylineList({});
        }
        // A list with no type of kind 0 needs no statement at all.
        if (!lineTypes.isEmpty()) {
            QMap<QString, QVariant> nested;
            // "mtsp" counts only together with "mts". Without it the nested map stays empty and
            // the outlines come without their points.
            if (params.contains(QStringLiteral("mtsp")))
                nested = qav::core::XBeanTool::InitLoadMap({QStringLiteral("point")});
            XQueryObject query;
            query.GetQueryProjections().SetOrder(QStringLiteral("createtime")).SetDesc(false);
            XRelationLoader::LoadToMany(
                lineTypes, XSectionPolylineService::GetService(), QStringLiteral("material_type_id"), nested,
                [](XMaterialTypeEntity* type, const QList<XSectionPolylineEntity*>& list) {
                    type->SetSectionPolylineList(list);
                    // Needs the list set just above, so the two calls must keep this order.
                    type->InitSectionPolylineListByShell();
                },
                query);
        }
    }
    // This overload returns nothing: a failed search shows only in each type's GetIsUsageKnown,
    // not in the result of QueryParam.
    if (params.contains(QStringLiteral("mtup")))
        GetUsePostition(entities);
}

QMap<QString, int> XMaterialTypeService::GetUseNum(const QList<QVariant>& typeIds)
{
    return qav::repository::material::XMaterialTypeRepository::GetRepository().GetUseNum(typeIds);
}

namespace {

// The texts come from the language table, so they follow its entries rather than being fixed here.
// A kind outside 0 to 3, such as 4 or -1, gives an empty cell instead of an error.
QString KindText(int kind)
{
    switch (kind) {
    case 0:
        return qav::core::XLanguage::Tr(121);
    case 1:
        return qav::core::XLanguage::Tr(122);
    case 2:
        return qav::core::XLanguage::Tr(1161);
    case 3:
        return qav::core::XLanguage::Tr(1162);
    default:
        return QString();
    }
}

// `params` holds the parameters of the whole page, so those of other types are passed over here.
// Each one becomes remark/name/default: two parameters ("Width", "w", "50") and ("Height", "h",
// "20") give "Width/w/50,Height/h/20". A type without parameters gives an empty text.
QString ParamText(const XMaterialTypeEntity& type, const QList<XMaterialParamEntity*>& params)
{
    QStringList parts;
    for (const XMaterialParamEntity* param : params) {
        if (param->GetTypeId() == type.GetId())
            parts << param->GetRemark() + QLatin1Char('/') + param->GetName() + QLatin1Char('/') + param->GetDefValue();
    }
    return parts.join(QLatin1Char(','));
}

} // namespace

// The types and parameters are read into raw pointers that this method owns; it turns them into
// value cells, deletes them and hands the finished rows to the table. Parameters and counts are
// read once for the page, not once per row.
void XMaterialTypeService::Paging(qav::ui::custom::XEnhanceTableWidget& table, bool isShort)
{
    using qav::ui::custom::XTableRow;
    using qav::ui::custom::XTableUnit;
    // A reference to the table's own page, not a copy, so the search and the row numbers below
    // work on the same object.
    qav::core::XPage& page = table.GetPage();
    QList<XMaterialTypeEntity*> types = Find(table.GetQueryObject(), page);
    if (types.isEmpty())
        return;
    const QList<QVariant> ids = XRelationLoader::GetPropertyValueList(types, "id");
    QList<XMaterialParamEntity*> params;
    // The short row shows no parameters, so their query is spared; `params` then stays empty and
    // deleting its contents later does nothing.
    if (!isShort) {
        XQueryObject query = XRelationLoader::WhereIn(QStringLiteral("type_id"), ids);
        params = XMaterialParamService::GetService().GetAll(query);
    }
    const QMap<QString, int> counts = GetUseNum(ids);
    QList<XTableRow*> rows;
    for (int i = 0; i < types.size(); ++i) {
        const XMaterialTypeEntity& type = *types.at(i);
        // Row numbers run on across pages and start at 1: with a first result number of 20, the
        // first row (i = 0) is 21 and the next is 22.
        auto* row = new XTableRow(type.GetId(), i + page.GetFirstResultNum() + 1);
        QList<QVariant> cells;
        // Cells are placed by position, and the two forms differ: the short row has the kind
        // before the name, the full row after it. A change of order here must match the columns of
        // the table that shows it.
        if (isShort)
            cells << type.GetTitle() << KindText(type.GetType()) << type.GetName() << type.GetRemark();
        else
            cells << type.GetTitle() << type.GetName() << KindText(type.GetType())
                  << QString::number(counts.value(type.GetId(), 0)) << ParamText(type, params)
                  << QVariant(type.GetColor()) << type.GetSort() << type.GetRemark();
        for (const QVariant& cell : cells)
            row->AppendUnit(new XTableUnit(cell, false));
        rows.append(row);
    }
    // The entities can go before the refresh because the cells were built from values and hold no
    // pointer to them. The rows are not deleted here; they pass to the table.
    qDeleteAll(params);
    qDeleteAll(types);
    table.Refresh(rows);
}

} // namespace qav::service::material

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::material::XMaterialTypeEntity>;
