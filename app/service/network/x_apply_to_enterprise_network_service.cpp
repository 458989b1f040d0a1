// Cloud service of applications to join the enterprise.
#include "service/network/x_apply_to_enterprise_network_service.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_info.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qav::service::network {

XApplyToEnterpriseNetworkService::XApplyToEnterpriseNetworkService() : XBaseNetworkService(nullptr)
{
}

XApplyToEnterpriseNetworkService* XApplyToEnterpriseNetworkService::GetService()
{
    static XApplyToEnterpriseNetworkService service;
    return &service;
}

int XApplyToEnterpriseNetworkService::GetApplyCount()
{
    if (!GetIsLink())
        return 0;
    QJsonDocument reply;
    qav::core::XInfo info;
    Post(QStringLiteral("/client_c/applyToEnterprise/getApplyCount"), {}, reply, info);
    if (!info.GetIsFunResult())
        return 0;
    // The count holds whatever the reply's "result" says.
    return reply.object().value(QStringLiteral("count")).toVariant().toInt();
}

QList<QVariant> XApplyToEnterpriseNetworkService::GetIdList(const QString& path)
{
    QList<QVariant> ids;
    if (!GetIsLink())
        return ids;
    QJsonDocument reply;
    qav::core::XInfo info;
    Post(path, {}, reply, info);
    if (!info.GetIsFunResult())
        return ids;
    for (const QJsonValue& value : reply.object().value(QStringLiteral("list")).toArray())
        ids.append(QVariant(value.toString()));
    return ids;
}

QList<QVariant> XApplyToEnterpriseNetworkService::GetApplyIdList()
{
    return GetIdList(QStringLiteral("/client_c/applyToEnterprise/getApplyIdList"));
}

QList<QVariant> XApplyToEnterpriseNetworkService::GetRejectIdList()
{
    return GetIdList(QStringLiteral("/client_c/applyToEnterprise/getRejectIdList"));
}

QList<QVariant> XApplyToEnterpriseNetworkService::GetJoinEnterpriseIdList()
{
    return GetIdList(QStringLiteral("/client_c/applyToEnterprise/getJoinEnterpriseIdList"));
}

bool XApplyToEnterpriseNetworkService::Decide(const QString& path, const QMap<QString, QString>& params,
                                              qav::core::XInfo& info)
{
    if (!GetIsLink())
        return false;
    QJsonDocument reply;
    Post(path, params, reply, info);
    if (!info.GetIsFunResult()) {
        info.Append(TEXT_UNKNOWN_ERROR);
        return false;
    }
    if (GetResult(reply.object()))
        return true;
    AppendMsg(reply.object(), info);
    info.SetIsFunResult(false);
    return false;
}

bool XApplyToEnterpriseNetworkService::AdoptOrRejectApply(const QString& applyUsersId, bool isAdopt,
                                                          qav::core::XInfo& info)
{
    return Decide(QStringLiteral("/client_c/applyToEnterprise/adoptOrRejectApply"),
                  {{QStringLiteral("applyUsersId"), applyUsersId}, {QStringLiteral("isAdopt"), BoolText(isAdopt)}},
                  info);
}

bool XApplyToEnterpriseNetworkService::DelRejectApply(const QString& applyUsersId, qav::core::XInfo& info)
{
    return Decide(QStringLiteral("/client_c/applyToEnterprise/delRejectApply"),
                  {{QStringLiteral("applyUsersId"), applyUsersId}}, info);
}

} // namespace qav::service::network
