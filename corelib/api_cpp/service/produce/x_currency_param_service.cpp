// The service singleton of XCurrencyParamEntity.
#include "api_cpp/service/produce/x_currency_param_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/repository/produce/x_currency_param_repository.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::produce {

// Delivers parameters as a name-to-value map and works out where window-type formulas mention
// them. The GetParamByDef that takes an enterprise id fetches the rows and passes them to the one
// that takes a list. QueryParam has LoadFormulas read the formulas once as plain strings, then
// searches them in memory for each parameter, so more parameters cost no further formula queries.
XCurrencyParamService::XCurrencyParamService() : XBaseService(qav::repository::produce::XCurrencyParamRepository::GetRepository()) {}
XCurrencyParamService::~XCurrencyParamService() = default;

XCurrencyParamService& XCurrencyParamService::GetService()
{
    static XCurrencyParamService service;
    return service;
}

using qav::entity::produce::XCurrencyParamEntity;

void XCurrencyParamService::GetParamByDef(QMap<QString, double>& values, const QList<XCurrencyParamEntity*>& params)
{
    // The map is not cleared first: entries under other names stay, so several lists can be merged
    // into one map.
    for (const XCurrencyParamEntity* param : params)
        values.insert(param->GetName(), param->GetValue());
}

void XCurrencyParamService::GetParamByDef(QString enterpriseId, QMap<QString, double>& values)
{
    qav::core::XResult<XCurrencyParamEntity> params;
    GetAll(QStringLiteral("enterprise_id"), QVariant(enterpriseId), params);
    GetParamByDef(values, params.list);
}

namespace {

// A window type's formula under the names of its series and itself.
struct XFormulaPlace
{
    QString place;
    QString formula;
};

// The window types of the enterprise's series, series in fetched order, each series' window types
// by ascending "sort": two statements.
QList<XFormulaPlace> LoadFormulas(const QString& enterpriseId)
{
    using namespace qav::entity::doorwindow;
    QList<XFormulaPlace> places;
    qav::core::XResult<XSeriesEntity> series;
    qav::service::doorwindow::XSeriesService::GetService().GetAll(QStringLiteral("enterprise_id"), QVariant(enterpriseId), series);
    const QList<QVariant> seriesIds = qav::core::XRelationLoader::GetPropertyValueList(series.list, "id");
    // Without series the second statement is not sent, and the id list given to WhereIn is never
    // empty.
    if (seriesIds.isEmpty())
        return places;
    qav::core::XQueryObject query = qav::core::XRelationLoader::WhereIn(QStringLiteral("series_id"), seriesIds);
    query.GetQueryProjections().SetOrder(QStringLiteral("sort")).SetDesc(false);
    // Only these four fields are requested; a further getter used below needs its column added
    // here.
    const QList<XWindowTypeEntity*> models = qav::service::doorwindow::XWindowTypeService::GetService().GetAllByProperty(
        query, {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("series_id"), QStringLiteral("formula")});
    for (const XSeriesEntity* one : series.list) {
        for (const XWindowTypeEntity* model : models) {
            if (model->GetSeriesId() == one->GetId())
                places.append({one->GetName() + QStringLiteral("->") + model->GetName(), model->GetFormula()});
        }
    }
    // The places hold their own strings, so they outlive the window types freed here.
    qDeleteAll(models);
    return places;
}

} // namespace

void XCurrencyParamService::QueryParam(const QList<XCurrencyParamEntity*>& entities, const QMap<QString, QVariant>& params)
{
    // A named object, so it lasts until the function returns, past the setters below.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    if (entities.isEmpty() || params.isEmpty())
        return;
    QList<XFormulaPlace> places;
    // The first parameter's enterprise decides for the whole list, so callers should pass
    // parameters of one enterprise.
    if (params.contains(QStringLiteral("use")))
        places = LoadFormulas(entities.first()->GetEnterpriseId());
    for (XCurrencyParamEntity* param : entities) {
        int total = 0;
        QStringList positions;
        for (const XFormulaPlace& place : places) {
            // QString::count finds an empty text at every position, so a nameless parameter is set
            // to 0 by hand. Name "H" with "H*2+H" in S1->W1 and "H-5" in S2->W3 gives a total of 3
            // and the text "S1->W1,S2->W3": a place is listed once, however many hits it has.
            const int count = param->GetName().isEmpty() ? 0 : place.formula.count(param->GetName());
            if (count > 0) {
                total += count;
                positions << place.place;
            }
        }
        param->SetUseCount(total);
        param->SetUsePosition(positions.join(QLatin1Char(',')));
    }
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XCurrencyParamEntity>;
