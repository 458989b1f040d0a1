// Cloud service of the account's own data.
#pragma once
#include "service/network/x_base_network_service.h"
#include <QString>

namespace qav::core {
class XInfo;
}

namespace qav::service::network {

// Changes the signed-in account's name, login name and password at the cloud service.
class XUserNetworkService : public XBaseNetworkService
{
    Q_OBJECT
public:
    static XUserNetworkService* GetService();

    // The reply's "result"; `msg` gets the reply's "msg". False without a link or a reply.
    bool UpdateNameAndLoginNameAndPhone(const QString& name, const QString& loginName, const QString& veriCode,
                                        const QString& newPsw, QString& msg);
    // Result flag of `info`: the reply's "result"; text 648 without a link.
    void UpdatePasswordByFirstLogin(const QString& newPsw, qav::core::XInfo& info);

private:
    XUserNetworkService();
};

} // namespace qav::service::network
