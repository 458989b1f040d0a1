// Cloud service of the account login.
#pragma once
#include "service/network/x_base_network_service.h"
#include <QMap>
#include <QString>
#include <QVariant>

namespace qav::core {
class XInfo;
}

namespace qav::service::network {

// Signs users in at the cloud service, tells whether a stored login is still valid, sends
// verification codes and files a request to join an enterprise.
class XLoginNetworkService : public XBaseNetworkService
{
    Q_OBJECT
public:
    static XLoginNetworkService* GetService();

    // Login with login name and password (or code): "result" always; on success also "usersId",
    // "serverKey", "phone" and "loginName". The reply's "msg" goes to `info`.
    QMap<QString, QVariant> LoginByNetwork(const QString& loginName, const QString& loginPassword,
                                           qav::core::XInfo& info);
    // Login with phone and verification code; `serverKey` is set only on success.
    bool Login(const QString& phone, const QString& veriCode, QString& serverKey, qav::core::XInfo& info);
    // Whether the phone's stored (encoded) server key is still signed in at the cloud service; the
    // key is decoded before it is sent. False without a link or when the request fails.
    bool GetIsLogin(const QString& phone, const QString& serverKey);
    // Sends a verification code; the parameter "isFirst" is added to `info` only when the reply has it.
    bool SendVeriCode(const QString& phone, qav::core::XInfo& info);
    bool JoinEnterprise(const QString& enterpriseNameOrPhone, qav::core::XInfo& info);

private:
    XLoginNetworkService();
};

} // namespace qav::service::network
