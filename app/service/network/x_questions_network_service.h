// Cloud service of the users' questions and suggestions.
#pragma once
#include "service/network/x_base_network_service.h"
#include <QString>

namespace qav::core {
class XInfo;
}

namespace qav::service::network {

// Sends a user's question or suggestion to the operator.
class XQuestionsNetworkService : public XBaseNetworkService
{
    Q_OBJECT
public:
    static XQuestionsNetworkService* GetService();

    // Sends a question. The result flag of `info` is set when the reply decoded, with the reply's
    // "msg" in the parameter "msg"; an empty question sets it without a request. Text 648 without a link.
    void Submit(const QString& content, const QString& contact, const QString& userInfo, qav::core::XInfo& info);

private:
    XQuestionsNetworkService();
};

} // namespace qav::service::network
