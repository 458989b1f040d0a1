// The project's stand-in for the operator's cloud service: a small HTTP(S) server on loopback.
#pragma once
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>

class QThread;

namespace qav::test {

class XTestCloudHandler;

// How the stand-in answers a request.
enum class XCloudMode {
    Normal,      // answer as the service does
    Refuse,      // close the connection without an answer
    Fail,        // HTTP 500
    NoAnswer,    // keep the connection open and never answer
    Slow,        // answer normally after the mode's delay
    Malformed,   // Base64 of broken JSON
    NotJson,     // an HTML page, neither Base64 nor JSON
    ResultFalse, // Base64 JSON with "result" false and the message "stand-in refused the request"
    Endless,     // HTTP 200 with a chunked body that never ends; with a delay, one 64 KiB block per delay
    Huge,        // HTTP 200 announcing a body of 2 GiB, sent until the client goes
    Redirect,    // HTTP 302 to "/client/redirected", with a body that decodes as {"result": true}
};

// One request as the stand-in received it, with its query and form decoded.
struct XCloudRequest
{
    QString method;
    QString path;
    QByteArray target; // the request target as sent, query text included
    QList<QPair<QString, QString>> query;
    QList<QPair<QString, QString>> form; // url-encoded form fields, or the text parts of a multipart body
    QMap<QString, QByteArray> headers;   // lower-case names
    QByteArray body;
    QString sql;          // the "sql" field decoded from URL-safe Base64, when present
    QString fileName;     // the file part's filename of an upload
    QByteArray fileData;  // the file part's content of an upload

    // First value of the form field or query item `key`; empty when absent.
    QString Field(const QString& key) const;
    QString QueryValue(const QString& key) const;
    int FieldCount(const QString& key) const;
};

// What the test has asked the stand-in to do; shared with the server thread under the mutex.
struct XCloudSettings
{
    mutable QMutex mutex;
    XCloudMode mode = XCloudMode::Normal;
    int delayMs = 0;
    QMap<QString, QPair<XCloudMode, int>> pathModes;
    QMap<QString, QJsonObject> replies;
    QMap<QString, QJsonArray> arrayReplies;
    // Downloads chosen by a request value: path -> (key, value -> (file name, body)).
    QMap<QString, QPair<QString, QMap<QString, QPair<QString, QByteArray>>>> keyedDownloads;
    QMap<QString, QPair<QString, QByteArray>> downloads; // path -> (name after "attachment;filename=", body)
    QJsonObject linkTestReply;
    QList<XCloudRequest> requests;
    qint64 streamedBytes = 0; // bytes the endless and huge answers handed to the network
    // Pictures that "/client/getImage" delivers: key type + "/" + id, value the file's bytes.
    QMap<QString, QByteArray> images;
};

// Runs on its own thread so that it answers whatever the test thread is doing. Remote SQL runs on
// the stand-in's own SQLite file; string literals arrive in MySQL form (backslashes escaped) and
// are translated before SQLite runs them.
class XTestCloudServer
{
public:
    XTestCloudServer();
    ~XTestCloudServer();
    XTestCloudServer(const XTestCloudServer&) = delete;
    XTestCloudServer& operator=(const XTestCloudServer&) = delete;

    // Listens on 127.0.0.1 (a free port); `folder` holds the SQLite file and the uploaded files.
    // With `tls` it serves HTTPS with the self-signed certificate of the test fixtures.
    bool Start(const QString& folder, bool tls = false, QString* why = nullptr);
    void Stop();

    QString GetRootUrl() const;
    quint16 GetPort() const { return port_; }
    QString GetDatabasePath() const { return databasePath_; }
    QString GetUploadFolder() const { return uploadFolder_; }
    static QString GetCertificatePath();
    static QString GetPrivateKeyPath();

    void SetMode(XCloudMode mode, int delayMs = 0);
    void SetPathMode(const QString& path, XCloudMode mode, int delayMs = 0);
    void ClearPathModes();
    // A fixed reply for `path`; an empty object gives the path back to the normal answer.
    void SetReply(const QString& path, const QJsonObject& reply);
    // A fixed reply for `path` that is a JSON array; it takes the place of an object reply.
    void SetReplyArray(const QString& path, const QJsonArray& reply);
    void SetLinkTestReply(const QJsonObject& reply);
    // A download of `path` for the requests whose query or form field `key` is `value`; other
    // values of the key are answered 404.
    void SetDownload(const QString& path, const QString& key, const QString& value, const QString& name,
                     const QByteArray& content);
    void SetDownload(const QString& path, const QString& name, const QByteArray& content);

    // A picture that "/client/getImage" delivers for `type` ("materialImage", ...) and `id`; an
    // empty content removes it. Ids the stand-in holds no picture for are answered undelivered.
    void SetImage(const QString& type, const QString& id, const QByteArray& content);

    QList<XCloudRequest> GetRequests() const;
    QList<XCloudRequest> GetRequests(const QString& path) const;
    void ClearRequests();
    // What the endless and huge answers have written so far: the client has taken all of it but
    // what the loopback's buffers hold, so it shows how much a client read before it stopped.
    // An endless answer to a path that has a download carries that download's file name.
    qint64 GetStreamedBytes() const;

    // Runs SQL on the stand-in's database (on its thread), to seed it or to check rows.
    bool Exec(const QString& sql, QString* error = nullptr);
    QList<QVariantList> Query(const QString& sql, QString* error = nullptr);

private:
    std::shared_ptr<XCloudSettings> settings_;
    std::unique_ptr<QThread> thread_;
    XTestCloudHandler* handler_ = nullptr; // lives on thread_, deleted there by Stop()
    quint16 port_ = 0;
    bool tls_ = false;
    QString databasePath_;
    QString uploadFolder_;
};

} // namespace qav::test
