// The cloud client against the stand-in service over real HTTP(S) on loopback.
#include "api_cpp/network/x_md5.h"
#include "api_cpp/network/x_timer.h"
#include "x_test_cloud_server.h"
#include "x_test_network.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>

using qav::core::XBaseNetwork;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::test::XCloudMode;
using qav::test::XCloudRequest;
using qav::test::XTestCloudServer;
using qav::test::XTestNetwork;

Q_DECLARE_METATYPE(XCloudMode)

namespace {
// The smallest reply the client judges: result decides between success and failure, msg becomes
// the info text on failure.
QJsonObject Reply(bool result, const QString& msg)
{
    return QJsonObject{{QStringLiteral("result"), result}, {QStringLiteral("msg"), msg}};
}

// Encodes the UTF-8 bytes with - and _ in place of + and /, which have a meaning in URLs and
// forms. The padding stays: "SELECT 1" has 8 bytes and becomes "U0VMRUNUIDE=".
QString UrlSafeBase64(const QString& text) { return QString::fromLatin1(text.toUtf8().toBase64(QByteArray::Base64UrlEncoding)); }
} // namespace

// Qt Test calls init and cleanup around each data row, not just around each slot, so modes and
// replies set for one row do not reach the next.
class TstXBaseNetwork : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lineTest_data();
    void lineTest();
    void closedGateTouchesNothing();
    void getSendsDefaultsThenCallParametersInKeyOrder();
    void keysAndValuesArriveIntact();
    void replyCountsOnlyWithResultTrue();
    void decodedReplyOption_data();
    void decodedReplyOption();
    void failuresOfTheService_data();
    void failuresOfTheService();
    void slowServiceTimesOutQuickly_data();
    void slowServiceTimesOutQuickly();
    void timeoutParameterExtendsTheWait();
    void waitsAsLongAsTheCallAllows_data();
    void waitsAsLongAsTheCallAllows();
    void asyncPostAnswersOnTheClientThread();
    void asyncPostTimesOut();
    void uploadSendsFileAndFields();
    void uploadOfMissingFileContactsNobody();
    void downloadKeepsOnlyTheBaseName();
    void downloadFailureWritesNothing();
    void replyAtTheLimitPassesOneByteMoreFails();
    void oversizedRepliesAreAborted_data();
    void oversizedRepliesAreAborted();
    void redirectIsAFailure_data();
    void redirectIsAFailure();
    void downloadStreamsIntoTheFile();
    void remoteSqlOnTheStandIn();
    void selfSignedCertificateIsRefused();
    void secretsStayOutOfTheLogs();
    void md5_data();
    void md5();

private:
    // A client that passed its line test against the stand-in.
    std::unique_ptr<XTestNetwork> Connected();
    // Runs one call of the client by name ("GET", "POST", "async", "upload", "download") on `path`,
    // waiting for the asynchronous one; the outcome is in `info`.
    void Call(XTestNetwork& network, const QString& call, const QString& path, XInfo& info);

    // Declared before server_, so it is destroyed after it: the server works in a subfolder of
    // this directory.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<XTestCloudServer> server_;
};

void TstXBaseNetwork::init()
{
    // A static shared by the whole process. It is pinned because the cases compare message texts
    // literally.
    XLanguage::LANGUAGE_TYPE = 1;
    dir_ = std::make_unique<QTemporaryDir>();
    server_ = std::make_unique<XTestCloudServer>();
    QString why;
    // The flag false selects plain HTTP; the certificate case passes true. If the start fails, Qt
    // Test does not run the test function of this row.
    QVERIFY2(server_->Start(dir_->filePath(QStringLiteral("cloud")), false, &why), qPrintable(why));
}

void TstXBaseNetwork::cleanup()
{
    // The server goes first, while the folder it works in still exists.
    server_.reset();
    dir_.reset();
}

std::unique_ptr<XTestNetwork> TstXBaseNetwork::Connected()
{
    auto network = std::make_unique<XTestNetwork>(server_->GetRootUrl());
    // Init runs the line test and has its result when it returns; no waiting is needed before the
    // next call.
    network->Init();
    // Drops the line test's own request. Without this, the cases that expect an empty log or take
    // its first entry would find that one.
    server_->ClearRequests();
    return network;
}

