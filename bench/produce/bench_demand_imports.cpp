// Demand lists of the cutting editors under an X display: a workbook of 1,000 rows imported into a
// sheet job and into a bar job that hold 0, 10,000 and 50,000 rows already, each against the fair
// reference of the same run: the list of as many rows filled once into a view just opened; and a
// workbook of 100,000 rows into an empty sheet job beside the workbook read alone. Prints the
// figures and their ratios beside the goal; never fails on one, but fails (exit 1) when an import it
// timed did not leave every row of the workbook in the job's list.
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "tool/x_xlsx_document.h"
#include "ui/view/produce/x_custom_optimize_edit_view.h"
#include "ui/view/produce/x_optimize_slab_edit_view.h"
#include "x_bench_check.h"
#include "x_bench_quick.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::produce::XOptimizeDemandEntity;
using qav::entity::produce::XOptimizeEntity;
using qav::entity::produce::XOptimizeSlabDemandEntity;
using qav::entity::produce::XOptimizeSlabEntity;
using qav::ui::custom::XModalHook;
using qav::ui::view::XCustomOptimizeEditView;
using qav::ui::view::XOptimizeSlabEditView;

namespace {

const int IMPORTED = qav::bench::Sized(1000, 50);
const int LARGE = qav::bench::Sized(100000, 500);

// A workbook of `rows` rows under the given header, row r holding r % 97 + 100, 50 + r % 31, ...
bool Workbook(const QString& path, const QStringList& header, int rows)
{
    qav::core::XXlsxDocument book;
    for (int c = 0; c < header.size(); ++c)
        book.write(1, c + 1, header.at(c));
    for (int r = 0; r < rows; ++r) {
        book.write(r + 2, 1, 100 + r % 97);
        book.write(r + 2, 2, 1 + r % 31);
        for (int c = 3; c <= header.size(); ++c)
            book.write(r + 2, c, c == 3 ? 100 + r % 53 : 45);
    }
    return book.saveAs(path);
}

// Milliseconds of `action` and of the events it left (deferred deletes, layouts, a paint).
double Ms(const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

template <typename View>
void Show(View* view)
{
    XInfo info;
    view->InitUiAndData(info);
    view->resize(1400, 1000);
    view->show();
    QApplication::processEvents();
}

// The editors read the workbook on a worker: an import ends when its rows are in the list.
void ImportSheet(XOptimizeSlabEditView* view)
{
    view->DemandExcelImportBtnClicked(XLanguage::Tr(687));
    while (view->GetIsImporting())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

XOptimizeSlabEntity* SheetJob(int rows)
{
    auto* job = new XOptimizeSlabEntity(QStringLiteral("e1"), QStringLiteral("bench"), 2200, 1800, 4, true, true);
    for (int i = 0; i < rows; ++i)
        job->AppendDemand(new XOptimizeSlabDemandEntity(QString(), 100 + i % 89, 100 + i % 71, 1 + i % 5));
    return job;
}

XOptimizeEntity* BarJob(int rows)
{
    auto* job = new XOptimizeEntity(QStringLiteral("e1"), QStringLiteral("bench"), 6000, 4, 200, false, true);
    QList<XOptimizeDemandEntity*> demands;
    for (int i = 0; i < rows; ++i)
        demands.append(new XOptimizeDemandEntity(job->GetId(), 300 + i % 89, 1 + i % 5, 90, 90));
    job->AppendDemandList(demands);
    return job;
}

struct XLine
{
    double import = 0;
    double reference = 0;
};

// The import into a view whose job holds `held` rows, and the view opened on a job of as many
// rows as the import leaves (its list filled once).
XLine SheetLine(int held)
{
    XLine line;
    {
        auto view = std::make_unique<XOptimizeSlabEditView>(SheetJob(held), 0);
        Show(view.get());
        line.import = Ms([&] { ImportSheet(view.get()); });
        const int left = view->GetOptimizeSlabEntity()->GetDemandList().size();
        qav::bench::Check(left == held + IMPORTED, QStringLiteral("sheet import into %1 rows left %2 rows, not %3")
                                                       .arg(held)
                                                       .arg(left)
                                                       .arg(held + IMPORTED));
    }
    XOptimizeSlabEntity* job = SheetJob(held + IMPORTED);
    auto view = std::make_unique<XOptimizeSlabEditView>(job, 0);
    line.reference = Ms([&] { Show(view.get()); });
    return line;
}

XLine BarLine(int held)
{
    XLine line;
    {
        auto view = std::make_unique<XCustomOptimizeEditView>(BarJob(held), nullptr);
        Show(view.get());
        line.import = Ms([&] {
            view->ExcelImport(true);
            while (view->GetIsImporting())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
        const int left = view->GetOptimizeEntity()->GetDemandList().size();
        qav::bench::Check(left == held + IMPORTED, QStringLiteral("bar import into %1 rows left %2 rows, not %3")
                                                       .arg(held)
                                                       .arg(left)
                                                       .arg(held + IMPORTED));
    }
    auto view = std::make_unique<XCustomOptimizeEditView>(BarJob(held + IMPORTED), nullptr);
    line.reference = Ms([&] { Show(view.get()); });
    return line;
}

void Print(const char* list, int held, const XLine& line)
{
    const double perThousand = line.import / ((held + IMPORTED) / 1000.0);
    std::printf("%s: %d rows into %6d rows: %9.1f ms (%.1f ms per 1,000 rows of the list: goal no growth with the "
                "list); the list of %6d rows filled once: %9.1f ms; ratio %.2f (goal <= 2: the refill takes the "
                "old rows down and builds the new)\n",
                list, IMPORTED, held, line.import, perThousand, held + IMPORTED, line.reference, line.import / line.reference);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    XLanguage::LANGUAGE_TYPE = 0;
    QTemporaryDir dir;
    const QString sheetBook = dir.filePath(QStringLiteral("sheet.xlsx"));
    const QString barBook = dir.filePath(QStringLiteral("bar.xlsx"));
    if (!Workbook(sheetBook, {XLanguage::Tr(74), XLanguage::Tr(210), XLanguage::Tr(73)}, IMPORTED)
        || !Workbook(barBook, {XLanguage::Tr(74), XLanguage::Tr(73), XLanguage::Tr(565) + QStringLiteral("1"),
                               XLanguage::Tr(565) + QStringLiteral("2")},
                     IMPORTED)) {
        std::printf("workbooks could not be written\n");
        return 1;
    }
    std::printf("goal: an import costs time in proportion to the rows of the list it leaves, whatever the list "
                "held before\n");
    // Other sizes of the lists held may be named on the command line.
    QList<int> held{0, qav::bench::Sized(10000, 100), qav::bench::Sized(50000, 200)};
    if (argc > 1) {
        held.clear();
        for (int i = 1; i < argc; ++i)
            held << QString::fromLatin1(argv[i]).toInt();
    }
    QList<XLine> sheet, bar;
    {
        XModalHook::Scope hook([&sheetBook](const XModalHook::Request&) { return QVariant(sheetBook); });
        for (int rows : held) {
            sheet << SheetLine(rows);
            Print("sheet job demands", rows, sheet.last());
        }
    }
    {
        XModalHook::Scope hook([&barBook](const XModalHook::Request&) { return QVariant(barBook); });
        for (int rows : held) {
            bar << BarLine(rows);
            Print("bar job demands  ", rows, bar.last());
        }
    }
    // A workbook of 100,000 rows into an empty sheet job: shown within seconds or refused.
    const QString large = dir.filePath(QStringLiteral("large.xlsx"));
    if (Workbook(large, {XLanguage::Tr(74), XLanguage::Tr(210), XLanguage::Tr(73)}, LARGE)) {
        XModalHook::Scope hook([&large](const XModalHook::Request&) { return QVariant(large); });
        auto view = std::make_unique<XOptimizeSlabEditView>(SheetJob(0), 0);
        QString said;
        QObject::connect(view.get(), &XOptimizeSlabEditView::SendCommandMsg, view.get(),
                         [&said](XInfo& info) { said = info.GetInfo(); });
        Show(view.get());
        // The longest gap between two ticks of a 5 ms timer while the import runs.
        QElapsedTimer tick;
        qint64 stall = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
            stall = std::max(stall, tick.restart());
        });
        timer.start(5);
        tick.start();
        const double ms = Ms([&] { ImportSheet(view.get()); });
        timer.stop();
        const double read = Ms([&] { qav::core::XXlsxDocument book(large); });
        std::printf("sheet job demands: a workbook of %d rows into an empty job: %.1f ms, %d rows, \"%s\" "
                    "(goal: shown within 3 s, or refused naming the limit); the workbook read alone: %.1f ms; "
                    "the longest stall of the window meanwhile: %lld ms (the read is off the GUI thread, the rows "
                    "added and the list filled on it)\n",
                    LARGE, ms, int(view->GetOptimizeSlabEntity()->GetDemandList().size()), qPrintable(said), read,
                    stall);
    }
    return qav::bench::Outcome();
}
