// The material catalogue view: the page query over the enterprise's in-memory list at 1,000 and
// 10,000 materials (interleaved timed batches, medians and their ratio), the page change as the user
// waits for it at both sizes (the view shown: query, rows, the old page's widgets gone, layout and
// repaint), and the import of a 5,000-row workbook with its save on SQLite (one time each: all rows
// stored, and the last row refused by the database so that the save stops there, as the view does),
// and the catalogue's open on 100,000 and 200,000 materials (interleaved rounds after a warm-up,
// medians and the ratio beside its goal), and the type list's open (资源 → 物品类型) on 15,000 types
// with its usage search on SQLite against the same open on 1,500 types. Prints the figures; never
// fails on them, but fails (exit 1) when the import stored other rows than it should: every row, or
// with the last one refused the rows before it. The argument "import" runs only the import ("import
// 100000": of that many rows), "paging" only page changes at 10,000 materials, "open" only the open,
// "types" only the type list.
// Run under an X display or with QT_QPA_PLATFORM=offscreen.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_page.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/produce/x_project_material_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "tool/x_xlsx_document.h"
#include "ui/view/material/x_material_type_view.h"
#include "ui/view/material/x_material_view.h"
#include "x_application.h"
#include "x_bench_check.h"
#include "x_bench_quick.h"
#include "x_test_database.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

using qav::core::XInfo;
using qav::entity::material::XMaterialEntity;

namespace {

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// An enterprise of `materials` line materials in memory with the catalogue view open on it.
// `loadOrder`: the list as the program loads it, oldest first with new ones appended; otherwise
// newest first.
struct XCatalogue
{
    XCatalogue(int materials, bool loadOrder)
        : count(materials), enterprise(QStringLiteral("u1"), QStringLiteral("厂"))
    {
        auto* type = new qav::entity::material::XMaterialTypeEntity(enterprise.GetId(), QStringLiteral("L"),
                                                                    QStringLiteral("型材"), QString(),
                                                                    qav::entity::material::XMT_LINE, QColor(Qt::red));
        type->SetEntityState(2);
        enterprise.AppendMaterialType(type);
        const QDateTime base = QDateTime::currentDateTime();
        QList<XMaterialEntity*> list;
        list.reserve(materials);
        for (int i = 0; i < materials; ++i) {
            auto* material = new XMaterialEntity(enterprise.GetId(), type->GetId());
            material->SetName(QStringLiteral("料%1").arg(i));
            material->SetCreatetime(base.addSecs(loadOrder ? i - materials : -i));
            material->SetEntityState(2);
            list.append(material);
        }
        enterprise.AppendMaterialList(list);
        openMs = Open().wallMs;
    }
    // The catalogue opened again in a new view (the old one gone first), as 资源 → 物品 opens it:
    // milliseconds of the view's InitUiAndData, on the clock and in the CPU time of this thread
    // (which other processes' load does not inflate; the open runs on this thread, the database too).
    struct XOpenTimes
    {
        double wallMs = 0.0;
        double cpuMs = 0.0;
    };
    XOpenTimes Open()
    {
        qav::X_APPLICATION.enterprise = &enterprise;
        view.reset();
        Drain();
        view = std::make_unique<qav::ui::view::XMaterialView>(nullptr);
        view->SetEnterpriseId(enterprise.GetId());
        XInfo info;
        const double cpu = ThreadCpuMs();
        QElapsedTimer timer;
        timer.start();
        view->InitUiAndData(info);
        XOpenTimes times{timer.nsecsElapsed() / 1e6, ThreadCpuMs() - cpu};
        qav::X_APPLICATION.enterprise = nullptr;
        return times;
    }
    static double ThreadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    }
    ~XCatalogue()
    {
        qav::X_APPLICATION.enterprise = &enterprise;
        view.reset();
        qav::X_APPLICATION.enterprise = nullptr;
    }

    // The in-memory page query alone, `times` over: milliseconds per query.
    double QueryMs(int times)
    {
        QElapsedTimer timer;
        timer.start();
        for (int run = 0; run < times; ++run) {
            qav::core::XQueryObject query;
            qav::core::XPage page;
            const auto shown = qav::ui::view::XMaterialView::QueryPage(query, page, enterprise.GetMaterialList());
            if (shown.size() != 20 || page.GetTotalCount() != count)
                std::printf("unexpected page of %d of %d\n", int(shown.size()), page.GetTotalCount());
        }
        return timer.nsecsElapsed() / 1e6 / times;
    }

