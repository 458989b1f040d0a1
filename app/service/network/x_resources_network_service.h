// Cloud service of the downloadable resources and the initial base data.
#pragma once
#include "service/network/x_base_network_service.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

namespace qav::core {
class XInfo;
}

namespace qav::service::network {

// Lists resource classes and resources, exchanges a resource for coins, confirms whether its data
// was stored, and asks for the base data of a new account.
class XResourcesNetworkService : public XBaseNetworkService
{
    Q_OBJECT
public:
    static XResourcesNetworkService* GetService();

    // The reply's "list" of resource classes when "result" is true.
    bool GetResourcesClassify(QJsonArray& classes);
    // `msg` gets the reply's "msg" whenever a reply came; `resources` the "list" when "result" is true.
    bool GetResources(const QString& classifyId, QJsonArray& resources, QString& msg);
    // Exchanges a resource; `reply` gets the whole reply object. With "result" its "msg" goes to
    // `info`, without it the "error"; a failed request adds text 10249 with the error type.
    bool DownloadResources(const QString& resourcesId, bool xcbOrLtb, const QString& isLocalClient,
                           const QString& seriesId, qav::core::XInfo& info, QJsonObject& reply);
    // Confirms an exchange; `isXcb` and `count` change only when "result" is true.
    bool ResourcesSaveState(const QString& exchangeId, bool isSave, const QString& msg, bool& isXcb, int& count);
    // Asks for the base data of a new account; reply handling as DownloadResources.
    bool LocalBaseDataInit(const QString& isLocalClient, QJsonObject& reply, qav::core::XInfo& info);

private:
    XResourcesNetworkService();
    // The exchange's and the base data's reply handling.
    bool ReadWholeReply(const QString& path, const QMap<QString, QString>& params, qav::core::XInfo& info,
                        QJsonObject& reply);
};

} // namespace qav::service::network
