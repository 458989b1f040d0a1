// Cloud service of the help article list.
#include "service/network/x_help_network_service.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_info.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qav::service::network {

XHelpNetworkService::XHelpNetworkService() : XBaseNetworkService(nullptr)
{
}

XHelpNetworkService* XHelpNetworkService::GetService()
{
    static XHelpNetworkService service;
    return &service;
}

void XHelpNetworkService::GetAllHelp(QStringList& titles, QStringList& urls, qav::core::XInfo& info)
{
    GetTitleList(QStringLiteral("/client_c/help/getAllHelp"), titles, urls, info);
}

} // namespace qav::service::network
