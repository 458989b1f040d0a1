// The service singleton of the region types: pictures from files or the cloud, and the import.
#include "api_cpp/service/doorwindow/x_polyline_region_type_service.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/doorwindow/x_polyline_region_type_repository.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/x_catalogue_import.h"
#include "api_cpp/service/x_relation_loader.h"
#include <QBuffer>
#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>
#include <memory>
#include <vector>

namespace qav::service::doorwindow {

using qav::core::XInfo;
using qav::entity::doorwindow::XPolylineRegionTypeEntity;

XPolylineRegionTypeService::XPolylineRegionTypeService() : XBaseService(qav::repository::doorwindow::XPolylineRegionTypeRepository::GetRepository()) {}
XPolylineRegionTypeService::~XPolylineRegionTypeService() = default;

XPolylineRegionTypeService& XPolylineRegionTypeService::GetService()
{
    static XPolylineRegionTypeService service;
    return service;
}

void XPolylineRegionTypeService::QueryParam(const QList<XPolylineRegionTypeEntity*>& entities,
                                            const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    if (entities.isEmpty() || params.isEmpty() || !params.contains(QStringLiteral("prti")))
        return;
    if (!params.contains(QStringLiteral("prtin"))) {
        for (XPolylineRegionTypeEntity* entity : entities) {
            if (entity->GetExists())
                entity->SetImage(QImage(entity->GetPath()));
        }
        return;
    }
    QStringList ids;
    for (XPolylineRegionTypeEntity* entity : entities)
        ids.append(entity->GetId());
    const QMap<QString, QString> query{{QStringLiteral("enterpriseId"), entities.first()->GetEnterpriseId()},
                                       {QStringLiteral("entityIdArray"), ids.join(QLatin1Char(','))},
                                       {QStringLiteral("type"), QStringLiteral("polylineRegionType")}};
    XInfo info;
    QJsonDocument reply;
    if (qav::core::XObjectRepository::X_NETWORK)
        qav::core::XObjectRepository::X_NETWORK->Get(QStringLiteral("/client/getImage"), query, reply, info);
    else
        info.SetIsFunResult(false);
    if (!info.GetIsFunResult()) {
        X_LOG_INFO << QVariant(info.GetIsFunResult()).toString() + QLatin1Char(' ') + info.GetInfo();
        return;
    }
    const QJsonObject object = reply.object();
    if (!object.value(QStringLiteral("result")).toBool())
        return;
    for (const QJsonValue& value : object.value(QStringLiteral("imageList")).toArray()) {
        const QJsonObject item = value.toObject();
        if (!item.value(QStringLiteral("result")).toBool())
            continue;
        XPolylineRegionTypeEntity* entity =
            qav::core::XRelationLoader::FindById(entities, item.value(QStringLiteral("polylineRegionTypeId")).toString());
        if (!entity)
            continue;
        entity->SetImage(QImage::fromData(QByteArray::fromBase64(item.value(QStringLiteral("base64")).toString().toLatin1())));
    }
}

bool XPolylineRegionTypeService::SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array,
                                                 const QJsonObject& images)
{
    XInfo info;
    return SaveByJsonArray(enterpriseId, array, images, info);
}

bool XPolylineRegionTypeService::SaveByJsonArray(const QString& enterpriseId, const QJsonArray& array,
                                                 const QJsonObject& images, XInfo& info)
{
    const QDateTime start = QDateTime::currentDateTime();
    std::vector<std::unique_ptr<XPolylineRegionTypeEntity>> added;
    QSet<QString> seen;
    int existing = 0;
    qav::core::XTransactionGuard guard;
    for (int position = 0; position < array.size(); ++position) {
        const QJsonObject object = array.at(position).toObject();
        if (!object.contains(QStringLiteral("id")) || !object.contains(QStringLiteral("name"))
            || !object.contains(QStringLiteral("code"))) {
            X_LOG_INFO << QStringLiteral("未知实体类型：") + QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
            continue;
        }
        const QString id = object.value(QStringLiteral("id")).toString();
        if (!qav::core::XDataRoot::IsUuidId(id) || seen.contains(id)) {
            guard.Rollback();
            info.SetError();
            info.SetIsFunResult(false);
            info.Append(QStringLiteral("区域类型导入被拒绝，id无效或重复：") + id);
            return false;
        }
        seen.insert(id);
        std::unique_ptr<XPolylineRegionTypeEntity> stored(Get(QStringLiteral("id"), QVariant(id)));
        if (stored) {
            ++existing;
            continue;
        } // a stored row, even of another enterprise, is never changed
        auto entity = std::make_unique<XPolylineRegionTypeEntity>();
        QJsonObject columns = object;
        for (const char* key : {"id", "createtime", "enterprise_id"})
            columns.remove(QLatin1String(key));
        entity->InitByJson(columns, {});
        entity->SetId(id);
        entity->SetEnterpriseId(enterpriseId);
        entity->SetCreatetime(start.addSecs(position));
        entity->SetEntityState(0);
        XInfo saved;
        if (!Save(entity.get(), false, saved)) {
            guard.Rollback();
            info.SetError();
            info.SetIsFunResult(false);
            info.Append(QStringLiteral("区域类型导入失败，未写入任何数据：") + saved.GetInfo());
            return false;
        }
        added.push_back(std::move(entity));
    }
    if (guard.GetIsActive() && !guard.Commit()) {
        info.Append(QStringLiteral("区域类型导入事务提交失败"));
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    // Pictures only for rows that are now stored; the path is built from the checked id.
    for (const auto& entity : added) {
        const QJsonValue picture = images.value(entity->GetId());
        if (!picture.isString())
            continue;
        const QImage image = QImage::fromData(QByteArray::fromBase64(picture.toString().toLatin1()));
        QSaveFile file(entity->GetPath());
        const bool ok = !image.isNull() && qav::core::XDataRoot::MakeFolder(XPolylineRegionTypeEntity::GetDir())
            && file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && qav::core::XFileTool::Commit(file);
        if (!ok)
            X_LOG_INFO << QStringLiteral("区域类型图片保存失败：实体主键=") + entity->GetId();
    }
    qav::core::XCatalogueImport::SetCounts(info, int(added.size()), existing);
    info.SetIsFunResult(true);
    return true;
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XPolylineRegionTypeEntity>;
