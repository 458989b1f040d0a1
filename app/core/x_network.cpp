// The program's cloud client and the cloud service's base address.
#include "core/x_network.h"

namespace qav::core {

QString ROOT_URL;

XNetwork::XNetwork(QObject* parent) : XBaseNetwork(parent)
{
}

QString XNetwork::GetTestUrl() const
{
    return QStringLiteral("/client_c/login/linkTest");
}

QString XNetwork::GetRootUrl() const
{
    return ROOT_URL;
}

} // namespace qav::core
