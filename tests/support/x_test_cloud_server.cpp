// The stand-in cloud service: settings, request log and the server thread.
#include "x_test_cloud_server.h"
#include "x_test_cloud_handler.h"
#include <QDir>
#include <QThread>

namespace qav::test {

// Scans the fields in the order received, so a repeated key gives its first value: with a=1 and
// a=2, Field("a") is "1" while FieldCount("a") is 2. An absent field and one sent empty both come
// back empty; FieldCount tells them apart.
QString XCloudRequest::Field(const QString& key) const
{
    for (const auto& pair : form) {
        if (pair.first == key)
            return pair.second;
    }
    return QString();
}

QString XCloudRequest::QueryValue(const QString& key) const
{
    for (const auto& pair : query) {
        if (pair.first == key)
            return pair.second;
    }
    return QString();
}

int XCloudRequest::FieldCount(const QString& key) const
{
    int count = 0;
    for (const auto& pair : form)
        count += pair.first == key ? 1 : 0;
    return count;
}

// The settings are made once here, not in Start(), so modes, replies and the request log can be
// set before the server runs and survive a Stop() and a new Start().
XTestCloudServer::XTestCloudServer()
    : settings_(std::make_shared<XCloudSettings>())
{
    settings_->linkTestReply = QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QStringLiteral("qavmc_service")}};
}

XTestCloudServer::~XTestCloudServer() { Stop(); }

QString XTestCloudServer::GetCertificatePath() { return QStringLiteral(QAV_TEST_SUPPORT_DIR "/fixtures/stand_in_cert.pem"); }
QString XTestCloudServer::GetPrivateKeyPath() { return QStringLiteral(QAV_TEST_SUPPORT_DIR "/fixtures/stand_in_key.pem"); }

bool XTestCloudServer::Start(const QString& folder, bool tls, QString* why)
{
    Stop();
    QDir().mkpath(folder);
    databasePath_ = QDir(folder).absoluteFilePath(QStringLiteral("cloud.db"));
    uploadFolder_ = QDir(folder).absoluteFilePath(QStringLiteral("uploads"));
    tls_ = tls;
    thread_ = std::make_unique<QThread>();
    thread_->setObjectName(QStringLiteral("qav-test-cloud"));
    // The thread's event loop has to be running before the blocking calls below, which wait for it
    // to run their lambdas.
    thread_->start();
    bool opened = false;
    QString reason;
    // The handler is made on the server thread so that its sockets and database belong there.
    auto* context = new QObject;
    // invokeMethod runs a lambda on the thread its context object lives on. No handler exists yet,
    // so a bare QObject stands in for it.
    context->moveToThread(thread_.get());
    // Capturing by reference relies on the blocking connection: `opened` and `reason` outlive the
    // lambda, and handler_ and port_ are written before this thread reads them.
    QMetaObject::invokeMethod(
        context,
        [&] {
            handler_ = new XTestCloudHandler(settings_, databasePath_, uploadFolder_);
            opened = handler_->Open(tls, &reason);
            if (opened)
                port_ = handler_->serverPort();
        },
        Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(context, [context] { delete context; }, Qt::BlockingQueuedConnection);
    if (!opened) {
        if (why)
            *why = reason;
        // handler_ is already set when opening fails, so Stop() deletes it on its own thread and
        // ends that thread too.
        Stop();
    }
    return opened;
}

// Does nothing without a thread, so a repeated call, or the destructor after an explicit Stop(),
// is harmless.
void XTestCloudServer::Stop()
{
    if (!thread_)
        return;
    if (handler_) {
        XTestCloudHandler* handler = handler_;
        // Must come before quit(): once the event loop has ended, nothing would run the lambda and
        // this blocking call would never return.
        QMetaObject::invokeMethod(handler, [handler] { delete handler; }, Qt::BlockingQueuedConnection);
        handler_ = nullptr;
    }
    thread_->quit();
    // A QThread must not be destroyed while it still runs, so the reset waits for it to finish.
    thread_->wait();
    thread_.reset();
    port_ = 0;
}

QString XTestCloudServer::GetRootUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(tls_ ? QStringLiteral("https") : QStringLiteral("http")).arg(port_);
}

