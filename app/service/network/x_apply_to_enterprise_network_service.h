// Cloud service of applications to join the enterprise.
#pragma once
#include "service/network/x_base_network_service.h"

namespace qav::service::network {

// Tells how many users wait for the enterprise to decide on their application.
class XApplyToEnterpriseNetworkService : public XBaseNetworkService
{
    Q_OBJECT
public:
    static XApplyToEnterpriseNetworkService* GetService();

    // The number of pending applications; 0 without a link or when the request fails.
    int GetApplyCount();

private:
    XApplyToEnterpriseNetworkService();
};

} // namespace qav::service::network