    // One page change as the user waits for it: the view shown, the next page asked for, its query
    // and rows filled, then the events the event loop delivers before the user sees the page (the
    // new rows' layout and child events, the old page's widgets deleted, the repaint). Each round
    // leaves the event queue empty, as the event loop does: left queued, every later post and every
    // destroyed widget scans the whole queue, and the figures grow with the number of pages turned.
    // Medians of 20 page changes: the whole change, and the Paging call alone. `reuse` false: every
    // page builds its cell widgets anew (the baseline), true: as the view does, in the old page's cells.
    struct XPagingTimes
    {
        double wholeMs = 0.0;
        double callMs = 0.0;
    };
    XPagingTimes PagingMs(bool reuse = true)
    {
        qav::X_APPLICATION.enterprise = &enterprise;
        view->GetTable()->GetTableWidget()->SetIsReuseCells(reuse);
        if (!view->isVisible()) {
            view->resize(1600, 900);
            view->show();
            Drain();
        }
        qav::core::XPage& page = view->GetTable()->GetPage();
        const int pages = std::max(1, count / 20);
        std::vector<double> wholes, calls;
        for (int run = 0; run < qav::bench::Sized(20, 2); ++run) {
            page.SetPageNum(1 + (run * 37) % pages);
            QElapsedTimer timer;
            timer.start();
            view->Paging();
            calls.push_back(timer.nsecsElapsed() / 1e6);
            Drain();
            wholes.push_back(timer.nsecsElapsed() / 1e6);
        }
        qav::X_APPLICATION.enterprise = nullptr;
        return {Median(wholes), Median(calls)};
    }

    static void Drain()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    int count;
    double openMs = 0.0; // the view's InitUiAndData: what 资源 → 物品 waits for
    qav::entity::customer::XEnterpriseEntity enterprise;
    std::unique_ptr<qav::ui::view::XMaterialView> view;
};

struct XQueryTimes
{
    double small = 0.0;
    double large = 0.0;
    double smallFastest = 0.0; // the fastest batch of each size: what passing load cannot inflate
    double largeFastest = 0.0;
    double ratioLow = 0.0; // the middle half of the ratios of neighbouring batch pairs
    double ratioHigh = 0.0;
};

const int BATCHES = qav::bench::Sized(41, 3);

// The page query at both sizes, measured so that timer resolution and passing load do not decide the
// ratio: a warm-up, then batches long enough to time (about 10 ms each) alternating between the sizes,
// each batch giving the time per query; the figures are the medians over the batches (and the fastest
// batch of each size), and each pair of neighbouring batches gives a ratio whose spread is printed.
XQueryTimes MeasureQueries(XCatalogue& small, XCatalogue& large)
{
    small.QueryMs(50);
    large.QueryMs(5);
    auto repetitions = [](XCatalogue& catalogue) {
        const double once = std::max(catalogue.QueryMs(20), 1e-4);
        return std::max(5, int(10.0 / once));
    };
    const int smallRuns = repetitions(small);
    const int largeRuns = repetitions(large);
    std::vector<double> smallTimes, largeTimes, ratios;
    for (int batch = 0; batch < BATCHES; ++batch) {
        const double s = small.QueryMs(smallRuns);
        const double l = large.QueryMs(largeRuns);
        smallTimes.push_back(s);
        largeTimes.push_back(l);
        ratios.push_back(l / s);
    }
    XQueryTimes times;
    times.small = Median(smallTimes);
    times.large = Median(largeTimes);
    times.smallFastest = *std::min_element(smallTimes.cbegin(), smallTimes.cend());
    times.largeFastest = *std::min_element(largeTimes.cbegin(), largeTimes.cend());
    std::sort(ratios.begin(), ratios.end());
    times.ratioLow = ratios.at(ratios.size() / 4);
    times.ratioHigh = ratios.at(ratios.size() * 3 / 4);
    return times;
}

