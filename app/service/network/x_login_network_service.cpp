// Cloud service of the account login.
#include "service/network/x_login_network_service.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_info.h"
#include "core/x_aes.h"
#include <QJsonDocument>
#include <QJsonObject>

namespace qav::service::network {

XLoginNetworkService::XLoginNetworkService() : XBaseNetworkService(nullptr)
{
}

XLoginNetworkService* XLoginNetworkService::GetService()
{
    static XLoginNetworkService service;
    return &service;
}

QMap<QString, QVariant> XLoginNetworkService::LoginByNetwork(const QString& loginName, const QString& loginPassword,
                                                             qav::core::XInfo& info)
{
    QMap<QString, QVariant> result{{QStringLiteral("result"), false}};
    if (!GetIsLink())
        return result;
    X_LOG_INFO << "尝试用户名和密码登录";
    QJsonDocument reply;
    Post(QStringLiteral("/client_c/login/loginByNetwork"),
         {{QStringLiteral("loginName"), loginName}, {QStringLiteral("loginPassword"), loginPassword}}, reply, info);
    if (!info.GetIsFunResult())
        return result;
    const QJsonObject object = reply.object();
    AppendMsg(object, info);
    info.SetIsFunResult(GetResult(object));
    if (GetResult(object)) {
        result.insert(QStringLiteral("result"), true);
        for (const char* key : {"usersId", "serverKey", "phone", "loginName"})
            result.insert(QLatin1String(key), object.value(QLatin1String(key)).toVariant().toString());
    }
    return result;
}

bool XLoginNetworkService::Login(const QString& phone, const QString& veriCode, QString& serverKey,
                                 qav::core::XInfo& info)
{
    if (!GetIsLink())
        return false;
    QJsonDocument reply;
    Post(QStringLiteral("/client_c/login/login"),
         {{QStringLiteral("phone"), phone}, {QStringLiteral("veriCode"), veriCode}}, reply, info);
    if (!info.GetIsFunResult())
        return false;
    const QJsonObject object = reply.object();
    AppendMsg(object, info);
    info.SetIsFunResult(GetResult(object));
    if (!GetResult(object))
        return false;
    serverKey = object.value(QStringLiteral("serverKey")).toVariant().toString();
    return true;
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
    Post(QStringLiteral("/client_c/login/getIsLogin"), params, reply, info);
    return info.GetIsFunResult() && GetResult(reply.object());
}

bool XLoginNetworkService::SendVeriCode(const QString& phone, qav::core::XInfo& info)
{
    if (!GetIsLink())
        return false;
    QJsonDocument reply;
    Post(QStringLiteral("/client_c/login/sendVeriCode"), {{QStringLiteral("phone"), phone}}, reply, info);
    if (!info.GetIsFunResult())
        return false;
    const QJsonObject object = reply.object();
    AppendMsg(object, info);
    if (object.contains(QStringLiteral("isFirst")))
        info.AppendParam(QStringLiteral("isFirst"), object.value(QStringLiteral("isFirst")).toBool());
    info.SetIsFunResult(GetResult(object));
    return GetResult(object);
}

bool XLoginNetworkService::JoinEnterprise(const QString& enterpriseNameOrPhone, qav::core::XInfo& info)
{
    if (!GetIsLink())
        return false;
    QJsonDocument reply;
    Post(QStringLiteral("/client_c/login/joinEnterprise"),
         {{QStringLiteral("enterpriseNameOrPhone"), enterpriseNameOrPhone}}, reply, info);
    if (!info.GetIsFunResult())
        return false;
    const QJsonObject object = reply.object();
    AppendMsg(object, info);
    info.SetIsFunResult(GetResult(object));
    return GetResult(object);
}

} // namespace qav::service::network