void TstXBaseNetwork::Call(XTestNetwork& network, const QString& call, const QString& path, XInfo& info)
{
    QJsonDocument document;
    if (call == QLatin1String("GET")) {
        network.Get(path, document, info);
    } else if (call == QLatin1String("POST")) {
        network.Post(path, {{QStringLiteral("sql"), UrlSafeBase64("SELECT 1")}}, document, info);
    } else if (call == QLatin1String("async")) {
        bool answered = false;
        // The callback writes to locals of this function by reference, so the function has to wait
        // here until the answer has come.
        network.PostByAsyn(path, {}, [&](const QJsonDocument& reply) {
            document = reply;
            answered = true;
        });
        // Runs the event loop, without which no reply would be delivered. The limit lies above the
        // client's default wait of ten seconds, so a time-out can still be reported as an answer.
        QTRY_VERIFY_WITH_TIMEOUT(answered, 15000);
        // The asynchronous call has no XInfo. Its result and msg are copied into one, so callers
        // can judge the five kinds of call alike; a missing result reads as false.
        info.SetIsFunResult(document.object().value(QStringLiteral("result")).toBool());
        info.Append(document.object().value(QStringLiteral("msg")).toString());
    } else if (call == QLatin1String("upload")) {
        QFile file(dir_->filePath(QStringLiteral("upload.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("png");
        // Closing flushes the bytes to disk before the client opens the file by its name.
        file.close();
        network.Upload(path, {}, file.fileName(), info);
    } else {
        // Any name not matched above ends up here, "download" included. The folder need not exist
        // yet.
        network.Download(path, dir_->filePath(QStringLiteral("downloads")), info);
    }
}

void TstXBaseNetwork::lineTest_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<XCloudMode>("mode");
    QTest::addColumn<bool>("passes");
    QTest::newRow("service") << Reply(true, "qavmc_service") << XCloudMode::Normal << true;
    // One good row and two that each spoil one half of the reply: both result true and this exact
    // message are needed to pass.
    QTest::newRow("other message") << Reply(true, "ok") << XCloudMode::Normal << false;
    QTest::newRow("result false") << Reply(false, "qavmc_service") << XCloudMode::Normal << false;
    // This row and the two below keep the good reply, so it is the mode alone that makes them
    // fail.
    QTest::newRow("not JSON") << Reply(true, "qavmc_service") << XCloudMode::NotJson << false;
    QTest::newRow("refused") << Reply(true, "qavmc_service") << XCloudMode::Refuse << false;
    QTest::newRow("HTTP 500") << Reply(true, "qavmc_service") << XCloudMode::Fail << false;
}

void TstXBaseNetwork::lineTest()
{
    QFETCH(QJsonObject, reply);
    QFETCH(XCloudMode, mode);
    QFETCH(bool, passes);
    // Reply and mode must be in place before Init, which sends the request.
    server_->SetLinkTestReply(reply);
    server_->SetMode(mode);
    XTestNetwork network(server_->GetRootUrl());
    // A new client is closed until its line test has passed.
    QVERIFY(!network.GetIsTestLink());
    network.Init();
    QCOMPARE(network.GetIsTestLink(), passes);
    // The service was asked in the failing rows too, so the refusal comes from its answer and not
    // from a request that was not sent.
    QVERIFY(!server_->GetRequests(QStringLiteral("/client_c/login/linkTest")).isEmpty());
}

void TstXBaseNetwork::closedGateTouchesNothing()
{
    // Init is left out on purpose, so the gate stays closed.
    XTestNetwork network(server_->GetRootUrl());
    QFile file(dir_->filePath(QStringLiteral("a.png")));
    // The file has to exist, otherwise the upload could fail for that reason and hide what the
    // gate does.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString expected = QStringLiteral("The network is not connected");
    QJsonDocument document;
    XInfo get, post, upload, download;
    // Starts as success to show that the client overwrites the flag instead of leaving it as it
    // found it.
    get.SetIsFunResult(true);
    network.Get(QStringLiteral("/p"), document, get);
    network.Post(QStringLiteral("/p"), document, post);
    network.Upload(QStringLiteral("/up"), {}, file.fileName(), upload);
    network.Download(QStringLiteral("/down"), dir_->path(), download);
    for (XInfo* info : {&get, &post, &upload, &download}) {
        QVERIFY(!info->GetIsFunResult());
        QCOMPARE(info->GetInfo(), expected);
    }
    bool called = false;
    // The asynchronous call drops the request without a word: the callback is not run, so a caller
    // must not wait for it while the gate is closed.
    network.PostByAsyn(QStringLiteral("/p"), {}, [&](const QJsonDocument&) { called = true; });
    // Runs the event loop for a while, to give a wrongly sent request or a late callback the
    // chance to show up.
    QTest::qWait(200);
    QVERIFY(!called);
    QVERIFY(server_->GetRequests().isEmpty());
}

void TstXBaseNetwork::getSendsDefaultsThenCallParametersInKeyOrder()
{
    server_->SetReply(QStringLiteral("/p"), Reply(true, "fine"));
    auto network = Connected();
    QVERIFY(network->GetIsTestLink());
    QJsonDocument document;
    XInfo info;
    // A call with no parameters at all still gets the question mark: the target is "/p?".
    network->Get(QStringLiteral("/p"), document, info);
    QVERIFY(info.GetIsFunResult());
    // Kept by the client and added to the calls that follow, but not to the one already made.
    network->AppendDefUrlParam(QStringLiteral("a"), QStringLiteral("1"));
    // Passed as c, b and sent as b, c: with the default a=1 in front, the target becomes
    // "/p?a=1&b=2&c=3".
    network->Get(QStringLiteral("/p"), {{QStringLiteral("c"), QStringLiteral("3")}, {QStringLiteral("b"), QStringLiteral("2")}},
                 document, info);
    QVERIFY(info.GetIsFunResult());
    QCOMPARE(document.object().value(QStringLiteral("msg")).toString(), QStringLiteral("fine"));
    const QList<XCloudRequest> requests = server_->GetRequests(QStringLiteral("/p"));
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).target, QByteArray("/p?"));
    QCOMPARE(requests.at(1).method, QStringLiteral("GET"));
    QCOMPARE(requests.at(1).target, QByteArray("/p?a=1&b=2&c=3"));
}

void TstXBaseNetwork::keysAndValuesArriveIntact()
{
    server_->SetReply(QStringLiteral("/p"), Reply(true, ""));
    auto network = Connected();
    // Key and value hold the characters that separate or encode parameters. A literal %20 must
    // arrive as those three characters and not as a space, and a + must not turn into one either.
    const QString key = QStringLiteral("k&=+ ?");
    const QString value = QStringLiteral("a&b=c+d %20e #中文/?");
    network->AppendDefUrlParam(QStringLiteral("token"), QStringLiteral("x+y=="));
    QJsonDocument document;
    XInfo getInfo, postInfo;
    network->Get(QStringLiteral("/p"), {{key, value}}, document, getInfo);
    network->Post(QStringLiteral("/p"), {{key, value}, {QStringLiteral("plain"), QStringLiteral("1")}}, document, postInfo);
    QVERIFY(getInfo.GetIsFunResult());
    QVERIFY(postInfo.GetIsFunResult());
    const QList<XCloudRequest> requests = server_->GetRequests(QStringLiteral("/p"));
    QCOMPARE(requests.size(), 2);
    // The default token and the one parameter. An unescaped & in the key or value would split it
    // and raise the count.
    QCOMPARE(requests.at(0).query.size(), 2);
    QCOMPARE(requests.at(0).QueryValue(key), value);
    QCOMPARE(requests.at(0).QueryValue(QStringLiteral("token")), QStringLiteral("x+y=="));
    QCOMPARE(requests.at(1).method, QStringLiteral("POST"));
    // Three fields: the token, the awkward key and "plain". Defaults go into the body of a POST
    // just as they go into the query of a GET.
    QCOMPARE(requests.at(1).form.size(), 3);
    QCOMPARE(requests.at(1).Field(key), value);
    QCOMPARE(requests.at(1).Field(QStringLiteral("token")), QStringLiteral("x+y=="));
    QCOMPARE(requests.at(1).Field(QStringLiteral("plain")), QStringLiteral("1"));
    // Only the start is compared, so a character set may follow.
    QVERIFY(requests.at(1).headers.value(QStringLiteral("content-type")).startsWith("application/x-www-form-urlencoded"));
}

