// Opening the window-type editor in an enterprise of 5 and of 500 window types with thumbnails:
// statements and time, in the same run (goal: the same statements, at most 1.5 x the time). Then
// the help tree and the input prompt with 30 and with 300 material types: time per listed item
// (goal: at most 2 x, no quadratic work). Needs an X display with OpenGL (xvfb-run). Prints
// figures; never fails on one.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_enums.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "ui/view/doorwindow/x_window_type_edit_view.h"
#include "x_application.h"
#include "x_bench_quick.h"
#include "x_main_sequence.h"
#include "x_test_database.h"
#include <QApplication>
#include <QColumnView>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

using namespace qav::entity;

namespace {

// Each figure is the best of this many rounds. At least one is needed, since the results start at
// 1e18 and a round has to replace that.
const int ROUNDS = qav::bench::Sized(5, 1);

// `count` window types with thumbnails in one series of the enterprise; the id of the first.
QString SeedTypes(customer::XEnterpriseEntity& enterprise, int count)
{
    auto* series = new doorwindow::XSeriesEntity(enterprise.GetId(), qav::core::NULL_STRING, QStringLiteral("S"));
    qav::core::XInfo info;
    const bool stored = series->Save(info);
    // The series joins the list even when its save failed, so the pointer is not lost on the early
    // return below.
    enterprise.GetSeriesList() << series;
    if (!stored) {
        std::printf("series: %s\n", qPrintable(info.GetInfo()));
        return QString();
    }
    // QImage::save does not create folders, so the thumbnail folder must exist before the loop.
    QDir().mkpath(doorwindow::XWindowTypeEntity::GetDir());
    QImage picture(200, 160, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QString first;
    for (int i = 0; i < count; ++i) {
        // A stack object that lives for one pass: only the stored row and the thumbnail remain,
        // and the editor later loads the type by its id.
        doorwindow::XWindowTypeEntity type(enterprise.GetId(), series->GetId(), QStringLiteral("T%1").arg(i),
                                           QStringLiteral("C"));
        if (!type.Save(info)) {
            std::printf("window type: %s\n", qPrintable(info.GetInfo()));
            return QString();
        }
        picture.save(type.GetPath());
        // Only the first pass sets this. A count of 0 would return an empty string, which main
        // takes for a failed seeding.
        if (first.isEmpty())
            first = type.GetId();
    }
    return first;
}

// Best time (ms) and statements of opening the editor of `id`.
void OpenEditor(const QString& id, double& best, int& statements, double& catalogue)
{
    // The start value is larger than any real time, so the first round always replaces it.
    best = catalogue = 1e18;
    for (int round = 0; round < ROUNDS; ++round) {
        // Starts before the type is fetched, so loading it counts as part of opening the editor,
        // in the statements as in the time.
        qav::test::XStatementCounter counter;
        QElapsedTimer timer;
        timer.start();
        // A new view in each round, so every round pays for a complete opening and the catalogue
        // tab is shown for the first time again.
        qav::ui::view::XWindowTypeEditView view(qav::service::doorwindow::XWindowTypeService::GetService().Get(id),
                                                nullptr);
        qav::core::XInfo info;
        view.InitUiAndData(info);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        // Read before the tab changes, so the statements of the catalogue are not in it. Each
        // round overwrites the value; the last one is what main prints.
        statements = counter.GetCount();
        // The catalogue tab, shown once, reads every thumbnail.
        timer.restart();
        // The index must remain the position of the catalogue tab; if tabs are added or moved,
        // another page would be timed without any error.
        view.GetTabWidget()->setCurrentIndex(4);
        catalogue = std::min(catalogue, timer.nsecsElapsed() / 1e6);
    }
}

// Replaces the enterprise's material types by count new ones, in memory only; nothing is saved.
// The old objects are deleted, so whatever the view built from them has to be rebuilt, which
// HelpAndPrompt does first.
void SetMaterialTypes(customer::XEnterpriseEntity& enterprise, int count)
{
    qDeleteAll(enterprise.GetMaterialTypeList());
    // qDeleteAll leaves the dangling pointers in the list, so it is emptied before new types are
    // added.
    enterprise.GetMaterialTypeList().clear();
    for (int i = 0; i < count; ++i) {
        auto* type = new material::XMaterialTypeEntity(enterprise.GetId(), QStringLiteral("M%1").arg(i),
                                                       QStringLiteral("型材%1").arg(i), QString(), material::XMT_LINE,
                                                       QColor(Qt::gray));
        // Three parameters and the type itself make the 4 listed items per type by which
        // HelpAndPrompt divides; change the two together.
        for (int p = 0; p < 3; ++p)
            type->AppendMaterialParam(new material::XMaterialParamEntity(type->GetId(), QStringLiteral("p%1").arg(p),
                                                                         material::XMPParamType(0), material::XMPValueType(0),
                                                                         QStringLiteral("0"), QString(), p));
        enterprise.GetMaterialTypeList() << type;
    }
}

// Microseconds per listed item of a help-tree rebuild and of a prompt refill ("M").
void HelpAndPrompt(qav::ui::view::XWindowTypeEditView& view, int types, double& treePerItem, double& promptPerItem)
{
    // A separate input field, not one of the view's own: it only supplies the prompt list that the
    // search fills.
    qav::ui::custom::XLineEdit editor(nullptr, QString(), QStringLiteral("c"), 0, 200, true);
    treePerItem = promptPerItem = 1e18;
    for (int round = 0; round < ROUNDS; ++round) {
        QElapsedTimer timer;
        timer.start();
        view.RefreshAuxiliaryFunction();
        // Nanoseconds / 1e3 are microseconds, shared among the items: 120 for 30 types and 1200
        // for 300. Linear work keeps this figure steady, whereas quadratic work would make it
        // about ten times as large at 300 types.
        treePerItem = std::min(treePerItem, timer.nsecsElapsed() / 1e3 / (types * 4));
        editor.GetInputPromptWidget()->clear();
        // Empty text resets the prompt; "M" lists every material type.
        QMetaObject::invokeMethod(&view, "FormulaSearch", Q_ARG(QString, QString()),
                                  Q_ARG(qav::ui::custom::XLineEdit*, &editor), Q_ARG(QString, QString()));
        // Restarted after the reset call, so only the refill is timed.
        timer.restart();
        // The method is called by name, and directly, since view and caller share a thread. Name
        // and argument types must match its declaration exactly: a mismatch is not a build error,
        // the call just does nothing and the list stays empty.
        QMetaObject::invokeMethod(&view, "FormulaSearch", Q_ARG(QString, QString()),
                                  Q_ARG(qav::ui::custom::XLineEdit*, &editor), Q_ARG(QString, QStringLiteral("M")));
        // At least 1, so an empty list does not lead to a division by zero.
        const int listed = std::max(1, editor.GetInputPromptWidget()->count());
        promptPerItem = std::min(promptPerItem, timer.nsecsElapsed() / 1e3 / listed);
    }
}

} // namespace

// Opens the editor on a small and a large database first, then uses a third database for the help
// tree and the prompt. Database and seeding failures return 1; the ratios are only printed.
int main(int argc, char** argv)
{
    qav::XMainSequence::TuneProcess();
    QApplication app(argc, argv);
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    // Registers the pointer type under the same spelling that Q_ARG uses in HelpAndPrompt.
    qRegisterMetaType<qav::ui::custom::XLineEdit*>("qav::ui::custom::XLineEdit*");
    QTemporaryDir root;
    qav::core::XDataRoot::SetPath(root.path());
    qav::test::XTestDatabase db;
    QString why;
    const QStringList classes{"XWindowTypeEntity", "XWindowTypeParamEntity", "XSemiFinishedEntity", "XPolylineEntity",
                              "XPolylinePointEntity", "XPolylineSepEntity", "XTagLineEntity", "XTagAngleEntity",
                              "XTagRadiusEntity", "XLineMaterialEntity", "XSlabMaterialEntity", "XPartsMaterialEntity",
                              "XGlueMaterialEntity", "XCurveEntity", "XSubWindowTypeEntity", "XStraightLineEntity",
                              "XArcEntity", "XRectangularEntity", "XFlatOpeningFanEntity", "XSeriesEntity",
                              "XUiConfigEntity", "XUsersLogEntity", "XWindowTypeScriptEntity", "XDoorWindowBrandEntity",
                              "XSemiFinishedTypeEntity", "XMaterialTypeEntity"};
    double small = 0, large = 0, smallCatalogue = 0, largeCatalogue = 0;
    int smallStatements = 0, largeStatements = 0;
    const int few = 5;
    const int many = qav::bench::Sized(500, 20);
    // Each pass has its own database and enterprise, so the large run does not contain the small
    // run's types. The comparisons with few below choose the result variables, so the two counts
    // must differ.
    for (int count : {few, many}) {
        if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_wt_editor_%1").arg(count), classes, &why)) {
            std::printf("database: %s\n", qPrintable(why));
            return 1;
        }
        auto enterprise = std::make_unique<customer::XEnterpriseEntity>();
        // The enterprise dies at the end of the pass, so this plain pointer is cleared on the
        // failing path as well as on the normal one.
        qav::X_APPLICATION.enterprise = enterprise.get();
        const QString first = SeedTypes(*enterprise, count);
        if (first.isEmpty()) {
            std::printf("seeding failed\n");
            qav::X_APPLICATION.enterprise = nullptr;
            return 1;
        }
        OpenEditor(first, count == few ? small : large, count == few ? smallStatements : largeStatements,
                   count == few ? smallCatalogue : largeCatalogue);
        qav::X_APPLICATION.enterprise = nullptr;
        // Closed so that the same object can open the next database.
        db.Close();
    }
    // The ratio is large over small: 40 ms and 50 ms would print 1.25, within the goal of 1.5.
    std::printf("opening the editor: %d types %.1f ms / %d statements, %d types %.1f ms / %d statements, ratio %.2f\n",
                few, small, smallStatements, many, large, largeStatements, large / small);
    std::printf("showing the catalogue tab: %d types %.1f ms, %d types %.1f ms\n", few, smallCatalogue, many,
                largeCatalogue);

    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_wt_editor_help"), classes, &why)) {
        std::printf("database: %s\n", qPrintable(why));
        return 1;
    }
    auto enterprise = std::make_unique<customer::XEnterpriseEntity>();
    qav::X_APPLICATION.enterprise = enterprise.get();
    // One window type is enough here, since only the number of material types is varied.
    const QString first = SeedTypes(*enterprise, 1);
    if (first.isEmpty()) {
        std::printf("seeding failed\n");
        qav::X_APPLICATION.enterprise = nullptr;
        return 1;
    }
    qav::ui::view::XWindowTypeEditView view(qav::service::doorwindow::XWindowTypeService::GetService().Get(first),
                                            nullptr);
    qav::core::XInfo info;
    view.InitUiAndData(info);
    double tree30 = 0, prompt30 = 0, tree300 = 0, prompt300 = 0;
    // Done after the view is initialised: one view serves both sizes, and the refresh in
    // HelpAndPrompt makes it read the new types.
    SetMaterialTypes(*enterprise, 30);
    HelpAndPrompt(view, 30, tree30, prompt30);
    // The real number is printed with the results, so a shorter run does not pass for 300 types.
    const int manyTypes = qav::bench::Sized(300, 60);
    SetMaterialTypes(*enterprise, manyTypes);
    HelpAndPrompt(view, manyTypes, tree300, prompt300);
    std::printf("help tree per item: 30 types %.2f us, %d types %.2f us, ratio %.2f\n", tree30, manyTypes, tree300,
                tree300 / tree30);
    std::printf("prompt refill per item: 30 types %.2f us, %d types %.2f us, ratio %.2f\n", prompt30, manyTypes,
                prompt300, prompt300 / prompt30);
    qav::X_APPLICATION.enterprise = nullptr;
    return 0;
}
