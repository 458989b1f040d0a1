// Start-up of QavApp. In-process: the time of each phase on a seeded data root (200 projects,
// 5,000 materials) in local mode and with a cloud address whose port refuses connections. As a
// process, the way a user starts it: from exec to the main window painted on the X server, on a
// fresh data root (database, administrator and base data made on the way), on the second start of
// that root, and on seeded roots (200 / 5,000 and 2,000 / 50,000). Then the log file's lines per
// second from one and from four threads. Prints figures and their goals; never fails on one, but
// fails (exit 1) when the fresh root's first start stored no base data.
// Run under an X server (xvfb-run) in the release build.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "core/x_network.h"
#include "ui/dockwidget/x_resources_dockwidget.h"
#include "ui/x_main_window.h"
#include "x_app_process.h"
#include "x_application.h"
#include "x_bench_check.h"
#include "x_bench_quick.h"
#include "x_log_message_handler.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QSqlQuery>
#include <QThread>
#include <algorithm>
#include <cstdio>

using qav::X_APPLICATION;

namespace {

struct Phases
{
    double init = 0;
    double veriUsers = 0;
    double initData = 0;
    double mainWindow = 0;
    double Total() const { return init + veriUsers + initData + mainWindow; }
};

double Ms(QElapsedTimer& timer)
{
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    return ms;
}

// Makes the data root's database by a first start in this process, with the base data a first
// start of the program imports, then adds `projectCount` projects and `materialCount` materials
// (of the base data's types in turn).
// False, with why printed, when the rows are refused.
bool Seed(QApplication& app, int projectCount, int materialCount)
{
    X_APPLICATION.Init(&app);
    X_APPLICATION.VeriUsers();
    X_APPLICATION.InitData();
    {
        qav::ui::dockwidget::XResourcesDockwidget dock(nullptr);
        dock.LocalBaseDataInit();
    }
    const QString enterpriseId = X_APPLICATION.enterprise->GetId();
    QStringList typeIds;
    for (auto* type : X_APPLICATION.enterprise->GetMaterialTypeList())
        typeIds.append(type->GetId());
    if (typeIds.isEmpty())
        typeIds.append(qav::core::NULL_STRING);
    qav::core::XInfo info;
    qav::core::XTransactionGuard guard;
    QList<qav::entity::customer::XProjectEntity*> projects;
    for (int i = 0; i < projectCount; ++i)
        projects.append(new qav::entity::customer::XProjectEntity(enterpriseId, QStringLiteral("项目%1").arg(i)));
    bool stored = qav::service::customer::XProjectService::GetService().SaveList(projects, false, info);
    QList<qav::entity::material::XMaterialEntity*> materials;
    for (int i = 0; i < materialCount; ++i) {
        materials.append(new qav::entity::material::XMaterialEntity(enterpriseId, typeIds.at(i % typeIds.size())));
        materials.last()->SetName(QStringLiteral("材料%1").arg(i));
    }
    stored = stored && qav::service::material::XMaterialService::GetService().SaveList(materials, false, info)
             && guard.Commit();
    if (!stored)
        std::printf("seeding failed: %s\n", qPrintable(info.GetInfo()));
    qDeleteAll(projects);
    qDeleteAll(materials);
    qav::service::ui::XUiConfigService::GetService().SaveAndClearData();
    X_APPLICATION.Reset();
    return stored;
}

Phases Start(QApplication& app)
{
    Phases phases;
    QElapsedTimer timer;
    timer.start();
    X_APPLICATION.Init(&app);
    phases.init = Ms(timer);
    X_APPLICATION.VeriUsers();
    phases.veriUsers = Ms(timer);
    X_APPLICATION.InitData();
    phases.initData = Ms(timer);
    {
        qav::ui::XMainWindow window(nullptr);
        window.Init();
        phases.mainWindow = Ms(timer);
    }
    X_APPLICATION.Reset();
    return phases;
}

Phases Best(QApplication& app, const QString& cloudUrl, int rounds)
{
    Phases best;
    for (int i = 0; i < rounds; ++i) {
        qav::core::ROOT_URL = cloudUrl;
        const Phases phases = Start(app);
        if (i == 0 || phases.Total() < best.Total())
            best = phases;
    }
    qav::core::ROOT_URL.clear();
    return best;
}

double LogLinesPerSecond(int threads, int linesPerThread)
{
    QTemporaryDir dir;
    qav::core::XDataRoot::SetPath(dir.path());
    const QString line = QStringLiteral("[信息:26-1-2 3:4:5 6 app/x_application.cpp:120:Init] ") + QString(80, QLatin1Char('x'));
    QElapsedTimer timer;
    timer.start();
    QList<QThread*> workers;
    for (int t = 0; t < threads; ++t) {
        workers.append(QThread::create([&line, linesPerThread]() {
            for (int i = 0; i < linesPerThread; ++i)
                qav::LogMessageHandler(QtInfoMsg, QMessageLogContext(), line);
        }));
        workers.last()->start();
    }
    for (QThread* worker : workers) {
        worker->wait();
        delete worker;
    }
    return threads * linesPerThread / (double(timer.nsecsElapsed()) / 1e9);
}

void Print(const char* name, const Phases& phases)
{
    std::printf("%-24s Init %8.1f  VeriUsers %7.1f  InitData %8.1f  main window %8.1f  total %8.1f ms\n", name,
                phases.init, phases.veriUsers, phases.initData, phases.mainWindow, phases.Total());
}

// Milliseconds from starting QavApp on the process's data root to its main window painted, then
// the program is ended normally; -1 when no main window came.
double ProcessStart(qav::test::XAppProcess& program)
{
    QElapsedTimer timer;
    timer.start();
    if (!program.Start())
        return -1;
    const bool painted = program.WaitForMainWindowPainted();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    program.Terminate();
    return painted ? ms : -1;
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

// Material types in the database of a data root that a process made, or -1.
int StoredMaterialTypes(qav::test::XAppProcess& program)
{
    if (!program.OpenDatabase())
        return -1;
    QSqlQuery query(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
    const int count = query.exec(QStringLiteral("SELECT COUNT(*) FROM ")
                                 + qav::entity::material::XMaterialTypeEntity().GetTableName())
                              && query.next()
                          ? query.value(0).toInt()
                          : -1;
    program.CloseDatabase();
    return count;
}

struct ProcessFigures
{
    double fresh = 0;
    double second = 0;
    int freshTypes = 0;
};

// Three fresh roots, each started twice: the first start makes everything, the second finds it.
ProcessFigures FreshRootStarts()
{
    QList<double> fresh;
    QList<double> second;
    ProcessFigures figures;
    for (int i = 0; i < qav::bench::Sized(3, 1); ++i) {
        QTemporaryDir dir;
        qav::test::XAppProcess program(dir.path());
        fresh.append(ProcessStart(program));
        second.append(ProcessStart(program));
        figures.freshTypes = StoredMaterialTypes(program);
    }
    figures.fresh = Median(fresh);
    figures.second = Median(second);
    return figures;
}

// The median of three starts of a root seeded in this process.
double SeededRootStarts(QApplication& app, int projects, int materials, double* seedMs)
{
    QTemporaryDir dir;
    qav::test::XAppProcess program(dir.path());
    QElapsedTimer timer;
    timer.start();
    qav::core::XDataRoot::SetPath(program.GetDataRoot());
    const bool seeded = Seed(app, projects, materials);
    qav::core::XDataRoot::SetPath(QString());
    *seedMs = double(timer.nsecsElapsed()) / 1e6;
    if (!seeded)
        return -1;
    QList<double> starts;
    for (int i = 0; i < qav::bench::Sized(3, 1); ++i)
        starts.append(ProcessStart(program));
    return Median(starts);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir root;
    qav::core::XDataRoot::SetPath(root.path());
    const int projects = qav::bench::Sized(200, 5);
    const int materials = qav::bench::Sized(5000, 20);
    if (!Seed(app, projects, materials))
        return 1;

    // A loopback port that refuses connections: taken, then given back.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
    probe.close();

    const Phases local = Best(app, QString(), qav::bench::Sized(3, 1));
    const Phases cloud = Best(app, refused, qav::bench::Sized(3, 1));
    Print("local mode", local);
    Print("refused cloud address", cloud);
    std::printf("refused / local: %.2f (target at most 1.20); with the refused address %.0f ms (target under 3000)\n",
                cloud.Total() / local.Total(), cloud.Total());
    qav::core::XDataRoot::SetPath(QString());

    // The program as a user starts it, medians of three; its web engine runs without its sandbox,
    // as `tools/qav run` starts it (the sandbox refuses to run as root).
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const ProcessFigures fresh = FreshRootStarts();
    double seedSmall = 0;
    double seedLarge = 0;
    const double small = SeededRootStarts(app, projects, materials, &seedSmall);
    // Quick mode starts the program on the small root only.
    const double large = qav::bench::Quick() ? 0 : SeededRootStarts(app, 2000, 50000, &seedLarge);
    if (fresh.fresh < 0 || fresh.second < 0 || small < 0 || large < 0) {
        std::printf("QavApp did not start and paint its main window, or its root could not be seeded\n");
        return 1;
    }
    std::printf("QavApp exec to painted main window (in-process phases above: %.0f ms on %d / %d):\n", local.Total(),
                projects, materials);
    std::printf("  fresh root, first start with the base-data import  %8.0f ms (goal under 3000; %d material types stored)\n",
                fresh.fresh, fresh.freshTypes);
    std::printf("  the same root, second start                        %8.0f ms (first / second %.2f)\n", fresh.second,
                fresh.fresh / fresh.second);
    // The first start is timed with its base data stored: a refused import would make it quick.
    qav::bench::Check(fresh.freshTypes > 0, QStringLiteral("the fresh root's first start stored no material types"));
    std::printf("  seeded %d projects / %d materials %8.0f ms (seeded in %.0f ms)\n", projects, materials, small, seedSmall);
    if (!qav::bench::Quick())
        std::printf("  seeded 2,000 projects / 50,000 materials           %8.0f ms (goal under 3000; seeded in %.0f ms)\n",
                    large, seedLarge);

    const double one = LogLinesPerSecond(1, qav::bench::Sized(20000, 400));
    const double four = LogLinesPerSecond(4, qav::bench::Sized(5000, 100));
    std::printf("log lines per second: 1 thread %.0f, 4 threads %.0f; ratio %.2f (target at least 0.80, and over 5000)\n",
                one, four, four / one);
    qav::core::XDataRoot::SetPath(QString());
    return qav::bench::Outcome();
}
