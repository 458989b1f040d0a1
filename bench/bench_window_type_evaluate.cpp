// An owner with N nested models (N = 1, 2, 4, 8, 16), each with a few hundred formulas on its
// outline shapes: the owner's evaluation (nested models in parallel) against evaluating the same
// nested models one after another on one thread. Prints the speed-up; never fails on a figure.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_rectangular_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "x_bench_quick.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace qav::entity::doorwindow;

namespace {

// NestedModel reads this count while it builds, so main changes it before the first model is made.
int FORMULAS = qav::bench::Sized(300, 30); // the first argument may give another count
const int ROUNDS = qav::bench::Sized(3, 1);

// Builds one model on the heap and returns it; main attaches it to a sub window type. The index
// goes into the id and the width W, so the nested models differ in their values.
XWindowTypeEntity* NestedModel(int index)
{
    auto* wt = new XWindowTypeEntity(QStringLiteral("ent"), QStringLiteral("n%1").arg(index), QString());
    wt->AppendParam(new XWindowTypeParamEntity(wt->GetId(), QStringLiteral("W"), 1200 + index, QString()));
    wt->AppendParam(new XWindowTypeParamEntity(wt->GetId(), QStringLiteral("H"), 1500, QString()));
    for (int i = 0; i < 20; ++i) {
        auto* line = new XStraightLineEntity(wt->GetId(), QVector3D(), QVector3D(100, 0, 0));
        line->SetName(QStringLiteral("l%1").arg(i));
        wt->AppendSub(line);
        auto* rect = new XRectangularEntity(wt->GetId(), QVector3D(), 10, 10);
        rect->SetName(QStringLiteral("r%1").arg(i));
        wt->AppendSub(rect);
    }
    // Three formulas share an index: f = 7 gives i = 2 and "l2.length=var_2*2+H/10", and f = 8
    // gives "r2.w=l9.length/2+f_sqrt(W*H)". After 60 formulas the index returns to 0, so 300
    // formulas assign each target five times. In the first pass, rectangles 0 to 12 refer to a
    // line whose formula comes later in the list.
    for (int f = 0; f < FORMULAS; ++f) {
        const int i = (f / 3) % 20; // each index: its variable, then the line, then the rectangle
        if (f % 3 == 0)
            wt->AppendFormula(QStringLiteral("var_%1=W/%2+f_sin(%3)").arg(i).arg(i + 1).arg(f % 90), false);
        else if (f % 3 == 1)
            wt->AppendFormula(QStringLiteral("l%1.length=var_%1*2+H/10").arg(i), false);
        else
            wt->AppendFormula(QStringLiteral("r%1.w=l%2.length/2+f_sqrt(W*H)").arg(i).arg((i + 7) % 20), false);
    }
    return wt;
}

// Milliseconds of the best of ROUNDS runs.
template <typename Run>
double Best(Run run)
{
    // Starts above any real time, so the first run replaces it. Taking the minimum drops runs that
    // other load on the machine has slowed down.
    double best = 1e300;
    for (int r = 0; r < ROUNDS; ++r) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, so such an argument keeps the default count.
    if (argc > 1 && std::atoi(argv[1]) > 0)
        FORMULAS = std::atoi(argv[1]);
    const int cores = QThread::idealThreadCount();
    std::printf("nested models with %d formulas each; %d cores\n", FORMULAS, cores);
    std::printf("%4s %12s %12s %8s %8s %10s\n", "N", "parallel ms", "serial ms", "ratio", "target", "machine");
    // Cleared by a failed evaluation and turned into the exit code; a speed below the target does
    // not affect it.
    bool evaluated = true;
    for (int n : {1, 2, 4, 8, 16}) {
        // Declared before the door/window that points to it, so it is destroyed after it.
        qav::entity::customer::XEnterpriseEntity enterprise;
        XDoorWindowEntity doorWindow;
        doorWindow.SetEnterpriseEntity(&enterprise);
        auto* owner = new XWindowTypeEntity(QStringLiteral("ent"), QStringLiteral("owner"), QString());
        doorWindow.SetWindowTypeEntity(owner);
        QList<XSubWindowTypeEntity*> subs;
        for (int i = 0; i < n; ++i) {
            XWindowTypeEntity* model = NestedModel(i);
            auto* sub = new XSubWindowTypeEntity(owner->GetId(), model->GetId());
            sub->SetName(QStringLiteral("s%1").arg(i));
            sub->SetSubWindowTypeEntity(model);
            owner->AppendSub(sub);
            subs << sub;
        }
        bool ok = true;
        // The flag is reset on each sub inside the run, so every round starts from the same state.
        // Only the first failure for an N is printed, because ok is false from then on.
        const double parallel = Best([&] {
            for (XSubWindowTypeEntity* sub : subs)
                sub->SetIsSubBeginProperty(false);
            qav::core::XInfo info;
            owner->BeginProperty(info);
            if (ok && !info.GetIsFunResult())
                std::printf("%s\n", qPrintable(info.GetInfo()));
            ok = ok && info.GetIsFunResult();
        });
        // Calls the nested models directly, without the owner. The owner's own work is therefore
        // part of the parallel time but not of this one.
        const double serial = Best([&] {
            for (XSubWindowTypeEntity* sub : subs) {
                qav::core::XInfo info;
                sub->GetSubWindowTypeEntity()->BeginProperty(info);
                ok = ok && info.GetIsFunResult();
            }
        });
        // The same nested models, each on a thread of its own started here: what the machine allows.
        const double threads = Best([&] {
            // Each thread has its own XInfo and leaves ok alone, since writing one bool from
            // several threads would be a data race. Starting and joining the threads is part of
            // the time.
            std::vector<std::thread> workers;
            for (XSubWindowTypeEntity* sub : subs)
                workers.emplace_back([sub] {
                    qav::core::XInfo info;
                    sub->GetSubWindowTypeEntity()->BeginProperty(info);
                });
            // Every thread must be joined before the vector goes away, because destroying a
            // joinable std::thread ends the program.
            for (std::thread& worker : workers)
                worker.join();
        });
        // More models than cores cannot raise the target: 8 models on 4 cores give 0.7 * 4 = 2.8.
        const double target = 0.7 * std::min(n, cores);
        // Both ratios divide the serial time. With 80 ms serial, 25 ms parallel and 20 ms on plain
        // threads, the row shows 3.20 under "ratio" and 4.00 under "machine".
        std::printf("%4d %12.2f %12.2f %8.2f %8.2f %10.2f%s\n", n, parallel, serial, serial / parallel, target,
                    serial / threads,
                    ok ? "" : "  (an evaluation failed)");
        evaluated = evaluated && ok;
    }
    return evaluated ? 0 : 1;
}
