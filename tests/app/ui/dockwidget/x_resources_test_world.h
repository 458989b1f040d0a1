// Shared set-up of the resources dock's tests: a seeded database, a signed-in user with every
// privilege, the stand-in cloud service as the program's cloud client, and payload builders.
#pragma once
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_network.h"
#include "service/network/x_base_network_service.h"
#include "x_application.h"
#include "x_test_cloud_server.h"
#include "x_test_database.h"
#include <QAbstractButton>
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTemporaryDir>
#include <memory>

namespace qav::test {

enum class Store { Sqlite, MySql };

// Every entity whose table the exchange, the base data and the enterprise's reload read or write.
inline QStringList ResourcesClasses()
{
    return {"XUiConfigEntity", "XLatelyEntity", "XMaterialTypeEntity", "XMaterialEntity", "XMaterialParamEntity",
            "XMaterialParamValueEntity", "XSectionPolylineEntity", "XSectionPolylinePointEntity",
            "XMaterialExtendUnitEntity", "XMaterialBrandEntity", "XMaterialImageEntity", "XCurrencyParamEntity",
            "XCurrencyCostEntity", "XSemiFinishedTypeEntity", "XPolylineRegionTypeEntity", "XWindowTypeEntity",
            "XWindowTypeScriptEntity", "XSeriesEntity", "XUsersLogEntity"};
}

// A PNG of one colour, as Base64 text the way the cloud service sends pictures.
inline QString PictureBase64(const QColor& colour, int width = 60, int height = 20)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// A reply of the exchange or the base data carrying `data` as the service encodes it.
inline QJsonObject DataReply(const QJsonObject& data, const QString& msg = QString())
{
    return QJsonObject{{QStringLiteral("result"), true},
                       {QStringLiteral("msg"), msg},
                       {QStringLiteral("exchangeId"), QStringLiteral("ex-1")},
                       {QStringLiteral("base64JsonObject"),
                        QString::fromLatin1(QJsonDocument(data).toJson(QJsonDocument::Compact).toBase64())}};
}

inline QJsonObject MaterialTypeJson(const QString& id, const QString& name, const QString& enterpriseId = QString())
{
    return QJsonObject{{"id", id},           {"name", name},         {"remark", QString()},  {"type", 1},
                       {"title", name},      {"color_red", 10},      {"color_green", 20},    {"color_blue", 30},
                       {"color_alpha", 255}, {"sort", 1},            {"enterprise_id", enterpriseId}};
}

// The program's state around one test: user, enterprise, client type, modules and cloud client.
class XResourcesWorld
{
public:
    XResourcesWorld()
    {
        user = std::make_unique<qav::entity::basics::XUsersEntity>(QStringLiteral("e1"), QStringLiteral("li"), QString(),
                                                                   QStringLiteral("13812345678"), QStringLiteral("李工"));
        QList<qav::entity::basics::XUsersPrivilegesEntity*> grants;
        const auto& map = qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            grants.append(new qav::entity::basics::XUsersPrivilegesEntity(QStringLiteral("e1"), user->GetId(), it.key()));
        user->SetUPList(grants);
        user->SetIsLoginServer(true);
        enterprise = std::make_unique<qav::entity::customer::XEnterpriseEntity>(user->GetId(), QStringLiteral("门窗厂"));
        qav::X_APPLICATION.users = user.get();
        qav::X_APPLICATION.enterprise = enterprise.get();
        qav::X_APPLICATION.clientType = 1;
        qav::X_APPLICATION.moduleFlags = 0x1;
    }
    ~XResourcesWorld()
    {
        qav::service::network::XBaseNetworkService::X_NETWORK = nullptr;
        qav::core::ROOT_URL.clear();
        qav::X_APPLICATION.users = nullptr;
        qav::X_APPLICATION.enterprise = nullptr;
        qav::X_APPLICATION.clientType = 1;
        qav::X_APPLICATION.moduleFlags = 1;
    }

    bool StartCloud()
    {
        if (!server.Start(cloudDir.path()))
            return false;
        qav::core::ROOT_URL = server.GetRootUrl();
        network = std::make_unique<qav::core::XNetwork>(nullptr);
        network->Init();
        qav::service::network::XBaseNetworkService::X_NETWORK = network.get();
        server.ClearRequests();
        return network->GetIsTestLink();
    }

    QTemporaryDir cloudDir;
    XTestCloudServer server;
    std::unique_ptr<qav::core::XNetwork> network;
    std::unique_ptr<qav::entity::basics::XUsersEntity> user;
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprise;
};

// Answers modal questions as a person would and records them: message boxes get the button with
// `boxAnswer` as caption; other dialogs are accepted unless `acceptDialogs` is false.
struct XModalRecorder
{
    QStringList asked; // "box:<text>" or "dialog:<title>"
    QString boxAnswer = QStringLiteral("确定");
    bool acceptDialogs = true;

    QVariant operator()(const qav::ui::custom::XModalHook::Request& request)
    {
        if (auto* box = qobject_cast<QMessageBox*>(request.object)) {
            asked.append(QStringLiteral("box:") + box->text());
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == boxAnswer) {
                    button->click();
                    return QVariant();
                }
            }
            return QVariant(int(QDialog::Rejected));
        }
        if (auto* dialog = qobject_cast<QDialog*>(request.object)) {
            asked.append(QStringLiteral("dialog:") + dialog->windowTitle());
            return QVariant(int(acceptDialogs ? QDialog::Accepted : QDialog::Rejected));
        }
        return QVariant();
    }
};

} // namespace qav::test
