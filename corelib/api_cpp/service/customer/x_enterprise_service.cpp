// Service of the enterprises.
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/repository/customer/x_enterprise_repository.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_brand_service.h"
#include "api_cpp/service/doorwindow/x_polyline_region_type_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_service.h"
#include "api_cpp/service/material/x_material_brand_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/print/x_print_template_service.h"
#include "api_cpp/service/produce/x_currency_cost_service.h"
#include "api_cpp/service/produce/x_currency_param_service.h"
#include "api_cpp/service/produce/x_semi_finished_type_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_cpp/tool/x_datetime_tool.h"
#include <functional>
#include <vector>

namespace qav::service::customer {

using qav::core::XQueryObject;
using qav::core::XRelationLoader;
using qav::entity::customer::XEnterpriseEntity;

namespace {

// Fills enterprises with the lists of records they own, driven by a table that ties short string
// keys to child services and list setters. Load builds the loader of a table row, Keys holds the
// rows in load order, and LoadKeys walks them for the keys found in the caller's map, with
// FromYear supplying the lower date bound of the document rows. QueryParam does this walk once on
// the calling thread. QueryParamSideBySide does it once per group through RunSideBySide, then once
// more with an empty map just to report progress. The table is shared by all these walks and is
// constant once built.
typedef QMap<QString, QVariant> XKeyMap;
typedef std::function<void(const QList<XEnterpriseEntity*>&, const XKeyMap&, const XQueryObject&)> XEnterpriseLoad;

// One row of the enterprise key table.
struct XEnterpriseKey
{
    // Looked up in the caller's map by presence alone: LoadKeys never reads the value stored under
    // it.
    QString key;
    // Documents: the key whose value is the first year to load; empty for master data.
    QString yearKey;
    // Reported after this key's rows, loaded or not; 0: none.
    int progress;
    // The last argument is the year condition, or an empty query when the row is loaded without
    // one.
    XEnterpriseLoad load;
};

// Loads the children of `Service` by `enterprise_id` and hands each enterprise its own through
// `set`; with `nested` the children first load their own relations with the caller's map.
template <typename Service, typename C>
XEnterpriseLoad Load(Service& (*service)(), XEnterpriseEntity& (XEnterpriseEntity::*set)(const QList<C*>&), bool nested)
{
    // Captured by value because the function outlives this call inside the static table. The
    // service getter is called only when the load runs, so building the table creates no child
    // service.
    return [service, set, nested](const QList<XEnterpriseEntity*>& entities, const XKeyMap& params,
                                  const XQueryObject& query) {
        // Nested children see the same map, so key names are shared between levels: with "p" and
        // "c" present, "c" loads the enterprise's customers here and also the customer of each
        // project in XProjectService::QueryParam.
        XRelationLoader::LoadToMany(entities, service(), QStringLiteral("enterprise_id"),
                                    nested ? params : XKeyMap(),
                                    [set](XEnterpriseEntity* enterprise, const QList<C*>& own) { (enterprise->*set)(own); },
                                    query);
    };
}

const std::vector<XEnterpriseKey>& Keys()
{
    using namespace qav::service;
    // A vector keeps the written order, which is both the load order and the order of the steps,
    // so progress values must rise from row to row. The static is initialized once even when
    // several threads arrive together, which matters because LoadKeys also runs on the threads of
    // QueryParamSideBySide.
    static const std::vector<XEnterpriseKey> keys{
        {"s", "", 20, Load(&doorwindow::XSeriesService::GetService, &XEnterpriseEntity::SetSeriesList, true)},
        {"dwb", "", 30,
         Load(&doorwindow::XDoorWindowBrandService::GetService, &XEnterpriseEntity::SetDoorWindowBrandList, false)},
        {"mt", "", 40, Load(&material::XMaterialTypeService::GetService, &XEnterpriseEntity::SetMaterialTypeList, true)},
        {"m", "", 0, Load(&material::XMaterialService::GetService, &XEnterpriseEntity::SetMaterialList, true)},
        {"mb", "", 50,
         Load(&material::XMaterialBrandService::GetService, &XEnterpriseEntity::SetMaterialBrandList, false)},
        {"cp", "", 60,
         Load(&produce::XCurrencyParamService::GetService, &XEnterpriseEntity::SetCurrencyParamList, true)},
        {"prt", "", 70,
         Load(&doorwindow::XPolylineRegionTypeService::GetService, &XEnterpriseEntity::SetRegionTypeList, true)},
        {"sft", "", 80,
         Load(&produce::XSemiFinishedTypeService::GetService, &XEnterpriseEntity::SetSemiFinishedTypeList, false)},
        {"cc", "", 0, Load(&produce::XCurrencyCostService::GetService, &XEnterpriseEntity::SetCurrencyCostList, false)},
        {"c", "", 0, Load(&XCustomerService::GetService, &XEnterpriseEntity::SetCustomerList, false)},
        {"p", "", 0, Load(&XProjectService::GetService, &XEnterpriseEntity::SetProjectList, true)},
        {"ac", "acYear", 0, Load(&jxc::XApplyCostService::GetService, &XEnterpriseEntity::SetApplyCostList, true)},
        {"is", "isYear", 0, Load(&jxc::XInStorageService::GetService, &XEnterpriseEntity::SetInStorageList, true)},
        {"os", "osYear", 0, Load(&jxc::XOutStorageService::GetService, &XEnterpriseEntity::SetOutStorageList, true)},
        {"jxcO", "jxcOYear", 0, Load(&jxc::XJxcOrderService::GetService, &XEnterpriseEntity::SetJxcOrderList, true)},
        {"jxcRe", "jxcReYear", 0,
         Load(&jxc::XReturnsExchangesService::GetService, &XEnterpriseEntity::SetReturnsExchangesList, true)},
        {"pt", "", 90, Load(&print::XPrintTemplateService::GetService, &XEnterpriseEntity::SetPrintTemplateList, true)},
    };
    return keys;
}

// Rows created from January 1st, 00:00 local time, of the year in `value` (a number; 1970 when
// smaller or not a number). The first second of 1970 is the null marker of date-times, which
// renders as NULL and would match no row: that bound is written as "after the second before it"
// (stored times have whole seconds).
XQueryObject FromYear(const QVariant& value)
{
    // toInt gives 0 for text that is no number, so "abc" and "1950" both become 1970, while " 2021
    // " is trimmed and stays 2021.
    const int year = qMax(1970, value.toString().trimmed().toInt());
    const QDateTime start = qav::core::XDatetimeTool::GetOneDateTimeByYear(year);
    // For 2023 the condition reads `createtime` >= 2023-01-01 00:00:00; for a start equal to the
    // null marker it reads `createtime` > one second before that start.
    XQueryObject query;
    if (start == qav::core::NULL_DATETIME)
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("createtime"), qav::core::XQPO_GREATER,
                                                 QVariant(start.addSecs(-1)), true));
    else
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("createtime"), qav::core::XQPO_GREATER_EQUAL,
                                                 QVariant(start), true));
    return query;
}

} // namespace

