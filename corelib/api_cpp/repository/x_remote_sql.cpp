// The exchange of SQL text with the cloud service.
#include "api_cpp/repository/x_remote_sql.h"
#include "api_cpp/other/x_table_changes.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_object_repository.h"
#include <QJsonArray>
#include <QJsonDocument>

namespace qav::core {

const QString XRemoteSql::LIST_PATH = QStringLiteral("/client/getListValue");
const QString XRemoteSql::SUMMARY_PATH = QStringLiteral("/client/getSummary");
const QString XRemoteSql::UPDATE_PATH = QStringLiteral("/client/executeUpdate");
const QString XRemoteSql::SEPARATOR = QStringLiteral(";sep;");

QString XRemoteSql::EncodeSql(const QString& sql)
{
    return QString::fromLatin1(sql.toUtf8().toBase64(QByteArray::Base64UrlEncoding));
}

QMap<QString, QString> XRemoteSql::GetForm(const QString& sql, const QString& entityName)
{
    QMap<QString, QString> form;
    form.insert(QStringLiteral("sql"), EncodeSql(sql));
    if (!entityName.isEmpty())
        form.insert(QStringLiteral("entityName"), entityName);
    return form;
}

QString XRemoteSql::FrameStatement(const QString& sql)
{
    QString framed = sql;
    framed.replace(SEPARATOR, QStringLiteral(";se\\p;"));
    return framed;
}

bool XRemoteSql::Post(const QString& path, const QString& sql, const QString& entityName, QJsonObject& reply,
                      XInfo& info)
{
    XBaseNetwork* network = XObjectRepository::X_NETWORK;
    if (!network) {
        info.SetIsFunResult(false);
        info.Append(648);
        return false;
    }
    QJsonDocument document;
    network->Post(path, GetForm(sql, entityName), document, info);
    reply = document.object();
    if (info.GetIsFunResult())
        XTableChanges::NoteStatement(sql);
    return info.GetIsFunResult();
}

void XRemoteSql::PostByAsyn(const QString& path, const QString& sql, const QString& entityName,
                            std::function<void(const QJsonObject&)> handler)
{
    XBaseNetwork* network = XObjectRepository::X_NETWORK;
    if (!network) {
        X_LOG_INFO << "网络未链接";
        return;
    }
    // Noted when it is sent: by the time the reply comes, another view may be the reader.
    XTableChanges::NoteStatement(sql);
    network->PostByAsyn(path, GetForm(sql, entityName), [handler](const QJsonDocument& document) {
        if (handler)
            handler(document.object());
    });
}

QVariant XRemoteSql::ToVariant(const QJsonValue& value)
{
    if (value.isNull() || value.isUndefined())
        return QVariant();
    return value.toVariant();
}

} // namespace qav::core