// The import of the 5,000-row workbook into a fresh enterprise on an empty database holding that
// enterprise's row, as the program's does, and its save: seconds, with the enterprise's rows stored
// (counted in the database afterwards). `refusedCode`: a code the database refuses to insert (the save then stops
// there), empty for none.
double TimeImport(qav::test::XTestDatabase& db, const QString& path, const QString& refusedCode, int& stored)
{
    QString why;
    if (!db.Reset(&why)) {
        std::printf("workbook import: resetting the database failed: %s\n", qPrintable(why));
        return -1.0;
    }
    if (!refusedCode.isEmpty()
        && !db.Exec(QStringLiteral("CREATE TRIGGER refuse_code BEFORE INSERT ON tb_material WHEN NEW.code = '%1' "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                        .arg(refusedCode),
                    &why)) {
        std::printf("workbook import: the refusal failed: %s\n", qPrintable(why));
        return -1.0;
    }
    qav::entity::customer::XEnterpriseEntity enterprise(QStringLiteral("u1"), QStringLiteral("厂"));
    {
        XInfo info;
        if (!qav::service::customer::XEnterpriseService::GetService().Save(&enterprise, false, info)) {
            std::printf("workbook import: storing the enterprise failed: %s\n", qPrintable(info.GetInfo()));
            return -1.0;
        }
    }
    qav::X_APPLICATION.enterprise = &enterprise;
    double seconds = 0.0;
    {
        qav::ui::view::XMaterialView view(nullptr);
        view.SetEnterpriseId(enterprise.GetId());
        QObject::connect(&view, &qav::ui::view::XBaseView::SendGetIsPrivileges, &view,
                         [](const QList<qav::core::XPT_TYPE>&, bool& result) { result = true; });
        XInfo info;
        view.InitUiAndData(info);
        qav::ui::custom::XModalHook::Scope answer([&](const qav::ui::custom::XModalHook::Request&) { return QVariant(path); });
        QElapsedTimer timer;
        timer.start();
        view.MExcelImport();
        seconds = timer.nsecsElapsed() / 1e9;
    }
    qav::X_APPLICATION.enterprise = nullptr;
    const QVariant count = db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material WHERE enterprise_id='%1'")
                                         .arg(enterprise.GetId()));
    stored = count.isValid() ? count.toInt() : -1;
    return seconds;
}

bool ImportBenchmark(int rows = qav::bench::Sized(5000, 50))
{
    qav::test::XTestDatabase db;
    QString why;
    // The tables of the program's database that a material's save writes or looks into: the
    // enterprise, the material's own records (looked into for rows left behind when a material is
    // stored anew) and the user log. A table of them missing refuses the save, once an earlier
    // database of this run has shown the repositories that table.
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_material"),
                 {"XEnterpriseEntity", "XMaterialEntity", "XMaterialTypeEntity", "XMaterialParamValueEntity",
                  "XSectionPolylineEntity", "XMaterialExtendUnitEntity", "XMaterialImageEntity", "XUsersLogEntity",
                  "XProjectMaterialEntity", "XMaterialBrandEntity"},
                 &why)) {
        std::printf("workbook import: database failed: %s\n", qPrintable(why));
        return false;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("materials.xlsx"));
    {
        qav::core::XXlsxDocument book;
        // The header the import checks (name, code, brand, type, remark): without it nothing is imported.
        const int titles[5] = {45, 120, 131, 47, 46};
        for (int c = 0; c < 5; ++c)
            book.write(1, c + 1, qav::core::XLanguage::Tr(titles[c]));
        for (int row = 2; row <= rows + 1; ++row) {
            book.write(row, 1, QStringLiteral("料%1").arg(row));
            book.write(row, 2, QStringLiteral("C%1").arg(row));
            book.write(row, 5, QStringLiteral("备注"));
        }
        if (!book.saveAs(path, &why)) {
            std::printf("workbook import: writing the workbook failed: %s\n", qPrintable(why));
            return false;
        }
    }
    int stored = 0;
    const double seconds = TimeImport(db, path, QString(), stored);
    if (seconds < 0)
        return false;
    std::printf("workbook import of %d rows and save on SQLite: %.2f s (target under 5 s at 5000 rows), %d materials "
                "stored\n",
                rows, seconds, stored);
    // A save that was refused takes little time: the figure above counts only when every row was stored.
    bool done = qav::bench::CheckStored(QStringLiteral("workbook import of %1 rows").arg(rows), stored, rows);
    // The worst case of a save that stops at the first refusal: the last row refused, the rows before
    // it stored.
    const double refused = TimeImport(db, path, QStringLiteral("C%1").arg(rows + 1), stored);
    if (refused < 0)
        return false;
    std::printf("the same import with its last row refused by the database: %.2f s, %d materials stored (the "
                "rows before the refused one)\n",
                refused, stored);
    done = qav::bench::CheckStored(QStringLiteral("workbook import of %1 rows with the last one refused").arg(rows),
                                   stored, rows - 1)
        && done;
    return done;
}