void TstXBaseNetwork::replyCountsOnlyWithResultTrue()
{
    server_->SetReply(QStringLiteral("/no"), Reply(false, "quota exceeded"));
    // Valid JSON that has no result member, which counts as a failure just like result false.
    server_->SetReply(QStringLiteral("/empty"), QJsonObject{{QStringLiteral("list"), QJsonArray()}});
    auto network = Connected();
    for (const QString& method : {QStringLiteral("GET"), QStringLiteral("POST")}) {
        QJsonDocument document;
        XInfo info;
        if (method == QLatin1String("GET"))
            network->Get(QStringLiteral("/no"), document, info);
        else
            network->Post(QStringLiteral("/no"), document, info);
        QVERIFY2(!info.GetIsFunResult(), qPrintable(method));
        QCOMPARE(info.GetInfo(), QStringLiteral("quota exceeded"));
        // The document is filled although the call failed, so a caller can still read details from
        // the reply.
        QCOMPARE(document.object().value(QStringLiteral("msg")).toString(), QStringLiteral("quota exceeded"));
        XInfo noResult;
        // Sent as a POST in both rounds of the loop. The document is reused, while the info is new
        // so that no earlier outcome shows through.
        network->Post(QStringLiteral("/empty"), document, noResult);
        QVERIFY(!noResult.GetIsFunResult());
    }
}

// With the caller's option any reply that decodes counts, arrays included, and nothing is added to
// the info; failures of the transport or of the JSON stay failures.
void TstXBaseNetwork::decodedReplyOption_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<XCloudMode>("mode");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("prefix");
    // The first three rows decode and therefore succeed with the option, though without it they
    // would count as failures.
    QTest::newRow("result false") << QStringLiteral("/no") << XCloudMode::Normal << true << QString();
    QTest::newRow("no result") << QStringLiteral("/empty") << XCloudMode::Normal << true << QString();
    QTest::newRow("array") << QStringLiteral("/array") << XCloudMode::Normal << true << QString();
    QTest::newRow("HTTP 500") << QStringLiteral("/no") << XCloudMode::Fail << false << QStringLiteral("网络请求出现错误：");
    QTest::newRow("broken JSON") << QStringLiteral("/no") << XCloudMode::Malformed << false << QStringLiteral("解析json出现错误：");
}

void TstXBaseNetwork::decodedReplyOption()
{
    QFETCH(QString, path);
    QFETCH(XCloudMode, mode);
    QFETCH(bool, success);
    QFETCH(QString, prefix);
    server_->SetReply(QStringLiteral("/no"), Reply(false, "quota exceeded"));
    server_->SetReply(QStringLiteral("/empty"), QJsonObject{{QStringLiteral("count"), 7}});
    server_->SetReplyArray(QStringLiteral("/array"), QJsonArray{QJsonObject{{QStringLiteral("id"), 1}}});
    auto network = Connected();
    // Set for the one path and after the line test, which uses another path.
    server_->SetPathMode(path, mode);
    for (const bool post : {false, true}) {
        QJsonDocument document;
        XInfo info;
        // The option travels as a parameter of the XInfo, so it holds for the calls made with this
        // object and not for the client.
        info.AppendParam(QLatin1String(XBaseNetwork::DECODED_REPLY_OPTION), true);
        if (post)
            network->Post(path, {{QStringLiteral("k"), QStringLiteral("v")}}, document, info);
        else
            network->Get(path, document, info);
        QCOMPARE(info.GetIsFunResult(), success);
        if (success) {
            QVERIFY2(info.GetInfo().isEmpty(), qPrintable(info.GetInfo()));
            // Success is not enough: the decoded reply must also have been handed over.
            QVERIFY(!document.isNull());
        } else {
            QVERIFY2(info.GetInfo().startsWith(prefix), qPrintable(info.GetInfo()));
        }
    }
    // The counter-check for the option: the same array now fails for want of a result member, yet
    // the document still holds it.
    if (path == QLatin1String("/array")) {
        QJsonDocument document;
        XInfo info;
        network->Get(path, document, info);
        QVERIFY2(!info.GetIsFunResult(), "without the option an array is no success");
        QCOMPARE(document.array().at(0).toObject().value(QStringLiteral("id")).toInt(), 1);
    }
}

void TstXBaseNetwork::failuresOfTheService_data()
{
    QTest::addColumn<XCloudMode>("mode");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("HTTP 500") << XCloudMode::Fail << QStringLiteral("网络请求出现错误：");
    QTest::newRow("refused") << XCloudMode::Refuse << QStringLiteral("网络请求出现错误：");
    QTest::newRow("broken JSON") << XCloudMode::Malformed << QStringLiteral("解析json出现错误：");
    // Text that cannot be decoded is reported as a JSON error, like broken JSON, and not as an
    // error of the transport.
    QTest::newRow("not Base64") << XCloudMode::NotJson << QStringLiteral("解析json出现错误：");
    // The transport worked here, so the info carries the service's own message without a prefix.
    QTest::newRow("result false") << XCloudMode::ResultFalse << QStringLiteral("stand-in refused the request");
}

void TstXBaseNetwork::failuresOfTheService()
{
    QFETCH(XCloudMode, mode);
    QFETCH(QString, prefix);
    auto network = Connected();
    // Set after Connected. In these modes the line test would fail, and the calls would report the
    // closed gate instead of the fault.
    server_->SetMode(mode);
    for (const bool post : {false, true}) {
        QJsonDocument document;
        XInfo info;
        // Starts as success, so a fault that leaves the flag untouched is noticed.
        info.SetIsFunResult(true);
        if (post)
            network->Post(QStringLiteral("/client/getSummary"), {{QStringLiteral("sql"), UrlSafeBase64("SELECT 1")}}, document, info);
        else
            network->Get(QStringLiteral("/client/getSummary"), document, info);
        QVERIFY2(!info.GetIsFunResult(), post ? "POST" : "GET");
        QVERIFY2(info.GetInfo().startsWith(prefix), qPrintable(info.GetInfo()));
    }
    QVERIFY(server_->GetRequests().size() >= 2); // Qt resends a GET once when the connection drops
}

void TstXBaseNetwork::slowServiceTimesOutQuickly_data()
{
    QTest::addColumn<XCloudMode>("mode");
    QTest::addColumn<bool>("post");
    QTest::newRow("slow GET") << XCloudMode::Slow << false;
    QTest::newRow("slow POST") << XCloudMode::Slow << true;
    // The service takes the request and does not answer, whereas the slow rows answer later than
    // the client waits.
    QTest::newRow("silent POST") << XCloudMode::NoAnswer << true;
}

