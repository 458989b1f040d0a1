// Cloud service of the program update.
#include "service/network/x_update_network_service.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_log.h"
#include <QDir>
#include <QRegularExpression>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qav::service::network {

XUpdateNetworkService::XUpdateNetworkService() : XBaseNetworkService(nullptr)
{
}

XUpdateNetworkService* XUpdateNetworkService::GetService()
{
    static XUpdateNetworkService service;
    return &service;
}

void XUpdateNetworkService::GetIsUpdate(bool& isToNext, qav::core::XInfo& info)
{
    info.SetIsFunResult(false);
    if (!GetIsLink()) {
        info.Append(TEXT_NOT_CONNECTED);
        return;
    }
    QJsonDocument reply;
    Get(QStringLiteral("/client_c/update/getIsUpdate"), {}, reply, info);
    if (!info.GetIsFunResult())
        return;
    const QJsonObject object = reply.object();
    if (!object.contains(QStringLiteral("isUpdate")) || !object.contains(QStringLiteral("info"))
        || !object.contains(QStringLiteral("isToNext"))) {
        info.SetIsFunResult(false);
        info.Append(TEXT_REQUEST_EXCEPTION);
        return;
    }
    info.AppendParam(QStringLiteral("isUpdate"), object.value(QStringLiteral("isUpdate")).toBool());
    info.Append(object.value(QStringLiteral("info")).toString());
    isToNext = object.value(QStringLiteral("isToNext")).toBool();
    info.SetIsFunResult(true);
}

void XUpdateNetworkService::GetUpdateFileIdList(QStringList& ids, qav::core::XInfo& info)
{
    info.SetIsFunResult(false);
    if (!GetIsLink()) {
        info.Append(TEXT_NOT_CONNECTED);
        return;
    }
    QJsonDocument reply;
    Get(QStringLiteral("/client_c/update/getUpdateFileIdList"), {}, reply, info);
    if (!info.GetIsFunResult())
        return;
    for (const QJsonValue& value : reply.array())
        ids.append(value.toString());
}

QString XUpdateNetworkService::GetUpdateFolder()
{
    return qav::core::XDataRoot::GetFolder(QStringLiteral("update"));
}

void XUpdateNetworkService::DownloadUpdateFile(const QString& entry, qav::core::XInfo& info)
{
    info.SetIsFunResult(false);
    if (!GetIsLink()) {
        info.Append(TEXT_NOT_CONNECTED);
        return;
    }
    const QStringList parts = entry.split(QLatin1Char('|'));
    bool wellFormed = parts.size() == 2 && !parts.at(0).isEmpty() && !parts.at(1).isEmpty();
    QString folder;
    if (wellFormed) {
        // The folder comes from the server: it may only name a folder inside the update folder.
        const QString name = parts.at(1);
        const QString root = QDir::cleanPath(GetUpdateFolder());
        folder = QDir::cleanPath(root + QLatin1Char('/') + name);
        wellFormed = !QDir::isAbsolutePath(name) && !name.startsWith(QLatin1Char('\\'))
            && !name.split(QRegularExpression(QStringLiteral("[/\\\\]"))).contains(QStringLiteral(".."))
            && folder.startsWith(root + QLatin1Char('/'));
    }
    if (!wellFormed) {
        const QString text = QStringLiteral("下载更新文件时格式错误：") + entry;
        X_LOG_INFO << text;
        info.Append(text);
        return;
    }
    if (!qav::core::XDataRoot::MakeFolder(folder)) {
        info.Append(QStringLiteral("无法创建文件夹：") + folder);
        return;
    }
    X_NETWORK->Download(QStringLiteral("/client_c/update/downloadUpdateFile"),
                        {{QStringLiteral("updateFileId"), parts.at(0)}}, folder, info);
}

} // namespace qav::service::network