// Opening the catalogue (资源 → 物品) on 100,000 and 200,000 materials, with the use counts read
// from a SQLite database of project materials as the program does. The reference, in the same run:
// the duplicate check that the open made before (a list search per id), alone, on 20,000 ids.
bool OpenBenchmark()
{
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_material_open"),
                 {"XMaterialEntity", "XProjectMaterialEntity", "XUsersLogEntity"}, &why)) {
        std::printf("catalogue open: database failed: %s\n", qPrintable(why));
        return false;
    }
    double reference = 0.0;
    {
        QList<QVariant> all;
        for (int i = 0; i < qav::bench::Sized(20000, 200); ++i)
            all.append(qav::core::XBaseEntity::GetNewId());
        QElapsedTimer timer;
        timer.start();
        QList<QVariant> ids;
        for (const QVariant& id : all)
            if (!ids.contains(id))
                ids.append(id);
        reference = timer.nsecsElapsed() / 1e6;
    }
    // Both catalogues built once (their first open is the warm-up), then opened again in rounds
    // that alternate which size goes first, so that passing load and the order of the two sizes
    // weigh on both alike. The figures are the medians of the rounds, on the clock and in this
    // thread's CPU time; the goal's ratio is judged on the CPU medians (the clock's ratio on a
    // loaded machine measures the load). Each round's pair gives a ratio, whose middle half is
    // printed, and the fastest open of each size gives a ratio that passing load cannot inflate.
    const int ROUNDS = qav::bench::Sized(11, 1);
    XCatalogue small(qav::bench::Sized(100000, 200), true);
    XCatalogue large(qav::bench::Sized(200000, 400), true);
    XCatalogue* catalogues[2] = {&small, &large};
    std::vector<double> opens[2], cpus[2], idLists[2], counts[2], ratios;
    for (int round = 0; round < ROUNDS; ++round) {
        double ms[2] = {0.0, 0.0};
        for (int step = 0; step < 2; ++step) {
            const int k = round % 2 == 0 ? step : 1 - step;
            const XCatalogue::XOpenTimes times = catalogues[k]->Open();
            ms[k] = times.cpuMs;
            opens[k].push_back(times.wallMs);
            cpus[k].push_back(times.cpuMs);
            // The open's two list steps again on their own: the ids once each, their use counts.
            QElapsedTimer timer;
            timer.start();
            const QList<QVariant> ids =
                qav::core::XBeanTool::GetPropertyValueList(catalogues[k]->enterprise.GetMaterialList(), "id");
            idLists[k].push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            qav::service::produce::XProjectMaterialService::GetService().GetMaterialUseNum(ids);
            counts[k].push_back(timer.nsecsElapsed() / 1e6);
        }
        ratios.push_back(ms[1] / ms[0]);
    }
    std::sort(ratios.begin(), ratios.end());
    const double smallCpu = Median(cpus[0]), largeCpu = Median(cpus[1]);
    const double smallMs = Median(opens[0]), largeMs = Median(opens[1]);
    const double smallFastest = *std::min_element(opens[0].cbegin(), opens[0].cend());
    const double largeFastest = *std::min_element(opens[1].cbegin(), opens[1].cend());
    std::printf("catalogue open (the view's first page, use counts from SQLite), medians of %d interleaved rounds "
                "after a warm-up, in CPU time: 100,000 materials %.0f ms, 200,000 materials %.0f ms, ratio %.2f "
                "(target at most 2; middle half of the rounds' ratios %.2f-%.2f); on the clock %.0f ms (target "
                "under 2000 ms) and %.0f ms, ratio %.2f; fastest opens on the clock %.0f and %.0f ms, ratio %.2f; "
                "of which the id list %.0f and %.0f ms, the use counts %.0f and %.0f ms; reference: the former "
                "duplicate check alone on 20,000 ids %.0f ms (it grows with the square)\n",
                ROUNDS, smallCpu, largeCpu, largeCpu / smallCpu, ratios.at(ratios.size() / 4),
                ratios.at(ratios.size() * 3 / 4), smallMs, largeMs, largeMs / smallMs, smallFastest, largeFastest,
                largeFastest / smallFastest, Median(idLists[0]), Median(idLists[1]), Median(counts[0]),
                Median(counts[1]), reference);
    return true;
}