void TstXBaseNetwork::slowServiceTimesOutQuickly()
{
    QFETCH(XCloudMode, mode);
    QFETCH(bool, post);
    server_->SetReply(QStringLiteral("/p"), Reply(true, "late"));
    auto network = Connected();
    // The numbers are spaced widely: the client waits 200 ms, the check allows 2000 and the answer
    // takes 3000. Staying under 2000 proves that the call did not sit out the answer.
    server_->SetMode(mode, 3000);
    QJsonDocument document;
    XInfo info;
    info.AppendParam(QStringLiteral("timeout"), 200);
    QElapsedTimer clock;
    clock.start();
    if (post)
        network->Post(QStringLiteral("/p"), document, info);
    else
        network->Get(QStringLiteral("/p"), document, info);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!info.GetIsFunResult());
    QCOMPARE(info.GetInfo(), QStringLiteral("Network Timeout"));
    QCOMPARE(info.GetInfo(), QStringLiteral("Network Timeout"));
    // Nothing is decoded after a time-out, so the document stays as the caller passed it.
    QVERIFY(document.isNull());
    QTest::qWait(100); // the aborted reply delivers nothing afterwards
    QVERIFY(document.isNull());
}

void TstXBaseNetwork::timeoutParameterExtendsTheWait()
{
    server_->SetReply(QStringLiteral("/p"), Reply(true, "late"));
    auto network = Connected();
    // The delay of 400 ms lies between the two explicit waits: 100 is too short for it, 5000 is
    // ample.
    server_->SetMode(XCloudMode::Slow, 400);
    QJsonDocument document;
    XInfo shortWait, longWait, defaultWait;
    shortWait.AppendParam(QStringLiteral("timeout"), 100);
    longWait.AppendParam(QStringLiteral("timeout"), 5000);
    // The same service and the same path give a failure here and a success on the next line; the
    // parameter is the one difference.
    network->Post(QStringLiteral("/p"), document, shortWait);
    network->Post(QStringLiteral("/p"), document, longWait);
    QVERIFY(!shortWait.GetIsFunResult());
    QVERIFY(longWait.GetIsFunResult());
    network->Post(QStringLiteral("/p"), document, defaultWait);
    QVERIFY(defaultWait.GetIsFunResult()); // well within the default of ten seconds
    QCOMPARE(document.object().value(QStringLiteral("msg")).toString(), QStringLiteral("late"));
}

void TstXBaseNetwork::waitsAsLongAsTheCallAllows_data()
{
    QTest::addColumn<QString>("call");
    // An invalid QVariant stands for a call that sets no timeout, so the default of that kind of
    // call applies.
    QTest::addColumn<QVariant>("timeout");
    QTest::addColumn<int>("expected");
    QTest::newRow("GET") << "GET" << QVariant() << 10000;
    QTest::newRow("GET, parameter") << "GET" << QVariant(300000) << 300000;
    QTest::newRow("POST") << "POST" << QVariant() << 10000;
    QTest::newRow("POST, parameter") << "POST" << QVariant(60000) << 60000;
    QTest::newRow("upload") << "upload" << QVariant() << 30000;
    // An upload keeps its fixed 30 seconds whatever the caller passes; the other calls take the
    // parameter.
    QTest::newRow("upload ignores the parameter") << "upload" << QVariant(100) << 30000;
    // Half an hour, 30 * 60 * 1000 ms, against ten seconds for a GET or POST.
    QTest::newRow("download") << "download" << QVariant() << 1800000;
    QTest::newRow("download, parameter") << "download" << QVariant(5000) << 5000;
}

// The stand-in stays silent; while the call waits, the test reads the wait's timer off the
// pending reply and then cancels the reply, so no case waits for its time-out.
void TstXBaseNetwork::waitsAsLongAsTheCallAllows()
{
    QFETCH(QString, call);
    QFETCH(QVariant, timeout);
    QFETCH(int, expected);
    auto network = Connected();
    server_->SetMode(XCloudMode::NoAnswer);
    QFile file(dir_->filePath(QStringLiteral("a.png")));
    // Only the upload rows use the file. It may be empty, but it must exist for the upload to
    // reach the network.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Stays -1 if no pending reply or no timer is found, which matches none of the rows.
    int interval = -1;
    // The calls below block but keep an event loop running, and the single shot fires inside it.
    // It has to be armed before the call, as control does not come back until the reply has ended.
    QTimer::singleShot(100, network.get(), [&] {
        const auto replies = network->GetNewworkAccessManager()->findChildren<QNetworkReply*>();
        for (QNetworkReply* reply : replies) {
            if (auto* timer = reply->findChild<qav::core::XTimer*>())
                interval = timer->interval();
            // Ends the waiting call, which then reports a failure.
            reply->abort();
        }
    });
    XInfo info;
    if (timeout.isValid())
        info.AppendParam(QStringLiteral("timeout"), timeout);
    QJsonDocument document;
    QElapsedTimer clock;
    clock.start();
    if (call == QLatin1String("GET"))
        network->Get(QStringLiteral("/p"), document, info);
    else if (call == QLatin1String("POST"))
        network->Post(QStringLiteral("/p"), document, info);
    else if (call == QLatin1String("upload"))
        network->Upload(QStringLiteral("/up"), {}, file.fileName(), info);
    else
        network->Download(QStringLiteral("/down"), dir_->path(), info);
    // The shortest expected wait is 5000 ms, so a call that is back within 3000 was ended by the
    // abort and not by its timer.
    QVERIFY(clock.elapsed() < 3000);
    QVERIFY(!info.GetIsFunResult());
    QCOMPARE(interval, expected);
}

void TstXBaseNetwork::asyncPostAnswersOnTheClientThread()
{
    server_->SetReply(QStringLiteral("/p"), Reply(true, "async"));
    auto network = Connected();
    QJsonDocument received;
    // Counts the callbacks, so a second one for the same request would be noticed as well.
    int calls = 0;
    network->PostByAsyn(QStringLiteral("/p"), {{QStringLiteral("v"), QStringLiteral("1+1=2")}},
                        [&](const QJsonDocument& document) { received = document; ++calls; });
    QCOMPARE(calls, 0); // returns before the reply
    QTRY_COMPARE(calls, 1);
    QCOMPARE(received.object().value(QStringLiteral("msg")).toString(), QStringLiteral("async"));
    // value(0) gives an empty request when none was logged, so the comparison fails in that case
    // instead of reading past the end.
    QCOMPARE(server_->GetRequests(QStringLiteral("/p")).value(0).Field(QStringLiteral("v")), QStringLiteral("1+1=2"));

    server_->SetMode(XCloudMode::NotJson);
    network->PostByAsyn(QStringLiteral("/p"), {}, [&](const QJsonDocument& document) { received = document; ++calls; });
    QTRY_COMPARE(calls, 2);
    // A reply that cannot be decoded still reaches the callback, as an object with result false
    // and a message. Comparing with QJsonValue(false) also rules out a missing member, which
    // toBool would read as false too.
    QCOMPARE(received.object().value(QStringLiteral("result")), QJsonValue(false));
    QVERIFY(!received.object().value(QStringLiteral("msg")).toString().isEmpty());
}

