// Common base of the cloud services of the program.
#pragma once
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QJsonDocument;

namespace qav::core {
class XBaseNetwork;
class XInfo;
}

namespace qav::service::network {

// Every cloud service derives from it and is a process-wide singleton (GetService()). Its
// operations read X_NETWORK and fail at once, without a request, while the link is down.
class XBaseNetworkService : public QObject
{
    Q_OBJECT
public:
    explicit XBaseNetworkService(QObject* parent);
    ~XBaseNetworkService() override;

    // The program's one cloud client; null until start-up sets it.
    static qav::core::XBaseNetwork* X_NETWORK;

    // Whether the client exists and its link test passed.
    static bool GetIsLink();

protected:
    // Requests through X_NETWORK in which any reply that decodes counts as success: the operation
    // reads "result" itself. `info`'s result flag is false after a failed request.
    static void Get(const QString& path, const QMap<QString, QString>& params, QJsonDocument& reply,
                    qav::core::XInfo& info);
    static void Post(const QString& path, const QMap<QString, QString>& params, QJsonDocument& reply,
                     qav::core::XInfo& info);
    // The reply's "result": true only for the JSON boolean true.
    static bool GetResult(const QJsonObject& reply);
    // The help and news lists: clears the flag of `info`, text 648 without a link, else GETs `path`
    // and appends "title" and "url" of every element of the reply's array (none for an object).
    static void GetTitleList(const QString& path, QStringList& titles, QStringList& urls, qav::core::XInfo& info);
    // Appends the reply's "msg" to `info` when there is one.
    static void AppendMsg(const QJsonObject& reply, qav::core::XInfo& info);
    // Text 648 "网络未连接".
    static constexpr int TEXT_NOT_CONNECTED = 648;
    // Text 647 "网络超时", 645 "网络未知错误" and 10249 "网络请求出现异常".
    static constexpr int TEXT_TIMEOUT = 647;
    static constexpr int TEXT_UNKNOWN_ERROR = 645;
    static constexpr int TEXT_REQUEST_EXCEPTION = 10249;
    // A boolean as the service expects it.
    static QString BoolText(bool value);
};

} // namespace qav::service::network
