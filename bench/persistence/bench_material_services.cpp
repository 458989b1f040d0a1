// Times the usage search of 2,000 material types over 20,000 placements (with materials, formulas
// and scripts for the types not placed) and a page of 200 materials loaded with every material key,
// on SQLite, and counts their statements: targets at most ten statements and 1 s for the search,
// and the same number of statements for a page of 20 as for one of 200. Prints only.
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/other/x_page.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/doorwindow/x_glue_material_service.h"
#include "api_cpp/service/doorwindow/x_line_material_service.h"
#include "api_cpp/service/doorwindow/x_parts_material_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_slab_material_service.h"
#include "api_cpp/service/doorwindow/x_window_type_script_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/material/x_material_image_service.h"
#include "api_cpp/service/material/x_material_param_value_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/material/x_section_polyline_service.h"
#include "x_bench_quick.h"
#include "x_test_database.h"
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using namespace qav::entity::material;
using namespace qav::service::doorwindow;
using namespace qav::service::material;

namespace {

// The types: the first half placed in models, of the second half a fifth with materials, then some
// named in formulas and some in scripts.
const int TYPES = qav::bench::Sized(2000, 200);
// Seed spreads these over the first TYPES / 2 types: 20000 placements over 1000 types make 20 for
// each type.
const int PLACEMENTS = qav::bench::Sized(20000, 200);
// Each model takes PLACEMENTS / MODELS placements, so 20000 over 200 models gives 100 apiece.
const int MODELS = qav::bench::Sized(200, 20);
// A fifth of all types, not of the second half: with TYPES at 2000 it is 400, so the types
// 1000..1399 get one material each. Page draws on these same materials.
const int MATERIALS = TYPES / 5;

// Saves one entity through the singleton of its service. The XInfo is dropped, so callers learn
// that a save failed but not why.
template <typename Service, typename Entity>
bool Store(Entity& entity)
{
    XInfo info;
    return Service::GetService().Save(&entity, false, info);
}

// Works for the four placement kinds because their entities share the constructor (model, type id,
// text). The placement lives on the stack and is gone once stored; nothing later needs its id.
template <typename Service, typename Entity>
bool Place(const QString& model, const QString& typeId)
{
    Entity placement(model, typeId, QStringLiteral("p"));
    return Store<Service>(placement);
}

// Types 0..999 placed (20 placements each over all four kinds), 1000..1399 with a material,
// 1400..1699 in a formula, 1700..1899 in a script, the rest used nowhere.
bool Seed(QList<XMaterialTypeEntity*>& types, QList<QVariant>& materialIds)
{
    // One transaction spans all the seeding, which spares SQLite a commit for each row. Every
    // early return below leaves before Commit is reached.
    XTransactionGuard guard;
    QStringList models;
    for (int m = 0; m < MODELS; ++m) {
        // The series is stored before its model because the model refers to it by id. Each model
        // has a series of its own.
        XSeriesEntity series(QStringLiteral("e1"), NULL_STRING, QStringLiteral("S%1").arg(m));
        XWindowTypeEntity model(QStringLiteral("e1"), series.GetId(), QStringLiteral("W%1").arg(m), QStringLiteral("C"));
        if (!Store<XSeriesService>(series) || !Store<XWindowTypeService>(model))
            return false;
        models << model.GetId();
    }
    QStringList formula;
    QString script;
    for (int i = 0; i < TYPES; ++i) {
        // The kind cycles through 0..3 with the index, so type 5 has kind 1. The name T5 is what
        // the formulas and scripts below refer to.
        auto* type = new XMaterialTypeEntity(QStringLiteral("e1"), QStringLiteral("T%1").arg(i), QString(), QString(),
                                             XMaterialType(i % 4), QColor());
        // The pointer goes into the caller's list before the save, so the list also holds a type
        // whose save fails. The caller owns the types and deletes them.
        types << type;
        if (!Store<XMaterialTypeService>(*type)) // materials are paged joined with their type
            return false;
        // The branches exclude each other, so a type of the second half has at most one sort of
        // use. With 2000 types the bounds are 1000, 1400, 1700 and 1900, and the last 100 types
        // fall through unused.
        if (i >= TYPES / 2 && i < TYPES / 2 + MATERIALS) {
            XMaterialEntity material(QStringLiteral("e1"), type->GetId());
            material.SetName(QStringLiteral("M%1").arg(i));
            if (!Store<XMaterialService>(material))
                return false;
            materialIds << material.GetId();
        } else if (i >= TYPES * 7 / 10 && i < TYPES * 17 / 20) {
            // Type 1400 yields the term "1+T1400.x". The terms are gathered here and joined with
            // semicolons into the formula of a single model.
            formula << QStringLiteral("1+T%1.x").arg(i);
        } else if (i >= TYPES * 17 / 20 && i < TYPES * 19 / 20) {
            // Scripts build up as one text with a semicolon after each term; it becomes the
            // content of a single script entity.
            script += QStringLiteral("1+T%1.x;").arg(i);
        }
    }
    for (int p = 0; p < PLACEMENTS; ++p) {
        // The remainder keeps to the first half: with 1000 placed types, placement 1003 comes back
        // to type 3. As 200 models divide 1000 evenly, model 3 is chosen again too, so all
        // placements of a type land in the same model.
        const XMaterialTypeEntity* type = types.at(p % (TYPES / 2));
        const QString& model = models.at(p % MODELS);
        bool ok = true;
        // Each kind has its own entity and service, and so the placements are spread evenly over
        // four sorts. The default branch takes kind 3, the last one the type loop hands out.
        switch (type->GetType()) {
        case 0: ok = Place<XLineMaterialService, XLineMaterialEntity>(model, type->GetId()); break;
        case 1: ok = Place<XSlabMaterialService, XSlabMaterialEntity>(model, type->GetId()); break;
        case 2: ok = Place<XPartsMaterialService, XPartsMaterialEntity>(model, type->GetId()); break;
        default: ok = Place<XGlueMaterialService, XGlueMaterialEntity>(model, type->GetId()); break;
        }
        if (!ok)
            return false;
    }
    // This model belongs to no series and holds no placements; it carries nothing but the formula
    // text.
    XWindowTypeEntity formulas(QStringLiteral("e1"), NULL_STRING, QStringLiteral("F"), QStringLiteral("C"));
    formulas.SetFormula(formula.join(QLatin1Char(';')));
    XWindowTypeScriptEntity scripts(QStringLiteral("e1"), QStringLiteral("scr"));
    scripts.SetContent(script);
    // Pictures, parameter values and outlines for the paged materials.
    for (const QVariant& id : qAsConst(materialIds)) {
        // Each material gets one row of each sort, so that QueryParam in Page has related records
        // to load. The parameter id of the value is freshly made and matches no stored parameter.
        XMaterialImageEntity image(QStringLiteral("e1"), id.toString(), QStringLiteral("i"), false);
        XMaterialParamValueEntity value(id.toString(), XBaseEntity::GetNewId(), QStringLiteral("1"));
        XSectionPolylineEntity outline(QStringLiteral("e1"), NULL_STRING, id.toString(), QStringLiteral("#ff000000"));
        if (!Store<XMaterialImageService>(image) || !Store<XMaterialParamValueService>(value)
            || !Store<XSectionPolylineService>(outline))
            return false;
    }
    // The order matters: the short circuit lets Commit run only after both remaining saves have
    // succeeded.
    return Store<XWindowTypeService>(formulas) && Store<XWindowTypeScriptService>(scripts) && guard.Commit();
}

// Statements and milliseconds of one page of materials loaded with every material key.
void Page(int size)
{
    XQueryObject query;
    // Everything Seed stores with an enterprise uses "e1", so this condition leaves all seeded
    // materials eligible.
    query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), XQPO_EQUAL, QStringLiteral("e1"), true));
    XPage page;
    page.SetNumPerPage(size);
    // The counter and the timer start after the query is built, so they cover the three service
    // calls below and nothing of the preparation.
    qav::test::XStatementCounter counter;
    QElapsedTimer timer;
    timer.start();
    // Loading takes three steps: the ids of the page, the entities for those ids, then the related
    // records for the whole list at once.
    const QList<QVariant> ids = XMaterialService::GetService().Paging(query, page);
    QList<XMaterialEntity*> materials = XMaterialService::GetService().GetAll(ids);
    XMaterialService::GetService().QueryParam(
        materials, XBeanTool::InitLoadMap({QStringLiteral("isi"), QStringLiteral("osi"), QStringLiteral("mi"),
                                           QStringLiteral("mpv"), QStringLiteral("meu"), QStringLiteral("ms"),
                                           QStringLiteral("msp"), QStringLiteral("aci")}));
    // The row count shows how many materials really came back, which is fewer than the size asked
    // for when fewer are stored: 40 seeded materials cannot fill a page of 200.
    std::printf("page of %d materials with every key: %d rows, %d statements, %.1f ms\n", size, int(materials.size()),
                counter.GetCount(), double(timer.nsecsElapsed()) / 1e6);
    // The loaded entities belong to this function; they are freed after the figures have been
    // taken.
    qDeleteAll(materials);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qav::test::XTestDatabase db;
    QString why;
    // Some of these classes get no rows from Seed, among them the storage, cost and extended unit
    // ones.
    const QStringList classes{"XMaterialEntity", "XMaterialTypeEntity", "XMaterialImageEntity", "XMaterialParamValueEntity",
                              "XMaterialExtendUnitEntity", "XSectionPolylineEntity", "XSectionPolylinePointEntity",
                              "XLineMaterialEntity", "XSlabMaterialEntity", "XPartsMaterialEntity", "XGlueMaterialEntity",
                              "XWindowTypeEntity", "XSeriesEntity", "XWindowTypeScriptEntity", "XApplyCostItemEntity",
                              "XInStorageItemEntity", "XInStorageEntity", "XOutStorageItemEntity", "XOutStorageEntity",
                              "XApplyCostEntity"};
    if (!db.Open(XDST_SQLITE, QStringLiteral("bench_material"), classes, &why)) {
        std::printf("no database: %s\n", qPrintable(why));
        return 1;
    }
    QList<XMaterialTypeEntity*> types;
    QList<QVariant> materialIds;
    // Seeding comes before the counter and timer exist, so its many inserts do not enter the
    // figures.
    if (!Seed(types, materialIds)) {
        std::printf("seeding failed\n");
        return 1;
    }
    qav::test::XStatementCounter counter;
    QElapsedTimer timer;
    timer.start();
    // The whole list goes in with one call, and the results are read back from the same entities
    // below.
    XMaterialTypeService::GetService().GetUsePostition(types);
    // The time is fixed before the results are tallied. The statement count is read later, in the
    // printf, so a statement issued by the tally would show up in it.
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    int found = 0;
    for (const XMaterialTypeEntity* type : types)
        found += type->GetUsePostitionByLastTime().isEmpty() ? 0 : 1;
    std::printf("usage search of %d types over %d placements: %d found, %d statements (target <= 10), %.1f ms (target <= 1000)\n",
                TYPES, PLACEMENTS, found, counter.GetCount(), ms);
    qDeleteAll(types);
    // Two sizes are run so that their statement counts can be compared: a statement issued per row
    // would make the second count grow with the page.
    Page(20);
    Page(200);
    return 0;
}
