// Cloud service of the account's own data.
#include "service/network/x_user_network_service.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_info.h"
#include <QJsonDocument>
#include <QJsonObject>

namespace qav::service::network {

XUserNetworkService::XUserNetworkService() : XBaseNetworkService(nullptr)
{
}

XUserNetworkService* XUserNetworkService::GetService()
{
    static XUserNetworkService service;
    return &service;
}

bool XUserNetworkService::UpdateNameAndLoginNameAndPhone(const QString& name, const QString& loginName,
                                                         const QString& veriCode, const QString& newPsw, QString& msg)
{
    if (!GetIsLink())
        return false;
    QJsonDocument reply;
    qav::core::XInfo info;
    Post(QStringLiteral("/client_c/user/updateNameAndLoginNameAndPhone"),
         {{QStringLiteral("name"), name},
          {QStringLiteral("loginName"), loginName},
          {QStringLiteral("veriCode"), veriCode},
          {QStringLiteral("newPsw"), newPsw}},
         reply, info);
    if (!info.GetIsFunResult())
        return false;
    msg = reply.object().value(QStringLiteral("msg")).toString();
    return GetResult(reply.object());
}

void XUserNetworkService::UpdatePasswordByFirstLogin(const QString& newPsw, qav::core::XInfo& info)
{
    info.SetIsFunResult(false);
    if (!GetIsLink()) {
        info.Append(TEXT_NOT_CONNECTED);
        return;
    }
    QJsonDocument reply;
    Post(QStringLiteral("/client_c/user/updatePasswordByFirstLogin"), {{QStringLiteral("newPsw"), newPsw}}, reply,
         info);
    if (!info.GetIsFunResult())
        return;
    AppendMsg(reply.object(), info);
    info.SetIsFunResult(GetResult(reply.object()));
}

} // namespace qav::service::network