void TstXBaseNetwork::asyncPostTimesOut()
{
    auto network = Connected();
    server_->SetMode(XCloudMode::NoAnswer);
    QJsonDocument received;
    int calls = 0;
    QElapsedTimer clock;
    clock.start();
    // The last argument is the wait in milliseconds, as there is no XInfo to carry it.
    network->PostByAsyn(QStringLiteral("/p"), {}, [&](const QJsonDocument& document) { received = document; ++calls; }, 200);
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 3000);
    QVERIFY(clock.elapsed() < 2000);
    QCOMPARE(received.object().value(QStringLiteral("result")), QJsonValue(false));
    QCOMPARE(received.object().value(QStringLiteral("msg")).toString(), QStringLiteral("Network Timeout"));
    // Gives the aborted reply time to report again: one request must lead to one callback even
    // after a time-out.
    QTest::qWait(100);
    QCOMPARE(calls, 1);
}

void TstXBaseNetwork::uploadSendsFileAndFields()
{
    auto network = Connected();
    // The call below passes the same key with another value, to show that neither replaces the
    // other.
    network->AppendDefUrlParam(QStringLiteral("user"), QStringLiteral("u1"));
    QFile file(dir_->filePath(QStringLiteral("photo.png")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes resemble what separates the parts of a multipart body: line ends and double
    // dashes. The length 31 is the literal's 30 characters plus its closing zero byte, so content
    // cut at a zero would be noticed.
    const QByteArray content("\x89PNG\r\n\x1a\n-- not a boundary --\r\n", 31);
    file.write(content);
    file.close();
    XInfo info;
    network->Upload(QStringLiteral("/client/upload"), {{QStringLiteral("user"), QStringLiteral("u2")}, {QStringLiteral("kind"), QStringLiteral("a&b")}},
                    file.fileName(), info);
    QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
    // The message names the file without its folder, although the request itself carries the full
    // path, as checked below.
    QCOMPARE(info.GetInfo(), QStringLiteral("上传成功:photo.png"));
    const QList<XCloudRequest> requests = server_->GetRequests(QStringLiteral("/client/upload"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).fileData, content);
    QCOMPARE(requests.at(0).fileName, QFileInfo(file).absoluteFilePath());
    // Sorted by key, with the default u1 ahead of the call's own u2 where the keys are equal. The
    // order is part of the check because form is a list of pairs.
    const QList<QPair<QString, QString>> expected{{"kind", "a&b"}, {"user", "u1"}, {"user", "u2"}};
    QCOMPARE(requests.at(0).form, expected);
    QFile stored(server_->GetUploadFolder() + QStringLiteral("/photo.png"));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), content);
}

void TstXBaseNetwork::uploadOfMissingFileContactsNobody()
{
    auto network = Connected();
    XInfo info;
    const QString path = dir_->filePath(QStringLiteral("missing.png"));
    network->Upload(QStringLiteral("/client/upload"), {}, path, info);
    QVERIFY(!info.GetIsFunResult());
    QCOMPARE(info.GetInfo(), QStringLiteral("Open failed:") + path);
    // The file is opened before anything is sent, so a missing one costs no request.
    QVERIFY(server_->GetRequests().isEmpty());
}

void TstXBaseNetwork::downloadKeepsOnlyTheBaseName()
{
    // 300003 bytes with a distinct ending, so a lost or repeated last piece changes the
    // comparison.
    const QByteArray content = QByteArray(300000, 'x') + "end";
    server_->SetDownload(QStringLiteral("/down"), QStringLiteral("report.xlsx"), content);
    // The service chooses the file name. Taken literally, this one would lead two levels up, out
    // of the target folder.
    server_->SetDownload(QStringLiteral("/evil"), QStringLiteral("../../evil.txt"), "evil");
    auto network = Connected();
    QSignalSpy progress(network.get(), &XBaseNetwork::SendDownloadProgress);
    // Neither of the two levels exists yet; the download has to create both.
    const QString folder = dir_->filePath(QStringLiteral("downloads/inner"));
    XInfo info;
    network->Download(QStringLiteral("/down"), {{QStringLiteral("id"), QStringLiteral("7")}}, folder, info);
    QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
    QFile file(folder + QStringLiteral("/report.xlsx"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
    QVERIFY(!progress.isEmpty());
    // The first signal argument is the progress, which must end at 100.
    QCOMPARE(progress.last().at(0).toInt(), 100);
    QCOMPARE(server_->GetRequests(QStringLiteral("/down")).value(0).QueryValue(QStringLiteral("id")), QStringLiteral("7"));

    XInfo evil;
    network->Download(QStringLiteral("/evil"), folder, evil);
    QVERIFY(evil.GetIsFunResult());
    QVERIFY(QFile::exists(folder + QStringLiteral("/evil.txt")));
    // From downloads/inner the name "../../evil.txt" leads to this path, and with one step fewer
    // to the next one. Both must stay empty, as the file belongs in the folder under its base
    // name.
    QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("evil.txt"))));
    QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("downloads/evil.txt"))));
}

void TstXBaseNetwork::downloadFailureWritesNothing()
{
    server_->SetDownload(QStringLiteral("/down"), QStringLiteral("report.xlsx"), "data");
    auto network = Connected();
    const QString folder = dir_->filePath(QStringLiteral("downloads"));
    // One failure with an HTTP answer and one without; neither may leave a file behind.
    for (const XCloudMode mode : {XCloudMode::Fail, XCloudMode::Refuse}) {
        server_->SetMode(mode);
        XInfo info;
        network->Download(QStringLiteral("/down"), folder, info);
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(!QFile::exists(folder + QStringLiteral("/report.xlsx")));
    }
    server_->SetMode(XCloudMode::Normal);
    XInfo missing;
    network->Download(QStringLiteral("/nothing"), folder, missing); // 404
    QVERIFY(!missing.GetIsFunResult());
    // Looks for files of any name and not just for report.xlsx, so a leftover partial file would
    // be found too. A folder that was not created counts as empty.
    QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
}

