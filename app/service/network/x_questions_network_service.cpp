// Cloud service of the users' questions and suggestions.
#include "service/network/x_questions_network_service.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_info.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qav::service::network {

XQuestionsNetworkService::XQuestionsNetworkService() : XBaseNetworkService(nullptr)
{
}

XQuestionsNetworkService* XQuestionsNetworkService::GetService()
{
    static XQuestionsNetworkService service;
    return &service;
}

void XQuestionsNetworkService::Submit(const QString& content, const QString& contact, const QString& userInfo,
                                      qav::core::XInfo& info)
{
    info.SetIsFunResult(false);
    if (!GetIsLink()) {
        info.Append(TEXT_NOT_CONNECTED);
        return;
    }
    if (content.isEmpty()) {
        info.SetIsFunResult(true);
        return;
    }
    QJsonDocument reply;
    Get(QStringLiteral("/client_c/questions/submit"),
        {{QStringLiteral("content"), content}, {QStringLiteral("contact"), contact}, {QStringLiteral("user_info"), userInfo}},
        reply, info);
    if (info.GetIsFunResult())
        info.AppendParam(QStringLiteral("msg"), reply.object().value(QStringLiteral("msg")).toVariant().toString());
}

} // namespace qav::service::network
