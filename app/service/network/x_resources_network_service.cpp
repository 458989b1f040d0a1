// Cloud service of the downloadable resources and the initial base data.
#include "service/network/x_resources_network_service.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_info.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qav::service::network {

XResourcesNetworkService::XResourcesNetworkService() : XBaseNetworkService(nullptr)
{
}

XResourcesNetworkService* XResourcesNetworkService::GetService()
{
    static XResourcesNetworkService service;
    return &service;
}

bool XResourcesNetworkService::GetResourcesClassify(QJsonArray& classes)
{
    if (!GetIsLink())
        return false;
    QJsonDocument reply;
    qav::core::XInfo info;
    Get(QStringLiteral("/client_c/resources/getResourcesClassify"), {}, reply, info);
    if (!info.GetIsFunResult() || !GetResult(reply.object()))
        return false;
    classes = reply.object().value(QStringLiteral("list")).toArray();
    return true;
}

bool XResourcesNetworkService::GetResources(const QString& classifyId, QJsonArray& resources, QString& msg)
{
    if (!GetIsLink())
        return false;
    QJsonDocument reply;
    qav::core::XInfo info;
    Get(QStringLiteral("/client_c/resources/getResources"), {{QStringLiteral("classifyId"), classifyId}}, reply, info);
    if (!info.GetIsFunResult())
        return false;
    const QJsonObject object = reply.object();
    msg = object.value(QStringLiteral("msg")).toString();
    if (!GetResult(object))
        return false;
    resources = object.value(QStringLiteral("list")).toArray();
    return true;
}

bool XResourcesNetworkService::ReadWholeReply(const QString& path, const QMap<QString, QString>& params,
                                              qav::core::XInfo& info, QJsonObject& reply)
{
    if (!GetIsLink())
        return false;
    QJsonDocument document;
    Post(path, params, document, info);
    if (!info.GetIsFunResult()) {
        info.Append(TEXT_REQUEST_EXCEPTION);
        info.SetType(1); // error
        return false;
    }
    reply = document.object();
    if (reply.contains(QStringLiteral("result"))) {
        AppendMsg(reply, info);
        const bool result = GetResult(reply);
        info.SetIsFunResult(result);
        return result;
    }
    info.Append(reply.value(QStringLiteral("error")).toVariant().toString());
    info.SetIsFunResult(false);
    return false;
}

bool XResourcesNetworkService::DownloadResources(const QString& resourcesId, bool xcbOrLtb, const QString& isLocalClient,
                                                 const QString& seriesId, qav::core::XInfo& info, QJsonObject& reply)
{
    return ReadWholeReply(QStringLiteral("/client_c/resources/downloadResources"),
                          {{QStringLiteral("resourcesId"), resourcesId},
                           {QStringLiteral("xcbOrLtb"), BoolText(xcbOrLtb)},
                           {QStringLiteral("isLocalClient"), isLocalClient},
                           {QStringLiteral("seriesId"), seriesId}},
                          info, reply);
}

bool XResourcesNetworkService::ResourcesSaveState(const QString& exchangeId, bool isSave, const QString& msg,
                                                  bool& isXcb, int& count)
{
    if (!GetIsLink())
        return false;
    QJsonDocument reply;
    qav::core::XInfo info;
    Post(QStringLiteral("/client_c/resources/resourcesSaveState"),
         {{QStringLiteral("exchangeId"), exchangeId}, {QStringLiteral("isSave"), BoolText(isSave)}, {QStringLiteral("msg"), msg}},
         reply, info);
    if (!info.GetIsFunResult() || !GetResult(reply.object()))
        return false;
    isXcb = reply.object().value(QStringLiteral("isXcb")).toBool();
    count = reply.object().value(QStringLiteral("count")).toInt();
    return true;
}

bool XResourcesNetworkService::LocalBaseDataInit(const QString& isLocalClient, QJsonObject& reply, qav::core::XInfo& info)
{
    return ReadWholeReply(QStringLiteral("/client_c/resources/localBaseDataInit"),
                          {{QStringLiteral("isLocalClient"), isLocalClient}}, info, reply);
}

} // namespace qav::service::network
