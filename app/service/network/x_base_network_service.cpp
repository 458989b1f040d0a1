// Common base of the cloud services of the program.
#include "service/network/x_base_network_service.h"
#include "api_cpp/network/x_base_network.h"

namespace qav::service::network {

qav::core::XBaseNetwork* XBaseNetworkService::X_NETWORK = nullptr;

XBaseNetworkService::XBaseNetworkService(QObject* parent) : QObject(parent)
{
}

XBaseNetworkService::~XBaseNetworkService() = default;

bool XBaseNetworkService::GetIsLink()
{
    return X_NETWORK && X_NETWORK->GetIsTestLink();
}

} // namespace qav::service::network
