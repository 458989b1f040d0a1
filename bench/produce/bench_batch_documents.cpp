// Production batch documents on SQLite: open the batch view and build the batch print (InitData
// and every page drawn) for batches of 10 and 100 drawings, 10 materials and 2 thumbnails each.
// Prints the times and the statements issued; the goal is the same statement count for both sizes
// (one load per relation), at most 12 times the 10-drawing time for 100, and 100 drawings ready to
// preview in under 5 s. Never fails on a figure.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "ui/print/x_batch_print.h"
#include "ui/view/produce/x_batch_view.h"
#include "x_application.h"
#include "x_bench_quick.h"
#include "x_bench_records.h"
#include "x_test_database.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

using namespace qav::core;
using namespace qav::entity;

namespace {

using qav::bench::Put;

// Every class that Seed stores through Put must be named here, because the database is opened for
// this list.
const QStringList kClasses{
    "XWindowTypeEntity", "XWindowTypeParamEntity", "XSemiFinishedEntity", "XPolylineEntity", "XPolylinePointEntity",
    "XPolylineSepEntity", "XTagLineEntity", "XTagAngleEntity", "XTagRadiusEntity", "XLineMaterialEntity",
    "XSlabMaterialEntity", "XPartsMaterialEntity", "XGlueMaterialEntity", "XCurveEntity", "XSubWindowTypeEntity",
    "XStraightLineEntity", "XArcEntity", "XRectangularEntity", "XFlatOpeningFanEntity", "XEngineeringEntity",
    "XDoorWindowEntity", "XProjectEntity", "XDoorWindowParamValueEntity", "XDoorWindowProposeParamValueEntity",
    "XRepeatMaterialSelectEntity", "XAloneMaterialSelectEntity", "XProjectMaterialEntity", "XProjectParamEntity",
    "XUiConfigEntity", "XBatchEntity", "XProcessDrawEntity", "XProcessDrawParamValueEntity", "XProcessDrawImgEntity",
    "XDoorWindowImgEntity", "XMaterialPlanEntity", "XOptimizeEntity", "XMaterialEntity", "XMaterialTypeEntity",
    "XUsersLogEntity", "XSeriesEntity"};

// A batch of `drawings` drawings of one window type with 10 parts of their own material types,
// each drawing with 2 open thumbnails; its id.
QString Seed(customer::XEnterpriseEntity& enterprise, int drawings)
{
    const QString ent = enterprise.GetId();
    auto* series = new doorwindow::XSeriesEntity(ent, QString(), QStringLiteral("S60"));
    // The series and the material types below are put into the enterprise in memory and are not
    // stored through Put; the stored records refer to them by id.
    enterprise.GetSeriesList() << series;
    const QString project = Put(new customer::XProjectEntity(ent, QStringLiteral("P")), {});
    const QString job = Put(new customer::XEngineeringEntity(ent, project, QStringLiteral("J")), {});
    const QString wt = Put(new doorwindow::XWindowTypeEntity(ent, series->GetId(), QStringLiteral("W"), QStringLiteral("W")),
                           {{"is_symmetric", false}, {"area_formula", QStringLiteral("1.5")},
                            {"specs_formula", QStringLiteral("1000x1500")}});
    // Collects the id that each Put returns, so that one test at the end covers all the stored
    // records.
    QStringList stored{project, job, wt};
    for (int i = 0; i < 10; ++i) {
        auto* type = new material::XMaterialTypeEntity(ent, QStringLiteral("T%1").arg(i), QString(), QString(),
                                                       material::XMaterialType(2), QColor(1, 2, 3));
        type->SetSort(i);
        enterprise.AppendMaterialType(type);
        // One part for each type, so the ten parts give ten separate materials instead of adding
        // up under one.
        stored << Put(new doorwindow::XPartsMaterialEntity(wt, type->GetId(), QStringLiteral("p%1").arg(i)), {{"amound", 1}});
    }
    const QString doorWindow = Put(new doorwindow::XDoorWindowEntity(),
                                   {{"enterprise_id", ent}, {"engineering_id", job}, {"window_type_id", wt},
                                    {"name", QStringLiteral("C1")}, {"code", QStringLiteral("C1")},
                                    {"right_symmetric_amound", 2}});
    const QString batch = Put(new produce::XBatchEntity(ent, project, QStringLiteral("B")), {});
    stored << doorWindow << batch;
    // One picture is filled once and set on every thumbnail, so its content does not make one
    // drawing dearer than another.
    QImage picture(400, 320, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    for (int i = 0; i < drawings; ++i) {
        // The drawing is stored before its thumbnails because they are built with its id. Each
        // pass adds three records: 10 drawings make 30, and 100 make 300.
        const QString drawing = Put(new produce::XProcessDrawEntity(ent, batch, doorWindow, QStringLiteral("D%1").arg(i)),
                                    {{"right_symmetric_amound", 1}, {"sort", i}});
        stored << drawing;
        for (int k = 0; k < 2; ++k) {
            auto* img = new produce::XProcessDrawImgEntity(drawing, k, k, true);
            img->SetImage(picture);
            stored << Put(img, {});
        }
    }
    // A single empty id among the stored ones turns the whole result empty, which Run reports as
    // failed seeding.
    return stored.contains(QString()) ? QString() : batch;
}

// False, with why printed, when the seeding, the view or the print fails.
bool Run(qav::test::XTestDatabase& db, int drawings, double& elapsed, int& statements)
{
    // The early returns below leave `elapsed` and `statements` untouched; a failed view or print
    // still sets both.
    QString why;
    // Each run starts from a reset database, so the rows of the smaller batch do not weigh on the
    // larger one.
    if (!db.Reset(&why)) {
        std::fprintf(stderr, "database: %s\n", qPrintable(why));
        return false;
    }
    customer::XEnterpriseEntity enterprise;
    // The global points at a local object, so each return after this line must clear it first, or
    // it would be left dangling.
    qav::X_APPLICATION.enterprise = &enterprise;
    qav::service::ui::XUiConfigService::GetService().SetVal(250, true);
    const QString batchId = Seed(enterprise, drawings);
    if (batchId.isEmpty()) {
        std::fprintf(stderr, "seeding failed\n");
        qav::X_APPLICATION.enterprise = nullptr;
        return false;
    }
    bool ok = true;

    // Created after the reset and the seeding, so the count and the time cover just the view and
    // the print.
    qav::test::XStatementCounter counter;
    QElapsedTimer timer;
    timer.start();
    {
        // The inner block ends the view and the print while the enterprise is still alive and the
        // global still points at it.
        qav::ui::view::XBatchView view(qav::service::produce::XBatchService::GetService().Get(batchId), nullptr);
        XInfo info;
        if (!view.InitUiAndData(info)) {
            std::fprintf(stderr, "view: %s\n", qPrintable(info.GetInfo()));
            // A failure is noted but the run goes on, so the figures are still printed; main then
            // stops on the false result.
            ok = false;
        }
        // The print takes its project from the view, so the view is initialised first. Declared
        // later, the print is also destroyed first.
        qav::ui::print::XBatchPrint print(batchId, view.GetProjectEntity());
        XInfo printed;
        if (!print.InitData(printed)) {
            std::fprintf(stderr, "print: %s\n", qPrintable(printed.GetInfo()));
            ok = false;
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setResolution(600);
        print.SetMargins(QMarginsF(20, 5, 5, 5));
        // Comes after the page size, orientation, resolution and margins are set, so that the page
        // parameters are worked out from the final settings.
        print.InitPageParam(&printer);
        // Pages are painted into a picture, as the preview records them.
        for (int page = 1; page <= print.GetSumPage(); ++page) {
            // A new picture for each page drops the previous recording, so the pages do not pile
            // up in memory. Pages are numbered from 1 up to and including GetSumPage.
            QPicture sheet;
            // Declared after the picture it paints on, the painter is destroyed first and so ends
            // its recording while the picture still exists.
            QPainter painter(&sheet);
            print.Draw(&printer, painter, page);
        }
        // Whole milliseconds turned into seconds, so 1,234 ms gives 1.234. It is read before the
        // view and the print are destroyed, which leaves their teardown out.
        elapsed = timer.elapsed() / 1000.0;
        statements = counter.GetCount();
        std::printf("%3d drawings: %d pages, %.3f s, %d statements\n", drawings, print.GetSumPage(), elapsed, statements);
    }
    qav::X_APPLICATION.enterprise = nullptr;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Declared before the database, so the directory is removed after the database object is gone.
    // The data root is pointed at it before anything is opened or stored.
    QTemporaryDir root;
    XDataRoot::SetPath(root.path());
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(XDST_SQLITE, QStringLiteral("bench_batch"), kClasses, &why)) {
        std::fprintf(stderr, "database: %s\n", qPrintable(why));
        return 1;
    }
    double small = 0, large = 0;
    int smallCount = 0, largeCount = 0;
    const int few = qav::bench::Sized(10, 2);
    const int many = qav::bench::Sized(100, 4);
    // The small batch runs first, and if it fails the large one is not started.
    if (!Run(db, few, small, smallCount) || !Run(db, many, large, largeCount))
        return 1;
    // With 0.4 s for the small batch and 3.2 s for the large one the ratio is 8.0. A small run
    // under one millisecond reads as 0, and the ratio is then printed as 0.0 instead of dividing
    // by zero.
    std::printf("statements equal: %s; time ratio %d/%d: %.1f (goal <= 12); %d drawings ready in %.3f s (goal < 5)\n",
                smallCount == largeCount ? "yes" : "no", many, few, small > 0 ? large / small : 0.0, many, large);
    return 0;
}
