// The HTTP(S) client through which the system talks to its cloud service.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QJsonDocument>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
class QNetworkAccessManager;
class QNetworkConfigurationManager;
class QNetworkReply;
QT_WARNING_POP

namespace qav::core {

// Blocking GET and form POST, asynchronous POST, upload and download against the cloud service,
// behind a line test. Subclasses give the base address and the line test's path. The client and
// its replies belong to the thread that created it; calls from other threads are carried out on
// that thread while the caller waits.
class QAV_CORE_API XBaseNetwork : public QObject
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_TIMEOUT = 10000;
    static constexpr int UPLOAD_TIMEOUT = 30000;
    static constexpr int DOWNLOAD_TIMEOUT = 1800000;

    explicit XBaseNetwork(QObject* parent = nullptr);
    ~XBaseNetwork() override;

    virtual QString GetTestUrl() const;
    virtual QString GetRootUrl() const;

    void Init();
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
    QNetworkAccessManager* GetNewworkAccessManager() const { return accessManager_; }
    QString AppendUrlParam(const QMap<QString, QString>& params) const;

private slots:
    void OnDownloadProgress(qint64 received, qint64 total);

private:
    bool TestLine();
    bool IsClientThread() const;
    // The common start of the blocking calls. Off the client's thread it runs `call` there, waiting
    // for it, and returns false; on it, it refuses with "not connected" in `info` and returns false
    // while the line test has not passed (with `duringLineTest`, the line test's own request passes).
    bool EnterBlockingCall(const std::function<void()>& call, XInfo& info, bool duringLineTest = false);
    QString LogParamText(const QMap<QString, QString>& params) const;
    QByteArray FormBody(const QMap<QString, QString>& form) const;
    static int GetTimeout(XInfo& info, int defaultMsec);
    static bool WaitForReply(QNetworkReply* reply, int msec);
    static bool CheckReplyError(QNetworkReply* reply, XInfo& info);
    static bool DecodeReply(const QByteArray& body, QJsonDocument& document, QString& error);
    static bool CheckReplyResult(const QJsonDocument& document, XInfo& info);
    static bool AwaitReply(QNetworkReply* reply, int msec, const char* call, XInfo& info);
    static bool ReadReply(QNetworkReply* reply, QJsonDocument& document, XInfo& info, const QVariant& failureText);
    static bool SaveDownload(QNetworkReply* reply, const QString& folder, XInfo& info);

    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QNetworkConfigurationManager* configurationManager_ = nullptr; // child of the client
    QT_WARNING_POP
    QNetworkAccessManager* accessManager_ = nullptr; // child of the client
    std::atomic<bool> isTestLink_{false};
    bool isTesting_ = false;
    QString networkName_;
    QMap<QString, QString> defaultParams_;
};

} // namespace qav::core
