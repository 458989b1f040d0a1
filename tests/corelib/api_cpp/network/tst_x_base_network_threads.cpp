// The cloud client's blocking calls on worker threads while the client's own thread waits for
// them with no event loop running (waitForDone, a pool's destructor), against the stand-in service.
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_remote_sql.h"
#include "api_cpp/thread/x_runnable.h"
#include "api_cpp/thread/x_thread_pool.h"
#include "api_h/repository/x_base_repository.h"
#include "entity/x_test_order_entity.h"
#include "x_test_cloud_server.h"
#include "x_test_database.h"
#include "x_test_network.h"
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>
#include <memory>

using qav::XRunnable;
using qav::XThreadPool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::test::XCloudMode;
using qav::test::XTestCloudServer;
using qav::test::XTestNetwork;
using qav::test::XTestOrderEntity;

X_REGISTER_ENTITY(qav::test::XTestOrderEntity)

namespace {

// A work item that runs one function.
class XCallRunnable : public XRunnable
{
public:
    explicit XCallRunnable(std::function<void()> call) : call_(std::move(call)) {}
    void run() override { call_(); }

private:
    std::function<void()> call_;
};

// What one worker's call brought back; written by the worker, read once the pool is done.
struct XOutcome
{
    bool result = false;
    QString text;
    QString msg;               // the reply's "msg"
    QThread* thread = nullptr; // the worker
    QObject* manager = nullptr; // the access manager the calling thread uses
    QThread* managerThread = nullptr;
};

QJsonObject Reply(bool result, const QString& msg)
{
    return QJsonObject{{QStringLiteral("result"), result}, {QStringLiteral("msg"), msg}};
}

} // namespace

class TstXBaseNetworkThreads : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void untestedLineFailsAtOnceWhileThePoolIsAwaited();
    void deletingAStartedPoolOnTheClientThreadReturns();
    void workerCallsSucceedWhileThePoolIsAwaited_data();
    void workerCallsSucceedWhileThePoolIsAwaited();
    void workerCallTimesOutOnItsOwnThread();
    void repositoryRemoteSqlOnWorkers();
    void asyncPostFromAWorkerAnswersOnTheClientThread();
    void eachThreadHasItsOwnManagerUntilItEnds();

private:
    std::unique_ptr<XTestNetwork> Connected();
    // Runs the call named `call` ("GET", "POST", "upload", "download") of `network` on the calling
    // thread and records its outcome.
    void Call(XTestNetwork& network, const QString& call, XOutcome& outcome);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<XTestCloudServer> server_;
};

