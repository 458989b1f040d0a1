// Holder of one websocket reply: its id, document and error state.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QJsonDocument>
#include <QObject>
#include <QString>

namespace qav::core {

// Exported holder of one reply; it carries data only and signals `Finished` when told to.
class QAV_CORE_API XWebSocketReply : public QObject
{
    Q_OBJECT
public:
    explicit XWebSocketReply(QObject* parent = nullptr);

    int GetWebsocketId() const { return websocketId_; }
    const QJsonDocument& GetJsonDocument() const { return jsonDocument_; }
    bool GetIsError() const { return isError_; }
    const QString& GetErrorInfo() const { return errorInfo_; }
    bool GetIsObsolete() const { return isObsolete_; }

    void SetWebsocketId(int id) { websocketId_ = id; }
    void SetJsonDocument(const QJsonDocument& document) { jsonDocument_ = document; }
    void SetIsError(bool value) { isError_ = value; }
    void SetErrorInfo(const QString& text) { errorInfo_ = text; }
    void SetIsObsolete(bool value) { isObsolete_ = value; }

signals:
    void Finished();

private:
    int websocketId_ = -1;
    QJsonDocument jsonDocument_;
    bool isError_ = false;
    QString errorInfo_;
    bool isObsolete_ = false;
};

} // namespace qav::core
