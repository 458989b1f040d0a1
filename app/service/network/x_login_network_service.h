// Cloud service of the account login.
#pragma once
#include "service/network/x_base_network_service.h"
#include <QString>

namespace qav::service::network {

// Signs users in at the cloud service and tells whether a stored login is still valid.
class XLoginNetworkService : public XBaseNetworkService
{
    Q_OBJECT
public:
    static XLoginNetworkService* GetService();

    // Whether the phone's stored (encoded) server key is still signed in at the cloud service; the
    // key is decoded before it is sent. False without a link or when the request fails.
    bool GetIsLogin(const QString& phone, const QString& serverKey);

private:
    XLoginNetworkService();
};

} // namespace qav::service::network
