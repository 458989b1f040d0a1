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
    X_NETWORK->Get(QStringLiteral("/client_c/currency/getAll"), reply, info);
    if (!info.GetIsFunResult())
        return false;
    const QJsonObject object = reply.object();
    if (!object.value(QStringLiteral("result")).toBool())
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
    X_NETWORK->Post(QStringLiteral("/client_c/currency/saveJy"), form, reply, info);
    if (!info.GetIsFunResult())
        return false;
    return reply.object().value(QStringLiteral("result")).toBool();
}

} // namespace qav::service::network
