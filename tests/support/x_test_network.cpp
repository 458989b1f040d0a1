// The cloud client pointed at the stand-in service.
#include "x_test_network.h"

namespace qav::test {

XTestNetwork::XTestNetwork(const QString& rootUrl, QObject* parent)
    : XBaseNetwork(parent)
    , rootUrl_(rootUrl)
{
}

QString XTestNetwork::GetTestUrl() const { return QStringLiteral("/client_c/login/linkTest"); }

} // namespace qav::test
