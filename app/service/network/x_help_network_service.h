// Cloud service of the help article list.
#pragma once
#include "service/network/x_base_network_service.h"
#include <QStringList>

namespace qav::core {
class XInfo;
}

namespace qav::service::network {

// Reads the help articles shown on the welcome view.
class XHelpNetworkService : public XBaseNetworkService
{
    Q_OBJECT
public:
    static XHelpNetworkService* GetService();

    // Appends the title and address of every help article in the reply's order. The result flag of
    // `info` is set whenever the reply decoded (an object gives no entries); text 648 without a link.
    void GetAllHelp(QStringList& titles, QStringList& urls, qav::core::XInfo& info);

private:
    XHelpNetworkService();
};

} // namespace qav::service::network
