// The command dock's message log: re-filtering 5,000 and 50,000 lines (must grow about linearly,
// at most 12 times, and stay under 200 ms) and one append at 500 and 50,000 lines (at most twice the
// time, under 1 ms).
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "x_bench_quick.h"
#include <QApplication>
#include <QMainWindow>
#include <QVariant>
#include <chrono>
#include <cstdio>
#include <memory>

using qav::ui::dockwidget::XCommandDockwidget;

namespace {

// Uses the steady clock, so a change of the system time cannot distort a measurement.
double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A shown main window with a filled dock. `host` must stay declared before `dock`, whose
// initialiser uses it; the window owns the dock as its Qt parent, so the raw pointer is not
// deleted here.
struct Log
{
    std::unique_ptr<QMainWindow> host = std::make_unique<QMainWindow>();
    XCommandDockwidget* dock = new XCommandDockwidget(host.get());

    explicit Log(int lines)
    {
        host->addDockWidget(Qt::BottomDockWidgetArea, dock);
        host->resize(900, 500);
        host->show();
        for (int i = 0; i < lines; ++i) {
            qav::core::XInfo info(QStringLiteral("项目 %1 已保存 <b>%2</b>").arg(i).arg(i % 7 == 0 ? "门" : "窗"), i % 4);
            dock->PrintCommandMsg(info);
        }
        // Handles the events left over from filling, so they do not fall into the first timed
        // call.
        QCoreApplication::processEvents();
    }
    double Refilter(const QString& filter)
    {
        const auto start = std::chrono::steady_clock::now();
        // The slot is looked up by name at run time, so renaming it or changing its QVariant
        // parameter would not show up as a compile error here.
        QMetaObject::invokeMethod(dock, "OnFilterTextChange", Q_ARG(QVariant, QVariant(filter)));
        // Part of the timed span, so work the dock defers to the event loop is counted too.
        QCoreApplication::processEvents();
        return Seconds(start);
    }
    // Returns the mean seconds per append; `times` must be above zero. Events are handled once
    // after the whole batch, so that cost is spread over it.
    double Append(int times)
    {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < times; ++i)
            dock->PrintCommandStrMsg(QStringLiteral("追加的消息 %1").arg(i));
        QCoreApplication::processEvents();
        return Seconds(start) / times;
    }
};

// The best of a few runs of one filter: "门" keeps a seventh of the lines, the empty one all.
double RefilterSeconds(int lines, const QString& filter)
{
    Log log(lines);
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        best = std::min(best, log.Refilter(filter));
        // Switches to the opposite filter, untimed, so that the next timed run has to change what
        // is shown instead of repeating the current filter.
        log.Refilter(filter.isEmpty() ? QStringLiteral("门") : QString());
    }
    return best;
}

// The log grows by 20 lines in each of the five runs, so a start of 500 ends at 600, still close
// to the stated size.
double AppendSeconds(int lines)
{
    Log log(lines);
    double best = 1e9;
    for (int run = 0; run < 5; ++run)
        best = std::min(best, log.Append(20));
    return best;
}

} // namespace

// Each measurement builds its own log, so one size does not influence the next. The limits are
// only printed beside the results; the exit code is 0 even when they are exceeded.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    for (const QString& filter : {QStringLiteral("门"), QString()}) {
        const double filterSmall = RefilterSeconds(qav::bench::Sized(5000, 50), filter);
        const double filterLarge = RefilterSeconds(qav::bench::Sized(50000, 500), filter);
        std::printf("re-filter %s: 5,000 lines %.1f ms, 50,000 lines %.1f ms, ratio %.2f (limit 12, under 200 ms)\n",
                    filter.isEmpty() ? "showing all" : "keeping a seventh", filterSmall * 1e3, filterLarge * 1e3,
                    filterLarge / filterSmall);
    }
    const double appendSmall = AppendSeconds(500);
    const double appendLarge = AppendSeconds(qav::bench::Sized(50000, 500));
    std::printf("append: at 500 lines %.3f ms, at 50,000 lines %.3f ms, ratio %.2f (limit 2, under 1 ms)\n",
                appendSmall * 1e3, appendLarge * 1e3, appendLarge / appendSmall);
    return 0;
}
