// Start-up of QavApp on a seeded data root (200 projects, 5,000 materials): the time of each phase
// in local mode and with a cloud address whose port refuses connections, and the log file's lines
// per second from one and from four threads. Prints figures and their targets; never fails on one.
// Run under an X server (xvfb-run) in the release build.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "core/x_network.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "x_log_message_handler.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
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

void Seed(QApplication& app)
{
    X_APPLICATION.Init(&app);
    X_APPLICATION.VeriUsers();
    X_APPLICATION.InitData();
    const QString enterpriseId = X_APPLICATION.enterprise->GetId();
    qav::core::XInfo info;
    qav::core::XTransactionGuard guard;
    QList<qav::entity::customer::XProjectEntity*> projects;
    for (int i = 0; i < 200; ++i)
        projects.append(new qav::entity::customer::XProjectEntity(enterpriseId, QStringLiteral("项目%1").arg(i)));
    qav::service::customer::XProjectService::GetService().SaveList(projects, false, info);
    QList<qav::entity::material::XMaterialEntity*> materials;
    for (int i = 0; i < 5000; ++i) {
        materials.append(new qav::entity::material::XMaterialEntity(enterpriseId, qav::core::NULL_STRING));
        materials.last()->SetName(QStringLiteral("材料%1").arg(i));
    }
    qav::service::material::XMaterialService::GetService().SaveList(materials, false, info);
    guard.Commit();
    qDeleteAll(projects);
    qDeleteAll(materials);
    qav::service::ui::XUiConfigService::GetService().SaveAndClearData();
    X_APPLICATION.Reset();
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir root;
    qav::core::XDataRoot::SetPath(root.path());
    Seed(app);

    // A loopback port that refuses connections: taken, then given back.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
    probe.close();

    const Phases local = Best(app, QString(), 3);
    const Phases cloud = Best(app, refused, 3);
    Print("local mode", local);
    Print("refused cloud address", cloud);
    std::printf("refused / local: %.2f (target at most 1.20); with the refused address %.0f ms (target under 3000)\n",
                cloud.Total() / local.Total(), cloud.Total());

    const double one = LogLinesPerSecond(1, 20000);
    const double four = LogLinesPerSecond(4, 5000);
    std::printf("log lines per second: 1 thread %.0f, 4 threads %.0f; ratio %.2f (target at least 0.80, and over 5000)\n",
                one, four, four / one);
    qav::core::XDataRoot::SetPath(QString());
    return 0;
}
