// Cloud service of the adverts of the resources dock.
#include "service/network/x_advert_network_service.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_log.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qav::service::network {

XAdvertNetworkService::XAdvertNetworkService() : XBaseNetworkService(nullptr)
{
}

XAdvertNetworkService* XAdvertNetworkService::GetService()
{
    static XAdvertNetworkService service;
    return &service;
}

bool XAdvertNetworkService::GetAdvertClassify(QMap<QString, QString>& classes)
{
    if (!GetIsLink())
        return false;
    QJsonDocument reply;
    qav::core::XInfo info;
    Get(QStringLiteral("/client_c/advert/getAdvertClassify"), {}, reply, info);
    if (!info.GetIsFunResult()) {
        X_LOG_INFO << info.GetInfo();
        return false;
    }
    const QJsonObject object = reply.object();
    if (!GetResult(object))
        return false;
    for (const QJsonValue& value : object.value(QStringLiteral("list")).toArray()) {
        const QJsonObject entry = value.toObject();
        classes.insert(entry.value(QStringLiteral("id")).toVariant().toString(),
                       entry.value(QStringLiteral("name")).toString());
    }
    return true;
}

bool XAdvertNetworkService::GetAdvert(const QString& classifyId, QJsonArray& adverts, qav::core::XInfo& info)
{
    if (!GetIsLink())
        return false;
    QJsonDocument reply;
    Get(QStringLiteral("/client_c/advert/getAdvert"), {{QStringLiteral("classifyId"), classifyId}}, reply, info);
    if (!info.GetIsFunResult()) {
        info.Append(TEXT_REQUEST_EXCEPTION);
        info.SetType(1); // error
        return false;
    }
    const QJsonObject object = reply.object();
    if (GetResult(object)) {
        AppendMsg(object, info);
        adverts = object.value(QStringLiteral("list")).toArray();
        return true;
    }
    info.SetIsFunResult(false);
    if (object.contains(QStringLiteral("error"))) {
        info.Append(object.value(QStringLiteral("error")).toVariant().toString());
        info.SetType(1); // error
    }
    return false;
}

} // namespace qav::service::network
