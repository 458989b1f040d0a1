// Cloud service of the account login.
#include "service/network/x_login_network_service.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_info.h"
#include "core/x_aes.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

namespace qav::service::network {

XLoginNetworkService::XLoginNetworkService() : XBaseNetworkService(nullptr)
{
}

XLoginNetworkService* XLoginNetworkService::GetService()
{
    static XLoginNetworkService service;
    return &service;
}

bool XLoginNetworkService::GetIsLogin(const QString& phone, const QString& serverKey)
{
    if (!GetIsLink())
        return false;
    QMap<QString, QString> params;
    params.insert(QStringLiteral("phone"), phone);
    params.insert(QStringLiteral("serverKey"), qav::core::XAes::DeCode(serverKey));
    QJsonDocument reply;
    qav::core::XInfo info;
    X_NETWORK->Post(QStringLiteral("/client_c/login/getIsLogin"), params, reply, info);
    if (!info.GetIsFunResult())
        return false;
    const QJsonValue result = reply.object().value(QStringLiteral("result"));
    return result.isBool() && result.toBool();
}

} // namespace qav::service::network
