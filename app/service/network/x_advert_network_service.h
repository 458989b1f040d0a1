// Cloud service of the adverts of the resources dock.
#pragma once
#include "service/network/x_base_network_service.h"
#include <QJsonArray>
#include <QMap>
#include <QString>

namespace qav::core {
class XInfo;
}

namespace qav::service::network {

// Reads the advert classes and the adverts of a class.
class XAdvertNetworkService : public XBaseNetworkService
{
    Q_OBJECT
public:
    static XAdvertNetworkService* GetService();

    // The advert classes, name by id (so in ascending order of id); false without a link, a reply
    // or "result" true.
    bool GetAdvertClassify(QMap<QString, QString>& classes);
    // The adverts of a class; a failed request gives text 10249, a rejection the reply's "error",
    // both with the error type.
    bool GetAdvert(const QString& classifyId, QJsonArray& adverts, qav::core::XInfo& info);

private:
    XAdvertNetworkService();
};

} // namespace qav::service::network
