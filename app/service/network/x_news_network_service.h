// Cloud service of the news list.
#pragma once
#include "service/network/x_base_network_service.h"
#include <QStringList>

namespace qav::core {
class XInfo;
}

namespace qav::service::network {

// Reads the news shown on the welcome view.
class XNewsNetworkService : public XBaseNetworkService
{
    Q_OBJECT
public:
    static XNewsNetworkService* GetService();

    // Appends the title and address of every news item in the reply's order. The result flag of
    // `info` is set whenever the reply decoded (an object gives no entries); text 648 without a link.
    void GetAllNews(QStringList& titles, QStringList& urls, qav::core::XInfo& info);

private:
    XNewsNetworkService();
};

} // namespace qav::service::network