void TstXBaseNetworkThreads::init()
{
    XLanguage::LANGUAGE_TYPE = 1;
    dir_ = std::make_unique<QTemporaryDir>();
    server_ = std::make_unique<XTestCloudServer>();
    QString why;
    QVERIFY2(server_->Start(dir_->filePath(QStringLiteral("cloud")), false, &why), qPrintable(why));
    server_->SetReply(QStringLiteral("/p"), Reply(true, "worker"));
    server_->SetDownload(QStringLiteral("/down"), QStringLiteral("file.txt"), "downloaded");
    QFile file(dir_->filePath(QStringLiteral("up.png")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("png");
}

void TstXBaseNetworkThreads::cleanup()
{
    server_.reset();
    dir_.reset();
}

std::unique_ptr<XTestNetwork> TstXBaseNetworkThreads::Connected()
{
    auto network = std::make_unique<XTestNetwork>(server_->GetRootUrl());
    network->Init();
    server_->ClearRequests();
    return network;
}

void TstXBaseNetworkThreads::Call(XTestNetwork& network, const QString& call, XOutcome& outcome)
{
    XInfo info;
    QJsonDocument document;
    if (call == QLatin1String("GET"))
        network.Get(QStringLiteral("/p"), document, info);
    else if (call == QLatin1String("POST"))
        network.Post(QStringLiteral("/p"), {{QStringLiteral("n"), QStringLiteral("1")}}, document, info);
    else if (call == QLatin1String("upload"))
        network.Upload(QStringLiteral("/client/upload"), {}, dir_->filePath(QStringLiteral("up.png")), info);
    else
        network.Download(QStringLiteral("/down"), dir_->filePath(QStringLiteral("downloads")), info);
    outcome.result = info.GetIsFunResult();
    outcome.text = info.GetInfo();
    outcome.msg = document.object().value(QStringLiteral("msg")).toString();
    outcome.thread = QThread::currentThread();
    outcome.manager = network.GetNewworkAccessManager();
    outcome.managerThread = outcome.manager->thread();
}

// Every blocking call on a line never tested fails at the gate, on the worker, without waiting
// for the client's thread, which sits in waitForDone; nothing reaches the service.
void TstXBaseNetworkThreads::untestedLineFailsAtOnceWhileThePoolIsAwaited()
{
    XTestNetwork network(server_->GetRootUrl());
    const QStringList calls{"GET", "POST", "upload", "download"};
    QVector<XOutcome> outcomes(calls.size());
    bool asyncAnswered = false;
    XThreadPool pool(QStringLiteral("net"), QStringLiteral("untested"), nullptr);
    for (int i = 0; i < calls.size(); ++i)
        pool.Append(new XCallRunnable([&, i] { Call(network, calls.at(i), outcomes[i]); }));
    pool.Append(new XCallRunnable([&] {
        network.PostByAsyn(QStringLiteral("/p"), {}, [&](const QJsonDocument&) { asyncAnswered = true; });
    }));
    QElapsedTimer clock;
    clock.start();
    pool.Start();
    QVERIFY(pool.waitForDone(5000));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    for (int i = 0; i < calls.size(); ++i) {
        QVERIFY2(!outcomes.at(i).result, qPrintable(calls.at(i)));
        QCOMPARE(outcomes.at(i).text, QStringLiteral("The network is not connected"));
    }
    QTest::qWait(100);
    QVERIFY(!asyncAnswered);
    QVERIFY(server_->GetRequests().isEmpty());
}

// The pool's destructor waits for its items on the client's thread; items that call the client,
// on a tested line and on an untested one, finish, so the destructor returns.
void TstXBaseNetworkThreads::deletingAStartedPoolOnTheClientThreadReturns()
{
    auto tested = Connected();
    XTestNetwork untested(server_->GetRootUrl());
    server_->SetPathMode(QStringLiteral("/p"), XCloudMode::Slow, 300); // still running at the delete
    QVector<XOutcome> outcomes(4);
    auto* pool = new XThreadPool(QStringLiteral("net"), QStringLiteral("delete"), nullptr);
    for (int i = 0; i < outcomes.size(); ++i) {
        XTestNetwork* network = i % 2 ? &untested : tested.get();
        pool->Append(new XCallRunnable([&, i, network] { Call(*network, QStringLiteral("POST"), outcomes[i]); }));
    }
    QElapsedTimer clock;
    clock.start();
    pool->Start();
    delete pool;
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    for (int i = 0; i < outcomes.size(); ++i) {
        QCOMPARE(outcomes.at(i).result, i % 2 == 0);
        QCOMPARE(outcomes.at(i).msg, i % 2 ? QString() : QStringLiteral("worker"));
    }
    QCOMPARE(server_->GetRequests(QStringLiteral("/p")).size(), 2);
}

void TstXBaseNetworkThreads::workerCallsSucceedWhileThePoolIsAwaited_data()
{
    QTest::addColumn<QString>("call");
    for (const char* call : {"GET", "POST", "upload", "download"})
        QTest::newRow(call) << QString::fromLatin1(call);
}

// A worker's blocking call gets its answer while the client's thread is blocked in waitForDone:
// it runs on the worker, through an access manager of the worker's.
void TstXBaseNetworkThreads::workerCallsSucceedWhileThePoolIsAwaited()
{
    QFETCH(QString, call);
    auto network = Connected();
    XOutcome outcome;
    XThreadPool pool(QStringLiteral("net"), call, nullptr);
    pool.Append(new XCallRunnable([&] { Call(*network, call, outcome); }));
    pool.Start();
    QVERIFY(pool.waitForDone(5000));
    QVERIFY2(outcome.result, qPrintable(outcome.text));
    QVERIFY(outcome.thread != QThread::currentThread());
    QCOMPARE(outcome.managerThread, outcome.thread);
    QVERIFY(outcome.manager != network->GetNewworkAccessManager());
    QCOMPARE(server_->GetRequests().size(), 1);
    if (call == QLatin1String("GET") || call == QLatin1String("POST"))
        QCOMPARE(outcome.msg, QStringLiteral("worker"));
    if (call == QLatin1String("download")) {
        QFile file(dir_->filePath(QStringLiteral("downloads/file.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("downloaded"));
    }
}

// The time-out of a worker's call is measured on the worker: a silent service fails the call
// after the call's own time-out (a coarse timer may fire a little early) while the client's
// thread is blocked.
void TstXBaseNetworkThreads::workerCallTimesOutOnItsOwnThread()
{
    auto network = Connected();
    server_->SetMode(XCloudMode::NoAnswer);
    XInfo info;
    qint64 waited = -1;
    XThreadPool pool(QStringLiteral("net"), QStringLiteral("timeout"), nullptr);
    pool.Append(new XCallRunnable([&] {
        QElapsedTimer clock;
        clock.start();
        QJsonDocument document;
        info.AppendParam(QStringLiteral("timeout"), 300);
        network->Post(QStringLiteral("/p"), document, info);
        waited = clock.elapsed();
    }));
    pool.Start();
    QVERIFY(pool.waitForDone(5000));
    QVERIFY(!info.GetIsFunResult());
    QCOMPARE(info.GetInfo(), QStringLiteral("Network Timeout"));
    QVERIFY2(waited >= 250 && waited < 3000, qPrintable(QString::number(waited)));
}

// Repositories in network mode, shared by all threads: saves and reads of several workers reach
// the service while the client's thread waits for the pool.
void TstXBaseNetworkThreads::repositoryRemoteSqlOnWorkers()
{
    qav::test::XTestDatabase db;
    QString why;
    QVERIFY2(db.OpenRemote(QStringLiteral("network_threads"), {"XTestOrderEntity"}, &why), qPrintable(why));
    qav::core::XBaseRepository<XTestOrderEntity> orders;
    constexpr int WORKERS = 4;
    constexpr int ROWS = 5;
    QVector<bool> saved(WORKERS, false);
    QVector<int> found(WORKERS, -1);
    XThreadPool pool(QStringLiteral("net"), QStringLiteral("repository"), nullptr);
    for (int w = 0; w < WORKERS; ++w) {
        pool.Append(new XCallRunnable([&, w] {
            QList<XTestOrderEntity*> list;
            for (int r = 0; r < ROWS; ++r) {
                auto* order = new XTestOrderEntity(QStringLiteral("order"));
                order->SetCode(QStringLiteral("w%1-%2").arg(w).arg(r));
                list.append(order);
            }
            XInfo info;
            saved[w] = orders.SaveList(list, info);
            qDeleteAll(list);
            qav::core::XQueryObject query;
            query.AppendParam(qav::core::XQueryParam(QStringLiteral("code"), qav::core::XQPO_LIKE_START,
                                                     QStringLiteral("w%1-").arg(w)));
            found[w] = orders.FindNum(query, QStringLiteral("id"));
        }));
    }
    pool.Start();
    QVERIFY(pool.waitForDone(20000));
    for (int w = 0; w < WORKERS; ++w) {
        QVERIFY(saved.at(w));
        QCOMPARE(found.at(w), ROWS);
    }
    QCOMPARE(db.GetServer()->Query(QStringLiteral("SELECT COUNT(*) FROM tb_test_order")).value(0).value(0).toInt(),
             WORKERS * ROWS);
    QCOMPARE(db.GetServer()->GetRequests(qav::core::XRemoteSql::UPDATE_PATH).size(), WORKERS);
}

// An asynchronous post from a worker is sent and answered on the client's thread, once that
// thread runs its event loop again.
void TstXBaseNetworkThreads::asyncPostFromAWorkerAnswersOnTheClientThread()
{
    auto network = Connected();
    int calls = 0;
    QThread* answeredOn = nullptr;
    QString msg;
    XThreadPool pool(QStringLiteral("net"), QStringLiteral("async"), nullptr);
    pool.Append(new XCallRunnable([&] {
        network->PostByAsyn(QStringLiteral("/p"), {}, [&](const QJsonDocument& document) {
            answeredOn = QThread::currentThread();
            msg = document.object().value(QStringLiteral("msg")).toString();
            ++calls;
        });
    }));
    pool.Start();
    QVERIFY(pool.waitForDone(5000));
    QCOMPARE(calls, 0); // the client's thread has not run its loop yet
    QTRY_COMPARE(calls, 1);
    QCOMPARE(answeredOn, network->thread());
    QCOMPARE(msg, QStringLiteral("worker"));
}

// A thread keeps one access manager for all its calls; it is deleted on that thread when the
// thread ends.
void TstXBaseNetworkThreads::eachThreadHasItsOwnManagerUntilItEnds()
{
    auto network = Connected();
    XOutcome first, second;
    QThread* deletedOn = nullptr;
    QThread* worker = nullptr;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        worker = QThread::currentThread();
        Call(*network, QStringLiteral("POST"), first);
        Call(*network, QStringLiteral("GET"), second);
        connect(first.manager, &QObject::destroyed, [&] { deletedOn = QThread::currentThread(); });
    }));
    thread->start();
    QVERIFY(thread->wait(10000));
    QVERIFY2(first.result && second.result, qPrintable(first.text + second.text));
    QCOMPARE(first.manager, second.manager);
    QCOMPARE(first.managerThread, worker);
    QVERIFY(first.manager != network->GetNewworkAccessManager());
    QCOMPARE(network->GetNewworkAccessManager()->thread(), QThread::currentThread());
    QCOMPARE(deletedOn, worker);
}

QTEST_GUILESS_MAIN(TstXBaseNetworkThreads)
#include "tst_x_base_network_threads.moc"