// An enterprise of `count` stored material types (one transaction) held in memory, as an import
// leaves it: of every ten types one is placed on a window type, one has a material, one is named in
// a window type's formula and one in a script; the other six are used nowhere, so that most types
// go through every step of the usage search. One window type and one script per hundred types.
struct XTypeList
{
    XTypeList(int types, bool& seeded) : count(types), enterprise(QStringLiteral("u1"), QStringLiteral("厂"))
    {
        seeded = Seed();
    }
    bool Seed()
    {
        const QString e = enterprise.GetId();
        qav::core::XTransactionGuard guard;
        XInfo info;
        QStringList models;
        QStringList formulas, scripts;
        for (int m = 0; m < std::max(1, count / 100); ++m) {
            qav::entity::doorwindow::XSeriesEntity series(e, qav::core::NULL_STRING, QStringLiteral("S%1").arg(m));
            qav::entity::doorwindow::XWindowTypeEntity model(e, series.GetId(), QStringLiteral("W%1").arg(m),
                                                              QStringLiteral("C"));
            models << model.GetId();
            formulas << QString();
            scripts << QString();
            if (!series.Save(info) || !model.Save(info))
                return false;
        }
        for (int i = 0; i < count; ++i) {
            const QString code = QStringLiteral("T%1").arg(i, 5, 10, QLatin1Char('0'));
            auto* type = new qav::entity::material::XMaterialTypeEntity(
                e, code, code, QString(), qav::entity::material::XMaterialType(i % 4), QColor(Qt::gray));
            enterprise.AppendMaterialType(type);
            if (!qav::service::material::XMaterialTypeService::GetService().Save(type, false, info))
                return false;
            const int slot = (i / 10) % models.size();
            bool ok = true;
            switch (i % 10) {
            case 0:
                ok = Place(models.at(slot), *type, info);
                break;
            case 1: {
                XMaterialEntity material(e, type->GetId());
                material.SetName(QStringLiteral("M%1").arg(i));
                ok = material.Save(info);
                break;
            }
            case 2:
                formulas[slot] += QStringLiteral("h%1 = 1 + %2.w;\n").arg(i).arg(code);
                break;
            case 3:
                scripts[slot] += QStringLiteral("a%1 = 1+%2.x;\n").arg(i).arg(code);
                break;
            default:
                break;
            }
            if (!ok)
                return false;
        }
        for (int m = 0; m < models.size(); ++m) {
            qav::entity::doorwindow::XWindowTypeEntity model(e, qav::core::NULL_STRING, QStringLiteral("F%1").arg(m),
                                                              QStringLiteral("C"));
            model.SetFormula(formulas.at(m));
            qav::entity::doorwindow::XWindowTypeScriptEntity script(e, QStringLiteral("scr%1").arg(m));
            script.SetContent(scripts.at(m));
            if (!model.Save(info) || !script.Save(info))
                return false;
        }
        return guard.Commit();
    }
    static bool Place(const QString& model, const qav::entity::material::XMaterialTypeEntity& type, XInfo& info)
    {
        switch (type.GetType()) {
        case 0: {
            qav::entity::doorwindow::XLineMaterialEntity placed(model, type.GetId(), QStringLiteral("p"));
            return placed.Save(info);
        }
        case 1: {
            qav::entity::doorwindow::XSlabMaterialEntity placed(model, type.GetId(), QStringLiteral("p"));
            return placed.Save(info);
        }
        case 2: {
            qav::entity::doorwindow::XPartsMaterialEntity placed(model, type.GetId(), QStringLiteral("p"));
            return placed.Save(info);
        }
        default: {
            qav::entity::doorwindow::XGlueMaterialEntity placed(model, type.GetId(), QStringLiteral("p"));
            return placed.Save(info);
        }
        }
    }
    // The view opened anew, as 资源 → 物品类型 opens it: milliseconds of its InitUiAndData (the use
    // counts, the usage search and the first page); `failures` counts what it said had failed and
    // `used` the types it found used.
    double Open(int& failures, int& used)
    {
        qav::X_APPLICATION.enterprise = &enterprise;
        view.reset();
        XCatalogue::Drain();
        view = std::make_unique<qav::ui::view::XMaterialTypeView>(nullptr);
        view->SetEnterpriseId(enterprise.GetId());
        failures = 0;
        QObject::connect(view.get(), &qav::ui::view::XBaseView::SendCommandMsg, view.get(),
                         [&failures](XInfo&) { ++failures; });
        XInfo info;
        QElapsedTimer timer;
        timer.start();
        view->InitUiAndData(info);
        const double ms = timer.nsecsElapsed() / 1e6;
        used = 0;
        for (const auto* type : enterprise.GetMaterialTypeList())
            used += type->GetUsePostitionByLastTime().isEmpty() ? 0 : 1;
        qav::X_APPLICATION.enterprise = nullptr;
        return ms;
    }
    ~XTypeList()
    {
        qav::X_APPLICATION.enterprise = &enterprise;
        view.reset();
        qav::X_APPLICATION.enterprise = nullptr;
    }