XEnterpriseService::XEnterpriseService() : XBaseService(qav::repository::customer::XEnterpriseRepository::GetRepository()) {}
XEnterpriseService::~XEnterpriseService() = default;

XEnterpriseService& XEnterpriseService::GetService()
{
    // Built on the first call and shared by every later one; the private constructor leaves this
    // as the way to reach the service.
    static XEnterpriseService service;
    return service;
}

void XEnterpriseService::QueryParam(const QList<XEnterpriseEntity*>& entities, const QMap<QString, QVariant>& params)
{
    // Works through its lifetime, not through calls: it has to exist before the first load and
    // last until the method returns.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    // Leaves before the first signal, so a listener never sees a 10 that no 100 follows.
    if (entities.isEmpty() || params.isEmpty())
        return;
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    const QString text = QStringLiteral("加载企业数据");
    emit SendInitProgress(progressId, text, 10);
    // Capturing locals by reference is valid here because LoadKeys calls the function while it
    // runs and does not store it.
    LoadKeys(entities, params, [&](int step) { emit SendInitProgress(progressId, text, step); });
    emit SendInitProgress(progressId, text, 100);
}

// Walks the table, not the map, so the order of the map has no effect and keys unknown to the
// table are ignored at this level. It is static and touches no member, which lets several threads
// run it at once with different maps.
void XEnterpriseService::LoadKeys(const QList<XEnterpriseEntity*>& entities, const QMap<QString, QVariant>& params,
                                  const std::function<void(int)>& progress)
{
    for (const XEnterpriseKey& key : Keys()) {
        if (params.contains(key.key)) {
            // A year key alone loads nothing. With "is" and "isYear" = 2022 the rows start at
            // 2022; with "is" alone they are unbounded.
            const bool byYear = !key.yearKey.isEmpty() && params.contains(key.yearKey);
            key.load(entities, params, byYear ? FromYear(params.value(key.yearKey)) : XQueryObject());
        }
        // Stands outside the presence check on purpose of the contract: an empty map still yields
        // every step from 20 to 90. The test of `progress` is needed because calling an empty
        // std::function throws.
        if (key.progress > 0 && progress)
            progress(key.progress);
    }
}

void XEnterpriseService::QueryParamSideBySide(const QList<XEnterpriseEntity*>& entities,
                                              const QList<QMap<QString, QVariant>>& groups)
{
    // Held on the calling thread around all groups, so it spans every load below.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    // A list made up of empty maps counts as no work, just as an empty map does in QueryParam.
    bool anyKey = false;
    for (const QMap<QString, QVariant>& group : groups)
        anyKey = anyKey || !group.isEmpty();
    if (entities.isEmpty() || !anyKey)
        return;
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    const QString text = QStringLiteral("加载企业数据");
    emit SendInitProgress(progressId, text, 10);
    std::vector<std::function<void()>> loads;
    for (const QMap<QString, QVariant>& group : groups) {
        // Each load owns a copy of its group and refers to the caller's `entities`. Groups {"s"},
        // {} and {"m"} give two loads. No progress function is passed, since each group would
        // otherwise report all the steps and they would interleave.
        if (!group.isEmpty())
            loads.push_back([&entities, group] { LoadKeys(entities, group, nullptr); });
    }
    // Has to finish every load before this method goes on: the loads refer to `entities`, and the
    // steps reported next stand for completed work.
    XRelationLoader::RunSideBySide(loads);
    // The steps QueryParam reports after its keys, each key's whether loaded or not.
    LoadKeys(entities, XKeyMap(), [&](int step) { emit SendInitProgress(progressId, text, step); });
    emit SendInitProgress(progressId, text, 100);
}

} // namespace qav::service::customer

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::customer::XEnterpriseEntity>;
