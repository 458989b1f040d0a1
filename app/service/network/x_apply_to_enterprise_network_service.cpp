// Cloud service of applications to join the enterprise.
#include "service/network/x_apply_to_enterprise_network_service.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_info.h"
#include <QJsonDocument>
#include <QJsonObject>

namespace qav::service::network {

XApplyToEnterpriseNetworkService::XApplyToEnterpriseNetworkService() : XBaseNetworkService(nullptr)
{
}

XApplyToEnterpriseNetworkService* XApplyToEnterpriseNetworkService::GetService()
{
    static XApplyToEnterpriseNetworkService service;
    return &service;
}

int XApplyToEnterpriseNetworkService::GetApplyCount()
{
    if (!GetIsLink())
        return 0;
    QJsonDocument reply;
    qav::core::XInfo info;
    X_NETWORK->Post(QStringLiteral("/client_c/applyToEnterprise/getApplyCount"), reply, info);
    // The count holds whatever the reply's "result" says; a request that failed has no reply.
    return reply.object().value(QStringLiteral("count")).toVariant().toInt();
}

} // namespace qav::service::network