    int count;
    qav::entity::customer::XEnterpriseEntity enterprise;
    std::unique_ptr<qav::ui::view::XMaterialTypeView> view;
};

// The type list opened on 15,000 types, beside the same open on 1,500 types in the same run (the
// reference: the work should grow with the list, not faster), in interleaved rounds after a
// warm-up; medians. Each size is an enterprise of its own in one SQLite database.
bool TypeListBenchmark()
{
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_material_types"),
                 {"XMaterialTypeEntity", "XMaterialParamEntity", "XMaterialEntity", "XSectionPolylineEntity",
                  "XSectionPolylinePointEntity", "XLineMaterialEntity", "XSlabMaterialEntity", "XPartsMaterialEntity",
                  "XGlueMaterialEntity", "XWindowTypeEntity", "XSeriesEntity", "XWindowTypeScriptEntity",
                  "XUsersLogEntity"},
                 &why)) {
        std::printf("type list open: database failed: %s\n", qPrintable(why));
        return false;
    }
    bool smallSeeded = false, largeSeeded = false;
    XTypeList small(qav::bench::Sized(1500, 30), smallSeeded);
    XTypeList large(qav::bench::Sized(15000, 60), largeSeeded);
    if (!smallSeeded || !largeSeeded) {
        std::printf("type list open: seeding failed\n");
        return false;
    }
    XTypeList* lists[2] = {&small, &large};
    const int ROUNDS = qav::bench::Sized(7, 1);
    std::vector<double> times[2];
    int failures[2] = {0, 0}, used[2] = {0, 0};
    for (XTypeList* list : lists) // warm-up
        list->Open(failures[0], used[0]);
    int failed = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        for (int step = 0; step < 2; ++step) {
            const int k = round % 2 == 0 ? step : 1 - step;
            times[k].push_back(lists[k]->Open(failures[k], used[k]));
            failed += failures[k];
        }
    }
    const double smallMs = Median(times[0]), largeMs = Median(times[1]);
    std::printf("type list open (资源 → 物品类型: use counts, usage search, first page) on SQLite, medians of %d "
                "interleaved rounds after a warm-up: 15,000 types %.0f ms (target under 2000 ms), %d found used; "
                "reference in the same run: 1,500 types %.0f ms, %d found used; ratio %.1f (target at most 12 for "
                "ten times the types); failures said: %d (target 0)\n",
                ROUNDS, largeMs, used[1], smallMs, used[0], largeMs / smallMs, failed);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    // "import" runs the workbook import alone (for profiling it).
    if (argc > 1 && QByteArray(argv[1]) == "import") {
        return ImportBenchmark(argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 5000) ? 0 : 1;
    }
    // "open" runs the catalogue's open at 100,000 and 200,000 materials alone.
    if (argc > 1 && QByteArray(argv[1]) == "open") {
        return OpenBenchmark() ? 0 : 1;
    }
    // "types" runs the type list's open at 1,500 and 15,000 types alone.
    if (argc > 1 && QByteArray(argv[1]) == "types") {
        return TypeListBenchmark() ? 0 : 1;
    }
    // "paging" runs the view's paging at 10,000 materials alone (for profiling it).
    if (argc > 1 && QByteArray(argv[1]) == "paging") {
        XCatalogue large(10000, false);
        for (int round = 0; round < 10; ++round)
            large.PagingMs();
        return 0;
    }
    const int fewMaterials = qav::bench::Sized(1000, 50);
    const int manyMaterials = qav::bench::Sized(10000, 100);
    {
        XCatalogue small(fewMaterials, false);
        XCatalogue large(manyMaterials, false);
        const XQueryTimes times = MeasureQueries(small, large);
        std::printf("catalogue page query, medians of %d interleaved batches: %d materials %.4f ms, %d "
                    "materials %.4f ms (target under 30 ms), ratio %.1f (target at most 12; middle half of the "
                    "batch ratios %.1f-%.1f; fastest batches %.4f and %.4f ms, ratio %.1f)\n",
                    BATCHES, fewMaterials, times.small, manyMaterials, times.large, times.large / times.small,
                    times.ratioLow, times.ratioHigh,
                    times.smallFastest, times.largeFastest, times.largeFastest / times.smallFastest);
    }
    {
        XCatalogue small(fewMaterials, true);
        XCatalogue large(manyMaterials, true);
        const XQueryTimes times = MeasureQueries(small, large);
        std::printf("catalogue page query over a list in load order (oldest first), medians of %d interleaved "
                    "batches: %d materials %.4f ms, %d materials %.4f ms, ratio %.1f (middle half %.1f-%.1f; "
                    "fastest batches ratio %.1f)\n",
                    BATCHES, fewMaterials, times.small, manyMaterials, times.large, times.large / times.small,
                    times.ratioLow, times.ratioHigh,
                    times.largeFastest / times.smallFastest);
    }
    {
        // The page changes last: the shown views' widgets and paintings leave the heap as the
        // program does, which would slow the query figures above through memory locality alone.
        XCatalogue small(fewMaterials, false);
        XCatalogue large(manyMaterials, false);
        // Baseline and reused cells alternate, three rounds each; the medians of the rounds' medians.
        std::vector<double> smallWhole, largeWhole, smallCall, largeCall, smallBase, largeBase;
        for (int round = 0; round < qav::bench::Sized(3, 1); ++round) {
            smallBase.push_back(small.PagingMs(false).wholeMs);
            largeBase.push_back(large.PagingMs(false).wholeMs);
            const auto s = small.PagingMs(true);
            const auto l = large.PagingMs(true);
            smallWhole.push_back(s.wholeMs);
            largeWhole.push_back(l.wholeMs);
            smallCall.push_back(s.callMs);
            largeCall.push_back(l.callMs);
        }
        const double sw = Median(smallWhole), lw = Median(largeWhole);
        std::printf("catalogue page change as the user waits for it (query, the table's 20 rows, the old page's "
                    "widgets deleted, layout and repaint), medians: %d materials %.2f ms, %d materials %.2f ms "
                    "(target under 30 ms), ratio %.1f (target at most 12); the Paging call alone %.2f ms and %.2f ms; "
                    "baseline with every page's cells built anew %.2f ms and %.2f ms (%.1fx and %.1fx the time)\n",
                    fewMaterials, sw, manyMaterials, lw, lw / sw, Median(smallCall), Median(largeCall), Median(smallBase), Median(largeBase),
                    Median(smallBase) / sw, Median(largeBase) / lw);
    }
    return OpenBenchmark() && TypeListBenchmark() && ImportBenchmark() ? 0 : 1;
}
