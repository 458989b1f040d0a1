// A seeded enterprise and project for the project costing views.
#include "x_project_cost_world.h"
#include "x_test_seed.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "x_application.h"
#include <QDateTime>

namespace qav::test {

using namespace qav::entity;

XProjectCostWorld::XProjectCostWorld() : enterprise(std::make_unique<customer::XEnterpriseEntity>())
{
    auto* brand = new doorwindow::XDoorWindowBrandEntity();
    brand->SetName(QStringLiteral("BR"));
    auto* first = new doorwindow::XSeriesEntity(enterprise->GetId(), brand->GetId(), QStringLiteral("S60"));
    first->SetUnitPrice(100);
    first->SetDoorWindowBrandEntity(brand); // the series owns its brand
    auto* second = new doorwindow::XSeriesEntity(enterprise->GetId(), QString(), QStringLiteral("S70"));
    second->SetUnitPrice(200);
    enterprise->GetSeriesList() << first << second;
    s60 = first->GetId();
    s70 = second->GetId();
    auto* type = new material::XMaterialTypeEntity(enterprise->GetId(), QStringLiteral("型材"), QStringLiteral("型材"),
                                                   QString(), material::XMT_LINE, Qt::gray);
    enterprise->AppendMaterialType(type);
    barType = type->GetId();
    auto* material = new material::XMaterialEntity(enterprise->GetId(), barType);
    material->SetName(QStringLiteral("框"));
    material->SetCode(QStringLiteral("K1"));
    enterprise->AppendMaterial(material);
    bar = material->GetId();
    qav::X_APPLICATION.enterprise = enterprise.get();
}

XProjectCostWorld::~XProjectCostWorld()
{
    if (qav::X_APPLICATION.enterprise == enterprise.get())
        qav::X_APPLICATION.enterprise = nullptr;
}

const QStringList& XProjectCostWorld::Classes()
{
    static const QStringList classes{
        "XWindowTypeEntity",   "XWindowTypeParamEntity", "XSemiFinishedEntity",  "XPolylineEntity",
        "XPolylinePointEntity", "XPolylineSepEntity",    "XTagLineEntity",       "XTagAngleEntity",
        "XTagRadiusEntity",    "XLineMaterialEntity",    "XSlabMaterialEntity",  "XPartsMaterialEntity",
        "XGlueMaterialEntity", "XCurveEntity",           "XSubWindowTypeEntity", "XStraightLineEntity",
        "XArcEntity",          "XRectangularEntity",     "XFlatOpeningFanEntity", "XEngineeringEntity",
        "XDoorWindowEntity",   "XProjectEntity",         "XDoorWindowParamValueEntity",
        "XDoorWindowProposeParamValueEntity", "XRepeatMaterialSelectEntity", "XAloneMaterialSelectEntity",
        "XDoorWindowImgEntity", "XProjectUnitPriceEntity", "XProjectCostEntity", "XProjectMaterialEntity",
        "XProjectParamEntity", "XMaterialPlanEntity",    "XOptimizeEntity",      "XUiConfigEntity",
        "XBatchEntity",        "XProcessDrawEntity",     "XProcessDrawParamValueEntity", "XPrintTemplateEntity",
        "XCustomerEntity",     "XMaterialEntity",        "XSeriesEntity",        "XWindowTypeDrawEntity"};
    return classes;
}

bool XProjectCostWorld::Put(qav::core::XBaseEntity* entity, const QVariantMap& columns, QString* why)
{
    std::unique_ptr<qav::core::XBaseEntity> owned(entity);
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        entity->setProperty(it.key().toLatin1().constData(), it.value());
    // A series a test names without Seed is stored bare: a window type is written only under one.
    qav::core::XInfo info;
    if (!StoreOwnersOf(*entity) || !entity->Save(info)) {
        *why = entity->metaObject()->className() + QStringLiteral(": ") + info.GetInfo();
        return false;
    }
    return true;
}

QString XProjectCostWorld::AddProject(const QString& customerId, const QString& name, QString* why)
{
    auto* stored = new customer::XProjectEntity(enterprise->GetId(), name);
    const QString id = stored->GetId();
    return Put(stored, {{"customer_id", customerId}}, why) ? id : QString();
}

QString XProjectCostWorld::AddDoorWindow(const QString& projectId, const QString& series, const QString& area,
                                         int pieces, QString* why, QString* doorWindowId)
{
    const QString ent = enterprise->GetId();
    auto* job = new customer::XEngineeringEntity(ent, projectId, QStringLiteral("E"));
    const QString jobId = job->GetId();
    if (!Put(job, {}, why))
        return QString();
    auto* windowType = new doorwindow::XWindowTypeEntity(ent, series, QStringLiteral("W"), QStringLiteral("C"));
    const QString windowTypeId = windowType->GetId();
    if (!Put(windowType, {{"area_formula", area}, {"is_symmetric", false}}, why))
        return QString();
    auto* doorWindow = new doorwindow::XDoorWindowEntity();
    if (doorWindowId)
        *doorWindowId = doorWindow->GetId();
    if (!Put(doorWindow,
             {{"enterprise_id", ent}, {"engineering_id", jobId}, {"window_type_id", windowTypeId},
              {"name", QStringLiteral("D")}, {"right_symmetric_amound", pieces}},
             why))
        return QString();
    return windowTypeId;
}

QString XProjectCostWorld::AddSizedDoorWindow(const QString& projectId, const QString& series, double width,
                                              double height, int pieces, QString* why)
{
    QString doorWindow;
    const QString windowType = AddDoorWindow(projectId, series, QStringLiteral("W*H/1000000"), pieces, why, &doorWindow);
    if (windowType.isEmpty())
        return QString();
    for (const auto& size : {qMakePair(QStringLiteral("W"), width), qMakePair(QStringLiteral("H"), height)}) {
        auto* param = new doorwindow::XWindowTypeParamEntity(windowType, size.first, 1500, size.first);
        const QString paramId = param->GetId();
        if (!Put(param, {}, why)
            || !Put(new doorwindow::XDoorWindowParamValueEntity(doorWindow, paramId, size.second), {}, why))
            return QString();
    }
    return windowType;
}

bool XProjectCostWorld::AddCollection(const QString& customerId, const QString& projectId, qint64 hundredths,
                                      QString* why)
{
    return Put(new jxc::XCollectionEntity(enterprise->GetId(), customerId),
               {{"project_id", projectId}, {"money_int64", hundredths}}, why);
}

QString XProjectCostWorld::AddCost(const QString& name, int type, double value)
{
    auto* cost = new produce::XCurrencyCostEntity(enterprise->GetId(), name, value, QString(), type);
    enterprise->GetCurrencyCostList().append(cost);
    return cost->GetId();
}

bool XProjectCostWorld::AddOverride(const QString& costId, const QString& seriesId, bool open, double value,
                                    QString* why)
{
    return Put(new produce::XProjectCostEntity(costId, project, seriesId, value), {{"is_open", open}}, why);
}

bool XProjectCostWorld::Seed(QString* why)
{
    const QString ent = enterprise->GetId();
    // The series the window types belong to are stored: a window type is written only under one.
    for (doorwindow::XSeriesEntity* series : enterprise->GetSeriesList()) {
        qav::core::XInfo info;
        series->SetEntityState(0);
        if (!series->Save(info)) {
            *why = QStringLiteral("series: ") + info.GetInfo();
            return false;
        }
    }
    auto* stored = new customer::XProjectEntity(ent, QStringLiteral("港湾"));
    project = stored->GetId();
    if (!Put(stored, {{"datetime", QDateTime(QDate(2026, 1, 5), QTime(8, 0))}}, why))
        return false;
    for (int i = 0; i < 4; ++i) {
        auto* job = new customer::XEngineeringEntity(ent, project, QStringLiteral("E%1").arg(i + 1));
        e[i] = job->GetId();
        if (!Put(job, {{"sort", i + 1}}, why))
            return false;
    }
    // Door/window i: job, series, area formula, pieces, bars.
    struct Row
    {
        int job;
        QString series;
        const char* area;
        int pieces;
        bool bars;
    };
    const Row rows[4] = {{0, s60, "1.5", 2, true}, {1, s70, "2", 1, false}, {2, s60, "1.5", 1, true}, {2, s70, "2", 2, false}};
    for (int i = 0; i < 4; ++i) {
        const Row& row = rows[i];
        auto* windowType = new doorwindow::XWindowTypeEntity(ent, row.series, QStringLiteral("W%1").arg(i + 1),
                                                             QStringLiteral("C%1").arg(i + 1));
        w[i] = windowType->GetId();
        if (!Put(windowType, {{"area_formula", QString::fromLatin1(row.area)}, {"specs_formula", QStringLiteral("1000x1500")},
                              {"is_symmetric", false}},
                 why))
            return false;
        if (row.bars) {
            auto* line = new doorwindow::XLineMaterialEntity(w[i], barType, QStringLiteral("框"));
            if (!Put(line, {{"length", 1000.0}, {"amound", 2}}, why))
                return false;
        }
        auto* doorWindow = new doorwindow::XDoorWindowEntity();
        d[i] = doorWindow->GetId();
        if (!Put(doorWindow,
                 {{"enterprise_id", ent}, {"engineering_id", e[row.job]}, {"window_type_id", w[i]},
                  {"name", QStringLiteral("D%1").arg(i + 1)}, {"code", QStringLiteral("C%1").arg(i + 1)},
                  {"right_symmetric_amound", row.pieces}, {"position", QStringLiteral("一层")}},
                 why))
            return false;
    }
    if (!Put(new produce::XProjectUnitPriceEntity(project, s60, 300), {}, why))
        return false;
    auto* choice = new produce::XProjectMaterialEntity();
    return Put(choice,
               {{"project_id", project}, {"material_id", bar}, {"series_id", s60}, {"is_enable", true}, {"is_def", true},
                {"is_optimize_line", true}, {"def_optimize_length", 6000.0}, {"unit_price", 50.0}},
               why);
}

} // namespace qav::test
