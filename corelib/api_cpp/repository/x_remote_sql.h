// The exchange of SQL text with the cloud service in network mode.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>

namespace qav::core {

// Builds the form of a remote statement ("sql" in URL-safe Base64, "entityName" for requests that
// return entities), posts it through XObjectRepository::X_NETWORK and hands back the reply object.
class QAV_CORE_API XRemoteSql
{
public:
    static const QString LIST_PATH;    // statements that return rows
    static const QString SUMMARY_PATH; // statements that return one value
    static const QString UPDATE_PATH;  // statements that change rows, and batches of them
    static const QString SEPARATOR;    // ends every statement of a batch

    static QString EncodeSql(const QString& sql);
    static QMap<QString, QString> GetForm(const QString& sql, const QString& entityName);
    // One statement as the batch carries it. The generated text holds the separator only inside
    // a string literal (from data); there it is written ";se\p;", which the service's dialect reads
    // as the same text, so data can never split a batch.
    static QString FrameStatement(const QString& sql);

    // Blocking post; false (with the reason in `info`) when the line is down, the wait timed out,
    // the reply was not JSON or the service answered "result" false.
    static bool Post(const QString& path, const QString& sql, const QString& entityName, QJsonObject& reply,
                     XInfo& info);
    // Asynchronous post; the handler runs on the client's thread with the reply object, which
    // carries "result" false and "msg" on any failure. Dropped when the line is down.
    static void PostByAsyn(const QString& path, const QString& sql, const QString& entityName,
                           std::function<void(const QJsonObject&)> handler);

    // A reply value as a variant: arrays become variant lists, null an invalid variant.
    static QVariant ToVariant(const QJsonValue& value);
};

} // namespace qav::core
