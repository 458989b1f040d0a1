// The HTTP side of the stand-in cloud service: parses requests and answers them on its own thread.
#pragma once
#include "x_test_cloud_server.h"
#include <QSqlDatabase>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <memory>

class QTcpSocket;

namespace qav::test {

// A QTcpServer that answers each request as XCloudSettings asks; one request per connection.
class XTestCloudHandler : public QTcpServer
{
    Q_OBJECT
public:
    XTestCloudHandler(std::shared_ptr<XCloudSettings> settings, const QString& databasePath,
                      const QString& uploadFolder);
    ~XTestCloudHandler() override;

    bool Open(bool tls, QString* why);
    bool Exec(const QString& sql, QList<QVariantList>* rows, QString* error);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void OnReadyRead(QTcpSocket* socket, QByteArray& buffer);
    void Dispatch(QTcpSocket* socket, XCloudRequest request);
    void Answer(QTcpSocket* socket, const XCloudRequest& request);
    QJsonObject AnswerSql(const XCloudRequest& request);
    QJsonObject AnswerUpload(const XCloudRequest& request);
    QJsonObject AnswerImages(const XCloudRequest& request);
    void Stream(QTcpSocket* socket, const XCloudRequest& request, bool chunked, int delayMs);
    void Redirect(QTcpSocket* socket);
    static void SendJson(QTcpSocket* socket, int status, const QJsonObject& reply);
    static void Send(QTcpSocket* socket, int status, const QByteArray& body,
                     const QList<QPair<QByteArray, QByteArray>>& headers = {});

    std::shared_ptr<XCloudSettings> settings_;
    QString connectionName_;
    QString uploadFolder_;
    QSslCertificate certificate_;
    QSslKey key_;
    bool tls_ = false;
};

} // namespace qav::test
