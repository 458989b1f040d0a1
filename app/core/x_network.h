// The program's cloud client and the cloud service's base address.
#pragma once
#include "api_cpp/network/x_base_network.h"
#include <QString>

namespace qav::core {

// The cloud service's HTTPS base address (no trailing slash); set from "--cloud-url" or
// QAV_CLOUD_URL before start-up. Empty: local mode, no link test and no request.
extern QString ROOT_URL;

// The core HTTP client with the program's service address and link-test path.
class XNetwork : public XBaseNetwork
{
    Q_OBJECT
public:
    explicit XNetwork(QObject* parent);

    QString GetTestUrl() const override;
    QString GetRootUrl() const override;
};

} // namespace qav::core
