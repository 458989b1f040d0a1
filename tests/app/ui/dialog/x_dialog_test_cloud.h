// The stand-in cloud service over HTTPS as the program's cloud client, for the dialog tests.
#pragma once
#include "core/x_network.h"
#include "service/network/x_base_network_service.h"
#include "x_test_cloud_server.h"
#include <QSslConfiguration>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace qav::test {

// While it lives: the stand-in on loopback with the fixture certificate, trusted as a CA (peer
// verification stays on), and a linked client published where the services read it.
struct XDialogTestCloud
{
    QTemporaryDir dir;
    XTestCloudServer server;
    std::unique_ptr<qav::core::XNetwork> network;
    QSslConfiguration saved = QSslConfiguration::defaultConfiguration();

    bool Start()
    {
        if (!server.Start(dir.path(), true))
            return false;
        QSslConfiguration trusting = saved;
        trusting.addCaCertificates(XTestCloudServer::GetCertificatePath());
        QSslConfiguration::setDefaultConfiguration(trusting);
        qav::core::ROOT_URL = server.GetRootUrl();
        network = std::make_unique<qav::core::XNetwork>(nullptr);
        network->Init();
        qav::service::network::XBaseNetworkService::X_NETWORK = network.get();
        server.ClearRequests();
        return network->GetIsTestLink();
    }
    ~XDialogTestCloud()
    {
        qav::service::network::XBaseNetworkService::X_NETWORK = nullptr;
        qav::core::ROOT_URL.clear();
        QSslConfiguration::setDefaultConfiguration(saved);
    }
    // The paths of the requests since the link test, in order.
    QStringList Paths() const
    {
        QStringList paths;
        for (const XCloudRequest& request : server.GetRequests())
            paths << request.path;
        return paths;
    }
};

} // namespace qav::test
