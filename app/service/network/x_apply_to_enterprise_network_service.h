// Cloud service of applications to join the enterprise.
#pragma once
#include "service/network/x_base_network_service.h"
#include <QList>
#include <QString>
#include <QVariant>

namespace qav::core {
class XInfo;
}

namespace qav::service::network {

// Counts and lists the users who applied to join the current user's enterprise or were rejected,
// accepts or rejects an applicant, deletes a rejection and lists the enterprises the user joined.
class XApplyToEnterpriseNetworkService : public XBaseNetworkService
{
    Q_OBJECT
public:
    static XApplyToEnterpriseNetworkService* GetService();

    // The reply's "count", whatever its "result"; 0 without a link or when the request fails.
    int GetApplyCount();
    // Ids as strings in the reply's order; empty without a link or a reply.
    QList<QVariant> GetApplyIdList();
    QList<QVariant> GetRejectIdList();
    QList<QVariant> GetJoinEnterpriseIdList();
    // True when the service did it; a failed request adds text 645, a refusal the reply's "msg".
    bool AdoptOrRejectApply(const QString& applyUsersId, bool isAdopt, qav::core::XInfo& info);
    bool DelRejectApply(const QString& applyUsersId, qav::core::XInfo& info);

private:
    XApplyToEnterpriseNetworkService();
    QList<QVariant> GetIdList(const QString& path);
    bool Decide(const QString& path, const QMap<QString, QString>& params, qav::core::XInfo& info);
};

} // namespace qav::service::network
