// The cloud client as the tests use it: pointed at the stand-in service.
#pragma once
#include "api_cpp/network/x_base_network.h"

namespace qav::test {

// An XBaseNetwork whose base address is the stand-in's and whose line test is the service's.
class XTestNetwork : public qav::core::XBaseNetwork
{
    Q_OBJECT
public:
    explicit XTestNetwork(const QString& rootUrl, QObject* parent = nullptr);

    QString GetTestUrl() const override;
    QString GetRootUrl() const override { return rootUrl_; }

    using XBaseNetwork::AppendUrlParam;
    using XBaseNetwork::GetNewworkAccessManager;

private:
    QString rootUrl_;
};

} // namespace qav::test
