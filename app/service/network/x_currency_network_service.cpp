// Cloud service of the account's coin balances and experience.
#include "service/network/x_currency_network_service.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_info.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

namespace qav::service::network {

XCurrencyNetworkService::XCurrencyNetworkService() : XBaseNetworkService(nullptr)
{
}

XCurrencyNetworkService* XCurrencyNetworkService::GetService()
{
    static XCurrencyNetworkService service;
    return &service;
}

bool XCurrencyNetworkService::GetAll(int& xcbCount, int& ltbCount, int& jyCount)
{
    if (!GetIsLink())
        return false;
    QJsonDocument reply;
    qav::core::XInfo info;
    Get(QStringLiteral("/client_c/currency/getAll"), {}, reply, info);
    if (!info.GetIsFunResult())
        return false;
    const QJsonObject object = reply.object();
    if (!GetResult(object))
        return false;
    xcbCount = object.value(QStringLiteral("xcbCount")).toInt();
    ltbCount = object.value(QStringLiteral("ltbCount")).toInt();
    jyCount = object.value(QStringLiteral("jyCount")).toInt();
    return true;
}

bool XCurrencyNetworkService::SaveJy(int jy)
{
    if (!GetIsLink())
        return false;
    if (jy == 0)
        return true;
    QMap<QString, QString> form;
    form.insert(QStringLiteral("iJy"), QString::number(jy));
    QJsonDocument reply;
    qav::core::XInfo info;
    Post(QStringLiteral("/client_c/currency/saveJy"), form, reply, info);
    if (!info.GetIsFunResult())
        return false;
    return GetResult(reply.object());
}

bool XCurrencyNetworkService::GetXcbCount(int& count)
{
    if (!GetIsLink())
        return false;
    QJsonDocument reply;
    qav::core::XInfo info;
    Get(QStringLiteral("/client_c/currency/getXcbCount"), {}, reply, info);
    if (!info.GetIsFunResult() || !GetResult(reply.object()))
        return false;
    count = reply.object().value(QStringLiteral("count")).toInt();
    return true;
}

bool XCurrencyNetworkService::UserViewAds(const QString& resourceId, int& ltb, qav::core::XInfo& info)
{
    QJsonDocument reply;
    if (X_NETWORK) {
        Post(QStringLiteral("/client_c/currency/userViewAds"), {{QStringLiteral("resourceId"), resourceId}}, reply,
             info);
    } else {
        // Before start-up made the client there is nobody to refuse the request: say so here.
        info.SetIsFunResult(false);
        info.Append(TEXT_NOT_CONNECTED);
    }
    if (!info.GetIsFunResult()) {
        info.Append(TEXT_REQUEST_EXCEPTION);
        info.SetType(1); // error
        return false;
    }
    const QJsonObject object = reply.object();
    AppendMsg(object, info);
    ltb = object.value(QStringLiteral("ltb")).toInt();
    info.SetIsFunResult(GetResult(object));
    return GetResult(object);
}

} // namespace qav::service::network
