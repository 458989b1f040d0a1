// Common base of the cloud services of the program.
#pragma once
#include <QObject>

namespace qav::core {
class XBaseNetwork;
}

namespace qav::service::network {

// Every cloud service derives from it and is a process-wide singleton (GetService()). Its
// operations read X_NETWORK and fail at once, without a request, while the link is down.
class XBaseNetworkService : public QObject
{
    Q_OBJECT
public:
    explicit XBaseNetworkService(QObject* parent);
    ~XBaseNetworkService() override;

    // The program's one cloud client; null until start-up sets it.
    static qav::core::XBaseNetwork* X_NETWORK;

    // Whether the client exists and its link test passed.
    static bool GetIsLink();
};

} // namespace qav::service::network