// The limit is on the body as sent (Base64 text): a reply of exactly MAX_REPLY_BYTES is read,
// one a byte longer is refused from its announced length.
void TstXBaseNetwork::replyAtTheLimitPassesOneByteMoreFails()
{
    // Compact JSON {"msg":"…","result":true} is the message plus 24 characters; Base64 makes 4 of 3.
    const int atLimit = int(XBaseNetwork::MAX_REPLY_BYTES / 4 * 3) - 24;
    // Text and frame together fill MAX_REPLY_BYTES / 4 * 3 bytes, which encode to the limit
    // itself. In small: 12 bytes of JSON become 16 characters.
    server_->SetReply(QStringLiteral("/limit"), Reply(true, QString(atLimit, QLatin1Char('m'))));
    // One more letter opens a new group of three, which is padded to four characters: 13 bytes of
    // JSON become 20 characters instead of 16.
    server_->SetReply(QStringLiteral("/beyond"), Reply(true, QString(atLimit + 1, QLatin1Char('m'))));
    auto network = Connected();
    QJsonDocument document;
    XInfo limit, beyond;
    network->Post(QStringLiteral("/limit"), document, limit);
    // The text is cut for the failure output, since an info could repeat a message of many
    // megabytes.
    QVERIFY2(limit.GetIsFunResult(), qPrintable(limit.GetInfo().left(200)));
    QCOMPARE(document.object().value(QStringLiteral("msg")).toString().size(), atLimit);
    network->Post(QStringLiteral("/beyond"), document, beyond);
    QVERIFY(!beyond.GetIsFunResult());
    QCOMPARE(beyond.GetInfo(), QStringLiteral("网络回复超出大小上限：%1字节").arg(XBaseNetwork::MAX_REPLY_BYTES));
}

void TstXBaseNetwork::oversizedRepliesAreAborted_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<XCloudMode>("mode");
    // The endless rows announce no usable length, so the client has to count what comes in; the
    // huge ones can be refused by the announced length.
    QTest::newRow("GET, endless") << "GET" << XCloudMode::Endless;
    QTest::newRow("POST, endless") << "POST" << XCloudMode::Endless;
    QTest::newRow("POST, 2 GiB announced") << "POST" << XCloudMode::Huge;
    QTest::newRow("async POST, endless") << "async" << XCloudMode::Endless;
    QTest::newRow("async POST, 2 GiB announced") << "async" << XCloudMode::Huge;
    QTest::newRow("upload, endless") << "upload" << XCloudMode::Endless;
}

namespace {
// The most a TCP connection's socket buffers can hold on this machine, receiving and sending end
// together (the largest sizes the kernel's auto-tuning may reach).
qint64 LoopbackBufferBytes()
{
    qint64 total = 0;
    for (const char* name : {"/proc/sys/net/ipv4/tcp_rmem", "/proc/sys/net/ipv4/tcp_wmem"}) {
        QFile file(QString::fromLatin1(name));
        // The file holds three numbers: smallest, default and largest size. simplified() turns
        // tabs and the line end into single spaces, so the split gives three parts.
        const QList<QByteArray> sizes = file.open(QIODevice::ReadOnly) ? file.readAll().simplified().split(' ') : QList<QByteArray>();
        // Takes the largest size. Where the file is missing or looks different, 16 MiB per
        // direction is assumed, 32 MiB together.
        total += sizes.size() == 3 ? sizes.at(2).toLongLong() : 16 * 1024 * 1024;
    }
    return total;
}
} // namespace

// A body without end fails with the limit's message long before the ten seconds' time-out. The
// client stopped taking data at the limit: the stand-in got rid of no more than the limit, the
// reply's read buffer and what the socket buffers hold (reading on to the time-out would take
// gigabytes).
void TstXBaseNetwork::oversizedRepliesAreAborted()
{
    QFETCH(QString, call);
    QFETCH(XCloudMode, mode);
    auto network = Connected();
    server_->SetMode(mode);
    XInfo info;
    QElapsedTimer clock;
    clock.start();
    Call(*network, call, QStringLiteral("/client/getSummary"), info);
    // Half of the default wait of ten seconds, so the size limit and not the time-out must have
    // ended the call.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!info.GetIsFunResult());
    QCOMPARE(info.GetInfo(), QStringLiteral("网络回复超出大小上限：%1字节").arg(XBaseNetwork::MAX_REPLY_BYTES));
    QTest::qWait(200); // what was in flight when the client gave up
    const qint64 streamed = server_->GetStreamedBytes();
    // Three places can hold data the service has sent off: what the client accepted, what its
    // reply buffers and what lies in the sockets. Leaving one out would make the bound too tight.
    const qint64 bound = XBaseNetwork::MAX_REPLY_BYTES + XBaseNetwork::READ_BUFFER_BYTES + LoopbackBufferBytes();
    QVERIFY2(streamed < bound, qPrintable(QStringLiteral("%1 of at most %2").arg(streamed).arg(bound)));
}

void TstXBaseNetwork::redirectIsAFailure_data()
{
    QTest::addColumn<QString>("call");
    for (const char* call : {"GET", "POST", "async", "upload", "download"})
        QTest::newRow(call) << QString::fromLatin1(call);
}

// The stand-in's 302 carries a body that decodes as {"result": true}; it is still no answer, and
// the client does not follow it.
void TstXBaseNetwork::redirectIsAFailure()
{
    QFETCH(QString, call);
    // Without the redirect mode this path would be a working download, so a file on disk would
    // show that the body had been taken for one.
    server_->SetDownload(QStringLiteral("/moved"), QStringLiteral("moved.txt"), "data");
    auto network = Connected();
    server_->SetPathMode(QStringLiteral("/moved"), XCloudMode::Redirect);
    XInfo info;
    // Starts as success. The asynchronous call sets it inside Call, the others in the client.
    info.SetIsFunResult(true);
    Call(*network, call, QStringLiteral("/moved"), info);
    QVERIFY(!info.GetIsFunResult());
    QCOMPARE(info.GetInfo(), QStringLiteral("网络请求出现错误：HTTP 302 Found"));
    // Exactly one request, so the client neither repeated the call nor went on to the target
    // checked on the next line.
    QCOMPARE(server_->GetRequests(QStringLiteral("/moved")).size(), 1);
    QVERIFY(server_->GetRequests(QStringLiteral("/client/redirected")).isEmpty());
    QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("downloads/moved.txt"))));
}