void XTestCloudServer::SetMode(XCloudMode mode, int delayMs)
{
    QMutexLocker locker(&settings_->mutex);
    settings_->mode = mode;
    settings_->delayMs = delayMs;
}

void XTestCloudServer::SetPathMode(const QString& path, XCloudMode mode, int delayMs)
{
    QMutexLocker locker(&settings_->mutex);
    settings_->pathModes.insert(path, qMakePair(mode, delayMs));
}

void XTestCloudServer::ClearPathModes()
{
    QMutexLocker locker(&settings_->mutex);
    settings_->pathModes.clear();
}

void XTestCloudServer::SetReply(const QString& path, const QJsonObject& reply)
{
    QMutexLocker locker(&settings_->mutex);
    // A path holds either an object or an array reply, so each setter removes the other kind. An
    // empty object therefore clears both.
    settings_->arrayReplies.remove(path);
    if (reply.isEmpty())
        settings_->replies.remove(path);
    else
        settings_->replies.insert(path, reply);
}

void XTestCloudServer::SetLinkTestReply(const QJsonObject& reply)
{
    QMutexLocker locker(&settings_->mutex);
    settings_->linkTestReply = reply;
}

void XTestCloudServer::SetReplyArray(const QString& path, const QJsonArray& reply)
{
    QMutexLocker locker(&settings_->mutex);
    settings_->replies.remove(path);
    // Unlike an empty object in SetReply(), an empty array is stored as a reply.
    settings_->arrayReplies.insert(path, reply);
}

void XTestCloudServer::SetDownload(const QString& path, const QString& key, const QString& value,
                                   const QString& name, const QByteArray& content)
{
    QMutexLocker locker(&settings_->mutex);
    // Each path has a single key. A later call with another key replaces it for the values already
    // stored: after ("id", "1") and ("code", "A"), both "1" and "A" belong to "code".
    auto& entry = settings_->keyedDownloads[path];
    entry.first = key;
    entry.second.insert(value, qMakePair(name, content));
}

void XTestCloudServer::SetDownload(const QString& path, const QString& name, const QByteArray& content)
{
    QMutexLocker locker(&settings_->mutex);
    settings_->downloads.insert(path, qMakePair(name, content));
}

void XTestCloudServer::SetImage(const QString& type, const QString& id, const QByteArray& content)
{
    QMutexLocker locker(&settings_->mutex);
    if (content.isEmpty())
        settings_->images.remove(type + QLatin1Char('/') + id);
    else
        settings_->images.insert(type + QLatin1Char('/') + id, content);
}

// Returns a copy taken under the mutex, so the caller can walk it while the server thread goes on
// logging.
QList<XCloudRequest> XTestCloudServer::GetRequests() const
{
    QMutexLocker locker(&settings_->mutex);
    return settings_->requests;
}

QList<XCloudRequest> XTestCloudServer::GetRequests(const QString& path) const
{
    QList<XCloudRequest> matching;
    // The other overload takes the mutex itself. QMutex is not recursive, so locking here as well
    // would deadlock.
    for (const XCloudRequest& request : GetRequests()) {
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

void XTestCloudServer::ClearRequests()
{
    QMutexLocker locker(&settings_->mutex);
    settings_->requests.clear();
}

qint64 XTestCloudServer::GetStreamedBytes() const
{
    QMutexLocker locker(&settings_->mutex);
    return settings_->streamedBytes;
}

// Runs on the server thread because a Qt SQL connection may be used only from the thread that
// created it. Without a handler it returns false and leaves `error` untouched.
bool XTestCloudServer::Exec(const QString& sql, QString* error)
{
    bool ok = false;
    if (handler_)
        QMetaObject::invokeMethod(handler_, [&] { ok = handler_->Exec(sql, nullptr, error); }, Qt::BlockingQueuedConnection);
    return ok;
}

QList<QVariantList> XTestCloudServer::Query(const QString& sql, QString* error)
{
    QList<QVariantList> rows;
    if (handler_)
        QMetaObject::invokeMethod(handler_, [&] { handler_->Exec(sql, &rows, error); }, Qt::BlockingQueuedConnection);
    return rows;
}

} // namespace qav::test
