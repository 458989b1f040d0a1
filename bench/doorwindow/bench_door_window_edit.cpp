// One parameter edit in the door/window instance view (evaluation and the 1200 x 1200 picture)
// against one window-type evaluation plus one picture render made directly, in the same run, on a
// seeded SQLite store (a 1500 x 1200 rectangle type with W and H). Goal: at most 1.5 x the direct
// pair, else the edits would want a debounce. Needs an X display with OpenGL (xvfb-run). Prints
// figures; never fails on one.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/ui/opengl/x_opengl_image_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "ui/view/doorwindow/x_door_window_view.h"
#include "x_application.h"
#include "x_bench_quick.h"
#include "x_main_sequence.h"
#include "x_test_database.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace qav::entity;

namespace {

// Sets the columns, saves, and returns the id, or an empty string on failure. It takes ownership:
// the entity is deleted on return in either case, so pass a fresh heap object that nothing else
// keeps. The caller's why must not be null and has to start empty, since its being empty means
// that everything so far was stored.
QString Put(qav::core::XBaseEntity* entity, const QVariantMap& columns, QString* why)
{
    std::unique_ptr<qav::core::XBaseEntity> owned(entity);
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        entity->setProperty(it.key().toLatin1().constData(), it.value());
    qav::core::XInfo info;
    if (!entity->Save(info)) {
        // Only the first failure is kept. Later ones are often just its result, such as a child
        // saved with the empty id of a refused parent.
        if (why->isEmpty())
            *why = entity->metaObject()->className() + QStringLiteral(": ") + info.GetInfo();
        return QString();
    }
    // The returned string is built before the unique_ptr deletes the entity, so the id stays
    // valid.
    return entity->GetId();
}

// The instance of a 1500 x 1200 rectangle type whose right edge follows W and top edge H.
QString Seed(customer::XEnterpriseEntity& enterprise, QString* why)
{
    const QString e = enterprise.GetId();
    // Not stored through Put, because the enterprise's list keeps this pointer and Put would
    // delete the object behind it.
    auto* series = new doorwindow::XSeriesEntity(e, QString(), QStringLiteral("S60"));
    enterprise.GetSeriesList() << series;
    qav::core::XInfo info;
    if (!series->Save(info)) {
        *why = info.GetInfo();
        return QString();
    }
    const QString project = Put(new customer::XProjectEntity(e, QStringLiteral("P1")), {}, why);
    const QString job = Put(new customer::XEngineeringEntity(e, project, QStringLiteral("工程1")), {}, why);
    auto* type = new doorwindow::XWindowTypeEntity(e, series->GetId(), QStringLiteral("WN"), QStringLiteral("T1"));
    // The point numbers count from 0, in the order of the corners below: points 1 and 2 are the
    // right edge and take W as x, points 2 and 3 are the top edge and take H as y. With W at 1600
    // the right edge moves from x 1500 to x 1600, and the other coordinates stay.
    const QStringList formulas{"PL1.x1=W", "PL1.x2=W", "PL1.y2=H", "PL1.y3=H"};
    for (int i = 0; i < formulas.size(); ++i)
        type->AppendFormula(formulas.at(i), false, i + 1);
    // Has to come before the Put below, which saves the type and then deletes it.
    type->InitListToFormula();
    // At the default sizes the area formula gives 1500 * 1200 / 1000000 = 1.8.
    const QString windowType =
        Put(type, {{"is_symmetric", false}, {"area_formula", QStringLiteral("W*H/1000000")}}, why);
    // This id is kept because the instance's own value row, stored at the end, refers to the
    // parameter. H gets no such row, so its id is not needed.
    const QString w = Put(new doorwindow::XWindowTypeParamEntity(),
                          {{"window_type_id", windowType}, {"name", QStringLiteral("W")}, {"def_val", 1500.0}}, why);
    Put(new doorwindow::XWindowTypeParamEntity(),
        {{"window_type_id", windowType}, {"name", QStringLiteral("H")}, {"def_val", 1200.0}}, why);
    const QString outline = Put(new doorwindow::XPolylineEntity(),
                                {{"window_type_id", windowType}, {"name", QStringLiteral("PL1")}, {"is_close", true}}, why);
    // The order of the corners is what the formulas rely on: the index is stored as sort, so
    // reordering them would tie W and H to the wrong edges.
    const QList<QPointF> corners{{0, 0}, {1500, 0}, {1500, 1200}, {0, 1200}};
    for (int i = 0; i < corners.size(); ++i)
        Put(new doorwindow::XPolylinePointEntity(),
            {{"window_type_id", windowType}, {"polyline_id", outline}, {"sort", i}, {"x", corners[i].x()}, {"y", corners[i].y()}},
            why);
    const QString instance = Put(new doorwindow::XDoorWindowEntity(),
                                 {{"enterprise_id", e}, {"engineering_id", job}, {"window_type_id", windowType},
                                  {"name", QStringLiteral("C1")}, {"code", QStringLiteral("C1")}, {"right_symmetric_amound", 1}},
                                 why);
    Put(new doorwindow::XDoorWindowParamValueEntity(instance, w, 1500), {}, why);
    // One test covers all the Put calls above, since each of them leaves its failure in why.
    return why->isEmpty() ? instance : QString();
}

// Sorts its own copy, so the caller's samples keep their order. 15 samples give the one at index
// 7; an even number gives the upper of the two middle ones; no samples give 0.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace

// Seeds one instance, opens its view, then times the two ways of doing the same work in turn.
// Setup failures return 1, whereas the ratio does not change the exit code.
int main(int argc, char** argv)
{
    qav::XMainSequence::TuneProcess();
    QApplication app(argc, argv);
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    QTemporaryDir root;
    qav::core::XDataRoot::SetPath(root.path());
    auto enterprise = std::make_unique<customer::XEnterpriseEntity>();
    // The application holds a plain pointer while the unique_ptr owns the object. It is set before
    // the seeding and the view, and reset to null at the end, before the enterprise is destroyed.
    qav::X_APPLICATION.enterprise = enterprise.get();
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_door_window_edit"),
                 {"XWindowTypeEntity", "XWindowTypeParamEntity", "XSemiFinishedEntity", "XPolylineEntity",
                  "XPolylinePointEntity", "XPolylineSepEntity", "XTagLineEntity", "XTagAngleEntity", "XTagRadiusEntity",
                  "XLineMaterialEntity", "XSlabMaterialEntity", "XPartsMaterialEntity", "XGlueMaterialEntity",
                  "XCurveEntity", "XSubWindowTypeEntity", "XStraightLineEntity", "XArcEntity", "XRectangularEntity",
                  "XFlatOpeningFanEntity", "XEngineeringEntity", "XDoorWindowEntity", "XProjectEntity",
                  "XDoorWindowParamValueEntity", "XDoorWindowProposeParamValueEntity", "XRepeatMaterialSelectEntity",
                  "XAloneMaterialSelectEntity", "XDoorWindowImgEntity", "XProjectMaterialEntity", "XProjectParamEntity",
                  "XUiConfigEntity", "XBatchEntity", "XProcessDrawEntity", "XProcessDrawParamValueEntity",
                  "XProcessDrawImgEntity", "XSeriesEntity", "XUsersLogEntity", "XMaterialEntity", "XMaterialTypeEntity"},
                 &why)) {
        std::printf("database: %s\n", qPrintable(why));
        return 1;
    }
    const QString instance = Seed(*enterprise, &why);
    if (instance.isEmpty()) {
        std::printf("seed: %s\n", qPrintable(why));
        return 1;
    }
    auto view = std::make_unique<qav::ui::view::XDoorWindowView>(
        qav::service::doorwindow::XDoorWindowService::GetService().Get(instance), nullptr);
    // Given before InitUiAndData, so the enterprise is already known when the view loads its data.
    view->SetEnterpriseId(enterprise->GetId());
    qav::core::XInfo info;
    if (!view->InitUiAndData(info)) {
        std::printf("view: %s\n", qPrintable(info.GetInfo()));
        return 1;
    }
    view->resize(1400, 900);
    view->show();
    // Handles the events that showing the window has queued, so that they do not run inside the
    // first timed round.
    QCoreApplication::processEvents();
    qav::ui::custom::XLineEdit* wEdit = nullptr;
    // The loop does not stop at a match, so with several fields of that name the last one would be
    // used.
    for (qav::ui::custom::XLineEdit* edit : view->GetParamEditMap())
        if (edit->GetPropertyName() == QStringLiteral("W"))
            wEdit = edit;
    // This is the view's own loaded type, not the object that Seed stored and deleted. The direct
    // pair therefore evaluates the same type that the edit works on.
    doorwindow::XWindowTypeEntity* windowType = view->GetDoorWindow()->GetWindowTypeEntity();
    if (!wEdit || !windowType) {
        std::printf("no W field\n");
        return 1;
    }
    const int ROUNDS = qav::bench::Sized(15, 2);
    std::vector<double> edits;
    std::vector<double> direct;
    QElapsedTimer clock;
    // Edit and direct pair alternate within each round, so a slow phase of the machine burdens
    // both and hardly shifts the ratio.
    for (int i = 0; i < ROUNDS; ++i) {
        clock.start();
        // Emitting the signal stands in for typing. Slots connected directly run before emit
        // returns, so their work is in the time; work they only queue is not. Each round sends
        // another width, 1600, 1650 and so on up to 2300 in the fifteenth, so no round repeats the
        // value before it.
        emit wEdit->TextEdited(QVariant(1600.0 + 50 * i));
        edits.push_back(clock.nsecsElapsed() / 1e6);
        // Runs what the edit has queued outside both timings; otherwise it could fall into the
        // direct measurement.
        QCoreApplication::processEvents();
        clock.restart();
        qav::core::XInfo evaluated;
        // The direct pair: one evaluation and one picture, without the view's handling of an edit.
        windowType->BeginProperty(evaluated);
        view->GetImageWidget()->Update(-1);
        direct.push_back(clock.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
    }
    // The median keeps a single slow round, such as the first one, from shifting the figure.
    const double edit = Median(edits);
    const double pair = Median(direct);
    std::printf("door/window view, one parameter edit (evaluate and picture %dx%d), median of %d\n", 1200, 1200,
                ROUNDS);
    std::printf("  edit in the view:                   %8.2f ms\n", edit);
    std::printf("  BeginProperty + one render direct:  %8.2f ms\n", pair);
    // The ratio divides by at least 0.001 ms, while the verdict multiplies and needs no such
    // guard. With a pair of 10 ms, an edit of 14 ms prints 1.40 and met, one of 16 ms prints 1.60
    // and NOT met.
    std::printf("  ratio %.2f (goal at most 1.5) %s\n", edit / std::max(pair, 0.001), edit <= 1.5 * pair ? "met" : "NOT met");
    // The view goes first, while the application still points to a living enterprise; after that
    // the pointer is cleared.
    view.reset();
    qav::X_APPLICATION.enterprise = nullptr;
    return 0;
}