namespace {
// The largest file under `folder` that this process holds open. A download's file is written
// through a temporary file that may have no name in the folder yet, so it is found by the
// process's open descriptors.
qint64 LargestOpenFileUnder(const QString& folder)
{
    qint64 largest = 0;
    // The entries are links. One that leads to an unnamed or deleted file looks broken, and QDir
    // lists such links only with the System flag.
    const QFileInfoList descriptors = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System);
    for (const QFileInfo& descriptor : descriptors) {
        // The slash keeps a neighbour whose name merely begins with that of the folder from
        // matching.
        if (descriptor.symLinkTarget().startsWith(folder + QLatin1Char('/')))
            largest = std::max(largest, descriptor.size());
    }
    return largest;
}
} // namespace

// An endless download: while it runs, its data reaches the file (far more than the reply may
// hold) and the reply's buffer stays within its bound; at the time-out the partial file is
// discarded and nothing is left in the folder.
void TstXBaseNetwork::downloadStreamsIntoTheFile()
{
    server_->SetDownload(QStringLiteral("/down"), QStringLiteral("big.bin"), "unused");
    auto network = Connected();
    // Limited to this path. The download does not stop by itself, so the time-out given below is
    // what ends it.
    server_->SetPathMode(QStringLiteral("/down"), XCloudMode::Endless, 1); // paced, to spare the disk
    // Absolute, because the link targets it is compared with are absolute paths.
    const QString folder = QDir(dir_->filePath(QStringLiteral("downloads"))).absolutePath();
    qint64 buffered = 0;
    qint64 written = 0;
    QTimer sampler;
    // Runs in the event loop that the blocking Download keeps going, and records the peaks of both
    // values. Afterwards neither could be measured: the reply is finished and the file is gone.
    connect(&sampler, &QTimer::timeout, network.get(), [&] {
        const auto replies = network->GetNewworkAccessManager()->findChildren<QNetworkReply*>();
        for (QNetworkReply* reply : replies)
            buffered = std::max(buffered, reply->bytesAvailable());
        written = std::max(written, LargestOpenFileUnder(folder));
    });
    sampler.start(10);
    XInfo info;
    // Long enough for many samples at one per 10 ms, far below the default of half an hour.
    info.AppendParam(QStringLiteral("timeout"), 1500);
    network->Download(QStringLiteral("/down"), folder, info);
    sampler.stop();
    QVERIFY(!info.GetIsFunResult());
    QCOMPARE(info.GetInfo(), QStringLiteral("Network Timeout"));
    // More than four read buffers reached the file during the download, so the data was not held
    // back until the end.
    QVERIFY2(written > 4 * XBaseNetwork::READ_BUFFER_BYTES, qPrintable(QString::number(written)));
    // The reply buffer must stay bounded even though the service sends without end; this is what
    // keeps memory use flat.
    QVERIFY2(buffered <= XBaseNetwork::READ_BUFFER_BYTES, qPrintable(QString::number(buffered)));
    // Zero means that no file below the folder is open any more, so the partial file has been
    // closed as well.
    QCOMPARE(LargestOpenFileUnder(folder), 0);
    QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TstXBaseNetwork::remoteSqlOnTheStandIn()
{
    auto network = Connected();
    // Sends one SQL text the way the service expects it, Base64 in the field "sql", and returns
    // whether the call succeeded. The reply stays in the document for the caller.
    const auto post = [&](const QString& path, const QString& sql, QJsonDocument& document) {
        XInfo info;
        network->Post(path, {{QStringLiteral("sql"), UrlSafeBase64(sql)}, {QStringLiteral("entityName"), QStringLiteral("basics.XTest")}},
                      document, info);
        return info.GetIsFunResult();
    };
    QJsonDocument document;
    // Literals in the service's dialect: quotes doubled, backslashes escaped.
    QVERIFY(post(QStringLiteral("/client/executeUpdate"),
                 QStringLiteral("CREATE TABLE tb_test (id TEXT, name TEXT, num INTEGER);sep;"
                                "INSERT INTO tb_test VALUES ('1', 'it''s a \\\\ b', 5);sep;"
                                "INSERT INTO tb_test VALUES ('2', '中文;sep', NULL);sep;"),
                 document));
    QCOMPARE(server_->Query(QStringLiteral("SELECT name FROM tb_test WHERE id = '1'")).value(0).value(0).toString(),
             QStringLiteral("it's a \\ b"));
    QVERIFY(post(QStringLiteral("/client/getListValue"), QStringLiteral("SELECT entity.id, entity.name, entity.num FROM tb_test entity ORDER BY entity.id"), document));
    const QJsonArray list = document.object().value(QStringLiteral("list")).toArray();
    QCOMPARE(list.size(), 2);
    // A row comes as an array in the order of the selected columns, without names. The number
    // keeps its type.
    QCOMPARE(list.at(0).toArray(), (QJsonArray{"1", "it's a \\ b", 5}));
    // The text contains ";sep" without the closing semicolon, so it must not be taken for the
    // separator between statements. The SQL NULL arrives as JSON null.
    QCOMPARE(list.at(1).toArray(), (QJsonArray{"2", QStringLiteral("中文;sep"), QJsonValue()}));
    QVERIFY(post(QStringLiteral("/client/getSummary"), QStringLiteral("SELECT COUNT(*) FROM tb_test"), document));
    QCOMPARE(document.object().value(QStringLiteral("value")).toInt(), 2);
    QVERIFY(post(QStringLiteral("/client/getSummary"), QStringLiteral("SELECT num FROM tb_test WHERE id = 'none'"), document));
    // A query without a row leaves the member out altogether, so a caller can tell "no row" from a
    // value.
    QVERIFY(!document.object().contains(QStringLiteral("value")));

    // A failing statement rolls back its whole batch and is reported, not counted as success.
    QVERIFY(!post(QStringLiteral("/client/executeUpdate"),
                  QStringLiteral("INSERT INTO tb_test VALUES ('3', 'c', 1);sep;INSERT INTO no_table VALUES (1);sep;"), document));
    // Still two rows: the first insert was valid, but it was undone when the second one failed.
    QCOMPARE(server_->Query(QStringLiteral("SELECT COUNT(*) FROM tb_test")).value(0).value(0).toInt(), 2);
    const XCloudRequest last = server_->GetRequests().last();
    // The log holds the SQL after decoding, with the batch as one text and its separators kept.
    QCOMPARE(last.sql, QStringLiteral("INSERT INTO tb_test VALUES ('3', 'c', 1);sep;INSERT INTO no_table VALUES (1);sep;"));
    QCOMPARE(last.Field(QStringLiteral("entityName")), QStringLiteral("basics.XTest"));
}

void TstXBaseNetwork::selfSignedCertificateIsRefused()
{
    // The plain server from init is stopped first; assigning the new one directly would have both
    // alive for a moment.
    server_.reset();
    server_ = std::make_unique<XTestCloudServer>();
    QString why;
    QVERIFY2(server_->Start(dir_->filePath(QStringLiteral("tls")), true, &why), qPrintable(why));
    QVERIFY(server_->GetRootUrl().startsWith(QStringLiteral("https://127.0.0.1:")));
    {
        XTestNetwork network(server_->GetRootUrl());
        network.Init();
        QVERIFY(!network.GetIsTestLink());
        // The log is empty although Init tried the line test. The failure therefore lies in the
        // handshake and not in the reply.
        QVERIFY(server_->GetRequests().isEmpty()); // no request got past the handshake
    }
    // Once the certificate is trusted the same server is accepted: the refusal was the certificate's.
    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    // A copy of the present configuration with one more certificate authority, so nothing else
    // differs between the two attempts.
    QSslConfiguration trusting = saved;
    trusting.addCaCertificates(XTestCloudServer::GetCertificatePath());
    // Changes the default for the whole process, which is how it reaches the client without a
    // setting of its own. It must be in place before Init sends its request.
    QSslConfiguration::setDefaultConfiguration(trusting);
    XTestNetwork trusted(server_->GetRootUrl());
    trusted.Init();
    // Put back before the check, because a failing QVERIFY returns at once and later cases would
    // then run with the added certificate.
    QSslConfiguration::setDefaultConfiguration(saved);
    QVERIFY(trusted.GetIsTestLink());
}

namespace {
// Global because the message handler is a plain function. It keeps its content between runs, so a
// case empties it first.
QStringList capturedMessages;
void CaptureMessage(QtMsgType, const QMessageLogContext&, const QString& message) { capturedMessages.append(message); }
// Debug output is off in the test runs; the filter turns it on whatever the logging rules say.
QLoggingCategory::CategoryFilter previousFilter = nullptr;
// The earlier filter runs first, so the other message levels follow the logging rules, and only
// then is debug switched on over its decision. The pointer is still null while installFilter
// applies this function for the first time, before its return value is stored.
void EnableDebug(QLoggingCategory* category)
{
    if (previousFilter)
        previousFilter(category);
    category->setEnabled(QtDebugMsg, true);
}
} // namespace

void TstXBaseNetwork::secretsStayOutOfTheLogs()
{
    server_->SetReply(QStringLiteral("/client_c/login/loginByNetwork"), Reply(true, "ok"));
    // Connected before the capture begins, so the messages of the line test are not among those
    // counted below.
    auto network = Connected();
    capturedMessages.clear();
    previousFilter = QLoggingCategory::installFilter(EnableDebug);
    const QtMessageHandler previous = qInstallMessageHandler(CaptureMessage);
    QJsonDocument document;
    XInfo post, get, failed;
    // A default parameter travels with both calls below, so its value could appear in the messages
    // of either.
    network->AppendDefUrlParam(QStringLiteral("serverKey"), QStringLiteral("key-4711"));
    network->Post(QStringLiteral("/client_c/login/loginByNetwork"),
                  {{QStringLiteral("loginName"), QStringLiteral("li")}, {QStringLiteral("loginPassword"), QStringLiteral("digest-0815")}},
                  document, post);
    // No reply is set for this path, so the call fails with 404. The messages about a failure have
    // to hide the value just as well.
    network->Get(QStringLiteral("/nothing"), {{QStringLiteral("veriCode"), QStringLiteral("code-1234")}}, document, failed);
    // Handler and filter are restored before the first check, since a failing one leaves the
    // function and later cases would keep on capturing.
    qInstallMessageHandler(previous);
    QLoggingCategory::installFilter(previousFilter);
    QVERIFY(post.GetIsFunResult());
    QVERIFY(!failed.GetIsFunResult());
    QCOMPARE(failed.GetInfo(), QStringLiteral("网络请求出现错误：HTTP 404 Not Found"));
    // The request is logged with its keys; every value only by its length, the client cannot judge it.
    QCOMPARE(capturedMessages.filter(QStringLiteral("loginName=<2 chars>&loginPassword=<11 chars>")).size(), 1);
    // "code-1234" has 9 characters. The request must be logged once with its key, or the search
    // for the values below would pass merely because nothing was logged.
    QCOMPARE(capturedMessages.filter(QStringLiteral("veriCode=<9 chars>")).size(), 1);
    // Searches for the raw values in everything captured, not just in the lines checked above.
    for (const QString& secret : {QStringLiteral("key-4711"), QStringLiteral("digest-0815"), QStringLiteral("code-1234")})
        QVERIFY2(capturedMessages.filter(secret).isEmpty(), qPrintable(secret));
    const QList<XCloudRequest> requests = server_->GetRequests();
    // Hiding concerns the log alone; the service still receives the real value.
    QCOMPARE(requests.value(0).Field(QStringLiteral("loginPassword")), QStringLiteral("digest-0815"));
}

void TstXBaseNetwork::md5_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digest");
    // An empty text gives an empty result and not the digest of zero bytes, so a caller can tell
    // that there was no text.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("abc") << QStringLiteral("abc") << QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
    // Two characters outside ASCII, whose digest depends on the encoding: with other bytes than
    // UTF-8 the result would differ.
    QTest::newRow("utf-8") << QStringLiteral("中文") << QStringLiteral("a7bac2239fcdcb3a067903d8077c4a07");
}

void TstXBaseNetwork::md5()
{
    QFETCH(QString, text);
    QFETCH(QString, digest);
    // Compared as text, so the digest has to come in lower-case hexadecimal with 32 digits.
    QCOMPARE(qav::core::XMd5::Md5(text), digest);
}

// Creates main with a QCoreApplication: the client and its timers need an event loop, but no
// display.
QTEST_GUILESS_MAIN(TstXBaseNetwork)
#include "tst_x_base_network.moc"
