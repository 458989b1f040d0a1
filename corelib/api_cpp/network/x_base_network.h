// The HTTP(S) client through which the system talks to its cloud service.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QJsonDocument>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariant>
#include <atomic>
#include <functional>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QNetworkConfiguration>
class QNetworkAccessManager;
class QNetworkConfigurationManager;
class QNetworkReply;
class QSaveFile;
QT_WARNING_POP

namespace qav::core {

// Blocking GET and form POST, asynchronous POST, upload and download against the cloud service,
// behind a line test. Subclasses give the base address and the line test's path. A blocking call
// runs on the calling thread: on the client's thread through the client's access manager, on any
// other thread through an access manager of that thread (made on first use, deleted when the
// thread ends), so a worker never waits for the client's thread. Asynchronous posts are sent and
// answered on the client's thread. Replies count only with an HTTP 2xx status; JSON replies are
// bounded by MAX_REPLY_BYTES and downloads are written to their file as the data arrives.
class QAV_CORE_API XBaseNetwork : public QObject
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_TIMEOUT = 10000;
    static constexpr int UPLOAD_TIMEOUT = 30000;
    static constexpr int DOWNLOAD_TIMEOUT = 1800000;
    // Largest body of a JSON reply (the Base64 text as sent); a longer or endless one is aborted.
    static constexpr qint64 MAX_REPLY_BYTES = 8 * 1024 * 1024;
    // Most bytes a reply holds before the client takes them into the JSON body or the download's file.
    static constexpr qint64 READ_BUFFER_BYTES = 1024 * 1024;
    // Name of the `XInfo` parameter that a caller of Get or Post sets to true (like "timeout") when
    // any reply that decodes as JSON counts as success: the result flag is then set and nothing is
    // added to the info, and the caller reads "result" itself. Without it a reply counts only with
    // "result" true.
    static constexpr const char* DECODED_REPLY_OPTION = "decodedReply";

    explicit XBaseNetwork(QObject* parent = nullptr);
    ~XBaseNetwork() override;

    virtual QString GetTestUrl() const;
    virtual QString GetRootUrl() const;

    void Init();
    // Sets up the line on the client's thread (the profile belongs to the client's manager); called
    // from another thread it waits for the client's thread, so only the client's thread calls it.
    bool SetNetwork(const QString& name);
    void SetNetworkName(const QString& name);
    QString GetNetworkName() const;
    QList<QString> GetNetworkNameList() const;
    bool GetIsTestLink() const { return isTestLink_; }

    void AppendDefUrlParam(const QString& key, const QString& value);

    void Get(const QString& path, const QMap<QString, QString>& params, QJsonDocument& reply, XInfo& info);
    void Get(const QString& path, QJsonDocument& reply, XInfo& info);
    void Post(const QString& path, const QMap<QString, QString>& form, QJsonDocument& reply, XInfo& info);
    void Post(const QString& path, QJsonDocument& reply, XInfo& info);
    // The callback runs on the client's thread; it always gets an object with "result" (a time-out
    // or a transport failure gives "result" false and the reason in "msg").
    void PostByAsyn(const QString& path, const QMap<QString, QString>& form,
                    std::function<void(const QJsonDocument&)> callback, int msec = DEFAULT_TIMEOUT);
    void Upload(const QString& path, const QMap<QString, QString>& fields, const QString& filePath, XInfo& info);
    void Download(const QString& path, const QMap<QString, QString>& params, const QString& folder, XInfo& info);
    void Download(const QString& path, const QString& folder, XInfo& info);

signals:
    void SendDownloadProgress(int progress);

protected:
    // The access manager of the calling thread: the client's own on its thread, otherwise that
    // thread's (made on first use).
    QNetworkAccessManager* GetNewworkAccessManager() const;
    QString AppendUrlParam(const QMap<QString, QString>& params) const;

private slots:
    void OnDownloadProgress(qint64 received, qint64 total);

private:
    bool TestLine();
    bool IsClientThread() const;
    // The gate of the blocking calls, checked before anything else: false with "not connected" in
    // `info` while the line test has not passed (with `duringLineTest`, the line test's own request
    // on the client's thread passes).
    bool PassGate(XInfo& info, bool duringLineTest = false) const;
    QMap<QString, QString> GetDefaultParams() const;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    void SetProfile(const QNetworkConfiguration& profile);
    QT_WARNING_POP
    QString LogParamText(const QMap<QString, QString>& params) const;
    QByteArray FormBody(const QMap<QString, QString>& form) const;
    static int GetTimeout(XInfo& info, int defaultMsec);
    static bool WaitForReply(QNetworkReply* reply, int msec);
    static bool CheckReplyError(QNetworkReply* reply, XInfo& info);
    static bool DecodeReply(const QByteArray& body, QJsonDocument& document, QString& error);
    static bool CheckReplyResult(const QJsonDocument& document, XInfo& info);
    // The result rule of Get and Post: the caller's option, or the reply's "result".
    static bool CheckDecodedReply(const QJsonDocument& document, XInfo& info);
    static bool AwaitReply(QNetworkReply* reply, int msec, const char* call, XInfo& info);
    static QVariantList OpenDownloadFile(QNetworkReply* reply, const QString& folder, QSaveFile& file);
    static QVariantList WriteDownload(QNetworkReply* reply, QSaveFile& file);
    static bool ReadReply(QNetworkReply* reply, const QByteArray& body, QJsonDocument& document, XInfo& info,
                          const QVariant& failureText);

    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QNetworkConfigurationManager* configurationManager_ = nullptr; // child of the client
    QT_WARNING_POP
    QNetworkAccessManager* accessManager_ = nullptr; // child of the client
    std::atomic<bool> isTestLink_{false};
    std::atomic<bool> isTesting_{false};
    QString networkName_;
    mutable QMutex mutex_; // guards what calls on other threads read: the defaults and the profile
    QMap<QString, QString> defaultParams_;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QNetworkConfiguration profile_; // the profile chosen by the line set-up; invalid: the default route
    QT_WARNING_POP
};

} // namespace qav::core
