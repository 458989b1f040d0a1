// Common base of the cloud services of the program.
#include "service/network/x_base_network_service.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_info.h"
#include <QJsonArray>
#include <QJsonDocument>

namespace qav::service::network {

qav::core::XBaseNetwork* XBaseNetworkService::X_NETWORK = nullptr;

XBaseNetworkService::XBaseNetworkService(QObject* parent) : QObject(parent)
{
}

XBaseNetworkService::~XBaseNetworkService() = default;

bool XBaseNetworkService::GetIsLink()
{
    return X_NETWORK && X_NETWORK->GetIsTestLink();
}

void XBaseNetworkService::Get(const QString& path, const QMap<QString, QString>& params, QJsonDocument& reply,
                              qav::core::XInfo& info)
{
    info.AppendParam(QLatin1String(qav::core::XBaseNetwork::DECODED_REPLY_OPTION), true);
    X_NETWORK->Get(path, params, reply, info);
    info.RemoveParam(QLatin1String(qav::core::XBaseNetwork::DECODED_REPLY_OPTION));
}

void XBaseNetworkService::Post(const QString& path, const QMap<QString, QString>& params, QJsonDocument& reply,
                               qav::core::XInfo& info)
{
    info.AppendParam(QLatin1String(qav::core::XBaseNetwork::DECODED_REPLY_OPTION), true);
    X_NETWORK->Post(path, params, reply, info);
    info.RemoveParam(QLatin1String(qav::core::XBaseNetwork::DECODED_REPLY_OPTION));
}

bool XBaseNetworkService::GetResult(const QJsonObject& reply)
{
    const QJsonValue result = reply.value(QStringLiteral("result"));
    return result.isBool() && result.toBool();
}

void XBaseNetworkService::GetTitleList(const QString& path, QStringList& titles, QStringList& urls,
                                       qav::core::XInfo& info)
{
    info.SetIsFunResult(false);
    if (!GetIsLink()) {
        info.Append(TEXT_NOT_CONNECTED);
        return;
    }
    QJsonDocument reply;
    Get(path, {}, reply, info);
    if (!info.GetIsFunResult())
        return;
    for (const QJsonValue& value : reply.array()) {
        const QJsonObject entry = value.toObject();
        titles.append(entry.value(QStringLiteral("title")).toString());
        urls.append(entry.value(QStringLiteral("url")).toString());
    }
}

void XBaseNetworkService::AppendMsg(const QJsonObject& reply, qav::core::XInfo& info)
{
    const QString msg = reply.value(QStringLiteral("msg")).toString();
    if (!msg.isEmpty())
        info.Append(msg);
}

QString XBaseNetworkService::BoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace qav::service::network
