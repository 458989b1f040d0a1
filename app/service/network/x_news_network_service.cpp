// Cloud service of the news list.
#include "service/network/x_news_network_service.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_info.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qav::service::network {

XNewsNetworkService::XNewsNetworkService() : XBaseNetworkService(nullptr)
{
}

XNewsNetworkService* XNewsNetworkService::GetService()
{
    static XNewsNetworkService service;
    return &service;
}

void XNewsNetworkService::GetAllNews(QStringList& titles, QStringList& urls, qav::core::XInfo& info)
{
    GetTitleList(QStringLiteral("/client_c/news/getAllNews"), titles, urls, info);
}

} // namespace qav::service::network
